#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

class TfxDAC;

// What the employer and employee registers and their dialogs write outside the
// register's own row. Keys typed by the user reach SQL only as whole numbers (a
// text that is not one raises before anything runs). Each write runs in the
// module's update transaction and commits once; a failure rolls back and raises
// the text given for it.

// Flips an employer between active and deactivated, with every employee of it in
// the same transaction; terminated employees stay 'R'. Returns the new state
// ("A" or "D"). A database error rolls back and passes on.
QString AlternaSituacaoEmpregador(TfxDAC& dac, const QString& idEmpregador, const QString& situacaoAtual);
// Flips one employee between 'A' and 'D'. A database error rolls back and passes on.
QString AlternaSituacaoEmpregado(TfxDAC& dac, const QString& matricula, const QString& situacaoAtual);

// Employees an employer has (a delete takes them and their history along).
int ContaEmpregadosEmpregador(TfxDAC& dac, const QString& idEmpregador);

// The salary-history row dated at the admission, created or overwritten:
// "Erro registrar alteração salarial!".
void RegistraAlteracaoSalarial(TfxDAC& dac, const QString& matricula, const QDate& admissao, double salario);

// PARAMETRO_EMPREGADOR as its dialog edits it.
struct TParametroEmpregador {
    QString TpInscricao = QStringLiteral("3 - CPF");
    QString NuInscricao, RazaoSocial, NomeContato, DDD, Telefone, Logradouro, Bairro, Cidade, UF, CEP, Email,
        Mensagem;
    bool DadosIR = false;
    QString IdMunicipio;   // empty: none
};
// False (and the defaults) when the employer has no settings row yet.
bool LeParametroEmpregador(TfxDAC& dac, const QString& idEmpregador, TParametroEmpregador& p);
// "Erro ao gravar parametrização!"; a municipality that is not a number is stored as none.
void GravaParametroEmpregador(TfxDAC& dac, const QString& idEmpregador, const TParametroEmpregador& p);

// PARAMETRO_EMPREGADO: the flags in the order of ColunasParametroEmpregado().
struct TParametroEmpregado {
    QList<bool> Opcoes = QList<bool>(7, false);
    QString Mensagem;
};
bool LeParametroEmpregado(TfxDAC& dac, const QString& matricula, TParametroEmpregado& p);
// "Erro ao inserir nova parametrização!".
void GravaParametroEmpregado(TfxDAC& dac, const QString& matricula, const TParametroEmpregado& p);

// The extension of a trial contract; an invalid date is stored as null:
// "Erro ao registrar a prorrogação!".
void GravaProrrogacao(TfxDAC& dac, const QString& matricula, int prorrogacao, const QDate& fimContrato,
                      const QDate& fimProrrogacao);
