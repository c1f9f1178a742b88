/*
 * Adds three employees to the base fixture's data and gives the window tests their helpers for
 * reading, typing and running events. Windows are released in two steps: TearDown queues their
 * deletion and Processa carries it out.
 */
#include "vidaeventos.h"
#include "shell/principal/registrojanelas.h"
#include "core/base/global.h"
#include <QApplication>
#include <QTest>
#include <memory>

void VidaEventos::SetUp()
{
    VidaLaboral::SetUp();
    // A fatal failure in the base only ends that call, so without this check the inserts would
    // still run.
    if (HasFatalFailure()) return;
    DefineRzPreferences();
    DefineUxPreferences();
    Executa({
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, CIDADE, "
        "ESTADO, ID_MUNICIPIO, CTPS_NUMERO, CTPS_SERIE, CTPS_UF, CARGA_HORARIA_SEMANAL, SALARIO, SITUACAO) "
        "values (20, 'Lia Souza', 1, 1, '10.01.2024', '10.01.2024', 'São Paulo', 'SP', 25, 12345, 67, 'SP', 44, "
        "1412, 'A')",
        "insert into ALTERACAO_SALARIAL values (20, '10.01.2024', 2024, 1, 1412)",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_DEMISSAO, "
        "CARGA_HORARIA_SEMANAL, SITUACAO) values (21, 'Caio Lima', 1, 1, '01.02.2022', '31.05.2024', 44, 'R')",
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, CARGA_HORARIA_SEMANAL, "
        "SITUACAO) values (22, 'Davi Rocha', 1, 1, '01.03.2023', 44, 'D')",
    });
}

void VidaEventos::TearDown()
{
    DefineExibidorModal(nullptr);
    TfzForm::DefineAreaMdi(nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TfzForm*>(w)) w->deleteLater();
    // deleteLater only posts the deletion; without this the windows would outlive the test.
    Processa();
}

QString VidaEventos::Le(const QString& sql) { return dac->ComandoSelect(sql, "Default"); }

QStringList VidaEventos::Coluna(const QString& sql)
{
    std::unique_ptr<TADQuery> q;
    dac->InstanciaQuery(q, "Default", true);
    q->SetSQLText(sql);
    q->Open();
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) r << q->Fields(0)->AsString();
    return r;
}

void Processa()
{
    // Deferred deletions are sent by name because processEvents alone may leave them queued;
    // repeating handles events posted meanwhile.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void Digita(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    e->selectAll();
    // An empty text sends no key, so the old content stays, merely selected; to empty the edit the
    // caller must press Delete.
    for (QChar c : texto) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
