#include "examebanco.h"
#include "testutil.h"
#include "core/dac/udac.h"
#include <QMap>
#include <gtest/gtest.h>

QStringList Linhas(TfxDAC& dac, const QString& sql)
{
    QStringList r;
    auto q = dac.GetSelectDataSet(sql, QStringLiteral("Default"));
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList c;
        for (int i = 0; i < q->FieldCount(); ++i) c << q->Fields(i)->AsString();
        r << c.join(u'|');
    }
    return r;
}

void Executa(TfxDAC& dac, const QString& sql)
{
    dac.StartUpdateTransaction();
    dac.ComandoExecute(sql, QStringLiteral("Update"));
    dac.CommitUpdateTransaction();
}

QString Valor(const QString& sql)
{
    TfDAC dac;
    return dac.ComandoSelect(sql, QStringLiteral("Default"));
}

QString VersaoRelease() { return Valor("select ID_VERSAO || '/' || coalesce(ID_RELEASE, 0) from CONTROLE_VERSAO"); }

namespace {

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
    default: t = "TYPE" + c[0];
    }
    if (tipo == 14 || tipo == 37 || (tipo == 261 && c[1] == "1")) t += " " + c[5] + " " + c[6];
    if (!c[7].trimmed().isEmpty()) t += " " + c[7].trimmed();
    if (c[4] == "1") t += " NOT NULL";
    return t;
}

} // namespace

// The user tables of the database with their columns and keys, in the form of
// tests/core/dados/catalogo.txt.
QString Catalogo(TfxDAC& dac)
{
    QMap<QString, QStringList> colunas, chaves;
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
        referencias[c[0]] << c[2];
        refTabela[c[0]] = c[1];
        refRegra[c[0]] = c[3] + (c[4] == "RESTRICT" ? "" : " ON UPDATE " + c[4]);
    }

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
        if (it->second == "PRIMARY KEY") chaves[it->first].prepend("  PK " + nome + " " + cols);
        else
            chaves[it->first] << "  FK " + nome + " " + cols + " " + refTabela[nome] + " (" +
                                     referencias[nome].join(", ") + ") " + refRegra[nome];
    }

    QStringList r;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        r << "TABLE " + it.key();
        r << it.value();
        r << chaves.value(it.key());
    }
    return r.join(u'\n') + u'\n';
}

// Objects the schema must not have: domains, generators, triggers, procedures,
// functions, views, exceptions, unique or check constraints, indexes of their own.
QStringList ObjetosAlemDasTabelas(TfxDAC& dac)
{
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
    QStringList r;
    for (const QString& l : Linhas(dac, "select ID_GRUPO, ID_SUBGRUPO, ID_RUBRICA, DESCRICAO, IC_INSS, IC_IRRF, "
                                        "IC_FGTS, IC_RESCISAO from RUBRICA"))
        r << "RUBRICA|" + l;
    for (const QString& l : Linhas(dac, "select ID_FUNCAO, DESCRICAO, CBO from FUNCAO")) r << "FUNCAO|" + l;
    for (const QString& l : Linhas(dac, "select ID_MUNICIPIO, NOME, UF, CEP, CO_IBGE from MUNICIPIO"))
        r << "MUNICIPIO|" + l;
    for (const QString& l : Linhas(dac, "select ID_MUNICIPIO, ANO, MES, DIA, TIPO, NOME, cast(DATA as varchar(10)) "
                                        "from FERIADO"))
        r << "FERIADO|" + l;
    r.sort();
    return r;
}

QStringList SementeEsperada()
{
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
    Executa(dac, "create table LOG_ESCRITA (TABELA varchar(63), OPERACAO varchar(10))");
    const QStringList tabelas = Linhas(dac, "select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                            "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$RELATION_NAME <> 'LOG_ESCRITA'");
    ASSERT_EQ(tabelas.size(), 50);
    int n = 0;
    for (const QString& t : tabelas)
        Executa(dac, QString("create trigger TLOG_%1 for %2 after insert or update or delete as begin "
                             "insert into LOG_ESCRITA values ('%2', case when inserting then 'I' "
                             "when updating then 'U' else 'D' end); end")
                         .arg(++n)
                         .arg(t));
}

QStringList Escritas() { return Linhas(*std::make_unique<TfDAC>(), "select TABELA || ' ' || OPERACAO from LOG_ESCRITA"); }
