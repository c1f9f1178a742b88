#include "registers/janelas/grupocadastro.h"
#include "registers/janelas/editbotao.h"
#include "registers/calculos/regrascadastro.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/dbcontroles.h"
#include "shell/controles/propriedades.h"
#include "core/dados/uxdac.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TGrupoCadastro::TGrupoCadastro(QGroupBox* grupo, TDataSource* fonte, QList<QPair<QString, QString>>& rotulos)
    : prvGrupo(grupo), prvGrade(new QGridLayout(grupo)), prvFonte(fonte), prvRotulos(rotulos)
{
    prvGrade->setHorizontalSpacing(6);
    prvGrade->setVerticalSpacing(4);
}

TGrupoCadastro& TGrupoCadastro::Linha()
{
    if (prvColuna > 0) ++prvLinha;
    prvColuna = 0;
    return *this;
}

void TGrupoCadastro::Coloca(QWidget* controle, const QString& rotulo, int largura)
{
    if (!rotulo.isEmpty()) {
        auto* l = new QLabel(rotulo, prvGrupo);
        l->setBuddy(controle);
        prvGrade->addWidget(l, prvLinha, prvColuna++);
    }
    prvGrade->addWidget(controle, prvLinha, prvColuna, 1, largura);
    prvColuna += largura;
}

void TGrupoCadastro::Vincula(QWidget* controle, const char* nome, const char* campo, const QString& rotulo, int tag)
{
    controle->setObjectName(QString::fromLatin1(nome));
    if (tag != 0) DefineTag(controle, tag);
    if (tag == -1) DefineHint(controle, rotulo + QStringLiteral(";OBRIGATÓRIO"));
    if (campo) {
        prvFonte->Vincula(controle, QString::fromLatin1(campo));
        if (!rotulo.isEmpty()) prvRotulos << qMakePair(QString::fromLatin1(campo), rotulo);
    }
}

QLineEdit* TGrupoCadastro::Edicao(const char* nome, const char* campo, const QString& rotulo, int tag, int largura)
{
    auto* e = new QLineEdit(prvGrupo);
    Vincula(e, nome, campo, rotulo, tag);
    Coloca(e, rotulo, largura);
    return e;
}

TbsEdit* TGrupoCadastro::Tipada(const char* nome, const char* campo, const QString& rotulo, int tipo, int tag,
                                int precisao)
{
    auto* e = new TbsEdit(prvGrupo);
    e->SetEditType(TbsEdit::TEditTypes(tipo));
    if (tipo == TbsEdit::etFloat || tipo == TbsEdit::etInteger) e->SetEditAlign(TbsEdit::eaRight);
    e->SetEditPrecision(precisao);
    e->setMaximumWidth(tipo == TbsEdit::etDate ? 100 : 110);
    Vincula(e, nome, campo, rotulo, tag);
    Coloca(e, rotulo, 1);
    return e;
}

QComboBox* TGrupoCadastro::Combo(const char* nome, const char* campo, const QString& rotulo, const QStringList& itens,
                                 int tag, int largura)
{
    auto* c = new QComboBox(prvGrupo);
    c->addItems(itens);
    c->setCurrentIndex(-1);
    Vincula(c, nome, campo, rotulo, tag);
    Coloca(c, rotulo, largura);
    return c;
}

TEditBotao* TGrupoCadastro::Chave(const char* nome, const char* campo, const QString& rotulo, int tag)
{
    auto* e = new TEditBotao(prvGrupo);
    e->setMaximumWidth(110);
    // Keys are whole numbers: nothing else can be typed into the field.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));
    Vincula(e, nome, campo, rotulo, tag);
    Coloca(e, rotulo, 1);
    return e;
}

QLineEdit* TGrupoCadastro::Exibicao(const char* nome, const char* campo, int largura)
{
    auto* e = new QLineEdit(prvGrupo);
    e->setObjectName(QString::fromLatin1(nome));
    SomenteLeitura(e);
    if (campo) prvFonte->Vincula(e, QString::fromLatin1(campo));
    Coloca(e, {}, largura);
    return e;
}

void TGrupoCadastro::Widget(QWidget* w, const QString& rotulo, int largura)
{
    w->setParent(prvGrupo);
    Coloca(w, rotulo, largura);
}

void AplicaRotulos(TADQuery* consulta, const QList<QPair<QString, QString>>& rotulos)
{
    for (const auto& [campo, rotulo] : rotulos) consulta->DefinicaoCampo(campo).DisplayLabel = rotulo;
}

void SomenteLeitura(QLineEdit* e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
}

namespace {
QString MascaraExibicao(const QString& digitos)
{
    return digitos.isEmpty() ? QStringLiteral("fone") : MascaraTelefone(digitos);
}
} // namespace

void EntraTelefone(QLineEdit* e)
{
    if (e->isReadOnly() || e->inputMask().isEmpty()) return;
    DefineMascara(e, QString());
}

void SaiTelefone(QLineEdit* e, TField* campo)
{
    const QString digitos = SoDigitos(TextoEdicao(e));
    if (campo) digitos.isEmpty() ? campo->Clear() : campo->SetAsString(digitos);
    DefineMascara(e, QString());
    e->setText(digitos);
    DefineMascara(e, MascaraExibicao(digitos));
}

void MostraTelefone(QLineEdit* e, const TField* campo)
{
    const QString digitos = campo ? SoDigitos(campo->AsString()) : QString();
    DefineMascara(e, QString());
    e->setText(digitos);
    DefineMascara(e, MascaraExibicao(digitos));
}
