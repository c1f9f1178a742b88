#include "reports/ureports.h"
#include "reports/modulo/calculos.h"
#include "core/base/datas.h"
#include "core/base/mascaras.h"
#include "core/base/numeros.h"
#include "core/calculo/calculosmensais.h"
#include "core/dac/udac.h"
#include "core/dados/uxdac.h"
#include <algorithm>
#include <utility>

// The mirrors of the eSocial household guide (DAE): one page listing, per tax, the
// amount, base and due date the employer finds in the official guide, read from
// the SIMPLES rows the processings stored. Without stored rows the mirror is
// printed with zero amounts, never "vazio".

namespace {

const QString Default = QStringLiteral("Default");

double Numero(const TDataSet* d, const char* campo)
{
    const TField* f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

QString Texto(const TDataSet* d, const char* campo)
{
    const TField* f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

// One SIMPLES row as the mirrors read it; all zeros and empty dates when there is none.
struct TSimples {
    bool Existe = false;
    double SalarioFamilia = 0, INSSEmpregador = 0, INSSEmpregado = 0, SAT = 0, FGTS = 0, ICFGTS = 0, IRRF = 0;
    double BaseINSS = 0, BaseSAT = 0, BaseFGTS = 0, BaseIRRF = 0;
    QString VencimentoINSS, VencimentoSAT, VencimentoFGTS, VencimentoIRRF;
};

TSimples LeSimples(const TDataSet* q)
{
    TSimples r;
    r.Existe = true;
    r.SalarioFamilia = Numero(q, "VR_SALARIO_FAMILIA");
    r.INSSEmpregador = Numero(q, "VR_INSS_EMPREGADOR");
    r.INSSEmpregado = Numero(q, "VR_INSS_EMPREGADO");
    r.SAT = Numero(q, "VR_SAT");
    r.FGTS = Numero(q, "VR_FGTS");
    r.ICFGTS = Numero(q, "VR_IC_FGTS");
    r.IRRF = Numero(q, "VR_IRRF");
    r.BaseINSS = Numero(q, "VR_BASE_INSS");
    r.BaseSAT = Numero(q, "VR_BASE_SAT");
    r.BaseFGTS = Numero(q, "VR_BASE_FGTS");
    r.BaseIRRF = Numero(q, "VR_BASE_IRRF");
    r.VencimentoINSS = Texto(q, "DT_VENCIMENTO_INSS");
    r.VencimentoSAT = Texto(q, "DT_VENCIMENTO_SAT");
    r.VencimentoFGTS = Texto(q, "DT_VENCIMENTO_FGTS");
    r.VencimentoIRRF = Texto(q, "DT_VENCIMENTO_IRRF");
    return r;
}

// The row of one reference of the month (the key is already a number).
TSimples Simples(TfDAC* dac, const QString& AMatricula, int AAno, int AMes, int AReferencia)
{
    const auto q = dac->GetSelectDataSet(
        QStringLiteral(" select * from SIMPLES   where MATRICULA     = ") + AMatricula +
            QStringLiteral("    and ANO           = ") + QString::number(AAno) +
            QStringLiteral("    and MES           = ") + QString::number(AMes) +
            QStringLiteral("    and ID_REFERENCIA = ") + QString::number(AReferencia),
        Default);
    if (q->IsEmpty()) return {};
    q->First();
    return LeSimples(q.get());
}

// The family allowance is deducted from the INSS it is paid with, never beyond it:
// a short month would otherwise show a negative amount to pay.
double SalarioFamiliaDeduzido(double ASalarioFamilia, double AINSS)
{
    return ArredondaValor(std::min(ASalarioFamilia, std::max(AINSS, 0.0)), 2);
}

void ValorDAE(TDataSet* t, const char* campo, double v)
{
    t->FieldByName(QString::fromLatin1(campo))->SetAsFloat(ArredondaValor(v, 2));
}

void TextoDAE(TDataSet* t, const char* campo, const QString& v)
{
    t->FieldByName(QString::fromLatin1(campo))->SetAsString(v);
}

// The reason code of the employee's stored termination; empty when there is none.
QString CodigoMotivoRescisao(TfDAC* dac, const QString& AMatricula)
{
    const auto q = dac->GetSelectDataSet(QStringLiteral(" select * from RESCISAO   where MATRICULA = ") + AMatricula,
                                         Default);
    if (q->IsEmpty()) return {};
    q->First();
    return Texto(q.get(), "MOTIVO").left(2);
}

// The note of the mirror that carries the income tax withheld from the month's
// vacation (`AValor` as the mirror prints it): that payslip shows it, this one does not.
QString NotaIRRFFerias(double AIRRFFerias, const QString& AValor)
{
    if (AIRRFFerias <= 0) return {};
    return QStringLiteral("Obs.: o IRRF inclui %1 retidos nas férias deste mês.").arg(AValor.trimmed());
}

// The month of a date; 0 for none.
int MesDe(TDateTime AData) { return AData > 0 ? RetornaMes(AData) : 0; }

// Year and month of a termination date; a text that is no date raises.
void AnoMesRescisao(const QString& ADtRescisao, int& AAno, int& AMes)
{
    int dia = 0;
    DecodeDate(StrToDate(ADtRescisao.trimmed()), AAno, AMes, dia);
}

} // namespace

void TfReports::IdentificacaoDAE(TDataSet* ATabela, const QString& AMatricula, int AAno, int AMes,
                                 const QString& AOrigem, QString& ANoEmpregado)
{
    const auto empregado = [&](const char* coluna) {
        return fdm->RecuperaEmpregado(AMatricula, QString::fromLatin1(coluna), Default).trimmed();
    };
    ANoEmpregado = empregado("NOME");
    const QString nit = empregado("NIT"), pis = empregado("PIS_PASEP");
    const QString nis = MascaraNIS(nit, pis);
    const QString empregador = empregado("ID_EMPREGADOR");
    const auto campo = [&](const char* nome) { return ATabela->FieldByName(QString::fromLatin1(nome)); };
    campo("matricula")->SetAsInteger(ChaveSQL(AMatricula).toInt());
    campo("ano")->SetAsInteger(AAno);
    campo("mes")->SetAsInteger(AMes);
    campo("origem")->SetAsString(AOrigem);
    campo("mes_extenso")->SetAsString(NomeMes(AMes, false));
    campo("no_empregador")->SetAsString(
        empregador.isEmpty() ? QString() : fdm->RecuperaEmpregador(empregador, QStringLiteral("NOME"), Default));
    campo("cpf_empregador")
        ->SetAsString(AplicaMascara(
            empregador.isEmpty() ? QString()
                                 : fdm->RecuperaEmpregador(empregador, QStringLiteral("CPF"), Default).trimmed(),
            QStringLiteral("CPF")));
    campo("no_empregado")->SetAsString(ANoEmpregado);
    campo("nis_empregado")->SetAsString(nis);
    TDateTime admissao = 0;
    if (TryStrToDate(empregado("DT_ADMISSAO"), admissao)) campo("dt_admissao")->SetAsDateTime(admissao);
}

TfReports::TDecimoNoDAESalario TfReports::DecimoNoDAESalario(const QString& AMatricula, int AAno, int AMes)
{
    TDecimoNoDAESalario r;
    const int mesRescisao = MesDe(RescisaoNoAno(AMatricula, AAno));
    const auto q = fdm->AbreConsulta(
        QStringLiteral(" select MES, ID_REFERENCIA, VR_FGTS, VR_IC_FGTS, VR_IRRF, VR_BASE_FGTS, VR_BASE_IRRF "
                       "   from SIMPLES   where MATRICULA = ?    and ANO = ?    and ID_REFERENCIA in (21, 22) "
                       "  order by ID_REFERENCIA, MES desc "),
        {ChaveSQL(AMatricula).toLongLong(), AAno}, Default);
    bool segundaLida = false;
    for (q->First(); !q->Eof(); q->Next()) {
        const int parcela = Numero(q.get(), "ID_REFERENCIA") == 21 ? 1 : 2;
        // The year's second instalment is one row; should there be more, the latest.
        if (parcela == 2 && std::exchange(segundaLida, true)) continue;
        if (calculo::MesDAEDecimo(parcela, int(Numero(q.get(), "MES")), mesRescisao) != AMes) continue;
        r.FGTS += Numero(q.get(), "VR_FGTS");
        r.ICFGTS += Numero(q.get(), "VR_IC_FGTS");
        r.BaseFGTS += Numero(q.get(), "VR_BASE_FGTS");
        // The advance withholds no income tax.
        if (parcela == 2) {
            r.IRRF += Numero(q.get(), "VR_IRRF");
            r.BaseIRRF += Numero(q.get(), "VR_BASE_IRRF");
        }
    }
    return r;
}

TDateTime TfReports::RescisaoNoAno(const QString& AMatricula, int AAno)
{
    const auto q = fdm->AbreConsulta(QStringLiteral(" select DT_RESCISAO from RESCISAO   where MATRICULA = ? "
                                                    "    and extract(year from DT_RESCISAO) = ? "),
                                     {ChaveSQL(AMatricula).toLongLong(), AAno}, Default);
    if (q->IsEmpty()) return 0;
    q->First();
    return q->Fields(0)->IsNull() ? 0 : DiaInteiro(q->Fields(0)->AsDateTime());
}

QString TfReports::VencimentoDAEMes(const QString& AMatricula, int AAno, int AMes)
{
    const QString empregador = fdm->RecuperaEmpregado(AMatricula, QStringLiteral("ID_EMPREGADOR"), Default).trimmed();
    const QString municipio =
        empregador.isEmpty()
            ? QString()
            : fdm->RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), Default).trimmed();
    const int anoSeguinte = AMes == 12 ? AAno + 1 : AAno, mesSeguinte = AMes == 12 ? 1 : AMes + 1;
    return fdm->CalculaPrazos(municipio, EncodeDate(anoSeguinte, mesSeguinte, 7), QStringLiteral("-"), true);
}

double TfReports::IRRFFeriasNoDAE(const QString& AMatricula, int AAno, int AMes)
{
    return ArredondaValor(
        fdm->ComandoSelectDbl(QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0) from CONTRACHEQUE_FERIAS_X "
                                             "  where MATRICULA = ?    and ANO = ?    and MES = ? "
                                             "    and ID_RUBRICA = '2.009' "),
                              {ChaveSQL(AMatricula).toLongLong(), AAno, AMes}, Default),
        2);
}

QString TfReports::eSocial_DAE_Decimo(const QString& AMatricula, const QString& AIdParcela, const QString& AAno,
                                      const QString& AMes, const QString& AArquivo, bool AGerarPDF, bool AGerarHTML,
                                      bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                      bool ALiberaPDF)
{
    const QString matricula = ChaveSQL(AMatricula);
    const int ano = StrToInt(AAno.trimmed()), mes = StrToInt(AMes.trimmed());
    const int referencia = AIdParcela.trimmed() == u"1" ? 21 : 22;

    RecriaTabela(cdsDAE);
    CarregaModelo(QStringLiteral("eSocial_DAE.fr3"));

    const TSimples d = Simples(fdm, matricula, ano, mes, referencia);
    // The instalment's FGTS is collected by the salary DAE of the month
    // calculo::MesDAEDecimo gives, and stands on that mirror only: this one holds
    // the INSS and the accident insurance, and says where the FGTS went.
    // In the month of a termination that DAE is the termination's.
    QString mensagem;
    if (ArredondaValor(d.FGTS + d.ICFGTS, 2) > 0) {
        const int mesRescisao = MesDe(RescisaoNoAno(matricula, ano));
        const int mesDAE = calculo::MesDAEDecimo(referencia == 21 ? 1 : 2, mes, mesRescisao);
        const QString quando =
            mesDAE == mes ? QStringLiteral("deste mês") : QStringLiteral("de ") + NomeMes(mesDAE, false).toLower();
        mensagem = QStringLiteral("Obs.: FGTS sobre Décimo será recolhido no DAE %1 %2.")
                       .arg(mesDAE == mesRescisao ? QStringLiteral("da Rescisão") : QStringLiteral("de Salários"), quando);
    }
    DefineTexto(QStringLiteral("MsgFGTS"), mensagem);

    const double subtotal = ArredondaValor(d.INSSEmpregador + d.INSSEmpregado + d.SAT, 2);
    const double total = ArredondaValor(subtotal - d.SalarioFamilia, 2);

    QString nome;
    cdsDAE->Append();
    IdentificacaoDAE(cdsDAE, AMatricula, ano, mes, QStringLiteral("Décimo"), nome);
    const auto valor = [&](const char* campo, double v) {
        cdsDAE->FieldByName(QString::fromLatin1(campo))->SetAsFloat(ArredondaValor(v, 2));
    };
    valor("vr_inss_empregado", d.INSSEmpregado);
    valor("vr_inss_empregador", d.INSSEmpregador);
    valor("vr_sat", d.SAT);
    valor("vr_fgts", 0);
    valor("vr_ic_fgts", 0);
    valor("vr_irrf", 0);
    valor("vr_subtotal", subtotal);
    valor("vr_salario_familia", d.SalarioFamilia);
    valor("vr_total", total);
    for (const char* campo : {"dt_vencimento_inss", "dt_vencimento_sat", "dt_vencimento_fgts", "dt_vencimento_irrf"})
        cdsDAE->FieldByName(QString::fromLatin1(campo))->SetAsString(u' ' + d.VencimentoFGTS + u' ');
    for (const char* campo : {"vr_base_inss", "vr_base_sat", "vr_base_fgts", "vr_base_irrf", "vr_base_fgts_decimo",
                              "vr_base_irrf_decimo"})
        valor(campo, 0);
    valor("vr_base_inss_decimo", d.BaseINSS);
    valor("vr_base_sat_decimo", d.BaseSAT);
    cdsDAE->Post();
    cdsDAE->First();

    QString r = SaidaFlags(
        CaminhoMesEmpregado(AArquivo, AAno, AMes,
                            QStringLiteral("_Espelho_DAE_Decimo_") + ParcelaNoArquivo(AIdParcela), AMatricula, nome),
        AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
    if (cdsDAE->Active()) cdsDAE->EmptyDataSet();
    if (r.isEmpty()) r = QStringLiteral("?");
    return r;
}

QString TfReports::eSocial_DAE_Salario(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                       const QString& AArquivo, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                       bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF)
{
    const QString matricula = ChaveSQL(AMatricula);
    const int ano = StrToInt(AAno.trimmed()), mes = StrToInt(AMes.trimmed());

    RecriaTabela(cdsDAE);
    CarregaModelo(QStringLiteral("eSocial_DAE.fr3"));

    const TSimples s = Simples(fdm, matricula, ano, mes, 10);
    // The vacation's income tax is withheld by its own payslip and paid with this
    // DAE, as is the 13th's FGTS; in the month of a termination, which pays the
    // month's balance instead of a salary, the termination's mirror carries them.
    const TDateTime rescisao = RescisaoNoAno(matricula, ano);
    const bool rescindido = rescisao > 0 && mes >= MesDe(rescisao);
    const TDecimoNoDAESalario d = rescindido ? TDecimoNoDAESalario{} : DecimoNoDAESalario(matricula, ano, mes);
    const double irrfFerias = rescindido ? 0 : IRRFFeriasNoDAE(matricula, ano, mes);

    const double fgts = s.FGTS + d.FGTS, icFGTS = s.ICFGTS + d.ICFGTS, irrf = s.IRRF + d.IRRF + irrfFerias;
    const double subtotal = ArredondaValor(s.INSSEmpregador + s.INSSEmpregado + s.SAT + fgts + icFGTS + irrf, 2);
    const double salarioFamilia = SalarioFamiliaDeduzido(s.SalarioFamilia, s.INSSEmpregado + s.INSSEmpregador);
    const double total = ArredondaValor(subtotal - salarioFamilia, 2);

    QString nome;
    cdsDAE->Append();
    IdentificacaoDAE(cdsDAE, AMatricula, ano, mes, QStringLiteral("Salários"), nome);
    ValorDAE(cdsDAE, "vr_inss_empregado", s.INSSEmpregado);
    ValorDAE(cdsDAE, "vr_inss_empregador", s.INSSEmpregador);
    ValorDAE(cdsDAE, "vr_sat", s.SAT);
    ValorDAE(cdsDAE, "vr_fgts", fgts);
    ValorDAE(cdsDAE, "vr_ic_fgts", icFGTS);
    ValorDAE(cdsDAE, "vr_irrf", irrf);
    ValorDAE(cdsDAE, "vr_subtotal", subtotal);
    ValorDAE(cdsDAE, "vr_salario_familia", salarioFamilia);
    ValorDAE(cdsDAE, "vr_total", total);
    // Without the month's salary (not processed yet, or a 13th paid whole before
    // December) the DAE is due all the same.
    const QString vencimento = s.VencimentoINSS.isEmpty() ? VencimentoDAEMes(matricula, ano, mes) : s.VencimentoINSS;
    for (const char* campo : {"dt_vencimento_inss", "dt_vencimento_sat", "dt_vencimento_fgts", "dt_vencimento_irrf"})
        TextoDAE(cdsDAE, campo, u' ' + vencimento + u' ');
    ValorDAE(cdsDAE, "vr_base_inss", s.BaseINSS);
    ValorDAE(cdsDAE, "vr_base_sat", s.BaseSAT);
    ValorDAE(cdsDAE, "vr_base_fgts", s.BaseFGTS);
    ValorDAE(cdsDAE, "vr_base_irrf", s.BaseIRRF);
    ValorDAE(cdsDAE, "vr_base_inss_decimo", 0);
    ValorDAE(cdsDAE, "vr_base_sat_decimo", 0);
    ValorDAE(cdsDAE, "vr_base_fgts_decimo", d.BaseFGTS);
    ValorDAE(cdsDAE, "vr_base_irrf_decimo", d.BaseIRRF);
    cdsDAE->Post();
    cdsDAE->First();
    DefineTexto(QStringLiteral("MsgFGTS"),
                rescindido ? QStringLiteral("Obs.: contrato rescindido em %1: o IRRF das férias e o FGTS e o IRRF do "
                                            "Décimo são recolhidos no DAE da Rescisão.")
                                 .arg(DateToStr(rescisao))
                           : NotaIRRFFerias(irrfFerias, Valor(irrfFerias)));

    const QString r = SaidaFlags(
        CaminhoMesEmpregado(AArquivo, AAno, AMes, QStringLiteral("_Espelho_DAE_Salario_"), AMatricula, nome),
        AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
    if (cdsDAE->Active()) cdsDAE->EmptyDataSet();
    return r;
}

QString TfReports::eSocial_DAE_Rescisao(const QString& AMatricula, const QString& ADtRescisao,
                                        const QString& AArquivo, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                        bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF)
{
    const QString matricula = ChaveSQL(AMatricula);
    int ano = 0, mes = 0;
    AnoMesRescisao(ADtRescisao, ano, mes);

    RecriaTabela(cdsDAE);
    CarregaModelo(QStringLiteral("eSocial_DAE.fr3"));

    // The month before, the termination month and the indemnified notice add up;
    // the 13th salary at termination has its own sums.
    TSimples m;
    const auto soma = [&](const TSimples& x, bool salarioFamilia) {
        if (salarioFamilia) m.SalarioFamilia += x.SalarioFamilia;
        m.INSSEmpregador += x.INSSEmpregador;
        m.INSSEmpregado += x.INSSEmpregado;
        m.SAT += x.SAT;
        m.FGTS += x.FGTS;
        m.ICFGTS += x.ICFGTS;
        m.IRRF += x.IRRF;
        m.BaseINSS += x.BaseINSS;
        m.BaseSAT += x.BaseSAT;
        m.BaseFGTS += x.BaseFGTS;
        m.BaseIRRF += x.BaseIRRF;
    };
    soma(Simples(fdm, matricula, ano, mes, 31), true);
    const TSimples r32 = Simples(fdm, matricula, ano, mes, 32);
    soma(r32, true);
    soma(Simples(fdm, matricula, ano, mes, 33), false);
    const TSimples d = Simples(fdm, matricula, ano, mes, 34);
    // No salary is paid in the month of a termination: this is the month's DAE, and
    // it collects what the salary's collects in other months, the vacation's income
    // tax and the 13th's FGTS (and the second instalment's FGTS and tax, the
    // contract's last DAE being this one: calculo::MesDAEDecimo).
    const TDecimoNoDAESalario decimoNoMes = DecimoNoDAESalario(matricula, ano, mes);
    const double irrfFerias = IRRFFeriasNoDAE(matricula, ano, mes);

    // The FGTS of a reason without a termination guide is paid with the month's
    // DAE and falls due with it; every other reason's is on the guide and stays
    // off here, so that no amount is shown twice.
    const bool comFGTS = relatorios::FGTSSemGuiaRescisoria(CodigoMotivoRescisao(fdm, matricula));
    const double fgts = (comFGTS ? m.FGTS + d.FGTS : 0) + decimoNoMes.FGTS;
    const double icFGTS = (comFGTS ? m.ICFGTS + d.ICFGTS : 0) + decimoNoMes.ICFGTS;
    const double inssEmpregado = m.INSSEmpregado + d.INSSEmpregado, inssEmpregador = m.INSSEmpregador + d.INSSEmpregador;
    const double sat = m.SAT + d.SAT, irrf = m.IRRF + d.IRRF + decimoNoMes.IRRF + irrfFerias;
    const double subtotal = ArredondaValor(inssEmpregado + inssEmpregador + sat + fgts + icFGTS + irrf, 2);
    const double salarioFamilia = SalarioFamiliaDeduzido(m.SalarioFamilia, inssEmpregado + inssEmpregador);
    const double total = ArredondaValor(subtotal - salarioFamilia, 2);

    QString nome;
    cdsDAE->Append();
    IdentificacaoDAE(cdsDAE, AMatricula, ano, mes, QStringLiteral("Rescisão"), nome);
    ValorDAE(cdsDAE, "vr_inss_empregado", inssEmpregado);
    ValorDAE(cdsDAE, "vr_inss_empregador", inssEmpregador);
    ValorDAE(cdsDAE, "vr_sat", sat);
    ValorDAE(cdsDAE, "vr_fgts", fgts);
    ValorDAE(cdsDAE, "vr_ic_fgts", icFGTS);
    ValorDAE(cdsDAE, "vr_irrf", irrf);
    ValorDAE(cdsDAE, "vr_subtotal", subtotal);
    ValorDAE(cdsDAE, "vr_salario_familia", salarioFamilia);
    ValorDAE(cdsDAE, "vr_total", total);
    // A termination with nothing of its own to collect in the month stores no row,
    // and the DAE still collects the vacation's tax and the 13th's FGTS.
    const QString vencimento =
        r32.VencimentoINSS.isEmpty() ? VencimentoDAEMes(matricula, ano, mes) : r32.VencimentoINSS;
    TextoDAE(cdsDAE, "dt_vencimento_inss", u' ' + vencimento + u' ');
    TextoDAE(cdsDAE, "dt_vencimento_sat", r32.VencimentoSAT.isEmpty() ? vencimento : r32.VencimentoSAT);
    const bool fgtsNoDAE = comFGTS || ArredondaValor(decimoNoMes.FGTS + decimoNoMes.ICFGTS, 2) > 0;
    TextoDAE(cdsDAE, "dt_vencimento_fgts", fgtsNoDAE ? u' ' + vencimento + u' ' : r32.VencimentoFGTS);
    TextoDAE(cdsDAE, "dt_vencimento_irrf", r32.VencimentoIRRF.isEmpty() ? vencimento : r32.VencimentoIRRF);
    ValorDAE(cdsDAE, "vr_base_inss", m.BaseINSS);
    ValorDAE(cdsDAE, "vr_base_sat", m.BaseSAT);
    ValorDAE(cdsDAE, "vr_base_fgts", comFGTS ? m.BaseFGTS : 0);
    ValorDAE(cdsDAE, "vr_base_irrf", m.BaseIRRF);
    ValorDAE(cdsDAE, "vr_base_inss_decimo", d.BaseINSS);
    ValorDAE(cdsDAE, "vr_base_sat_decimo", d.BaseSAT);
    ValorDAE(cdsDAE, "vr_base_fgts_decimo", (comFGTS ? d.BaseFGTS : 0) + decimoNoMes.BaseFGTS);
    ValorDAE(cdsDAE, "vr_base_irrf_decimo", d.BaseIRRF + decimoNoMes.BaseIRRF);
    cdsDAE->Post();
    cdsDAE->First();
    DefineTexto(QStringLiteral("MsgFGTS"), NotaIRRFFerias(irrfFerias, Valor(irrfFerias)));

    const QString r = SaidaFlags(CaminhoMesEmpregado(AArquivo, QString::number(ano), QString::number(mes),
                                                     QStringLiteral("_Espelho_DAE_Rescisao_"), AMatricula, nome),
                                 AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
    if (cdsDAE->Active()) cdsDAE->EmptyDataSet();
    return r;
}

QString TfReports::eSocial_DAE_GuiaRescisoria(const QString& AMatricula, const QString& ADtRescisao,
                                              const QString& AArquivo, bool AGerarPDF, bool AGerarHTML,
                                              bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                              bool ALiberaPDF)
{
    const QString matricula = ChaveSQL(AMatricula);
    int ano = 0, mes = 0;
    AnoMesRescisao(ADtRescisao, ano, mes);

    RecriaTabela(cdsDAEGuiaRescisoria);
    CarregaModelo(QStringLiteral("eSocial_DAE_GuiaRescisoria.fr3"));

    const TSimples r31 = Simples(fdm, matricula, ano, mes, 31), r32 = Simples(fdm, matricula, ano, mes, 32);
    const TSimples verbas = Simples(fdm, matricula, ano, mes, 33), decimo = Simples(fdm, matricula, ano, mes, 34);
    double base[3] = {r31.BaseFGTS + r32.BaseFGTS, verbas.BaseFGTS, decimo.BaseFGTS};
    double fgts[3] = {r31.FGTS + r32.FGTS, verbas.FGTS, decimo.FGTS};
    double compensatorio[3] = {r31.ICFGTS + r32.ICFGTS, verbas.ICFGTS, decimo.ICFGTS};
    // These reasons pay the month's FGTS with the month's DAE (the termination's
    // DAE mirror shows it). The 3,2 % compensation of reason 06 is due all the same
    // (only its withdrawal depends on the reason) and nothing else collects it, so
    // it stays on the guide.
    if (relatorios::FGTSSemGuiaRescisoria(CodigoMotivoRescisao(fdm, matricula)))
        for (int i = 0; i < 3; ++i) base[i] = fgts[i] = compensatorio[i] = 0;
    const double recolher = ArredondaValor(fgts[0] + fgts[1] + fgts[2] + compensatorio[0] + compensatorio[1] +
                                               compensatorio[2],
                                           2);

    QString nome;
    cdsDAEGuiaRescisoria->Append();
    IdentificacaoDAE(cdsDAEGuiaRescisoria, AMatricula, ano, mes, QStringLiteral("Guia Rescisória"), nome);
    TextoDAE(cdsDAEGuiaRescisoria, "dt_vencimento", u' ' + r32.VencimentoFGTS + u' ');
    ValorDAE(cdsDAEGuiaRescisoria, "vr_base_rescisao", base[0]);
    ValorDAE(cdsDAEGuiaRescisoria, "vr_base_verbas", base[1]);
    ValorDAE(cdsDAEGuiaRescisoria, "vr_base_decimo", base[2]);
    ValorDAE(cdsDAEGuiaRescisoria, "vr_fgts_rescisao", fgts[0]);
    ValorDAE(cdsDAEGuiaRescisoria, "vr_fgts_verbas", fgts[1]);
    ValorDAE(cdsDAEGuiaRescisoria, "vr_fgts_decimo", fgts[2]);
    ValorDAE(cdsDAEGuiaRescisoria, "vr_fgts_comp_rescisao", compensatorio[0]);
    ValorDAE(cdsDAEGuiaRescisoria, "vr_fgts_comp_verbas", compensatorio[1]);
    ValorDAE(cdsDAEGuiaRescisoria, "vr_fgts_comp_decimo", compensatorio[2]);
    ValorDAE(cdsDAEGuiaRescisoria, "vr_recolher", recolher);
    cdsDAEGuiaRescisoria->Post();
    cdsDAEGuiaRescisoria->First();

    const QString r = SaidaFlags(CaminhoMesEmpregado(AArquivo, QString::number(ano), QString::number(mes),
                                                     QStringLiteral("_Espelho_DAE_GuiaRescisoria_"), AMatricula,
                                                     nome),
                                 AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
    if (cdsDAEGuiaRescisoria->Active()) cdsDAEGuiaRescisoria->EmptyDataSet();
    return r;
}
