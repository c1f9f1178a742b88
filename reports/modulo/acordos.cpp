/*
 * Builds the text of eight agreements, each for one employee, and sends it to a report template.
 * The public methods differ in wording and parameters, yet all of them hand a template name, a
 * file-name prefix and a function that writes the text to EmiteAcordo. That method loads the
 * template, reads the employee, fills the common variables, asks the function for the text and
 * produces the output. The helpers at the top shape amounts, numbers and the paragraphs that
 * several agreements share. Dates and periods are printed as the caller gave them.
 */
#include "reports/ureports.h"
#include "reports/motor/formatacao.h"
#include "core/base/extenso.h"
#include "core/base/mascaras.h"
#include "core/base/moeda.h"
#include "core/base/numeros.h"
#include <cmath>

// The written agreements between the employer and one employee: the working-time
// agreements of the eSocial period and the two emergency measures of 2020. They
// differ only in their text, template and file-name prefix.

namespace {

// Ends a paragraph and leaves one blank line before the next. It is placed between paragraphs, so
// the last one carries no break after it.
const QString Quebra2 = QStringLiteral("\r\n\r\n");

// Last paragraph of the six working-time agreements. The two emergency agreements build their text
// without it, so a change here does not reach them.
const QString Fecho = QStringLiteral("E, por estarem de pleno acordo com as condições ora ajustadas, assinam o "
                                     "presente acordo, em duas vias de igual teor e forma.");

// Carries no item number because its two users place it differently: the suspension appends it as
// a plain paragraph, the reduction puts "4) " before it.
const QString Beneficio = QStringLiteral("O empregado irá receber, durante o período da suspensão contratual, o "
                                         "Benefício Emergencial de ") +
                          QStringLiteral("Preservação do Emprego e da Renda instituído no art. 5º da Medida Provisória "
                                         "936, de 2020.");

// "1.500,00": the documents' amount format, trimmed.
QString Quantia(double AValor) { return rk::FormataN(AValor).trimmed(); }

// The amount in words, as the receipts write it.
QString Extenso(double AValor) { return ExtensoMonetario(Currency(AValor)); }

// The shortest decimal text of a number: 25 gives "25", 25.5 gives "25,5".
QString Numero(double AValor)
{
    // Ten fixed decimals keep large and small numbers out of exponent form. The loop stops at the
    // decimal point, so zeros of the whole part survive: 100 becomes "100.0000000000", then
    // "100.", then "100". Digits beyond the tenth decimal are rounded away.
    QString t = QString::number(AValor, 'f', 10);
    while (t.contains(u'.') && t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    // A negative zero, or a negative number too small for ten decimals, would otherwise print as
    // "-0".
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

// The clause on the employer's aid, without item number or leading break, which the callers add.
// APeriodo is inserted after "durante a", so it must be a feminine noun, as in "suspensão" and
// "redução". The figure and the words come from the same AValor, which keeps the two readings of
// the amount together.
QString AjudaCompensatoria(const QString& APeriodo, double AValor)
{
    return QStringLiteral("As partes acordam que, durante a ") + APeriodo +
           QStringLiteral(", o empregador pagará ao empregado ajuda compensatória no ") + QStringLiteral("valor de ") +
           Quantia(AValor) + QStringLiteral(" (") + Extenso(AValor) +
           QStringLiteral("), nos termos do art. 9º da Medida Provisória 936, de 2020.");
}

} // namespace

// The common path of all the agreements. ATexto is called before this method returns, and ADestino
// is read here as well, so callers may capture their parameters by reference and pass the address
// of one; keeping either for later use would leave it dangling. The result is what SaidaFormato
// returns, or Vazio when the employee cannot be read.
QString TfReports::EmiteAcordo(const QString& AModelo, const QString& APrefixo, const QString& AMatricula,
                               const std::function<QString(const TEmpregadoDocumento&)>& ATexto,
                               const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                               bool ADialogar, int ACopias, const QString* ADestino)
{
    CarregaModelo(AModelo);
    TEmpregadoDocumento e;
    // Leaves before any variable is set or any output is made. The template has been loaded by
    // then, but nothing is printed or saved from it.
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    const QString nis = MascaraNIS(e.NIT, e.PISPASEP);
    DefineTexto(QStringLiteral("No_Empregador"), e.NoEmpregador);
    // The label is part of the value, so the template's variable receives "CPF: " together with
    // the masked number.
    DefineTexto(QStringLiteral("CPF_Empregador"),
                QStringLiteral("CPF: ") + AplicaMascara(e.CPFEmpregador, QStringLiteral("CPF")));
    DefineTexto(QStringLiteral("No_Empregado"), e.Nome);
    DefineTexto(QStringLiteral("Matricula"), e.Matricula);
    DefineTexto(QStringLiteral("NIS"), nis);
    // The text function receives the employee just read. The agreements here ignore that
    // parameter, since the identification goes into the variables above, but a new one can draw on
    // it.
    DefineSimples(QStringLiteral("Texto"), ATexto(e));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    // A null pointer means that the agreement has no destination, and the variable is then not set
    // at all. The travel agreement is the one that passes it.
    if (ADestino) DefineTexto(QStringLiteral("Destino"), *ADestino);
    // The file name is built from the registration and name held in the record that was read, not
    // from the AMatricula the caller typed.
    return SaidaFormato(CaminhoEmpregado(AArquivo, APrefixo, e.Matricula, e.Nome), AFormato, ADialogar, ACopias);
}

// Hour compensation. The 40 hours are fixed words of the clauses, not a parameter, and nothing is
// calculated from them.
QString TfReports::eSocial_AcordoCompensacaoJornada(const QString& AMatricula, const QString& ALocalData,
                                                    const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                                    int ACopias)
{
    return EmiteAcordo(
        QStringLiteral("eSocial_AcordoCompensacaoJornada.fr3"), QStringLiteral("eSocial_Acordo_Compensacao_Jornada_"),
        AMatricula,
        [](const TEmpregadoDocumento&) {
            // Both clauses turn on the same limit and must change together. With 46 excess hours
            // in a month, item 1 covers the first 40, compensated within the month or paid as
            // overtime, and item 2 the other 6, compensated within the employer's term of at most
            // one year.
            return QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado irá "
                                  "trabalhar em regime de compensação de jornada, atendidos os seguintes termos: ") +
                   Quebra2 +
                   QStringLiteral("1) As primeiras 40 (quarenta) horas mensais excedentes ao horário normal de "
                                  "trabalho serão compensadas dentro do mês ou pagas como extraordinárias;") +
                   Quebra2 +
                   QStringLiteral("2) O saldo de horas superior a 40 horas mensais será compensado de acordo com o "
                                  "prazo estabelecido pelo empregador, observado o prazo limite máximo de 1 ano.") +
                   Quebra2 + Fecho;
        },
        ALocalData, AArquivo, AFormato, ADialogar, ACopias);
}

// Overtime agreement. The limit of 2 hours a day is part of the wording; the method does not
// compare it with the employee's schedule.
QString TfReports::eSocial_AcordoProrrogacaoJornada(const QString& AMatricula, const QString& ALocalData,
                                                    const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                                    int ACopias)
{
    return EmiteAcordo(
        QStringLiteral("eSocial_AcordoProrrogacaoJornada.fr3"), QStringLiteral("eSocial_Acordo_Prorrogacao_Jornada_"),
        AMatricula,
        [](const TEmpregadoDocumento&) {
            return QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado poderá "
                                  "laborar em jornada extraordinária, conforme a necessidade de seu empregador, "
                                  "obedecendo ao limite de 2 horas diárias. ") +
                   Quebra2 + Fecho;
        },
        ALocalData, AArquivo, AFormato, ADialogar, ACopias);
}

// Shorter meal break. The template's name is longer than the file-name prefix: the two are
// independent, so renaming the template calls for a change here and leaves the names of the saved
// files as they are.
QString TfReports::eSocial_AcordoReducaoIntervalo(const QString& AMatricula, const QString& ALocalData,
                                                  const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                                  int ACopias)
{
    return EmiteAcordo(
        QStringLiteral("eSocial_AcordoReducaoIntervaloRepousoAlimentacao.fr3"),
        QStringLiteral("eSocial_Acordo_Reducao_Intervalo_"), AMatricula,
        [](const TEmpregadoDocumento&) {
            return QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado terá "
                                  "reduzido para 30 minutos seu intervalo diário para repouso e alimentação, nos "
                                  "termos do artigo 13 da Lei Complementar nº 150, de 1º de junho de 2015. ") +
                   Quebra2 + Fecho;
        },
        ALocalData, AArquivo, AFormato, ADialogar, ACopias);
}

// The schedule of 12 hours of work and 36 of rest. Whether the employee's registered hours fit
// that schedule is not checked here; the caller decides when this agreement applies.
QString TfReports::eSocial_AcordoAdocaoJornada1236(const QString& AMatricula, const QString& ALocalData,
                                                   const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                                   int ACopias)
{
    return EmiteAcordo(
        QStringLiteral("eSocial_AcordoAdocaoJornada1236.fr3"), QStringLiteral("eSocial_Acordo_Adocao_Jornada1236_"),
        AMatricula,
        [](const TEmpregadoDocumento&) {
            // The second paragraph settles what the schedule already compensates, weekly rests and
            // holidays worked, and so depends on the first one for "escala acima referida".
            return QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado irá "
                                  "trabalhar no regime de 12 horas trabalhadas e de 36 horas de folga. ") +
                   Quebra2 +
                   QStringLiteral("Fica acertado, ainda, que a adoção da escala acima referida já compensa os "
                                  "repousos semanais e os feriados trabalhados. ") +
                   Quebra2 + Fecho;
        },
        ALocalData, AArquivo, AFormato, ADialogar, ACopias);
}

// Travel with the employer. The destination does not enter the text: it goes to the template's own
// variable through the last argument of EmiteAcordo, and the text refers to it as "acima
// indicado".
QString TfReports::eSocial_AcordoAcompanhamentoViagem(const QString& AMatricula, const QString& ALocalData,
                                                      const QString& ADtInicial, const QString& ADtFinal,
                                                      const QString& ALocalDestino, const QString& AArquivo,
                                                      const QString& AFormato, bool ADialogar, int ACopias)
{
    // The two option boxes are left for the parties to tick by hand.
    return EmiteAcordo(
        QStringLiteral("eSocial_AcordoAcompanhamentoViagem.fr3"),
        QStringLiteral("eSocial_Acordo_Acompanhamento_Viagem_"), AMatricula,
        [&](const TEmpregadoDocumento&) {
            // The dates are texts inserted as received, so the caller formats them and sees to
            // their order. The two options are alternatives for the same 25%: paid on top of the
            // hours worked on the trip, or credited to the hour bank. With 40 hours worked, the
            // second one credits 10.
            return QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado irá "
                                  "acompanhar o empregador em viagem ao local de destino acima indicado, no período "
                                  "de ") +
                   ADtInicial + QStringLiteral(" a ") + ADtFinal + u'.' + Quebra2 +
                   QStringLiteral("Fica acertado, ainda, que: ") + Quebra2 +
                   QStringLiteral("(    ) o empregado irá receber o adicional de 25% sobre ") +
                   QStringLiteral("cada hora efetivamente trabalhada durante a viagem. ") + Quebra2 +
                   QStringLiteral("(   ) serão creditados ao banco de horas do empregado ") +
                   QStringLiteral("25% das horas efetivamente trabalhadas durante a ") +
                   QStringLiteral("viagem, que serão compensadas a critério do empregado. ") + Quebra2 + Fecho;
        },
        ALocalData, AArquivo, AFormato, ADialogar, ACopias, &ALocalDestino);
}

// Late hours settled once a month. The rules are wording for the parties to sign; no balance is
// worked out here.
QString TfReports::eSocial_AcordoApuracaoHorasAtraso(const QString& AMatricula, const QString& ALocalData,
                                                     const QString& AArquivo, const QString& AFormato,
                                                     bool ADialogar, int ACopias)
{
    return EmiteAcordo(
        QStringLiteral("eSocial_AcordoApuracaoHorasAtraso.fr3"),
        QStringLiteral("eSocial_Acordo_Apuracao_Horas_Atraso_"), AMatricula,
        [](const TEmpregadoDocumento&) {
            // The paragraphs treat the two signs of the balance differently. A month that ends 3
            // hours short is discounted by an entry on its last day, without effect on the paid
            // weekly rest; one that ends 3 hours over pays nothing, because the agreement exists
            // to offset delays.
            return QStringLiteral("Pelo presente acordo, fica acertado que a apuração das horas de atraso do "
                                  "empregado acima identificado será realizada no final do mês, de acordo com as "
                                  "anotações da folha de ponto.") +
                   Quebra2 +
                   QStringLiteral("Se o saldo de horas resultar negativo, este será descontado por meio de movimento "
                                  "financeiro lançado no último dia do mês/ano de referência, sem repercusão no DSR "
                                  "(Descanso Semanal Remunerado).") +
                   Quebra2 +
                   QStringLiteral("O empregado poderá compensar eventual atraso no mesmo dia ou em outro dia dentro "
                                  "do mês de referência.") +
                   Quebra2 +
                   QStringLiteral("Na apuração do saldo de horas será observada a tolerância de 5 minutos, em cada "
                                  "expediente, como determina a legislação.") +
                   Quebra2 +
                   QStringLiteral("Se o resultado de horas resultar positivo, estas serão desconsideradas (não serão "
                                  "pagas) por se tratar o presente acordo de instrumento de compensação de atrasos "
                                  "eventuais.") +
                   Quebra2 + Fecho;
        },
        ALocalData, AArquivo, AFormato, ADialogar, ACopias);
}

// Suspension of the contract. APrazo is the number of days as text and is printed as given, not
// worked out from ADtIni and ADtFim, so the caller keeps the three consistent.
QString TfReports::Covid_AcordoSuspensaoContrato(const QString& AMatricula, const QString& ADtIni,
                                                 const QString& ADtFim, const QString& APrazo,
                                                 const QString& ALocalData, const QString& AArquivo,
                                                 const QString& AFormato, double AVrAjudaCompensatoria,
                                                 bool ADialogar, int ACopias)
{
    return EmiteAcordo(
        QStringLiteral("Covid_AcordoSuspensaoContrato.fr3"), QStringLiteral("Covid_Acordo_Suspensao_Contrato_"),
        AMatricula,
        [&](const TEmpregadoDocumento&) {
            QString t = QStringLiteral("Pelo presente instrumento, o empregador e o empregado acima qualificados, "
                                       "acordam em suspender temporariamente o contrato de trabalho, no período "
                                       "compreendido entre ") +
                        ADtIni + QStringLiteral(" e ") + ADtFim + QStringLiteral(" (") + APrazo +
                        QStringLiteral(" dias)") +
                        QStringLiteral(", nos termos do art. 8º da Medida Provisória 936, de 2020, em ") +
                        QStringLiteral("razão de Emergência de Saúde Pública Nacional ocasionada pela pandemia "
                                       "COVID-19.") +
                        Quebra2 + Beneficio;
            // The aid is optional. Zero or a negative value leaves the clause out, instead of
            // printing an aid of "0,00".
            if (AVrAjudaCompensatoria > 0)
                t += Quebra2 + AjudaCompensatoria(QStringLiteral("suspensão"), AVrAjudaCompensatoria);
            return t;
        },
        ALocalData, AArquivo, AFormato, ADialogar, ACopias);
}

// Reduced hours and pay. The reduction, the reduced hours and the reduced salary arrive as three
// separate values and none is derived from another here, so the caller must pass figures that
// agree.
QString TfReports::Covid_AcordoReducaoJornada(const QString& AMatricula, const QString& ADtIni,
                                              const QString& ADtFim, const QString& APrazo,
                                              const QString& ALocalData, const QString& AArquivo,
                                              const QString& AFormato, double AReducao, double AJornadaReduzida,
                                              double ASalarioReduzido, double AVrAjudaCompensatoria, bool ADialogar,
                                              int ACopias)
{
    return EmiteAcordo(
        QStringLiteral("Covid_AcordoReducaoSalarial.fr3"), QStringLiteral("Covid_Acordo_Reducao_Jornada_"),
        AMatricula,
        [&](const TEmpregadoDocumento&) {
            // The percentage in words counts only its whole part (25,5 reads "vinte e cinco").
            const QString percentual = NumeroPorExtenso(qint32(std::trunc(AReducao))).trimmed();
            // The percentage and the hours go through Numero, which drops idle decimals (110
            // prints "110 horas mensais"), while the salary goes through Quantia and keeps its two
            // decimals, followed by the amount in words.
            QString t = QStringLiteral("Pelo presente instrumento, o empregador e o empregado acima qualificados, "
                                       "acordam em reduzir temporariamente a jornada de trabalho e o salário, no "
                                       "período compreendido entre ") +
                        ADtIni + QStringLiteral(" e ") + ADtFim + QStringLiteral(" (") + APrazo +
                        QStringLiteral(" dias)") +
                        QStringLiteral(", nos termos do art. 7º da Medida Provisória 936, ") +
                        QStringLiteral("de 2020, em razão de Emergência de Saúde Pública Nacional ocasionada pela "
                                       "pandemia COVID-19, nos ") +
                        QStringLiteral("seguintes termos: ") + Quebra2 +
                        QStringLiteral("1) A redução da jornada e do salário será de ") + Numero(AReducao) +
                        QStringLiteral("% (") + percentual + QStringLiteral(" por cento);") + Quebra2 +
                        QStringLiteral("2) Durante a redução, a carga horária do empregado será de ") +
                        Numero(AJornadaReduzida) + QStringLiteral(" horas mensais;") + Quebra2 +
                        QStringLiteral("3) Durante a redução, o salário do empregado será de ") +
                        Quantia(ASalarioReduzido) + QStringLiteral(" (") + Extenso(ASalarioReduzido) + u')' + Quebra2 +
                        QStringLiteral("4) ") + Beneficio;
            // Being last, the optional item takes number 5 without disturbing the numbers of the
            // others. An item added before it would have to shift this one.
            if (AVrAjudaCompensatoria > 0)
                t += Quebra2 + QStringLiteral("5) ") + AjudaCompensatoria(QStringLiteral("redução"), AVrAjudaCompensatoria);
            return t;
        },
        ALocalData, AArquivo, AFormato, ADialogar, ACopias);
}
