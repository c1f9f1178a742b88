/*
 * Both reports fill an in-memory table, hand it to the template, produce the output and then empty
 * the table. The preview copies lines and texts received from the caller and reads the database
 * only for the employer's name and CPF. The eSocial report works from saved data: it reads the
 * termination, feeds its items, the month's vacation and the termination credits into a
 * TVerbasRescisorias, closes that with Fecha and only then reads the columns into a single row.
 * Payment and projected dates come from the notice record if there is one, otherwise from the
 * termination.
 */
#include "reports/ureports.h"
#include "reports/modulo/calculos.h"
#include "reports/modulo/verbasrescisorias.h"
#include "core/dados/dataset.h"
#include "core/base/datas.h"
#include "core/base/mascaras.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/calculo/calculodatas.h"
#include "core/dac/udac.h"
#include "core/dados/uxdac.h"

// Termination figures outside the statement: the preview of a termination the
// window calculated and has not saved, and the saved termination's items under
// their eSocial codes.

namespace {

const QString Default = QStringLiteral("Default");

QString Texto(const TDataSet* d, const char* campo)
{
    const TField* f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

// The date of a field, 0 when it is empty.
TDateTime DataCampo(const TDataSet* d, const char* campo)
{
    // A column absent from the query also gives 0. The time of day is cut off, so dates can be
    // compared as whole days.
    const TField* f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? TDateTime(DiaInteiro(f->AsDateTime())) : 0;
}

// Empty text, letters and numbers too large for 64 bits all give false. The preview uses it to
// decide whether a key can be looked up at all.
bool Numerica(const QString& AChave)
{
    bool ok = false;
    AChave.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

// Returns Vazio when AList is empty. The remaining texts are printed as the caller formatted them.
QString TfReports::Visao_Previa_Rescisao(const QList<QStringList>& AList, const QString& AMatricula,
                                         const QString& ANome, const QString& ADtAdmissao,
                                         const QString& ADtFimExperiencia, const QString& ADtRescisao,
                                         const QString& ADtProjetada, const QString& ATempoServico,
                                         const QString& ASalarioBase, const QString& AIniciativaAviso,
                                         const QString& ATipoAviso, const QString& AMotivoAviso, bool AVisualizar,
                                         bool AImprimir, bool ADialogar, int ACopias)
{
    RecriaTabela(cdsPrevia, QStringLiteral("ID"));
    CarregaModelo(QStringLiteral("VisaoPreviaRescisao.fr3"));

    // The order must match the order of the strings in each line of AList, since values are
    // assigned by position.
    static const char* const colunas[] = {"ID_RUBRICA", "DESCRICAO", "CREDITO", "DEBITO", "INSS", "IRRF", "FGTS"};
    int id = 0;
    for (const QStringList& linha : AList) {
        cdsPrevia->Append();
        cdsPrevia->FieldByName(QStringLiteral("ID"))->SetAsInteger(++id);
        // A line with fewer than seven entries leaves the remaining columns empty, and entries
        // past the seventh are ignored. The limit has to follow the length of colunas.
        for (int i = 0; i < 7; ++i)
            cdsPrevia->FieldByName(QString::fromLatin1(colunas[i]))->SetAsString(i < linha.size() ? linha[i] : QString());
        cdsPrevia->Post();
    }

    QString noEmpregador, cpfEmpregador;
    // A blank or non-numeric registration skips the lookup and the preview goes on without the
    // employer's name.
    if (Numerica(AMatricula)) {
        const QString empregador = fdm->GetTableValue(QStringLiteral("EMPREGADO"), QStringLiteral("MATRICULA"),
                                                      ChaveSQL(AMatricula), QStringLiteral("ID_EMPREGADOR"), Default)
                                       .trimmed();
        // The employer id is tested as well, because an employee without one gives no key for the
        // second lookup.
        if (Numerica(empregador)) {
            noEmpregador = fdm->GetTableValue(QStringLiteral("EMPREGADOR"), QStringLiteral("ID_EMPREGADOR"),
                                              ChaveSQL(empregador), QStringLiteral("NOME"), Default);
            cpfEmpregador = fdm->GetTableValue(QStringLiteral("EMPREGADOR"), QStringLiteral("ID_EMPREGADOR"),
                                               ChaveSQL(empregador), QStringLiteral("CPF"), Default);
        }
    }
    DefineTexto(QStringLiteral("No_Empregador"), noEmpregador);
    DefineTexto(QStringLiteral("Cpf_Empregador"), QStringLiteral("CPF Empregador:  ") + MascaraCPF(cpfEmpregador));
    DefineTexto(QStringLiteral("No_Empregado"), ANome);
    DefineTexto(QStringLiteral("Matricula"), AMatricula);
    DefineTexto(QStringLiteral("Dt_Admissao"), ADtAdmissao);
    DefineTexto(QStringLiteral("Dt_Fim_Experiencia"), ADtFimExperiencia);
    DefineTexto(QStringLiteral("Dt_Rescisao"), ADtRescisao);
    DefineTexto(QStringLiteral("Dt_Projetada"), ADtProjetada);
    DefineTexto(QStringLiteral("Tempo_Servico"), ATempoServico + QStringLiteral(" dias"));
    DefineTexto(QStringLiteral("Salario_Base"), ASalarioBase);
    DefineTexto(QStringLiteral("Iniciativa_Aviso"), AIniciativaAviso);
    DefineTexto(QStringLiteral("Tipo_Aviso"), ATipoAviso);
    DefineTexto(QStringLiteral("Motivo_Aviso"), AMotivoAviso);

    // Tested only after the texts are defined, but still before any output is produced.
    if (cdsPrevia->IsEmpty()) return Vazio;
    cdsPrevia->First();
    const QString r = SaidaPrevia(CaminhoEmpregado(QString(), QStringLiteral("Visao_Previa_Rescisao_"), AMatricula,
                                                   ANome),
                                  AVisualizar, AImprimir, ADialogar, ACopias);
    cdsPrevia->EmptyDataSet();
    return r;
}

// Has three outcomes besides the printed report's result: it raises when no termination is saved,
// returns an empty string for one before the household eSocial, and leaves a date blank when it
// cannot be worked out.
QString TfReports::eSocial_Verbas_Rescisorias(const QString& AMatricula, const QString& AArquivo, bool AGerarPDF,
                                              bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar,
                                              int ACopias, bool ALiberaPDF)
{
    const QString matricula = ChaveSQL(AMatricula);
    RecriaTabela(cdsVerbas);
    CarregaModelo(QStringLiteral("eSocial_Verbas_Rescisorias.fr3"));

    const auto empregado = [&](const char* coluna) {
        return fdm->RecuperaEmpregado(AMatricula, QString::fromLatin1(coluna), Default).trimmed();
    };
    const QString nome = empregado("NOME"), nit = empregado("NIT"), pis = empregado("PIS_PASEP");
    const QString idEmpregador = empregado("ID_EMPREGADOR");
    // Starts at 0, which the row below takes as no date, so an unreadable admission date leaves
    // the field empty.
    TDateTime admissao = 0;
    TryStrToDate(empregado("DT_ADMISSAO"), admissao);
    QString noEmpregador, cpfEmpregador, municipio;
    if (!idEmpregador.isEmpty()) {
        noEmpregador = fdm->RecuperaEmpregador(idEmpregador, QStringLiteral("NOME"), Default);
        cpfEmpregador = fdm->RecuperaEmpregador(idEmpregador, QStringLiteral("CPF"), Default).trimmed();
        municipio = fdm->RecuperaParametroEmpregador(idEmpregador, QStringLiteral("ID_MUNICIPIO"), Default).trimmed();
    }

    QString iniciativa, tipo, motivo, dtRescisaoTexto;
    bool comDataAviso = false;
    int diasAviso = 0;
    {
        // Everything needed later is copied into the variables above, so the query can be released
        // at the end of this block.
        const auto q = fdm->GetSelectDataSet(QStringLiteral(" select * from RESCISAO   where MATRICULA = ") + matricula,
                                             Default);
        if (!q->IsEmpty()) {
            q->First();
            iniciativa = Texto(q.get(), "INICIATIVA");
            tipo = Texto(q.get(), "TIPO");
            motivo = Texto(q.get(), "MOTIVO");
            dtRescisaoTexto = Texto(q.get(), "DT_RESCISAO");
            comDataAviso = DataCampo(q.get(), "DT_AVISO_PREVIO") != 0;
            // Empty or non-numeric text gives 0 days.
            diasAviso = Texto(q.get(), "QT_DIAS_AVISO").toInt();
        }
    }
    // Without a termination there is no date to read: that raises, nothing is produced.
    const TDateTime dtRescisao = DiaInteiro(StrToDate(dtRescisaoTexto));
    // The eSocial household amounts start on 08/03/2016.
    if (dtRescisao < DiaInteiro(EncodeDate(2016, 3, 8))) {
        // A termination on 07/03/2016 ends here with nothing printed, while one on 08/03/2016 goes
        // on.
        cdsVerbas->EmptyDataSet();
        return QString();
    }
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(dtRescisao, ano, mes, dia);

    relatorios::TVerbasRescisorias v;
    {
        const auto q = fdm->GetSelectDataSet(
            QStringLiteral(" select * from VERBA_RESCISORIA   where MATRICULA = ") + matricula +
                QStringLiteral("  order by ID_ITEM"),
            Default);
        // Items are handed over one at a time in ID_ITEM order, with a null amount counted as 0.
        for (q->First(); !q->Eof(); q->Next()) {
            const TField* valor = q->FieldByName(QStringLiteral("VR_RUBRICA"));
            v.Item(Texto(q.get(), "ID_RUBRICA"), valor->IsNull() ? 0 : valor->AsFloat(), Texto(q.get(), "TRIBUTACAO"));
        }
    }
    // Vacation and credits do not come from the item table and are added separately, still ahead
    // of Fecha. For a termination on 20/05/2016 the credits are asked for from 01/05/2016 to
    // 20/05/2016.
    v.FeriasMes(fdm->RecuperaFeriasMes(AMatricula, QString::number(ano), QString::number(mes), Default));
    v.CreditosRescisao(fdm->RecuperaCreditosRescisao(AMatricula, DateToStr(EncodeDate(ano, mes, 1)),
                                                     DateToStr(dtRescisao), QStringLiteral("FGTS"), Default));
    v.Fecha();

    // Payment and projected dates. A termination without notice has neither a
    // notice type nor a projection.
    TDateTime pagamento = 0, projetada = 0;
    // The reason is stored as text that begins with a two-digit code, and the rules below look
    // only at that code.
    const QString codigo = motivo.left(2);
    const bool semAviso = relatorios::RescisaoSemAviso(codigo, comDataAviso, diasAviso);
    // An indirect termination is the employer's fault: the notice counts as his.
    const QString quem = codigo == u"17" ? QStringLiteral("Empregador") : iniciativa;
    // CalculaPrazos gets the employer's municipality and answers in text. If that text is not a
    // date the result stays 0 and the payment date is left out of the row.
    const auto diaUtil = [&](TDateTime d) {
        TDateTime r = 0;
        TryStrToDate(fdm->CalculaPrazos(municipio, d, QStringLiteral("-"), true), r);
        return r;
    };
    const auto aviso = fdm->GetSelectDataSet(
        QStringLiteral(" select * from AVISO_PREVIO   where MATRICULA = ") + matricula, Default);
    if (!aviso->IsEmpty()) {
        aviso->First();
        // A saved notice takes precedence: its own payment date is used and no deadline is
        // calculated.
        pagamento = DataCampo(aviso.get(), "DT_PAGAMENTO");
        const TDateTime fim = DataCampo(aviso.get(), "DT_FIM");
        // The days of a worked notice that the employer pays in lieu project the
        // contract past its last day, as a notice paid whole does; those the
        // employee owes do not.
        const bool indenizado =
            Texto(aviso.get(), "TIPO").compare(QStringLiteral("Indenizado"), Qt::CaseInsensitive) == 0;
        const int indenizados = Texto(aviso.get(), "QT_DIAS_INDENIZADOS").toInt();
        // A notice paid whole is counted from its end: one ending on 10/06/2016 with 30 days
        // projects to 10/07/2016. A worked notice with 7 paid days is counted from the termination
        // instead, so 20/05/2016 projects to 27/05/2016, unless the notice came from the employee.
        if (!semAviso && indenizado && fim != 0)
            projetada = fim + Texto(aviso.get(), "QT_DIAS_AVISO").toInt();
        else if (!semAviso && !indenizado && indenizados > 0 &&
                 quem.compare(QStringLiteral("Empregado"), Qt::CaseInsensitive) != 0)
            projetada = dtRescisao + indenizados;
    } else if (codigo == u"03" || codigo == u"04" || codigo == u"06" ||
               tipo.compare(QStringLiteral("Trabalhado"), Qt::CaseInsensitive) == 0) {
        // Without a notice record, these reason codes, or any reason with a worked notice, are due
        // from the next day: 20/05/2016 starts the search at 21/05/2016.
        pagamento = diaUtil(dtRescisao + 1);
    } else {
        // The remaining cases have ten days: 20/05/2016 starts the search at 30/05/2016.
        pagamento = diaUtil(dtRescisao + 10);
        // The projection the termination calculated, from the notice days it kept:
        // a reason that pays half a notice or none projects nothing.
        if (!semAviso) projetada = calculo::DataProjetadaAviso(codigo, comDataAviso, diasAviso, dtRescisao);
    }

    cdsVerbas->Append();
    const auto campo = [&](const QString& nome) { return cdsVerbas->FieldByName(nome); };
    campo(QStringLiteral("matricula"))->SetAsInteger(matricula.toInt());
    campo(QStringLiteral("tipo"))->SetAsString(semAviso ? QString() : QStringLiteral("Aviso: ") + tipo);
    campo(QStringLiteral("motivo"))->SetAsString(QStringLiteral("Motivo: ") + motivo);
    campo(QStringLiteral("no_empregador"))->SetAsString(noEmpregador);
    campo(QStringLiteral("cpf_empregador"))->SetAsString(AplicaMascara(cpfEmpregador, QStringLiteral("CPF")));
    campo(QStringLiteral("no_empregado"))->SetAsString(nome);
    campo(QStringLiteral("nis_empregado"))->SetAsString(MascaraNIS(nit, pis));
    // This and the two other optional dates are written only when known, so an unknown one stays
    // null instead of holding the zero date.
    if (admissao != 0) campo(QStringLiteral("dt_admissao"))->SetAsDateTime(admissao);
    campo(QStringLiteral("dt_rescisao"))->SetAsDateTime(dtRescisao);
    if (pagamento != 0) campo(QStringLiteral("dt_pagamento"))->SetAsDateTime(pagamento);
    if (projetada != 0) campo(QStringLiteral("dt_projetada"))->SetAsDateTime(projetada);
    // The same name serves as the key in v and as the field of cdsVerbas, so a column added to
    // ColunasVerbas needs a field of that name in the table.
    for (const QString& c : relatorios::ColunasVerbas()) campo(c)->SetAsFloat(v.Coluna(c));
    cdsVerbas->Post();
    cdsVerbas->First();

    // Named after the termination's month like its guides, so that the undo of the
    // termination finds it.
    const QString r = SaidaFlags(CaminhoMesEmpregado(AArquivo, QString::number(ano), QString::number(mes),
                                                     QStringLiteral("_Espelho_Verbas_Rescisorias_"), AMatricula,
                                                     nome),
                                 AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
    // The table is emptied only if the output has left it open; the result is already held in r.
    if (cdsVerbas->Active()) cdsVerbas->EmptyDataSet();
    return r;
}
