#include "shell/janelas/uzform.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "testutil.h"
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// A task window as the registers build them: a tool bar, required and optional
// fields, a list below.
class TfDemonstracao : public TfzFormBar {
    Q_OBJECT
public:
    TfDemonstracao()
    {
        setWindowTitle(QStringLiteral("Cadastrar Empregado (demonstração)"));
        RzToolBar->addAction(style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Incluir"));
        RzToolBar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Salvar"));
        auto* form = new QFormLayout;
        edNome = new QLineEdit(QStringLiteral("Maria das Dores"));
        edNome->setObjectName(QStringLiteral("edNome"));
        DefineHint(edNome, QStringLiteral("Nome;OBRIGATÓRIO"));
        edCPF = new QLineEdit(QStringLiteral("529.982.247-25"));
        edCPF->setObjectName(QStringLiteral("edCPF"));
        DefineHint(edCPF, QStringLiteral("CPF;OBRIGATÓRIO;CPF"));
        edApelido = new QLineEdit;
        edApelido->setObjectName(QStringLiteral("edApelido"));
        DefineHint(edApelido, QStringLiteral("Apelido;OPCIONAL"));
        cbSexo = new QComboBox;
        cbSexo->addItems({QStringLiteral("Feminino"), QStringLiteral("Masculino")});
        DefineTag(cbSexo, -1);
        edObservacao = new QLineEdit;
        edObservacao->setReadOnly(true);
        edObservacao->setText(QStringLiteral("Somente leitura"));
        form->addRow(QStringLiteral("Nome"), edNome);
        form->addRow(QStringLiteral("CPF"), edCPF);
        form->addRow(QStringLiteral("Sexo"), cbSexo);
        form->addRow(QStringLiteral("Apelido"), edApelido);
        form->addRow(QStringLiteral("Observação"), edObservacao);
        grdEmpregados = new QTableWidget(4, 3);
        grdEmpregados->setObjectName(QStringLiteral("grdEmpregados"));
        grdEmpregados->setHorizontalHeaderLabels({QStringLiteral("Matrícula"), QStringLiteral("Nome"), QStringLiteral("Admissão")});
        const char* linhas[][3] = {{"1", "Maria das Dores", "02/01/2023"}, {"2", "José da Silva", "15/03/2024"},
                                   {"3", "Ana Paula Souza", "01/08/2024"}, {"4", "João Araújo Neto", "10/02/2025"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) grdEmpregados->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(linhas[r][c])));
        grdEmpregados->verticalHeader()->hide();
        auto* lay = new QVBoxLayout(Corpo);
        lay->addLayout(form);
        lay->addWidget(grdEmpregados);
        resize(460, 360);
    }
    QLineEdit *edNome, *edCPF, *edApelido, *edObservacao;
    QComboBox* cbSexo;
    QTableWidget* grdEmpregados;
};

} // namespace

TEST(CapturaJanelaBase, JanelaDeDemonstracaoComoOUsuarioAVe)
{
    InicializaPastas();
    DefineRzPreferences();
    GravaArquivo(PastaPerfis + QStringLiteral("fDemonstracaogrdEmpregados.txt"), "80;200;110\n");

    QMainWindow principal;
    principal.setWindowTitle(QStringLiteral("LARIVESCO 14"));
    auto* area = new QMdiArea;
    area->setBackground(QColor(0x58, 0x58, 0x58));
    principal.setCentralWidget(area);
    principal.statusBar()->showMessage(QStringLiteral(" LARIVESCO 14"));
    principal.resize(900, 560);
    principal.show();
    TfzForm::DefineAreaMdi(area);
    MainLargura = 900;
    MainLarguraPainel = 0;
    GravaIni(ArquivoUxPreferences, QStringLiteral("Interface"), QStringLiteral("Window Position"), QStringLiteral("Top"));

    auto* f = TfzForm::Cria<TfDemonstracao>();
    f->FormStyle = fsMDIChild;
    f->Show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->RzToolBar->isVisible());
    EXPECT_EQ(f->grdEmpregados->columnWidth(1), 200);

    const QString pasta = PastaBuild() + QStringLiteral("screenshots/");
    QDir().mkpath(pasta);
    const QString arquivo = pasta + QStringLiteral("janela_base.png");
    ASSERT_TRUE(principal.grab().save(arquivo));
    EXPECT_TRUE(QFileInfo(arquivo).size() > 0);
    TfzForm::DefineAreaMdi(nullptr);
}

#include "test_captura_janela_base.moc"
