#include "events/guias/recuperahistorico.h"
#include "core/base/datahora.h"
#include "core/dados/dataset.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <QHash>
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

const char* TextoLog(int especie)
{
    switch (especie) {
    case 1: return "- recuperando histórico de salário...";
    case 2: return "- recuperando histórico de férias...";
    case 3: return "- recuperando histórico de décimo terceiro...";
    default: return "- recuperando histórico de rescisão...";
    }
}

// A payslip month's amounts and when they fall due.
struct TMesGuia {
    int Ano = 0, Mes = 0;
    double Retido = 0;
};

class TRecuperacao {
public:
    TRecuperacao(TfDAC& dac, const TOpcoesHistorico& o, const QString& matricula,
                 const std::function<void(const QString&)>& log)
        : dac(dac), o(o), matricula(matricula), log(log)
    {
    }

    void Especie(const TFonte& f)
    {
        log(QString::fromUtf8(TextoLog(f.Especie)));
        const QString tabela = o.Guia == TGuiaHistorico::GPS ? QStringLiteral("GPS") : QStringLiteral("DARF");
        LePagamentos(tabela, f.Especie);
        dac.ComandoExecute(QStringLiteral(" delete from %1 where MATRICULA = %2 and ID_REFERENCIA = %3 ")
                               .arg(tabela, matricula)
                               .arg(f.Especie),
                           kUpdate);
        if (f.Especie == 4) Rescisao(f);
        else
            for (const TMesGuia& m : MesesContracheque(f)) Grava(f, m, f.Guia == TGuiaHistorico::GPS ? Empregador(f, m) : 0);
        if (prvMantidos > 0)
            log(QStringLiteral("- %1 data(s) de pagamento registrada(s) mantida(s)").arg(prvMantidos));
        log(QStringLiteral("- concluído!"));
    }

private:
    // The payment dates the user recorded on the kind's rows, by reference month:
    // a row written again for its month keeps its own.
    void LePagamentos(const QString& tabela, int especie)
    {
        prvPagamentos.clear();
        prvMantidos = 0;
        std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(
            QStringLiteral(" select ANO_REFERENCIA, MES_REFERENCIA, DT_PAGAMENTO from %1 where MATRICULA = %2 "
                           " and ID_REFERENCIA = %3 and DT_PAGAMENTO is not null ")
                .arg(tabela, matricula)
                .arg(especie),
            kUpdate);
        for (q->First(); !q->Eof(); q->Next())
            prvPagamentos.insert(Mes(q->Fields(0)->AsInteger(), q->Fields(1)->AsInteger()),
                                 q->Fields(2)->AsDateTime());
    }
    static int Mes(int ano, int mes) { return ano * 12 + mes - 1; }

    QString Pagamento(const TMesGuia& m)
    {
        const auto i = prvPagamentos.constFind(Mes(m.Ano, m.Mes));
        if (i == prvPagamentos.cend()) return QStringLiteral("null");
        ++prvMantidos;
        return DataSQL(i.value());
    }

    QList<TMesGuia> MesesContracheque(const TFonte& f)
    {
        QList<TMesGuia> meses;
        std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(
            QStringLiteral(" select ANO, MES, sum(VR_RUBRICA) from %1 where MATRICULA = %2 and ID_RUBRICA in (%3) "
                           " group by ANO, MES order by ANO, MES ")
                .arg(QString::fromLatin1(f.Tabela), matricula, QString::fromLatin1(f.Rubricas)),
            kDefault);
        for (q->First(); !q->Eof(); q->Next())
            meses.append({q->Fields(0)->AsInteger(), q->Fields(1)->AsInteger(),
                          q->Fields(2)->IsNull() ? 0.0 : q->Fields(2)->AsFloat()});
        return meses;
    }

    // The employer's share as the processing stored it; a month without it counts
    // nothing and says so, so that the rows deleted are still written again.
    double Empregador(const TFonte& f, const TMesGuia& m)
    {
        const QString onde =
            QStringLiteral(" where MATRICULA = %1 and ANO = %2 and MES = %3 ").arg(matricula).arg(m.Ano).arg(m.Mes);
        // Both 13th instalments may fall in one month: the guide takes the two.
        const QString sql = f.Especie == 3
                                ? QStringLiteral(" select sum(VR_INSS_EMPREGADOR) from DECIMO ") + onde
                                : QStringLiteral(" select VR_INSS_EMPREGADOR from SALARIO ") + onde;
        return LeEmpregador(sql, m);
    }

    double LeEmpregador(const QString& sql, const TMesGuia& m)
    {
        std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, kDefault);
        bool achou = !q->Eof();
        double valor = 0;
        for (int i = 0; achou && i < q->FieldCount(); ++i) {
            if (q->Fields(i)->IsNull()) achou = false;
            else valor += q->Fields(i)->AsFloat();
        }
        if (!achou) {
            log(QStringLiteral("- contribuição do empregador não encontrada em %1/%2: considerada 0,00")
                    .arg(m.Mes, 2, 10, QLatin1Char('0'))
                    .arg(m.Ano));
            return 0;
        }
        return valor;
    }

    void Rescisao(const TFonte& f)
    {
        const double retido = dac.ComandoSelectDbl(
            QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from VERBA_RESCISORIA where MATRICULA = %1 "
                           " and ID_RUBRICA in (%2) ")
                .arg(matricula, QString::fromLatin1(f.Rubricas)),
            kDefault);
        std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(
            QStringLiteral(" select DT_RESCISAO from RESCISAO where MATRICULA = %1 ").arg(matricula), kDefault);
        if (q->Eof() || q->Fields(0)->IsNull()) return;
        int ano = 0, mes = 0, dia = 0;
        DecodeDate(q->Fields(0)->AsDateTime(), ano, mes, dia);
        const TMesGuia m{ano, mes, retido};
        double empregador = 0;
        if (f.Guia == TGuiaHistorico::GPS)
            empregador = LeEmpregador(QStringLiteral(" select VR_INSS_EMPREGADOR_SALARIO, VR_INSS_EMPREGADOR_DECIMO "
                                                     " from RESCISAO where MATRICULA = %1 ")
                                          .arg(matricula),
                                      m);
        Grava(f, m, empregador);
    }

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
        const QString dia = dac.CalculaPrazos(o.Municipio, EncodeDate(ano, mes, f.DiaVencimento),
                                              QString::fromLatin1(f.Direcao), true);
        return DataTextoSQL(dia);
    }

    void Grava(const TFonte& f, const TMesGuia& m, double empregador)
    {
        const QString vencimento = Vencimento(f, m);
        const QString chave = QStringLiteral("%1, %2, %3, %4, %2, %3").arg(matricula).arg(m.Ano).arg(m.Mes).arg(f.Especie);
        QString sql;
        if (f.Guia == TGuiaHistorico::GPS) {
            const double gps = ArredondaValor(empregador + m.Retido, 2);
            sql = QStringLiteral(" update or insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, "
                                 " ANO_RECOLHIMENTO, MES_RECOLHIMENTO, VR_INSS_EMPREGADOR, VR_INSS_EMPREGADO, "
                                 " DT_VENCIMENTO, DT_PAGAMENTO, VR_GPS, VR_JUROS, VR_MULTA, VR_TOTAL, VR_ABATIMENTO_IR) "
                                 " values (") +
                  chave + u',' + ValorSQL(empregador, 2) + u',' + ValorSQL(m.Retido, 2) + u',' + vencimento +
                  u',' + Pagamento(m) + u',' + ValorSQL(gps, 2) + QStringLiteral(", 0, 0, ") + ValorSQL(gps, 2) +
                  QStringLiteral(", 0) matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) ");
        } else {
            sql = QStringLiteral(" update or insert into DARF (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, "
                                 " ID_REFERENCIA, ANO_RECOLHIMENTO, MES_RECOLHIMENTO, DT_VENCIMENTO, DT_PAGAMENTO, "
                                 " VR_PRINCIPAL, VR_MULTA, VR_JUROS_ENCARGOS, VR_TOTAL) values (") +
                  chave + u',' + vencimento + u',' + Pagamento(m) + u',' + ValorSQL(m.Retido, 2) +
                  QStringLiteral(", 0, 0, ") + ValorSQL(m.Retido, 2) +
                  QStringLiteral(") matching (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) ");
        }
        dac.ComandoExecute(sql, kUpdate);
    }

    TfDAC& dac;
    const TOpcoesHistorico& o;
    QString matricula;
    const std::function<void(const QString&)>& log;
    QHash<int, TDateTime> prvPagamentos;
    int prvMantidos = 0;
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
    QString chave;
    if (!EhInteiro(matricula.trimmed())) throw Exception(QStringLiteral("Empregado \"%1\" não registrado!").arg(matricula));
    chave = ChaveSQL(matricula.trimmed());
    log(nome);
    TRecuperacao r(dac, opcoes, chave, log);
    dac.StartUpdateTransaction();
    // Salary, vacation, 13th salary, termination: the order of the log.
    for (int especie : {1, 2, 3, 4}) {
        const TFonte* f = Fonte(opcoes.Guia, especie);
        if (!f || !opcoes.Especies.contains(especie)) continue;
        try {
            r.Especie(*f);
        } catch (const std::exception&) {
            dac.RollbackUpdateTransaction();
            throw Exception(ErroRecuperacaoHistorico(opcoes.Guia, especie));
        }
    }
    dac.CommitUpdateTransaction();
    log(QStringLiteral("Recuperação concluída!"));
    log(QString());
}
