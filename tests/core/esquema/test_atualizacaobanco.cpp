/*
 * Runs VerificaVersaoBanco on databases prepared at an older version and checks what the version
 * steps, and then the release fix-ups, leave behind. PreparaBancoVersao builds the database and
 * its old rows; after the start the schema is compared with catalogo.txt, and rows with the seed
 * or with expected query results. The fix-ups are gated by VersaoBancoInicial, the version found
 * before the first step, so the same rows end differently from different versions. Other tests
 * stop a start half way with a trigger or a foreign key and check that the next one completes it.
 * The database, the preferences and the globals are shared between tests.
 */
#include "bancoteste.h"
#include "bancoversao.h"
#include "examebanco.h"
#include "testutil.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "core/dac/udac.h"
#include "core/esquema/uajustesrelease.h"
#include "core/esquema/uversaobanco.h"
#include "platform/excecao.h"
#include <QBuffer>
#include <QImage>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The expected schema is a text in the source tree, so a version step that changes a table needs
// that text changed with it.
QString CatalogoEsperado() { return QString::fromUtf8(LeArquivo(PastaFontes() + "tests/core/dados/catalogo.txt")); }

void ComparaCatalogo()
{
    TfDAC dac;
    const QStringList e = CatalogoEsperado().split("TABLE "), o = Catalogo(dac).split("TABLE ");
    // An empty expected text would split into a single piece and leave next to nothing to compare.
    // The assertion leaves only this function; the calling test goes on.
    ASSERT_GT(e.size(), 40);
    EXPECT_EQ(o.size(), e.size());
    // Table by table, so a difference names its table.
    for (int i = 0; i < std::min(e.size(), o.size()); ++i) EXPECT_EQ(o[i], e[i]);
    // The catalogue text covers tables only, so whatever other objects a step might leave are
    // asked for separately, and there must be none.
    EXPECT_EQ(ObjetosAlemDasTabelas(dac), QStringList());
}

// One string per row, with the columns joined by "|". As the expected texts show, a null comes out
// as nothing, a date as 05/01/2015 and a decimal with a comma and no padding, as in 333,33.
QStringList Consulta(const QString& sql)
{
    TfDAC dac;
    return Linhas(dac, sql);
}

// Writes bytes as an SQL binary literal, so that a picture can be part of the text of an insert.
QString Hex(const QByteArray& b) { return "x'" + QString::fromLatin1(b.toHex()) + "'"; }

// Makes a real picture small enough for a statement. The tests tell the formats apart by their
// first two bytes: ffd8 for a JPEG, "BM" for a bitmap.
QByteArray Imagem(const char* formato)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, formato);
    return b;
}

struct Esperado {
    // Only the pointer is kept, so it must point to a string literal: the lists are returned from
    // functions and copied about before Confere uses them.
    const char* sql;
    QStringList linhas;
};

// A mismatch does not stop the loop, so one run shows every query that differs, each with its
// text.
void Confere(const QList<Esperado>& esperados)
{
    TfDAC dac;
    for (const Esperado& e : esperados) EXPECT_EQ(Linhas(dac, e.sql), e.linhas) << e.sql;
}

// Rows as releases before version 7 wrote them, in the columns of version 6.
QStringList LegadoVersao6()
{
    // ResultadosVersao6 states what becomes of these rows, so a change here needs one there. The
    // order counts: municipalities, employers and employees come before the rows keyed to them.
    // Employee 10 opted for FGTS on 15.03.2015 and 11 never did; 12 has a contract of 90 days from
    // 01.02.2016; 13 carries a JPEG and 14 a PNG. "Santo" begins both municipality names added
    // first, so it singles out neither, and employee 13 ends with no municipality.
    return {
        "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (100, 'Santo André', 'SP')",
        "insert into MUNICIPIO (ID_MUNICIPIO, NOME, UF) values (101, 'Santos', 'SP')",
        "insert into FERIADO values (25, 4000, 10, 7, 'Fixo', 'Feriado de teste', '07.10.4000')",
        "update FERIADO set NOME = 'Tiradentis', DATA = null where ID_MUNICIPIO = 0 and ANO = 4000 and MES = 4 and DIA = 21",
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO) values (1, 'Um', 'sao paulo', 'sp')",
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO, SITUACAO) values (2, 'Dois', 'Lugar Nenhum', 'SP', 'D')",
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO) values (3, 'Três', 'Porto', 'RS')",
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO) values (4, 'Quatro', 'Santo', 'SP')",
        "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (1, null)",
        "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (2, 0)",
        "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (3, null)",
        "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (4, 0)",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CIDADE, ESTADO, DT_ADMISSAO, DT_OPCAO_FGTS, "
        "CARGA_HORARIA_SEMANAL, ARQUIVO_TEXTO, ARQUIVO_BLOB) values (10, 'Ana', 1, 1, 'SAO PAULO', 'SP', '01.03.2014', "
        "'15.03.2015', 43.5, 'quebrada.jpg', x'ffd8ffe000')",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CIDADE, ESTADO, ID_MUNICIPIO, SITUACAO, "
        "DT_DEMISSAO, IC_IMPORTACAO, CARGA_HORARIA_SEMANAL, ID_PAIS_NASCIMENTO) values (11, 'Bia', 1, 1, "
        "'Lugar Nenhum', 'SP', 0, 'A', '30.06.2016', 'S', 44, 20)",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CIDADE, ESTADO, DT_ADMISSAO, PRAZO_CONTRATO, "
        "PRAZO_PRORROGACAO, DT_DEMISSAO, DT_OPCAO_FGTS) values (12, 'Caio', 3, 1, 'porto', 'rs', '01.02.2016', 90, 0, "
        "'15.03.2016', '01.02.2016')",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CIDADE, ESTADO, DT_OPCAO_FGTS, ARQUIVO_TEXTO, "
        "ARQUIVO_BLOB) values (13, 'Davi', 4, 1, 'Santo', 'SP', '01.01.2010', ' Foto.JPG ', " + Hex(Imagem("JPEG")) + ")",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CIDADE, SITUACAO, DT_OPCAO_FGTS, ARQUIVO_TEXTO, "
        "ARQUIVO_BLOB) values (14, 'Eva', 2, 1, '  ', 'D', '01.01.2010', 'retrato.png', " + Hex(Imagem("PNG")) + ")",
        // FGTS before the option date (15/03/2015) and without any option.
        "insert into SALARIO (MATRICULA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS) values (10, 2015, 2, 8, 1000, 80)",
        "insert into SALARIO (MATRICULA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS) values (10, 2015, 3, 8, 1000, 80)",
        "insert into SALARIO (MATRICULA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS) values (11, 2016, 5, 8, 1000, 80)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS) values (10, 1, 2014, 11, 8, 500, 40)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS) values (10, 2, 2014, 12, 8, 500, 40)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS) values (10, 1, 2015, 11, 8, 500, 40)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS) values (11, 2, 2016, 12, 8, 500, 40)",
        "insert into FERIAS (MATRICULA, ANO, MES, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, "
        "DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, PC_FGTS, VR_BASE_FGTS, VR_FGTS, IC_PROCESSAMENTO, "
        "MSG_EMPREGADO, IC_CALCULO_ABONO) values (10, 2015, 1, '01.03.2014', '28.02.2015', '05.01.2015', '03.02.2015', "
        "30, 30, 8, 1333.33, 106.666, 1, 'Boas férias', 'NAO')",
        "insert into FERIAS (MATRICULA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS, CARGA_HORARIA_SEMANAL) "
        "values (10, 2015, 6, 8, 1000, 80, 0)",
        "insert into CONTRACHEQUE_FERIAS values (10, 2015, 1, 1, '1.002', 'Salário-Férias', 1000.004, 30, 'C', 'SSS')",
        "insert into CONTRACHEQUE_FERIAS values (10, 2015, 1, 2, '1.003', 'Adicional Férias (1/3)', 333.33, null, 'C', 'SSS')",
        "insert into CONTRACHEQUE_FERIAS values (10, 2015, 6, 1, '1.002', 'Salário-Férias', 1000, 30, 'C', 'SSS')",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (10, 2015, 2, 1, 80)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (10, 2015, 3, 1, 80)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (10, 2015, 1, 2, 40)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (10, 2015, 6, 2, 40)",
        // The first instalment takes only its own kind: the second's row of that month stays.
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (10, 2014, 11, 3, 40)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (10, 2014, 11, 7, 40)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (10, 2014, 12, 7, 40)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (10, 2015, 11, 3, 40)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (11, 2016, 5, 1, 80)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (11, 2016, 11, 3, 40)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (11, 2016, 12, 7, 40)",
        "insert into FGTS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_FGTS) values (11, 2016, 6, 4, 99)",
        // Terminations with the reasons of old, one of them imported without its balance line.
        "insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (11, 'Sem justa causa', '30.06.2016')",
        "insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (12, 'A pedido', '15.03.2016')",
        "insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (14, 'Motivo livre', '15.03.2016')",
        "insert into VERBA_RESCISORIA values (11, 1, '1.050', 'Saldo de Salário', 500, 30, 'C', 'SSS')",
        "insert into VERBA_RESCISORIA values (11, 2, '1.070', 'Décimo-Terceiro Indenizado - Projeção Aviso-Prévio', 300, 1, 'C', 'SSS')",
        "insert into VERBA_RESCISORIA values (11, 3, '8.001', 'TOTAL CRÉDITOS', 1000, 0, 'C', 'NNN')",
        "insert into VERBA_RESCISORIA values (12, 1, '8.001', 'TOTAL CRÉDITOS', 1000, 0, 'C', 'NNN')",
        "insert into FALTA (MATRICULA, DATA, IC_REPOUSO, DT_REPOUSO) values (10, '04.05.2015', 'S', '30.12.1899')",
        "insert into FALTA (MATRICULA, DATA, IC_REPOUSO, DT_REPOUSO) values (10, '05.05.2015', 'S', '10.05.2015')",
        // The alimony key as releases before version 7 left it: no delete rule.
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO) values (10, 1, 'Filho')",
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_PENSAO) "
        "values (10, 1, 2015, 3, 4, 200)",
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_PENSAO) "
        "values (10, 1, 2015, 4, 1, 200)",
        // A month with both kinds: converting would clash with the salary row.
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_PENSAO) "
        "values (10, 1, 2015, 5, 4, 150)",
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_PENSAO) "
        "values (10, 1, 2015, 5, 1, 250)",
        "alter table PENSAO drop constraint PENSAO_ALIMENTICIA_PENSAO",
        "alter table PENSAO add constraint PENSAO_ALIMENTICIA_PENSAO foreign key (MATRICULA, ID_BENEFICIARIO) "
        "references PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO)",
        // Due dates to move off weekends and holidays.
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (12, 2014, 11, 3)",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (12, 2014, 11, 1)",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (12, 2015, 10, 3)",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (10, 2016, 9, 1)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_IC_FGTS) values (11, 2015, 9, 21, 10)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_IC_FGTS) values (11, 2016, 8, 21, 10)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_IC_FGTS) values (11, 2016, 8, 31, 10)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_IC_FGTS) values (12, 2016, 3, 22, 40)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_IC_FGTS) values (12, 2016, 3, 32, 40)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_IC_FGTS) values (12, 2016, 3, 35, 40)",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_REFLEXO_DSR) values (10, '01.06.2015', 'D', 12.5)",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_REFLEXO_DSR) values (10, '01.06.2015', 'N', 0)",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_REFLEXO_DSR) values (10, '02.06.2015', 'D', null)",
        "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, VR_REFLEXO_DSR) values (10, 2015, 6, 3)",
        "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, VR_REFLEXO_DSR) values (10, 2015, 7, 0)",
        "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, VR_REFLEXO_DSR) values (10, 2015, 8, null)",
        // The hour bank had no key to its employee: one row outlived its employee.
        "insert into BANCO_HORAS (MATRICULA, DATA) values (10, '01.06.2015')",
        "insert into BANCO_HORAS (MATRICULA, DATA) values (99, '01.06.2015')",
    };
}

// Expected for employee 12, admitted on 01.02.2016 for 90 days and dismissed on 15.03.2016, the
// 44th day, and so inside the term.
const QString kDeterminado = QStringLiteral(
    "Contrato de trabalho por prazo determinado sem cláusula assecuratória de direito recíproco de rescisão antecipada");
// Expected for terminations of employees that have no contract term on record.
const QString kIndeterminado = QStringLiteral("Contrato de trabalho por prazo indeterminado");

// FGTS goes by the option date, and the month of the option counts in full. For employee 10, who
// opted on 15/03/2015, February 2015 is set to zero and March keeps its 80; the 2014 instalments
// and the January vacation are cleared, those of November and June 2015 stay. Employee 11 has no
// option, so all such values become zero. The matching FGTS rows are deleted, while the row of
// kind 4 is left alone.
QList<Esperado> ResultadosVersao6()
{
    // Credits of 500 and 300 against a total of 1000 bring in item 4 with the missing 200, for the
    // imported employee 11 only; employee 12 has a total and no credits, yet gets no item. Due
    // dates move back to a working day: 07/12/2014 is a Sunday and becomes 05/12, and 07/09/2016
    // is a national holiday and becomes 06/09. 07/10/2016 is a Friday, but the test holiday of
    // municipality 25 pushes it to 06/10 for employee 10, who belongs there.
    return {
        {"select ID_EMPREGADOR, SITUACAO from EMPREGADOR order by 1", {"1|A", "2|D", "3|A", "4|A"}},
        {"select ID_EMPREGADOR, ID_MUNICIPIO from PARAMETRO_EMPREGADOR order by 1", {"1|25", "2|0", "3|21", "4|0"}},
        {"select MATRICULA, SITUACAO, ID_MUNICIPIO, CIDADE, ID_PAIS_NASCIMENTO, ID_PAIS_NACIONALIDADE from EMPREGADO "
         "order by 1",
         {"10|A|25|São Paulo|105|105", "11|R|0|Lugar Nenhum|20|105", "12|R|21|porto|105|105", "13|A||Santo|105|105",
          "14|D||  |105|105"}},
        {"select MATRICULA, ANO, MES, PC_FGTS, VR_FGTS from SALARIO order by 1, 2, 3",
         {"10|2015|2|0|0", "10|2015|3|8|80", "11|2016|5|0|0"}},
        {"select MATRICULA, ID_PARCELA, ANO, VR_BASE_FGTS, VR_FGTS from DECIMO order by 1, 3, 2",
         {"10|1|2014|0|0", "10|2|2014|0|0", "10|1|2015|500|40", "11|2|2016|0|0"}},
        {"select MATRICULA, ANO, MES, PC_FGTS, VR_FGTS, CARGA_HORARIA_SEMANAL from FERIAS order by 1, 2, 3",
         {"10|2015|1|0|0|43", "10|2015|6|8|80|43"}},
        {"select MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA from FGTS order by 1, 2, 3, 4",
         {"10|2014|11|7", "10|2015|3|1", "10|2015|6|2", "10|2015|11|3", "11|2016|6|4"}},
        // Copied as fraction 1, empty numbers left empty, reals with two decimals.
        {"select MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS, QT_DIAS_CONVERTIDOS, "
         "VR_FGTS, VR_BASE_FGTS, MSG_EMPREGADO, IC_CALCULO_ABONO, CARGA_HORARIA_SEMANAL from FERIAS_X",
         {"10|2015|1|1|05/01/2015|03/02/2015|30||0|0|Boas férias|NAO|43"}},
        {"select ID_ITEM, ID_RUBRICA, VR_RUBRICA, QUANTIDADE from CONTRACHEQUE_FERIAS_X order by ID_ITEM",
         {"1|1.002|1000|30", "2|1.003|333,33|"}},
        {"select MATRICULA, INICIATIVA, MOTIVO, CO_AFASTAMENTO, CAUSA_AFASTAMENTO, TIPO_CONTRATO from RESCISAO order by 1",
         {"11|Empregador|02 Despedida sem justa causa, pelo empregador|SJ2|Despedida sem justa causa, pelo empregador|" +
              kIndeterminado,
          "12|Empregado|04 Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado|RA1|"
          "Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado|" +
              kDeterminado,
          "14||Motivo livre|||"}},
        {"select MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, QUANTIDADE, DC, TRIBUTACAO from VERBA_RESCISORIA "
         "order by 1, 2",
         {"11|1|1.050|Saldo de Salário|500|30|C|SSS",
          "11|2|1.070|Décimo Terceiro Indenizado - Projeção Aviso-Prévio|300|1|C|SSS",
          "11|3|8.001|TOTAL CRÉDITOS|1000|0|C|NNN", "11|4|1.094|Salário do Mês Anterior à Rescisão|200|0|C|SSS",
          "12|1|8.001|TOTAL CRÉDITOS|1000|0|C|NNN"}},
        {"select DATA, DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR from FALTA order by DATA",
         {"04/05/2015||0|0|S", "05/05/2015|10/05/2015|0|0|S"}},
        {"select NOME, DATA from FERIADO where ID_MUNICIPIO = 0 and MES = 4 and DIA = 21", {"Tiradentes|21/04/4000"}},
        {"select MES_REFERENCIA, ID_REFERENCIA, VR_PENSAO from PENSAO order by 1, 2",
         {"3|1|200", "4|1|200", "5|1|250", "5|4|150"}},
        {"select IC_SALARIO, IC_DECIMO, IC_FERIAS from PENSAO_ALIMENTICIA", {"S|S|S"}},
        {"select trim(RDB$DELETE_RULE) from RDB$REF_CONSTRAINTS where RDB$CONSTRAINT_NAME = 'PENSAO_ALIMENTICIA_PENSAO'",
         {"CASCADE"}},
        {"select MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, DT_VENCIMENTO from GPS order by 1, 2, 3, 4",
         {"10|2016|9|1|06/10/2016", "12|2014|11|1|05/12/2014", "12|2014|11|3|19/12/2014", "12|2015|10|3|06/11/2015"}},
        {"select MATRICULA, ANO, MES, ID_REFERENCIA, VR_IC_FGTS, DT_VENCIMENTO_INSS, DT_VENCIMENTO_SAT from SIMPLES "
         "order by 1, 2, 3, 4",
         {"11|2016|8|21|10|06/09/2016|06/09/2016", "11|2016|8|31|10|06/09/2016|06/09/2016",
          "12|2016|3|22|40|07/04/2016|07/04/2016", "12|2016|3|32|0|07/04/2016|07/04/2016",
          "12|2016|3|35|40|07/04/2016|07/04/2016"}},
        {"select DATA, PERIODO, OJ394 from HORA_EXTRA order by 1, 2",
         {"01/06/2015|D|1", "01/06/2015|N|0", "02/06/2015|D|"}},
        {"select MES, OJ394 from ADICIONAL_NOTURNO order by 1", {"6|1", "7|0", "8|"}},
        {"select MATRICULA from BANCO_HORAS", {"10"}},
        // A JPEG becomes a bitmap under its stem; a picture that does not decode, and a PNG, stay.
        {"select MATRICULA, ARQUIVO_TEXTO, substring(ARQUIVO_BLOB from 1 for 2) from EMPREGADO "
         "where ARQUIVO_BLOB is not null order by 1",
         {"10|quebrada.jpg|" + QString::fromLatin1(QByteArray::fromHex("ffd8")), "13|Foto.bmp|BM",
          "14|retrato.png|" + QString::fromLatin1(Imagem("PNG").left(2))}},
    };
}


// What the release fix-ups of earlier releases left in a database that reached
// version 13 or later: the full pay-item catalogue (1.022 still without IRRF) and
// the named key of PERIODO_AQUISITIVO.
QStringList LegadoAjustesAnteriores()
{
    // Empties the table first, as the full catalogue inserted below would clash with the pay items
    // the version steps put there.
    QStringList r{"delete from RUBRICA"};
    for (const QString& l : SementeEsperada()) {
        // A seed line is the table name followed by its columns, so c[1] is the first column, c[3]
        // the code of the pay item and c[6] the flag that is set back to N for 1.022.
        QStringList c = l.split(u'|');
        if (c[0] != "RUBRICA") continue;
        if (c[3] == "1.022") c[6] = "N";
        // All the values go in with one call of arg, which fills the places in a single pass; a
        // "%" and digit inside a description is therefore not taken for a place. Quotes are
        // doubled in the description, the free text among the columns.
        r << QString("insert into RUBRICA values (%1, %2, '%3', '%4', '%5', '%6', '%7', '%8')")
                 .arg(c[1], c[2], c[3], QString(c[4]).replace("'", "''"), c[5], c[6], c[7], c[8]);
    }
    // A key declared without a name gets one from the server, different from database to database,
    // so it has to be looked up first. A block cannot hold schema statements directly, hence the
    // execute statement around each.
    r << "execute block as declare n varchar(63); begin "
         "select trim(RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS where RDB$RELATION_NAME = 'PERIODO_AQUISITIVO' "
         "and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' into n; "
         "execute statement 'alter table PERIODO_AQUISITIVO drop constraint ' || n; "
         "execute statement 'alter table PERIODO_AQUISITIVO add constraint PK_PERIODO_AQUISITIVO "
         "primary key (MATRICULA, DT_INICIO)'; end";
    return r;
}

// One employer and one employee with the rows that the fix-ups of each gate act on,
// in the columns every version from 8 on has.
QStringList LegadoComum()
{
    // Several rows are bait for the fix-ups gated below 7: an active employee with a dismissal
    // date, a city in capitals, FGTS of February 2015 before the option of 15.03.2015 and a rest
    // day of 30.12.1899. Were one of those fix-ups to run from a later version, kSemGatilho7 would
    // no longer match. The two SIMPLES rows meet different ends where their gate is open: the one
    // of kind 21 from 2015 is deleted, the one of kind 31 from 2016 is set to zero.
    return {
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO) values (1, 'Um', 'sao paulo', 'SP')",
        "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (1, null)",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CIDADE, ESTADO, SITUACAO, DT_DEMISSAO, "
        "DT_OPCAO_FGTS, CARGA_HORARIA_SEMANAL, ARQUIVO_TEXTO, ARQUIVO_BLOB) values (10, 'Ana', 1, 1, 'SAO PAULO', 'SP', "
        "'A', '30.06.2016', '15.03.2015', 43.5, 'foto.jpeg', " + Hex(Imagem("JPEG")) + ")",
        "insert into SALARIO (MATRICULA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS) values (10, 2015, 2, 8, 1000, 80)",
        "insert into FALTA (MATRICULA, DATA, IC_REPOUSO, DT_REPOUSO, QT_MINUTOS, QT_HORAS, IC_DSR) "
        "values (10, '04.05.2015', 'S', '30.12.1899', 0, 0, 'S')",
        "insert into FERIAS (MATRICULA, ANO, MES, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS) "
        "values (10, 2015, 1, '05.01.2015', '03.02.2015', 30)",
        "insert into CONTRACHEQUE_FERIAS values (10, 2015, 1, 1, '1.002', 'Salário-Férias', 1000, 30, 'C', 'SSS')",
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO) values (10, 1, 'Filho')",
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, VR_PENSAO) "
        "values (10, 1, 2015, 3, 4, 200)",
        "insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (10, 'Por justa causa', '30.06.2016')",
        "insert into GPS (MATRICULA, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA) values (10, 2014, 11, 1)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_IC_FGTS) values (10, 2015, 5, 21, 5)",
        "insert into SIMPLES (MATRICULA, ANO, MES, ID_REFERENCIA, VR_IC_FGTS) values (10, 2016, 1, 31, 5)",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_REFLEXO_DSR) values (10, '01.06.2015', 'D', 12.5)",
        "insert into ADICIONAL_NOTURNO (MATRICULA, ANO, MES, VR_REFLEXO_DSR) values (10, 2015, 6, 0)",
        "insert into BANCO_HORAS (MATRICULA, DATA) values (10, '01.06.2015')",
    };
}

// Results of LegadoComum that do not depend on the version.
const QList<Esperado> kSemGatilho7 = {
    // Gated below 7: left as they were.
    {"select SITUACAO, ID_MUNICIPIO, CIDADE, ID_PAIS_NASCIMENTO from EMPREGADO", {"A||SAO PAULO|"}},
    {"select ID_MUNICIPIO from PARAMETRO_EMPREGADOR", {""}},
    {"select VR_FGTS from SALARIO", {"80"}},
    {"select DT_REPOUSO from FALTA", {"30/12/1899"}},
    {"select CARGA_HORARIA_SEMANAL from FERIAS", {""}},
};


// The termination of LegadoComum once its old reason has been converted; its employee has no
// contract term, hence the open-ended type. It is built from kIndeterminado while the program
// starts, and objects of one source file are set up in the order they are written, so it must stay
// below that one.
const QString kJustaCausa =
    QStringLiteral("10|Empregador|01 Despedida por justa causa, pelo empregador|JC2|Despedida por justa causa, pelo empregador|") +
    kIndeterminado;

// A start on a database left at version `versao` by the program's own steps.
struct Inicio {
    // Also the value VersaoBancoInicial must hold after the start, and so what decides which
    // fix-ups run.
    int versao;
    // Statements run at that version, so they can name only tables and columns it has.
    QStringList legado;
    QList<Esperado> esperados;
};

// The check shared by the tests of the gates: prepares the database, starts once and compares the
// globals, the schema, the seed and the rows, then starts again and demands that nothing be
// written.
void ConfereInicio(const Inicio& c)
{
    PreparaBancoVersao(c.versao, c.legado);
    // A leftover text, put there so that the empty message below proves the start cleared it.
    MensagemPendente = "antiga";
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(MensagemPendente, "");
    // The version found before the steps, not the one they reach; the fix-ups are gated by it.
    EXPECT_EQ(VersaoBancoInicial, c.versao);
    EXPECT_EQ(ReleaseBanco, 223);
    EXPECT_EQ(VersaoRelease(), "24/223");
    ComparaCatalogo();
    {
        TfDAC dac;
        // Limited to pay items and functions, because the old rows add to other seeded tables,
        // such as municipalities and holidays.
        EXPECT_EQ(Semente(dac).filter(QRegularExpression("^(RUBRICA|FUNCAO)\\|")),
                  SementeEsperada().filter(QRegularExpression("^(RUBRICA|FUNCAO)\\|")));
    }
    Confere(c.esperados);

    // The next start finds nothing to do.
    RegistraEscritas();
    EXPECT_TRUE(VerificaVersaoBanco());
    // Stricter than an unchanged result: a fix-up that wrote the same value again would show up
    // here.
    EXPECT_EQ(Escritas(), QStringList());
}

} // namespace

TEST(AtualizacaoBanco, PassosDeVersaoLevamAoCatalogoEASementeDoBancoNovo)
{
    // With no old rows in the way, the whole seed can be compared below, not only two of its
    // tables.
    PreparaBancoVersao(1);
    // Makes sure the database really stands at the first version; prepared at a later one, the
    // test would pass without running the early steps.
    EXPECT_EQ(Valor("select ID_VERSAO from CONTROLE_VERSAO"), "1");
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(VersaoBancoInicial, 1);
    EXPECT_EQ(VersaoRelease(), "24/223");
    ComparaCatalogo();
    TfDAC dac;
    EXPECT_EQ(Semente(dac), SementeEsperada());
    // The key that version 10 declared without a name is named by the fix-ups.
    EXPECT_EQ(dac.ComandoSelect("select trim(RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS "
                                "where RDB$RELATION_NAME = 'PERIODO_AQUISITIVO' and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'",
                                "Default"),
              "PK_PERIODO_AQUISITIVO");
}

// Version 6 lies below the gate at 7, so the fix-ups that kSemGatilho7 shows as held back act here
// too, and the results cover more tables than in the other gate tests.
TEST(AtualizacaoBanco, Versao6RodaTodosOsPassosEAjustes)
{
    ConfereInicio({6, LegadoVersao6(), ResultadosVersao6()});
}

TEST(AtualizacaoBanco, Versao8RodaOsAjustesAbaixoDe9EmDiante)
{
    // The gate at 7 is closed, so the rows of kSemGatilho7 must stay as they were, while the one
    // at 9 is open: alimony of kind 4 becomes kind 1, which the test from version 11 finds
    // untouched.
    QList<Esperado> esperados = kSemGatilho7;
    esperados += {
        {"select ID_REFERENCIA from PENSAO", {"1"}},
        {"select IC_SALARIO, IC_DECIMO, IC_FERIAS from PENSAO_ALIMENTICIA", {"S|S|S"}},
        {"select MATRICULA, INICIATIVA, MOTIVO, CO_AFASTAMENTO, CAUSA_AFASTAMENTO, TIPO_CONTRATO from RESCISAO",
         {kJustaCausa}},
        {"select FRACAO, DT_INI_FERIAS, QT_DIAS_CONCEDIDOS, CARGA_HORARIA_SEMANAL from FERIAS_X", {"1|05/01/2015|30|"}},
        {"select FRACAO, ID_ITEM, ID_RUBRICA from CONTRACHEQUE_FERIAS_X", {"1|1|1.002"}},
        {"select DT_VENCIMENTO from GPS", {"05/12/2014"}},
        {"select ANO, MES, ID_REFERENCIA, VR_IC_FGTS from SIMPLES", {"2016|1|31|0"}},
        {"select ARQUIVO_TEXTO, substring(ARQUIVO_BLOB from 1 for 2) from EMPREGADO", {"foto.bmp|BM"}},
        {"select OJ394 from HORA_EXTRA", {"1"}},
        {"select OJ394 from ADICIONAL_NOTURNO", {"0"}},
        {"select MATRICULA from BANCO_HORAS", {"10"}},
    };
    QStringList legado = LegadoComum();
    // No employee 99 exists. The table has no key to its employee at this version, so the row goes
    // in, and the upgrade must remove it and keep the one of employee 10.
    legado << "insert into BANCO_HORAS (MATRICULA, DATA) values (99, '01.06.2015')";
    ConfereInicio({8, legado, esperados});
}

TEST(AtualizacaoBanco, Versao11ApagaOBancoDeHorasOrfaoENomeiaAChave)
{
    QList<Esperado> esperados = kSemGatilho7;
    esperados += {
        // Gated below 9: left as it was.
        {"select ID_REFERENCIA from PENSAO", {"4"}},
        {"select IC_SALARIO from PENSAO_ALIMENTICIA", {""}},
        {"select MATRICULA, INICIATIVA, MOTIVO, CO_AFASTAMENTO, CAUSA_AFASTAMENTO, TIPO_CONTRATO from RESCISAO",
         {kJustaCausa}},
        {"select FRACAO, DT_INI_FERIAS from FERIAS_X", {"1|05/01/2015"}},
        {"select MATRICULA from BANCO_HORAS", {"10"}},
        {"select MATRICULA, DT_INICIO, MOTIVO from PERIODO_AQUISITIVO", {"10|01/03/2015|Retorno"}},
        {"select ARQUIVO_TEXTO from EMPREGADO", {"foto.bmp"}},
    };
    QStringList legado = LegadoComum();
    // With the flag set to null, a gate that failed to hold would show as an "S" in the result.
    // The acquisition period checks that its row outlives the naming of the table's primary key.
    legado << "update PENSAO_ALIMENTICIA set IC_SALARIO = null"
           << "insert into BANCO_HORAS (MATRICULA, DATA) values (99, '01.06.2015')"
           << "insert into PERIODO_AQUISITIVO values (10, '01.03.2015', 'Retorno')";
    ConfereInicio({11, legado, esperados});
}

TEST(AtualizacaoBanco, Versao12ConverteFeriasEMotivos)
{
    // The last version from which vacations are copied to the new tables and termination reasons
    // converted; from 13 on, the same rows stay as they are.
    QList<Esperado> esperados = kSemGatilho7;
    esperados += {
        {"select MATRICULA, INICIATIVA, MOTIVO, CO_AFASTAMENTO, CAUSA_AFASTAMENTO, TIPO_CONTRATO from RESCISAO",
         {kJustaCausa}},
        {"select FRACAO, DT_INI_FERIAS from FERIAS_X", {"1|05/01/2015"}},
        {"select DT_VENCIMENTO from GPS", {"05/12/2014"}},
        {"select ARQUIVO_TEXTO from EMPREGADO", {"foto.bmp"}},
        {"select OJ394 from HORA_EXTRA", {"1"}},
    };
    QStringList legado = LegadoComum();
    legado << "insert into PERIODO_AQUISITIVO values (10, '01.03.2015', 'Retorno')";
    ConfereInicio({12, legado, esperados});
}

TEST(AtualizacaoBanco, Versao13SoAjustaFotosOJ394ERubricas2)
{
    // The converting gates are closed: the reason keeps its old wording, GPS has no due date, both
    // SIMPLES rows stay and the 2015 vacation is not copied. What still runs turns the JPEG into a
    // bitmap, fills OJ394 and marks pay item 1.022 as subject to income tax, which also turns NNN
    // into NSN in the vacation pay slip.
    QList<Esperado> esperados = kSemGatilho7;
    esperados += {
        {"select MOTIVO, CO_AFASTAMENTO from RESCISAO", {"Por justa causa|"}},
        // Only the fraction that version 13 already had.
        {"select ANO, MES, FRACAO from FERIAS_X", {"2022|5|1"}},
        {"select ID_RUBRICA, TRIBUTACAO from CONTRACHEQUE_FERIAS_X", {"1.022|NSN"}},
        {"select IC_IRRF from RUBRICA where ID_RUBRICA = '1.022'", {"S"}},
        {"select DT_VENCIMENTO from GPS", {""}},
        {"select count(*) from SIMPLES", {"2"}},
        {"select ARQUIVO_TEXTO, substring(ARQUIVO_BLOB from 1 for 2) from EMPREGADO", {"foto.bmp|BM"}},
        {"select OJ394 from HORA_EXTRA", {"1"}},
        {"select OJ394 from ADICIONAL_NOTURNO", {"0"}},
    };
    QStringList legado = LegadoAjustesAnteriores() + LegadoComum();
    // Version 14 drops a table that this database no longer has.
    legado << "drop table ALTERACAO_FUNCAO";
    // Rows already in the new tables at this version: the first must stay the only vacation there,
    // the second must have its taxation letters changed.
    legado << "insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (10, 2022, 5, 1)"
           << "insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, ID_RUBRICA, TRIBUTACAO) "
              "values (10, 2022, 5, 1, 1, '1.022', 'NNN')";
    ConfereInicio({13, legado, esperados});
}

TEST(AtualizacaoBanco, Versao16SoAjustaOJ394ERubricas2)
{
    // By now the gate of the photos is closed as well: the JPEG keeps its bytes and its name,
    // where version 13 still gives foto.bmp. OJ394 and the pay item are still adjusted, and the
    // contract suspension must come through the remaining steps as it is.
    QList<Esperado> esperados = kSemGatilho7;
    esperados += {
        {"select substring(ARQUIVO_BLOB from 1 for 2) from EMPREGADO", {QString::fromLatin1(QByteArray::fromHex("ffd8"))}},
        {"select ARQUIVO_TEXTO from EMPREGADO", {"foto.jpeg"}},
        {"select OJ394 from HORA_EXTRA", {"1"}},
        {"select OJ394 from ADICIONAL_NOTURNO", {"0"}},
        {"select IC_IRRF from RUBRICA where ID_RUBRICA = '1.022'", {"S"}},
        {"select count(*) from FERIAS_X", {"0"}},
        {"select MATRICULA, ID_ACORDO, PRAZO from SUSPENSAO_CONTRATO", {"10|1|60"}},
    };
    QStringList legado = LegadoAjustesAnteriores() + LegadoComum();
    legado << "insert into SUSPENSAO_CONTRATO (MATRICULA, ID_ACORDO, DT_INICIO, PRAZO) values (10, 1, '01.05.2020', 60)";
    ConfereInicio({16, legado, esperados});
}

// The lines of the older product's export that vouchers and movements kept on their
// rows move to the lines kept per employee, beside those already there, and the
// rows lose the column; a voucher entered by the user keeps no line.
TEST(AtualizacaoBanco, Versao20GuardaAsLinhasDosValesEMovimentosComAsDemais)
{
    // The date inside a line differs from the DATA of its row (2024-02-05 against 07.02.2024), so
    // a key built from the row instead of the kept text would show. Employees 10 and 11 hold the
    // same line, and each must keep it. Voucher 3 has no line and movement 2 an empty one; neither
    // may produce a record.
    const QStringList legado = LegadoAjustesAnteriores() + QStringList{
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Um')",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (10, 'Ana', 1, 1)",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (11, 'Bia', 1, 1)",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, LINHA_IMPORTADA) "
        "values (10, 1, '07.02.2024', '2024-02-05 1.008 1')",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, LINHA_IMPORTADA) "
        "values (10, 2, '05.02.2024', '2024-02-05 1.008 2')",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA) values (10, 3, '06.02.2024')",
        "insert into VALE_TRANSPORTE (MATRICULA, ID_MOVIMENTO, DATA, LINHA_IMPORTADA) "
        "values (11, 1, '05.02.2024', '2024-02-05 1.008 1')",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, ID_RUBRICA, LINHA_IMPORTADA) "
        "values (10, 1, '12.04.2024', '4.099', '2024-04-10 4.099 1')",
        "insert into MOVIMENTO (MATRICULA, ID_MOVIMENTO, DT_PRIMEIRO_MOVIMENTO, ID_RUBRICA, LINHA_IMPORTADA) "
        "values (10, 2, '05.04.2024', '3.094', '')",
        "insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE) values (10, 'FALTA', '2024-03-12')",
    };
    // The second and third queries check that moving the lines takes no voucher or movement with
    // it.
    ConfereInicio({20, legado,
                   {{"select MATRICULA, TABELA, CHAVE from LINHA_IMPORTACAO order by MATRICULA, TABELA, CHAVE",
                     {"10|FALTA|2024-03-12", "10|MOVIMENTO|2024-04-10 4.099 1", "10|VALE_TRANSPORTE|2024-02-05 1.008 1",
                      "10|VALE_TRANSPORTE|2024-02-05 1.008 2", "11|VALE_TRANSPORTE|2024-02-05 1.008 1"}},
                    {"select MATRICULA, ID_MOVIMENTO, DATA from VALE_TRANSPORTE order by 1, 2",
                     {"10|1|07/02/2024", "10|2|05/02/2024", "10|3|06/02/2024", "11|1|05/02/2024"}},
                    {"select count(*) from MOVIMENTO", {"2"}}}});
}

// The lines kept before the record held what each line wrote stay, with nothing in
// the new columns: the next import of the older export tells them by that.
TEST(AtualizacaoBanco, Versao21GuardaAsLinhasSemConteudo)
{
    const QStringList legado = LegadoAjustesAnteriores() + QStringList{
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Um')",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (10, 'Ana', 1, 1)",
        "insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE) values (10, 'FALTA', '2024-03-12')",
        "insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE) values (10, 'VALE_TRANSPORTE', '2024-02-05 1.008 1')",
    };
    // A null and an empty text look alike in a result row, so the query turns null into "-" and,
    // for the number, into -1.
    ConfereInicio({21, legado,
                   {{"select MATRICULA, TABELA, CHAVE, coalesce(CONTEUDO, '-'), coalesce(ID_MOVIMENTO, -1) "
                     "from LINHA_IMPORTACAO order by TABELA",
                     {"10|FALTA|2024-03-12|-|-1", "10|VALE_TRANSPORTE|2024-02-05 1.008 1|-|-1"}}}});
}

// The content of the lines kept goes to the narrower column as it stands; one
// longer than that, which no section's line can reach, is left empty, as a line
// kept before the record held what lines held. The employers get their record.
TEST(AtualizacaoBanco, Versao22GuardaOConteudoNaLarguraDaLinhaMaisLonga)
{
    // Longer than the narrowed column holds, so the movement that carries it must end with no
    // content, and the step must not fail on it.
    const QString longo(900, u'x');
    const QStringList legado = LegadoAjustesAnteriores() + QStringList{
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Um')",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (10, 'Ana', 1, 1)",
        "insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, CONTEUDO, ID_MOVIMENTO) "
        "values (10, 'VALE_TRANSPORTE', '2024-02-05 1.008 1', '10|05/02/2024|4,40', 3)",
        "insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, CONTEUDO) "
        "values (10, 'MOVIMENTO', '2024-04-05 3.094 1', '05/04/2024|" + longo + "')",
        "insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE) values (10, 'FALTA', '2024-03-12')",
    };
    // The bars in "10|05/02/2024|4,40" belong to the stored content, not to the joined row; only
    // the 3 after them is another column. The record of the employers must exist and start empty.
    ConfereInicio({22, legado,
                   {{"select TABELA, CHAVE, coalesce(CONTEUDO, '-'), coalesce(ID_MOVIMENTO, -1) "
                     "from LINHA_IMPORTACAO order by TABELA",
                     {"FALTA|2024-03-12|-|-1", "MOVIMENTO|2024-04-05 3.094 1|-|-1",
                      "VALE_TRANSPORTE|2024-02-05 1.008 1|10|05/02/2024|4,40|3"}},
                    {"select count(*) from LINHA_IMPORTACAO_EMPREGADOR", {"0"}}}});
}

// The 13th's instalments and the terminations stored before the deduction for
// dependants their tax took was kept stay as they were, with nothing in the new
// columns: the income statement tells them by that and reads the dependants the
// instalment counted.
TEST(AtualizacaoBanco, Versao22GuardaDecimoERescisaoSemDeducaoDosDependentes)
{
    const QStringList legado = LegadoAjustesAnteriores() + QStringList{
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'Um')",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (10, 'Ana', 1, 1)",
        "insert into DECIMO (MATRICULA, ID_PARCELA, ANO, MES, QT_DEPENDENTES, VR_BASE_IRRF) "
        "values (10, 2, 2025, 12, 1, 5350.40)",
        "insert into RESCISAO (MATRICULA, DT_RESCISAO) values (10, '31.10.2025')",
    };
    // The case expression gives "vazio" only for a null, so a zero, which would read as a
    // deduction of nothing, fails the test.
    ConfereInicio({22, legado,
                   {{"select ID_PARCELA, QT_DEPENDENTES, VR_BASE_IRRF, case when VR_DEDUCAO_DEPENDENTES is null then "
                     "'vazio' end from DECIMO",
                     {"2|1|5350,4|vazio"}},
                    {"select DT_RESCISAO, case when VR_DEDUCAO_DEPENDENTES_DECIMO is null then 'vazio' end "
                     "from RESCISAO",
                     {"31/10/2025|vazio"}}}});
}

// A fix-up that fails leaves the release as it was; the next start runs it again,
// with the gate of the version found before the steps, and not the ones before it.
TEST(AtualizacaoBanco, AjusteQueFalhaRodaDeNovoNoInicioSeguinteSemRepetirOsAnteriores)
{
    // Sets up the preferences that hold the progress of the fix-ups between starts;
    // LeEstadoAjustes reads it back below.
    DefineUxPreferences();
    PreparaBancoVersao(6, LegadoVersao6());
    {
        TfDAC dac;
        Executa(dac, "create exception E_FALHA_TESTE 'falha de teste'");
        // The exception must exist before a trigger can name it, and be dropped after it. The
        // trigger fires on updates only, and the version steps make none to this table, so they
        // all finish and the start stops at the one fix-up that updates these rows.
        Executa(dac, "create trigger T_FALHA_TESTE for ADICIONAL_NOTURNO before update as begin exception E_FALHA_TESTE; "
                     "end");
    }
    // Two failing starts in a row: the second must stop at the same place and leave the same
    // record, neither losing the first version nor moving past the failed fix-up.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        try {
            VerificaVersaoBanco();
            // Reached only if the start did not throw, which would otherwise let the test pass
            // with nothing checked.
            ADD_FAILURE() << "devia falhar";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Erro ao atualizar Adicional Noturno!");
        }
        // The schema is already at 24, while the release stays 0 until the last fix-up is done.
        EXPECT_EQ(VersaoRelease(), "24/0");
        EXPECT_EQ(Consulta("select count(*) from ADICIONAL_NOTURNO where OJ394 is not null"), QStringList{"0"});
        EstadoAjustes estado;
        TfDAC dac;
        ASSERT_TRUE(LeEstadoAjustes(dac.ADConnection->ParametrosEfetivos().TextoConexao(), estado));
        // The database itself now says 24. Without this kept number the next start would take 24
        // for the first version and close every gate that lies below it.
        EXPECT_EQ(estado.versaoInicial, 6);
        // A position in the list of fix-ups, so one added or removed ahead of this one changes the
        // number.
        EXPECT_EQ(estado.proximo, 21);   // AjustaAdicionalNoturnoOJ394
    }
    // The ones before it stay done.
    EXPECT_EQ(Consulta("select count(*) from FERIAS_X"), QStringList{"1"});
    {
        TfDAC dac;
        Executa(dac, "drop trigger T_FALHA_TESTE");
        Executa(dac, "drop exception E_FALHA_TESTE");
        // Rows an earlier fix-up would act on again if it ran a second time.
        Executa(dac, "update VERBA_RESCISORIA set VR_RUBRICA = 100 where MATRICULA = 11 and ID_ITEM = 4");
        // Employee 10 would get the status A back if that fix-up ran again. The amount set just
        // above works the same way: credits of 500, 300 and 100 fall short of the total of 1000,
        // and a second run would add an item for the missing 100.
        Executa(dac, "update EMPREGADO set SITUACAO = null where MATRICULA = 10");
    }
    ComparaCatalogo();
    // Begins after the test's own edits, so only what the start writes is recorded.
    RegistraEscritas();
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(VersaoRelease(), "24/223");
    EXPECT_EQ(VersaoBancoInicial, 6);
    // What the failed fix-up and those after it may write, plus the version row; any other table
    // means that an earlier fix-up ran again.
    const QSet<QString> permitidas{"ADICIONAL_NOTURNO", "HORA_EXTRA", "FERIADO", "CONTROLE_VERSAO"};
    QSet<QString> gravadas;
    // Each recorded write begins with its table name, which is all that counts here.
    for (const QString& l : Escritas()) gravadas.insert(l.section(' ', 0, 0));
    // The check of the allowed tables would pass on an empty record, so the two writes that must
    // happen are asked for by name.
    EXPECT_TRUE(gravadas.contains("ADICIONAL_NOTURNO"));
    EXPECT_TRUE(gravadas.contains("CONTROLE_VERSAO"));
    for (const QString& t : gravadas) EXPECT_TRUE(permitidas.contains(t)) << t.toStdString();
    // Both marks are still there: the status stays empty and, in the next line, the amount stays
    // 100.
    EXPECT_EQ(Consulta("select SITUACAO from EMPREGADO where MATRICULA = 10"), QStringList{""});
    EXPECT_EQ(Consulta("select VR_RUBRICA from VERBA_RESCISORIA where MATRICULA = 11 and ID_ITEM = 4"), QStringList{"100"});
    // Gated below 17: only the version kept from the first start lets it through.
    EXPECT_EQ(Consulta("select MES, OJ394 from ADICIONAL_NOTURNO order by 1"), (QStringList{"6|1", "7|0", "8|"}));
    {
        EstadoAjustes estado;
        TfDAC dac;
        // Once all the fix-ups are done the kept progress is gone, so it cannot steer a later
        // upgrade.
        EXPECT_FALSE(LeEstadoAjustes(dac.ADConnection->ParametrosEfetivos().TextoConexao(), estado));
    }
    // The record is not begun anew, so a further start with nothing to do shows as a size that
    // stays the same.
    const int escritas = Escritas().size();
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(Escritas().size(), escritas);
}

// A version step that fails ends the start: the version row keeps the last step
// that completed and no fix-up runs; the next start goes on from there, with the
// fix-ups gated by the version found before the first step.
TEST(AtualizacaoBanco, PassoQueFalhaParaNaVersaoAnteriorEOsAjustesUsamAVersaoDoInicio)
{
    DefineUxPreferences();
    QStringList legado = LegadoComum();
    // A table of an older release's own that holds on to the table version 14 drops.
    legado << "create table VINCULO_TESTE (DT_ALTERACAO date not null, constraint FK_VINCULO_TESTE "
              "foreign key (DT_ALTERACAO) references ALTERACAO_FUNCAO (DT_ALTERACAO))";
    PreparaBancoVersao(12, legado);
    try {
        VerificaVersaoBanco();
        ADD_FAILURE() << "devia falhar";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("14")) << e.Message().toStdString();
    }
    // Step 13 was completed and counted; step 14 fails because a table that a foreign key refers
    // to cannot be dropped.
    EXPECT_EQ(Valor("select ID_VERSAO from CONTROLE_VERSAO"), "13");
    // The steps have created the new vacation table, but copying the rows into it is left to a
    // fix-up, and none may run after a failed step.
    EXPECT_EQ(Consulta("select count(*) from FERIAS_X"), QStringList{"0"});
    EXPECT_EQ(Consulta("select MOTIVO from RESCISAO"), QStringList{"Por justa causa"});
    {
        TfDAC dac;
        // Takes away what blocked the step, so the next start can go on from 13.
        Executa(dac, "drop table VINCULO_TESTE");
    }
    EXPECT_TRUE(VerificaVersaoBanco());
    // This start found 13 in the database but must report 12. The difference is visible in the
    // rows: from 13, vacations are not copied nor reasons converted, while the two queries below
    // expect both to be done.
    EXPECT_EQ(VersaoBancoInicial, 12);
    EXPECT_EQ(VersaoRelease(), "24/223");
    EXPECT_EQ(Consulta("select FRACAO, DT_INI_FERIAS from FERIAS_X"), QStringList{"1|05/01/2015"});
    EXPECT_EQ(Consulta("select CO_AFASTAMENTO from RESCISAO"), QStringList{"JC2"});
    ComparaCatalogo();
}

// A version step whose schema script was committed and whose data script then
// failed: at the next start the schema script fails on what it created, and the
// step goes on with its data script instead of stopping there at every start.
TEST(AtualizacaoBanco, PassoCujosDadosFalharamDepoisDoEsquemaSegueComOsDados)
{
    DefineUxPreferences();
    PreparaBancoVersao(6, LegadoVersao6());
    {
        TfDAC dac;
        Executa(dac, "create exception E_FALHA_TESTE 'falha de teste'");
        // Fails only when the version row is set to 7, by which time the schema of that step is
        // already committed.
        Executa(dac, "create trigger T_FALHA_TESTE for CONTROLE_VERSAO before update as begin "
                     "if (new.ID_VERSAO = 7) then exception E_FALHA_TESTE; end");
    }
    try {
        VerificaVersaoBanco();
        ADD_FAILURE() << "devia falhar";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("versão 7")) << e.Message().toStdString();
    }
    EXPECT_EQ(Valor("select ID_VERSAO from CONTROLE_VERSAO"), "6");
    // The query can run only if the new column exists, and both rows still have it empty: the
    // schema stayed, while the data that goes with it did not.
    EXPECT_EQ(Consulta("select count(*) from FALTA where QT_MINUTOS is null"), QStringList{"2"});
    {
        TfDAC dac;
        Executa(dac, "drop trigger T_FALHA_TESTE");
        Executa(dac, "drop exception E_FALHA_TESTE");
    }
    // The schema script of step 7 now meets its own tables and columns; that must not stop the
    // start, or the database would be stuck at version 6 for good.
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(VersaoBancoInicial, 6);
    EXPECT_EQ(VersaoRelease(), "24/223");
    ComparaCatalogo();
    {
        TfDAC dac;
        EXPECT_EQ(Semente(dac).filter(QRegularExpression("^RUBRICA\\|")),
                  SementeEsperada().filter(QRegularExpression("^RUBRICA\\|")));
    }
    // The same results as an upgrade that was never interrupted.
    Confere(ResultadosVersao6());
}

// The copy made before the upgrade, restored in place after a fix-up failed, has
// not run any fix-up: it gets all of them, not only the ones from the failed one on.
TEST(AtualizacaoBanco, CopiaRestauradaDepoisDeAjusteQueFalhouRodaTodosOsAjustes)
{
    DefineUxPreferences();
    PreparaBancoVersao(6, LegadoVersao6());
    {
        TfDAC dac;
        Executa(dac, "create exception E_FALHA_TESTE 'falha de teste'");
        Executa(dac, "create trigger T_FALHA_TESTE for ADICIONAL_NOTURNO before update as begin exception E_FALHA_TESTE; "
                     "end");
    }
    // Leaves in the preferences the record that fix-up 21 is the next one, which the rest of the
    // test must not be misled by.
    EXPECT_THROW(VerificaVersaoBanco(), Exception);
    EXPECT_EQ(VersaoRelease(), "24/0");

    // Plays the part of the restored copy: the same database back at version 6, without the
    // trigger, while the record of the failed start still stands. Going by that record, the next
    // start would skip the first fix-ups on rows they never touched.
    PreparaBancoVersao(6, LegadoVersao6());
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(VersaoBancoInicial, 6);
    EXPECT_EQ(VersaoRelease(), "24/223");
    ComparaCatalogo();
    {
        TfDAC dac;
        EXPECT_EQ(Semente(dac).filter(QRegularExpression("^RUBRICA\\|")),
                  SementeEsperada().filter(QRegularExpression("^RUBRICA\\|")));
    }
    // These results need the fix-ups from the first on, such as those for municipalities and FGTS,
    // so a start that resumed at the recorded place would fail here.
    Confere(ResultadosVersao6());
}

// The imports call the municipality and FGTS fix-ups again; they act only while the
// gate of this run lets them.
TEST(AtualizacaoBanco, AjustesChamadosPelasImportacoesSeguemOGatilhoDaExecucao)
{
    PreparaBancoVersao(6, LegadoVersao6());
    ASSERT_TRUE(VerificaVersaoBanco());
    ASSERT_EQ(VersaoBancoInicial, 6);
    {
        TfDAC dac;
        // Added after the upgrade, as an import would, with the city in small letters and no
        // municipality.
        Executa(dac, "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CIDADE, ESTADO) "
                     "values (20, 'Novo', 1, 1, 'recife', 'pe')");
    }
    EXPECT_TRUE(AjustaMunicipioEmpregado());
    // While the gate is open the city is found, linked to municipality 17 and rewritten with its
    // proper spelling.
    EXPECT_EQ(Consulta("select ID_MUNICIPIO, CIDADE from EMPREGADO where MATRICULA = 20"), QStringList{"17|Recife"});
    // Run again, the imported termination finds its credits equal to the total.
    EXPECT_TRUE(AjustaVerbasRescisoriasImportadas());
    // Items of 500, 300 and 200 already add up to the total of 1000, so no fifth item is added.
    EXPECT_EQ(Consulta("select count(*) from VERBA_RESCISORIA where MATRICULA = 11"), QStringList{"4"});

    // Sets the global by hand to a version past the gates of both fix-ups called below, as if this
    // run had found a newer database.
    VersaoBancoInicial = 18;
    {
        TfDAC dac;
        Executa(dac, "update EMPREGADO set ID_MUNICIPIO = null, CIDADE = 'recife' where MATRICULA = 20");
    }
    // A closed gate is not a failure: the call returns true and leaves the row alone.
    EXPECT_TRUE(AjustaMunicipioEmpregado());
    EXPECT_TRUE(AjustaFGTSSalario());
    EXPECT_EQ(Consulta("select ID_MUNICIPIO, CIDADE from EMPREGADO where MATRICULA = 20"), QStringList{"|recife"});
}

namespace {

// The columns of every user table, in their order.
QMap<QString, QStringList> ColunasDasTabelas()
{
    // Reads the system tables of the database, leaving out its own tables by the flag and the
    // views by their stored definition. The names are trimmed because they may come padded with
    // blanks, which would spoil them as keys of the map.
    TfDAC dac;
    QMap<QString, QStringList> r;
    for (const QString& l : Linhas(dac, "select trim(f.RDB$RELATION_NAME), trim(f.RDB$FIELD_NAME) "
                                        "from RDB$RELATION_FIELDS f join RDB$RELATIONS r "
                                        "on r.RDB$RELATION_NAME = f.RDB$RELATION_NAME "
                                        "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null "
                                        "order by f.RDB$RELATION_NAME, f.RDB$FIELD_POSITION")) {
        const QStringList p = l.split(u'|');
        r[p[0]] << p[1];
    }
    return r;
}

// Every row of the tables and columns of `colunas` that still exist, one line per
// row as "TABLE|value|value...", sorted; a table or column gone is a line of its own.
QStringList Retrato(const QMap<QString, QStringList>& colunas, const QSet<QString>& semRetrato)
{
    // The columns to read come from the caller, who took them before the upgrade, and are checked
    // against those that exist now. Columns and tables that the upgrade adds are therefore left
    // out, and both pictures have the same layout.
    const QMap<QString, QStringList> agora = ColunasDasTabelas();
    TfDAC dac;
    QStringList r;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        if (semRetrato.contains(it.key())) continue;
        if (!agora.contains(it.key())) {
            r << it.key() + " removida";
            continue;
        }
        QStringList existem;
        for (const QString& c : it.value()) {
            // A column that is gone leaves a line of its own and drops out of the query, which
            // could not run with it.
            if (agora[it.key()].contains(c)) existem << c;
            else r << it.key() + "." + c + " removida";
        }
        // The query asks for no order, so the rows may come in any; the sort below makes two
        // pictures comparable.
        for (const QString& l : Linhas(dac, "select " + existem.join(", ") + " from " + it.key())) r << it.key() + "|" + l;
    }
    r.sort();
    return r;
}

// What is in a and not in b, counting repeats: each match uses up one line of b, so if a has the
// same row twice and b has it once, one is returned. A test of mere presence would miss the loss
// of a duplicate. The order of a is kept, so expected lists must be written in sorted order.
QStringList Menos(const QStringList& a, const QStringList& b)
{
    QStringList r;
    QStringList resto = b;
    for (const QString& l : a)
        if (!resto.removeOne(l)) r << l;
    return r;
}

// Rows of a user of an older release: accents, quotes and ";" in texts, a photo,
// vacations, a termination, alimony, hour-bank rows, a job change.
QStringList LegadoDoUsuario()
{
    const QString foto = Hex(Imagem("PNG"));
    // Most of these rows give the fix-ups nothing to change in their old columns: the option dates
    // of 2010 and 2011 come before the FGTS of 2015, both hour-bank rows have their employee and
    // the photo is a PNG. Whatever differs later is then either one of the listed changes or
    // damage. Doubled quotes are how SQL writes one quote, so D''Ávila is stored as D'Ávila.
    return {
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO, TELEFONE_FIXO, SITUACAO) "
        "values (1, 'José D''Ávila Müller', 'Santa Bárbara d''Oeste', 'SP', '3333444455', 'A')",
        "insert into EMPREGADOR (ID_EMPREGADOR, NOME, CIDADE, ESTADO, SITUACAO) values (2, 'Conceição \"Ção\"', "
        "'São João d''Aliança', 'GO', 'A')",
        "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (1, 0)",
        "insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) values (2, 0)",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CIDADE, ESTADO, TELEFONE_FIXO, "
        "TELEFONE_CELULAR, RG, SITUACAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL, ARQUIVO_TEXTO, "
        "ARQUIVO_BLOB) values (10, 'Maria d''Ávila; \"Nena\" Ç', 1, 1, 'Santa Bárbara d''Oeste', 'SP', '12345678', "
        "'98765432', '12.345.678-9 SSP/SP', 'A', '01.02.2010', '01.02.2010', 1234.56, 44, 'retrato.png', " + foto + ")",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, CIDADE, ESTADO, SITUACAO, DT_ADMISSAO, "
        "DT_OPCAO_FGTS, SALARIO, CARGA_HORARIA_SEMANAL) values (11, 'João O''Neil', 2, 2, 'São João d''Aliança', "
        "'GO', 'A', '10.03.2011', '10.03.2011', 1500, 40)",
        "insert into DEPENDENTE (MATRICULA, ID_DEPENDENTE, TIPO, NOME, DT_NASCIMENTO, RG, IC_IR, IC_SF) "
        "values (10, 1, 'Filho(a)', 'Zé d''Ávila', '05.05.2005', '99', 'S', 'S')",
        "insert into SALARIO (MATRICULA, ANO, MES, PC_FGTS, VR_BASE_FGTS, VR_FGTS) values (10, 2015, 2, 8, 1234.56, 98.76)",
        "insert into FALTA (MATRICULA, DATA, IC_REPOUSO, DT_REPOUSO) values (11, '04.05.2015', 'S', '10.05.2015')",
        "insert into FERIAS (MATRICULA, ANO, MES, DT_INI_PERIODO_AQUISITIVO, DT_FIM_PERIODO_AQUISITIVO, DT_INI_FERIAS, "
        "DT_FIM_FERIAS, QT_DIAS_PREVISTOS, QT_DIAS_CONCEDIDOS, PC_FGTS, VR_BASE_FGTS, VR_FGTS, MSG_EMPREGADO, "
        "CARGA_HORARIA_SEMANAL) values (10, 2015, 3, '01.02.2014', '31.01.2015', '02.03.2015', '31.03.2015', 30, 30, "
        "8, 1646.08, 131.69, 'Boas férias, D''Ávila!', 44)",
        "insert into CONTRACHEQUE_FERIAS values (10, 2015, 3, 1, '1.002', 'Salário-Férias', 1234.56, 30, 'C', 'SSS')",
        "insert into RESCISAO (MATRICULA, MOTIVO, DT_RESCISAO) values (11, 'Sem justa causa', '30.06.2016')",
        "insert into VERBA_RESCISORIA (MATRICULA, ID_ITEM, ID_RUBRICA, DESCRICAO, VR_RUBRICA, DC) "
        "values (11, 1, '1.001', 'Saldo de Salário', 1000, 'C')",
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, PERCENTUAL, CPF) "
        "values (10, 1, 'Ana D''Ávila', 30, '12345678901')",
        "insert into PENSAO (MATRICULA, ID_BENEFICIARIO, ANO_REFERENCIA, MES_REFERENCIA, ID_REFERENCIA, BENEFICIARIO, "
        "VR_PENSAO) values (10, 1, 2015, 2, 1, 'Ana D''Ávila', 370.37)",
        "insert into BANCO_HORAS (MATRICULA, DATA, SALDO_HORAS_1, SITUACAO) values (10, '02.06.2015', 1.5, 'Aberto')",
        "insert into BANCO_HORAS (MATRICULA, DATA, SALDO_HORAS_1, SITUACAO) values (11, '03.06.2015', -2.25, 'Aberto')",
        "insert into HORA_EXTRA (MATRICULA, DATA, PERIODO, VR_REFLEXO_DSR) values (10, '01.06.2015', 'D', 12.5)",
        "insert into ALTERACAO_FUNCAO (MATRICULA, DT_ALTERACAO, ANO, MES, ID_FUNCAO) values (10, '01.01.2013', 2013, 1, 2)",
    };
}

// Of the user's rows, the version steps remove only the job changes and the
// dependants' identity numbers, and the fix-ups change only the termination reason.
const QStringList kSairam = {
    "ALTERACAO_FUNCAO|10|01/01/2013|2013|1|2",
    "DEPENDENTE|10|1|Filho(a)|Zé d'Ávila|05/05/2005|99||S|S||||",
    "RESCISAO|11|||Sem justa causa||30/06/2016||||||||||||||||||||||||||",
};
// A row that changes appears twice, in its old form in kSairam and in its new form here. The
// dependant loses only the "99" of the dropped column, and the termination gains the texts of the
// new reason. The lines stand in sorted order, the order in which Menos returns them.
const QStringList kEntraram = {
    "ALTERACAO_FUNCAO removida",
    "DEPENDENTE.RG removida",
    "DEPENDENTE|10|1|Filho(a)|Zé d'Ávila|05/05/2005||S|S||||",
    "RESCISAO|11|Empregador||02 Despedida sem justa causa, pelo empregador||30/06/2016|||||||||||||||||||||SJ2|"
    "Despedida sem justa causa, pelo empregador|Contrato de trabalho por prazo indeterminado|||",
};

// The pay items are held to the seed rows elsewhere.
const QSet<QString> kSemRetrato{"RUBRICA", "CONTROLE_VERSAO"};

// Takes the columns and the picture made before the start, makes a second picture with the same
// columns and compares both ways, so that neither a lost row nor an unexpected new one goes by.
// What only the new tables hold is queried separately at the end.
void ConfereDadosDoUsuario(const QMap<QString, QStringList>& colunas, const QStringList& antes)
{
    EXPECT_EQ(VersaoRelease(), "24/223");
    const QStringList depois = Retrato(colunas, kSemRetrato);
    // An exact list, so a change beyond the known ones fails and is shown with the full row.
    EXPECT_EQ(Menos(antes, depois), kSairam);
    // Besides, the national 20 November of 2024 to 2099 comes in.
    QStringList entraram = Menos(depois, antes);
    const QStringList feriados =
        entraram.filter(QRegularExpression("^FERIADO\\|0\\|20\\d\\d\\|11\\|20\\|Móvel\\|Consciência Negra\\|"));
    // One holiday a year from 2024 to 2099, both included: 2099 - 2024 + 1 = 76.
    EXPECT_EQ(feriados.size(), 76);
    // Takes the expected holidays out, so that what is left can be compared with the short list of
    // known changes.
    for (const QString& f : feriados) entraram.removeOne(f);
    EXPECT_EQ(entraram, kEntraram);
    // The old vacation, its text with accents and quotes included, is now fraction 1.
    EXPECT_EQ(Consulta("select MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, VR_FGTS, MSG_EMPREGADO, "
                       "CARGA_HORARIA_SEMANAL from FERIAS_X"),
              QStringList{"10|2015|3|1|02/03/2015|131,69|Boas férias, D'Ávila!|44"});
    EXPECT_EQ(Consulta("select MATRICULA, ANO, MES, FRACAO, ID_ITEM, DESCRICAO, VR_RUBRICA from CONTRACHEQUE_FERIAS_X"),
              QStringList{"10|2015|3|1|1|Salário-Férias|1234,56"});
}

} // namespace

// A database of an older release, full of a user's rows, keeps every value of every
// column through the version steps and the fix-ups, except the changes they are for.
TEST(AtualizacaoBanco, AtualizacaoNaoPerdeNemAlteraDadosDoUsuario)
{
    PreparaBancoVersao(5, LegadoDoUsuario());
    // Must come before the start: afterwards the map would already lack the dropped table and
    // column, and their loss would go unseen.
    const QMap<QString, QStringList> colunas = ColunasDasTabelas();
    const QStringList antes = Retrato(colunas, kSemRetrato);
    // If the start fails, comparing the rows would say nothing useful, so the test ends here.
    ASSERT_TRUE(VerificaVersaoBanco());
    ConfereDadosDoUsuario(colunas, antes);
}

// Whichever version step stops after its schema was committed, the next start
// completes the upgrade with the same result.
TEST(AtualizacaoBanco, ParadaEntreEsquemaEDadosDeCadaPassoTerminaNoInicioSeguinte)
{
    DefineUxPreferences();
    // Each round stops another step, from the first one a database at version 5 needs to the last
    // one there is, and prepares the database anew so that no round inherits from the one before.
    for (int n = 6; n <= VersaoEsquema; ++n) {
        SCOPED_TRACE(n);
        PreparaBancoVersao(5, LegadoDoUsuario());
        const QMap<QString, QStringList> colunas = ColunasDasTabelas();
        const QStringList antes = Retrato(colunas, kSemRetrato);
        {
            TfDAC dac;
            Executa(dac, "create exception E_FALHA_TESTE 'falha de teste'");
            // Lets the earlier steps through, as they set lower numbers, and fails when step n
            // sets its own.
            Executa(dac, QString("create trigger T_FALHA_TESTE for CONTROLE_VERSAO before update as begin "
                                 "if (new.ID_VERSAO = %1) then exception E_FALHA_TESTE; end").arg(n));
        }
        EXPECT_THROW(VerificaVersaoBanco(), Exception);
        // The version row stays at the last step that was completed; for n = 6 that is 5, the
        // version the database began with.
        EXPECT_EQ(Valor("select ID_VERSAO from CONTROLE_VERSAO"), QString::number(n - 1));
        {
            TfDAC dac;
            Executa(dac, "drop trigger T_FALHA_TESTE");
            Executa(dac, "drop exception E_FALHA_TESTE");
        }
        EXPECT_TRUE(VerificaVersaoBanco());
        // The second start finds n - 1 in the database, yet the gates must go by 5; otherwise the
        // rounds with a high n would leave the old vacations and termination reasons unconverted.
        EXPECT_EQ(VersaoBancoInicial, 5);
        ComparaCatalogo();
        ConfereDadosDoUsuario(colunas, antes);
    }
}

// Without the record of a committed schema (a settings file that cannot be written,
// a database moved elsewhere) the next start still completes the upgrade.
TEST(AtualizacaoBanco, ParadaEntreEsquemaEDadosSemRegistroNasPreferencias)
{
    for (int n = 6; n <= VersaoEsquema; ++n) {
        SCOPED_TRACE(n);
        // With no file name nothing is kept between the two starts, neither the committed schema
        // nor the first version. The name is a global, so tests that rely on the record must call
        // DefineUxPreferences first.
        ArquivoUxPreferences.clear();
        PreparaBancoVersao(5, LegadoDoUsuario());
        const QMap<QString, QStringList> colunas = ColunasDasTabelas();
        const QStringList antes = Retrato(colunas, kSemRetrato);
        {
            TfDAC dac;
            Executa(dac, "create exception E_FALHA_TESTE 'falha de teste'");
            Executa(dac, QString("create trigger T_FALHA_TESTE for CONTROLE_VERSAO before update as begin "
                                 "if (new.ID_VERSAO = %1) then exception E_FALHA_TESTE; end").arg(n));
        }
        EXPECT_THROW(VerificaVersaoBanco(), Exception);
        {
            TfDAC dac;
            Executa(dac, "drop trigger T_FALHA_TESTE");
            Executa(dac, "drop exception E_FALHA_TESTE");
        }
        // With no record to go by, this start has to get past a schema that step n has already
        // created, and takes n - 1 as its first version.
        EXPECT_NO_THROW(VerificaVersaoBanco());
        EXPECT_EQ(VersaoRelease(), "24/223");
        // The fix-ups go by the version found at this start, so the key of the
        // acquisition periods is named only while that version is below 13.
        if (n <= 13) ComparaCatalogo();
        // Only what the steps drop is gone; the fix-ups gated by the version found
        // now may have had nothing left to do.
        const QStringList sairam = Menos(antes, Retrato(colunas, kSemRetrato));
        // The list must equal its own filtered form, which means that no other table lost a row.
        // It is not compared with kSairam because the outcome depends on n: for n = 14 the start
        // finds version 13, and the old termination reason stays.
        EXPECT_EQ(sairam.filter(QRegularExpression("^(ALTERACAO_FUNCAO|DEPENDENTE|RESCISAO)\\|")), sairam);
    }
}

// A fix-up that fails on a user's rows leaves them to the next start, which ends
// with the same rows as an upgrade that never stopped.
TEST(AtualizacaoBanco, AjusteQueFalhaNosDadosDoUsuarioTerminaNoInicioSeguinte)
{
    DefineUxPreferences();
    // The municipalities and countries of the employees; the termination reasons.
    for (const char* tabela : {"EMPREGADO", "RESCISAO"}) {
        SCOPED_TRACE(tabela);
        PreparaBancoVersao(5, LegadoDoUsuario());
        const QMap<QString, QStringList> colunas = ColunasDasTabelas();
        const QStringList antes = Retrato(colunas, kSemRetrato);
        {
            TfDAC dac;
            Executa(dac, "create exception E_FALHA_TESTE 'falha de teste'");
            // Any update of the table fails, whichever fix-up makes it, so the start stops early
            // in the list for one table and further on for the other.
            Executa(dac, QString("create trigger T_FALHA_TESTE for %1 before update as begin exception E_FALHA_TESTE; "
                                 "end").arg(tabela));
        }
        EXPECT_THROW(VerificaVersaoBanco(), Exception);
        // Shows that the version steps went through and that it was a fix-up that failed.
        EXPECT_EQ(VersaoRelease(), "24/0");
        {
            TfDAC dac;
            Executa(dac, "drop trigger T_FALHA_TESTE");
            Executa(dac, "drop exception E_FALHA_TESTE");
        }
        EXPECT_TRUE(VerificaVersaoBanco());
        // The version kept from the first start, still 5, opens the same gates again.
        EXPECT_EQ(VersaoBancoInicial, 5);
        ComparaCatalogo();
        // The same check as for an upgrade without a stop, so a row converted twice or left half
        // done would show as a difference.
        ConfereDadosDoUsuario(colunas, antes);
    }
}
