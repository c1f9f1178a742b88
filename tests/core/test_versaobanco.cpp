/*
 * Tests how VerificaVersaoBanco creates, completes or updates a Firebird database, with version 18
 * and release 222 as the expected end state. The helpers turn the database into plain text:
 * Catalogo describes the schema, Semente lists the seed rows, and both are compared with reference
 * files. RegistraEscritas installs logging triggers and Escritas reads their log, so it must be
 * called after a test's own changes and before the check whose writes are in question.
 */
#include "banconovo.h"
#include "bancoteste.h"
#include "testutil.h"
#include "core/global.h"
#include "core/udac.h"
#include "core/uversaobanco.h"
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// Every row of a select, its columns joined by "|".
QStringList Linhas(TfxDAC& dac, const QString& sql)
{
    // An empty result gives an empty list. Catalogo splits the lines again at "|", so it relies on
    // names and types that do not contain that character.
    QStringList r;
    auto q = dac.GetSelectDataSet(sql, QStringLiteral("Default"));
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList c;
        for (int i = 0; i < q->FieldCount(); ++i) c << q->Fields(i)->AsString();
        r << c.join(u'|');
    }
    return r;
}

// Commits after the single statement, because Firebird makes a new table or trigger usable by
// later statements only once its transaction has committed, and because the check reads through
// other connection objects.
void Executa(TfxDAC& dac, const QString& sql)
{
    dac.StartUpdateTransaction();
    dac.ComandoExecute(sql, QStringLiteral("Update"));
    dac.CommitUpdateTransaction();
}

// Opens a TfDAC of its own for the one read, so a test can call it without keeping an object open
// across the check.
QString Valor(const QString& sql)
{
    TfDAC dac;
    return dac.ComandoSelect(sql, QStringLiteral("Default"));
}

// The coalesce is needed because joining a null to a text gives null in SQL: a null release on
// version 18 reads "18/0" instead of nothing.
QString VersaoRelease() { return Valor("select ID_VERSAO || '/' || coalesce(ID_RELEASE, 0) from CONTROLE_VERSAO"); }

// Turns the numeric type codes of Firebird's system tables into SQL-like text, in the order type,
// character set, collation, default, NOT NULL. For example 37 with length 40, WIN1252, WIN_PTBR,
// no default and null flag 1 gives "VARCHAR(40) WIN1252 WIN_PTBR NOT NULL".
QString TipoColuna(const QStringList& c)
{
    // c: type, subtype, length, segment, not null, charset, collation, default
    const int tipo = c[0].toInt();
    QString t;
    switch (tipo) {
    case 7: t = "SMALLINT"; break;
    case 8: t = "INTEGER"; break;
    case 12: t = "DATE"; break;
    case 27: t = "DOUBLE PRECISION"; break;
    case 14: t = "CHAR(" + c[2] + ")"; break;
    case 37: t = "VARCHAR(" + c[2] + ")"; break;
    case 261: t = "BLOB SUB_TYPE " + c[1] + " SEGMENT " + c[3]; break;
    // A type not listed still appears with its code, for example TYPE16, so it shows up as a
    // difference instead of vanishing.
    default: t = "TYPE" + c[0];
    }
    // Only CHAR, VARCHAR and text blobs (subtype 1) have a character set; for other types these
    // two fields carry nothing of use.
    if (tipo == 14 || tipo == 37 || (tipo == 261 && c[1] == "1")) t += " " + c[5] + " " + c[6];
    // Firebird stores the default with its keyword, as in "DEFAULT 0", so the text is appended as
    // it is.
    if (!c[7].trimmed().isEmpty()) t += " " + c[7].trimmed();
    if (c[4] == "1") t += " NOT NULL";
    return t;
}

// The user tables of the database with their columns and keys, in the form of
// tests/core/dados/catalogo.txt.
QString Catalogo(TfxDAC& dac)
{
    // QMap iterates in key order, so the tables come out sorted by name, whatever order they were
    // created in.
    QMap<QString, QStringList> colunas, chaves;
    // A column may take its null flag and default from itself or from its domain, and the coalesce
    // prefers the column's own. The character set joins are left joins, since an inner join would
    // drop the numeric and date columns. Ordering by field position makes the column order part of
    // the comparison.
    for (const QString& l : Linhas(dac, R"(
        select trim(rf.RDB$RELATION_NAME), trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE,
               coalesce(f.RDB$FIELD_SUB_TYPE, 0), coalesce(f.RDB$CHARACTER_LENGTH, 0),
               coalesce(f.RDB$SEGMENT_LENGTH, 0), coalesce(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0),
               trim(cs.RDB$CHARACTER_SET_NAME), trim(co.RDB$COLLATION_NAME),
               cast(coalesce(rf.RDB$DEFAULT_SOURCE, f.RDB$DEFAULT_SOURCE) as varchar(200))
          from RDB$RELATIONS r
          join RDB$RELATION_FIELDS rf on rf.RDB$RELATION_NAME = r.RDB$RELATION_NAME
          join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE
          left join RDB$CHARACTER_SETS cs on cs.RDB$CHARACTER_SET_ID = f.RDB$CHARACTER_SET_ID
          left join RDB$COLLATIONS co on co.RDB$CHARACTER_SET_ID = f.RDB$CHARACTER_SET_ID
                                     and co.RDB$COLLATION_ID = rf.RDB$COLLATION_ID
         where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0
         order by 1, rf.RDB$FIELD_POSITION)")) {
        // mid(2) cuts off the table and column names, so index 0 in TipoColuna is the field type.
        const QStringList c = l.split(u'|');
        colunas[c[0]] << "  " + c[1] + " " + TipoColuna(c.mid(2));
    }

    // Referenced side of each foreign key, with its rules.
    QMap<QString, QStringList> referencias;
    QMap<QString, QString> refTabela, refRegra;
    for (const QString& l : Linhas(dac, R"(
        select trim(ref.RDB$CONSTRAINT_NAME), trim(uq.RDB$RELATION_NAME), trim(s.RDB$FIELD_NAME),
               trim(ref.RDB$DELETE_RULE), trim(ref.RDB$UPDATE_RULE)
          from RDB$REF_CONSTRAINTS ref
          join RDB$RELATION_CONSTRAINTS uq on uq.RDB$CONSTRAINT_NAME = ref.RDB$CONST_NAME_UQ
          join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = uq.RDB$INDEX_NAME
         order by 1, s.RDB$FIELD_POSITION)")) {
        const QStringList c = l.split(u'|');
        // The query returns one row per key column in index order. The columns accumulate, while
        // the table and the rules are just set again to the same values.
        referencias[c[0]] << c[2];
        refTabela[c[0]] = c[1];
        // RESTRICT is the usual update rule and is left out. Delete CASCADE with update RESTRICT
        // gives "CASCADE"; with update CASCADE it gives "CASCADE ON UPDATE CASCADE".
        refRegra[c[0]] = c[3] + (c[4] == "RESTRICT" ? "" : " ON UPDATE " + c[4]);
    }

    // Same pattern for the keys themselves: the columns gather under the constraint name, in index
    // order.
    QMap<QString, QStringList> colunasChave;
    QMap<QString, QPair<QString, QString>> chave;   // name -> table, type
    for (const QString& l : Linhas(dac, R"(
        select trim(rc.RDB$CONSTRAINT_NAME), trim(rc.RDB$RELATION_NAME), trim(rc.RDB$CONSTRAINT_TYPE),
               trim(rc.RDB$INDEX_NAME), trim(s.RDB$FIELD_NAME)
          from RDB$RELATION_CONSTRAINTS rc
          join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME
         where rc.RDB$CONSTRAINT_TYPE in ('PRIMARY KEY', 'FOREIGN KEY')
         order by 1, s.RDB$FIELD_POSITION)")) {
        const QStringList c = l.split(u'|');
        colunasChave[c[0]] << c[4];
        chave[c[0]] = {c[1], c[2]};
        // A key's index carries the key's name.
        EXPECT_EQ(c[3], c[0]);
    }
    for (auto it = chave.cbegin(); it != chave.cend(); ++it) {
        const QString& nome = it.key();
        const QString cols = "(" + colunasChave[nome].join(", ") + ")";
        // The primary key is put in front, so it leads even if foreign keys were added before it.
        // The foreign keys follow in the order of their names, because chave is sorted.
        if (it->second == "PRIMARY KEY") chaves[it->first].prepend("  PK " + nome + " " + cols);
        else
            chaves[it->first] << "  FK " + nome + " " + cols + " " + refTabela[nome] + " (" +
                                     referencias[nome].join(", ") + ") " + refRegra[nome];
    }

    QStringList r;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        r << "TABLE " + it.key();
        r << it.value();
        // value() gives an empty list for a table without keys, which then adds no lines.
        r << chaves.value(it.key());
    }
    return r.join(u'\n') + u'\n';
}

// Objects the schema must not have: domains, generators, triggers, procedures,
// functions, views, exceptions, unique or check constraints, indexes of their own.
QStringList ObjetosAlemDasTabelas(TfxDAC& dac)
{
    // Some objects are left out because tables bring them along: the RDB$ domains Firebird makes
    // for columns declared with a plain type, and the indexes that back a constraint. NOT NULL is
    // also stored as a constraint, hence the restriction to UNIQUE and CHECK. A schema of tables
    // and keys alone gives an empty list.
    return Linhas(dac, R"(
        select 'DOMAIN ' || trim(RDB$FIELD_NAME) from RDB$FIELDS
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$FIELD_NAME not starting with 'RDB$'
        union all select 'GENERATOR ' || trim(RDB$GENERATOR_NAME) from RDB$GENERATORS
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0
        union all select 'TRIGGER ' || trim(RDB$TRIGGER_NAME) from RDB$TRIGGERS
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0
        union all select 'PROCEDURE ' || trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0
        union all select 'FUNCTION ' || trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0
        union all select 'VIEW ' || trim(RDB$RELATION_NAME) from RDB$RELATIONS
         where RDB$VIEW_BLR is not null and coalesce(RDB$SYSTEM_FLAG, 0) = 0
        union all select 'EXCEPTION ' || trim(RDB$EXCEPTION_NAME) from RDB$EXCEPTIONS
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0
        union all select 'CONSTRAINT ' || trim(c.RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS c
          join RDB$RELATIONS r on r.RDB$RELATION_NAME = c.RDB$RELATION_NAME
         where c.RDB$CONSTRAINT_TYPE in ('UNIQUE', 'CHECK') and coalesce(r.RDB$SYSTEM_FLAG, 0) = 0
        union all select 'INDEX ' || trim(i.RDB$INDEX_NAME) from RDB$INDICES i
         where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0
           and not exists (select 1 from RDB$RELATION_CONSTRAINTS c where c.RDB$INDEX_NAME = i.RDB$INDEX_NAME))");
}

// Rows of the seed tables, in the form of tests/core/dados/semente.txt, sorted.
QStringList Semente(TfxDAC& dac)
{
    // The table name in front keeps rows of different tables apart in one list, and lets a test
    // count them by prefix. The final sort makes the result independent of the order in which the
    // database returns the rows.
    QStringList r;
    for (const QString& l : Linhas(dac, "select ID_GRUPO, ID_SUBGRUPO, ID_RUBRICA, DESCRICAO, IC_INSS, IC_IRRF, "
                                        "IC_FGTS, IC_RESCISAO from RUBRICA"))
        r << "RUBRICA|" + l;
    for (const QString& l : Linhas(dac, "select ID_FUNCAO, DESCRICAO, CBO from FUNCAO")) r << "FUNCAO|" + l;
    for (const QString& l : Linhas(dac, "select ID_MUNICIPIO, NOME, UF, CEP, CO_IBGE from MUNICIPIO"))
        r << "MUNICIPIO|" + l;
    // The cast makes the database write the date, as in 2024-11-20, so the text does not depend on
    // how AsString formats dates.
    for (const QString& l : Linhas(dac, "select ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, cast(DATA as varchar(10)) "
                                        "from FERIADO"))
        r << "FERIADO|" + l;
    r.sort();
    return r;
}

QStringList SementeEsperada()
{
    // The newline at the end of the file would otherwise leave an empty entry that no database row
    // matches. The sort is the same as in Semente, so the two lists can be compared directly.
    QStringList r = QString::fromUtf8(LeArquivo(PastaFontes() + "tests/core/dados/semente.txt"))
                        .split(u'\n', Qt::SkipEmptyParts);
    r.sort();
    return r;
}

// Records every later insert, update or delete of a user table, so a test can
// tell that a start wrote nothing.
void RegistraEscritas()
{
    TfDAC dac;
    // The log rows are written in the transaction of the change they record, so a change that is
    // rolled back leaves no entry.
    Executa(dac, "create table LOG_ESCRITA (TABELA varchar(63), OPERACAO varchar(10))");
    // The log table is left out, since a trigger on it that inserts into it would set itself off
    // again.
    const QStringList tabelas = Linhas(dac, "select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                            "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$RELATION_NAME <> 'LOG_ESCRITA'");
    // A changed number of tables must be updated here. On a mismatch the ASSERT leaves only this
    // function, before any trigger is created, and the calling test carries on.
    ASSERT_EQ(tabelas.size(), 48);
    int n = 0;
    // Numbering the triggers keeps their names unique and short. The second arg() fills both
    // places of %2, the table the trigger belongs to and the name it logs.
    for (const QString& t : tabelas)
        Executa(dac, QString("create trigger TLOG_%1 for %2 after insert or update or delete as begin "
                             "insert into LOG_ESCRITA values ('%2', case when inserting then 'I' "
                             "when updating then 'U' else 'D' end); end")
                         .arg(++n)
                         .arg(t));
}

// Linhas takes a non-const reference, to which a temporary TfDAC would not bind. Dereferencing the
// unique_ptr gives an lvalue, and the object lives until the statement ends.
QStringList Escritas() { return Linhas(*std::make_unique<TfDAC>(), "select TABELA || ' ' || OPERACAO from LOG_ESCRITA"); }

// The expected value of MensagemPendente for a database newer than the program; it has to match to
// the last character.
const QString kMensagemNovo = QStringLiteral(
    "A versão do banco é incompatível com a versão do aplicativo.\r\n"
    "Execute a opção \"Ajuda > Verificar Versão (verificar atualizações)\" para tentar resolver o problema.");

} // namespace

TEST(VersaoBanco, CatalogoDoBancoNovoIgualAoEsperado)
{
    PreparaBancoNovo();
    TfDAC dac;
    const QString esperado = QString::fromUtf8(LeArquivo(PastaFontes() + "tests/core/dados/catalogo.txt"));
    ASSERT_FALSE(esperado.isEmpty());
    const QString obtido = Catalogo(dac);
    // Table by table, so a difference names its table.
    const QStringList e = esperado.split("TABLE "), o = obtido.split("TABLE ");
    // Both texts start with "TABLE ", so the first piece is empty and the sizes are the number of
    // tables plus one. After a mismatch the loop still compares the common part.
    EXPECT_EQ(o.size(), e.size());
    for (int i = 0; i < std::min(e.size(), o.size()); ++i) EXPECT_EQ(o[i], e[i]);
    EXPECT_EQ(ObjetosAlemDasTabelas(dac), QStringList());
    EXPECT_EQ(dac.ComandoSelect("select trim(RDB$CHARACTER_SET_NAME) from RDB$DATABASE", "Default"), "WIN1252");
    EXPECT_EQ(dac.ComandoSelect("select MON$SQL_DIALECT from MON$DATABASE", "Default"), "3");
}

TEST(VersaoBanco, LinhasIniciaisDoBancoNovo)
{
    PreparaBancoNovo();
    TfDAC dac;
    const QStringList esperado = SementeEsperada();
    // Checks the reference file itself first: 146 + 12 + 28 + 76 = 262 rows.
    ASSERT_EQ(esperado.size(), 146 + 12 + 28 + 76);
    const QStringList obtido = Semente(dac);
    EXPECT_EQ(obtido.filter(QRegularExpression("^RUBRICA\\|")).size(), 146);
    EXPECT_EQ(obtido.filter(QRegularExpression("^FUNCAO\\|")).size(), 12);
    EXPECT_EQ(obtido.filter(QRegularExpression("^MUNICIPIO\\|")).size(), 28);
    EXPECT_EQ(obtido.filter(QRegularExpression("^FERIADO\\|")).size(), 76);
    // Missing and surplus rows are reported one by one, with the row in the message. Repeated rows
    // are caught by the counts above, not here.
    for (const QString& l : esperado) EXPECT_TRUE(obtido.contains(l)) << "falta: " << l.toStdString();
    for (const QString& l : obtido) EXPECT_TRUE(esperado.contains(l)) << "sobra: " << l.toStdString();
    EXPECT_EQ(Linhas(dac, "select ID, ID_VERSAO, ID_RELEASE from CONTROLE_VERSAO"), QStringList{"1|18|222"});
    // Stored with its trailing blank.
    EXPECT_EQ(dac.ComandoSelect("select DESCRICAO || '#' from RUBRICA where ID_RUBRICA = '3.002'", "Default"),
              "Gratificação/Abono Permanente #");
    // The rate tables and the countries start empty.
    for (const char* t : {"INSS_FAIXAS", "IR_FAIXAS", "SF_FAIXAS", "SALARIO_MINIMO", "PAIS", "EMPREGADOR"})
        EXPECT_EQ(dac.ComandoSelect(QString("select count(*) from ") + t, "Default"), "0") << t;
}

TEST(VersaoBanco, PrimeiroInicioEmPastaVaziaCriaOBancoEOSegundoNaoGrava)
{
    // No database file yet: the connection creates the empty file, the check fills it.
    const QString banco = PastaTeste() + "Database/LARIVESCO.FDB";
    GravaAnydacTeste(banco);
    ASSERT_FALSE(QFileInfo::exists(banco));
    // Any earlier text must be gone after the check, even when it has nothing to report.
    MensagemPendente = "antiga";
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_TRUE(QFileInfo::exists(banco));
    EXPECT_EQ(MensagemPendente, "");
    EXPECT_EQ(VersaoRelease(), "18/222");
    // The version found on entry, before the check filled the empty file. The second start below
    // finds 18.
    EXPECT_EQ(VersaoBancoInicial, 0);
    EXPECT_EQ(ReleaseBanco, 222);
    EXPECT_EQ(Valor("select count(*) from RUBRICA"), "146");

    // Must precede the snapshot: LOG_ESCRITA is a user table, so Catalogo lists it, and a snapshot
    // taken earlier would differ from the later one.
    RegistraEscritas();
    const QString antes = Catalogo(*std::make_unique<TfDAC>());
    EXPECT_TRUE(VerificaVersaoBanco());
    EXPECT_EQ(Escritas(), QStringList());
    EXPECT_EQ(Catalogo(*std::make_unique<TfDAC>()), antes);
    EXPECT_EQ(VersaoBancoInicial, 18);
    EXPECT_EQ(ReleaseBanco, 222);
}

TEST(VersaoBanco, BancoAtualOuMaisNovoNaoEGravado)
{
    struct Caso {
        const char* nome;
        const char* preparo;   // run on the copy before the check
        const char* resultado;
        bool mensagem;
    };
    // Either number above the program's own makes the database newer. 12/300 has an older version
    // but a newer release, so it is left alone and reported.
    const Caso casos[] = {
        {"atual", nullptr, "18/222", false},
        {"versao maior", "update CONTROLE_VERSAO set ID_VERSAO = 19", "19/222", true},
        {"release maior", "update CONTROLE_VERSAO set ID_RELEASE = 223", "18/223", true},
        {"versao menor, release maior", "update CONTROLE_VERSAO set ID_VERSAO = 12, ID_RELEASE = 300", "12/300", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PreparaBancoNovo();
        if (c.preparo) {
            TfDAC dac;
            Executa(dac, c.preparo);
        }
        // The preparation is already committed here and is not logged; any entry found later comes
        // from the check.
        RegistraEscritas();
        MensagemPendente = "antiga";
        EXPECT_TRUE(VerificaVersaoBanco());
        EXPECT_EQ(MensagemPendente, c.mensagem ? kMensagemNovo : QString());
        EXPECT_EQ(Escritas(), QStringList());
        EXPECT_EQ(VersaoRelease(), c.resultado);
    }
}

TEST(VersaoBanco, ReleaseAnteriorSoRodaOAjusteSemGatilhoEGravaARelease)
{
    for (const char* release : {"null", "221"}) {
        SCOPED_TRACE(release);
        PreparaBancoNovo();
        {
            TfDAC dac;
            // Version 18 is kept, so of the two planted RUBRICA values only the one whose
            // correction depends on the release may change.
            Executa(dac, QString("update CONTROLE_VERSAO set ID_RELEASE = ") + release);
            // What older releases left: 1.022 without IRRF, its vacation lines without
            // incidences; 1.065 with IRRF, which only a database older than 13 corrects.
            Executa(dac, "update RUBRICA set IC_IRRF = 'N' where ID_RUBRICA = '1.022'");
            Executa(dac, "update RUBRICA set IC_IRRF = 'S' where ID_RUBRICA = '1.065'");
            Executa(dac, "insert into EMPREGADOR (ID_EMPREGADOR, NOME) values (1, 'E')");
            Executa(dac, "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO) values (7, 'A', 1, 1)");
            // Numbers the vacations 1 to 4, so the two payslip lines inserted for each month
            // belong to the vacation row just created.
            int fracao = 0;
            for (const char* mes : {"2021, 12", "2022, 4", "2022, 5", "2023, 1"}) {
                ++fracao;
                // The first %1 takes year and month in one go: "2022, 4" with fracao 2 gives
                // values (7, 2022, 4, 2).
                Executa(dac, QString("insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO) values (7, %1, %2)")
                                 .arg(mes).arg(fracao));
                Executa(dac, QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, "
                                     "ID_RUBRICA, TRIBUTACAO) values (7, %1, %2, 1, '1.022', 'NNN')")
                                 .arg(mes).arg(fracao));
                Executa(dac, QString("insert into CONTRACHEQUE_FERIAS_X (MATRICULA, ANO, MES, FRACAO, ID_ITEM, "
                                     "ID_RUBRICA, TRIBUTACAO) values (7, %1, %2, 2, '1.001', 'NNN')")
                                 .arg(mes).arg(fracao));
            }
        }
        EXPECT_TRUE(VerificaVersaoBanco());
        EXPECT_EQ(MensagemPendente, "");
        EXPECT_EQ(VersaoBancoInicial, 18);
        EXPECT_EQ(VersaoRelease(), "18/222");
        EXPECT_EQ(Valor("select IC_IRRF from RUBRICA where ID_RUBRICA = '1.022'"), "S");
        EXPECT_EQ(Valor("select IC_IRRF from RUBRICA where ID_RUBRICA = '1.065'"), "S");
        TfDAC dac;
        // April and May 2022 are the two sides of the limit: 1.022 stays NNN in 2022/4 and becomes
        // NSN from 2022/5 on. The 1.001 lines show that other entries are not touched.
        EXPECT_EQ(Linhas(dac, "select ANO, MES, ID_RUBRICA, TRIBUTACAO from CONTRACHEQUE_FERIAS_X "
                              "order by ANO, MES, ID_ITEM"),
                  (QStringList{"2021|12|1.022|NNN", "2021|12|1.001|NNN", "2022|4|1.022|NNN", "2022|4|1.001|NNN",
                               "2022|5|1.022|NSN", "2022|5|1.001|NNN", "2023|1|1.022|NSN", "2023|1|1.001|NNN"}));
    }
}

TEST(VersaoBanco, TabelaDeVersaoSemRegistroComDadosFalhaSemGravar)
{
    PreparaBancoNovo();
    {
        TfDAC dac;
        // Leaves a database that has data but no version. Taking it for an empty one would insert
        // the seed over existing rows.
        Executa(dac, "delete from CONTROLE_VERSAO");
    }
    RegistraEscritas();
    try {
        VerificaVersaoBanco();
        // FAIL returns from the test at once; nothing has been put into the database here that
        // must be removed first.
        FAIL() << "devia falhar";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("CONTROLE_VERSAO")) << e.Message().toStdString();
    }
    EXPECT_EQ(Escritas(), QStringList());
    EXPECT_EQ(Valor("select count(*) from RUBRICA"), "146");
}

// A commit that fails (here through a commit trigger, as a foreign key over bad rows
// would) fails the creation step; the next start finishes the database.
TEST(VersaoBanco, CriacaoQueFalhaNoCommitEConcluidaNoInicioSeguinte)
{
    struct Caso {
        const char* nome;
        const char* teste;   // PSQL that sets n above 0 when the commit must fail
        const char* mensagem;
        const char* tabelasDepois;
    };
    // The first case stops the schema commit and leaves 0 tables; the second lets the 48 tables
    // through and stops the seed. Its query is dynamic because RUBRICA does not exist when the
    // trigger is created, and "when any" turns the error of the missing table into n = 0.
    const Caso casos[] = {
        // The new tables are visible to their own transaction before it commits.
        {"esquema", "if (exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'RUBRICA')) then n = 1;",
         "Erro ao criar as tabelas do banco de dados!", "0"},
        // Rows of the seed pending in the committing transaction.
        {"dados", "begin execute statement 'select count(*) from RUBRICA' into n; when any do n = 0; end",
         "Erro ao gravar os dados iniciais do banco de dados!", "48"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FinalizaConexoesLivres();
        PreparaBancoTeste();
        {
            TfDAC dac;
            Executa(dac, "create exception E_FALHA_TESTE 'falha de teste'");
            // The test of the case replaces %1 in the body. It runs within the transaction being
            // committed and can therefore see that transaction's own pending rows.
            Executa(dac, QString("create trigger T_FALHA_TESTE on transaction commit as declare n integer = 0; "
                                 "begin %1 if (n > 0) then exception E_FALHA_TESTE; end")
                             .arg(c.teste));
        }
        try {
            VerificaVersaoBanco();
            // Only records the failure, so the trigger and the exception are still dropped below
            // before the next check runs.
            ADD_FAILURE() << "devia falhar";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(c.mensagem)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("falha de teste")) << e.Message().toStdString();
        }
        {
            TfDAC dac;
            EXPECT_EQ(dac.ComandoSelect("select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
                                        "Default"),
                      c.tabelasDepois);
            // The counts make sense only where the schema was committed; otherwise the tables
            // named here do not exist.
            if (QString(c.tabelasDepois) != "0") {
                EXPECT_EQ(dac.ComandoSelect("select count(*) from CONTROLE_VERSAO", "Default"), "0");
                EXPECT_EQ(dac.ComandoSelect("select count(*) from RUBRICA", "Default"), "0");
            }
            // These commits also fire the trigger, but with RUBRICA missing or empty it raises
            // nothing. It must be gone before the next check, whose commits it would stop again.
            Executa(dac, "drop trigger T_FALHA_TESTE");
            Executa(dac, "drop exception E_FALHA_TESTE");
        }
        EXPECT_TRUE(VerificaVersaoBanco());
        EXPECT_EQ(VersaoRelease(), "18/222");
        // The interrupted creation left no version row, so the second start begins from 0 even
        // where the 48 tables are already in place.
        EXPECT_EQ(VersaoBancoInicial, 0);
        TfDAC dac;
        // Compares the complete sorted lists, so a seed row that is missing, extra or inserted
        // twice fails the test.
        EXPECT_EQ(Semente(dac), SementeEsperada());
    }
}
