#include "reports/ureports.h"
#include "core/datas.h"
#include "core/mascaras.h"
#include "core/numeros.h"
#include "core/udac.h"
#include "core/uxdac.h"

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

} // namespace

void TfReports::IdentificacaoDAE(TDataSet* ATabela, const QString& AMatricula, int AAno, int AMes,
                                 const QString& AOrigem, QString& ANoEmpregado)
{
    const auto empregado = [&](const char* coluna) {
        return fdm->RecuperaEmpregado(AMatricula, QString::fromLatin1(coluna), Default).trimmed();
    };
    ANoEmpregado = empregado("NOME");
    const QString nit = empregado("NIT"), pis = empregado("PIS_PASEP");
    const QString nis = !nit.isEmpty() ? AplicaMascara(nit, QStringLiteral("NIT"))
                        : !pis.isEmpty() ? AplicaMascara(pis, QStringLiteral("PIS"))
                                         : QString();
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

    double salarioFamilia = 0, inssEmpregador = 0, inssEmpregado = 0, sat = 0, fgts = 0, icFGTS = 0;
    double baseINSS = 0, baseSAT = 0, baseFGTS = 0;
    QString vencimento, mensagem;
    {
        const auto q = fdm->GetSelectDataSet(
            QStringLiteral(" select * from SIMPLES   where MATRICULA     = ") + matricula +
                QStringLiteral("    and ANO           = ") + QString::number(ano) +
                QStringLiteral("    and MES           = ") + QString::number(mes) +
                QStringLiteral("    and ID_REFERENCIA = ") + QString::number(referencia),
            Default);
        if (!q->IsEmpty()) {
            q->First();
            salarioFamilia = Numero(q.get(), "VR_SALARIO_FAMILIA");
            inssEmpregador = Numero(q.get(), "VR_INSS_EMPREGADOR");
            inssEmpregado = Numero(q.get(), "VR_INSS_EMPREGADO");
            sat = Numero(q.get(), "VR_SAT");
            fgts = Numero(q.get(), "VR_FGTS");
            icFGTS = Numero(q.get(), "VR_IC_FGTS");
            baseINSS = Numero(q.get(), "VR_BASE_INSS");
            baseSAT = Numero(q.get(), "VR_BASE_SAT");
            baseFGTS = Numero(q.get(), "VR_BASE_FGTS");
            vencimento = Texto(q.get(), "DT_VENCIMENTO_FGTS");
            mensagem = QStringLiteral("Obs.: FGTS sobre Décimo será recolhido neste mês.");
        }
    }
    // The second instalment paid before December: its FGTS goes with December's.
    if (referencia == 22 && mes < 12) {
        const auto q = fdm->GetSelectDataSet(QStringLiteral(" select ID_REFERENCIA from SIMPLES   where MATRICULA = ") +
                                                 matricula + QStringLiteral("    and ANO       = ") +
                                                 QString::number(ano),
                                             Default);
        for (q->First(); !q->Eof(); q->Next())
            if (Numero(q.get(), "ID_REFERENCIA") == 22)
                mensagem = QStringLiteral("Obs.: FGTS sobre Décimo será recolhido em dezembro.");
    }
    DefineTexto(QStringLiteral("MsgFGTS"), mensagem);

    const double subtotal = ArredondaValor(inssEmpregador + inssEmpregado + sat + fgts + icFGTS, 2);
    const double total = ArredondaValor(subtotal - salarioFamilia, 2);

    QString nome;
    cdsDAE->Append();
    IdentificacaoDAE(cdsDAE, AMatricula, ano, mes, QStringLiteral("Décimo"), nome);
    const auto valor = [&](const char* campo, double v) {
        cdsDAE->FieldByName(QString::fromLatin1(campo))->SetAsFloat(ArredondaValor(v, 2));
    };
    valor("vr_inss_empregado", inssEmpregado);
    valor("vr_inss_empregador", inssEmpregador);
    valor("vr_sat", sat);
    valor("vr_fgts", fgts);
    valor("vr_ic_fgts", icFGTS);
    valor("vr_irrf", 0);
    valor("vr_subtotal", subtotal);
    valor("vr_salario_familia", salarioFamilia);
    valor("vr_total", total);
    for (const char* campo : {"dt_vencimento_inss", "dt_vencimento_sat", "dt_vencimento_fgts", "dt_vencimento_irrf"})
        cdsDAE->FieldByName(QString::fromLatin1(campo))->SetAsString(u' ' + vencimento + u' ');
    for (const char* campo : {"vr_base_inss", "vr_base_sat", "vr_base_fgts", "vr_base_irrf", "vr_base_irrf_decimo"})
        valor(campo, 0);
    valor("vr_base_inss_decimo", baseINSS);
    valor("vr_base_sat_decimo", baseSAT);
    valor("vr_base_fgts_decimo", baseFGTS);
    cdsDAE->Post();
    cdsDAE->First();

    QString r = SaidaFlags(CaminhoMes(AArquivo, AAno, AMes, QStringLiteral("_Espelho_DAE_Decimo_"), nome), AGerarPDF,
                           AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
    if (cdsDAE->Active()) cdsDAE->EmptyDataSet();
    if (r.isEmpty()) r = QStringLiteral("?");
    return r;
}
