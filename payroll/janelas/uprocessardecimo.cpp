/*
 * Builds the 13th-salary window and takes one employee at a time through a TCalculoDecimo. Preview
 * and run share the same two steps, loading and calculating; the run puts its refusals between
 * them, then saves and writes the documents. The calculation object is the state these steps
 * share: the information fields and the documents take their figures from it, so a document method
 * needs an employee already loaded and calculated. The month, year and instalment controls reach
 * it when the choices are copied at the start of a load.
 */
#include "payroll/janelas/uprocessardecimo.h"
#include "core/base/numeros.h"
#include "core/calculo/calculosmensais.h"
#include "core/dac/udac.h"
#include "payroll/calculos/calculodecimo.h"
#include "payroll/guias/guiasfolha.h"
#include "payroll/historico/pagamentoscontados.h"
#include "payroll/processamento/documentosprocessamento.h"
#include "registers/relatorios.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The 13th of a year from this date on also has the eSocial DAE mirror.
TDateTime InicioEspelhoDAE() { return EncodeDate(2015, 1, 1); }

} // namespace

// Adds this window's own controls to the panel and layout that the base constructor has already
// set up. The information fields get no value here; MostraInformacoes fills them for each
// employee.
TfProcessarDecimo::TfProcessarDecimo(QWidget* dono)
    : TfProcessamentoMensal(DescricaoProcessamento(TTipoProcessamento::Decimo), dono)
{
    auto* parcela = new QGroupBox(QStringLiteral("Parcela"), pnlParametros);
    parcela->setObjectName(QStringLiteral("grpParcela"));
    auto* linha = new QHBoxLayout(parcela);
    rbPrimeiraParcela = new QRadioButton(QStringLiteral("Primeira Parcela"), parcela);
    rbPrimeiraParcela->setObjectName(QStringLiteral("rbPrimeiraParcela"));
    rbSegundaParcela = new QRadioButton(QStringLiteral("Segunda Parcela ou Parcela Integral"), parcela);
    rbSegundaParcela->setObjectName(QStringLiteral("rbSegundaParcela"));
    rbPrimeiraParcela->setChecked(true);
    // The list draws as processed those whose chosen instalment is saved.
    connect(rbSegundaParcela, &QRadioButton::toggled, this, [this] {
        // Radio buttons with the same parent exclude each other in Qt, so the second one toggles
        // on either choice and this one connection covers both. Nothing is refreshed during a run,
        // or while the list has no open dataset to mark.
        if (!Processando() && cdsLista() && cdsLista()->Active()) Lista().DefineProcessados(MatriculasProcessadas());
    });
    linha->addWidget(rbPrimeiraParcela);
    linha->addWidget(rbSegundaParcela);
    linha->addStretch();
    // Before the stretch that closes the parameters.
    LayoutParametros->insertWidget(LayoutParametros->count() - 1, parcela);

    // CopiaEscolhas reads this box at the start of a load, so a change of the tick reaches the
    // calculation with the next load.
    chkConsiderarSuspensaoContrato =
        AdicionaOpcaoNaoGravada(QStringLiteral("chkConsiderarSuspensaoContrato"),
                                QStringLiteral("Considerar suspensão de contrato de trabalho (Covid-19)"), true);

    const auto data = TInformacao::Data, valor = TInformacao::Valor, quantidade = TInformacao::Quantidade;
    edDtAdmissao = AdicionaInformacao(QStringLiteral("edDtAdmissao"), QStringLiteral("Data da Admissão"), data);
    edDtRescisao = AdicionaInformacao(QStringLiteral("edDtRescisao"), QStringLiteral("Data da Rescisão"), data);
    edSalarioCalculo =
        AdicionaInformacao(QStringLiteral("edSalarioCalculo"), QStringLiteral("Salário para Cálculo"), valor);
    edQtDiasTrabalhadosAno = AdicionaInformacao(QStringLiteral("edQtDiasTrabalhadosAno"),
                                                QStringLiteral("Dias Trabalhados no Ano"), quantidade);
    edQtAvos = AdicionaInformacao(QStringLiteral("edQtAvos"), QStringLiteral("Quantidade de Avos"), quantidade);
    edQtDiasLicencaMaternidadeAno =
        AdicionaInformacao(QStringLiteral("edQtDiasLicencaMaternidadeAno"),
                           QStringLiteral("Dias de Licença-maternidade no Ano"), quantidade);
    edQtDiasAuxilioDoencaAno = AdicionaInformacao(QStringLiteral("edQtDiasAuxilioDoencaAno"),
                                                  QStringLiteral("Dias de Auxílio-doença no Ano"), quantidade);
    edQtDiasAuxilioAcidentarioAno =
        AdicionaInformacao(QStringLiteral("edQtDiasAuxilioAcidentarioAno"),
                           QStringLiteral("Dias de Auxílio Acidentário no Ano"), quantidade);
    edQtDiasFaltaAno = AdicionaInformacao(QStringLiteral("edQtDiasFaltaAno"),
                                          QStringLiteral("Dias de Falta  (ou Suspensão) no Ano"), quantidade);
    edVrGPS = AdicionaInformacao(QStringLiteral("edVrGPS"), QStringLiteral("Valor da GPS"), valor);
    // These two boxes only display flags of the calculation; CopiaEscolhas does not read them
    // back.
    chkIcObservaPisoSalarial = AdicionaCaixaInformacao(QStringLiteral("chkIcObservaPisoSalarial"),
                                                       QStringLiteral("Observa Piso Salarial"));
    chkIcReposicaoINSSDecimo =
        AdicionaCaixaInformacao(QStringLiteral("chkIcReposicaoINSSDecimo"), QStringLiteral("Repõe INSS"));
}

// The object made here is the one Decimo() casts to, so the two types must change together. It
// works on the window's own data module and payslip lines.
std::unique_ptr<TCalculoProcessamento> TfProcessarDecimo::CriaCalculo()
{
    return std::make_unique<TCalculoDecimo>(*fdm, Linhas());
}

// Reads the controls and not the calculation, so it needs no loaded employee. With 2023 and the
// second button checked it asks for ANO = 2023 and ID_PARCELA = 2; an employee with only the first
// instalment saved is then not among the processed.
QSet<int> TfProcessarDecimo::MatriculasProcessadas() const
{
    return MatriculasDe(QStringLiteral(" select MATRICULA from DECIMO where ANO = %1 and ID_PARCELA = %2 ")
                            .arg(edAno->value())
                            .arg(rbSegundaParcela->isChecked() ? 2 : 1));
}

// The cast is not checked at run time: it holds because CriaCalculo makes a TCalculoDecimo.
TCalculoDecimo& TfProcessarDecimo::Decimo() const { return static_cast<TCalculoDecimo&>(Calculo()); }

// The instalment as the report module takes it, "1" or "2". It comes from the calculation and not
// from the radio buttons, so the documents name the instalment that was calculated.
QString TfProcessarDecimo::Parcela() const
{
    return Decimo().PrimeiraParcela() ? QStringLiteral("1") : QStringLiteral("2");
}

// Runs at the start of a load, so that the employee is read and calculated with one and the same
// set of choices.
void TfProcessarDecimo::CopiaEscolhas()
{
    TCalculoDecimo& c = Decimo();
    c.Mes = edMes->value();
    c.Ano = edAno->value();
    c.Parcela = rbSegundaParcela->isChecked() ? TParcelaDecimo::Segunda : TParcelaDecimo::Primeira;
    c.ConsiderarSuspensaoContrato = chkConsiderarSuspensaoContrato->isChecked();
}

// Called after the load and again after the calculation, so the fields first show what was read
// and then what the calculation left in the same members.
void TfProcessarDecimo::MostraInformacoes()
{
    const TCalculoDecimo& c = Decimo();
    edDtAdmissao->setText(c.prvDtAdmissao);
    edDtRescisao->setText(c.prvDtRescisao);
    MostraInformacao(edSalarioCalculo, c.SalarioCalculo);
    MostraInformacao(edQtDiasTrabalhadosAno, c.prvQtDiasTrabalhadosAno);
    MostraInformacao(edQtAvos, c.prvQtAvos);
    MostraInformacao(edQtDiasLicencaMaternidadeAno, c.prvQtDiasLicencaMaternidadeAno);
    MostraInformacao(edQtDiasAuxilioDoencaAno, c.prvQtDiasAuxilioDoencaAno);
    MostraInformacao(edQtDiasAuxilioAcidentarioAno, c.prvQtDiasAuxilioAcidentarioAno);
    MostraInformacao(edQtDiasFaltaAno, c.prvQtDiasFaltasAno);
    MostraInformacao(edVrGPS, c.prvValorGPS);
    // Only the exact text "S" ticks a box; an empty flag or another value clears it, so no tick
    // remains from the previous employee.
    chkIcObservaPisoSalarial->setChecked(c.prvIcObservaPisoSalarial == u"S");
    chkIcReposicaoINSSDecimo->setChecked(c.prvIcReposicaoINSSDecimo == u"S");
}

// Copies the choices first, then reads the employee, and only then fills the window. Calcula
// relies on this having run for the same employee.
void TfProcessarDecimo::CarregaEmpregado()
{
    CopiaEscolhas();
    TCalculoDecimo& c = Decimo();
    c.RecuperaDadosEmpregado();
    MostraInformacoes();
    MostraMensagens(c.prvMsgEmpregado, c.prvMsgEmpregador);
    // An admission date that cannot be read as a date, an empty one included, leaves the service
    // time out and does not stop the load.
    TDateTime admissao = 0;
    if (TryStrToDate(c.prvDtAdmissao, admissao)) AcrescentaTempoServico(TempoServico(admissao, c.DtFimRef()));
}

// The order matters: the year's absences are counted before the instalment's own step,
// CalculaDecimo then runs for both instalments, and the payslip lines are put together last, from
// the finished figures. The fields are shown again at the end because the load had filled them
// with earlier values.
void TfProcessarDecimo::Calcula()
{
    TCalculoDecimo& c = Decimo();
    c.ApuraFaltasAno();
    if (c.PrimeiraParcela())
        c.CalculaPrimeiraParcela();
    else
        c.CalculaSegundaParcela();
    c.CalculaDecimo();
    c.MontaContrachequeDecimo();
    MostraInformacoes();
}

// The same load and calculation as a run, but without its refusals, save or documents. A
// terminated employee, for example, is still calculated here.
void TfProcessarDecimo::VisaoPreviaEmpregado()
{
    CarregaEmpregado();
    Calcula();
}

// Goes from load to refusals, calculation, save and documents, in that order. A refusal leaves
// through NaoProcessado with its reason before anything is calculated or saved for the employee;
// true is returned only after the documents have been asked for.
bool TfProcessarDecimo::ProcessaEmpregado()
{
    CarregaEmpregado();
    // A terminated employee's 13th is paid by the termination.
    if (!Decimo().prvDtRescisao.isEmpty())
        return NaoProcessado(QStringLiteral("contrato rescindido em ") + Decimo().prvDtRescisao);
    // An empty reason means that the salary passes; the same convention holds for the check that
    // follows.
    if (const QString motivo = MotivoSalarioNaoPositivo(Decimo().SalarioCalculo); !motivo.isEmpty())
        return NaoProcessado(motivo);
    // A later payment that counts this instalment, processed first, would pay it again.
    if (const QString motivo = MotivoDecimoDepoisDoPosterior(*fdm, Decimo().prvMatricula,
                                                             static_cast<int>(Decimo().Parcela), Decimo().Ano);
        !motivo.isEmpty())
        return NaoProcessado(motivo);
    // From here on the employee is accepted, so the figures shown, saved and printed are those of
    // this one calculation.
    Calcula();

    TCalculoDecimo& c = Decimo();
    // The callback stores the instalment first and then returns its totals to GravaEmpregado,
    // which also receives the two messages.
    GravaEmpregado(c.prvMsgEmpregado, c.prvMsgEmpregador, [&] {
        c.GravaDecimo();
        return c.TotaisGravacao();
    });

    GeraContrachequeDecimo();
    // The DAE mirrors of a year whose 13th it stores hold its INSS and income tax: a
    // GPS or DARF beside them would have them paid twice.
    if (!calculo::GuiaNoDAE(c.DtIniRef())) {
        GeraGPSDecimo();
        GeraDARFDecimo();
    }
    // The two mirrors have separate conditions, and both look at the start of the period, 1
    // January. A 13th of 2014 gets GPS and DARF only; one of 2015 gets them and the 13th's mirror,
    // as January 2015 is before the DAE guides; from 2016 on there are the two mirrors and no GPS
    // or DARF.
    if (c.DtIniRef() >= InicioEspelhoDAE()) GeraEspelhoDAEDecimo();
    if (calculo::GuiaNoDAE(c.DtIniRef())) GeraEspelhoDAESalario();
    return true;
}

// ---------------------------------------------------------------- documents

QString TfProcessarDecimo::NomeArquivo(const QString& palavra) const
{
    // Each palavra brings its own underscores, as in "_GPS_Decimo_". Year, month, number and name
    // come from the calculation, so the file is named after the employee loaded last.
    const TCalculoDecimo& c = Decimo();
    return NomeDocumento(*fdm, QString::number(c.Ano), c.Mes, palavra, c.prvMatricula, c.prvNoEmpregado);
}

// The instalment is part of the file name as well as of the report call, so both must take it from
// Parcela().
void TfProcessarDecimo::GeraContrachequeDecimo()
{
    const TCalculoDecimo& c = Decimo();
    const QString arquivo = NomeArquivo(QStringLiteral("_Contracheque_Decimo_") + ParcelaNoArquivo(Parcela()));
    GeraDocumento(listContracheque, arquivo, [&](TRelatorios& r) {
        // The single-sheet choice is a member of the report object and not an argument, so it has
        // to be set before the report is called.
        r.pubFolhaUnica = chkA5->isChecked();
        return r.ContrachequeDecimo(c.prvMatricula, Parcela(), QString::number(c.Ano), QString::number(c.Mes),
                                    QString(), arquivo, QString(), true, chkHTML->isChecked(), false, false, false, 0,
                                    false);
    });
}

// An amount of exactly 0 gives no GPS.
void TfProcessarDecimo::GeraGPSDecimo()
{
    const TCalculoDecimo& c = Decimo();
    if (c.prvValorGPS == 0) return;
    // The 13th's INSS is due on 20 December, whatever month it is paid in.
    const QString vencimento = DateToStr(VencimentoNoDia(*fdm, c.prvMunicipio, EncodeDate(c.Ano, 12, 20)));
    const QString arquivo = NomeArquivo(QStringLiteral("_GPS_Decimo_"));
    GeraDocumento(listGPS, arquivo, [&](TRelatorios& r) {
        // The place where the salary run passes the family allowance is 0 here.
        return r.GPS(c.prvMatricula, QString::number(c.Ano), QString::number(c.Mes), QStringLiteral("1600"),
                     vencimento, arquivo, c.prvValorGPS, 0, 0, true, chkHTML->isChecked(), false, false, false, 0,
                     false);
    });
}

// An income tax of exactly 0 gives no DARF. Unlike the GPS, whose date is tied to December, the
// due date here depends on the chosen month.
void TfProcessarDecimo::GeraDARFDecimo()
{
    const TCalculoDecimo& c = Decimo();
    if (c.prvImpostoRenda == 0) return;
    const QString vencimento = DateToStr(VencimentoMesSeguinte(*fdm, c.prvMunicipio, c.Ano, c.Mes, 20));
    const QString arquivo = NomeArquivo(QStringLiteral("_DARF_Decimo_"));
    GeraDocumento(listDARF, arquivo, [&](TRelatorios& r) {
        // The tax is passed twice, with two zeros between, so a change to the amount has to reach
        // both arguments.
        return r.DARF(c.prvMatricula, c.prvDadosIR, QString::number(c.Ano), QString::number(c.Mes),
                      QStringLiteral("0561"), vencimento, arquivo, c.prvImpostoRenda, 0, 0, c.prvImpostoRenda, true,
                      chkHTML->isChecked(), false, false, false, 0, false);
    });
}

// Goes to the same list as the GPS and has no test for a zero amount: the year alone decides
// whether it is made.
void TfProcessarDecimo::GeraEspelhoDAEDecimo()
{
    const TCalculoDecimo& c = Decimo();
    const QString arquivo = NomeArquivo(QStringLiteral("_Espelho_DAE_Decimo_") + ParcelaNoArquivo(Parcela()));
    GeraDocumento(listGPS, arquivo, [&](TRelatorios& r) {
        return r.eSocial_DAE_Decimo(c.prvMatricula, Parcela(), QString::number(c.Ano), QString::number(c.Mes),
                                    arquivo, true, chkHTML->isChecked(), false, false, false, 0, true);
    });
}

// The instalment's FGTS, and the second's income tax, are collected by a month's
// salary DAE: its mirror is written again under the salary run's name, so that
// whichever run comes last, the month's mirrors hold each amount once.
void TfProcessarDecimo::GeraEspelhoDAESalario()
{
    const TCalculoDecimo& c = Decimo();
    const bool primeira = c.PrimeiraParcela();
    // Income tax counts only for the second instalment. With no FGTS and a tax of 80, the first
    // instalment stops here, while the second goes on because of the tax.
    if (c.prvVrFGTS <= 0 && c.prvVrIcFGTS <= 0 && (primeira || c.prvImpostoRenda <= 0)) return;
    // The DAE's month can differ from the month of the run. The file name and the report call must
    // both use it, which is why NomeArquivo, tied to the run's month, is not used below.
    const int mes = calculo::MesDAEDecimo(primeira ? 1 : 2, c.Mes);
    const QString arquivo = NomeDocumento(*fdm, QString::number(c.Ano), mes, QStringLiteral("_Espelho_DAE_Salario_"),
                                          c.prvMatricula, c.prvNoEmpregado);
    GeraDocumento(listGPS, arquivo, [&](TRelatorios& r) {
        return r.eSocial_DAE_Salario(c.prvMatricula, QString::number(c.Ano), QString::number(mes), QString(), true,
                                     chkHTML->isChecked(), false, false, false, 0, false);
    });
}
