/*
 * Rebuilds one employee's GPS or DARF rows from the amounts stored on the payslips, and can first
 * list the recorded rows that this would change. Both paths start from the same plan: kFontes says
 * where a kind's withheld amount is read, and Planeja turns it into one amount per month without
 * writing. The rebuild then reads the recorded rows, deletes the kind and writes the planned
 * months, while the check compares the plan with the stored rows. The chosen kinds of an employee
 * share one update transaction, so they are kept or undone together.
 */
#include "events/guias/recuperahistorico.h"
#include "core/base/datahora.h"
#include "core/dados/dataset.h"
#include "core/base/numeros.h"
#include "core/dac/guiasregistradas.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <QStringList>
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

// Where each kind's withheld amount is read and when its guide falls due.
struct TFonte {
    TGuiaHistorico Guia;
    int Especie;
    const char* Tabela;        // payslip lines
    const char* Rubricas;      // "'2.001'" or "'2.113', '2.114'"
    const char* Descricao;     // of the log and the error
    // Due date from the reference month: the day, in the following month (true) or
    // in December of the year (false); 0: no due date. Direction of CalculaPrazos.
    int DiaVencimento;
    bool MesSeguinte;
    const char* Direcao;
};

// A pair with no entry, such as GPS with kind 2, is not rebuilt at all. For reference month
// 12/2025 the GPS salary entry gives 07/01/2026 and the GPS 13th salary entry gives 20/12/2025,
// both before CalculaPrazos adjusts them. Descricao has accents and must be read as UTF-8; the
// other texts are plain ASCII.
const TFonte kFontes[] = {
    {TGuiaHistorico::GPS, 1, "CONTRACHEQUE_SALARIO", "'2.001'", "Salário", 7, true, "-"},
    {TGuiaHistorico::GPS, 3, "CONTRACHEQUE_DECIMO", "'2.010'", "Décimo", 20, false, "-"},
    {TGuiaHistorico::GPS, 4, "VERBA_RESCISORIA", "'2.113', '2.114'", "Rescisão", 2, true, "+"},
    {TGuiaHistorico::DARF, 1, "CONTRACHEQUE_SALARIO", "'2.002'", "Salário", 3, true, "-"},
    {TGuiaHistorico::DARF, 2, "CONTRACHEQUE_FERIAS_X", "'2.009'", "Férias", 0, true, ""},
    {TGuiaHistorico::DARF, 3, "CONTRACHEQUE_DECIMO", "'2.011'", "Décimo", 3, false, "-"},
    {TGuiaHistorico::DARF, 4, "VERBA_RESCISORIA", "'2.116', '2.117'", "Rescisão", 3, true, "-"},
};

const TFonte* Fonte(TGuiaHistorico guia, int especie)
{
    for (const TFonte& f : kFontes)
        if (f.Guia == guia && f.Especie == especie) return &f;
    return nullptr;
}

// The kind as the messages name it.
QString NomeEspecie(int especie)
{
    switch (especie) {
    case 1: return QStringLiteral("salário");
    case 2: return QStringLiteral("férias");
    case 3: return QStringLiteral("décimo terceiro");
    default: return QStringLiteral("rescisão");
    }
}

// A payslip month's amounts.
struct TMesGuia {
    int Ano = 0, Mes = 0;
    double Retido = 0;
    double Empregador = 0;   // GPS only
    double Valor(TGuiaHistorico guia) const
    {
        // The GPS parts are added first and rounded once: 200,004 and 100,004 give 300,01, where
        // rounding each part first would give 300,00.
        return guia == TGuiaHistorico::GPS ? ArredondaValor(Empregador + Retido, 2) : ArredondaValor(Retido, 2);
    }
};

// What the rebuild writes for one kind: one row per payslip month, and the log
// lines of the reading.
struct TPlanoEspecie {
    QList<TMesGuia> Meses;
    QStringList Avisos;
    // The pointer goes into Meses, so it holds only while the plan lives and its list is
    // unchanged. Null means that no payslip month gives that guide.
    const TMesGuia* DoMes(int ano, int mes) const
    {
        for (const TMesGuia& m : Meses)
            if (m.Ano == ano && m.Mes == mes) return &m;
        return nullptr;
    }
};

QString MesTexto(int ano, int mes) { return QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano); }

TTabelaGuia TabelaGuia(TGuiaHistorico guia) { return guia == TGuiaHistorico::GPS ? TTabelaGuia::GPS : TTabelaGuia::DARF; }

// Works for one employee and one guide. dac and o are held by reference and must outlive the
// object. matricula is joined into the delete and write statements as text, so it must come
// already checked as a whole number and passed through ChaveSQL.
class TRecuperacao {
public:
    TRecuperacao(TfDAC& dac, const TOpcoesHistorico& o, const QString& matricula)
        : dac(dac), o(o), matricula(matricula)
    {
    }

    // The rows the payslips give the kind; reads only.
    TPlanoEspecie Planeja(const TFonte& f)
    {
        TPlanoEspecie p;
        // A termination is dated by RESCISAO and not by payslip lines, so it gives one month at
        // most.
        if (f.Especie == 4) {
            Rescisao(f, p);
            return p;
        }
        for (TMesGuia m : MesesContracheque(f)) {
            if (f.Guia == TGuiaHistorico::GPS) m.Empregador = Empregador(f, m, p);
            p.Meses << m;
        }
        return p;
    }

    // Opens and closes no transaction itself: an error at any step leaves for
    // RecuperaHistoricoEmpregado, which undoes this kind and the ones before it.
    void Especie(const TFonte& f, const std::function<void(const QString&)>& log)
    {
        log(QStringLiteral("- recuperando histórico de %1...").arg(NomeEspecie(f.Especie)));
        const TPlanoEspecie plano = Planeja(f);
        for (const QString& a : plano.Avisos) log(a);
        // Read before they go: a month written again keeps what was recorded on it.
        const QList<TRegistroGuia> registros = LeRegistrosGuia(dac, TabelaGuia(f.Guia), matricula, f.Especie);
        // Goes by kind and not by month, so a row whose month no longer has a payslip disappears:
        // the loop below writes back only the planned months.
        dac.ComandoExecute(QStringLiteral(" delete from %1 where MATRICULA = %2 and ID_REFERENCIA = %3 ")
                               .arg(Tabela(), matricula)
                               .arg(f.Especie),
                           kUpdate);
        int pagas = 0, encargos = 0, ajustadas = 0;
        for (const TMesGuia& m : plano.Meses) {
            const TRegistroGuia* r = RegistroDoMes(registros, m.Ano, m.Mes);
            Grava(f, m, r);
            if (!r) continue;
            pagas += r->DtPagamento > 0;
            encargos += r->ComEncargos();
            ajustadas += r->MesAjustado();
        }
        if (pagas > 0) log(QStringLiteral("- %1 data(s) de pagamento registrada(s) mantida(s)").arg(pagas));
        if (encargos > 0) log(QStringLiteral("- juros e multa registrados mantidos em %1 guia(s)").arg(encargos));
        if (ajustadas > 0) log(QStringLiteral("- mês de recolhimento ajustado mantido em %1 guia(s)").arg(ajustadas));
        log(QStringLiteral("- concluído!"));
    }

    // The paid or charged rows of the kind that the rebuild would delete or write
    // with another amount.
    QStringList Alteradas(const TFonte& f, const QString& nome)
    {
        // Built by the same Planeja as the rebuild, so the list agrees with what would be written
        // as long as the payslips do not change in between. The plan's warnings are not shown
        // here.
        const TPlanoEspecie plano = Planeja(f);
        QStringList linhas;
        for (const TRegistroGuia& r :
             LeRegistrosGuia(dac, TabelaGuia(f.Guia), matricula, f.Especie, 0, 0, kDefault)) {
            if (!r.Registrado()) continue;
            const TMesGuia* m = plano.DoMes(r.AnoReferencia, r.MesReferencia);
            const double antes = ArredondaValor(r.Valor, 2);
            // Both sides were rounded to 2 places by the same function, so plain equality works: a
            // stored 317,23 gives no line against a planned 317,2299999, but gives one against
            // 300,00.
            if (m && m->Valor(f.Guia) == antes) continue;
            QString linha = QStringLiteral("%1: %2 de %3 de %4").arg(nome, Tabela(), NomeEspecie(f.Especie),
                                                                     MesTexto(r.AnoReferencia, r.MesReferencia));
            if (r.DtPagamento > 0) linha += QStringLiteral(", paga em ") + FormataData(r.DtPagamento, QStringLiteral("dd/MM/yyyy"));
            linha += m ? QStringLiteral(", valor de %1 passa a %2")
                             .arg(FormatFloat(QStringLiteral("#,##0.00"), antes),
                                  FormatFloat(QStringLiteral("#,##0.00"), m->Valor(f.Guia)))
                       : QStringLiteral(", será excluída: nenhum contracheque a gera mais");
            linhas << linha;
        }
        return linhas;
    }

private:
    // The payslips are read with the employee bound: every employee of a rebuild
    // reads with the statements prepared for the first.
    qint64 Chave() const { return matricula.toLongLong(); }
    // Follows o.Guia while other steps follow f.Guia; the two agree because the callers pick f
    // with Fonte(opcoes.Guia, ...).
    QString Tabela() const { return o.Guia == TGuiaHistorico::GPS ? QStringLiteral("GPS") : QStringLiteral("DARF"); }

    QList<TMesGuia> MesesContracheque(const TFonte& f)
    {
        QList<TMesGuia> meses;
        // The table and the rubrics are joined as text because they are constants of kFontes.
        // Grouping makes a single guide of all the matching lines of a month.
        std::unique_ptr<TADQuery> q = dac.AbreConsulta(
            QStringLiteral(" select ANO, MES, sum(VR_RUBRICA) from %1 where MATRICULA = ? and ID_RUBRICA in (%2) "
                           " group by ANO, MES order by ANO, MES ")
                .arg(QString::fromLatin1(f.Tabela), QString::fromLatin1(f.Rubricas)),
            {Chave()}, kDefault);
        for (q->First(); !q->Eof(); q->Next()) {
            TMesGuia m;
            m.Ano = q->Fields(0)->AsInteger();
            m.Mes = q->Fields(1)->AsInteger();
            m.Retido = q->Fields(2)->IsNull() ? 0.0 : q->Fields(2)->AsFloat();
            meses << m;
        }
        return meses;
    }

    // The employer's share as the processing stored it; a month without it counts
    // nothing and says so, so that the rows deleted are still written again.
    double Empregador(const TFonte& f, const TMesGuia& m, TPlanoEspecie& p)
    {
        const QString onde = QStringLiteral(" where MATRICULA = ? and ANO = ? and MES = ? ");
        // Both 13th instalments may fall in one month: the guide takes the two.
        const QString sql = f.Especie == 3
                                ? QStringLiteral(" select sum(VR_INSS_EMPREGADOR) from DECIMO ") + onde
                                : QStringLiteral(" select VR_INSS_EMPREGADOR from SALARIO ") + onde;
        return LeEmpregador(sql, {Chave(), m.Ano, m.Mes}, m, p);
    }

    // Adds up the columns of the first row, 150,00 and 40,00 giving 190,00. No row, or a null in
    // any of the columns, makes the whole share 0 and leaves a warning in the plan.
    double LeEmpregador(const QString& sql, const QVariantList& valores, const TMesGuia& m, TPlanoEspecie& p)
    {
        std::unique_ptr<TADQuery> q = dac.AbreConsulta(sql, valores, kDefault);
        bool achou = !q->Eof();
        double valor = 0;
        for (int i = 0; achou && i < q->FieldCount(); ++i) {
            if (q->Fields(i)->IsNull()) achou = false;
            else valor += q->Fields(i)->AsFloat();
        }
        if (!achou) {
            p.Avisos << QStringLiteral("- contribuição do empregador não encontrada em %1: considerada 0,00")
                            .arg(MesTexto(m.Ano, m.Mes));
            return 0;
        }
        return valor;
    }

    void Rescisao(const TFonte& f, TPlanoEspecie& p)
    {
        // coalesce turns the absence of lines into 0, so a dated termination still gets its guide
        // when nothing was withheld.
        const double retido = dac.ComandoSelectDbl(
            QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA where MATRICULA = ? "
                           " and ID_RUBRICA in (%1) ")
                .arg(QString::fromLatin1(f.Rubricas)),
            {Chave()}, kDefault);
        std::unique_ptr<TADQuery> q =
            dac.AbreConsulta(QStringLiteral(" select DT_RESCISAO from RESCISAO where MATRICULA = ? "), {Chave()},
                             kDefault);
        // Without a termination date the plan stays empty, and the rebuild then deletes the kind's
        // rows without writing any.
        if (q->Eof() || q->Fields(0)->IsNull()) return;
        int ano = 0, mes = 0, dia = 0;
        DecodeDate(q->Fields(0)->AsDateTime(), ano, mes, dia);
        TMesGuia m;
        m.Ano = ano;
        m.Mes = mes;
        m.Retido = retido;
        if (f.Guia == TGuiaHistorico::GPS)
            m.Empregador = LeEmpregador(QStringLiteral(" select VR_INSS_EMPREGADOR_SALARIO, VR_INSS_EMPREGADOR_DECIMO "
                                                       " from RESCISAO where MATRICULA = ? "),
                                        {Chave()}, m, p);
        p.Meses << m;
    }

    // Returns SQL text, either null or a date. A salary of 12/2025 reaches month 13, which becomes
    // January 2026; a 13th salary stays in December of its own year.
    QString Vencimento(const TFonte& f, const TMesGuia& m)
    {
        if (f.DiaVencimento == 0) return QStringLiteral("null");
        int ano = m.Ano, mes = 12;
        if (f.MesSeguinte) {
            mes = m.Mes + 1;
            if (mes > 12) {
                mes = 1;
                ++ano;
            }
        }
        // The nominal date is only the start: CalculaPrazos also gets the municipality and the
        // direction, which is "-" for every dated kind but the GPS termination.
        const QString dia = dac.CalculaPrazos(o.Municipio, EncodeDate(ano, mes, f.DiaVencimento),
                                              QString::fromLatin1(f.Direcao), true);
        return DataTextoSQL(dia);
    }

    // The month's row; `r` the row it had, whose payment, interest, fine,
    // collection month and family allowance stay.
    void Grava(const TFonte& f, const TMesGuia& m, const TRegistroGuia* r)
    {
        const QString vencimento = Vencimento(f, m);
        // Year and month are taken together from the old row or together from the payslip month,
        // never mixed. A 13th salary of 2024 moved to 12/2025 stays there.
        const bool recolhimento = r && r->AnoRecolhimento > 0;
        const QString chave = QStringLiteral("%1, %2, %3, %4, %5, %6")
                                  .arg(matricula)
                                  .arg(m.Ano)
                                  .arg(m.Mes)
                                  .arg(f.Especie)
                                  .arg(recolhimento ? r->AnoRecolhimento : m.Ano)
                                  .arg(recolhimento ? r->MesRecolhimento : m.Mes);
        const QString pagamento = r && r->DtPagamento > 0 ? DataSQL(r->DtPagamento) : QStringLiteral("null");
        const double juros = r ? ArredondaValor(r->Juros, 2) : 0, multa = r ? ArredondaValor(r->Multa, 2) : 0;
        const double valor = m.Valor(f.Guia);
        // Computed again and not copied, since the amount may have changed: 300,00 with interest
        // of 5,10 and a fine of 6,00 gives 311,10.
        const QString total = ValorSQL(ArredondaValor(valor + juros + multa, 2), 2);
        QString sql;
        if (f.Guia == TGuiaHistorico::GPS) {
            // Null and 0 are kept apart: a row that had no family allowance recorded gets null
            // again.
            const QString familia = r && r->ComSalarioFamilia ? ValorSQL(r->SalarioFamilia, 2) : QStringLiteral("null");
            // Matching goes by employee, reference month and kind; the collection month takes no
            // part in it. The values must follow the column order, interest before fine, and
            // VR_ABATIMENTO_IR is written as 0.
            sql = QStringLiteral(" update or insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                 " ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_INSS_EMPREGADOR, VR_INSS_EMPREGADO, "
                                 " DT_VENCIMENTO, DT_PAGAMENTO, VR_GPS, VR_JUROS, VR_MULTA, VR_TOTAL, VR_ABATIMENTO_IR, "
                                 " VR_SALARIO_FAMILIA) values (") +
                  chave + u',' + ValorSQL(m.Empregador, 2) + u',' + ValorSQL(m.Retido, 2) + u',' + vencimento +
                  u',' + pagamento + u',' + ValorSQL(valor, 2) + u',' + ValorSQL(juros, 2) + u',' +
                  ValorSQL(multa, 2) + u',' + total + QStringLiteral(", 0, ") + familia +
                  QStringLiteral(") matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) ");
        } else {
            // Here the fine comes before the interest, the reverse of the GPS statement.
            sql = QStringLiteral(" update or insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, "
                                 " ID_REFERENCIA, ANO_RECOLHIMENTO, MES_RECOLHIMENTO, DT_VENCIMENTO, DT_PAGAMENTO, "
                                 " VR_PRINCIPAL, VR_MULTA, VR_JUROS_ENCARGOS, VR_TOTAL) values (") +
                  chave + u',' + vencimento + u',' + pagamento + u',' + ValorSQL(valor, 2) + u',' +
                  ValorSQL(multa, 2) + u',' + ValorSQL(juros, 2) + u',' + total +
                  QStringLiteral(") matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) ");
        }
        dac.ComandoExecute(sql, kUpdate);
    }

    TfDAC& dac;
    const TOpcoesHistorico& o;
    QString matricula;
};

} // namespace

QString ErroRecuperacaoHistorico(TGuiaHistorico guia, int especie)
{
    const TFonte* f = Fonte(guia, especie);
    return QStringLiteral("Erro ao recuperar %1 %2!")
        .arg(guia == TGuiaHistorico::GPS ? QStringLiteral("GPS") : QStringLiteral("DARF"),
             f ? QString::fromUtf8(f->Descricao) : QString());
}

void RecuperaHistoricoEmpregado(TfDAC& dac, const TOpcoesHistorico& opcoes, const QString& matricula,
                                const QString& nome, const std::function<void(const QString&)>& log)
{
    if (!EhInteiro(matricula.trimmed())) throw Exception(QStringLiteral("Empregado \"%1\" não registrado!").arg(matricula));
    log(nome);
    TRecuperacao r(dac, opcoes, ChaveSQL(matricula.trimmed()));
    dac.StartUpdateTransaction();
    // Salary, vacation, 13th salary, termination: the order of the log.
    for (int especie : {1, 2, 3, 4}) {
        // Kinds run in this fixed order whatever order Especies has; those not chosen, and
        // vacation for GPS, are passed over.
        const TFonte* f = Fonte(opcoes.Guia, especie);
        if (!f || !opcoes.Especies.contains(especie)) continue;
        try {
            r.Especie(*f, log);
        } catch (const std::exception&) {
            // Rolled back before the throw, so the transaction is not left open. Kinds already
            // finished for this employee are undone too: a failure in 3 takes 1 with it. The new
            // message names the kind and does not carry the cause.
            dac.RollbackUpdateTransaction();
            throw Exception(ErroRecuperacaoHistorico(opcoes.Guia, especie));
        }
    }
    dac.CommitUpdateTransaction();
    log(QStringLiteral("Recuperação concluída!"));
    log(QString());
}

// Opens no transaction. A number that is not whole gives an empty list here, where the rebuild
// would throw.
QStringList GuiasRegistradasAlteradas(TfDAC& dac, const TOpcoesHistorico& opcoes, const QString& matricula,
                                      const QString& nome)
{
    if (!EhInteiro(matricula.trimmed())) return {};
    TRecuperacao r(dac, opcoes, ChaveSQL(matricula.trimmed()));
    QStringList linhas;
    for (int especie : {1, 2, 3, 4}) {
        const TFonte* f = Fonte(opcoes.Guia, especie);
        if (f && opcoes.Especies.contains(especie)) linhas << r.Alteradas(*f, nome);
    }
    return linhas;
}

// Does not test for an empty list, so it is meant for callers that have lines to show.
QString PerguntaGuiasRegistradasAlteradas(const QStringList& linhas)
{
    return QStringLiteral("A recuperação muda guias com pagamento, juros ou multa registrados:\r\n") +
           linhas.join(QStringLiteral(";\r\n")) +
           QStringLiteral(".\r\nNas guias gravadas de novo ficam o pagamento, os juros, a multa e o mês de "
                          "recolhimento registrados; o valor passa a ser o dos contracheques.\r\n"
                          "Recuperar assim mesmo?");
}
