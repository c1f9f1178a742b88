/*
 * Compares a report template with the contract that lists what its report supplies, and returns
 * one text per mismatch. VerificaArquivoModelo finds the contract by file name, loads the template
 * and passes both to VerificaModelo, which runs a Verificador. That class checks the template's
 * declarations first, then walks the node trees of body, header and footer, tracking the enclosing
 * bands and groups. Faults gather in one list, so a single run reports them together instead of
 * stopping at the first.
 */
#include "reports/motor/contratos.h"
#include "platform/excecao.h"
#include <QFileInfo>

namespace rk {

// The pointer leads into the static table, so it stays valid and must not be freed. Null means no
// dataset has that name.
const ContratoDataset* DatasetContrato(const QString& nome)
{
    for (const ContratoDataset& d : DatasetsContrato())
        if (d.nome.compare(nome, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

const Contrato* ContratoDe(const QString& arquivo)
{
    // The folder plays no part and neither does letter case: "modelos/gps.FR3" finds "GPS.fr3".
    const QString nome = QFileInfo(arquivo).fileName();
    for (const Contrato& c : Contratos())
        if (c.arquivo.compare(nome, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

namespace {

// Made for one run: the fault list is never cleared, and template and contract are held by
// reference, so both must outlive the object.
class Verificador {
public:
    Verificador(const Template& t, const Contrato& c) : prvT(t), prvC(c) {}

    QStringList Verifica()
    {
        const QString nome = QFileInfo(prvT.arquivo).fileName();
        for (const QString& ds : prvT.datasets)
            if (!prvC.datasets.contains(ds, Qt::CaseInsensitive))
                prvFaltas << QStringLiteral("%1: dataset %2 declarado e não ligado pelo relatório").arg(nome, ds);
        for (const Variavel& v : prvT.variaveis) {
            const ContratoVariavel* cv = VariavelContrato(v.nome);
            if (!cv) prvFaltas << QStringLiteral("%1: variável %2 declarada e não definida pelo relatório").arg(nome, v.nome);
            else if (cv->simples != v.simples)
                prvFaltas << QStringLiteral("%1: variável %2 declarada como %3, o relatório a define como %4")
                                 .arg(nome, v.nome, Tipo(v.simples), Tipo(cv->simples));
        }
        // The flag says whether page numbers are allowed, which holds for header and footer but
        // not for the body.
        Lista(prvT.corpo, false);
        Lista(prvT.cabecalho, true);
        Lista(prvT.rodape, true);
        // Two uses of the same missing name on one line produce the same text, which is kept once.
        prvFaltas.removeDuplicates();
        return prvFaltas;
    }

private:
    static QString Tipo(bool simples) { return simples ? QStringLiteral("plain") : QStringLiteral("var"); }

    const ContratoVariavel* VariavelContrato(const QString& nome) const
    {
        for (const ContratoVariavel& v : prvC.variaveis)
            if (v.nome.compare(nome, Qt::CaseInsensitive) == 0) return &v;
        return nullptr;
    }

    // The file name comes from the node, not from the template, so the line number refers to the
    // file the node records.
    void Falta(const No& no, const QString& texto)
    {
        prvFaltas << QStringLiteral("%1, linha %2: %3").arg(QFileInfo(no.arquivo).fileName()).arg(no.linha).arg(texto);
    }

    bool ConfereDataset(const No& no, const QString& ds)
    {
        bool ok = true;
        if (!prvC.datasets.contains(ds, Qt::CaseInsensitive)) {
            Falta(no, QStringLiteral("dataset %1 não é ligado pelo relatório").arg(ds));
            ok = false;
        } else if (!prvT.DeclaraDataset(ds)) {
            Falta(no, QStringLiteral("dataset %1 não declarado no cabeçalho do modelo").arg(ds));
        }
        // True means the field list can be looked up. A dataset that is bound but undeclared is
        // reported and still passes, so its fields get checked as well.
        return ok && DatasetContrato(ds);
    }

    void ConfereCampo(const No& no, const QString& ds, const QString& campo)
    {
        if (!ConfereDataset(no, ds)) return;
        // The lookup cannot be null here, since ConfereDataset has just confirmed it.
        if (!DatasetContrato(ds)->campos.contains(campo, Qt::CaseInsensitive))
            Falta(no, QStringLiteral("campo %1 não existe em %2").arg(campo, ds));
    }

    void ConfereVariavel(const No& no, const QString& nome)
    {
        if (!VariavelContrato(nome)) Falta(no, QStringLiteral("variável %1 não é definida pelo relatório").arg(nome));
        else if (!prvT.AchaVariavel(nome)) Falta(no, QStringLiteral("variável %1 não declarada no cabeçalho do modelo").arg(nome));
    }

    void Referencia(const No& no)
    {
        if (no.ref.EhCampo()) ConfereCampo(no, no.ref.ds, no.ref.nome);
        else ConfereVariavel(no, no.ref.nome);
    }

    void Lista(const std::vector<No>& nos, bool faixa)
    {
        for (const No& no : nos) {
            switch (no.tipo) {
            case No::Texto: break;
            case No::Valor:
            case No::Se: Referencia(no); break;
            case No::Soma:
                // A sum that names its dataset works anywhere; a bare field name belongs to the
                // innermost band or group.
                if (no.ref.EhCampo()) ConfereCampo(no, no.ref.ds, no.ref.nome);
                else if (prvPilha.empty()) Falta(no, QStringLiteral("{{sum %1}} fora de uma banda ou grupo").arg(no.ref.nome));
                else ConfereCampo(no, prvPilha.back(), no.ref.nome);
                break;
            case No::Contagem:
                if (prvPilha.empty()) Falta(no, QStringLiteral("{{count}} fora de uma banda ou grupo"));
                break;
            case No::Linha:
                // Groups do not count for the row number, hence a band counter apart from the
                // stack.
                if (prvBandas == 0) Falta(no, QStringLiteral("{{_row}} fora de uma banda"));
                break;
            case No::Pagina:
            case No::Paginas:
                if (!faixa) Falta(no, QStringLiteral("número de página só no cabeçalho ou no rodapé"));
                break;
            case No::Vazio: ConfereDataset(no, no.ref.ds); break;
            case No::Banda:
            case No::Grupo:
                if (no.tipo == No::Grupo) ConfereCampo(no, no.ref.ds, no.ref.nome);
                else ConfereDataset(no, no.ref.ds);
                break;
            }
            const bool contexto = no.tipo == No::Banda || no.tipo == No::Grupo;
            // Pushed after the node's own check and popped after both branches, so children see
            // this dataset and the next sibling does not.
            if (contexto) prvPilha << no.ref.ds;
            if (no.tipo == No::Banda) ++prvBandas;
            Lista(no.filhos, faixa);
            Lista(no.senao, faixa);
            if (no.tipo == No::Banda) --prvBandas;
            if (contexto) prvPilha.removeLast();
        }
    }

    const Template& prvT;
    const Contrato& prvC;
    QStringList prvFaltas;
    QStringList prvPilha;
    int prvBandas = 0;
};

} // namespace

QStringList VerificaModelo(const Template& t, const Contrato& c) { return Verificador(t, c).Verifica(); }

QStringList VerificaArquivoModelo(const QString& caminho)
{
    const Contrato* c = ContratoDe(caminho);
    // Without a contract the file is not even opened.
    if (!c) return {QStringLiteral("%1: nenhum relatório usa este modelo").arg(QFileInfo(caminho).fileName())};
    try {
        return VerificaModelo(Template::Carrega(caminho), *c);
    } catch (const Exception& e) {
        // A template that fails to load becomes a fault text like the others, so the caller
        // handles one kind of result.
        return {e.Message()};
    }
}

} // namespace rk
