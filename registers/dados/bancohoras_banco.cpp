#include "bancohoras_banco.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include "registers/dados/reflexodsr_banco.h"
#include <QMap>
#include <cmath>

namespace {

const QString kUpdate = QStringLiteral("Update");

Exception ErroBancoHoras() { return Exception(QStringLiteral("Erro ao processar banco de horas!")); }

// Runs the writes in the caller's update transaction, neither starting nor ending
// it: the caller commits them with its own rows or rolls everything back. Any
// failure raises the hour bank's message.
template <typename F>
void NaTransacao(F&& escreve)
{
    try {
        escreve();
    } catch (const std::exception& e) {
        qWarning("Banco de horas: %s", e.what());
        throw ErroBancoHoras();
    }
}

QString Numero(const TDataSet* ds, const char* campo)
{
    return ValorSQL2(ds->FieldByName(QLatin1String(campo))->AsFloat(), 2);
}

QString Texto(const TDataSet* ds, const char* campo)
{
    return TextoSQL(ds->FieldByName(QLatin1String(campo))->AsString().trimmed());
}

// The day's date; a row without a valid one cannot be written.
TDateTime DataDia(const TDataSet* ds)
{
    const TField* f = ds->FieldByName(QStringLiteral("DATA"));
    const TDateTime data = f->IsNull() ? 0 : std::trunc(f->AsDateTime());
    if (f->IsNull() || !DataValida(data)) throw Exception(QStringLiteral("Dia sem data no cartão de ponto!"));
    return data;
}

void GravaDia(TfDAC& dac, TDataSet* ds)
{
    const QString matricula = ChaveSQL(ds->FieldByName(QStringLiteral("MATRICULA"))->AsString());
    const TDateTime data = DataDia(ds);
    dac.ComandoExecute(QStringLiteral("delete from BANCO_HORAS where MATRICULA = ") + matricula +
                           QStringLiteral(" and DATA = ") + DataSQL(data) +
                           QStringLiteral(" and SITUACAO = 'Pendente'"),
                       kUpdate);
    if (ds->FieldByName(QStringLiteral("SITUACAO"))->AsString().trimmed() != QLatin1String("Bco Horas")) return;
    const QString insere =
        QStringLiteral("insert into BANCO_HORAS (MATRICULA, DATA, DIA_SEMANA, OCORRENCIA, SALDO_HORAS_1, "
                       "SALDO_HORAS_2, HE_DIURNAS, HE_NOTURNAS, HE_DIURNAS_DOBRADAS, HE_NOTURNAS_DOBRADAS, "
                       "PC_HO_NORMAL, PC_HO_DOBRADA, PC_HO_NOTURNA, DT_VENCIMENTO, SITUACAO, DT_REFERENCIA) "
                       "values (") +
        QStringList{matricula,
                    DataSQL(data),
                    Texto(ds, "DIA_SEMANA"),
                    Texto(ds, "OCORRENCIA"),
                    Numero(ds, "SALDO_HORAS_1"),
                    Numero(ds, "SALDO_HORAS_2"),
                    Numero(ds, "HE_DIURNAS"),
                    Numero(ds, "HE_NOTURNAS"),
                    Numero(ds, "HE_DIURNAS_DOBRADAS"),
                    Numero(ds, "HE_NOTURNAS_DOBRADAS"),
                    Numero(ds, "PC_HO_NORMAL"),
                    Numero(ds, "PC_HO_DOBRADA"),
                    Numero(ds, "PC_HO_NOTURNA"),
                    DataSQL(VencimentoBancoHoras(data)),
                    QStringLiteral("'Pendente'"),
                    QStringLiteral("null")}
            .join(QStringLiteral(", ")) +
        u')';
    try {
        dac.ComandoExecute(insere, kUpdate);
    } catch (const ErroBanco& e) {
        // The day's row is no longer pending (compensated, say): it stays as it is.
        if (e.Kind() != ErroBanco::Tipo::ChaveDuplicada) throw;
    }
}

// Keeps the caller's current row and spares its grid the walk.
class CursorPreservado {
public:
    explicit CursorPreservado(TDataSet* ds) : prvDs(ds), prvMarca(ds->GetBookmark()) { ds->DisableControls(); }
    ~CursorPreservado()
    {
        try {
            if (prvMarca && prvDs->BookmarkValid(prvMarca)) prvDs->GotoBookmark(prvMarca);
        } catch (const std::exception&) {
        }
        prvDs->EnableControls();
    }

private:
    TDataSet* prvDs;
    TBookmark prvMarca;
};

bool Exclui(TfDAC& dac, const QString& AMatricula, const QString& ADtInicio, const QString& ADtFim,
            const QString& condicao)
{
    const QString matricula = ChaveSQL(AMatricula);
    const TDateTime inicio = StrToDate(ADtInicio), fim = StrToDate(ADtFim);
    NaTransacao([&] {
        dac.ComandoExecute(QStringLiteral("delete from BANCO_HORAS where MATRICULA = ") + matricula +
                               QStringLiteral(" and DATA between ") + DataSQL(std::trunc(inicio)) +
                               QStringLiteral(" and ") + DataSQL(std::trunc(fim)) + condicao,
                           kUpdate);
    });
    return true;
}

} // namespace

bool GravaBancoHoras(TfDAC& dac, TDataSet* ADataSet)
{
    if (!ADataSet) throw ErroBancoHoras();
    CursorPreservado cursor(ADataSet);
    NaTransacao([&] {
        for (ADataSet->First(); !ADataSet->Eof(); ADataSet->Next()) GravaDia(dac, ADataSet);
    });
    return true;
}

bool ExcluiBancoHorasPendente(TfDAC& dac, const QString& AMatricula, const QString& ADtInicio,
                              const QString& ADtFim)
{
    return Exclui(dac, AMatricula, ADtInicio, ADtFim, QStringLiteral(" and SITUACAO = 'Pendente'"));
}

bool ExcluiBancoHoras(TfDAC& dac, const QString& AMatricula, const QString& ADtInicio, const QString& ADtFim)
{
    return Exclui(dac, AMatricula, ADtInicio, ADtFim, QString());
}

QMap<TDateTime, THorasExtrasDia> LeHorasBancoHoras(TfDAC& dac, const QString& AMatricula, TDateTime ADtInicio,
                                                   TDateTime ADtFim, bool AApenasNaoPendentes, const QString& ATrans)
{
    QMap<TDateTime, THorasExtrasDia> r;
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, ATrans, true);
    q->SetSQLText(QStringLiteral("select DATA, HE_DIURNAS, HE_NOTURNAS, HE_DIURNAS_DOBRADAS, HE_NOTURNAS_DOBRADAS "
                                 "from BANCO_HORAS where MATRICULA = ") +
                  ChaveSQL(AMatricula) + QStringLiteral(" and DATA between ") + DataSQL(std::trunc(ADtInicio)) +
                  QStringLiteral(" and ") + DataSQL(std::trunc(ADtFim)) +
                  (AApenasNaoPendentes ? QStringLiteral(" and coalesce(SITUACAO, '') <> 'Pendente'") : QString()));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        THorasExtrasDia h;
        h.Diurnas = q->Fields(1)->AsFloat();
        h.Noturnas = q->Fields(2)->AsFloat();
        h.DiurnasDobradas = q->Fields(3)->AsFloat();
        h.NoturnasDobradas = q->Fields(4)->AsFloat();
        r.insert(std::trunc(q->Fields(0)->AsDateTime()), h);
    }
    return r;
}

void RecuperaSituacaoBancoHoras(const QString& AMatricula, const QString& ADtReferencia, QString& ASituacao)
{
    const QString matricula = ChaveSQL(AMatricula);
    const QString data = DataTextoSQL(ADtReferencia);   // a date that does not read finds no row
    TfDAC dac;
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, kUpdate, true);
    q->SetSQLText(QStringLiteral("select first 1 SITUACAO from BANCO_HORAS where MATRICULA = ") + matricula +
                  QStringLiteral(" and DT_REFERENCIA = ") + data);
    q->Open();
    if (!q->IsEmpty()) ASituacao = q->Fields(0)->AsString();
}

void CalculaBancoHorasRescisao(const QString& AMatricula, const QString& ADtRescisao, TRegBancoHoras& ABancoHoras,
                               double ASalarioHora)
{
    ABancoHoras = {};
    const QString matricula = ChaveSQL(AMatricula);
    const TDateTime rescisao = StrToDate(ADtRescisao);
    TfDAC dac;

    QList<TRegLinhaBancoHoras> linhas;
    std::unique_ptr<TADQuery> q;
    dac.InstanciaQuery(q, kUpdate, true);
    q->SetSQLText(QStringLiteral("select DATA, HE_DIURNAS, HE_NOTURNAS, HE_DIURNAS_DOBRADAS, HE_NOTURNAS_DOBRADAS, "
                                 "PC_HO_NORMAL, PC_HO_DOBRADA, PC_HO_NOTURNA from BANCO_HORAS where MATRICULA = ") +
                  matricula +
                  QStringLiteral(" and SITUACAO = 'Pendente' and (HE_DIURNAS > 0 or HE_NOTURNAS > 0 or "
                                 "HE_DIURNAS_DOBRADAS > 0 or HE_NOTURNAS_DOBRADAS > 0)"));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        TRegLinhaBancoHoras l;
        l.Data = q->FieldByName(QStringLiteral("DATA"))->AsDateTime();
        l.HeDiurnas = q->FieldByName(QStringLiteral("HE_DIURNAS"))->AsFloat();
        l.HeNoturnas = q->FieldByName(QStringLiteral("HE_NOTURNAS"))->AsFloat();
        l.HeDiurnasDobradas = q->FieldByName(QStringLiteral("HE_DIURNAS_DOBRADAS"))->AsFloat();
        l.HeNoturnasDobradas = q->FieldByName(QStringLiteral("HE_NOTURNAS_DOBRADAS"))->AsFloat();
        l.PcHoNormal = q->FieldByName(QStringLiteral("PC_HO_NORMAL"))->AsFloat();
        l.PcHoDobrada = q->FieldByName(QStringLiteral("PC_HO_DOBRADA"))->AsFloat();
        l.PcHoNoturna = q->FieldByName(QStringLiteral("PC_HO_NOTURNA"))->AsFloat();
        linhas << l;
    }
    if (linhas.isEmpty()) return;

    // The hours HORA_EXTRA pays by date and period, and the month's saved overtime
    // of those days by period, read at once.
    TDateTime primeiro = linhas.first().Data, ultimo = primeiro;
    QMap<TDateTime, TRegLinhaBancoHoras> banco;
    for (const auto& l : linhas) {
        primeiro = std::min(primeiro, l.Data);
        ultimo = std::max(ultimo, l.Data);
        banco.insert(std::trunc(l.Data), l);
    }
    const auto chave = [](TDateTime data, const QString& periodo) {
        return DateToStr(data) + u' ' + periodo.trimmed().toUpper();
    };
    const QString dias = QStringLiteral(" where MATRICULA = ") + matricula + QStringLiteral(" and DATA between ") +
                         DataSQL(std::trunc(primeiro)) + QStringLiteral(" and ") + DataSQL(std::trunc(ultimo));
    QMap<QString, double> pagas, cartao;
    std::unique_ptr<TADQuery> he;
    dac.InstanciaQuery(he, kUpdate, true);
    he->SetSQLText(QStringLiteral("select DATA, PERIODO, coalesce(QT_HORAS, 0) from HORA_EXTRA") + dias);
    he->Open();
    for (he->First(); !he->Eof(); he->Next())
        pagas[chave(he->Fields(0)->AsDateTime(), he->Fields(1)->AsString())] += he->Fields(2)->AsFloat();
    std::unique_ptr<TADQuery> ponto;
    dac.InstanciaQuery(ponto, kUpdate, true);
    ponto->SetSQLText(QStringLiteral("select DATA, coalesce(HE_DIURNAS, 0) + coalesce(HE_DIURNAS_DOBRADAS, 0), "
                                     "coalesce(HE_NOTURNAS, 0) + coalesce(HE_NOTURNAS_DOBRADAS, 0) from PONTO") +
                      dias);
    ponto->Open();
    for (ponto->First(); !ponto->Eof(); ponto->Next()) {
        cartao.insert(chave(ponto->Fields(0)->AsDateTime(), QStringLiteral("D")), ponto->Fields(1)->AsFloat());
        cartao.insert(chave(ponto->Fields(0)->AsDateTime(), QStringLiteral("N")), ponto->Fields(2)->AsFloat());
    }

    const TRegDomingosFeriados mes =
        DomingosFeriadosEmpregado(dac, AMatricula, RetornaAno(rescisao), RetornaMes(rescisao));
    ABancoHoras = ValorBancoHoras(linhas, ASalarioHora, mes, [&](TDateTime data, const QString& periodo) {
        const QString k = chave(data, periodo);
        if (!pagas.contains(k)) return false;
        const TRegLinhaBancoHoras& l = banco[std::trunc(data)];
        const double horas = periodo == QLatin1String("N") ? l.HeNoturnas + l.HeNoturnasDobradas
                                                           : l.HeDiurnas + l.HeDiurnasDobradas;
        return BancoPagoEmHoraExtra(horas, pagas[k],
                                    cartao.contains(k) ? std::optional<double>(cartao[k]) : std::nullopt);
    });
}
