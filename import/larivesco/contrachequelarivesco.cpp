#include "import/larivesco/contrachequelarivesco.h"
#include "core/datahora.h"
#include "core/numeros.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "platform/excecao.h"
#include <QDate>

namespace {

QString ChaveContador(const QString& secao) { return QStringLiteral("itens:") + secao; }
QString ChaveAnterior(const QString& secao) { return QStringLiteral("itens-anterior:") + secao; }

// DESCRICAO of the payslip tables.
constexpr int kTamanhoDescricao = 80;

} // namespace

bool CampoDiferenteDeZero(const TLinhaLarivesco& linha, int campo, bool vazioEhZero)
{
    const QString t = linha.Campo(campo);
    if (vazioEhZero && t.isEmpty()) return false;
    return t != QLatin1String("0");
}

TContrachequeLarivesco::TContrachequeLarivesco(TImportacaoLarivesco& imp, const QString& secao,
                                               const QString& tabela, const QList<QPair<QString, QVariant>>& chave,
                                               const QList<QPair<QString, QVariant>>& outras)
    : prvImp(imp), prvSecao(secao), prvTabela(tabela)
{
    for (const auto& c : chave) {
        prvColunas << c.first;
        prvChave << c.second;
    }
    for (const auto& c : outras) {
        prvColunasOutras << c.first;
        prvOutras << c.second;
    }
}

bool TContrachequeLarivesco::ConfereLinha(TImportacaoLarivesco& imp, const QString& secao,
                                          const TLinhaLarivesco& linha)
{
    const QString matricula = linha.Campo(1);
    QHash<QString, QVariant>& estado = imp.Estado();
    const QVariant anterior = estado.value(ChaveAnterior(secao));
    if (!anterior.isValid() || anterior.toString() != matricula) estado.insert(ChaveContador(secao), 0);
    estado.insert(ChaveAnterior(secao), matricula);
    return !imp.Filtrado(matricula) && imp.EmpregadoExiste(matricula);
}

void TContrachequeLarivesco::EncerraSecao(TImportacaoLarivesco& imp, const QString& secao)
{
    imp.Estado().remove(ChaveContador(secao));
    imp.Estado().remove(ChaveAnterior(secao));
}

void TContrachequeLarivesco::Apaga()
{
    QStringList condicoes;
    for (const QString& c : prvColunas) condicoes << c + QStringLiteral(" = ?");
    prvImp.ExecutaSQL(QStringLiteral("delete from %1 where %2").arg(prvTabela, condicoes.join(QStringLiteral(" and "))),
                      prvChave);
}

void TContrachequeLarivesco::EscreveLinha(const QString& rubrica, const QString& descricao, double valor,
                                          double quantidade, const QString& dc, const QString& tributacao)
{
    const qint64 item = prvImp.Estado().value(ChaveContador(prvSecao)).toLongLong() + 1;
    prvImp.Estado().insert(ChaveContador(prvSecao), item);
    QStringList marcas;
    for (int i = 0; i < prvColunas.size() + prvColunasOutras.size() + 7; ++i) marcas << QStringLiteral("?");
    const QString colunas = prvColunas.join(QStringLiteral(", "));
    QString outras;
    for (const QString& c : prvColunasOutras) outras += QStringLiteral(", ") + c;
    QVariantList valores = prvChave;
    valores << item << rubrica << descricao.left(kTamanhoDescricao) << ArredondaValor(valor, 2)
            << ArredondaValor(quantidade, 2) << dc << tributacao;
    valores += prvOutras;
    prvImp.ExecutaSQL(QStringLiteral("update or insert into %1 (%2, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, "
                                     "QUANTIDADE, DC, TRIBUTACAO%3) values (%4) matching (%2, ID_ITEM)")
                          .arg(prvTabela, colunas, outras, marcas.join(QStringLiteral(", "))),
                      valores);
}

void TContrachequeLarivesco::Escreve(const QList<ItemContracheque>& itens)
{
    for (const ItemContracheque& i : itens) {
        if (!i.Escreve) continue;
        EscreveLinha(i.Rubrica, prvImp.DescricaoRubrica(i.Rubrica) + i.Complemento, i.Valor, i.Quantidade, i.DC,
                     i.Tributacao);
    }
}

void TContrachequeLarivesco::EscreveAnaliticos(qint64 matricula, const QString& grupo, const QString& dc, int ano,
                                               int mes)
{
    const bool doMes = ano != 0 || mes != 0;
    QVariantList filtro = {matricula, grupo};
    QString condicaoMes;
    if (doMes) {
        const QDate primeiro(ano, mes, 1);
        if (mes < 1 || mes > 12 || !primeiro.isValid())
            throw Exception(QStringLiteral("o mês %1/%2 não é válido.").arg(mes).arg(ano));
        filtro << DeQDate(primeiro) << DeQDate(primeiro.addMonths(1).addDays(-1));
        condicaoMes = QStringLiteral(" and DATA between ? and ?");
    }
    // Read one movement at a time after the last one read, in key order: every
    // value stays bound and the order does not depend on the engine's plan.
    const QString sql = QStringLiteral("select first 1 ID_MOVIMENTO, ID_ANALITICO, ID_RUBRICA, HISTORICO, VALOR, "
                                       "TRIBUTACAO from ANALITICO where MATRICULA = ? and ID_RUBRICA starting with ?") +
                        condicaoMes +
                        QStringLiteral(" and (cast(? as integer) = 1 or ID_MOVIMENTO > ? or "
                                       "(ID_MOVIMENTO = ? and ID_ANALITICO > ?)) "
                                       "order by ID_MOVIMENTO, ID_ANALITICO");
    qint64 movimento = 0, analitico = 0;
    bool primeira = true;
    QVector<QVariant> l;
    while (prvImp.PrimeiraLinha(sql, filtro + QVariantList{primeira ? 1 : 0, movimento, movimento, analitico}, l)) {
        primeira = false;
        movimento = l.value(0).toLongLong();
        analitico = l.value(1).toLongLong();
        EscreveLinha(l.value(2).toString().trimmed(), l.value(3).toString().trimmed(), l.value(4).toDouble(), 0, dc,
                     l.value(5).toString().trimmed());
    }
}

double TContrachequeLarivesco::EscreveAnaliticosPeriodo(qint64 matricula, const QString& grupo, const QString& dc,
                                                        double inicio, double fim)
{
    const QString sql = QStringLiteral("select first 1 DATA, ID_MOVIMENTO, ID_ANALITICO, ID_RUBRICA, HISTORICO, VALOR, "
                                       "TRIBUTACAO from ANALITICO where MATRICULA = ? and ID_RUBRICA starting with ? "
                                       "and DATA between ? and ? and (cast(? as integer) = 1 or DATA > ? or "
                                       "(DATA = ? and (ID_MOVIMENTO > ? or (ID_MOVIMENTO = ? and ID_ANALITICO > ?)))) "
                                       "order by DATA, ID_MOVIMENTO, ID_ANALITICO");
    QVariant data = inicio;
    qint64 movimento = 0, analitico = 0;
    bool primeira = true;
    double soma = 0;
    QVector<QVariant> l;
    while (prvImp.PrimeiraLinha(sql,
                                {matricula, grupo, inicio, fim, primeira ? 1 : 0, data, data, movimento, movimento,
                                 analitico},
                                l)) {
        primeira = false;
        data = l.value(0);
        movimento = l.value(1).toLongLong();
        analitico = l.value(2).toLongLong();
        const double valor = ArredondaValor(l.value(5).toDouble(), 2);
        soma += valor;
        EscreveLinha(l.value(3).toString().trimmed(), l.value(4).toString().trimmed(), valor, 0, dc,
                     l.value(6).toString().trimmed());
    }
    return ArredondaValor(soma, 2);
}
