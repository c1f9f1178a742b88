#pragma once
#include "vidalaboral.h"
#include "shell/janelas/uzform.h"
#include <QLineEdit>
#include <QStringList>

// The shared fixture with the employees the event registers are tried on, all of
// employer 1:
// - 20 "Lia Souza", active, admitted 10/01/2024, São Paulo/SP, CTPS 12345/67/SP,
//   44 weekly hours, salary 1.412,00 from 10/01/2024;
// - 21 "Caio Lima", admitted 01/02/2022, contract terminated on 31/05/2024 ("R");
// - 22 "Davi Rocha", deactivated ("D").
// The working folders and settings files are those of a first start; the windows
// are released and the modal shower restored after each test.
class VidaEventos : public VidaLaboral {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Le(const QString& sql);
    // The first column of every row, in the query's order.
    QStringList Coluna(const QString& sql);
};

// Runs the pending events, window releases among them.
void Processa();
// Typed as the user types: into the edit, replacing what it held.
void Digita(QLineEdit* e, const QString& texto);
// Creates a window as the program does and shows it.
template <class T>
T* Abre()
{
    auto* f = TfzForm::Cria<T>();
    f->Show();
    Processa();
    return f;
}
