/*
 * Builds the monthly salary window and takes one employee at a time through a TCalculoSalario.
 * Preview and run share loading and calculating; the run adds the refusals between the two, then
 * the save and the documents. The choices are copied into the calculation at the start of a load,
 * and from then on the document methods take month, year, employee and amounts from there and not
 * from the controls. They therefore depend on the load and the calculation having run for the same
 * employee. The reference month also decides which guides are written.
 */
#include "payroll/janelas/uprocessarsalario.h"
#include "core/base/numeros.h"
#include "core/calculo/calculosmensais.h"
#include "core/dac/udac.h"
#include "payroll/calculos/calculosalario.h"
#include "payroll/guias/guiasfolha.h"
#include "payroll/processamento/documentosprocessamento.h"
#include "registers/calculos/regrascadastro.h"
#include "registers/relatorios.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

// The four option boxes already exist when this body runs, made by the base constructor, and are
// only looked up here. The information fields are new and stay without a value until
// MostraInformacoes.
TfProcessarSalario::TfProcessarSalario(QWidget* dono)
    : TfProcessamentoMensal(DescricaoProcessamento(TTipoProcessamento::Salario), dono)
{
    // findChild gives null when no box has the name, and CopiaEscolhas uses the pointers without a
    // test. The names here must therefore stay equal to the object names the base gives the boxes.
    auto caixa = [this](const char* nome) { return findChild<QCheckBox*>(QString::fromLatin1(nome)); };
    chkNaoCalcularDiferencasFerias = caixa("chkNaoCalcularDiferencasFerias");
    chkNaoRecalcularMediasDecimo = caixa("chkNaoRecalcularMediasDecimo");
    chkCalcularAdicionalNoturno = caixa("chkCalcularAdicionalNoturno");
    chkCalcularVTSemConsiderarFaltas = caixa("chkCalcularVTSemConsiderarFaltas");

    edDtAdmissao = AdicionaInformacao(QStringLiteral("edDtAdmissao"), QStringLiteral("Data de admissão"),
                                      TInformacao::Data);
    edDtRescisao = AdicionaInformacao(QStringLiteral("edDtRescisao"), QStringLiteral("Data de rescisão"),
                                      TInformacao::Data);
    edSalarioAtual = AdicionaInformacao(QStringLiteral("edSalarioAtual"), QStringLiteral("Salário atual"),
                                        TInformacao::Valor);
    edSalarioMes = AdicionaInformacao(QStringLiteral("edSalarioMes"), QStringLiteral("Salário no mês"),
                                      TInformacao::Valor);
    edDiasSalarioMes = AdicionaInformacao(QStringLiteral("edDiasSalarioMes"), QStringLiteral("Dias de salário"),
                                          TInformacao::Quantidade);
    edDiasFeriasMes = AdicionaInformacao(QStringLiteral("edDiasFeriasMes"), QStringLiteral("Dias de férias"),
                                         TInformacao::Quantidade);
    edDiasLicencaMaternidadeMes =
        AdicionaInformacao(QStringLiteral("edDiasLicencaMaternidadeMes"), QStringLiteral("Dias de licença-maternidade"),
                           TInformacao::Quantidade);
    edDiasAuxilioDoencaMes = AdicionaInformacao(QStringLiteral("edDiasAuxilioDoencaMes"),
                                                QStringLiteral("Dias de auxílio-doença"), TInformacao::Quantidade);
    edDiasAuxilioAcidentarioMes =
        AdicionaInformacao(QStringLiteral("edDiasAuxilioAcidentarioMes"), QStringLiteral("Dias de auxílio-acidente"),
                           TInformacao::Quantidade);
    edDiasFaltaMes = AdicionaInformacao(QStringLiteral("edDiasFaltaMes"), QStringLiteral("Faltas"),
                                        TInformacao::Quantidade);
    edVrGPSMes = AdicionaInformacao(QStringLiteral("edVrGPSMes"), QStringLiteral("Valor da GPS no mês"),
                                    TInformacao::Valor);
    // These boxes display two flags of the calculation; they are not options and CopiaEscolhas
    // does not read them.
    chkObservaPisoSalarial = AdicionaCaixaInformacao(QStringLiteral("chkObservaPisoSalarial"),
                                                     QStringLiteral("Observa Piso Salarial"));
    chkReposicaoINSS = AdicionaCaixaInformacao(QStringLiteral("chkReposicaoINSS"), QStringLiteral("Repõe INSS"));
}

// Salario() casts to the type made here, so the two must change together. The calculation works on
// the window's own data module and payslip lines.
std::unique_ptr<TCalculoProcessamento> TfProcessarSalario::CriaCalculo()
{
    return std::make_unique<TCalculoSalario>(*fdm, Linhas());
}

// Takes year and month from the controls, so it works with no employee loaded. For March 2024 it
// asks for ANO = 2024 and MES = 3.
QSet<int> TfProcessarSalario::MatriculasProcessadas() const
{
    return MatriculasDe(QStringLiteral(" select MATRICULA from SALARIO where ANO = %1 and MES = %2 ")
                            .arg(edAno->value())
                            .arg(edMes->value()));
}

// An unchecked cast, valid because CriaCalculo makes a TCalculoSalario.
TCalculoSalario& TfProcessarSalario::Salario() const { return static_cast<TCalculoSalario&>(Calculo()); }

// Has to run before the employee is read, since the load and the calculation both work on the
// reference and options set here.
void TfProcessarSalario::CopiaEscolhas()
{
    TCalculoSalario& c = Salario();
    // The month comes first, then the year. Both are whole numbers, so swapped arguments would
    // still compile. The documents later read this reference.
    c.DefineReferencia(edMes->value(), edAno->value());
    c.NaoCalcularDiferencasFerias = chkNaoCalcularDiferencasFerias->isChecked();
    c.NaoRecalcularMediasDecimo = chkNaoRecalcularMediasDecimo->isChecked();
    c.CalcularAdicionalNoturno = chkCalcularAdicionalNoturno->isChecked();
    c.CalcularVTSemConsiderarFaltas = chkCalcularVTSemConsiderarFaltas->isChecked();
}

// Runs after the load and again after the calculation, so the fields end up with the calculated
// values.
void TfProcessarSalario::MostraInformacoes()
{
    const TCalculoSalario& c = Salario();
    edDtAdmissao->setText(c.prvDtAdmissao);
    edDtRescisao->setText(c.prvDtRescisao);
    MostraInformacao(edSalarioAtual, c.SalarioAtual);
    MostraInformacao(edSalarioMes, c.SalarioMes);
    MostraInformacao(edDiasSalarioMes, c.prvQtDiasSalario);
    MostraInformacao(edDiasFeriasMes, c.prvQtDiasFerias);
    MostraInformacao(edDiasLicencaMaternidadeMes, c.prvQtDiasLicencaMaternidade);
    MostraInformacao(edDiasAuxilioDoencaMes, c.prvQtDiasAuxilioDoenca);
    MostraInformacao(edDiasAuxilioAcidentarioMes, c.prvQtDiasAuxilioAcidentario);
    MostraInformacao(edDiasFaltaMes, c.prvQtDiasFaltas);
    MostraInformacao(edVrGPSMes, c.prvValorGPS);
    // Anything but the exact text "S" clears the box, so it does not keep the previous employee's
    // tick.
    chkObservaPisoSalarial->setChecked(c.prvIcObservaPisoSalarial == u"S");
    chkReposicaoINSS->setChecked(c.prvIcReposicaoINSSSalario == u"S");
}

// Choices first, then the employee, then the window. Calcula and the refusals of a run use what
// this leaves in the calculation.
void TfProcessarSalario::CarregaEmpregado()
{
    CopiaEscolhas();
    TCalculoSalario& c = Salario();
    c.CarregaEmpregado();
    MostraInformacoes();
    MostraMensagens(c.prvMsgEmpregado, c.prvMsgEmpregador);
    // The calculation brings the service time ready; the 13th's window works it out from the
    // admission date instead.
    AcrescentaTempoServico(c.prvTempoServico);
}

// Expects a loaded employee. The payslip lines are put together after CalculaMes because they take
// its results, and the fields are shown again to replace the values of the load.
void TfProcessarSalario::Calcula()
{
    TCalculoSalario& c = Salario();
    c.CalculaMes();
    c.MontaContrachequeSalario();
    MostraInformacoes();
}

// Loads and calculates like a run but refuses nobody, saves nothing and writes no document.
void TfProcessarSalario::VisaoPreviaEmpregado()
{
    CarregaEmpregado();
    Calcula();
}

// The refusals use only what the load brought, so they come before the calculation, and a refused
// employee has nothing saved or printed. True is returned only after the documents have been asked
// for.
bool TfProcessarSalario::ProcessaEmpregado()
{
    CarregaEmpregado();
    // A terminated employee is processed by the termination.
    if (!Salario().prvDtRescisao.isEmpty())
        return NaoProcessado(QStringLiteral("contrato rescindido em ") + Salario().prvDtRescisao);
    // Tests the salary of the month, SalarioMes, and not SalarioAtual, which is shown beside it.
    // An empty reason means that it passes.
    if (const QString motivo = MotivoSalarioNaoPositivo(Salario().SalarioMes); !motivo.isEmpty())
        return NaoProcessado(motivo);
    // A housing rate the register no longer takes (old data, an import) would deduct
    // beyond the legal share: left out until the register holds a lawful one.
    if (AliquotaMoradiaExcedida(Salario().prvAliqMoradia))
        return NaoProcessado(QStringLiteral("alíquota de moradia de %1% acima do limite de 25% do salário")
                                 .arg(FormatFloat(QStringLiteral("#,##0.00"), Salario().prvAliqMoradia)));
    // Reached only when the contract is not terminated, the month's salary is accepted and the
    // housing rate is within the limit.
    Calcula();

    TCalculoSalario& c = Salario();
    // The callback saves the month first and only then builds the summary that it returns to
    // GravaEmpregado.
    GravaEmpregado(c.prvMsgEmpregado, c.prvMsgEmpregador, [&] {
        c.GravaSalario();
        // mid(1) begins at index 1, so the first element of the summary is left out.
        return c.ResumoGravacao().mid(1);
    });

    // The payslip is asked for whatever the month; only the guides below depend on it.
    GeraContrachequeSalario();
    // The two branches exclude each other, so an amount is not charged both in a DAE and in a GPS
    // or DARF. September 2015 takes this branch, October 2015 the other.
    if (!calculo::GuiaNoDAE(c.Referencia.Inicio)) {
        GeraGPSSalario();
        GeraDARFSalario();
    } else {
        GeraDAESalario();
    }
    return true;
}

// ---------------------------------------------------------------- documents

QString TfProcessarSalario::NomeArquivo(const QString& palavra) const
{
    // Uses the reference copied at the load, so a month changed in the control afterwards does not
    // alter the name of this employee's files.
    const TCalculoSalario& c = Salario();
    return NomeDocumento(*fdm, QString::number(c.Referencia.Ano), c.Referencia.Mes, palavra, c.prvMatricula,
                         c.prvNoEmpregado);
}

// The same name goes to GeraDocumento and to the report, so both must be given the one variable.
void TfProcessarSalario::GeraContrachequeSalario()
{
    const TCalculoSalario& c = Salario();
    const QString arquivo = NomeArquivo(QStringLiteral("_Contracheque_Salarios_"));
    GeraDocumento(listContracheque, arquivo, [&](TRelatorios& r) {
        // Set on the report object before the call, because the report takes the single-sheet
        // choice from this member and not from an argument.
        r.pubFolhaUnica = chkA5->isChecked();
        return r.ContrachequeSalarios(c.prvMatricula, QString::number(c.Referencia.Ano),
                                      QString::number(c.Referencia.Mes), QString(), arquivo, QString(), true,
                                      chkHTML->isChecked(), false, false, false, 0, false);
    });
}

// Writes no GPS when the amount is exactly 0, even if there is a family allowance.
void TfProcessarSalario::GeraGPSSalario()
{
    const TCalculoSalario& c = Salario();
    if (c.prvValorGPS == 0) return;
    const QString vencimento = DateToStr(VencimentoGuiasMes(*fdm, c.prvMunicipio, c.Referencia.Ano, c.Referencia.Mes));
    const QString arquivo = NomeArquivo(QStringLiteral("_GPS_Salarios_"));
    GeraDocumento(listGPS, arquivo, [&](TRelatorios& r) {
        // The payment code comes from the calculation, while the 13th's GPS has a fixed one. The
        // family allowance is passed as an amount of its own after the GPS value.
        return r.GPS(c.prvMatricula, QString::number(c.Referencia.Ano), QString::number(c.Referencia.Mes),
                     c.CodigoGPS(), vencimento, arquivo, c.prvValorGPS,
                     c.prvVrSalarioFamilia, 0, true, chkHTML->isChecked(), false, false, false, 0, false);
    });
}

// Writes no DARF when the income tax is exactly 0. Its due date has its own rule, apart from the
// one the GPS uses.
void TfProcessarSalario::GeraDARFSalario()
{
    const TCalculoSalario& c = Salario();
    if (c.prvImpostoRenda == 0) return;
    const QString vencimento =
        DateToStr(VencimentoMesSeguinte(*fdm, c.prvMunicipio, c.Referencia.Ano, c.Referencia.Mes, 20));
    const QString arquivo = NomeArquivo(QStringLiteral("_DARF_Salarios_"));
    GeraDocumento(listDARF, arquivo, [&](TRelatorios& r) {
        // The tax appears twice in the call, with two zeros between; both places must hold the
        // same amount.
        return r.DARF(c.prvMatricula, c.prvDadosIR, QString::number(c.Referencia.Ano),
                      QString::number(c.Referencia.Mes), QStringLiteral("0561"), vencimento, arquivo,
                      c.prvImpostoRenda, 0, 0, c.prvImpostoRenda,
                      true, chkHTML->isChecked(), false, false, false, 0, false);
    });
}

// Has no test for a zero amount, unlike the GPS and the DARF: a month in the DAE period gets its
// mirror in any case.
void TfProcessarSalario::GeraDAESalario()
{
    const TCalculoSalario& c = Salario();
    // Under the report module's own name, which the 13th and vacation runs write again.
    GeraDocumento(listGPS, NomeArquivo(QStringLiteral("_Espelho_DAE_Salario_")), [&](TRelatorios& r) {
        // The report call is not handed the name built above, unlike the payslip's. The two agree
        // only as long as NomeArquivo and its word match the name the report module uses itself.
        return r.eSocial_DAE_Salario(c.prvMatricula, QString::number(c.Referencia.Ano),
                                     QString::number(c.Referencia.Mes), QString(), true, chkHTML->isChecked(), false,
                                     false, false, 0, false);
    });
}
