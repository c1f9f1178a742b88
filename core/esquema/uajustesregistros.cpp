/*
 * Corrects stored payroll rows in place, and in one case a foreign key, by running SQL through a
 * TfDAC. The bool functions, directly or through AjustaFGTS and AjustaOJ394, stop early once
 * VersaoBancoInicial or ReleaseBanco has reached their threshold, and otherwise hand GravaAjuste a
 * block that reads candidate rows and updates them one by one or in bulk. They return true whether
 * or not anything was changed, so problems surface as exceptions. Some adjustments read columns
 * that others fill: AjustaSimples depends on the MOTIVO written by AjustaMotivoRescisao, and
 * ConverteFeriasFracoes copies the weekly hours set by AjustaCargaHorariaFerias.
 */
#include "uajustesrelease.h"
#include "core/base/datahora.h"
#include "core/base/datas.h"
#include "core/base/numeros.h"
#include "core/dac/udac.h"
#include "core/esquema/uversaobanco.h"
#include "platform/excecao.h"
#include "core/dados/fbcliente.h"
#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringList>

// Fix-ups of rows and keys that releases before this one wrote differently.

namespace {

const QString kDefault = QStringLiteral("Default");
// Given to reads and writes alike, so that a select inside a loop goes through the same channel as
// the updates around it.
const QString kUpdate = QStringLiteral("Update");

// One statement of a fix-up; its failure leaves as `mensagem` when one is given,
// else as the database raised it.
void Executa(TfDAC& dac, const QString& sql, const QString& mensagem = {})
{
    // Without a message the call stays outside the try block, so the exception reaches the caller
    // with its type and text unchanged.
    if (mensagem.isEmpty()) {
        dac.ComandoExecute(sql, kUpdate);
        return;
    }
    try {
        dac.ComandoExecute(sql, kUpdate);
    } catch (const std::exception& e) {
        // The original exception goes into the new text, so the database's reason is kept next to
        // the message. The type becomes Exception whatever was caught.
        throw Exception(MensagemComMotivo(mensagem, e));
    }
}

// Steps to the first of the next month and back one day, which takes care of month lengths and
// leap years: 2/2016 goes to 01/03/2016 and then 29/02/2016. A year and month that form no date,
// such as month 13, give a null QDate, which callers must test before comparing.
QDate UltimoDiaMes(int ano, int mes)
{
    const QDate primeiro(ano, mes, 1);
    return primeiro.isValid() ? primeiro.addMonths(1).addDays(-1) : QDate();
}

// The result rows before the FGTS option lose their FGTS, and the FGTS guide rows
// of those months go; an employee who never opted loses all of them.
struct ResultadoFGTS {
    QString tabela;
    int tipo;             // kind of the FGTS rows; 0: by instalment, 3 for the first, 7 for the second
    QString erroZera;     // empty: the database's own error
    QString erroApaga;
};

// Shared by the salary, vacation and thirteenth-salary adjustments, which differ in table, FGTS
// kind and error texts. Zeroing values and deleting guides give the same result when repeated. The
// block holds r by reference, and r is a temporary of the caller, so the work has to run before
// this function returns.
void AjustaFGTS(const ResultadoFGTS& r)
{
    if (VersaoBancoInicial >= 7) return;
    GravaAjuste([&r](TfDAC& dac) {
        const QString zera = QStringLiteral(" update ") + r.tabela +
                             QStringLiteral(" set PC_FGTS = 0, VR_BASE_FGTS = 0, VR_FGTS = 0 ");
        // Kind 0 changes three things below: the instalment is read with the rows, it replaces the
        // month in the row key, and it decides the kind of guide to delete.
        const bool decimo = r.tipo == 0;
        auto empregados = dac.GetSelectDataSet(
            QStringLiteral(" select MATRICULA, DT_OPCAO_FGTS    from EMPREGADO   order by MATRICULA "), kUpdate);
        for (empregados->First(); !empregados->Eof(); empregados->Next()) {
            const QString matricula = ChaveSQL(empregados->FieldByName(QStringLiteral("MATRICULA"))->AsString());
            TField* campoOpcao = empregados->FieldByName(QStringLiteral("DT_OPCAO_FGTS"));
            // With no option date there is nothing to compare month by month, so one update and
            // one delete cover the employee's whole history. For kind 0 the delete names both 3
            // and 7, since no single instalment is being looked at.
            if (campoOpcao->IsNull()) {
                Executa(dac, zera + QStringLiteral(" where MATRICULA = ") + matricula, r.erroZera);
                Executa(dac,
                        QStringLiteral(" delete from FGTS where MATRICULA = ") + matricula +
                            QStringLiteral(" and ID_REFERENCIA in (") +
                            (decimo ? QStringLiteral("3, 7") : QString::number(r.tipo)) + u')',
                        r.erroApaga);
                continue;
            }
            const QDate opcao = ParaQDate(campoOpcao->AsDateTime());
            auto linhas = dac.GetSelectDataSet(QStringLiteral(" select ANO, MES") +
                                                   (decimo ? QStringLiteral(", ID_PARCELA") : QString()) +
                                                   QStringLiteral(" from ") + r.tabela +
                                                   QStringLiteral(" where MATRICULA = ") + matricula,
                                               kUpdate);
            for (linhas->First(); !linhas->Eof(); linhas->Next()) {
                const int ano = linhas->FieldByName(QStringLiteral("ANO"))->AsInteger();
                const int mes = linhas->FieldByName(QStringLiteral("MES"))->AsInteger();
                const QDate ultimo = UltimoDiaMes(ano, mes);
                // The month's last day is compared, so the month of the option keeps its FGTS:
                // with an option on 15/03/1990, February ends on 28/02 and is cleared, while March
                // ends on 31/03 and stays. The validity test is needed because a null QDate sorts
                // before real dates and would otherwise count as a month before the option.
                if (!ultimo.isValid() || ultimo >= opcao) continue;
                QString chave = QStringLiteral(" where MATRICULA = ") + matricula +
                                QStringLiteral(" and ANO = ") + QString::number(ano);
                int tipo = r.tipo;
                if (decimo) {
                    const int parcela = linhas->FieldByName(QStringLiteral("ID_PARCELA"))->AsInteger();
                    // The row to be zeroed is identified by year and instalment here. MES still
                    // serves for the date test above and for finding the guide in FGTS.
                    chave += QStringLiteral(" and ID_PARCELA = ") + QString::number(parcela);
                    // Instalment 1 leads to guide kind 3, and whatever other number is stored
                    // leads to 7.
                    tipo = parcela == 1 ? 3 : 7;
                } else {
                    // Salary and vacation rows are identified by employee, year and month.
                    chave += QStringLiteral(" and MES = ") + QString::number(mes);
                }
                Executa(dac, zera + chave, r.erroZera);
                Executa(dac,
                        QStringLiteral(" delete from FGTS where MATRICULA = ") + matricula +
                            QStringLiteral(" and ANO_REFERENCIA = ") + QString::number(ano) +
                            QStringLiteral(" and MES_REFERENCIA = ") + QString::number(mes) +
                            QStringLiteral(" and ID_REFERENCIA = ") + QString::number(tipo),
                        r.erroApaga);
            }
        }
    });
}

// Municipality of a city in a state: the one whose name equals the city, else the
// only one whose name contains it. A blank city, or a part of several names, finds
// nothing. `exato` tells which of the two matched.
QString BuscaMunicipio(TfDAC& dac, const QString& cidade, const QString& uf, bool& exato)
{
    // Cleared before the early returns, so it is true only together with a non-empty result from
    // the equality query.
    exato = false;
    const QString nome = cidade.trimmed();
    // An empty text is contained in every name. Without this return, a state with a single
    // registered municipality would be taken as the match for a blank city.
    if (nome.isEmpty()) return {};
    const QString estado = QStringLiteral("    and upper(UF) = ") + TextoSQL(uf.trimmed().toUpper());
    // The column's collation ignores case and accents, as "containing" does.
    const QString igual = dac.ComandoSelect(QStringLiteral(" select first 1 ID_MUNICIPIO    from MUNICIPIO   where NOME = ") +
                                                TextoSQL(nome) + estado + QStringLiteral(" order by ID_MUNICIPIO "),
                                            kUpdate);
    // If several rows of the state share the name, the ordering has already settled on the lowest
    // ID_MUNICIPIO, so repeated runs pick the same one.
    if (!igual.isEmpty()) {
        exato = true;
        return igual;
    }
    // Two rows are enough to tell a unique match from an ambiguous one, so the query stops there
    // however many names contain the text.
    auto parecidos = dac.GetSelectDataSet(QStringLiteral(" select first 2 ID_MUNICIPIO    from MUNICIPIO   where NOME containing ") +
                                              TextoSQL(nome) + estado,
                                          kUpdate);
    int n = 0;
    QString id;
    for (parecidos->First(); !parecidos->Eof(); parecidos->Next()) {
        ++n;
        id = parecidos->Fields(0)->AsString();
    }
    // "Rita" finds "Santa Rita" when that is the state's one name containing it. If "Rita de Cima"
    // is registered there too, n reaches 2 and the answer is empty, as it is for no match at all.
    return n == 1 ? id : QString();
}

// One termination code with the texts that AjustaMotivoRescisao writes for it. The rows point at
// string literals, so nothing here has to be released.
struct MotivoRescisao {
    const char* codigo;
    // Must begin with two digits and a space. AjustaMotivoRescisao cuts off three characters to
    // get CAUSA_AFASTAMENTO, and AjustaSimples selects rows by the first two characters of the
    // stored text.
    const char16_t* motivo;
    const char16_t* iniciativa;
    // Chooses between the fixed-term and the open-ended wording of TIPO_CONTRATO.
    bool prazoDeterminado;
};

// Searched from the top until a code is equal, so codes have to stay unique. A termination whose
// code is not listed keeps the texts it has.
const MotivoRescisao kMotivos[] = {
    {"RA1", u"04 Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado", u"Empregado", true},
    {"SJ1", u"07 Rescisão contratual a pedido do empregado", u"Empregado", false},
    {"JC2", u"01 Despedida por justa causa, pelo empregador", u"Empregador", false},
    {"FT1", u"10 Rescisão do contrato de trabalho por falecimento do empregado", u"Empregador", false},
    {"RA2", u"03 Rescisão antecipada, pelo empregador, do contrato de trabalho por prazo determinado", u"Empregador", true},
    {"SJ2", u"02 Despedida sem justa causa, pelo empregador", u"Empregador", false},
    {"PD0", u"06 Extinção normal do contrato de trabalho por prazo determinado", u"Empregador", true},
    {"CR0", u"05 Rescisão por culpa recíproca", u"Empregador", false},
    {"I5", u"33 Rescisão por acordo entre as partes (art. 484-A da CLT)", u"Ambos", false},
};

// The municipality whose holidays move the due dates of an employee's guides.
QString MunicipioDoEmpregado(TfDAC& dac, const QString& matricula)
{
    // The municipality comes from the employer's parameters and not from the employee's own
    // ID_MUNICIPIO. An employee without an employer gives an empty text, which the callers pass on
    // to CalculaPrazos as it is.
    const QString empregador = dac.RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kUpdate);
    if (empregador.isEmpty()) return {};
    return dac.RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kUpdate);
}

// Day 7 of the month after, moved back to a working day of the municipality.
QString VencimentoDia7(TfDAC& dac, const QString& municipio, int ano, int mes)
{
    // Adding a month to the first carries over the year: 12/2014 gives 01/01/2015, and six days
    // more give 07/01/2015. The callers check beforehand that year and month form a date.
    const QDate base = QDate(ano, mes, 1).addMonths(1).addDays(6);
    return dac.CalculaPrazos(municipio, DeQDate(base), QStringLiteral("-"), true);
}

// Columns that CopiaComoFracao1 takes from FERIAS to FERIAS_X under the same name, so each must
// exist on both sides. Key columns and FRACAO stay out because that function adds them itself, and
// a name listed twice would break the insert.
const QStringList kColunasFerias = {
    QStringLiteral("DT_INI_PERIODO_AQUISITIVO"), QStringLiteral("DT_FIM_PERIODO_AQUISITIVO"),
    QStringLiteral("DT_INI_FERIAS"), QStringLiteral("DT_FIM_FERIAS"), QStringLiteral("QT_DIAS_PREVISTOS"),
    QStringLiteral("QT_DIAS_CONCEDIDOS"), QStringLiteral("QT_DIAS_CONVERTIDOS"), QStringLiteral("QT_FALTAS_PERIODO"),
    QStringLiteral("QT_DIAS_AUXILIO_DOENCA_PERIODO"), QStringLiteral("QT_DEPENDENTES"),
    QStringLiteral("PC_INSS_EMPREGADO"), QStringLiteral("PC_INSS_EMPREGADOR"), QStringLiteral("PC_FGTS"),
    QStringLiteral("VR_BASE_INSS"), QStringLiteral("VR_BASE_FGTS"), QStringLiteral("VR_BASE_IRRF"),
    QStringLiteral("VR_INSS_EMPREGADO"), QStringLiteral("VR_INSS_EMPREGADOR"), QStringLiteral("VR_FGTS"),
    QStringLiteral("ANO_SEGUINTE"), QStringLiteral("MES_SEGUINTE"), QStringLiteral("QT_DIAS_CONCEDIDOS_MES_SEGUINTE"),
    QStringLiteral("VR_BASE_INSS_MES_SEGUINTE"), QStringLiteral("VR_INSS_EMPREGADO_MES_SEGUINTE"),
    QStringLiteral("VR_INSS_EMPREGADOR_MES_SEGUINTE"), QStringLiteral("IC_PROCESSAMENTO"),
    QStringLiteral("MSG_EMPREGADO"), QStringLiteral("MSG_EMPREGADOR"), QStringLiteral("IC_CALCULO_ABONO"),
    QStringLiteral("CARGA_HORARIA_SEMANAL")};

// The same kind of list for the payslip lines. ID_ITEM is missing on purpose, being part of the
// key passed with it.
const QStringList kColunasLinhas = {QStringLiteral("ID_RUBRICA"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("VR_RUBRICA"), QStringLiteral("QUANTIDADE"), QStringLiteral("DC"),
                                    QStringLiteral("TRIBUTACAO")};

// Source expression of a copied column: reals keep two decimals, as the
// conversion always wrote them; empty values stay empty.
QString Origem(const QString& coluna)
{
    // Reals are recognised by name: VR_FGTS becomes round(o.VR_FGTS, 2), so 10.126 is copied as
    // 10.13, while QT_DIAS_PREVISTOS becomes plain o.QT_DIAS_PREVISTOS. A new real column with
    // another prefix has to be named here to be rounded. The prefix o. is the source alias used in
    // the merge.
    const bool real = coluna.startsWith(QLatin1String("PC_")) || coluna.startsWith(QLatin1String("VR_")) ||
                      coluna == QLatin1String("QUANTIDADE") || coluna == QLatin1String("CARGA_HORARIA_SEMANAL");
    return real ? QStringLiteral("round(o.%1, 2)").arg(coluna) : QStringLiteral("o.") + coluna;
}

// "update or insert" of every row of `origem` into `destino` as fraction 1.
QString CopiaComoFracao1(const QString& destino, const QString& origem, const QStringList& chave,
                         const QStringList& colunas)
{
    // The lists are filled side by side. alvo and valores must keep the same order and length,
    // namely key, FRACAO, then the other columns, because the insert pairs them by position.
    QStringList liga, atribui, alvo = chave, valores;
    for (const QString& c : chave) {
        liga << QStringLiteral("d.%1 = o.%1").arg(c);
        valores << QStringLiteral("o.") + c;
    }
    // FRACAO is part of the match as a constant, as the source has no such column. Other fractions
    // of the same month therefore stay untouched, and a repeated run updates fraction 1 instead of
    // inserting it again.
    liga << QStringLiteral("d.FRACAO = 1");
    alvo << QStringLiteral("FRACAO");
    valores << QStringLiteral("1");
    // The update and the insert use the same expression, so a value is rounded alike whether its
    // row existed or not.
    for (const QString& c : colunas) {
        atribui << c + QStringLiteral(" = ") + Origem(c);
        alvo << c;
        valores << Origem(c);
    }
    // For the key MATRICULA, ANO, MES the condition reads d.MATRICULA = o.MATRICULA and d.ANO =
    // o.ANO and d.MES = o.MES and d.FRACAO = 1. The source query is wrapped in parentheses and
    // named o, so it must be a complete select that returns the key columns too.
    return QStringLiteral(" merge into ") + destino + QStringLiteral(" d using (") + origem +
           QStringLiteral(") o    on ") + liga.join(QStringLiteral(" and ")) +
           QStringLiteral("  when matched then update set ") + atribui.join(QStringLiteral(", ")) +
           QStringLiteral("  when not matched then insert (") + alvo.join(QStringLiteral(", ")) +
           QStringLiteral(") values (") + valores.join(QStringLiteral(", ")) + QStringLiteral(") ");
}

// A JPEG picture as a bitmap file's bytes; empty when it does not decode.
QByteArray JpegParaBitmap(const QByteArray& jpeg)
{
    // The buffer is left closed because QImageReader opens its device for reading when needed.
    QBuffer entrada;
    entrada.setData(jpeg);
    QImageReader leitor(&entrada, "jpeg");
    QImage imagem;
    if (!leitor.read(&imagem) || imagem.isNull()) return {};
    QByteArray bmp;
    QBuffer saida(&bmp);
    saida.open(QIODevice::WriteOnly);
    // Converting first gives the bitmap one pixel format whether the JPEG was grey or colour. A
    // failed save returns empty as well, which AjustaFotos takes as a sign to leave the row alone.
    if (!imagem.convertToFormat(QImage::Format_RGB32).save(&saida, "BMP")) return {};
    return bmp;
}

} // namespace

// Makes the deletion of a PENSAO_ALIMENTICIA row take its PENSAO rows along, where the database
// used to refuse it.
bool AjustaPensaoAlimenticiaPensao()
{
    if (VersaoBancoInicial >= 7) return true;
    GravaAjuste([](TfDAC& dac) {
        const QString regra = dac.ComandoSelect(QStringLiteral(" select rdb$delete_rule    from rdb$ref_constraints "
                                                               "  where upper(rdb$constraint_name) = 'PENSAO_ALIMENTICIA_PENSAO' "),
                                                kUpdate);
        // System tables may pad their text with blanks, hence the trim. A constraint that does not
        // exist reads as empty and one already set to cascade reads as CASCADE, so in both cases
        // nothing is altered.
        if (regra.trimmed().toUpper() != QLatin1String("RESTRICT")) return;
        // The delete rule of an existing foreign key cannot be changed in place, so the constraint
        // is dropped and added again under the same name and columns.
        Executa(dac, QStringLiteral(" ALTER TABLE PENSAO   DROP CONSTRAINT PENSAO_ALIMENTICIA_PENSAO "));
        Executa(dac, QStringLiteral(" ALTER TABLE PENSAO    ADD CONSTRAINT PENSAO_ALIMENTICIA_PENSAO "
                                    "       FOREIGN KEY (MATRICULA, ID_BENEFICIARIO) "
                                    "       REFERENCES PENSAO_ALIMENTICIA        (MATRICULA,ID_BENEFICIARIO) "
                                    "       ON DELETE CASCADE "));
    });
    return true;
}

bool AjustaFGTSSalario()
{
    // Guide kind 1. Both messages are empty, so a failing statement shows the database's own text.
    AjustaFGTS({QStringLiteral("SALARIO"), 1, {}, {}});
    return true;
}

bool AjustaFGTSFerias()
{
    AjustaFGTS({QStringLiteral("FERIAS"), 2, QStringLiteral("Erro ao atualizar Férias!"),
                QStringLiteral("Erro ao atualizar FGTS Férias!")});
    return true;
}

bool AjustaFGTSDecimo()
{
    // Kind 0 leaves the choice between guide kinds 3 and 7 to the instalment of each row.
    AjustaFGTS({QStringLiteral("DECIMO"), 0, QStringLiteral("Erro ao atualizar Décimo!"),
                QStringLiteral("Erro ao atualizar FGTS Décimo!")});
    return true;
}

// For imported employees, adds a 1.094 credit line that makes the credits add up to the stored
// total in 8.001. With a total of 1500.00 and credits of 1200.00, the new line is worth 300.00.
// Its own code starts with 1, so a second run counts it among the credits, finds a difference of
// zero and adds nothing.
bool AjustaVerbasRescisoriasImportadas()
{
    if (VersaoBancoInicial >= 7) return true;
    GravaAjuste([](TfDAC& dac) {
        auto rescisoes = dac.GetSelectDataSet(QStringLiteral(" select distinct(a.MATRICULA)    from RESCISAO  a "
                                                             "   join EMPREGADO b on b.MATRICULA = a.MATRICULA "
                                                             "  where b.IC_IMPORTACAO = 'S' "),
                                              kUpdate);
        // Read once before the loop because the description is the same for each line inserted.
        const QString descricao = dac.RecuperaRubricaAlt(QStringLiteral("1.094"), QStringLiteral("DESCRICAO"), kUpdate);
        for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
            const QString matricula = ChaveSQL(rescisoes->Fields(0)->AsString());
            const QString deMatricula = QStringLiteral(" from VERBA_RESCISORIA where MATRICULA = ") + matricula;
            // A sum over no rows is null in SQL; coalesce turns it into 0, so an employee without
            // a total line fails the test below.
            const double total = dac.ComandoSelectDbl(
                QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0)") + deMatricula + QStringLiteral(" and ID_RUBRICA = '8.001' "),
                kUpdate);
            const double creditos = dac.ComandoSelectDbl(
                QStringLiteral(" select coalesce(sum(VR_RUBRICA), 0)") + deMatricula +
                    QStringLiteral(" and ID_RUBRICA starting with '1' "),
                kUpdate);
            // Compared in cents: sums of doubles carry noise.
            const double diferenca = ArredondaValor(total - creditos, 2);
            // Credits equal to or above the total are left as they are, so the line written is
            // always a positive credit.
            if (!(ArredondaValor(total, 2) > 0 && diferenca > 0)) continue;
            // One past the highest item of this employee, for example 8 after items 1 to 7. The
            // number is new, so the update or insert does not overwrite an existing line.
            const int item = dac.ComandoSelectInt(QStringLiteral(" select coalesce(max(ID_ITEM), 0)") + deMatricula, kUpdate) + 1;
            Executa(dac, QStringLiteral(" update or insert into VERBA_RESCISORIA (    MATRICULA  , ID_ITEM  , ID_RUBRICA  , "
                                        "DESCRICAO  , VR_RUBRICA  , QUANTIDADE  , DC  , TRIBUTACAO  ) values (    ") +
                             matricula + QStringLiteral(", ") + QString::number(item) + QStringLiteral(", '1.094', ") +
                             TextoSQL(descricao) + QStringLiteral(", ") + ValorSQL(diferenca, 2) +
                             QStringLiteral(", 0, 'C', 'SSS') "));
        }
    });
    return true;
}

bool AjustaCargaHorariaFerias()
{
    if (VersaoBancoInicial >= 7) return true;
    GravaAjuste(
        [](TfDAC& dac) {
            auto empregados = dac.GetSelectDataSet(
                QStringLiteral(" select MATRICULA, CARGA_HORARIA_SEMANAL    from EMPREGADO   order by MATRICULA "), kUpdate);
            for (empregados->First(); !empregados->Eof(); empregados->Next()) {
                // Whole hours are stored: 43.9 becomes 43, truncated and not rounded. The four
                // decimals asked of ValorSQL are then zeros.
                const double horas = TruncaValor(empregados->FieldByName(QStringLiteral("CARGA_HORARIA_SEMANAL"))->AsFloat(), 0);
                // Rows that already hold hours are kept; just null and 0 are filled. The vacation
                // conversion copies this column to FERIAS_X, so a conversion done before this step
                // carries the unfilled value.
                dac.ComandoExecute(QStringLiteral(" update FERIAS set CARGA_HORARIA_SEMANAL = ") + ValorSQL(horas, 4) +
                                       QStringLiteral(" where MATRICULA = ") +
                                       ChaveSQL(empregados->FieldByName(QStringLiteral("MATRICULA"))->AsString()) +
                                       QStringLiteral(" and (CARGA_HORARIA_SEMANAL is null or CARGA_HORARIA_SEMANAL = 0) "),
                                   kUpdate);
            }
        },
        QStringLiteral("Erro ao atualizar Carga Horária Semanal Férias!"));
    return true;
}

bool AjustaSituacoes()
{
    if (VersaoBancoInicial >= 7) return true;
    GravaAjuste(
        [](TfDAC& dac) {
            Executa(dac, QStringLiteral(" update EMPREGADOR set         SITUACAO = 'A'   where SITUACAO is null "));
            Executa(dac, QStringLiteral(" update EMPREGADO set         SITUACAO = 'A'   where SITUACAO is null "));
            // Has no test on the current SITUACAO, so it replaces whatever is there, including the
            // 'A' written just above. An employee with a dismissal date ends up as 'R'.
            Executa(dac, QStringLiteral(" update EMPREGADO set         SITUACAO = 'R'   where DT_DEMISSAO is not null "));
        },
        QStringLiteral("Erro ao atualizar Situações!"));
    return true;
}

bool AjustaFeriados()
{
    if (VersaoBancoInicial >= 7) return true;
    GravaAjuste(
        [](TfDAC& dac) {
            // Finds the row by its full key and makes DATA agree with the year, month and day it
            // is stored under. When the row does not exist nothing is inserted.
            dac.ComandoExecute(QStringLiteral(" update FERIADO set NOME = 'Tiradentes', DATA = ") +
                                   DataSQL(QDate(4000, 4, 21)) +
                                   QStringLiteral("  where ID_MUNICIPIO = 0 and ANO = 4000 and MES = 4 and DIA = 21 "),
                               kUpdate);
        },
        QStringLiteral("Erro ao atualizar Feriados!"));
    return true;
}

bool AjustaRegistroFaltas()
{
    if (VersaoBancoInicial >= 7) return true;
    GravaAjuste(
        [](TfDAC& dac) {
            // 30/12/1899 is day zero of Delphi-style date numbers, so a date stored as 0 reads as
            // that day. Null takes its place, so that such rows count as having no rest day.
            dac.ComandoExecute(QStringLiteral(" update FALTA set         DT_REPOUSO = null   where DT_REPOUSO = ") +
                                   DataSQL(QDate(1899, 12, 30)),
                               kUpdate);
        },
        QStringLiteral("Erro ao atualizar Registro de Faltas!"));
    return true;
}

bool AjustaPensaoAlimenticia()
{
    if (VersaoBancoInicial >= 9) return true;
    GravaAjuste(
        [](TfDAC& dac) {
            // A row whose salary twin already exists would break the key and block
            // every later start; it stays as it was rather than being merged or lost.
            Executa(dac, QStringLiteral(" update PENSAO P set         P.ID_REFERENCIA = 1   where P.ID_REFERENCIA = 4 "
                                        "    and not exists (select 1 from PENSAO Q "
                                        "                     where Q.MATRICULA = P.MATRICULA "
                                        "                       and Q.ID_BENEFICIARIO = P.ID_BENEFICIARIO "
                                        "                       and Q.ANO_REFERENCIA = P.ANO_REFERENCIA "
                                        "                       and Q.MES_REFERENCIA = P.MES_REFERENCIA "
                                        "                       and Q.ID_REFERENCIA = 1) "));
            // Flags that already hold a value are kept. A single arg call fills both places marked
            // %1, so the column set and the column tested are the same.
            for (const char* coluna : {"IC_SALARIO", "IC_DECIMO", "IC_FERIAS"})
                Executa(dac, QStringLiteral(" update PENSAO_ALIMENTICIA set %1 = 'S'   where %1 is null ")
                                 .arg(QLatin1String(coluna)));
        },
        QStringLiteral("Erro ao atualizar Pensão Alimentícia!"));
    return true;
}

bool AjustaMunicipioEmpregador()
{
    if (VersaoBancoInicial >= 7) return true;
    GravaAjuste([](TfDAC& dac) {
        auto parametros = dac.GetSelectDataSet(QStringLiteral(" select ID_EMPREGADOR    from PARAMETRO_EMPREGADOR "
                                                              "  where ID_MUNICIPIO = 0      or ID_MUNICIPIO is null "),
                                               kUpdate);
        for (parametros->First(); !parametros->Eof(); parametros->Next()) {
            const QString empregador = ChaveSQL(parametros->Fields(0)->AsString());
            auto dados = dac.GetSelectDataSet(QStringLiteral(" select CIDADE, ESTADO from EMPREGADOR where ID_EMPREGADOR = ") +
                                                  empregador,
                                              kUpdate);
            // Parameters may refer to an employer that is not found; there is then no city to
            // search for and the row stays unchanged.
            if (dados->IsEmpty()) continue;
            bool exato = false;
            // Whether the match was exact makes no difference here, because the employer's own
            // CIDADE is not rewritten.
            const QString municipio = BuscaMunicipio(dac, dados->Fields(0)->AsString(), dados->Fields(1)->AsString(), exato);
            // An unknown or ambiguous city leaves ID_MUNICIPIO at 0 or null rather than storing a
            // guess.
            if (municipio.isEmpty()) continue;
            Executa(dac, QStringLiteral(" update PARAMETRO_EMPREGADOR set ID_MUNICIPIO = ") + ChaveSQL(municipio) +
                             QStringLiteral(" where ID_EMPREGADOR = ") + empregador);
        }
    });
    return true;
}

bool AjustaMunicipioEmpregado()
{
    if (VersaoBancoInicial >= 7) return true;
    GravaAjuste([](TfDAC& dac) {
        const QString erro = QStringLiteral("Erro ao atualizar município do empregado!");
        auto empregados = dac.GetSelectDataSet(QStringLiteral(" select MATRICULA, CIDADE, ESTADO    from EMPREGADO "
                                                              "  where ID_MUNICIPIO = 0      or ID_MUNICIPIO is null "),
                                               kUpdate);
        for (empregados->First(); !empregados->Eof(); empregados->Next()) {
            bool exato = false;
            const QString municipio = BuscaMunicipio(dac, empregados->Fields(1)->AsString(),
                                                     empregados->Fields(2)->AsString(), exato);
            if (municipio.isEmpty()) continue;
            // The statement is built in parts because the city is set in some cases only; the
            // where clause is added last.
            QString sql = QStringLiteral(" update EMPREGADO set ID_MUNICIPIO = ") + ChaveSQL(municipio);
            // An exact match also gives the city its registered spelling.
            if (exato)
                sql += QStringLiteral(", CIDADE = (select NOME from MUNICIPIO where ID_MUNICIPIO = ") + ChaveSQL(municipio) +
                       u')';
            Executa(dac, sql + QStringLiteral(" where MATRICULA = ") + ChaveSQL(empregados->Fields(0)->AsString()), erro);
        }
        // Runs once over the whole table after the loop, independently of whether a municipality
        // was found. Countries already filled in are kept.
        for (const char* coluna : {"ID_PAIS_NASCIMENTO", "ID_PAIS_NACIONALIDADE"})
            Executa(dac, QStringLiteral(" update EMPREGADO set         %1 = 105   where %1 is null ").arg(QLatin1String(coluna)),
                    QStringLiteral("Erro ao atualizar empregado!"));
    });
    return true;
}

// Rewrites the reason texts of each termination from its code. SJ1 gives INICIATIVA "Empregado",
// MOTIVO starting with "07 ", the same text without that number in CAUSA_AFASTAMENTO, and the
// open-ended contract wording. AjustaSimples looks at the number in MOTIVO, so it finds these rows
// by the new texts only when it runs afterwards.
bool AjustaMotivoRescisao()
{
    if (VersaoBancoInicial >= 13) return true;
    GravaAjuste(
        [](TfDAC& dac) {
            const QString determinado = QStringLiteral("Contrato de trabalho por prazo determinado sem cláusula "
                                                       "assecuratória de direito recíproco de rescisão antecipada");
            const QString indeterminado = QStringLiteral("Contrato de trabalho por prazo indeterminado");
            auto rescisoes = dac.GetSelectDataSet(QStringLiteral(" select MATRICULA from RESCISAO "), kUpdate);
            for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
                const QString matricula = rescisoes->Fields(0)->AsString();
                const QString codigo = dac.RecuperaCodAfastamentoX(matricula, kUpdate);
                // Without a code there is no row of kMotivos to apply, so the termination keeps
                // its texts.
                if (codigo.isEmpty()) continue;
                for (const MotivoRescisao& m : kMotivos) {
                    if (codigo != QLatin1String(m.codigo)) continue;
                    const QString motivo = QString::fromUtf16(m.motivo);
                    dac.ComandoExecute(QStringLiteral(" update RESCISAO set INICIATIVA = ") +
                                           TextoSQL(QString::fromUtf16(m.iniciativa)) + QStringLiteral(", MOTIVO = ") +
                                           TextoSQL(motivo) + QStringLiteral(", CO_AFASTAMENTO = ") + TextoSQL(codigo) +
                                           QStringLiteral(", CAUSA_AFASTAMENTO = ") + TextoSQL(motivo.mid(3)) +
                                           QStringLiteral(", TIPO_CONTRATO = ") +
                                           TextoSQL(m.prazoDeterminado ? determinado : indeterminado) +
                                           QStringLiteral(" where MATRICULA = ") + ChaveSQL(matricula),
                                       kUpdate);
                    break;
                }
            }
        },
        QStringLiteral("Erro ao atualizar tabela RESCISAO!"));
    return true;
}

bool ConverteFeriasFracoes()
{
    if (VersaoBancoInicial >= 13) return true;
    GravaAjuste([](TfDAC& dac) {
        // Used by both copies, so that they select the same vacations. It refers to the alias f,
        // which each source query must therefore give to FERIAS.
        const QString comDatas = QStringLiteral(" where f.DT_INI_FERIAS is not null and f.DT_FIM_FERIAS is not null ");
        Executa(dac, CopiaComoFracao1(QStringLiteral("FERIAS_X"), QStringLiteral(" select f.* from FERIAS f") + comDatas,
                                      {QStringLiteral("MATRICULA"), QStringLiteral("ANO"), QStringLiteral("MES")},
                                      kColunasFerias));
        // The join applies the date condition of the parent row to its payslip lines. Lines of a
        // vacation lacking either date are left out, so none arrives without its counterpart in
        // FERIAS_X. The source tables are not changed.
        Executa(dac, CopiaComoFracao1(QStringLiteral("CONTRACHEQUE_FERIAS_X"),
                                      QStringLiteral(" select c.* from CONTRACHEQUE_FERIAS c "
                                                     "   join FERIAS f on f.MATRICULA = c.MATRICULA and f.ANO = c.ANO "
                                                     "                and f.MES = c.MES") +
                                          comDatas,
                                      {QStringLiteral("MATRICULA"), QStringLiteral("ANO"), QStringLiteral("MES"),
                                       QStringLiteral("ID_ITEM")},
                                      kColunasLinhas));
    });
    return true;
}

bool AjustaVencimentoGPS()
{
    if (VersaoBancoInicial >= 13) return true;
    GravaAjuste(
        [](TfDAC& dac) {
            auto guias = dac.GetSelectDataSet(QStringLiteral(" select MATRICULA,         ANO_REFERENCIA,         MES_REFERENCIA, "
                                                             "        ID_REFERENCIA    from GPS "
                                                             "  order by MATRICULA, ANO_REFERENCIA, MES_REFERENCIA "),
                                              kUpdate);
            for (guias->First(); !guias->Eof(); guias->Next()) {
                const QString matricula = guias->Fields(0)->AsString();
                const int ano = guias->Fields(1)->AsInteger();
                const int mes = guias->Fields(2)->AsInteger();
                const int tipo = guias->Fields(3)->AsInteger();
                // A year and month that form no date cannot give a due date, so the guide keeps
                // the one it has.
                if (!QDate(ano, mes, 1).isValid()) continue;
                const QString municipio = MunicipioDoEmpregado(dac, matricula);
                QString vencimento;
                // Kind 3 was due on 20 December up to 9/2015, and from 10/2015 it follows the day
                // 7 rule like the rest. A guide of 11/2014 gets 20/12/2014 and one of 11/2015 gets
                // 07/12/2015, each moved back if that is not a working day in the employer's
                // municipality.
                if (tipo == 3 && (ano < 2015 || (ano == 2015 && mes < 10)))
                    vencimento = dac.CalculaPrazos(municipio, EncodeDate(ano, 12, 20), QStringLiteral("-"), true);
                else
                    vencimento = VencimentoDia7(dac, municipio, ano, mes);
                dac.ComandoExecute(QStringLiteral(" update GPS set DT_VENCIMENTO = ") + DataTextoSQL(vencimento) +
                                       QStringLiteral(" where MATRICULA = ") + ChaveSQL(matricula) +
                                       QStringLiteral(" and ANO_REFERENCIA = ") + QString::number(ano) +
                                       QStringLiteral(" and MES_REFERENCIA = ") + QString::number(mes) +
                                       QStringLiteral(" and ID_REFERENCIA = ") + QString::number(tipo),
                                   kUpdate);
            }
        },
        QStringLiteral("Erro ao atualizar GPS!"));
    return true;
}

bool AjustaSimples()
{
    if (VersaoBancoInicial >= 13) return true;
    GravaAjuste(
        [](TfDAC& dac) {
            // Deleted before the guides are read, so the loop does not spend due-date calculations
            // on months about to disappear. October 2015 is the first month kept.
            dac.ComandoExecute(QStringLiteral(" delete from SIMPLES   where  ANO < 2015      or (ANO = 2015 and MES < 10) "),
                               kUpdate);
            auto guias = dac.GetSelectDataSet(QStringLiteral(" select MATRICULA,         ANO,         MES    from SIMPLES "
                                                             "  where ID_REFERENCIA in (21,22) "
                                                             "  order by MATRICULA, ANO, MES "),
                                              kUpdate);
            for (guias->First(); !guias->Eof(); guias->Next()) {
                const QString matricula = guias->Fields(0)->AsString();
                const int ano = guias->Fields(1)->AsInteger();
                const int mes = guias->Fields(2)->AsInteger();
                if (!QDate(ano, mes, 1).isValid()) continue;
                // One calculated date serves both columns. A month that has both a 21 and a 22 row
                // is visited twice and gets the same date each time.
                const QString vencimento = DataTextoSQL(VencimentoDia7(dac, MunicipioDoEmpregado(dac, matricula), ano, mes));
                dac.ComandoExecute(QStringLiteral(" update SIMPLES set DT_VENCIMENTO_INSS = ") + vencimento +
                                       QStringLiteral(", DT_VENCIMENTO_SAT = ") + vencimento +
                                       QStringLiteral(" where MATRICULA = ") + ChaveSQL(matricula) +
                                       QStringLiteral(" and ANO = ") + QString::number(ano) +
                                       QStringLiteral(" and MES = ") + QString::number(mes),
                                   kUpdate);
            }
            // Compares the two digits at the head of MOTIVO, so it relies on texts in the form
            // held by kMotivos. Reasons such as 02, 03, 05 and 33 are not in the list and their
            // rows keep VR_IC_FGTS.
            auto semMulta = dac.GetSelectDataSet(QStringLiteral(" select distinct(MATRICULA)    from RESCISAO "
                                                                "  where substring(MOTIVO from 1 for 2) in "
                                                                "('01','04','06','07','08','09','10') "),
                                                 kUpdate);
            for (semMulta->First(); !semMulta->Eof(); semMulta->Next())
                dac.ComandoExecute(QStringLiteral(" update SIMPLES set VR_IC_FGTS = 0   where MATRICULA      = ") +
                                       ChaveSQL(semMulta->Fields(0)->AsString()) +
                                       QStringLiteral("    and ID_REFERENCIA in (31, 32, 33, 34) "),
                                   kUpdate);
        },
        QStringLiteral("Erro ao atualizar SIMPLES!"));
    return true;
}

// Converts JPEG employee photos to bitmaps and renames them to match. Rows are chosen by the
// extension of the stored name, which becomes .bmp on success, so a converted photo is passed over
// in a later run.
bool AjustaFotos()
{
    if (VersaoBancoInicial >= 14) return true;
    GravaAjuste(
        [](TfDAC& dac) {
            // The picture itself is not selected here; it is fetched per employee further down, so
            // the list does not have to carry the pictures of everyone.
            auto fotos = dac.GetSelectDataSet(QStringLiteral(" select MATRICULA, ARQUIVO_TEXTO    from EMPREGADO "
                                                             "  where ARQUIVO_BLOB is not null   order by MATRICULA "),
                                              kUpdate);
            for (fotos->First(); !fotos->Eof(); fotos->Next()) {
                QString nome = fotos->Fields(1)->AsString().trimmed();
                // Cuts at the last separator of either style, since QFileInfo does not treat a
                // backslash as one on every platform. Without a separator both searches give -1
                // and the name is kept from position 0.
                nome = nome.mid(std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\')) + 1);
                const QString extensao = QFileInfo(nome).suffix().toLower();
                if (extensao != QLatin1String("jpg") && extensao != QLatin1String("jpeg")) continue;
                const QString matricula = ChaveSQL(fotos->Fields(0)->AsString());
                // Written by key through the data set: the picture travels as a bound value.
                auto linha = dac.GetUpdateDataSet(
                    QStringLiteral(" select MATRICULA, ARQUIVO_TEXTO, ARQUIVO_BLOB from EMPREGADO where MATRICULA = ") +
                        matricula,
                    QStringLiteral("EMPREGADO"), kUpdate);
                if (linha->IsEmpty()) continue;
                const QByteArray bitmap = JpegParaBitmap(linha->FieldByName(QStringLiteral("ARQUIVO_BLOB"))->AsBytes());
                // A picture that does not decode stays as it was.
                if (bitmap.isEmpty()) continue;
                // Name and picture are posted together, so the extension and the bytes keep
                // describing the same format. Since completeBaseName drops just the last suffix,
                // "func.01.JPG" becomes "func.01.bmp".
                linha->Edit();
                linha->FieldByName(QStringLiteral("ARQUIVO_TEXTO"))->SetAsString(QFileInfo(nome).completeBaseName() +
                                                                                  QStringLiteral(".bmp"));
                linha->FieldByName(QStringLiteral("ARQUIVO_BLOB"))->SetAsBytes(bitmap);
                linha->Post();
            }
        },
        QStringLiteral("Erro ao ajustar fotos!"));
    return true;
}

namespace {

// Derives the flag from VR_REFLEXO_DSR in two bulk updates. A null or negative amount meets
// neither condition, so its flag stays as it was. The table name goes into the SQL unquoted, so it
// must be a plain identifier of a table having both columns.
void AjustaOJ394(const QString& tabela, const QString& erro)
{
    if (VersaoBancoInicial >= 17) return;
    GravaAjuste(
        [&tabela](TfDAC& dac) {
            Executa(dac, QStringLiteral(" update %1 set OJ394 = '1' where VR_REFLEXO_DSR > 0 ").arg(tabela));
            Executa(dac, QStringLiteral(" update %1 set OJ394 = '0' where VR_REFLEXO_DSR = 0 ").arg(tabela));
        },
        erro);
}

} // namespace

bool AjustaAdicionalNoturnoOJ394()
{
    AjustaOJ394(QStringLiteral("ADICIONAL_NOTURNO"), QStringLiteral("Erro ao atualizar Adicional Noturno!"));
    return true;
}

bool AjustaHoraExtraOJ394()
{
    AjustaOJ394(QStringLiteral("HORA_EXTRA"), QStringLiteral("Erro ao atualizar Hora Extra!"));
    return true;
}

// Adds one row per year for the national holidays that have a starting year, writing through the
// data module it is given, so the caller decides on the transaction. Existing days are skipped,
// which allows repeated calls.
void InsereFeriadosNacionaisDatados(TfDAC& dac)
{
    for (const TFeriadoNacional& f : FeriadosNacionaisFixos()) {
        // A start year of zero or less marks a holiday that gets no dated rows here.
        if (f.AnoInicio <= 0) continue;
        // Both ends are included: a holiday starting in the last year still gets one row, and one
        // starting later gets none.
        for (int ano = f.AnoInicio; ano <= UltimoAnoFeriadosDatados; ++ano) {
            // Filled in beforehand because it becomes the last placeholder of the insert.
            // RDB$DATABASE has exactly one row, so the select yields one row to insert, or none
            // when this key is already present.
            const QString chave = QStringLiteral("ID_MUNICIPIO = 0 and ANO = %1 and MES = %2 and DIA = %3")
                                      .arg(ano)
                                      .arg(f.Mes)
                                      .arg(f.Dia);
            // A row the user already keeps for that day stays as it is.
            dac.ComandoExecute(QStringLiteral(" insert into FERIADO (ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, DATA) "
                                              " select 0, %1, %2, %3, %4, %5, %6 from RDB$DATABASE "
                                              "  where not exists (select 1 from FERIADO where %7) ")
                                   .arg(ano)
                                   .arg(f.Mes)
                                   .arg(f.Dia)
                                   .arg(TextoSQL(QStringLiteral("Móvel")), TextoSQL(QString::fromUtf16(f.Nome)),
                                        DataSQL(QDate(ano, f.Mes, f.Dia)), chave),
                               kUpdate);
        }
    }
}

bool AjustaFeriadosNacionais()
{
    // Decided by ReleaseBanco and not by VersaoBancoInicial as in the other adjustments, so a
    // database of a recent version can still receive these holidays.
    if (ReleaseBanco >= ReleaseFeriadosNacionais) return true;
    GravaAjuste(InsereFeriadosNacionaisDatados, QStringLiteral("Erro ao atualizar Feriados Nacionais!"));
    return true;
}
