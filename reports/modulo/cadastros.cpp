/*
 * Fills report templates with data from the registers and hands them to the output step. A report
 * method loads its .fr3 model, opens a dataset by key, defines the named texts the model expects
 * and returns what SaidaFormato gives back; when there is nothing to print it returns Vazio before
 * any output. Four of the reports share DSEmpregado, and each reopens it with its own key, so its
 * fields may be read only after that call has succeeded. The absence history differs: it copies a
 * query into the table cdsHistoricoFaltas and empties that table once the output is done. The
 * helpers at the top turn single values into the wording and widths the documents use.
 */
#include "reports/ureports.h"
#include "reports/modulo/calculos.h"
#include "reports/motor/formatacao.h"
#include "core/base/datas.h"
#include "core/dados/dataset.h"
#include "core/base/extenso.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"

// The documents built from the registers: the employer's and the employee's record
// sheets, the list of employees, the standard employment contract, the dependants,
// the monthly time sheets, the year's absences and the month's overtime.

namespace {

// Ends each line of the working-hours text and separates the paragraphs of the contract.
const QString Quebra = QStringLiteral("\r\n");
const QString Default = QStringLiteral("Default");

// The booklet's number and series as the record sheet and the contract print them.
QString CTPSNumero(const QString& ANumero) { return PreencheTexto(ANumero.trimmed(), 7, u'0', true); }
// The contract calls this and CTPSNumero only for a value that is filled in, while the employee's
// record sheet passes the columns as they are.
QString CTPSSerie(const QString& ASerie) { return PreencheTexto(ASerie.trimmed(), 5, u'0', true); }

// "%10.2m": the currency sign, thousands "." and decimals ",", ten wide.
QString Moeda(double AValor)
{
    // The number is trimmed before the sign goes in front, and the padding is applied to the whole
    // text. "R$ 950,00" has nine characters and gets one leading space; "R$ 1.412,00" has eleven
    // and stays whole, since rightJustified does not cut by default.
    return (QStringLiteral("R$ ") + rk::FormataN(AValor, 0, 2).trimmed()).rightJustified(10, u' ');
}

// The shortest decimal text of a number, with the decimal comma.
QString Decimal(double AValor) { return QString::number(AValor, 'g', 15).replace(u'.', u','); }

// Gives the day with its preposition, to follow "será gozado" in clause 5 of the contract. Only
// the bare day name matches, in upper or lower case; other text, such as "segunda-feira" or an
// empty day, comes back merely lowercased.
QString DiaRepouso(const QString& ADia)
{
    const QString d = ADia.toLower();
    if (d == QLatin1String("domingo")) return QStringLiteral("aos domingos");
    if (d == QLatin1String("segunda")) return QStringLiteral("às segundas-feiras");
    // The accented names need QStringLiteral: QLatin1String would read the UTF-8 bytes of "ç" as
    // two characters and the comparison would fail.
    if (d == QStringLiteral("terça")) return QStringLiteral("às terças-feiras");
    if (d == QLatin1String("quarta")) return QStringLiteral("às quartas-feiras");
    if (d == QLatin1String("quinta")) return QStringLiteral("às quintas-feiras");
    if (d == QLatin1String("sexta")) return QStringLiteral("às sextas-feiras");
    if (d == QStringLiteral("sábado")) return QStringLiteral("aos sábados");
    return d;
}

// Clause 7: the trial term, its extension, or none.
QString ClausulaPrazo(TDateTime AAdmissao, int APrazo, int AProrrogacao)
{
    // Closing sentence shared by the three wordings that have an end date; the open-ended one does
    // without it.
    static const QString Fecho =
        QStringLiteral("Caso não seja rescindido até essa data, o contrato passa a valer por prazo indeterminado.");
    // A term of zero decides the wording alone, even if an extension is recorded. A null
    // PRAZO_CONTRATO also arrives here as zero.
    if (APrazo == 0) return QStringLiteral("7 - O prazo deste contrato é indeterminado.");
    // The admission day counts as day one, hence the minus one: 30 days from 1 March end on 30
    // March.
    const QString termino = DateToStr(AAdmissao + APrazo - 1);
    // The first date is the end of the original term and the second the end of both together.
    // Admitted on 1 January of a common year with 45 + 45 days, the contract was due on 14
    // February and now ends on 31 March.
    if (AProrrogacao != 0)
        return QStringLiteral("7 - O prazo deste contrato, que deveria vencer em ") + termino +
               QStringLiteral(", foi prorrogado por mais ") + QString::number(AProrrogacao) +
               QStringLiteral(" dias, com término em ") + DateToStr(AAdmissao + APrazo + AProrrogacao - 1) + u'.' +
               Fecho;
    // With 90 days nothing is left to extend, so this wording leaves out the offer that the
    // general one below would print as "até 0 dias".
    if (APrazo == 90)
        return QStringLiteral("7 - O prazo deste contrato é de 90 dias, com término em ") + termino + u'.' + Fecho;
    // The possible extension is what remains of 90 days: a term of 30 offers up to 60 more, a term
    // of 45 another 45.
    return QStringLiteral("7 - O prazo deste contrato é de ") + QString::number(APrazo) +
           QStringLiteral(" dias, com término em ") + termino + QStringLiteral(", podendo ser prorrogado por até ") +
           QString::number(90 - APrazo) + QStringLiteral(" dias. ") + Fecho;
}

// Two digits with a leading zero, 3 giving "03". The time sheet builds its field names with it,
// D01 to D31, so the width must match the names in the model.
QString Dois(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

} // namespace

// ---- record sheets and list

QString TfReports::FichaEmpregador(const QString& AIdEmpregador, const QString& AArquivo, const QString& AFormato,
                                   bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("FichaEmpregador.fr3"));
    // Without a row for the key there is no sheet, and the masks below would have no current row
    // to read.
    if (!AbreConsultaChave(DSEmpregador, QStringLiteral("ID_EMPREGADOR"), AIdEmpregador)) return Vazio;
    DefineTexto(QStringLiteral("Cpf_Empregador"), MascaraCPF(Campo(DSEmpregador, QStringLiteral("CPF"))));
    DefineTexto(QStringLiteral("CEP"), MascaraCEP(Campo(DSEmpregador, QStringLiteral("CEP"))));
    return SaidaFormato(Caminho(AArquivo, QStringLiteral("Ficha_Empregador_"), Campo(DSEmpregador, QStringLiteral("NOME"))),
                        AFormato, ADialogar, ACopias);
}

// Asks for the hours of each weekday in turn, Sunday first, and writes one line per day, such as
// "Segunda:  08:00 às 12:00  13:00 às 17:00". An empty result means that no day has hours, which
// FichaEmpregado tests for.
QString TfReports::TextoJornada(const QString& AMatricula)
{
    QString texto;
    // These names are both the printed label and the key given to RecuperaJornada, so changing the
    // spelling for print would also change the lookup.
    for (const char16_t* d : {u"Domingo", u"Segunda", u"Terça", u"Quarta", u"Quinta", u"Sexta", u"Sábado"}) {
        const QString dia = QString::fromUtf16(d);
        auto hora = [&](const char* coluna) {
            return fdm->RecuperaJornada(AMatricula, dia, QString::fromLatin1(coluna), Default).trimmed();
        };
        const QString ent1 = hora("ENT_1"), sai1 = hora("SAI_1");
        // A day needs both times of its first period to appear; with either one blank the whole
        // day is left out, second period included.
        if (ent1.isEmpty() || sai1.isEmpty()) continue;
        // Eight is the length of "Domingo:" and "Segunda:", the longest labels, so shorter ones
        // such as "Sexta:" are padded and the hours start in the same column.
        texto += (dia + u':').leftJustified(8, u' ') + QStringLiteral("  ") + ent1 + QStringLiteral(" às ") + sai1;
        const QString ent2 = hora("ENT_2");
        // The second period depends on ENT_2 alone, and a day worked without a break ends after
        // SAI_1.
        if (!ent2.isEmpty()) texto += QStringLiteral("  ") + ent2 + QStringLiteral(" às ") + hora("SAI_2");
        texto += Quebra;
    }
    return texto;
}

QString TfReports::FichaEmpregado(const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                  bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("FichaEmpregado.fr3"));
    // The key column carries the alias A, so the query behind DSEmpregado has to keep that alias
    // for the employee table.
    if (!AbreConsultaChave(DSEmpregado, QStringLiteral("A.MATRICULA"), AMatricula)) return Vazio;
    const QString jornada = TextoJornada(AMatricula);
    // An empty text means no weekday had both ENT_1 and SAI_1, and the sheet says so instead of
    // leaving a blank space.
    if (jornada.isEmpty())
        DefineTexto(QStringLiteral("Jornada"), QStringLiteral("Não registrada"));
    else
        DefineSimples(QStringLiteral("Jornada"), jornada);
    DefineTexto(QStringLiteral("CEP"), MascaraCEP(Campo(DSEmpregado, QStringLiteral("CEP"))));
    DefineTexto(QStringLiteral("CTPS_Numero"), CTPSNumero(Campo(DSEmpregado, QStringLiteral("CTPS_NUMERO"))));
    DefineTexto(QStringLiteral("CTPS_Serie"), CTPSSerie(Campo(DSEmpregado, QStringLiteral("CTPS_SERIE"))));
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Ficha_Empregado_"), AMatricula,
                                         Campo(DSEmpregado, QStringLiteral("NOME"))),
                        AFormato, ADialogar, ACopias);
}

QString TfReports::ListaEmpregados(const QString& AIdEmpregador, const QString& AArquivo, const QString& AFormato,
                                   bool ANaoListarRescindidos, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("ListaEmpregados.fr3"));
    // This tail goes after the key condition, so the optional filter starts with "and" and must
    // stay ahead of "order by". A null DT_DEMISSAO marks an employee who has not left.
    const QString mais = (ANaoListarRescindidos ? QStringLiteral(" and A.DT_DEMISSAO is null ") : QString()) +
                         QStringLiteral(" order by A.NOME ");
    if (!AbreConsultaChave(DSEmpregado, QStringLiteral("A.ID_EMPREGADOR"), AIdEmpregador, mais)) return Vazio;
    // The employer's CPF, and the name used below for the file, come from the current row; the key
    // on ID_EMPREGADOR makes them the same whichever employee that row belongs to.
    DefineTexto(QStringLiteral("Cpf_Empregador"),
                QStringLiteral("CPF Empregador:  ") + MascaraCPF(Campo(DSEmpregado, QStringLiteral("CPF_EMPREGADOR"))));
    return SaidaFormato(Caminho(AArquivo, QStringLiteral("Lista_Empregados_"),
                                Campo(DSEmpregado, QStringLiteral("NO_EMPREGADOR"))),
                        AFormato, ADialogar, ACopias);
}

QString TfReports::RelacaoDependentes(const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                      bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("RelacaoDependentes.fr3"));
    // The dataset is keyed by employee, and an empty result ends the report here, before the
    // employee's and employer's fields are read from it.
    if (!AbreConsultaChave(DSRelacaoDependentes, QStringLiteral("A.MATRICULA"), AMatricula,
                           QStringLiteral("  order by A.NOME, NO_DEPENDENTE ")))
        return Vazio;
    // Both numbers are trimmed so that a column holding only spaces counts as empty when
    // MascaraNIS receives the pair.
    const QString nit = Campo(DSRelacaoDependentes, QStringLiteral("NIT")).trimmed();
    const QString pis = Campo(DSRelacaoDependentes, QStringLiteral("PIS_PASEP")).trimmed();
    DefineTexto(QStringLiteral("NIS"), QStringLiteral("NIS Empregado:  ") + MascaraNIS(nit, pis));
    DefineTexto(QStringLiteral("Cpf_Empregador"),
                QStringLiteral("CPF Empregador:  ") +
                    MascaraCPF(Campo(DSRelacaoDependentes, QStringLiteral("CPF_EMPREGADOR"))));
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Relacao_Dependentes_"), AMatricula,
                                         Campo(DSRelacaoDependentes, QStringLiteral("NOME"))),
                        AFormato, ADialogar, ACopias);
}

// ---- employment contract

QString TfReports::ContratoTrabalho(const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                    bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("ContratoTrabalho.fr3"));
    if (!AbreConsultaChave(DSEmpregado, QStringLiteral("A.MATRICULA"), AMatricula)) return Vazio;
    TADQuery* q = DSEmpregado;
    // Both lambdas read the current row of DSEmpregado, so the dataset has to stay open and
    // unmoved until the last use of campo, in the file name at the end.
    auto campo = [q](const char* nome) { return Campo(q, QString::fromLatin1(nome)).trimmed(); };
    // Null reads as zero. For the two term columns that means "no term" and "no extension" in
    // ClausulaPrazo; for the percentages it prints a zero rate.
    auto numero = [q](const char* nome) {
        const TField* f = q->FieldByName(QString::fromLatin1(nome));
        return f->IsNull() ? 0.0 : f->AsFloat();
    };

    const TField* fAdmissao = q->FieldByName(QStringLiteral("DT_ADMISSAO"));
    // DiaInteiro drops the time of day, so the term in clause 7 is counted from a whole date.
    const TDateTime admissao = fAdmissao->IsNull() ? 0 : DiaInteiro(fAdmissao->AsDateTime());
    const int prazo = static_cast<int>(numero("PRAZO_CONTRATO"));
    const int prorrogacao = static_cast<int>(numero("PRAZO_PRORROGACAO"));
    // The salary is asked for at the admission date, not at today's, because the contract states
    // the terms agreed on hiring.
    const double salario = fdm->RecuperaSalario(AMatricula, DateToStr(admissao), Default);
    QString funcao = fdm->RecuperaFuncao(campo("ID_FUNCAO"), QStringLiteral("DESCRICAO"), Default).trimmed();
    // Clause 1 needs a function to name, so a missing or blank description gets this general one.
    if (funcao.isEmpty()) funcao = QStringLiteral("Empregado Larivesco");
    const QString idEmpregador = campo("ID_EMPREGADOR");
    // City and state of the employer, for the place beside the date at the foot of the contract.
    // The CIDADE and ESTADO read from DSEmpregado further down serve the address text instead.
    const QString cidade = fdm->RecuperaEmpregador(idEmpregador, QStringLiteral("CIDADE"), Default).trimmed();
    const QString estado = fdm->RecuperaEmpregador(idEmpregador, QStringLiteral("ESTADO"), Default).trimmed();

    // The whole contract is one text, with blank lines made by two Quebra in a row. The clause
    // numbers are written into the sentences, and number 7 sits inside ClausulaPrazo, so adding or
    // removing a clause means renumbering there too. Clause 3 prints the same salary twice, in
    // figures and in words, and both must keep coming from salario. In clause 6, weekly hours of
    // 44 print as "44" and 36.5 as "36,5".
    const QString texto =
        QStringLiteral("Pelo presente instrumento particular, as pessoas acima qualificadas, doravante designadas "
                       "EMPREGADOR e EMPREGADO, celebram Contrato Individual de Trabalho, conforme cláusulas e "
                       "condições abaixo descritas: ") +
        Quebra + Quebra + QStringLiteral("1 - O EMPREGADO trabalhará para o EMPREGADOR, na função de ") + funcao +
        QStringLiteral(", desempenhando ") +
        QStringLiteral("as tarefas que vierem a ser objeto de ordens verbais ou escritas, segundo as necessidades ") +
        QStringLiteral("do EMPREGADOR, desde que compatíveis com as suas atribuições. ") + Quebra + Quebra +
        QStringLiteral("2 - EMPREGADOR e EMPREGADO deverão tratar-se com urbanidade, respeitando a honra e a ") +
        QStringLiteral("integridade física de cada um.") + Quebra + Quebra +
        QStringLiteral("3 - Além dos direitos assegurados em lei, o EMPREGADOR pagará pelos serviços prestados, ") +
        QStringLiteral("até o quinto dia útil do mês subseqüente ao mês trabalhado, a importância abaixo ") +
        QStringLiteral("especificada:") + Quebra + Quebra + Moeda(salario) + Quebra + u'(' +
        FormataNomeProprio(ValorPorExtenso(true, Currency(salario))) + u')' + Quebra + Quebra +
        QStringLiteral("4 - Além dos descontos previstos em lei, o EMPREGADOR poderá descontar as importâncias por ") +
        QStringLiteral("danos causados pelo EMPREGADO e, ainda, as importâncias relativas a:") + Quebra + Quebra +
        QStringLiteral("Vale-transporte: ") + rk::FormataN(numero("PC_VALE_TRANSPORTE"), 5, 2) +
        QStringLiteral("% do salário ") + Quebra + QStringLiteral("Moradia: ") +
        rk::FormataN(numero("PC_MORADIA"), 5, 2) + QStringLiteral("% do salário ") + Quebra + Quebra +
        QStringLiteral("5 - O EMPREGADO terá direito a repouso semanal remunerado, que será gozado ") +
        DiaRepouso(campo("DIA_REPOUSO_REMUNERADO")) + u',' + QStringLiteral(" bem como ") +
        QStringLiteral("a feriados civis e religiosos, nos termos da Lei 605/49.") + Quebra + Quebra +
        QStringLiteral("6 - O EMPREGADO está ciente de que a jornada de trabalho será de ") +
        Decimal(numero("CARGA_HORARIA_SEMANAL")) + QStringLiteral(" horas semanais. Também está ") +
        QStringLiteral("ciente que as horas extras (no máximo 2 por dia) serão remuneradas com acréscimo de 50%, se ") +
        QStringLiteral("realizadas até as 22 horas, e acrescidas de mais 20%, se realizadas entre as 22h de um dia e "
                       "as 5h ") +
        QStringLiteral("do dia seguinte.") + Quebra + Quebra + ClausulaPrazo(admissao, prazo, prorrogacao) + Quebra +
        Quebra + QStringLiteral("Estando assim contratados, assinam o presente instrumento, em duas vias.") + Quebra +
        Quebra + Quebra +
        JuntaPreenchidos({JuntaPreenchidos({cidade, estado}, QStringLiteral("/")), DataPorExtenso(admissao)},
                         QStringLiteral(", "));

    DefineSimples(QStringLiteral("Texto"), texto);
    // The booklet and the address say only what is recorded, as the letters do.
    const QString ctpsNumero = campo("CTPS_NUMERO"), ctpsSerie = campo("CTPS_SERIE");
    // TextoCTPS serves here only as the test for a booklet without data. Otherwise each part is
    // padded only if it is filled in, so that a missing number or series is passed on as empty and
    // not as a row of zeros.
    DefineTexto(QStringLiteral("CTPS"),
                TextoCTPS(ctpsNumero, ctpsSerie) == CTPSNaoInformada
                    ? QStringLiteral("CTPS de número e série não informados")
                    : relatorios::CTPSNumeroSerie(ctpsNumero.isEmpty() ? QString() : CTPSNumero(ctpsNumero),
                                                  ctpsSerie.isEmpty() ? QString() : CTPSSerie(ctpsSerie),
                                                  campo("CTPS_UF")));
    // City and state are joined first with "/", so the pair counts as a single item in the
    // comma-separated address.
    DefineTexto(QStringLiteral("Endereco"),
                JuntaPreenchidos({campo("LOGRADOURO"), campo("BAIRRO"),
                                  JuntaPreenchidos({campo("CIDADE"), campo("ESTADO")}, QStringLiteral("/"))},
                                 QStringLiteral(", ")));
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Contrato_Padrao_Empregado_"), AMatricula,
                                         campo("NOME")),
                        AFormato, ADialogar, ACopias);
}

// ---- time sheets

QString TfReports::FolhaPonto(const QString& AMatricula, const QString& AAno, const QString& AMes,
                              const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias,
                              bool AIntervalos)
{
    // The ordinary sheet: weekly rest days are marked, and the caller decides whether the break
    // times are printed.
    return EmiteFolhaPonto(AMatricula, AAno, AMes, AArquivo, AFormato, ADialogar, ACopias, AIntervalos, false);
}

QString TfReports::FolhaPonto_12_36(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                    const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias)
{
    // The 12x36 sheet never prints break times and marks no weekly rest day; the rest is the same
    // as the ordinary one.
    return EmiteFolhaPonto(AMatricula, AAno, AMes, AArquivo, AFormato, ADialogar, ACopias, false, true);
}

// Common body of both time sheets. It blanks the 31 day fields, then walks the days of the month,
// finds at most one mark for each and writes day, weekday and mark into the matching field. A day
// without a mark is a working day, and only such days can receive break times.
QString TfReports::EmiteFolhaPonto(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                   const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias,
                                   bool AIntervalos, bool A1236)
{
    const int ano = StrToInt(AAno.trimmed());
    const int mes = StrToInt(AMes.trimmed());
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    CarregaModelo(QStringLiteral("FolhaPonto.fr3"));
    DefineTexto(QStringLiteral("Titulo"), QStringLiteral("FOLHA DE PONTO  -  ") + Dois(mes) + u'/' + AAno.trimmed());
    if (!AbreConsultaChave(DSEmpregado, QStringLiteral("A.MATRICULA"), AMatricula)) return Vazio;

    const QString municipio = fdm->RecuperaParametroEmpregador(Campo(DSEmpregado, QStringLiteral("ID_EMPREGADOR")),
                                                               QStringLiteral("ID_MUNICIPIO"), Default);
    // Compared below with the exact text from DiaSemana, so here, unlike in DiaRepouso, a
    // difference in case means the rest day is not marked.
    const QString repouso = Campo(DSEmpregado, QStringLiteral("DIA_REPOUSO_REMUNERADO"));
    // The model has 31 day fields whatever the month. Blanking them all first leaves D31 empty in
    // April, since the next loop stops at day 30.
    for (int d = 1; d <= 31; ++d) DefineTexto(u'D' + Dois(d), QString());

    const int dias = ParaQDate(primeiro).daysInMonth();
    for (int d = 1; d <= dias; ++d) {
        // The first of the month is day 1 of the loop, hence d - 1.
        const TDateTime dia = primeiro + (d - 1);
        const QString semana = DiaSemana(dia);
        QString marca;
        // Leave may be split into up to three parts, and a day found in one of them is enough for
        // the mark.
        for (qint16 fracao = 1; fracao <= 3; ++fracao)
            if (!fdm->ChecaDiaFerias(AMatricula, dia, fracao, Default).isEmpty()) marca = QStringLiteral("Férias");
        // The absence tests run from weakest to strongest, a later one replacing the mark before
        // it: maternity leave wins over sickness benefit, and both win over holidays taken. Each
        // asks about a single day by giving it as both start and end.
        if (fdm->VerificaAuxilioDoenca(AMatricula, dia, dia, Default, QStringLiteral("N")) > 0)
            marca = QStringLiteral("Auxílio");
        if (fdm->VerificaLicencaMaternidade(AMatricula, dia, dia, Default, QStringLiteral("N")) > 0)
            marca = QStringLiteral("Licença");
        // Public holidays and rest days count only when no absence was found. Between the two, the
        // rest day wins because it is tested last: a holiday that falls on the weekly rest day
        // prints "Repouso".
        if (marca.isEmpty()) {
            // Two calendars are consulted, the one under "0" and the one of the employer's
            // municipality; a holiday in either is enough.
            if (fdm->VerificaFeriado(QStringLiteral("0"), dia, Default) || fdm->VerificaFeriado(municipio, dia, Default))
                marca = QStringLiteral("Feriado");
            // A 12x36 shift has no weekly rest day of its own.
            if (!A1236 && repouso == semana) marca = QStringLiteral("Repouso");
        }
        // Gives, for instance, "03 Seg Férias", or just "03 Seg" and a space on a working day.
        DefineTexto(u'D' + Dois(d), Dois(d) + u' ' + semana.left(3) + u' ' + marca);
        // The break runs from the end of the first period to the start of the second, so S takes
        // SAI_1 and E takes ENT_2, by weekday. Marked days get neither.
        if (marca.isEmpty() && AIntervalos) {
            DefineTexto(u'S' + Dois(d), fdm->RecuperaJornada(AMatricula, semana, QStringLiteral("SAI_1"), Default));
            DefineTexto(u'E' + Dois(d), fdm->RecuperaJornada(AMatricula, semana, QStringLiteral("ENT_2"), Default));
        }
    }
    DefineTexto(QStringLiteral("Cpf_Empregador"), MascaraCPF(Campo(DSEmpregado, QStringLiteral("CPF_EMPREGADOR"))));
    // Each month's sheet keeps its own file, and the 12x36 sheet is not taken for
    // the weekly one of the same month.
    return SaidaFormato(CaminhoMesEmpregado(AArquivo, QString::number(ano), QString::number(mes),
                                            A1236 ? QStringLiteral("_Folha_Ponto_12x36_")
                                                  : QStringLiteral("_Folha_Ponto_"),
                                            AMatricula, Campo(DSEmpregado, QStringLiteral("NOME"))),
                        AFormato, ADialogar, ACopias);
}

// ---- absences and overtime

QString TfReports::HistoricoFaltas(const QString& AMatricula, const QString& AIdEmpregador,
                                   const QString& ANoEmpregador, const QString& AAno, const QString& AArquivo,
                                   const QString& AFormato, bool ADialogar, int ACopias)
{
    const int ano = StrToInt(AAno.trimmed());
    CarregaModelo(QStringLiteral("HistoricoFaltas.fr3"));
    // The table is rebuilt before the query runs, so rows from an earlier report cannot mix with
    // this year's.
    RecriaTabela(cdsHistoricoFaltas);

    // Completes the text "where A.MATRICULA" in the statement below, so it has to begin with a
    // space and an operator. A blank AMatricula lists the absences of all the employer's
    // employees.
    const QString matricula = AMatricula.trimmed().isEmpty()
                                  ? QStringLiteral(" is not null")
                                  : QStringLiteral(" = ") + ChaveSQL(AMatricula);
    // With no aggregate in the select, grouping serves to merge identical rows. Every selected
    // column has to be named here too, under its source name and not its alias, so the two lists
    // must change together.
    const QString colunas = QStringLiteral("A.MATRICULA, A.DATA, A.JUSTIFICATIVA, A.IC_JUSTIFICATIVA, A.IC_REPOUSO, "
                                           "B.NOME, B.CPF, B.NIT, C.CPF");
    // Both ends of the year are included. The employee's and the employer's CPF share a column
    // name, and the alias CPF_EMPREGADOR keeps them apart when the rows are copied.
    const QString sql =
        QStringLiteral("select A.MATRICULA, A.DATA, A.JUSTIFICATIVA, A.IC_JUSTIFICATIVA, A.IC_REPOUSO, "
                       "B.NOME as NO_EMPREGADO, B.CPF, B.NIT, C.CPF as CPF_EMPREGADOR "
                       "  from FALTA A "
                       "  join EMPREGADO B on B.MATRICULA = A.MATRICULA "
                       "  join EMPREGADOR C on C.ID_EMPREGADOR = B.ID_EMPREGADOR "
                       " where A.MATRICULA") +
        matricula + QStringLiteral("   and C.ID_EMPREGADOR = ") + ChaveSQL(AIdEmpregador) +
        QStringLiteral("   and A.DATA >= ") + DataSQL(PrimeiroDiaAno(ano)) + QStringLiteral("   and A.DATA <= ") +
        DataSQL(UltimoDiaAno(ano)) + QStringLiteral(" group by ") + colunas +
        QStringLiteral(" order by NO_EMPREGADO, A.DATA");
    // Keeps the first name found, used for the file name; when a single employee was asked for, it
    // is that employee's.
    QString noEmpregado;
    {
        // The query lives only inside this block and is released before the report is produced,
        // which needs just the copied rows.
        std::unique_ptr<TADQuery> q = fdm->GetSelectDataSet(sql, Default);
        for (q->First(); !q->Eof(); q->Next()) {
            if (noEmpregado.isEmpty()) noEmpregado = Campo(q.get(), QStringLiteral("NO_EMPREGADO"));
            cdsHistoricoFaltas->Append();
            // Writes to the row being added, so it may be called only between Append and Post.
            auto copia = [&](const char* destino, const QString& valor) {
                cdsHistoricoFaltas->FieldByName(QString::fromLatin1(destino))->SetAsString(valor);
            };
            cdsHistoricoFaltas->FieldByName(QStringLiteral("MATRICULA"))
                ->SetAsInteger(q->FieldByName(QStringLiteral("MATRICULA"))->AsInteger());
            cdsHistoricoFaltas->FieldByName(QStringLiteral("DATA"))
                ->SetAsDateTime(q->FieldByName(QStringLiteral("DATA"))->AsDateTime());
            // Some names change on the way: JUSTIFICATIVA fills DESCRICAO, and the flag
            // IC_JUSTIFICATIVA fills JUSTIFICADA.
            copia("DESCRICAO", Campo(q.get(), QStringLiteral("JUSTIFICATIVA")));
            copia("NO_EMPREGADO", Campo(q.get(), QStringLiteral("NO_EMPREGADO")));
            copia("CPF", MascaraCPF(Campo(q.get(), QStringLiteral("CPF"))));
            copia("NIT", Campo(q.get(), QStringLiteral("NIT")).trimmed());
            copia("JUSTIFICADA", Campo(q.get(), QStringLiteral("IC_JUSTIFICATIVA")));
            copia("CPF_EMPREGADOR", MascaraCPF(Campo(q.get(), QStringLiteral("CPF_EMPREGADOR"))));
            cdsHistoricoFaltas->Post();
        }
    }
    if (cdsHistoricoFaltas->IsEmpty()) {
        cdsHistoricoFaltas->EmptyDataSet();
        return Vazio;
    }
    // After the copying the cursor stands on the last row posted, so it is taken back to the start
    // for the report.
    cdsHistoricoFaltas->First();
    DefineTexto(QStringLiteral("No_Empregador"), ANoEmpregador);
    DefineSimples(QStringLiteral("Ano"), QString::number(ano));
    // The result is held in r because the table must keep its rows until the output is done and
    // can only then be emptied.
    const QString r = SaidaFormato(CaminhoEmpregadorOuEmpregado(AArquivo,
                                                                QString::number(ano) + QStringLiteral("_Historico_Faltas_"),
                                                                ANoEmpregador, AMatricula, noEmpregado),
                                   AFormato, ADialogar, ACopias);
    cdsHistoricoFaltas->EmptyDataSet();
    return r;
}

QString TfReports::ResumoHorasExtras(const QString& AIdEmpregador, const QString& ANoEmpregador,
                                     const QString& AAnoRef, const QString& AMesRef, const QString& ACpfEmpregador,
                                     const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                     bool ADialogar, int ACopias)
{
    Q_UNUSED(AIdEmpregador);
    const int ano = StrToInt(AAnoRef.trimmed());
    const int mes = StrToInt(AMesRef.trimmed());
    const TDateTime primeiro = EncodeDate(ano, mes, 1);
    // Last day of the month without a time of day, so that both limits of the period are plain
    // dates; both are included in the search.
    const TDateTime ultimo = DiaInteiro(UltimoDiaMes(primeiro));
    CarregaModelo(QStringLiteral("ResumoHorasExtras.fr3"));
    // Without an employee the rows of whoever was printed before must not come out.
    if (!AbreConsultaChave(DSResumoHE, QStringLiteral("MATRICULA"), AMatricula,
                           QStringLiteral("   and DATA     >= ") + DataSQL(primeiro) +
                               QStringLiteral("   and DATA     <= ") + DataSQL(ultimo) +
                               QStringLiteral(" order by DATA, PERIODO")))
        return Vazio;
    // The name is looked up in EMPREGADO by the same key, and only after overtime rows were found.
    // It serves both the heading and the file name.
    const QString nome = fdm->GetTableValue(QStringLiteral("EMPREGADO"), QStringLiteral("MATRICULA"),
                                            ChaveSQL(AMatricula), QStringLiteral("NOME"), Default);
    // The employer's name and CPF are printed as the caller passed them and are not read from the
    // overtime rows.
    DefineTexto(QStringLiteral("No_Empregador"), ANoEmpregador);
    DefineTexto(QStringLiteral("Cpf_Empregador"), QStringLiteral("CPF Empregador:  ") + MascaraCPF(ACpfEmpregador));
    DefineTexto(QStringLiteral("No_Empregado"), nome);
    DefineTexto(QStringLiteral("Mes_Ref"), NomeMes(mes, false));
    // Year and month go into the path, as for the time sheets, so that the summaries of different
    // months do not share a file.
    return SaidaFormato(CaminhoMesEmpregado(AArquivo, QString::number(ano), QString::number(mes),
                                            QStringLiteral("_Resumo_Horas_Extras_"), AMatricula, nome),
                        AFormato, ADialogar, ACopias);
}
