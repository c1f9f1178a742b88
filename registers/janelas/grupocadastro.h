#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;
class TADQuery;
class TbsEdit;
class TDataSource;
class TEditBotao;
class TField;

// Lays out the bound controls of a register's group box on a grid of label and
// control pairs, as direct children of the box and in the order the save checks
// them. Each control is named, bound to its field and, when required (Tag -1),
// carries the Hint its check reads; the field's label is kept for the query
// (AplicaRotulos), since the check's messages name the field by it.
class TGrupoCadastro {
public:
    TGrupoCadastro(QGroupBox* grupo, TDataSource* fonte, QList<QPair<QString, QString>>& rotulos);

    // Starts the next row of pairs.
    TGrupoCadastro& Linha();
    // A plain bound edit; `largura` columns of the grid for the control.
    QLineEdit* Edicao(const char* nome, const char* campo, const QString& rotulo, int tag = 0, int largura = 1);
    // A typed edit (date, whole or decimal number) bound to its field.
    TbsEdit* Tipada(const char* nome, const char* campo, const QString& rotulo, int tipo, int tag = 0,
                    int precisao = 0);
    QComboBox* Combo(const char* nome, const char* campo, const QString& rotulo, const QStringList& itens,
                     int tag = 0, int largura = 1);
    // A key typed or chosen in a picker; only digits can be typed.
    TEditBotao* Chave(const char* nome, const char* campo, const QString& rotulo, int tag = 0);
    // A read-only edit beside the control placed last (a name shown for a key):
    // bound to `campo` when one is given.
    QLineEdit* Exibicao(const char* nome, const char* campo, int largura = 1);
    // Any other widget in the next free place, after an optional label.
    void Widget(QWidget* w, const QString& rotulo = {}, int largura = 1);

private:
    void Coloca(QWidget* controle, const QString& rotulo, int largura);
    void Vincula(QWidget* controle, const char* nome, const char* campo, const QString& rotulo, int tag);

    QGroupBox* prvGrupo;
    QGridLayout* prvGrade;
    TDataSource* prvFonte;
    QList<QPair<QString, QString>>& prvRotulos;
    int prvLinha = 0;
    int prvColuna = 0;
};

// The field labels kept by the groups, on the query that the register edits.
void AplicaRotulos(TADQuery* consulta, const QList<QPair<QString, QString>>& rotulos);

// The edit cannot be typed into nor takes the focus.
void SomenteLeitura(QLineEdit* e);

// Telephone edits are typed freely while being edited (EntraTelefone drops the
// mask), store their digits alone when left (SaiTelefone), and show the stored
// number through the mask of its length: "fone9" for 9 digits, "fone" for 8 or
// none, none for any other length (MostraTelefone).
void EntraTelefone(QLineEdit* e);
void SaiTelefone(QLineEdit* e, TField* campo);
void MostraTelefone(QLineEdit* e, const TField* campo);
