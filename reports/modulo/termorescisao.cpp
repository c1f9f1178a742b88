#include "reports/ureports.h"
#include "reports/modulo/calculos.h"
#include "registers/calculos/basesmes.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"
#include "platform/excecao.h"
#include <map>

// The termination statement: the stored termination items summed into the
// statement's boxes and listed in the order they were stored.

namespace {

// Field 25: the date the notice was given, the termination date for a notice paid
// in lieu; blank when the termination went without notice.
QString DataAvisoPrevioTermo(TfDAC& AFdm, const QString& AMatricula, TDateTime ADtRescisao)
{
    const auto q = AFdm.GetSelectDataSet(
        QStringLiteral(" select MOTIVO, DT_AVISO_PREVIO, QT_DIAS_AVISO from RESCISAO  where MATRICULA = ") +
            ChaveSQL(AMatricula),
        QStringLiteral("Default"));
    if (q->IsEmpty()) return {};
    const TField* aviso = q->FieldByName(QStringLiteral("DT_AVISO_PREVIO"));
    const TField* dias = q->FieldByName(QStringLiteral("QT_DIAS_AVISO"));
    if (relatorios::RescisaoSemAviso(q->FieldByName(QStringLiteral("MOTIVO"))->AsString().left(2), !aviso->IsNull(),
                                     dias->IsNull() ? 0 : dias->AsInteger()))
        return {};
    if (!aviso->IsNull()) return DateToStr(aviso->AsDateTime());
    return ADtRescisao != 0 ? DateToStr(ADtRescisao) : QString();
}

// Field 28: the share of the termination's amounts the court orders in force on
// the termination take, in percent of the pay (net or gross); an order of a fixed
// amount or of a share of the minimum wage has no percentage of the statement.
// Blank without any.
QString PercentualPensaoTermo(TfDAC& AFdm, const QString& AMatricula, TDateTime ADtRescisao)
{
    if (ADtRescisao == 0) return {};
    const QString ano = QString::number(RetornaAno(ADtRescisao)), mes = QString::number(RetornaMes(ADtRescisao));
    // The salary part and the 13th part may follow different orders; each
    // beneficiary counts once.
    std::map<int, double> porBeneficiario;
    for (const char* indicador : {"IC_SALARIO", "IC_DECIMO"}) {
        const TRegArrayPensao p = AFdm.RecuperaRegArrayPensao(AMatricula, ano, mes, QString::fromLatin1(indicador),
                                                              QStringLiteral("Default"));
        for (int i = 0; i < p.Quantidade; ++i)
            porBeneficiario[p.IdBeneficiario[size_t(i)]] = p.PercentualRL[size_t(i)] + p.PercentualRB[size_t(i)];
    }
    double total = 0;
    for (const auto& [beneficiario, percentual] : porBeneficiario) total += percentual;
    return total > 0 ? FormatFloat(QStringLiteral("#,##0.00"), ArredondaValor(total, 2)) : QString();
}

} // namespace

QString TfReports::TermoRescisao(const QString& AMatricula, const QString& ATempoServico,
                                 const QString& /*ADtEmissao*/, const QString& AArquivo, const QString& ACoSindical,
                                 const QString& AEntidadeSindical, bool AHomologacao, bool AGerarPDF,
                                 bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                 bool ALiberaPDF)
{
    CarregaModelo(QStringLiteral("TermoRescisao.fr3"));
    const QString tempoServico = SoNumeros(ATempoServico);

    relatorios::TSomasTermo somas;
    QString ctps, pisPasep, nome;
    TDateTime dtRescisao = 0;
    if (!AbreConsultaChave(DSRescisao, QStringLiteral("A.MATRICULA"), AMatricula, QStringLiteral(" order by B.ID_ITEM")))
        return Vazio;
    for (DSRescisao->First(); !DSRescisao->Eof(); DSRescisao->Next()) {
        ctps = TextoCTPS(Campo(DSRescisao, QStringLiteral("CTPS_NUMERO")), Campo(DSRescisao, QStringLiteral("CTPS_SERIE")),
                         Campo(DSRescisao, QStringLiteral("CTPS_UF")));
        pisPasep =
            MascaraNIS(Campo(DSRescisao, QStringLiteral("PIS_PASEP")), Campo(DSRescisao, QStringLiteral("NIT")));
        somas.Acumula(DSRescisao->FieldByName(QStringLiteral("ID_RUBRICA"))->AsString(),
                      DSRescisao->FieldByName(QStringLiteral("VR_RUBRICA"))->AsFloat());
        const TField* data = DSRescisao->FieldByName(QStringLiteral("DT_RESCISAO"));
        dtRescisao = data->IsNull() ? 0 : TDateTime(DiaInteiro(data->AsDateTime()));
        nome = Campo(DSRescisao, QStringLiteral("NO_EMPREGADO"));
    }
    DSRescisao->First();

    // The remuneration of the month before the termination.
    double remuneracao = 0;
    if (dtRescisao != 0) {
        int ano = 0, mes = 0;
        relatorios::MesAnterior(dtRescisao, ano, mes);
        if (relatorios::RemuneracaoPelaBaseINSS(dtRescisao))
            remuneracao = RecuperaBaseINSSMes(AMatricula, QString::number(ano), QString::number(mes));
        else
            remuneracao = fdm->RecuperaSalarioAnterior(AMatricula, DateToStr(UltimoDiaMes(EncodeDate(ano, mes, 1))),
                                                       QStringLiteral("Default"));
    }
    DefineTexto(QStringLiteral("RemuneracaoMesAnt"), remuneracao != 0 ? Valor(remuneracao) : QString());

    // Less than a year of service is always settled by a discharge term.
    int dias = 0;
    if (!TryStrToInt(tempoServico, dias))
        throw Exception(QStringLiteral("Tempo de serviço inválido: \"%1\"!").arg(ATempoServico));
    DefineTexto(QStringLiteral("Termo"), dias >= 365 && AHomologacao ? QStringLiteral("Homologação")
                                                                      : QStringLiteral("Quitação"));

    DefineTexto(QStringLiteral("CTPS"), ctps);
    DefineTexto(QStringLiteral("Data_Aviso_Previo"), DataAvisoPrevioTermo(*fdm, AMatricula, dtRescisao));
    DefineTexto(QStringLiteral("Pensao_Alimenticia_TRCT"), PercentualPensaoTermo(*fdm, AMatricula, dtRescisao));
    // The register keeps no share of the FGTS withdrawal: an order reaches the FGTS
    // only when the court says so, and field 29 is left for what it says.
    DefineTexto(QStringLiteral("Pensao_Alimenticia_FGTS"), QString());
    // Every employee of this system is a household employee (category 06 of the
    // FGTS collection's table, which the form asks for).
    DefineTexto(QStringLiteral("Categoria_Trabalhador"), QStringLiteral("06"));
    DefineTexto(QStringLiteral("PIS_PASEP"), pisPasep);
    DefineTexto(QStringLiteral("CoSindical"), ACoSindical);
    DefineTexto(QStringLiteral("EntidadeSindical"), AEntidadeSindical);
    for (int i = 0; i < relatorios::QtCaixasTermo; ++i)
        DefineTexto(QString::fromLatin1(relatorios::CaixasTermo[size_t(i)].variavel), Valor(somas.Caixa(i)));

    const relatorios::TSaldoTermo saldo = somas.Saldo();
    DefineTexto(QStringLiteral("Ajuste_Saldo_Devedor"), Valor(saldo.Ajuste));
    DefineTexto(QStringLiteral("Total_Creditos"), Valor(saldo.Creditos));
    DefineTexto(QStringLiteral("Total_Debitos"), Valor(saldo.Debitos));
    DefineTexto(QStringLiteral("Valor_Liquido"), Valor(saldo.Liquido));

    // Named after the termination's month like its guides, so that the undo of the
    // termination finds it.
    const QString caminho =
        dtRescisao != 0 ? CaminhoMesEmpregado(AArquivo, QString::number(RetornaAno(dtRescisao)),
                                              QString::number(RetornaMes(dtRescisao)),
                                              QStringLiteral("_TermoRescisao_"), AMatricula, nome)
                        : CaminhoEmpregado(AArquivo, QStringLiteral("TermoRescisao_"), AMatricula, nome);
    return SaidaFlags(caminho, AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
}
