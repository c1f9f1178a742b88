/*
 * Fills the templates of the letters to and from an employee and sends them to output. A document
 * method loads its template, reads the employee into a TEmpregadoDocumento through
 * LeEmpregadoDocumento, gives up with Vazio when there is no such employee, sets the template's
 * variables by name, and returns what the output call gives for the path it built. The generic
 * receipt is the exception: it works from its arguments alone. The methods share the loaded
 * template and the query fdm->DSEmpregado, so each one has to load and read again before it sets
 * anything. The small functions at the top keep wording alike across letters.
 */
#include "reports/ureports.h"
#include "reports/modulo/calculos.h"
#include "core/base/datas.h"
#include "core/dados/dataset.h"
#include "core/base/extenso.h"
#include "core/base/global.h"
#include "core/base/mascaras.h"
#include "core/base/numeros.h"
#include "core/base/textos.h"
#include "core/dac/udac.h"

// Letters, declarations, the notice of termination, the vacation notice and the
// free-text receipt: one page each, whose body is a text composed here from the
// employee's record and the caller's values.

namespace {

// Carriage return and line feed together, the line break used throughout the composed texts.
const QString Quebra = QStringLiteral("\r\n");

// The first break ends the current line, so Quebras(2) leaves one blank line between paragraphs
// and Quebras(3) leaves two.
QString Quebras(int n) { return Quebra.repeated(n); }

// "Senhora", "Senhor" or "Senhor(a)" by the recorded sex.
QString Saudacao(const QString& ASexo)
{
    // Trimmed and lowered first, so "Feminino " and "FEMININO" count as "feminino". An empty or
    // different value falls through to the form that fits both.
    const QString s = ASexo.trimmed().toLower();
    if (s == QLatin1String("feminino")) return QStringLiteral("Senhora");
    if (s == QLatin1String("masculino")) return QStringLiteral("Senhor");
    return QStringLiteral("Senhor(a)");
}

QString Portador(const QString& ASexo)
{
    // Has to accept the same values as Saudacao, or one letter could address a person one way and
    // describe them another.
    const QString s = ASexo.trimmed().toLower();
    if (s == QLatin1String("feminino")) return QStringLiteral("portadora");
    if (s == QLatin1String("masculino")) return QStringLiteral("portador");
    return QStringLiteral("portador(a)");
}

// A booklet number or series as five digits; nothing recorded prints nothing.
QString CincoDigitos(const QString& ANumero)
{
    const QString n = ANumero.trimmed();
    int v = 0;
    // Text that is not a plain number, such as one with letters, goes back trimmed but otherwise
    // as recorded, and so does a negative one.
    if (n.isEmpty() || !TryStrToInt(n, v) || v < 0) return n;
    // Padding only lengthens: "123" gives "00123" and "1234567" stays whole. Going through the
    // integer also drops extra zeros, so "0000123" gives "00123".
    return QString::number(v).rightJustified(5, u'0');
}

} // namespace

// Reads one employee, with the employer's name and CPF, into plain text fields. Returns false for
// a blank registration or one that is not found, and then leaves AEmpregado as it came in, so
// callers must stop on false. On success the query stays open on that record.
bool TfReports::LeEmpregadoDocumento(const QString& AMatricula, TEmpregadoDocumento& AEmpregado)
{
    TADQuery* q = fdm->DSEmpregado;
    // Closed before the blank check as well, so a refused call does not leave the record of the
    // previous employee open.
    q->Close();
    // Nothing of an earlier letter may be printed for no one.
    if (AMatricula.trimmed().isEmpty()) return false;
    // The condition is appended to the stock select text, so that select has to keep the alias the
    // column is written with and end where a condition may follow.
    q->SetSQLText(fdm->GetSelectText(QStringLiteral("DSEmpregado")) + Onde(QStringLiteral("A.MATRICULA"), AMatricula));
    q->Open();
    if (q->IsEmpty()) {
        q->Close();
        return false;
    }
    // Trims each field on reading, which lets the letters join the values with their own blanks
    // and commas and test them for emptiness directly.
    auto texto = [q](const char* nome) { return Campo(q, QString::fromLatin1(nome)).trimmed(); };
    AEmpregado.Matricula = texto("MATRICULA");
    AEmpregado.Nome = texto("NOME");
    AEmpregado.Sexo = texto("SEXO");
    AEmpregado.CPF = texto("CPF");
    AEmpregado.CTPSNumero = texto("CTPS_NUMERO");
    AEmpregado.CTPSSerie = texto("CTPS_SERIE");
    AEmpregado.CTPSUF = texto("CTPS_UF");
    // The dates are kept as text, ready to be put into sentences. An open contract is recognised
    // later by a blank DtDemissao.
    AEmpregado.DtAdmissao = Data(q->FieldByName(QStringLiteral("DT_ADMISSAO")));
    AEmpregado.DtDemissao = Data(q->FieldByName(QStringLiteral("DT_DEMISSAO")));
    AEmpregado.NIT = texto("NIT");
    AEmpregado.PISPASEP = texto("PIS_PASEP");
    // The employer's id is kept for LocalDataEmpregador, which looks up the city and state with
    // it.
    AEmpregado.IdEmpregador = texto("ID_EMPREGADOR");
    AEmpregado.NoEmpregador = texto("NO_EMPREGADOR");
    AEmpregado.CPFEmpregador = texto("CPF_EMPREGADOR");
    return true;
}

namespace {

// The booklet as the letters print it: "CTPS Número 00123 Série 00007 SP", padded
// or as stored; "CTPS não informada" when neither number nor series is recorded.
QString CTPSCarta(const QString& ANumero, const QString& ASerie, const QString& AUF, bool APreenche = true)
{
    // Number and series are padded separately, so a booklet with only one of them does not gain a
    // row of zeros for the other.
    return relatorios::CTPSNumeroSerie(APreenche ? CincoDigitos(ANumero) : ANumero,
                                       APreenche ? CincoDigitos(ASerie) : ASerie, AUF);
}

// The booklet inside a sentence: as the letters print it, or, with neither number
// nor series recorded, words that say so ("a CTPS de número e série não informados").
QString CTPSFrase(const QString& ANumero, const QString& ASerie, const QString& AUF, bool APreenche = true)
{
    // Asked without the state on purpose of the wording: a recorded UF alone still counts as a
    // booklet with neither number nor series. The fixed phrase is needed because the callers put
    // "da" or "a" in front of it.
    if (TextoCTPS(ANumero, ASerie) == CTPSNaoInformada)
        return QStringLiteral("CTPS de número e série não informados");
    return CTPSCarta(ANumero, ASerie, AUF, APreenche);
}

QString TextoCPF(const QString& ACPF)
{
    // The stored CPF is trimmed before the mask is applied, so that stray blanks do not take up
    // positions in it.
    return QStringLiteral("CPF: ") + AplicaMascara(ACPF.trimmed(), QStringLiteral("CPF"));
}

// The contract's period as the declarations write it after "período de": a
// contract still open runs "até a presente data".
QString TextoPeriodo(const QString& AAdmissao, const QString& ADemissao)
{
    // With admission 01/02/2020 and no dismissal this gives "01/02/2020 até a presente data"; with
    // dismissal 31/03/2023 it gives "01/02/2020 a 31/03/2023".
    if (ADemissao.trimmed().isEmpty()) return AAdmissao + QStringLiteral(" até a presente data");
    return AAdmissao + QStringLiteral(" a ") + ADemissao;
}

} // namespace

// Builds the line that stands over a signature from the employer's city and state and the date in
// words, separated by commas. It needs the IdEmpregador that LeEmpregadoDocumento fills in, so it
// can only be called after a successful read.
QString TfReports::LocalDataEmpregador(const TEmpregadoDocumento& AEmpregado, TDateTime AData)
{
    // Both columns come from the same employer; only the column name changes between the two
    // calls.
    const auto campo = [&](const QString& coluna) {
        return fdm->RecuperaEmpregador(AEmpregado.IdEmpregador, coluna, QStringLiteral("Default"));
    };
    return JuntaPreenchidos({campo(QStringLiteral("CIDADE")), campo(QStringLiteral("ESTADO")), DataPorExtenso(AData)},
                            QStringLiteral(", "));
}

// The employer's declaration about a former or present employee. The wording follows the record:
// sex chooses "portador" or "portadora", and the dismissal date decides whether the period is
// closed. Only the addressee and the place and date come from the caller.
QString TfReports::CartaReferencia(const QString& AMatricula, const QString& ADestinatario, const QString& ALocalData,
                                   const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("CartaReferencia.fr3"));
    TEmpregadoDocumento e;
    // Nothing is set or sent to output for an unknown employee; the caller gets Vazio instead of a
    // path. The other letters keep the same rule.
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    // The booklet unpadded here, as stored.
    DefineTexto(QStringLiteral("Texto"),
                QStringLiteral("Declaro que ") + e.Nome.toUpper() + QStringLiteral(", ") + Portador(e.Sexo) + u' ' +
                    QStringLiteral("da ") + CTPSFrase(e.CTPSNumero, e.CTPSSerie, e.CTPSUF, false) +
                    QStringLiteral(", trabalhou ") + QStringLiteral("em minha residência no período de ") +
                    TextoPeriodo(e.DtAdmissao, e.DtDemissao) +
                    QStringLiteral(", tendo revelado, durante esse período, ") +
                    QStringLiteral("bons hábitos e boas maneiras no desempenho de suas funções."));
    // Place and date are printed as the caller worded them; they are not rebuilt from the
    // employer's record as in the vacation notice.
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    DefineTexto(QStringLiteral("Destinatario"), ADestinatario);
    DefineTexto(QStringLiteral("No_Empregador"), e.NoEmpregador);
    DefineTexto(QStringLiteral("CPF_Empregador"), TextoCPF(e.CPFEmpregador));
    // The file is named from the registration and name just read, not from the argument, so blanks
    // typed around the registration do not reach the path.
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Carta_Referencia_"), e.Matricula, e.Nome),
                        AFormato, ADialogar, ACopias);
}

// A written warning. AQtDiasSuspensao is not a penalty applied now but the one announced for a
// repeated fault; it goes into the sentence as text, so "3" prints "de 3 dia(s)".
QString TfReports::CartaAdvertencia(const QString& AMatricula, const QString& AMotivo, const QString& AQtDiasSuspensao,
                                    const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                                    bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("CartaAdvertencia.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    // AMotivo forms a paragraph of its own between blank lines and is printed as given, including
    // its punctuation.
    DefineSimples(QStringLiteral("Texto"),
                  Saudacao(e.Sexo) + u' ' + e.Nome.toUpper() + u',' + Quebras(3) +
                      QStringLiteral("Vimos, pela presente, fazer a advertência descrita abaixo:") + Quebras(2) +
                      AMotivo + Quebras(2) +
                      QStringLiteral("Esclarecemos que, caso a falta se repita, poderemos aplicar pena de suspensão ") +
                      QStringLiteral("de ") + AQtDiasSuspensao + QStringLiteral(" dia(s)."));
    // Both parties are identified below the body, the employer by CPF and the employee by work
    // booklet.
    DefineTexto(QStringLiteral("No_Empregador"), e.NoEmpregador);
    DefineTexto(QStringLiteral("CPF_Empregador"), TextoCPF(e.CPFEmpregador));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    DefineTexto(QStringLiteral("No_Empregado"), e.Nome);
    DefineTexto(QStringLiteral("CTPS_Empregado"), CTPSCarta(e.CTPSNumero, e.CTPSSerie, e.CTPSUF));
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Carta_Advertencia_"), e.Matricula, e.Nome),
                        AFormato, ADialogar, ACopias);
}

// The disciplinary suspension itself, where CartaAdvertencia only announces one. The number of
// days and the first day are text from the caller and are neither parsed nor checked against each
// other, so they have to arrive in the form they should be read in.
QString TfReports::CartaSuspensao(const QString& AMatricula, const QString& AMotivo, const QString& AQtDiasSuspensao,
                                  const QString& ADtInicioSuspensao, const QString& ALocalData, const QString& AArquivo,
                                  const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("CartaSuspensao.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    // The salutation and the layout follow CartaAdvertencia; the closing paragraph warns of
    // dismissal for just cause instead of suspension.
    DefineSimples(QStringLiteral("Texto"),
                  Saudacao(e.Sexo) + u' ' + e.Nome.toUpper() + u',' + Quebras(3) +
                      QStringLiteral("Vimos, pela presente, aplicar pena de suspensão disciplinar decorrente da ") +
                      QStringLiteral("falta abaixo descrita:") + Quebras(2) + AMotivo + Quebras(2) +
                      QStringLiteral("Informamos que a suspensão será de ") + AQtDiasSuspensao +
                      QStringLiteral(" dia(s), devendo ser cumprida ") + QStringLiteral("a partir do dia ") +
                      ADtInicioSuspensao + u'.' + Quebras(2) +
                      QStringLiteral("Esclarecemos, ainda, que a reincidência de procedimentos semelhantes poderá ") +
                      QStringLiteral("configurar justa causa para a rescisão do contrato de trabalho."));
    // These are the same five variables as in CartaAdvertencia; the two templates differ in file
    // but are filled alike.
    DefineTexto(QStringLiteral("No_Empregador"), e.NoEmpregador);
    DefineTexto(QStringLiteral("CPF_Empregador"), TextoCPF(e.CPFEmpregador));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    DefineTexto(QStringLiteral("No_Empregado"), e.Nome);
    DefineTexto(QStringLiteral("CTPS_Empregado"), CTPSCarta(e.CTPSNumero, e.CTPSSerie, e.CTPSUF));
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Carta_Suspensao_"), e.Matricula, e.Nome),
                        AFormato, ADialogar, ACopias);
}

// Calls an absent employee back to work. Apart from the salutation the text is fixed, so there is
// no reason or absence date to pass in.
QString TfReports::CartaConvite(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                                const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("CartaConvite.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    // The name as recorded here, not in capitals.
    DefineSimples(QStringLiteral("Texto"),
                  Saudacao(e.Sexo) + u' ' + e.Nome + u',' + Quebras(4) +
                      QStringLiteral("Em virtude de sua ausência injustificada e continuada ao serviço e ") +
                      QStringLiteral("considerando que a sua função é de extrema necessidade em nossa residência ") +
                      QStringLiteral("e as suas faltas têm provocado tumulto em nossa vida familiar, ") +
                      QStringLiteral("vimos, por meio desta, solicitar o seu imediato comparecimento ao ") +
                      QStringLiteral("trabalho para assumir as suas funções larivescas, visto que é intolerável a ") +
                      QStringLiteral("situação criada por V.Sa.") + Quebras(2) +
                      QStringLiteral("O não comparecimento significará abandono de emprego o que, desde já, nos ") +
                      QStringLiteral("autoriza a contratar outra pessoa para assumir a sua função, devendo a sua ") +
                      QStringLiteral("demissão se dar por justa causa.") + Quebras(2) +
                      QStringLiteral("Esperando suas providências, subscrevemo-nos."));
    // Only the employer is identified under the text: the employee appears in the salutation
    // alone, and no booklet is set for this template.
    DefineTexto(QStringLiteral("No_Empregador"), e.NoEmpregador);
    DefineTexto(QStringLiteral("CPF_Empregador"), TextoCPF(e.CPFEmpregador));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Carta_Convite_"), e.Matricula, e.Nome),
                        AFormato, ADialogar, ACopias);
}

// The employee's request to turn a third of the vacation into pay. The body is the same for
// everyone; the record serves only the signature lines and the file name.
QString TfReports::SolicitacaoAbono(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                                    const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("SolicitacaoAbono.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    // The break in mid-sentence is part of the layout: the second line starts at "em abono
    // pecuniário".
    DefineSimples(QStringLiteral("Texto"),
                  QStringLiteral("Solicito, nos termos do Art. 143 da CLT, a conversão de 1/3 do meu período "
                                 "aquisitivo de férias ") +
                      Quebra + QStringLiteral("em abono pecuniário."));
    // The request comes from the employee, so no employer variable is set here.
    DefineTexto(QStringLiteral("No_Empregado"), e.Nome);
    DefineTexto(QStringLiteral("CTPS_Empregado"), CTPSCarta(e.CTPSNumero, e.CTPSSerie, e.CTPSUF));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Solicitacao_Abono_"), e.Matricula, e.Nome),
                        AFormato, ADialogar, ACopias);
}

// The employee's statement that the weekly rests were taken and the amounts due were received. It
// can be issued while the contract is still open, because TextoPeriodo then closes the period with
// "até a presente data".
QString TfReports::DeclaracaoQuitacao(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                                      const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("DeclaracaoQuitacao.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    // The employer is named inside the sentence, in capitals, and so does not need a variable of
    // its own below.
    DefineSimples(QStringLiteral("Texto"),
                  QStringLiteral("Declaro, para os devidos fins, que, durante o período de ") +
                      TextoPeriodo(e.DtAdmissao, e.DtDemissao) +
                      QStringLiteral(", em que trabalhei na residência do empregador ") + e.NoEmpregador.toUpper() +
                      QStringLiteral(", ") + QStringLiteral("gozei de todos os repousos semanais remunerados.") +
                      Quebras(2) + QStringLiteral("Outrossim, declaro que, recebi todos os valores previstos em lei."));
    DefineTexto(QStringLiteral("No_Empregado"), e.Nome);
    DefineTexto(QStringLiteral("CTPS_Empregado"), CTPSCarta(e.CTPSNumero, e.CTPSSerie, e.CTPSUF));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Declaracao_Quitacao_"), e.Matricula, e.Nome),
                        AFormato, ADialogar, ACopias);
}

// Receipt for the booklet handed to the employer: the employee is named in the text and the
// employer is identified below it. RestituicaoCTPS is the reverse of this one, so a change of
// wording here usually has its counterpart there.
QString TfReports::EntregaCTPS(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                               const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("EntregaCTPS.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    // CTPSFrase and not CTPSCarta, since the booklet stands in mid-sentence: with nothing recorded
    // it reads "a CTPS de número e série não informados" and not "a CTPS não informada".
    DefineSimples(QStringLiteral("Texto"),
                  QStringLiteral("Declaro haver recebido de ") + e.Nome.toUpper() + QStringLiteral(", a ") +
                      CTPSFrase(e.CTPSNumero, e.CTPSSerie, e.CTPSUF) +
                      QStringLiteral(", para fazer as anotações determinadas pela legislação em vigor.") + Quebra);
    DefineTexto(QStringLiteral("No_Empregador"), e.NoEmpregador);
    DefineTexto(QStringLiteral("CPF_Empregador"), TextoCPF(e.CPFEmpregador));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Entrega_CTPS_"), e.Matricula, e.Nome),
                        AFormato, ADialogar, ACopias);
}

// Receipt for the booklet given back: the employer is named in the text and the employee is
// identified below it.
QString TfReports::RestituicaoCTPS(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                                   const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("RestituicaoCTPS.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    // An unrecorded booklet is worded differently in the two places it appears: CTPSFrase gives a
    // phrase for the sentence, while CTPSCarta below gives "CTPS não informada".
    DefineSimples(QStringLiteral("Texto"),
                  QStringLiteral("Recebi de ") + e.NoEmpregador.toUpper() + QStringLiteral(", a ") +
                      CTPSFrase(e.CTPSNumero, e.CTPSSerie, e.CTPSUF) +
                      QStringLiteral(", com as devidas anotações legais.") + Quebra);
    DefineTexto(QStringLiteral("No_Empregado"), e.Nome);
    DefineTexto(QStringLiteral("CTPS_Empregado"), CTPSCarta(e.CTPSNumero, e.CTPSSerie, e.CTPSUF));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    return SaidaFormato(CaminhoEmpregado(AArquivo, QStringLiteral("Restituicao_CTPS_"), e.Matricula, e.Nome),
                        AFormato, ADialogar, ACopias);
}

// The employee's request for transport vouchers, with the acknowledgement of the discount and of
// the rules of use. AQtDiaria is the number of vouchers a day and enters the sentence as text,
// without a check that it is a number.
QString TfReports::SolicitacaoValeTransporte(const QString& AMatricula, const QString& AQtDiaria,
                                             const QString& ALocalData, const QString& AArquivo,
                                             const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("SolicitacaoValeTransporte.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    DefineSimples(
        QStringLiteral("Texto"),
        QStringLiteral("Eu, ") + e.Nome + QStringLiteral(", tendo interesse ") +
            QStringLiteral("em receber Vale-transporte, e estando ciente do percentual máximo de custeio ") +
            QStringLiteral("de 6% (seis por cento), sujeito a desconto no meu salário, nos ") +
            QStringLiteral("termos da Lei n. 7.418/85, declaro que:") + Quebras(2) +
            QStringLiteral("a) Necessito de uma quantidade diária de ") + AQtDiaria +
            QStringLiteral(" vales-transporte para o deslocamento residência-trabalho") + Quebra +
            QStringLiteral("e vice-versa.") + Quebras(2) + QStringLiteral("Declaro ainda ter total ciência de que:") +
            Quebras(2) + QStringLiteral("a) O vale-transporte deve ser utilizado efetiva e exclusivamente ") +
            QStringLiteral("para o deslocamento residência-trabalho e vice-versa;") + Quebra +
            QStringLiteral("b) O uso indevido do Vale-transporte ou falsidade da presente declaração ") +
            QStringLiteral("constitui falta grave para demissão;") + Quebra +
            QStringLiteral("c) Devo informar ao empregador qualquer alteração que ocorra na ") +
            QStringLiteral("informação acima.") + Quebras(2) + QStringLiteral("Por ser verdade, firmo a presente declaração."));
    // Set from the same record as the name in the opening line, so the text and the signature
    // cannot name different people.
    DefineTexto(QStringLiteral("No_Empregado"), e.Nome);
    DefineTexto(QStringLiteral("CTPS_Empregado"), CTPSCarta(e.CTPSNumero, e.CTPSSerie, e.CTPSUF));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    return SaidaFormato(
        CaminhoEmpregado(AArquivo, QStringLiteral("Solicitacao_Vale_Transporte_"), e.Matricula, e.Nome), AFormato,
        ADialogar, ACopias);
}

// The employee's waiver of transport vouchers. AMotivo is a key and not a text to print:
// "Transporte", "Proximidade" and "Dorme" each choose a ready paragraph, and they are compared
// exactly, capitals included.
QString TfReports::DesistenciaValeTransporte(const QString& AMatricula, const QString& AMotivo,
                                             const QString& ALocalData, const QString& AArquivo,
                                             const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("DesistenciaValeTransporte.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    QString motivo;
    if (AMotivo == QLatin1String("Transporte"))
        motivo = QStringLiteral("Pelo presente instrumento valho-me da opção de renunciar ao sistema de "
                                "Vale-transporte em virtude de ter transporte próprio para o deslocamento da minha "
                                "residência até o meu local de trabalho, não afetando, desta forma, o meu salário "
                                "básico.");
    else if (AMotivo == QLatin1String("Proximidade"))
        motivo = QStringLiteral("Pelo presente instrumento valho-me da opção de renunciar ao sistema de "
                                "Vale-transporte tendo em vista a proximidade da minha residência e o meu local de "
                                "trabalho, não afetando, desta forma, o meu salário básico.");
    else if (AMotivo == QLatin1String("Dorme"))
        motivo = QStringLiteral("Pelo presente instrumento valho-me da opção de renunciar ao sistema de "
                                "Vale-transporte, já que durmo no meu local de trabalho, não afetando, desta forma, o "
                                "meu salário básico.");
    // Another motive prints the declaration with no text.
    QString texto;
    // The two closing paragraphs are added only to a chosen motive; on their own they would speak
    // of a decision the page does not state.
    if (!motivo.isEmpty())
        texto = motivo + Quebras(2) + QStringLiteral("Esta decisão é válida enquanto não necessitar desse recurso legal.") +
                Quebras(2) +
                QStringLiteral("A opção, que é por tempo indeterminado e retroativa à data da minha admissão, é a "
                               "expressão da minha livre e espontânea vontade.");
    // Set even when blank, so the variable is given a value on every path.
    DefineSimples(QStringLiteral("Texto"), texto);
    DefineTexto(QStringLiteral("No_Empregado"), e.Nome);
    DefineTexto(QStringLiteral("CTPS_Empregado"), CTPSCarta(e.CTPSNumero, e.CTPSSerie, e.CTPSUF));
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    return SaidaFormato(
        CaminhoEmpregado(AArquivo, QStringLiteral("Desistencia_Vale_Transporte_"), e.Matricula, e.Nome), AFormato,
        ADialogar, ACopias);
}

// Composes the notice of termination from two keys: AIniciativa says who ends the contract
// ("Empregador", "Empregado" or "Ambos") and ATipo whether the notice is worked or paid
// ("Trabalhado" or "Indenizado"). Together they choose title, text and options, while the
// initiative alone decides who signs and who receives. The keys are compared exactly; an
// initiative outside the three leaves title and text blank.
QString TfReports::AvisoPrevio(const QString& AIniciativa, const QString& ATipo, const QString& AMatricula,
                               const QString& ADtInicio, const QString& ADtFim, const QString& ADtPagamento,
                               const QString& /*AQtDiasAviso*/, const QString& AQtDiasCorridos,
                               const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                               bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("AvisoPrevio.fr3"));
    // A notice without a start date takes its end date as the start. The result is used for the
    // printed start, for the date in the place line and for the month in the file name, so the
    // three agree.
    const QString dtInicio = ADtInicio.trimmed().isEmpty() ? ADtFim : ADtInicio;
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;

    // The line the notice window shows, as the user may have changed it.
    const QString localData = !ALocalData.trimmed().isEmpty()
                                  ? ALocalData
                                  : LocalDataEmpregador(e, StrToDate(dtInicio.trimmed()));
    // Both CPFs are prepared once here and assigned to issuer and receiver at the end, according
    // to the initiative.
    const QString cpfEmpregado = TextoCPF(e.CPF);
    const QString cpfEmpregador = TextoCPF(e.CPFEmpregador);

    // Turns the whole letter round: salutation, issuer and receiver depend on it. An agreement
    // ("Ambos") counts as not the employee's, so it is issued by the employer and addressed to the
    // employee.
    const bool empregado = AIniciativa == QLatin1String("Empregado");
    // The letter salutes whom it is sent to: the employee's own notice goes to the
    // employer, whose sex the record does not keep.
    QString vocativo;
    // The names are in capitals in the salutation, while the issuer and receiver lines print them
    // as recorded.
    if (empregado)
        vocativo = QStringLiteral("Senhor(a) ") + e.NoEmpregador.toUpper() + u',';
    else if (e.Sexo.trimmed().toLower() == QLatin1String("masculino"))
        vocativo = QStringLiteral("Senhor ") + e.Nome.toUpper() + u',';
    else
        vocativo = QStringLiteral("Senhor(a) ") + e.Nome.toUpper() + u',';

    const bool trabalhado = ATipo == QLatin1String("Trabalhado");
    const bool indenizado = ATipo == QLatin1String("Indenizado");
    // All three start blank and are filled only by the branch that applies; opcao is used by a
    // single case, the employer's worked notice.
    QString titulo, texto, opcao;
    // Termination by agreement: both types share the opening and the FGTS items, and the paid
    // notice adds its own items around them.
    if (AIniciativa == QLatin1String("Ambos")) {
        titulo = QStringLiteral("NOTIFICAÇÃO DE AVISO PRÉVIO - Acordo entre as partes");
        const QString abertura = QStringLiteral("Comunico, por meio desta, o encerramento do vínculo empregatício "
                                                "firmado em ") +
                                 e.DtAdmissao + QStringLiteral(", conforme dispõe o artigo 484-A da CLT.") + Quebras(2) +
                                 QStringLiteral("Por esta decisão, de comum acordo, V.Sa. está ciente de que: ") +
                                 Quebras(2);
        // Kept apart because both types print it. It ends without a break, so the paid notice adds
        // one before its last item.
        const QString fgts = QStringLiteral("- Receberá 20% da multa do FGTS ") + Quebra +
                             QStringLiteral("- Receberá 80% do saldo do FGTS ") + Quebra +
                             QStringLiteral("- Não terá direito ao seguro desemprego") + Quebra +
                             QStringLiteral("- As demais verbas serão pagas integralmente.");
        // A paid notice first lists half of the notice pay, then the FGTS items, then the day of
        // payment. A worked one lists the FGTS items only, so ADtPagamento is not printed.
        if (trabalhado)
            texto = abertura + fgts;
        else if (indenizado)
            texto = abertura + QStringLiteral("- Receberá 50% do aviso prévio ") + Quebra + fgts + Quebra +
                    QStringLiteral("- Deverá comparecer ao local de trabalho em ") + ADtPagamento +
                    QStringLiteral(" para que lhe sejam ") + QStringLiteral("pagos os direitos rescisórios.");
    } else if (AIniciativa == QLatin1String("Empregador")) {
        titulo = QStringLiteral("NOTIFICAÇÃO DE AVISO PRÉVIO - Empregador");
        // The worked notice speaks of the "período acima mencionado", which relies on the
        // Dt_Inicio and Dt_Fim variables set further down.
        if (trabalhado) {
            texto = QStringLiteral("Comunico que V.Sa. deverá cumprir aviso prévio no período acima mencionado, uma "
                                   "vez que os serviços relativos ao nosso contrato de trabalho, firmado em ") +
                    e.DtAdmissao + QStringLiteral(", não são mais necessários.") + Quebras(2) +
                    QStringLiteral("Durante esse período, V.Sa. terá direito a optar pela redução em duas horas ") +
                    QStringLiteral("em sua jornada diária de trabalho ou faltar por ") + AQtDiasCorridos +
                    QStringLiteral(" dias corridos, ") +
                    QStringLiteral("ao fim do período, sem prejuízo da remuneração que lhe for devida.");
            // The two boxes repeat the choice offered in the text, two hours less a day or
            // AQtDiasCorridos days off at the end. With "7" both places say "7 dias corridos", so
            // they have to be changed together.
            opcao = QStringLiteral("[    ] Opto por faltar ") + AQtDiasCorridos + QStringLiteral(" dias corridos    ") +
                    QStringLiteral("[    ] Opto pela redução da jornada de trabalho em duas horas");
        } else if (indenizado) {
            // Here the employee is released from working the notice, so there is nothing to choose
            // and the day of payment takes the place of the options.
            texto = QStringLiteral("Comunico a V.Sa. que os serviços relativos ao nosso contrato de trabalho, firmado "
                                   "em ") +
                    e.DtAdmissao + QStringLiteral(", não são mais necessários.") + Quebras(2) +
                    QStringLiteral("Assim sendo, V.Sa. fica dispensada de cumprir aviso prévio, que será indenizado, ") +
                    QStringLiteral("devendo comparecer ao local de trabalho em ") + ADtPagamento +
                    QStringLiteral(" para que lhe sejam ") + QStringLiteral("pagos os direitos rescisórios.");
        }
    } else if (empregado) {
        titulo = QStringLiteral("NOTIFICAÇÃO DE AVISO PRÉVIO - Empregado");
        // The employee's own notice is written in the first person. Worked, it states that the
        // working day is not reduced, so no options are offered; paid, it names ADtFim as the day
        // the services stop and asks to be released from the notice.
        if (trabalhado)
            texto = QStringLiteral("Por motivos de natureza particular, comunico a V.Sa. que, no período acima "
                                   "mencionado, estarei cumprindo aviso prévio, uma vez que não mais poderei continuar "
                                   "a prestar os serviços relativos ao nosso contrato de trabalho firmado em ") +
                    e.DtAdmissao + u'.' + Quebras(2) +
                    QStringLiteral("Até a data final do aviso, estarei cumprindo normalmente as minhas funções, ") +
                    QStringLiteral("sem redução da jornada de trabalho, ") +
                    QStringLiteral("uma vez que é minha a iniciativa da comunicação de aviso prévio.");
        else if (indenizado)
            texto = QStringLiteral("Por motivos de natureza particular, comunico a V.Sa. que, a partir dessa data (") +
                    ADtFim + QStringLiteral(") não mais poderei continuar a prestar os serviços ") +
                    QStringLiteral("relativos ao nosso contrato de trabalho firmado em ") + e.DtAdmissao + u'.' +
                    Quebras(2) +
                    QStringLiteral("Outrossim, solicito-lhe a dispensa do cumprimento do aviso prévio a que ") +
                    QStringLiteral("estou sujeito pela Constituição Federal.");
    }

    // Title, text and options are set whichever branch ran, blank ones included.
    DefineTexto(QStringLiteral("Titulo"), titulo);
    DefineSimples(QStringLiteral("Texto"), texto);
    DefineTexto(QStringLiteral("Opcao"), opcao);
    DefineTexto(QStringLiteral("Vocativo"), vocativo);
    // The start carries the fallback to the end date, so a notice given with an end date only
    // shows the same day on both lines.
    DefineTexto(QStringLiteral("Dt_Inicio"), QStringLiteral("Data Início: ") + dtInicio);
    DefineTexto(QStringLiteral("Dt_Fim"), QStringLiteral("Data Fim:   ") + ADtFim);
    // With "Empregado" the employee is the issuer and the employer the receiver; with the other
    // initiatives it is the other way round. The four lines follow the same flag so that each name
    // keeps its own CPF.
    DefineTexto(QStringLiteral("Emissor"), empregado ? e.Nome : e.NoEmpregador);
    DefineTexto(QStringLiteral("CPF_Emissor"), empregado ? cpfEmpregado : cpfEmpregador);
    DefineTexto(QStringLiteral("Receptor"), empregado ? e.NoEmpregador : e.Nome);
    DefineTexto(QStringLiteral("CPF_Receptor"), empregado ? cpfEmpregador : cpfEmpregado);
    DefineTexto(QStringLiteral("Local_Data"), localData);
    // Named after the notice's month, as the runs name their documents: a later
    // notice for the same person does not take the place of an earlier one.
    TDateTime data = 0;
    // A start of 15/03/2024 passes "2024" and "3", the month without a leading zero. When the
    // start is not a valid date there is no month to name the file after, and the plain employee
    // path is used; the prefix then loses its leading underscore.
    const QString caminho =
        TryStrToDate(dtInicio.trimmed(), data)
            ? CaminhoMesEmpregado(AArquivo, QString::number(RetornaAno(data)), QString::number(RetornaMes(data)),
                                  QStringLiteral("_Aviso_Previo_"), e.Matricula, e.Nome)
            : CaminhoEmpregado(AArquivo, QStringLiteral("Aviso_Previo_"), e.Matricula, e.Nome);
    // The one output call serves both kinds of path.
    return SaidaFormato(caminho, AFormato, ADialogar, ACopias);
}

// Tells the employee when the vacation runs, which acquisition period it belongs to and when work
// resumes. Unlike the letters it can go out in two ways, by a format name or by separate flags, so
// the same document serves callers of either kind.
QString TfReports::NotificacaoFerias(const QString& AMatricula, const QString& ADtIniFerias,
                                     const QString& ADtFimFerias, const QString& ADtIniPeriodo,
                                     const QString& ADtFimPeriodo, const QString& AArquivo, const QString& AFormato,
                                     bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir,
                                     bool ADialogar, int ACopias, bool ALiberaPDF)
{
    CarregaModelo(QStringLiteral("NotificacaoFerias.fr3"));
    TEmpregadoDocumento e;
    if (!LeEmpregadoDocumento(AMatricula, e)) return Vazio;
    // The day after the last vacation day, counted on the calendar: an end on 31/01/2025 gives
    // 01/02/2025. Weekends and holidays are not skipped. This is the only one of the dates that is
    // parsed; the others are printed as given, so ADtFimFerias has to be a valid date.
    const QString retorno = DateToStr(StrToDate(ADtFimFerias.trimmed()) + 1);
    DefineTexto(QStringLiteral("Titulo"), QStringLiteral("NOTIFICAÇÃO DE FÉRIAS"));
    DefineTexto(QStringLiteral("Empregador"), e.NoEmpregador);
    DefineTexto(QStringLiteral("Cpf_Empregador"), TextoCPF(e.CPFEmpregador));
    DefineTexto(QStringLiteral("Dt_Inicio"), ADtIniFerias);
    DefineTexto(QStringLiteral("Dt_Fim"), ADtFimFerias);
    DefineTexto(QStringLiteral("Empregado"), e.Nome);
    // Uses TextoCTPS directly with its own "CTPS: " in front, because CTPSCarta already begins
    // with "CTPS". Number and series are passed as stored and the state is left out.
    DefineTexto(QStringLiteral("CTPS_Empregado"),
                QStringLiteral("CTPS: ") + TextoCTPS(e.CTPSNumero, e.CTPSSerie));
    // Where and when the notice is handed over: the date the employee signs under
    // proves the 30 days' notice.
    DefineTexto(QStringLiteral("Local_Data"), LocalDataEmpregador(e, Date()));
    // The return day is worked out from the same end date that is printed as Dt_Fim, so the two
    // stay one day apart.
    DefineSimples(QStringLiteral("Texto"),
                  QStringLiteral("Comunico a V.Sa. a concessão de suas férias, no período acima mencionado, "
                                 "correspondentes ao período aquisitivo de ") +
                      ADtIniPeriodo + QStringLiteral(" a ") + ADtFimPeriodo + u'.' + Quebras(2) +
                      QStringLiteral("Informo que V.Sa. deverá retornar ao trabalho no dia ") + retorno + u'.');
    const QString caminho = CaminhoEmpregado(AArquivo, QStringLiteral("Notificacao_Ferias_"), e.Matricula, e.Nome);
    // A format name takes precedence: the flags for PDF, HTML, viewing and printing, and
    // ALiberaPDF, count only when AFormato is blank. Both ways use the same path.
    if (!AFormato.trimmed().isEmpty()) return SaidaFormato(caminho, AFormato, ADialogar, ACopias);
    return SaidaFlags(caminho, AGerarPDF, AGerarHTML, AVisualizar, AImprimir, ADialogar, ACopias, ALiberaPDF);
}

// A receipt between any two parties. It reads no employee, so there is no early return and the
// names, the document and the place line are printed as the caller gives them. AFavorecido is the
// one the money was received from in the sentence, and AEmissor is the one identified below it.
QString TfReports::ReciboGenerico(const QString& AEmissor, const QString& ADocumento, const QString& AFavorecido,
                                  const QString& ALocalData, const QString& ATexto, double AValor,
                                  const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias)
{
    CarregaModelo(QStringLiteral("ReciboGenerico.fr3"));
    // Formatted once for the sentence and for the separate Valor field, so both show the same
    // figure. The trim keeps any padding from the formatter from opening a gap after "R$".
    const QString valor = QStringLiteral("R$ ") + Valor(AValor).trimmed();
    // The amount is written in figures and then in words between brackets, and both come from
    // AValor. ATexto, what the payment refers to, follows as a paragraph of its own.
    DefineSimples(QStringLiteral("Texto"), QStringLiteral("Recebi de ") + AFavorecido +
                                               QStringLiteral(" a importância de ") + valor + QStringLiteral(" (") +
                                               ExtensoMonetario(Currency(AValor)) + QStringLiteral(") referente a: ") +
                                               Quebras(2) + ATexto);
    DefineTexto(QStringLiteral("Valor"), valor);
    DefineTexto(QStringLiteral("Local_Data"), ALocalData);
    DefineTexto(QStringLiteral("Emissor"), AEmissor);
    DefineTexto(QStringLiteral("Documento"), ADocumento);
    // With no registration to go by, the file is named after AFavorecido; neither the amount nor
    // the date takes part in the name.
    return SaidaFormato(Caminho(AArquivo, QStringLiteral("Recibo_"), AFavorecido), AFormato, ADialogar, ACopias);
}
