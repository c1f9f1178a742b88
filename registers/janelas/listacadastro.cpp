/*
 * Gives the employee and employer lists their shared look and filter memory. PintaLinhaCadastro
 * reads two fields of the row through the grid's model and lets CoresLinhaCadastro choose the
 * colours. CriaLegendaCadastro draws its swatches from the same colour constants, so a changed
 * constant shows in both places. The two filter functions keep the state of a window's box in the
 * preferences file.
 */
#include "registers/janelas/listacadastro.h"
#include "shell/controles/bzbutton.h"
#include "shell/controles/bzdbgrid.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/dados/modelodataset.h"
#include <QHBoxLayout>
#include <QLabel>

namespace {

const QColor kPrata(0xC0, 0xC0, 0xC0);
const QColor kAzul(0x00, 0x00, 0xFF);
const QColor kVermelho(0xFF, 0x00, 0x00);
const QColor kAzulCeu(0xA6, 0xCA, 0xF0);
const QColor kAmarelo(0xFF, 0xFF, 0x00);

// A missing model, data set or field reads as an empty text, which matches none of the colour
// rules, so the row keeps the grid's look.
QString ValorCampo(const ModeloDataSet* modelo, int linha, const char* nome)
{
    TDataSet* d = modelo ? modelo->DataSet() : nullptr;
    TField* f = d ? d->FindField(QString::fromLatin1(nome)) : nullptr;
    if (!f) return {};
    return d->ValorEm(linha, f->Index()).toString().trimmed();
}

} // namespace

TCoresLinha CoresLinhaCadastro(TListaCadastro lista, const QString& situacao, const QString& importacao)
{
    // The order decides: an employee with 'R' and 'S' comes out silver, not yellow, while an
    // employer with the same values skips this test and comes out yellow.
    if (lista == TListaCadastro::Empregado && situacao == QLatin1String("R")) return {kPrata, kAzul};
    if (situacao == QLatin1String("D")) return {kVermelho, Qt::white};
    if (importacao == QLatin1String("N")) return {kAzulCeu, Qt::black};
    if (importacao == QLatin1String("S")) return {kAmarelo, Qt::black};
    return {};
}

void PintaLinhaCadastro(TListaCadastro lista, TbzDBGrid* grade, const QModelIndex& indice, TCanvasCelula& canvas)
{
    // With striping on, the incoming brush is kept, so a row that no rule colours still shows its
    // stripe.
    if (!grade->Zebrine()) canvas.Brush = grade->palette().color(QPalette::Base);
    const auto* modelo = qobject_cast<const ModeloDataSet*>(indice.model());
    const TCoresLinha c = CoresLinhaCadastro(lista, ValorCampo(modelo, indice.row(), "SITUACAO"),
                                             ValorCampo(modelo, indice.row(), "IC_IMPORTACAO"));
    if (c.Fundo.isValid()) canvas.Brush = c.Fundo;
    if (c.Texto.isValid()) canvas.FontColor = c.Texto;
}

QWidget* CriaLegendaCadastro(TListaCadastro lista, QWidget* pai)
{
    const bool empregado = lista == TListaCadastro::Empregado;
    const std::pair<QColor, QString> itens[] = {
        {kAzulCeu, QStringLiteral("Registro nativo")},
        {kAmarelo, QStringLiteral("Registro importado")},
        {kVermelho, empregado ? QStringLiteral("Empregado desativado") : QStringLiteral("Empregador desativado")},
        {kPrata, QStringLiteral("Contrato rescindido")},
    };
    auto* legenda = new QWidget(pai);
    legenda->setObjectName(QStringLiteral("pnlLegenda"));
    auto* lay = new QHBoxLayout(legenda);
    lay->setContentsMargins(4, 2, 4, 2);
    int n = 0;
    for (const auto& [cor, texto] : itens) {
        // Skipped before the counter moves, so an employer's legend is numbered 1 to 3 without a
        // gap.
        if (!empregado && cor == kPrata) continue;
        auto* b = new TbzButton(legenda);
        b->setObjectName(QStringLiteral("btnLegenda%1").arg(++n));
        b->setFixedSize(20, 14);
        b->SetButtonStyle(TbzCustomButton::stNone);
        b->SetColor(cor);
        b->setFocusPolicy(Qt::NoFocus);
        lay->addWidget(b);
        auto* l = new QLabel(texto, legenda);
        l->setObjectName(QStringLiteral("lbLegenda%1").arg(n));
        lay->addWidget(l);
        lay->addSpacing(12);
    }
    lay->addStretch();
    return legenda;
}

bool LeFiltroAtivos(const QString& janela, const QString& chave)
{
    QString v;
    LeIni(ArquivoUxPreferences, janela + QStringLiteral("Filter"), chave, v, QStringLiteral("0"));
    bool ok = false;
    // A number is tried first, then the word: "2" and "True" both tick the box, "0" and other
    // words leave it unticked.
    const int n = v.trimmed().toInt(&ok);
    if (ok) return n != 0;
    return v.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void GravaFiltroAtivos(const QString& janela, const QString& chave, bool marcado)
{
    GravaIni(ArquivoUxPreferences, janela + QStringLiteral("Filter"), chave,
             marcado ? QStringLiteral("1") : QStringLiteral("0"));
}
