#include "reports/ureports.h"
#include "reports/modulo/calculos.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include <QStringList>
#include <memory>

// The eSocial payroll summary: per employee, the month's remuneration and the
// amounts of the household guide (DAE), summed from the SIMPLES rows the salary,
// 13th-salary and termination runs stored, with the month's vacation and
// maternity figures.

namespace {

const QString Default = QStringLiteral("Default");

double Centavos(double AValor) { return ArredondaValor(AValor, 2); }

// The sums of one group of SIMPLES references of the month.
struct TGrupoSimples {
    int Linhas = 0;
    double BaseINSS = 0, BaseFGTS = 0, INSSEmpregado = 0, INSSEmpregador = 0, SAT = 0, FGTS = 0, ICFGTS = 0,
           IRRF = 0, SalarioFamilia = 0;
};

// The readers of every employee go with the values bound, so that each text is
// prepared once for the whole list.
TGrupoSimples GrupoSimples(TfDAC* dac, const QVariant& AMatricula, int AAno, int AMes, const char* AReferencias)
{
    const auto q = dac->AbreConsulta(
        QStringLiteral(" select count(*), coalesce(sum(VR_BASE_INSS), 0), coalesce(sum(VR_BASE_FGTS), 0), "
                       "coalesce(sum(VR_INSS_EMPREGADO), 0), coalesce(sum(VR_INSS_EMPREGADOR), 0), "
                       "coalesce(sum(VR_SAT), 0), coalesce(sum(VR_FGTS), 0), coalesce(sum(VR_IC_FGTS), 0), "
                       "coalesce(sum(VR_IRRF), 0), coalesce(sum(VR_SALARIO_FAMILIA), 0) "
                       "  from SIMPLES   where MATRICULA = ?    and ANO = ?    and MES = ?    and ID_REFERENCIA in (") +
            QString::fromLatin1(AReferencias) + u')',
        {AMatricula, AAno, AMes}, Default);
    TGrupoSimples g;
    if (q->IsEmpty()) return g;
    q->First();
    const auto v = [&](int i) { return q->Fields(i)->IsNull() ? 0.0 : q->Fields(i)->AsFloat(); };
    g.Linhas = q->Fields(0)->AsInteger();
    g.BaseINSS = v(1);
    g.BaseFGTS = v(2);
    g.INSSEmpregado = v(3);
    g.INSSEmpregador = v(4);
    g.SAT = v(5);
    g.FGTS = v(6);
    g.ICFGTS = v(7);
    g.IRRF = v(8);
    g.SalarioFamilia = v(9);
    return g;
}

// The month of the year's first 13th-salary row of an instalment; 0 when none.
int MesParcelaDecimo(TfDAC* dac, const QVariant& AMatricula, int AAno, int AParcela)
{
    const auto q = dac->AbreConsulta(
        QStringLiteral(" select MES from DECIMO   where MATRICULA = ?    and ANO = ?    and ID_PARCELA = ?  order by MES "),
        {AMatricula, AAno, AParcela}, Default);
    if (q->IsEmpty()) return 0;
    q->First();
    return q->Fields(0)->IsNull() ? 0 : q->Fields(0)->AsInteger();
}

void Poe(TDataSet* t, const char* campo, double v)
{
    t->FieldByName(QString::fromLatin1(campo))->SetAsFloat(Centavos(v));
}

} // namespace

QString TfReports::eSocial_ResumoFolha(const QString& AIdEmpregador, const QString& ANoEmpregador,
                                       const QString& AAnoRef, const QString& AMesRef, const QString& ACpfEmpregador,
                                       const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                       bool ADialogar, int ACopias)
{
    RecriaTabela(cdsESResumoFolha, QStringLiteral("NOME"));
    CarregaModelo(QStringLiteral("eSocial_ResumoFolha.fr3"));
    const int ano = StrToInt(AAnoRef.trimmed()), mes = StrToInt(AMesRef.trimmed());
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    const TDateTime ultimo = DiaInteiro(UltimoDiaMes(primeiro));
    const int diasMes = ultimo - DiaInteiro(primeiro) + 1;
    const QString anoTxt = QString::number(ano), mesTxt = QString::number(mes);
    const QString cpf = MascaraCPF(ACpfEmpregador);

    QString sql = QStringLiteral(" select MATRICULA,         NOME    from EMPREGADO   where MATRICULA     is not null "
                                 "    and ID_EMPREGADOR = ") +
                  ChaveSQL(AIdEmpregador);
    if (!AMatricula.trimmed().isEmpty()) sql += QStringLiteral("    and MATRICULA     = ") + ChaveSQL(AMatricula);

    const auto q = fdm->GetSelectDataSet(sql, Default);
    for (q->First(); !q->Eof(); q->Next()) {
        const QString k = ChaveSQL(q->FieldByName(QStringLiteral("MATRICULA"))->AsString());
        const QVariant chave = k.toLongLong();

        QString motivo;
        {
            const auto r = fdm->AbreConsulta(QStringLiteral(" select * from RESCISAO   where MATRICULA = ?"), {chave},
                                             Default);
            if (!r->IsEmpty()) {
                r->First();
                const TField* f = r->FindField(QStringLiteral("MOTIVO"));
                if (f && !f->IsNull()) motivo = f->AsString().trimmed().left(2);
            }
        }

        double inssFeriasEmpregado = 0, inssFeriasEmpregador = 0, baseINSSFerias = 0;
        if (fdm->VerificaFeriasMes(k, anoTxt, mesTxt, Default, false).section(u';', 0, 0).toInt() > 0) {
            inssFeriasEmpregado = fdm->RecuperaINSSFerias(k, anoTxt, mesTxt, QStringLiteral("Empregado"), Default);
            inssFeriasEmpregador = fdm->RecuperaINSSFerias(k, anoTxt, mesTxt, QStringLiteral("Empregador"), Default);
            baseINSSFerias = fdm->RecuperaBaseINSSFerias(k, anoTxt, mesTxt, Default);
        }

        double maternidade = 0;
        try {
            const int dias = fdm->VerificaLicencaMaternidade(k, primeiro, ultimo, Default, QStringLiteral("N"));
            if (dias > 0)
                maternidade = Centavos(fdm->RecuperaSalario(k, quint16(ano), quint16(mes), Default) / diasMes * dias);
        } catch (const std::exception&) {
            maternidade = 0;
        }

        // Every vacation filed under the month withheld its own tax: all of it is paid
        // with the month's DAE, as its salary mirror shows it.
        double irrf = IRRFFeriasNoDAE(k, ano, mes);

        const TGrupoSimples salario = GrupoSimples(fdm, chave, ano, mes, "10");
        const TGrupoSimples rescisao = GrupoSimples(fdm, chave, ano, mes, "31,32,33,34");
        const TGrupoSimples decimo = GrupoSimples(fdm, chave, ano, mes, "21,22");

        // The salary guide's base already holds the month's vacation pay; only a
        // month without one (all of it on vacation) takes the vacation base.
        double remuneracao = salario.BaseINSS + maternidade + (salario.Linhas > 0 ? 0 : baseINSSFerias);
        double inssEmpregado = salario.INSSEmpregado, inssEmpregador = salario.INSSEmpregador, sat = salario.SAT;
        double fgts = salario.FGTS, icFGTS = salario.ICFGTS, salarioFamilia = salario.SalarioFamilia;
        irrf += salario.IRRF;

        remuneracao += rescisao.BaseINSS;
        inssEmpregado += rescisao.INSSEmpregado;
        inssEmpregador += rescisao.INSSEmpregador;
        sat += rescisao.SAT;
        // The reasons without a termination guide pay the month's FGTS with this DAE.
        if (relatorios::FGTSSemGuiaRescisoria(motivo)) {
            fgts += rescisao.FGTS;
            icFGTS += rescisao.ICFGTS;
        }
        irrf += rescisao.IRRF;
        salarioFamilia += rescisao.SalarioFamilia;

        double primeiraParcela = fdm->ComandoSelectDbl(
            QStringLiteral(" select coalesce(sum(vr_rubrica), 0) from contracheque_decimo   where matricula = ?"
                           "    and id_parcela = 1    and ano = ?    and mes = ?"
                           "    and id_rubrica in ('1.006','1.013','1.014','1.015','1.016','1.017','1.018') "),
            {chave, ano, mes}, Default);
        double remuneracaoDecimo = Centavos(decimo.BaseINSS) != 0 ? decimo.BaseINSS : decimo.BaseFGTS;
        // The advance alone is the month's 13th remuneration; with the second
        // instalment paid in the same month, the 13th the INSS was charged on is.
        const int mesSegunda = MesParcelaDecimo(fdm, chave, ano, 2);
        if (MesParcelaDecimo(fdm, chave, ano, 1) == mes && mesSegunda != mes) remuneracaoDecimo = primeiraParcela;
        if (mesSegunda != 0 && mesSegunda != mes) primeiraParcela = 0;

        inssEmpregado += decimo.INSSEmpregado;
        inssEmpregador += decimo.INSSEmpregador;
        sat += decimo.SAT;
        salarioFamilia += decimo.SalarioFamilia;
        // The 13th's FGTS and income tax are in the month whose salary DAE collects
        // them, as the mirrors show them (the second instalment's in December, or in
        // the month of a termination that ends the contract before it).
        const TDecimoNoDAESalario decimoNoDAE = DecimoNoDAESalario(k, ano, mes);
        fgts += decimoNoDAE.FGTS;
        icFGTS += decimoNoDAE.ICFGTS;
        irrf += decimoNoDAE.IRRF;

        // The family allowance is deducted from the INSS it is paid with; what is
        // left over is compensated later.
        const double contribuicoes = Centavos(inssEmpregado + inssEmpregador);
        salarioFamilia = Centavos(salarioFamilia);
        const double deducao = contribuicoes >= salarioFamilia ? salarioFamilia : contribuicoes;
        const double compensar = Centavos(salarioFamilia - deducao);
        const double total = Centavos(inssEmpregado + inssEmpregador + sat + fgts + icFGTS + irrf);
        const double recolher = Centavos(total - deducao);

        bool algum = false;
        for (double v : {remuneracao, remuneracaoDecimo, primeiraParcela, total, deducao, maternidade,
                         inssFeriasEmpregado, inssFeriasEmpregador})
            algum = algum || Centavos(v) != 0;
        if (!algum) continue;

        cdsESResumoFolha->Append();
        cdsESResumoFolha->FieldByName(QStringLiteral("MATRICULA"))
            ->SetAsInteger(q->FieldByName(QStringLiteral("MATRICULA"))->AsInteger());
        cdsESResumoFolha->FieldByName(QStringLiteral("NOME"))
            ->SetAsString(q->FieldByName(QStringLiteral("NOME"))->AsString().trimmed());
        cdsESResumoFolha->FieldByName(QStringLiteral("CPF"))->SetAsString(cpf);
        Poe(cdsESResumoFolha, "REMUNERACAO_MENSAL", remuneracao);
        Poe(cdsESResumoFolha, "REMUNERACAO_DECIMO", remuneracaoDecimo);
        Poe(cdsESResumoFolha, "PRIMEIRA_PARCELA", primeiraParcela);
        Poe(cdsESResumoFolha, "INSS_EMPREGADO", inssEmpregado);
        Poe(cdsESResumoFolha, "INSS_EMPREGADOR", inssEmpregador);
        Poe(cdsESResumoFolha, "SAT", sat);
        Poe(cdsESResumoFolha, "FGTS", fgts);
        Poe(cdsESResumoFolha, "INDENIZACAO_FGTS", icFGTS);
        Poe(cdsESResumoFolha, "IRRF", irrf);
        Poe(cdsESResumoFolha, "VR_TOTAL", total);
        Poe(cdsESResumoFolha, "SALARIO_FAMILIA", deducao);
        Poe(cdsESResumoFolha, "VR_A_RECOLHER", recolher);
        Poe(cdsESResumoFolha, "VR_A_COMPENSAR", compensar);
        cdsESResumoFolha->Post();
    }

    if (cdsESResumoFolha->IsEmpty()) {
        cdsESResumoFolha->EmptyDataSet();
        return Vazio;
    }
    cdsESResumoFolha->First();
    DefineTexto(QStringLiteral("No_Empregador"), ANoEmpregador);
    DefineSimples(QStringLiteral("Ano_Ref"), anoTxt);
    DefineTexto(QStringLiteral("Mes_Ref"), NomeMes(mes, false));
    const QString r = SaidaFormato(
        CaminhoMes(AArquivo, anoTxt, mesTxt, QStringLiteral("_eSocial_Resumo_Folha_"), ANoEmpregador), AFormato,
        ADialogar, ACopias);
    cdsESResumoFolha->EmptyDataSet();
    return r;
}
