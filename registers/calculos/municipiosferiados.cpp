#include "registers/calculos/municipiosferiados.h"
#include "core/base/numeros.h"
#include "core/esquema/uajustesrelease.h"
#include "core/dac/udac.h"
#include "core/esquema/uversaobanco.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include "core/dados/fbcliente.h"
#include <QRegularExpression>
#include <memory>

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kUpdate = QStringLiteral("Update");

// Runs the writes in the update transaction and commits once; any failure rolls
// back and raises the step's message.
template <typename F>
void EmTransacao(TfxDAC& dac, const QString& mensagem, F&& escreve)
{
    try {
        dac.StartUpdateTransaction();
        escreve();
        dac.CommitUpdateTransaction();
    } catch (const std::exception& e) {
        qWarning("%s %s", qUtf8Printable(mensagem), e.what());
        try {
            dac.RollbackUpdateTransaction();
        } catch (const std::exception&) {
        }
        throw Exception(MensagemComMotivo(mensagem, e));
    }
}

QString Numero(int n) { return QString::number(n); }

} // namespace

int AnoFeriado(const QString& ATipo, int AAno) { return ATipo == TipoFeriadoFixo ? AnoFeriadoFixo : AAno; }

bool DiaFeriadoValido(const QString& ATipo, int AAno, int AMes, int ADia)
{
    return QDate::isValid(AnoFeriado(ATipo, AAno), AMes, ADia);
}

QString SQLFeriadosFixos(int AMunicipio)
{
    return QStringLiteral(" select MES, DIA, NOME from FERIADO where ID_MUNICIPIO = ") + Numero(AMunicipio) +
           QStringLiteral(" and ANO = 4000 order by ANO, MES, DIA ");
}

QString SQLFeriadosMoveis(int AMunicipio, int AAno)
{
    return QStringLiteral(" select DATA, NOME from FERIADO where ID_MUNICIPIO = ") + Numero(AMunicipio) +
           QStringLiteral(" and ANO < 4000 and ANO = ") + Numero(AAno) + QStringLiteral(" order by DATA ");
}

QString NomeFeriado(TfxDAC& dac, int AMunicipio, const QString& ATipo, int AAno, int AMes, int ADia)
{
    try {
        return dac.ComandoSelect(QStringLiteral(" select NOME from FERIADO where ID_MUNICIPIO = ") + Numero(AMunicipio) +
                                     QStringLiteral(" and ANO = ") + Numero(AnoFeriado(ATipo, AAno)) +
                                     QStringLiteral(" and MES = ") + Numero(AMes) + QStringLiteral(" and DIA = ") +
                                     Numero(ADia),
                                 kDefault);
    } catch (const std::exception&) {
        return {};
    }
}

void GravaFeriado(TfxDAC& dac, int AMunicipio, const QString& ATipo, int AAno, int AMes, int ADia,
                  const QString& ANome)
{
    const int ano = AnoFeriado(ATipo, AAno);
    EmTransacao(dac, QStringLiteral("Erro ao gravar o feriado!"), [&] {
        const QDate data(ano, AMes, ADia);
        if (!data.isValid()) throw Exception(QStringLiteral("Data inválida"));
        dac.ComandoExecute(QStringLiteral("update or insert into FERIADO ( ID_MUNICIPIO , ANO , MES , DIA , TIPO , "
                                          "NOME , DATA ) values ( ") +
                               Numero(AMunicipio) + QStringLiteral(" , ") + Numero(ano) + QStringLiteral(" , ") +
                               Numero(AMes) + QStringLiteral(" , ") + Numero(ADia) + QStringLiteral(" , ") +
                               TextoSQL(ATipo) + QStringLiteral(" , ") + TextoSQL(ANome) + QStringLiteral(" , ") +
                               DataSQL(data) + QStringLiteral(" )"),
                           kUpdate);
    });
}

void ExcluiFeriadoFixo(TfxDAC& dac, int AMunicipio, int AMes, int ADia)
{
    EmTransacao(dac, QStringLiteral("Erro ao excluir o feriado!"), [&] {
        dac.ComandoExecute(QStringLiteral(" delete from FERIADO where ID_MUNICIPIO = ") + Numero(AMunicipio) +
                               QStringLiteral(" and ANO = 4000 and MES = ") + Numero(AMes) +
                               QStringLiteral(" and DIA = ") + Numero(ADia),
                           kUpdate);
    });
}

void ExcluiFeriadoMovel(TfxDAC& dac, int AMunicipio, const QDate& AData)
{
    EmTransacao(dac, QStringLiteral("Erro ao excluir o feriado!"), [&] {
        if (!AData.isValid()) throw Exception(QStringLiteral("Data inválida"));
        dac.ComandoExecute(QStringLiteral(" delete from FERIADO where ID_MUNICIPIO = ") + Numero(AMunicipio) +
                               QStringLiteral(" and DATA = ") + DataSQL(AData),
                           kUpdate);
    });
}

QStringList SementesMunicipiosFeriados(const QString& AScriptDados, const QSet<int>& existentes)
{
    static const QRegularExpression insercao(
        QStringLiteral(R"(^\s*insert\s+into\s+(MUNICIPIO|FERIADO)\b.*\bvalues\s*\(\s*(\d+)\s*,)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList municipios, feriados;
    QSet<int> inseridos;
    for (const QString& linha : AScriptDados.split(u'\n')) {
        const QRegularExpressionMatch m = insercao.match(linha);
        if (!m.hasMatch()) continue;
        const int id = m.captured(2).toInt();
        if (m.captured(1).compare(QLatin1String("MUNICIPIO"), Qt::CaseInsensitive) == 0) {
            if (existentes.contains(id)) continue;
            municipios << linha.trimmed();
            inseridos << id;
        } else {
            feriados << linha.trimmed();
            feriados.last().prepend(QString::number(id) + u'|');
        }
    }
    // A holiday goes with its municipality only when that municipality is put back.
    QStringList r = municipios;
    for (const QString& f : std::as_const(feriados)) {
        const qsizetype p = f.indexOf(u'|');
        if (inseridos.contains(f.left(p).toInt())) r << f.mid(p + 1);
    }
    return r;
}

void RestauraMunicipiosFeriados(TfDAC& dac)
{
    if (dac.ComandoSelectInt(QStringLiteral(" select count(*) from MUNICIPIO where ID_MUNICIPIO = 0 "), kDefault) > 0)
        return;
    QString erro;
    try {
        std::unique_ptr<TADScript> script;
        dac.InstanciaScript(script, kUpdate, true, false);
        QSet<int> existentes;
        std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(QStringLiteral(" select ID_MUNICIPIO from MUNICIPIO "), kUpdate);
        for (q->First(); !q->Eof(); q->Next()) existentes << q->Fields(0)->AsInteger();
        script->SQLScripts[0].SQL = SementesMunicipiosFeriados(ScriptDadosIniciais(), existentes);
        dac.ScriptExecute(script.get());
        // The script runner goes on past a failing statement: one failure undoes all.
        if (script->TotalErrors() == 0) {
            InsereFeriadosNacionaisDatados(dac);
            dac.CommitUpdateTransaction();
            return;
        }
        erro = script->Errors().value(0);
    } catch (const std::exception& e) {
        erro = TextoExcecao(e);
    }
    try {
        dac.RollbackUpdateTransaction();
    } catch (const std::exception&) {
    }
    QString mensagem = QStringLiteral("Erro ao restaurar os municípios e feriados!");
    if (!erro.trimmed().isEmpty()) mensagem += QStringLiteral("\r\n") + erro.trimmed();
    throw Exception(mensagem);
}
