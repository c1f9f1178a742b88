#pragma once
#include "tests/events/vidaeventos.h"
#include "areamdi.h"
#include "gravadorrelatorios.h"
#include "processamentojanela.h"
#include "testutil.h"
#include "payroll/janelas/uprocessardecimo.h"
#include "payroll/janelas/uprocessarsalario.h"
#include "registers/cadastros/cadastrarempregado.h"
#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

inline void Clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
inline void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }

// The registers changed after payments were processed through the windows, as a
// user does: the months are run in "Processar Salários" (and the 13th window)
// first, then the register is changed through its own window, and the rows kept
// and what was asked are read back.
//
// Over the event registers' fixture (employer 1 "Helena", employee 20 "Lia Souza"):
// - employer 2 "Otávio", São Paulo/SP;
// - employee 60 "Rita Alves" and 61 "Sara Reis", of employer 1, each a complete
//   register (every field the employee window requires), admitted 01/01/2025 with
//   2.000,00 from then on, paid rest on Sunday, 44 weekly hours (Empregada adds
//   more of them, on another salary when told).
class RegistrosPagos : public VidaEventos {
protected:
    void SetUp() override
    {
        VidaEventos::SetUp();
        if (HasFatalFailure()) return;
        Executa({"insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO) values (2, 'Otávio', 'São Paulo', 'SP')",
                 "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (2, 25)"});
        Executa(Empregada(60, "Rita Alves"));
        Executa(Empregada(61, "Sara Reis"));
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    void TearDown() override
    {
        DefineDataAtual(0);
        VidaEventos::TearDown();
    }

    static QStringList Empregada(int matricula, const char* nome, const char* admissao = "01.01.2025",
                                 int salario = 2000)
    {
        const QString m = QString::number(matricula), d = QString::fromLatin1(admissao);
        return {QStringLiteral(
                    "insert into EMPREGADO (MATRICULA, NOME, SEXO, DT_NASCIMENTO, ESTADO_CIVIL, NOME_MAE, "
                    "GRAU_INSTRUCAO, ID_MUNICIPIO, CIDADE, ESTADO, RACA, IC_PRIMEIRO_EMPREGO, ID_PAIS_NASCIMENTO, "
                    "ID_PAIS_NACIONALIDADE, IC_APOSENTADORIA, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
                    "DT_INI_PERIODO_AQUISITIVO, SALARIO, DIA_REPOUSO_REMUNERADO, CARGA_HORARIA_SEMANAL, "
                    "PRAZO_CONTRATO, PRAZO_PRORROGACAO, DEPENDENTES_IR, DEPENDENTES_SF, PC_VALE_TRANSPORTE, "
                    "PC_MORADIA, PC_ALIMENTACAO, SITUACAO, IC_IMPORTACAO) values (%1, '%2', 'Feminino', "
                    "'10.10.1990', 'Solteira', 'Maria Lima', '00 Não informado', 25, 'São Paulo', 'SP', '3 - Parda', "
                    "'N', 105, 105, 'N', 1, 1, '%3', '%3', '%3', %4, 'Domingo', 44, 0, 0, 0, 0, 0, 0, 0, 'A', "
                    "'N')")
                    .arg(m, QString::fromUtf8(nome), d)
                    .arg(salario),
                QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '%2', %3, %4, %5)")
                    .arg(m, d)
                    .arg(d.mid(6, 4).toInt())
                    .arg(d.mid(3, 2).toInt())
                    .arg(salario)};
    }

    // The month run in "Processar Salários" for the employees named, which must say
    // nothing.
    void Salario(int mes, int ano, const QStringList& nomes)
    {
        SeamTeste().respostas.clear();
        SeamTeste().chamadas.clear();
        janela_teste::ProcessaNoMes<TfProcessarSalario>(mes, ano, nomes);
        SeamTeste().chamadas.clear();
    }
    void Salario(int mes, int ano, const QString& nome) { Salario(mes, ano, QStringList{nome}); }
    // The 13th's advance (November) or its second instalment (December).
    void Decimo(int mes, int ano, const QString& nome)
    {
        SeamTeste().chamadas.clear();
        janela_teste::ProcessaNoMes<TfProcessarDecimo>(mes, ano, {nome}, [mes](TfProcessarDecimo* f) {
            (mes == 12 ? f->rbSegundaParcela : f->rbPrimeiraParcela)->setChecked(true);
        });
        SeamTeste().chamadas.clear();
    }

    // A court order of `matricula` to "Lia" as beneficiary `id`, registered from
    // `mes`/`ano` on the salary, the 13th and vacations; `desconto` its PERCENTUAL,
    // INCIDENCIA and VALOR as SQL values ("0, 'RL', 400": a fixed 400,00).
    static QString OrdemLia(int matricula, int id, const QString& desconto, int ano = 2025, int mes = 1)
    {
        return QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, "
                              "PERCENTUAL, INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, "
                              "IC_DECIMO, IC_FERIAS) values (%1, %2, 'Lia', '12345678909', %3, %4, %5, 'Registrada', "
                              "'01.%6.%4', 'S', 'S', 'S')")
            .arg(matricula)
            .arg(id)
            .arg(desconto)
            .arg(ano)
            .arg(mes)
            .arg(mes, 2, 10, QLatin1Char('0'));
    }

    // "Cadastrar Empregado" shown on the employee.
    TfCadastrarEmpregado* AbreCadastroEmpregado(int matricula)
    {
        auto* f = TfzForm::Cria<TfCadastrarEmpregado>();
        f->resize(1100, 720);
        f->Show();
        ::Processa();
        EXPECT_TRUE(f->DataSet()->Locate("MATRICULA", matricula)) << matricula;
        return f;
    }

    // The admission typed anew (ddmmyyyy) through "Alterar" and saved: what was said.
    QStringList MudaAdmissao(TfCadastrarEmpregado* f, const QString& admissao)
    {
        Clica(f->btnAlterar);
        f->PageDetalhe->setCurrentWidget(f->tabContrato);
        Digita(f->edDtAdmissao, admissao);
        Sai(f->edDtAdmissao);
        SeamTeste().chamadas.clear();
        Clica(f->btnSalvar);
        return Mensagens();
    }

    int Conta(const QString& tabela, int matricula)
    {
        return Le(QStringLiteral("select count(*) from %1 where MATRICULA = %2").arg(tabela).arg(matricula)).toInt();
    }
    QStringList Mensagens() { return SeamTeste().Mensagens(); }
    // The default button of the last question asked.
    plat::Botao PadraoUltima() { return SeamTeste().chamadas.back().padrao; }

    AreaMdiTeste area;
    TGravadorRelatorios relatorios;
};

