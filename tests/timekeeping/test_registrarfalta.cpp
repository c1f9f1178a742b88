#include "bancoponto.h"
#include "timekeeping/janelas/uregistrarfalta.h"
#include "timekeeping/janelas/ujustificarfalta.h"
#include "timekeeping/janelas/ujustificarrepouso.h"
#include "timekeeping/janelasponto.h"
#include "registers/janelas/editbotao.h"
#include "registers/janelas/listacadastro.h"
#include "shell/controles/bsedit.h"
#include "shell/principal/registrojanelas.h"
#include "shell/principal/umain.h"
#include "core/dados/dataset.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

void Clica(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
void Digita(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    e->selectAll();
    for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
QStringList Mensagens() { return SeamTeste().Mensagens(); }
// A choice of the list as the user makes it.
void Escolhe(QComboBox* c, const char* texto)
{
    c->setCurrentText(QString::fromLatin1(texto));
    emit c->activated(c->currentIndex());
}

// The rest-loss row of Sunday 18/06/2023 of employee 10, as the save writes it.
const char* const kPerda18 = "18/06/2023;N;Perda de Repouso Remunerado;S;18/06/2023;0;0;S";

class RegistroFaltas : public BancoPonto {
protected:
    void SetUp() override
    {
        BancoPonto::SetUp();
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
    }
    void TearDown() override
    {
        DefineExibidorModal(nullptr);
        delete f;
        BancoPonto::TearDown();
    }

    void Abre()
    {
        f = TfzForm::Cria<TfRegistrarFalta>();
        f->Show();
        QCoreApplication::processEvents();
    }
    // A new row typed as the user types it, then saved.
    void Inclui(const char* matricula, const char* data, const char* dsr = "S", int minutos = 0,
                const char* justificada = "N")
    {
        Clica(f->btnIncluir);
        Digita(f->edMatricula, QString::fromLatin1(matricula));
        Sai(f->edMatricula);
        Digita(f->edData, QString::fromLatin1(data));
        Sai(f->edData);
        f->edQtMinutos->setValue(minutos);
        f->edQtMinutosExit();
        Escolhe(f->edIcDSR, dsr);
        Escolhe(f->edIcJustificativa, justificada);
        Clica(f->btnSalvar);
    }
    void VaiPara(int matricula, TDateTime data)
    {
        ASSERT_TRUE(f->DataSet()->Locate("MATRICULA;DATA", {matricula, QVariant::fromValue(data)}))
            << DateToStr(data).toStdString();
    }
    void Altera(TDateTime data, const char* dsr)
    {
        VaiPara(10, data);
        Clica(f->btnAlterar);
        Escolhe(f->edIcDSR, dsr);
        Clica(f->btnSalvar);
    }
    void Exclui(TDateTime data)
    {
        VaiPara(10, data);
        Clica(f->btnExcluir);
    }
    // The employee's rows, one text each: date, justified, text, rest, rest day,
    // minutes, hours, costs the rest.
    QStringList Linhas(int matricula = 10)
    {
        std::unique_ptr<TADQuery> q;
        dac->InstanciaQuery(q, "Default", true);
        q->SetSQLText(QStringLiteral("select * from FALTA where MATRICULA = %1 order by DATA").arg(matricula));
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next()) {
            auto t = [&](const char* c) { return q->FieldByName(QLatin1String(c))->AsString().trimmed(); };
            auto d = [&](const char* c) {
                const TField* campo = q->FieldByName(QLatin1String(c));
                return campo->IsNull() ? QStringLiteral("null") : DateToStr(campo->AsDateTime());
            };
            auto n = [&](const char* c) { return QString::number(q->FieldByName(QLatin1String(c))->AsFloat()); };
            r << QStringList{d("DATA"), t("IC_JUSTIFICATIVA"), t("JUSTIFICATIVA"), t("IC_REPOUSO"), d("DT_REPOUSO"),
                             n("QT_MINUTOS"), n("QT_HORAS"), t("IC_DSR")}
                     .join(u';');
        }
        return r;
    }

    TfRegistrarFalta* f = nullptr;
};

TDateTime D(int dia, int mes, int ano) { return EncodeDate(ano, mes, dia); }

} // namespace

TEST_F(RegistroFaltas, RegistradaNoLugarDaSubstituta)
{
    RegistraJanelaPrincipal();
    RegistraJanelasPonto();
    const FabricaJanela* fab = ProcuraJanela("fRegistrarFalta");
    ASSERT_NE(fab, nullptr);
    EXPECT_EQ(fab->Classe, "TfRegistrarFalta");
    EXPECT_EQ(fab->Titulo, "Registrar Faltas e Atrasos");
    EXPECT_EQ(fab->ImagemAba, 8);
    EXPECT_EQ(fab->ContextoAjuda, 190);
    EXPECT_EQ(fab->Exibicao, ExibicaoJanela::Aba);
    std::unique_ptr<QWidget> w(CriaJanela("fRegistrarFalta", nullptr));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), "TfRegistrarFalta");
    EXPECT_EQ(w->windowTitle(), "Registrar Faltas e Atrasos");
    auto* r = static_cast<TfRegistrarFalta*>(w.get());
    EXPECT_EQ(r->HelpContext, 190);
    EXPECT_EQ(r->KeyNames(), "MATRICULA;DATA");
}

TEST_F(RegistroFaltas, PerdaDoRepousoAcompanhaAsFaltasDaSemana)
{
    Abre();
    Clica(f->btnIncluir);
    // What a new row proposes.
    EXPECT_EQ(f->edIcJustificativa->currentText(), "N");
    EXPECT_EQ(f->edJustificativa->text(), "Sem Justificativa");
    EXPECT_EQ(f->edIcDSR->currentText(), "S");
    EXPECT_EQ(f->edQtMinutos->value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), f->edMatricula);
    ASSERT_TRUE(f->grab().save(PastaBuild() + "ponto-registrar-falta.png"));
    Clica(f->btnCancelar);

    Inclui("10", "14062023");
    Inclui("10", "15062023");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    // One rest-loss row however many absences of the week point to Sunday; an
    // unjustified absence keeps no text.
    EXPECT_EQ(Linhas(), (QStringList{"14/06/2023;N;;N;18/06/2023;0;0;S", "15/06/2023;N;;N;18/06/2023;0;0;S",
                                     kPerda18}));
    // The list shows it at once.
    EXPECT_EQ(f->DataSet()->RecordCount(), 3);

    // 15/06 still costs the rest.
    Exclui(D(14, 6, 2023));
    EXPECT_EQ(Linhas(), (QStringList{"15/06/2023;N;;N;18/06/2023;0;0;S", kPerda18}));
    // The last absence that cost it no longer does.
    Altera(D(15, 6, 2023), "N");
    EXPECT_EQ(Linhas(), QStringList{"15/06/2023;N;;N;18/06/2023;0;0;N"});
    EXPECT_EQ(f->DataSet()->RecordCount(), 1);
    // Costing it again brings it back; deleting the absence takes it away.
    Altera(D(15, 6, 2023), "S");
    EXPECT_EQ(Linhas(), (QStringList{"15/06/2023;N;;N;18/06/2023;0;0;S", kPerda18}));
    Exclui(D(15, 6, 2023));
    EXPECT_TRUE(Linhas().isEmpty()) << Linhas().join("|").toStdString();
    // Only the two delete questions were asked.
    EXPECT_EQ(Mensagens(), (QStringList{"Eliminar o registro?", "Eliminar o registro?"}));
}

TEST_F(RegistroFaltas, FaltaSemPerdaDeRepousoNaoGeraNemApagaAPerdaDaSemana)
{
    Abre();
    Inclui("10", "14062023", "N");
    EXPECT_EQ(Linhas(), QStringList{"14/06/2023;N;;N;18/06/2023;0;0;N"});
    Inclui("10", "15062023", "S");
    // A second absence without loss leaves the loss the first one costs.
    Inclui("10", "16062023", "N");
    EXPECT_EQ(Linhas().size(), 4);
    EXPECT_EQ(Linhas().last(), kPerda18);
}

TEST_F(RegistroFaltas, AlteracaoDepoisDeMudarODiaDoRepousoLevaAPerdaJunto)
{
    Abre();
    Inclui("10", "14062023");
    // The employee's paid rest moves to Saturday: altering the absence points it to
    // 17/06 and takes the loss off Sunday, which nothing costs any more.
    Executa({"update EMPREGADO set DIA_REPOUSO_REMUNERADO = 'Sábado' where MATRICULA = 10"});
    Altera(D(14, 6, 2023), "S");
    EXPECT_EQ(Linhas(), (QStringList{"14/06/2023;N;;N;17/06/2023;0;0;S",
                                     "17/06/2023;N;Perda de Repouso Remunerado;S;17/06/2023;0;0;S"}));
}

TEST_F(RegistroFaltas, FaltaNoDiaDoRepousoRecusada)
{
    Abre();
    Inclui("10", "18062023");
    EXPECT_EQ(Mensagens(), QStringList{"Não pode haver registro de falta no dia do repouso remunerado!"});
    EXPECT_EQ(QApplication::focusWidget(), f->edData);
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_TRUE(Linhas().isEmpty());
    Clica(f->btnCancelar);
}

TEST_F(RegistroFaltas, DiaDuplicadoNaoMexeNaPerdaDoRepouso)
{
    Abre();
    Inclui("10", "14062023", "N");
    Inclui("10", "14062023", "S");
    EXPECT_EQ(Mensagens(), QStringList{"Registro duplicado!"});
    EXPECT_EQ(Linhas(), QStringList{"14/06/2023;N;;N;18/06/2023;0;0;N"});
}

// A rest loss the database refuses to write leaves the absence as it was: saved,
// altered and deleted together with it, or not at all.
TEST_F(RegistroFaltas, FalhaNaPerdaDoRepousoDesfazAFalta)
{
    Abre();
    Inclui("10", "14062023");
    const QStringList antes = Linhas();
    ASSERT_EQ(antes, (QStringList{"14/06/2023;N;;N;18/06/2023;0;0;S", kPerda18}));
    Executa({"create exception FALHA_TESTE 'falha'",
             "create trigger PERDA_FALHA for FALTA before insert or update or delete as begin "
             "if ((deleting and old.IC_REPOUSO = 'S') or (not deleting and new.IC_REPOUSO = 'S')) then "
             "exception FALHA_TESTE; end"});
    const QString eliminar = "Erro ao eliminar perda do repouso remunerado!";
    const QString registrar = "Erro ao registrar perda do repouso remunerado!";
    struct Caso {
        const char* nome;
        std::function<void()> faz;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"excluir a falta", [&] { Exclui(D(14, 6, 2023)); }, {"Eliminar o registro?", eliminar}},
        {"deixar de custar o repouso", [&] { Altera(D(14, 6, 2023), "N"); }, {eliminar}},
        {"outra falta da semana", [&] { Inclui("10", "15062023"); }, {registrar}},
        {"falta de outra semana", [&] { Inclui("10", "21062023"); }, {registrar}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        c.faz();
        EXPECT_EQ(Mensagens(), c.mensagens);
        EXPECT_EQ(Linhas(), antes);
        // The list shows the rows as the database kept them, browsing.
        EXPECT_FALSE(f->DataSet()->State() == dsInsert || f->DataSet()->State() == dsEdit);
        EXPECT_EQ(f->DataSet()->RecordCount(), 2);
        EXPECT_EQ(f->DataSet()->FieldByName("IC_DSR")->AsString(), "S");
    }
    // Nothing was left open behind the window: once the database takes the rest
    // loss again, the delete goes through whole.
    Executa({"drop trigger PERDA_FALHA"});
    SeamTeste().chamadas.clear();
    Exclui(D(14, 6, 2023));
    EXPECT_EQ(Mensagens(), QStringList{"Eliminar o registro?"});
    EXPECT_TRUE(Linhas().isEmpty()) << Linhas().join("|").toStdString();
}

TEST_F(RegistroFaltas, AtrasoEmHorasEJustificativa)
{
    Abre();
    // 90 minutes are 1,50 hours; 10 minutes 0,17. A justified row keeps the text
    // the insert proposed.
    Inclui("10", "12062023", "N", 90);
    Inclui("10", "13062023", "N", 10, "S");
    EXPECT_EQ(Linhas(), (QStringList{"12/06/2023;N;;N;18/06/2023;90;1.5;N",
                                     "13/06/2023;S;Sem Justificativa;N;18/06/2023;10;0.17;N"}));
    // Leaving the minutes shows the hours before the save.
    Clica(f->btnIncluir);
    f->edQtMinutos->setValue(45);
    f->edQtMinutosExit();
    EXPECT_EQ(f->DataSet()->FieldByName("QT_HORAS")->AsFloat(), 0.75);
    Clica(f->btnCancelar);
}

TEST_F(RegistroFaltas, RepousoNoMesSeguinteNaoGeraPerda)
{
    Abre();
    Inclui("10", "29062023");
    EXPECT_EQ(Linhas(), QStringList{"29/06/2023;N;;N;29/06/2023;0;0;S"});
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
}

TEST_F(RegistroFaltas, OutroRegistroNoDiaDoRepousoFicaIntacto)
{
    // The month's lateness, as a time card posts it on the last day (a Sunday).
    Executa({"insert into FALTA values (10, '30.04.2023', 'N', null, 'N', '30.04.2023', 120, 2, 'N')"});
    const QString atraso = "30/04/2023;N;;N;30/04/2023;120;2;N";
    Abre();
    Inclui("10", "26042023");
    EXPECT_EQ(Mensagens(),
              QStringList{"Já existe registro em 30/04/2023: a perda do repouso remunerado não foi gerada!"});
    EXPECT_EQ(Linhas(), (QStringList{"26/04/2023;N;;N;30/04/2023;0;0;S", atraso}));
    // Nor is it deleted with the absence.
    Exclui(D(26, 4, 2023));
    EXPECT_EQ(Linhas(), QStringList{atraso});
}

TEST_F(RegistroFaltas, EmpregadoSemDiaDeRepouso)
{
    Abre();
    Inclui("11", "14062023");
    EXPECT_EQ(Mensagens(), QStringList{"Empregado sem dia de repouso remunerado registrado: a perda do repouso não "
                                       "foi gerada!"});
    EXPECT_EQ(Linhas(11), QStringList{"14/06/2023;N;;N;14/06/2023;0;0;S"});
}

TEST_F(RegistroFaltas, EmpregadoInexistenteNaoChegaAoBanco)
{
    Abre();
    Inclui("99", "14062023");
    EXPECT_EQ(Mensagens().last(), "Empregado \"99\" não registrado!");
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(Le("select count(*) from FALTA"), "0");
    Clica(f->btnCancelar);
}

TEST_F(RegistroFaltas, FiltrosDeAtivosEDeData)
{
    Executa({"insert into FALTA values (10, '14.06.2023', 'N', null, 'N', '18.06.2023', 0, 0, 'N')",
             "insert into FALTA values (10, '10.05.1999', 'N', null, 'N', '10.05.1999', 0, 0, 'N')",
             "insert into FALTA values (11, '15.06.2023', 'N', null, 'N', '15.06.2023', 0, 0, 'N')",
             "update EMPREGADO set SITUACAO = 'D' where MATRICULA = 11"});
    Abre();
    // From 01/01/2000 by default.
    EXPECT_EQ(f->edDataF->text(), "01/01/2000");
    EXPECT_EQ(f->DataSet()->RecordCount(), 2);
    QTest::mouseClick(f->chkApenasAtivos, Qt::LeftButton, {}, QPoint(8, f->chkApenasAtivos->height() / 2));
    EXPECT_TRUE(f->chkApenasAtivos->isChecked());
    EXPECT_EQ(f->DataSet()->RecordCount(), 1);
    f->edDataF->clear();
    f->edDataFExit();
    EXPECT_EQ(f->DataSet()->RecordCount(), 2);

    // The box survives reopening the window.
    delete f;
    f = nullptr;
    EXPECT_TRUE(LeFiltroAtivos("fRegistrarFalta", "Ativos"));
    Abre();
    EXPECT_TRUE(f->chkApenasAtivos->isChecked());
    EXPECT_EQ(f->DataSet()->RecordCount(), 1);
}

TEST_F(RegistroFaltas, AbreAsJustificativasDaLinhaEReleALista)
{
    Executa({"insert into FALTA values (10, '14.06.2023', 'N', null, 'N', '18.06.2023', 0, 0, 'S')",
             "insert into FALTA values (10, '18.06.2023', 'N', 'Perda de Repouso Remunerado', 'S', '18.06.2023', 0, "
             "0, 'S')"});
    Abre();
    VaiPara(10, D(14, 6, 2023));
    QStringList vistos;
    DefineExibidorModal([&](QWidget* w) {
        auto* j = qobject_cast<TfJustificacao*>(w);
        EXPECT_NE(j, nullptr);
        if (!j) return 0;
        vistos << QString::fromLatin1(w->metaObject()->className()) << j->edMatricula->text() << j->edNome->text()
               << j->DtInicial << j->DtFinal << j->lbListaFaltas->text();
        j->Show();
        QCoreApplication::processEvents();
        j->edJustificativa->setText("Atestado");
        j->grab().save(PastaBuild() + "ponto-" + w->objectName() + ".png");
        j->btnMarcarTodosClick();
        j->btnConfirmarClick();
        HelpContextPadrao = j->HelpContext;
        return 1;
    });
    Clica(f->btnJustificarFalta);
    EXPECT_EQ(vistos, (QStringList{"TfJustificarFalta", "10", "Ana", "14/06/2023", "31/12/2023",
                                   "DIAS DE FALTA/ATRASOS NÃO JUSTIFICADOS DE 14/06/2023 A 31/12/2023"}));
    EXPECT_EQ(HelpContextPadrao, 190);
    // The list holds the rows as the window left them, on the same row.
    EXPECT_EQ(f->DataSet()->FieldByName("DATA")->AsDateTime(), D(14, 6, 2023));
    EXPECT_EQ(f->DataSet()->FieldByName("IC_JUSTIFICATIVA")->AsString(), "S");
    EXPECT_EQ(f->DataSet()->FieldByName("JUSTIFICATIVA")->AsString(), "Atestado");

    vistos.clear();
    Clica(f->btnJustificarRepouso);
    ASSERT_EQ(vistos.size(), 6);
    EXPECT_EQ(vistos[0], "TfJustificarRepouso");
    EXPECT_EQ(vistos[5], QStringLiteral("DIAS DE REPOUSO NÃO JUSTIFICADOS DE 14/06/2023 A 31/12/2023"));
    EXPECT_EQ(HelpContextPadrao, 190);

    // An empty list opens nothing.
    Executa({"delete from FALTA"});
    f->edDataFExit();
    vistos.clear();
    Clica(f->btnJustificarFalta);
    EXPECT_TRUE(vistos.isEmpty());
}

// A day is vacation, leave, absence or worked, never two: an absence typed on a day
// a paid vacation or a leave already covers is named with it before the save, and
// kept only when the user says Yes (the salary deducts nothing for it). Employee 10
// has a vacation paid for 03-07/07/2023 and a sickness 17-21/07/2023.
TEST_F(RegistroFaltas, FaltaEmDiaDeFeriasOuLicencaEhNomeada)
{
    Executa({"insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS) "
             "values (10, 2023, 7, 1, '03.07.2023', '07.07.2023', 5)",
             "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (10, '17.07.2023', '21.07.2023')"});
    Abre();
    struct Caso {
        const char* data;
        int minutos;
        const char* pergunta;   // the question's first and second lines; nullptr: saved unasked
        int resposta;
        bool gravada;
    };
    const Caso casos[] = {
        {"05072023", 0, "A falta em 05/07/2023 coincide com o que já está registrado para o empregado:\n"
                        "- férias de 03/07/2023 a 07/07/2023", plat::mrNo, false},
        {"19072023", 30, "O atraso em 19/07/2023 coincide com o que já está registrado para o empregado:\n"
                         "- auxílio-doença de 17/07/2023 a 21/07/2023", plat::mrYes, true},
        {"12072023", 0, nullptr, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas.clear();
        if (c.pergunta) SeamTeste().respostas = {c.resposta};
        Inclui("10", c.data, "S", c.minutos);
        if (c.pergunta) {
            ASSERT_FALSE(Mensagens().isEmpty());
            EXPECT_TRUE(Mensagens().first().startsWith(QString::fromUtf8(c.pergunta)))
                << Mensagens().first().toStdString();
        } else {
            EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
        }
        const TDateTime dia = StrToDate(QString::fromLatin1(c.data).insert(4, u'/').insert(2, u'/'));
        EXPECT_EQ(dac->ComandoSelectInt("select count(*) from FALTA where MATRICULA = 10 and DATA = " + DataSQL(dia),
                                        "Default"),
                  c.gravada ? 1 : 0);
        if (!c.gravada) {
            EXPECT_EQ(f->DataSet()->State(), dsInsert);
            Clica(f->btnCancelar);
        }
    }
}
