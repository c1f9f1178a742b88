/*
 * Fills small in-memory tables and checks how their rows, fields and cursor behave: text
 * conversion with comma decimals and day-first dates, editing, index order, search, cached changes
 * and calculated fields. Helper functions build the tables and read a column back by walking from
 * the first row to Eof, so a call to them moves the cursor. Much of the checking concerns walks
 * that post rows while the index moves those rows about. The rest covers the item model laid over
 * a dataset, the splitting of SQL scripts into statements, and the storing of query text by lines.
 */
#include "core/dados/dataset.h"
#include "core/dados/modelodataset.h"
#include "core/dados/scriptsql.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include "testutil.h"
#include <QMap>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A memory table of people, sorted or not, with a few rows.
std::unique_ptr<TADMemTable> Pessoas(const QString& indice = {})
{
    auto t = std::make_unique<TADMemTable>();
    t->AddField("ID", ftInteger);
    t->AddField("NOME", ftString, 40);
    t->AddField("SALARIO", ftFloat);
    t->AddField("ADMISSAO", ftDate);
    // Set before the rows come in, so with an index each row takes its sorted place as it is
    // appended; with an empty one they stay in order of entry.
    t->SetIndexFieldNames(indice);
    t->CreateDataSet();
    // Entered as 3, 1, 2, so order of entry differs from both ID and name order. The accent, the
    // small "b" and the null salary serve the sorting, search and null checks.
    t->AppendRecord({3, "Carla", 1500.5, QDate(2020, 1, 10)});
    t->AppendRecord({1, "Álvaro", 1412.0, QDate(2021, 5, 3)});
    t->AppendRecord({2, "bruno", QVariant(), QDate(2019, 12, 31)});
    return t;
}

// Leaves the cursor at Eof; a test that needs a certain row afterwards has to position again.
QStringList Coluna(TDataSet& ds, const QString& campo)
{
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next()) r << ds.FieldByName(campo)->AsString();
    return r;
}

} // namespace

TEST(DataSet, CamposPorNomeSemCaixaEConversoes)
{
    auto t = Pessoas();
    t->First();
    EXPECT_EQ(t->FieldByName("nome"), t->FieldByName("NOME"));
    EXPECT_EQ(t->FindField("inexistente"), nullptr);
    EXPECT_THROW(t->FieldByName("inexistente"), Exception);

    // The field object belongs to the table, not to a row: the same pointer reads whichever row is
    // current, as the checks after Last() show.
    TField* sal = t->FieldByName("salario");
    EXPECT_EQ(sal->AsString(), "1500,5");
    EXPECT_EQ(sal->AsInteger(), 1500);
    // The format governs DisplayText; AsString above gives the plain value, with no thousands
    // point or padded decimals.
    sal->DisplayFormat = "#,##0.00";
    EXPECT_EQ(sal->DisplayText(), "1.500,50");
    EXPECT_EQ(t->FieldByName("ADMISSAO")->AsString(), "10/01/2020");
    EXPECT_EQ(t->FieldByName("ID")->AsString(), "3");

    t->Last();   // bruno: no salary
    EXPECT_TRUE(sal->IsNull());
    EXPECT_EQ(sal->AsString(), "");
    EXPECT_EQ(sal->AsFloat(), 0.0);
}

TEST(DataSet, TextoDeCadaTipoEDeVolta)
{
    // Text put in, and the text expected back after the post. The form may change: a time gains
    // its seconds, a date-time at midnight shows the date alone, "S" reads back as "True". Blanks
    // are dropped around a number but kept in a string.
    struct Caso {
        TFieldType tipo;
        QString entrada;
        QString texto;
    } casos[] = {
        {ftInteger, " 42 ", "42"},
        {ftLargeint, "9000000000", "9000000000"},
        {ftFloat, "1234,56", "1234,56"},
        {ftFloat, "0,1", "0,1"},
        {ftDate, "29/02/2024", "29/02/2024"},
        {ftTime, "07:05", "07:05:00"},
        {ftDateTime, "01/03/2024", "01/03/2024"},
        {ftDateTime, "01/03/2024 13:30:15", "01/03/2024 13:30:15"},
        {ftBoolean, "S", "True"},
        {ftString, "  mantém brancos  ", "  mantém brancos  "},
    };
    for (const Caso& c : casos) {
        TADMemTable t;
        t.AddField("X", c.tipo);
        t.CreateDataSet();
        t.Append();
        t.FieldByName("X")->SetAsString(c.entrada);
        t.Post();
        EXPECT_EQ(t.FieldByName("X")->AsString(), c.texto) << c.entrada.toStdString();
    }
    TADMemTable t;
    t.AddField("N", ftInteger);
    t.AddField("D", ftDate);
    t.CreateDataSet();
    t.Append();
    // Text that is not wholly a number, or a date that does not exist, is refused outright instead
    // of being read in part or rolled over to March.
    EXPECT_THROW(t.FieldByName("N")->SetAsString("12a"), Exception);
    EXPECT_THROW(t.FieldByName("D")->SetAsString("31/02/2024"), Exception);
    t.FieldByName("N")->SetAsString("");   // empty text is null for a number
    EXPECT_TRUE(t.FieldByName("N")->IsNull());
}

TEST(DataSet, CursorEEdicao)
{
    auto t = Pessoas();
    // Besides the order, this walk sets up the next check by leaving the cursor past the last row.
    EXPECT_EQ(Coluna(*t, "ID"), QStringList({"3", "1", "2"}));
    EXPECT_TRUE(t->Eof());

    // A field cannot change outside edit or insert.
    t->First();
    EXPECT_THROW(t->FieldByName("NOME")->SetAsString("x"), Exception);

    // From ID 3 to ID 1, the row the rest of this test works on until it is deleted.
    t->Next();
    t->Edit();
    t->FieldByName("NOME")->SetAsString("Álvaro Souza");
    EXPECT_EQ(t->FieldByName("NOME")->OldValue().toString(), "Álvaro");
    t->Cancel();
    EXPECT_EQ(t->FieldByName("NOME")->AsString(), "Álvaro");

    // Cancelling an insert goes back to the row that was current.
    t->Append();
    t->FieldByName("ID")->SetAsInteger(9);
    t->Cancel();
    EXPECT_EQ(t->RecordCount(), 3);
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), 1);

    // Moving while editing posts the pending row.
    t->Edit();
    t->FieldByName("SALARIO")->SetAsFloat(2000);
    t->Next();
    EXPECT_EQ(t->State(), dsBrowse);
    // Next() posted the salary and went on to ID 2, so a step back is needed to read the stored
    // value.
    t->Prior();
    EXPECT_EQ(t->FieldByName("SALARIO")->AsFloat(), 2000.0);

    t->Delete();
    EXPECT_EQ(Coluna(*t, "ID"), QStringList({"3", "2"}));
    t->EmptyDataSet();
    EXPECT_TRUE(t->IsEmpty());
    // An empty table is at both ends at once, so a loop in either direction does not run, and
    // there is no row to delete.
    EXPECT_TRUE(t->Eof() && t->Bof());
    EXPECT_THROW(t->Delete(), Exception);
}

TEST(DataSet, IndiceMantemOrdemAposGravar)
{
    auto t = Pessoas("NOME");
    // Portuguese order: accents sort with their letter, not after "z".
    EXPECT_EQ(Coluna(*t, "NOME"), QStringList({"Álvaro", "bruno", "Carla"}));
    t->Append();
    t->FieldByName("ID")->SetAsInteger(4);
    t->FieldByName("NOME")->SetAsString("Ana");
    t->Post();
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), 4);   // the cursor follows the new row
    // RecNo counts from 1: Álvaro, Ana, bruno, Carla puts the new row second.
    EXPECT_EQ(t->RecNo(), 2);
    // ID 3 is Carla, the last by name; renaming her to Aaron must take the row from fourth place
    // to first.
    t->Locate("ID", 3);
    t->Edit();
    t->FieldByName("NOME")->SetAsString("Aaron");
    t->Post();
    EXPECT_EQ(t->RecNo(), 1);
    EXPECT_EQ(Coluna(*t, "NOME"), QStringList({"Aaron", "Álvaro", "Ana", "bruno"}));

    t->SetIndexFieldNames("SALARIO:D;ID");
    // Salaries are 1500.5 for ID 3 and 1412 for ID 1. IDs 2 and 4 have none, so they tie and the
    // second index field puts 2 before 4.
    EXPECT_EQ(Coluna(*t, "ID"), QStringList({"3", "1", "2", "4"}));  // nulls last when descending
}

namespace {

// 150 people in one memory table, 20 of them named "Maria Silva" (every seventh
// row from the third), the others by number; ID gives the order of entry.
std::unique_ptr<TADMemTable> Homonimos(const QString& indice)
{
    auto t = std::make_unique<TADMemTable>();
    t->AddField("ID", ftInteger);
    t->AddField("NOME", ftString, 60);
    t->AddField("MARCA", ftBoolean);
    t->SetIndexFieldNames(indice);
    t->CreateDataSet();
    int maria = 0;
    for (int id = 1; id <= 150; ++id) {
        // The remainder alone would match 22 rows, 143 and 150 among them; the counter stops it at
        // ID 136, the twentieth.
        const bool homonimo = id % 7 == 3 && maria < 20;
        maria += homonimo;
        // Padding to three digits makes text order agree with number order: "Pessoa 007" comes
        // before "Pessoa 010".
        t->AppendRecord({id, homonimo ? QString("Maria Silva") : QString("Pessoa %1").arg(id, 3, 10, QChar('0')),
                         false});
    }
    return t;
}

QList<int> Ids(TDataSet& ds)
{
    QList<int> r;
    for (ds.First(); !ds.Eof(); ds.Next()) r << ds.FieldByName("ID")->AsInteger();
    return r;
}

} // namespace

TEST(DataSet, IguaisNoIndiceFicamNaOrdemDeEntrada)
{
    auto t = Homonimos("NOME");
    QList<int> marias;
    // The IDs are gathered in full before the loop starts, and Lookup leaves the cursor alone, so
    // the two do not disturb each other.
    for (int id : Ids(*t))
        if (t->Lookup("ID", {id}, "NOME").toString() == "Maria Silva") marias << id;
    ASSERT_EQ(marias.size(), 20);
    EXPECT_TRUE(std::is_sorted(marias.begin(), marias.end()));
    // A post that leaves the key as it was leaves the row where it was.
    const QList<int> antes = Ids(*t);
    // The sixth namesake, ID 38, has equals on both sides. Taking the row out and putting it back
    // at either end of its group would change RecNo.
    t->Locate("ID", marias[5]);
    const int recNo = t->RecNo();
    t->Edit();
    t->FieldByName("MARCA")->SetAsBoolean(true);
    t->Post();
    EXPECT_EQ(t->RecNo(), recNo);
    EXPECT_EQ(Ids(*t), antes);
    // Sorting again by the same fields gives the same order.
    t->SetIndexFieldNames("ID");
    t->SetIndexFieldNames("NOME");
    EXPECT_EQ(Ids(*t), antes);
}

// A walk that edits and posts each row, whatever it does to the index fields, meets
// every row exactly once.
TEST(DataSet, PasseioQueGravaCadaLinhaVisitaTodasUmaVez)
{
    using Acao = std::function<bool(TDataSet&, int)>;   // true: the row was deleted
    // Builds an action that edits, sets one field and posts. The inner lambda captures by copy
    // because it outlives this call, and with it the parameter that holds the value function.
    const auto grava = [](const char* campo, std::function<QVariant(int)> valor) -> Acao {
        return [=](TDataSet& d, int id) {
            d.Edit();
            d.FieldByName(campo)->SetValue(valor(id));
            d.Post();
            return false;
        };
    };
    // Names that send a row anywhere among the others, onto the namesakes too.
    const auto embaralhado = [](int id) {
        // 37 shares no factor with 150, so IDs 1 to 150 give each k from 1 to 150 once. ID 1 gives
        // 38, "Pessoa 038"; ID 2 gives 75, a multiple of 5, so it joins the namesakes.
        const int k = (id * 37) % 150 + 1;
        return k % 5 == 0 ? QString("Maria Silva") : QString("Pessoa %1").arg(k, 3, 10, QChar('0'));
    };
    struct Caso {
        const char* nome;
        QString indice;
        bool paraTras;
        Acao acao;
    } casos[] = {
        {"marca", "NOME", false, grava("MARCA", [](int) { return true; })},
        {"marca no índice", "MARCA;NOME", false, grava("MARCA", [](int) { return true; })},
        {"nome para o fim", "NOME", false, grava("NOME", [](int id) { return QString("Zz %1").arg(id); })},
        {"nome para o início", "NOME", false, grava("NOME", [](int id) { return QString("Aa %1").arg(id); })},
        {"nome embaralhado", "NOME", false, grava("NOME", embaralhado)},
        {"nome embaralhado, descendente", "NOME:D", false, grava("NOME", embaralhado)},
        {"nome embaralhado, para trás", "NOME", true, grava("NOME", embaralhado)},
        {"nome para o fim, para trás", "NOME", true, grava("NOME", [](int id) { return QString("Zz %1").arg(id); })},
        {"gravada duas vezes", "NOME", false,
         [&](TDataSet& d, int id) {
             // Two moves within one step: first to the end, then to a shuffled place. The walk
             // must still go on from where the row stood before the first post.
             grava("NOME", [](int i) { return QString("Zz %1").arg(i); })(d, id);
             grava("NOME", embaralhado)(d, id);
             return false;
         }},
        {"gravada pelo próximo passo", "NOME", false,
         [&](TDataSet& d, int id) {
             // Left in edit on purpose: the loop's own Next() posts the row, so the move in the
             // index and the step happen in one call.
             d.Edit();
             d.FieldByName("NOME")->SetAsString(embaralhado(id));
             return false;
         }},
        {"uma em três excluída", "NOME", false,
         [&](TDataSet& d, int id) {
             grava("NOME", embaralhado)(d, id);
             if (id % 3 != 0) return false;
             // Deletes the row after it has already moved. The cursor must then stand on the next
             // row of the walk, not on the neighbour of the new place.
             d.Delete();
             return true;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto t = Homonimos(c.indice);
        QMap<int, int> visitas;
        int passos = 0;
        c.paraTras ? t->Last() : t->First();
        // The cap is twice the number of rows, so a walk that keeps meeting moved rows ends with a
        // failed count instead of running forever.
        while (!(c.paraTras ? t->Bof() : t->Eof()) && ++passos <= 300) {
            const int id = t->FieldByName("ID")->AsInteger();
            ++visitas[id];
            // After a delete the cursor is already on the next row to visit; another step would
            // skip it.
            if (c.acao(*t, id)) continue;
            c.paraTras ? t->Prior() : t->Next();
        }
        EXPECT_EQ(visitas.size(), 150);
        for (auto it = visitas.cbegin(); it != visitas.cend(); ++it) EXPECT_EQ(it.value(), 1) << "ID " << it.key();
        // Still in index order, and a new walk meets every row left.
        const QList<int> ordem = Ids(*t);
        EXPECT_EQ(ordem.size(), t->RecordCount());
        // Sorting by ID and back rebuilds the order from scratch. It must match the order reached
        // post by post, namesakes included.
        t->SetIndexFieldNames("ID");
        t->SetIndexFieldNames(c.indice);
        EXPECT_EQ(Ids(*t), ordem);
    }
}

TEST(DataSet, CursorSegueALinhaGravadaEOutroPosicionamentoRecomeca)
{
    auto t = Homonimos("NOME");
    const QList<int> ordem = Ids(*t);
    t->First();
    t->Edit();
    t->FieldByName("NOME")->SetAsString("Zz");
    t->Post();
    // The cursor is on the row in its new place; the walk goes on from its old one.
    EXPECT_EQ(t->RecNo(), 150);
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), ordem[0]);
    t->Next();
    EXPECT_FALSE(t->Eof());
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), ordem[1]);
    // Moved ahead of the walk, it is not met again at the end...
    while (!t->Eof()) t->Next();
    EXPECT_EQ(t->RecNo(), 150);
    // ...but a walk that starts afresh, or from a row found, meets it.
    EXPECT_EQ(Ids(*t).last(), ordem[0]);
    // This row is now in place 149, with the moved one after it. Locate drops the remembered old
    // place, so Next() goes by the present order.
    t->Locate("ID", ordem[149]);
    t->Next();
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), ordem[0]);
    // Deleting the last row ends the walk there.
    t->Delete();
    EXPECT_TRUE(t->Eof());
    // With nothing after the deleted row, the cursor falls back to the new last one while Eof is
    // true.
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), ordem[149]);
}

TEST(DataSet, LocalizaMarcadorEBusca)
{
    auto t = Pessoas();
    EXPECT_TRUE(t->Locate("nome", "BRUNO", loCaseInsensitive));
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), 2);
    // Without options the match is exact in case and length; the field name ignores case either
    // way.
    EXPECT_FALSE(t->Locate("NOME", "BRUNO"));
    EXPECT_TRUE(t->Locate("NOME", "Ca", loPartialKey));
    // Values given as text are converted to the type of their field, and both fields must match in
    // the same row.
    EXPECT_TRUE(t->Locate("ID;ADMISSAO", {"1", "03/05/2021"}));
    EXPECT_FALSE(t->Locate("ID;ADMISSAO", {"1", "04/05/2021"}));
    // Text that cannot become a number simply finds nothing here, whereas setting it in a field
    // throws.
    EXPECT_FALSE(t->Locate("ID", "não é número"));

    // Taken on ID 1: the failed searches above left the cursor where the last successful one put
    // it. The bookmark marks the row and not its position, so it holds when the index changes and
    // dies with the row.
    const TBookmark b = t->GetBookmark();
    t->SetIndexFieldNames("NOME");
    t->First();
    t->GotoBookmark(b);
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), 1);
    t->Delete();
    EXPECT_FALSE(t->BookmarkValid(b));

    t->Locate("ID", 3);
    EXPECT_EQ(t->Lookup("ID", {2}, "NOME").toString(), "bruno");
    EXPECT_EQ(t->FieldByName("ID")->AsInteger(), 3);   // the cursor stays
}

TEST(DataSet, AlteracoesEmCacheSeDesfazem)
{
    auto t = Pessoas();
    // Turned on after the table is filled, so the three starting rows do not count as changes; the
    // edit, the delete and the insert below make up the 3.
    t->CachedUpdates = true;
    t->Locate("ID", 1);
    t->Edit();
    t->FieldByName("NOME")->SetAsString("Outro");
    t->Post();
    t->Locate("ID", 2);
    t->Delete();
    t->AppendRecord({7, "Novo", 1.0, QVariant()});
    EXPECT_EQ(t->ChangeCount(), 3);
    t->CancelUpdates();
    EXPECT_FALSE(t->UpdatesPending());
    // The deleted row is back in its old place, the old name is restored and the added row is
    // gone.
    EXPECT_EQ(Coluna(*t, "NOME"), QStringList({"Carla", "Álvaro", "bruno"}));
}

TEST(DataSet, CampoCalculadoEObrigatorio)
{
    TADMemTable t;
    t.AddField("VR_HORAS", ftFloat);
    t.AddField("VR_REFLEXO_DSR", ftFloat);
    t.AddField("VR_TOTAL", ftFloat, 0, fkCalculated);
    t.FieldByName("VR_HORAS")->Required = true;
    // A null field reads as 0.0 through AsFloat, so the sum works while one of the parts is still
    // unfilled.
    t.OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName("VR_TOTAL")->SetAsFloat(ds->FieldByName("VR_HORAS")->AsFloat() +
                                                ds->FieldByName("VR_REFLEXO_DSR")->AsFloat());
    };
    t.CreateDataSet();
    t.Append();
    t.FieldByName("VR_REFLEXO_DSR")->SetAsFloat(2.10);
    try {
        t.Post();
        FAIL() << "required field not checked";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "O campo 'VR_HORAS' deve ser preenchido.");
    }
    // The refused post leaves the row in insert with what was typed, so filling the missing field
    // and posting again is enough.
    t.FieldByName("VR_HORAS")->SetAsFloat(10.50);
    t.Post();
    EXPECT_EQ(t.FieldByName("VR_TOTAL")->AsString(), "12,6");
}

TEST(DataSet, ModeloMostraESegueOConjunto)
{
    auto t = Pessoas();
    t->FieldByName("SALARIO")->DisplayFormat = "#,##0.00";
    t->FieldByName("SALARIO")->DisplayLabel = "Salário";
    t->FieldByName("ID")->Visible = false;
    ModeloDataSet m(t.get());
    // The hidden ID takes no column, so column 0 is NOME, 1 is SALARIO and 2 is ADMISSAO; the
    // indexes below count that way.
    ASSERT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Salário");
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "1.500,50");
    EXPECT_EQ(m.data(m.index(2, 1)).toString(), "");
    EXPECT_EQ(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);

    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    t->AppendRecord({4, "Dora", 10.0, QVariant()});
    EXPECT_EQ(m.rowCount(), 4);
    // At least one reset is asked for, not an exact number, since one append may notify the model
    // more than once.
    EXPECT_GE(reset.count(), 1);

    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    m.Editavel = true;
    // Row 1 is the second row entered, ID 1. The model takes the row from the index, not from the
    // table's cursor.
    ASSERT_TRUE(m.setData(m.index(1, 0), "Álvaro Lima"));
    t->Locate("ID", 1);
    EXPECT_EQ(t->FieldByName("NOME")->AsString(), "Álvaro Lima");
    // A refused value must not leave the table in edit, or the next move of the cursor would try
    // to post a half-made change.
    EXPECT_THROW(m.setData(m.index(1, 1), "abc"), Exception);
    EXPECT_EQ(t->State(), dsBrowse);
}


TEST(Script, DivideNoTerminadorForaDeAspasEComentarios)
{
    bool ok = false;
    // Semicolons in quotes, quoted names and comments do not split, and the empty statement
    // between ";;" is dropped. SET TERM switches the terminator and is not returned itself, so the
    // trigger body keeps its inner semicolons. The last statement needs no terminator.
    const QStringList r = DivideScript("insert into T values ('a;b', 'D''Ávila;');\n"
                                       "-- só comentário; nada a rodar\n"
                                       "update T set \"X;Y\" = 1 /* ; */ where 1 = 1;;\n"
                                       "SET TERM !! ;\n"
                                       "create trigger G for T before insert as begin new.A = 1; end!!\n"
                                       "SET TERM ; !!\n"
                                       "delete from T",
                                       &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(r, QStringList({"insert into T values ('a;b', 'D''Ávila;')",
                              "-- só comentário; nada a rodar\nupdate T set \"X;Y\" = 1 /* ; */ where 1 = 1",
                              "create trigger G for T before insert as begin new.A = 1; end",
                              "delete from T"}));
    // Only the comment ahead of the statement goes; the one inside stays.
    EXPECT_EQ(SemComentarioInicial(r[1]), "update T set \"X;Y\" = 1 /* ; */ where 1 = 1");
    // With the comment still open at the end of the text, the split is reported as failed through
    // the flag.
    DivideScript("select 1 from T /* aberto", &ok);
    EXPECT_FALSE(ok);
}

TEST(DataSet, InteiroForaDoLimiteDoCampoERecusado)
{
    TADMemTable t;
    t.AddField("PEQUENO", ftSmallint);
    t.AddField("INTEIRO", ftInteger);
    t.CreateDataSet();
    t.Append();
    // Values at the limits and just past them, given as integers, floating numbers and text, since
    // each kind reaches the field by its own conversion.
    struct Caso {
        const char* campo;
        QVariant valor;
        bool aceito;
    } casos[] = {
        {"PEQUENO", 32767, true},         {"PEQUENO", -32768, true},
        {"PEQUENO", 32768, false},        {"PEQUENO", QString("70000"), false},
        {"PEQUENO", 40000.0, false},      {"INTEIRO", QVariant::fromValue<qint64>(2147483647LL), true},
        {"INTEIRO", QVariant::fromValue<qint64>(5000000000LL), false},
        {"INTEIRO", 3e9, false},          {"INTEIRO", QString("2147483648"), false},
    };
    for (const Caso& c : casos) {
        TField* f = t.FieldByName(c.campo);
        // Clears what the previous case stored, so that null after a refusal shows that this case
        // wrote nothing.
        f->Clear();
        if (c.aceito) {
            f->SetValue(c.valor);
            EXPECT_EQ(f->AsLargeInt(), c.valor.toLongLong()) << c.campo;
        } else {
            EXPECT_THROW(f->SetValue(c.valor), Exception) << c.campo << " " << c.valor.toString().toStdString();
            EXPECT_TRUE(f->IsNull());   // nothing cut to fit was kept
        }
    }
}

// A query's text is kept line by line, whatever the line ends it came with.
TEST(DataSet, TextoDaConsultaEmLinhas)
{
    // "\r\n" is one line end, but "\n\r" is two. A line end closes its line and opens no further
    // one, so "a\n" would give one line and "a\n\n" gives "a" and an empty one. Empty text still
    // gives one empty line.
    const struct {
        const char* texto;
        QStringList linhas;
    } casos[] = {
        {"", {""}},
        {"select 1", {"select 1"}},
        {"select 1\n", {"select 1"}},
        {"select 1\r\n  from X\r\n", {"select 1", "  from X"}},
        {"a\rb\n\nc", {"a", "b", "", "c"}},
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"\n\r", {"", ""}},
    };
    for (const auto& c : casos) {
        TADQuery q;
        q.SetSQLText(QString::fromUtf8(c.texto));
        // Percent encoding makes the line ends visible in a failure message, as %0D and %0A.
        EXPECT_EQ(q.SQL, c.linhas) << QByteArray(c.texto).toPercentEncoding().constData();
    }
}
