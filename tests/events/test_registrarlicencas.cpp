#include "vidaeventos.h"
#include "events/janelas/registrarauxiliodoenca.h"
#include "events/janelas/registrarlicencamaternidade.h"
#include "events/janelas/registrarlicencas.h"
#include "registers/janelas/editbotao.h"
#include "registers/pesquisas/pesquisarempregado.h"
#include "shell/controles/bsedit.h"
#include "shell/controles/bzdbgrid.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "testutil.h"
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

void Clica(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
void Sai(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
QStringList Mensagens() { return SeamTeste().Mensagens(); }
QWidget* Foco() { return QApplication::focusWidget(); }
// A click on the box itself (its row is as wide as the window).
void Marca(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); }

// A new row of a leave register: employee, start and, when given, the end typed
// over what the insert proposed ("" clears it). The end is left by the save.
void Inclui(TfRegistroEvento* f, const char* matricula, const char* inicio, const char* fim = nullptr)
{
    Clica(f->btnIncluir);
    Digita(f->edMatricula, matricula);
    Sai(f->edMatricula);
    Digita(f->edDtInicio, inicio);
    Sai(f->edDtInicio);
    if (fim) {
        Digita(f->edDtFim, fim);
        if (!*fim) QTest::keyClick(f->edDtFim, Qt::Key_Delete);
    }
}

// The five leave registers, as the program creates them.
const std::pair<const char*, std::function<TfRegistroEvento*()>> kRegistros[] = {
    {"maternidade", [] { return Abre<TfRegistrarLicencaMaternidade>(); }},
    {"não remunerada", [] { return Abre<TfRegistrarLicencaNaoRemunerada>(); }},
    {"remunerada", [] { return Abre<TfRegistrarLicencaRemunerada>(); }},
    {"auxílio-doença", [] { return Abre<TfRegistrarAuxilioDoenca>(); }},
    {"acidente", [] { return Abre<TfRegistrarAcidenteTrabalho>(); }},
};

} // namespace

TEST_F(VidaEventos, LicencaMaternidadeCalculaFimEEstabilidadeEnquantoSeDigita)
{
    auto* f = Abre<TfRegistrarLicencaMaternidade>();
    EXPECT_EQ(f->windowTitle(), "Registrar Licença-Maternidade");
    EXPECT_EQ(f->HelpContext, 250);
    EXPECT_EQ(f->KeyNames(), "MATRICULA;DT_INICIO");
    EXPECT_TRUE(f->DataSet()->IsEmpty());

    Clica(f->btnIncluir);
    EXPECT_EQ(f->edPrazo->text(), "120");
    EXPECT_EQ(Foco(), f->edMatricula);
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    EXPECT_EQ(f->edNoEmpregado->text(), "Lia Souza");
    EXPECT_EQ(Foco(), f->edDtInicio);
    // Leaving the start proposes the end from the days; the stability waits for the
    // days or the birth.
    Digita(f->edDtInicio, "10032024");
    Sai(f->edDtInicio);
    EXPECT_EQ(f->edDtInicio->text(), "10/03/2024");
    EXPECT_EQ(f->edDtFim->text(), "07/07/2024");
    EXPECT_EQ(f->edDtFimEstabilidade->text(), "");
    Sai(f->edPrazo);
    EXPECT_EQ(f->edDtFimEstabilidade->text(), "10/08/2024");
    Digita(f->edDtParto, "15032024");
    Sai(f->edDtParto);
    EXPECT_EQ(f->edDtFimEstabilidade->text(), "15/08/2024");

    // The days typed move the end at each key, and the edit keeps its cursor.
    Digita(f->edPrazo, "180");
    EXPECT_EQ(f->edPrazo->text(), "180");
    EXPECT_EQ(f->edPrazo->cursorPosition(), 3);
    EXPECT_EQ(f->edDtFim->text(), "05/09/2024");
    Digita(f->edPrazo, "120");
    f->resize(760, 460);
    ASSERT_TRUE(f->grab().save(PastaBuild() + "eventos-licenca-maternidade.png"));

    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select PRAZO || ';' || DT_FIM || ';' || ANO_INICIO || '/' || MES_INICIO || ';' || ANO_FIM || '/' || "
                 "MES_FIM || ';' || DT_PARTO || ';' || DT_FIM_ESTABILIDADE from LICENCA_MATERNIDADE "
                 "where MATRICULA = 20 and DT_INICIO = '10.03.2024'"),
              "120;2024-07-07;2024/3;2024/7;2024-03-15;2024-08-15");
    EXPECT_EQ(f->DataSet()->State(), dsBrowse);
    EXPECT_EQ(f->DataSet()->FieldByName("DT_INICIO")->AsString(), "10/03/2024");
    EXPECT_TRUE(f->edMatricula->isReadOnly());
    EXPECT_TRUE(f->edDtInicio->isReadOnly());

    // Alterar: the keys stay locked, the days take the focus.
    Clica(f->btnAlterar);
    EXPECT_TRUE(f->edMatricula->isReadOnly());
    EXPECT_TRUE(f->edDtInicio->isReadOnly());
    EXPECT_EQ(Foco(), f->edPrazo);
    Clica(f->btnCancelar);
    delete f;
}

TEST_F(VidaEventos, LicencaMaternidadeSemPrazoCalculaCentoEVinteDiasMasNaoSalva)
{
    auto* f = Abre<TfRegistrarLicencaMaternidade>();
    Inclui(f, "20", "10032024");
    Digita(f->edPrazo, "90");
    EXPECT_EQ(f->edDtFim->text(), "07/06/2024");
    // Cleared: the end as if 120 had been typed.
    f->edPrazo->selectAll();
    QTest::keyClick(f->edPrazo, Qt::Key_Delete);
    EXPECT_EQ(f->edPrazo->text(), "");
    EXPECT_EQ(f->edDtFim->text(), "07/07/2024");
    // Leaving the start with no days leaves the end as it is.
    Digita(f->edDtFim, "01082024");
    Digita(f->edDtInicio, "11032024");
    Sai(f->edDtInicio);
    EXPECT_EQ(f->edDtFim->text(), "01/08/2024");

    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Prazo\" deve conter valor!"});
    EXPECT_EQ(Foco(), f->edPrazo);
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(Le("select count(*) from LICENCA_MATERNIDADE"), "0");
    delete f;
}

// "Prazo (dias)" typed with decimals keeps the days the user typed: "152,00" is 152
// days (not 15200, with an end in 2065); a decimal that is not whole is refused
// naming the field, and nothing is saved with it.
TEST_F(VidaEventos, LicencaMaternidadePrazoComDecimaisEhONumeroDigitado)
{
    auto* f = Abre<TfRegistrarLicencaMaternidade>();
    Inclui(f, "20", "10032024");
    Digita(f->edPrazo, "152,00");
    // While typed, the end follows the days written.
    EXPECT_EQ(f->edDtFim->text(), "08/08/2024");
    Sai(f->edPrazo);
    EXPECT_EQ(f->edPrazo->text(), "152");
    EXPECT_EQ(f->edDtFim->text(), "08/08/2024");   // 10/03/2024 + 151 days
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select PRAZO || ';' || DT_FIM || ';' || ANO_FIM || '/' || MES_FIM from LICENCA_MATERNIDADE "
                 "where MATRICULA = 20 and DT_INICIO = '10.03.2024'"),
              "152;2024-08-08;2024/8");

    const QString recusa = "\"152,50\" não é um número inteiro! Verifique o campo \"Prazo (dias)\".";
    Clica(f->btnAlterar);
    Digita(f->edPrazo, "152,50");
    Sai(f->edPrazo);
    EXPECT_EQ(Mensagens(), QStringList{recusa});
    EXPECT_EQ(Foco(), f->edPrazo);
    // The field shows the days it keeps.
    EXPECT_EQ(f->edPrazo->text(), "152");
    SeamTeste().chamadas.clear();
    // Saved with the number typed and not left: the same refusal, and the row
    // keeps its 152 days.
    Digita(f->edPrazo, "152,50");
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{recusa});
    EXPECT_EQ(f->DataSet()->State(), dsEdit);
    EXPECT_EQ(f->edPrazo->text(), "152");
    EXPECT_EQ(Le("select PRAZO || ';' || DT_FIM from LICENCA_MATERNIDADE where MATRICULA = 20"), "152;2024-08-08");
    Clica(f->btnCancelar);
    delete f;
}

TEST_F(VidaEventos, LicencaMaternidadeSalvaLogoAposOInicioTemFimEEstabilidade)
{
    // Saved with the focus still in the start: no days or birth were left, and the
    // stability end is worked out at the save (31/01 clamped to 30/06).
    auto* f = Abre<TfRegistrarLicencaMaternidade>();
    Clica(f->btnIncluir);
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Digita(f->edDtInicio, "31012024");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select DT_FIM || ';' || DT_FIM_ESTABILIDADE || ';' || coalesce(DT_PARTO, 'null') "
                 "from LICENCA_MATERNIDADE where MATRICULA = 20"),
              "2024-05-29;2024-06-30;null");
    delete f;
}

TEST_F(VidaEventos, LicencasConferemAsDatasComOContratoDoEmpregado)
{
    struct Caso {
        const char* matricula;
        const char* inicio;
        const char* fim;
        const char* mensagem;   // nullptr: saved
        const char* foco;
    };
    const Caso casos[] = {
        // A terminated contract is refused before its dates are looked at.
        {"21", "01012020", "01012019", "Empregado com contrato rescindido. Verifique.", "edMatricula"},
        // Employee 20 was admitted on 10/01/2024.
        {"20", "09012024", "20012024", "Data Início menor que Data Admissão do empregado. Verifique.", "edDtInicio"},
        {"20", "10012024", "09012024", "Data Fim menor que Data Início. Verifique.", "edDtFim"},
        {"20", "10012024", "10012024", nullptr, nullptr},
    };
    for (const auto& [nome, abre] : kRegistros) {
        TfRegistroEvento* f = abre();
        const QString tabela = f->Definicao().Tabela;
        for (const Caso& c : casos) {
            SeamTeste().chamadas.clear();
            const QString antes = Le("select count(*) from " + tabela);
            Inclui(f, c.matricula, c.inicio, c.fim);
            Clica(f->btnSalvar);
            if (c.mensagem) {
                EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(c.mensagem)}) << nome << " " << c.inicio;
                ASSERT_NE(Foco(), nullptr);
                EXPECT_EQ(Foco()->objectName(), c.foco) << nome;
                EXPECT_EQ(f->DataSet()->State(), dsInsert) << nome;
                EXPECT_EQ(Le("select count(*) from " + tabela), antes) << nome;
                Clica(f->btnCancelar);
            } else {
                EXPECT_TRUE(Mensagens().isEmpty()) << nome << ": " << Mensagens().join("|").toStdString();
                EXPECT_EQ(Le("select count(*) from " + tabela), QString::number(antes.toInt() + 1)) << nome;
                EXPECT_EQ(f->DataSet()->FieldByName("DT_FIM")->AsString(), "10/01/2024") << nome;
            }
        }
        // The next register's period of the same day would meet this one (which
        // it names; see RegistrosNomeiamOQueOPeriodoEncontra).
        Executa({"delete from " + tabela + " where MATRICULA = 20 and DT_INICIO = '10.01.2024'"});
        delete f;
    }
}

TEST_F(VidaEventos, AuxilioDoencaAbertoFicaAte9999EFimVazioEhRecusado)
{
    auto* f = Abre<TfRegistrarAuxilioDoenca>();
    EXPECT_EQ(f->windowTitle(), "Registrar Auxílio-doença (normal)");
    // Employee 7's period of the fixture is listed.
    EXPECT_EQ(f->DataSet()->RecordCount(), 1);

    Inclui(f, "20", "10022024");
    EXPECT_EQ(f->edDtFim->text(), "31/12/9999");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select ANO_INICIO || '/' || MES_INICIO || ';' || DT_FIM || ';' || ANO_FIM || '/' || MES_FIM "
                 "from AUXILIO_DOENCA where MATRICULA = 20"),
              "2024/2;9999-12-31;9999/12");
    // The payroll counts the open period's days of February 2024 from the 10th.
    EXPECT_EQ(dac->VerificaAuxilioDoenca("20", StrToDate("01/02/2024"), StrToDate("29/02/2024"), "Default", "N"), 20);

    Inclui(f, "20", "01022024", "");
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"Data fim (\"\") menor que data início (\"01/02/2024\")!"});
    EXPECT_EQ(SeamTeste().Contagem("bipe"), 1);
    EXPECT_EQ(Foco(), f->edDtInicio);
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(Le("select count(*) from AUXILIO_DOENCA where MATRICULA = 20"), "1");
    Clica(f->btnCancelar);
    delete f;
}

TEST_F(VidaEventos, LicencaSemFimNemObservacaoSalvaEChaveRepetidaEhRecusada)
{
    auto* f = Abre<TfRegistrarLicencaNaoRemunerada>();
    Inclui(f, "20", "01032024");
    EXPECT_EQ(f->edTipo->text(), "21");
    Clica(f->btnSalvar);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(Le("select TIPO || ';' || coalesce(DT_FIM, 'null') || ';' || ANO_INICIO || '/' || MES_INICIO || ';' || "
                 "coalesce(ANO_FIM, 'null') || '/' || coalesce(MES_FIM, 'null') || ';[' || OBSERVACAO || ']' "
                 "from LICENCA where MATRICULA = 20"),
              "21;null;2024/3;null/null;[]");

    // The same employee, kind and start again.
    SeamTeste().chamadas.clear();
    Inclui(f, "20", "01032024", "10032024");
    f->edObservacao->setFocus();
    QTest::keyClicks(f->edObservacao, "Viagem");
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"Registro duplicado!"});
    EXPECT_EQ(Le("select count(*) || ';' || coalesce(max(DT_FIM), 'null') from LICENCA"), "1;null");
    EXPECT_EQ(f->DataSet()->State(), dsBrowse);
    delete f;

    // Each kind lists and writes its own rows only. The paid leave from the same
    // day meets the unpaid one, which it names before saving.
    auto* r = Abre<TfRegistrarLicencaRemunerada>();
    EXPECT_TRUE(r->DataSet()->IsEmpty());
    Inclui(r, "20", "01032024");
    SeamTeste().chamadas.clear();
    SeamTeste().respostas = {plat::mrYes};
    Clica(r->btnSalvar);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().contains("- licença não remunerada desde 01/03/2024"))
        << Mensagens().first().toStdString();
    EXPECT_EQ(Coluna("select TIPO from LICENCA order by TIPO"), (QStringList{"16", "21"}));
    EXPECT_EQ(r->DataSet()->RecordCount(), 1);
    delete r;
}

TEST_F(VidaEventos, FiltroDeAtivosEscondeRescindidosEDesativadosEPersiste)
{
    Executa({"insert into LICENCA (MATRICULA, TIPO, DT_INICIO, OBSERVACAO) values (20, '21', '01.03.2024', '')",
             "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, OBSERVACAO) values (21, '21', '01.03.2023', '')",
             "insert into LICENCA (MATRICULA, TIPO, DT_INICIO, OBSERVACAO) values (22, '21', '01.04.2023', '')"});
    auto matriculas = [](TfRegistroEvento* f) {
        QStringList r;
        TADQuery* q = f->DataSet();
        for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName("MATRICULA")->AsString();
        return r;
    };
    auto* f = Abre<TfRegistrarLicencaNaoRemunerada>();
    EXPECT_FALSE(f->chkApenasAtivos->isChecked());
    EXPECT_TRUE(f->chkApenasAtivos->isVisible());
    EXPECT_EQ(matriculas(f), (QStringList{"20", "21", "22"}));
    Marca(f->chkApenasAtivos);
    EXPECT_EQ(matriculas(f), QStringList{"20"});
    QString ativos;
    LeIni(ArquivoUxPreferences, "fRegistrarLicencaNaoRemuneradaFilter", "Ativos", ativos, "");
    EXPECT_EQ(ativos, "1");
    Clica(f->btnRefresh);
    Clica(f->btnRefresh);
    EXPECT_EQ(matriculas(f), QStringList{"20"});
    f->Close();
    Processa();

    f = Abre<TfRegistrarLicencaNaoRemunerada>();
    EXPECT_TRUE(f->chkApenasAtivos->isChecked());
    EXPECT_EQ(matriculas(f), QStringList{"20"});
    // Another register keeps its own choice.
    auto* outra = Abre<TfRegistrarLicencaRemunerada>();
    EXPECT_FALSE(outra->chkApenasAtivos->isChecked());
    delete outra;
    Marca(f->chkApenasAtivos);
    EXPECT_EQ(matriculas(f).size(), 3);
    delete f;
}

TEST_F(VidaEventos, AlterarEExcluirSemLinhaNaoFazemNada)
{
    auto* f = Abre<TfRegistrarLicencaMaternidade>();
    Clica(f->btnAlterar);
    Clica(f->btnExcluir);
    EXPECT_TRUE(SeamTeste().chamadas.empty());
    EXPECT_EQ(f->DataSet()->State(), dsBrowse);
    EXPECT_TRUE(f->btnIncluir->isEnabled());
    delete f;
}

TEST_F(VidaEventos, ExcluirPerguntaComADataDeInicio)
{
    Executa({"insert into LICENCA (MATRICULA, TIPO, DT_INICIO, OBSERVACAO) values (20, '01', '05.02.2024', '')",
             "insert into LICENCA_MATERNIDADE (MATRICULA, DT_INICIO, PRAZO) values (20, '10.03.2024', 120)"});
    struct Caso {
        const char* registro;
        const char* pergunta;
        const char* contagem;
    };
    const Caso casos[] = {
        {"auxílio-doença", "Eliminar o auxílio iniciado em 08/07/2024?",
         "select count(*) from AUXILIO_DOENCA"},
        {"acidente", "Eliminar o registro com início em 05/02/2024?", "select count(*) from LICENCA"},
        {"maternidade", "Eliminar a licença iniciada em 10/03/2024?", "select count(*) from LICENCA_MATERNIDADE"},
    };
    for (const Caso& c : casos) {
        TfRegistroEvento* f = nullptr;
        for (const auto& [nome, abre] : kRegistros)
            if (qstrcmp(nome, c.registro) == 0) f = abre();
        ASSERT_NE(f, nullptr);
        SeamTeste().chamadas.clear();
        SeamTeste().respostas = {plat::mrNo};
        Clica(f->btnExcluir);
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(c.pergunta)});
        EXPECT_EQ(SeamTeste().chamadas.back().padrao, plat::mbYes);
        EXPECT_EQ(Le(c.contagem), "1") << c.registro;
        SeamTeste().respostas = {plat::mrYes};
        Clica(f->btnExcluir);
        EXPECT_EQ(Le(c.contagem), "0") << c.registro;
        EXPECT_TRUE(f->DataSet()->IsEmpty());
        delete f;
    }
}

TEST_F(VidaEventos, MatriculaQueNaoEhDeEmpregadoEhAvisadaAoSairESalvar)
{
    auto* f = Abre<TfRegistrarLicencaNaoRemunerada>();
    Clica(f->btnIncluir);
    for (const char* matricula : {"123", "7a"}) {
        SeamTeste().chamadas.clear();
        Digita(f->edMatricula, matricula);
        EXPECT_EQ(f->edMatricula->text(), matricula);
        Sai(f->edMatricula);
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Empregado \"%1\" não registrado!").arg(matricula)});
        EXPECT_EQ(SeamTeste().Contagem("bipe"), 1);
        EXPECT_EQ(Foco(), f->edMatricula);
        EXPECT_EQ(f->edNoEmpregado->text(), "");
    }
    // Saved as it stands: refused before any statement, with the same message.
    Digita(f->edDtInicio, "01032024");
    for (const char* matricula : {"123", "7a"}) {
        SeamTeste().chamadas.clear();
        f->edMatricula->setText(matricula);
        Clica(f->btnSalvar);
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Empregado \"%1\" não registrado!").arg(matricula)});
        EXPECT_EQ(Foco(), f->edMatricula);
        EXPECT_EQ(f->DataSet()->State(), dsInsert);
    }
    // Emptied: the required field.
    SeamTeste().chamadas.clear();
    f->edMatricula->clear();
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"O campo \"Matrícula\" deve conter valor!"});
    EXPECT_EQ(Le("select count(*) from LICENCA"), "0");
    Clica(f->btnCancelar);
    delete f;
}

TEST_F(VidaEventos, BotaoDaMatriculaAbreAPesquisaEEscNaoMudaNada)
{
    auto* f = Abre<TfRegistrarLicencaMaternidade>();
    Clica(f->btnIncluir);
    Digita(f->edMatricula, "8");
    Sai(f->edMatricula);
    f->edMatricula->setFocus();

    QString visto;
    DefineExibidorModal([&](QWidget* w) {
        visto = w->objectName();
        auto* p = static_cast<TfzForm*>(w);
        p->Show();
        Processa();
        QTest::keyClick(w, Qt::Key_Escape);
        return p->ModalResult();
    });
    f->edMatricula->Botao()->trigger();
    Processa();
    EXPECT_EQ(visto, "fPesquisarEmpregado");
    EXPECT_EQ(f->edMatricula->text(), "8");
    EXPECT_EQ(f->edNoEmpregado->text(), "Joana");
    EXPECT_EQ(f->focusWidget(), f->edMatricula);

    // A double click brings the row's employee and moves on.
    DefineExibidorModal([&](QWidget* w) -> int {
        auto* p = static_cast<TfPesquisarEmpregado*>(w);
        p->Show();
        Processa();
        EXPECT_TRUE(p->DataSet()->Locate("MATRICULA", 20));
        const QModelIndex i = p->DBGrid->model()->index(p->DataSet()->RecNo() - 1, 1);
        QTest::mouseDClick(p->DBGrid->viewport(), Qt::LeftButton, {}, p->DBGrid->visualRect(i).center());
        return p->ModalResult();
    });
    f->edMatricula->Botao()->trigger();
    Processa();
    EXPECT_EQ(f->DataSet()->FieldByName("MATRICULA")->AsInteger(), 20);
    EXPECT_EQ(f->edNoEmpregado->text(), "Lia Souza");
    EXPECT_EQ(f->focusWidget(), f->edDtInicio);
    EXPECT_TRUE(Mensagens().isEmpty());
    Clica(f->btnCancelar);
    delete f;
}

TEST_F(VidaEventos, RepetirInclusaoAbreNovaLinhaComOsValoresPadrao)
{
    auto* f = Abre<TfRegistrarLicencaMaternidade>();
    Clica(f->btnIncluir);
    Clica(f->btnRepeatInsert);
    EXPECT_TRUE(f->RepeatInsertLigado());
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Digita(f->edDtInicio, "10032024");
    Sai(f->edDtInicio);
    Digita(f->edPrazo, "90");
    Clica(f->btnSalvar);
    EXPECT_EQ(Le("select PRAZO from LICENCA_MATERNIDADE"), "90");
    // Saved, and at once a new row with the default days.
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    EXPECT_EQ(f->edPrazo->text(), "120");
    EXPECT_EQ(f->edMatricula->text(), "");
    EXPECT_FALSE(f->edMatricula->isReadOnly());
    EXPECT_FALSE(f->edDtInicio->isReadOnly());
    EXPECT_EQ(Foco(), f->edMatricula);

    // A failed check keeps the row being typed.
    Digita(f->edMatricula, "20");
    Sai(f->edMatricula);
    Digita(f->edDtInicio, "01012024");
    Sai(f->edDtInicio);
    Clica(f->btnSalvar);
    EXPECT_EQ(Mensagens(), QStringList{"Data Início menor que Data Admissão do empregado. Verifique."});
    EXPECT_EQ(f->edDtInicio->text(), "01/01/2024");
    EXPECT_EQ(f->DataSet()->State(), dsInsert);
    Clica(f->btnCancelar);
    EXPECT_TRUE(f->edMatricula->isReadOnly());
    delete f;
}

// A day is vacation, leave, absence or worked, never two: every leave register
// names, before saving, the paid vacation, the other leave or the absence its
// period meets, and saves only when the user says Yes. Employee 20 has a vacation
// paid for 01-15/07/2025, a sickness 01-20/12/2025 and an absence on 05/11/2025.
TEST_F(VidaEventos, RegistrosNomeiamOQueOPeriodoEncontra)
{
    Executa({"insert into FERIAS_X (MATRICULA, ANO, MES, FRACAO, DT_INI_FERIAS, DT_FIM_FERIAS, QT_DIAS_CONCEDIDOS) "
             "values (20, 2025, 7, 1, '01.07.2025', '15.07.2025', 15)",
             "insert into AUXILIO_DOENCA (MATRICULA, DT_INICIO, DT_FIM) values (20, '01.12.2025', '20.12.2025')",
             "insert into FALTA (MATRICULA, DATA, IC_JUSTIFICATIVA, JUSTIFICATIVA, IC_REPOUSO, DT_REPOUSO, "
             "QT_MINUTOS, QT_HORAS, IC_DSR) values (20, '05.11.2025', 'N', '', 'N', '09.11.2025', 0, 0, 'S')"});
    struct Caso {
        const char* inicio;
        const char* fim;
        const char* encontra;   // the line naming what it meets; nullptr: nothing, saved unasked
        int resposta;
    };
    const Caso casos[] = {
        // Typed after the vacation was paid: No keeps the row being edited.
        {"10072025", "25072025", "- férias de 01/07/2025 a 15/07/2025", plat::mrNo},
        {"15122025", "20122025", "- auxílio-doença de 01/12/2025 a 20/12/2025", plat::mrYes},
        {"03112025", "07112025", "- falta em 05/11/2025", plat::mrYes},
        {"01092025", "05092025", nullptr, 0},
    };
    for (const auto& [nome, abre] : kRegistros) {
        TfRegistroEvento* f = abre();
        const QString tabela = f->Definicao().Tabela;
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(nome) + " " + c.inicio);
            SeamTeste().chamadas.clear();
            SeamTeste().respostas.clear();
            if (c.encontra) SeamTeste().respostas = {c.resposta};
            const QString antes = Le("select count(*) from " + tabela);
            Inclui(f, "20", c.inicio, c.fim);
            Clica(f->btnSalvar);
            if (!c.encontra) {
                EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
            } else {
                ASSERT_EQ(Mensagens().size(), 1);
                EXPECT_TRUE(Mensagens().first().contains(QString::fromUtf8(c.encontra)))
                    << Mensagens().first().toStdString();
                EXPECT_TRUE(Mensagens().first().endsWith("Salvar assim mesmo?"));
            }
            const bool salva = !c.encontra || c.resposta == plat::mrYes;
            EXPECT_EQ(Le("select count(*) from " + tabela), QString::number(antes.toInt() + (salva ? 1 : 0)));
            EXPECT_EQ(f->DataSet()->State(), salva ? dsBrowse : dsInsert);
            if (!salva) Clica(f->btnCancelar);
        }
        // Saving the row again (Alterar) does not meet itself. (Altering a maternity
        // leave gives it the end of its days again, which meets the rest.)
        if (tabela != "LICENCA_MATERNIDADE") {
            SeamTeste().chamadas.clear();
            ASSERT_TRUE(f->DataSet()->Locate("DT_INICIO", QVariant::fromValue(EncodeDate(2025, 9, 1))));
            Clica(f->btnAlterar);
            Clica(f->btnSalvar);
            EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join("|").toStdString();
        }
        Executa({"delete from " + tabela +
                 " where MATRICULA = 20 and DT_INICIO in ('15.12.2025', '03.11.2025', '01.09.2025')"});
        delete f;
    }
}
