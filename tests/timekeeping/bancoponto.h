#pragma once
#include "areamdi.h"
#include "bancoregistros.h"
#include "shell/janelas/uzform.h"
#include "core/base/global.h"
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <algorithm>
#include <cstdlib>

// The time cards over BancoRegistros (employer in Salvador, municipality 5, whose
// São João on 24/06 is a holiday), with the working folders of a first start:
// - employee 10 works Segunda to Sexta 08:00-12:00 and 14:00-18:00; Sábado and
//   Domingo have rows without times; paid rest on "Domingo";
// - employee 12, "Carla" (2.200,00, 44 h), keeps the one row Domingo 19:00-07:00:
//   a 12x36 shift;
// - employee 11 keeps no schedule.
class BancoPonto : public BancoRegistros {
protected:
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        BancoRegistros::SetUp();
        QStringList sqls = {
            "update EMPREGADO set DIA_REPOUSO_REMUNERADO = 'Domingo' where MATRICULA = 10",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
            "CARGA_HORARIA_SEMANAL, SITUACAO) values (12, 'Carla', 1, 1, '01.02.2023', 44, 'A')",
            "insert into ALTERACAO_SALARIAL values (12, '01.02.2023', 2023, 2, 2200)",
            "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (12, 'Domingo', '19:00', '07:00')",
            "insert into JORNADA (MATRICULA, DIA_SEMANA) values (10, 'Domingo')",
            "insert into JORNADA (MATRICULA, DIA_SEMANA) values (10, 'Sábado')",
        };
        for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
            sqls << QStringLiteral("insert into JORNADA values (10, '%1', '08:00', '12:00', '14:00', '18:00')")
                        .arg(QString::fromUtf8(dia));
        Executa(sqls);
    }
    void TearDown() override
    {
        TfzForm::DefineAreaMdi(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// How far the text of a box stands out from its background: the largest
// difference in grey level between the box drawn with its text and without it.
inline int ContrasteTexto(QLineEdit* e)
{
    const QString texto = e->text();
    const QImage com = e->grab().toImage();
    e->clear();
    const QImage sem = e->grab().toImage();
    e->setText(texto);
    int maior = 0;
    for (int y = 0; y < com.height() && y < sem.height(); ++y)
        for (int x = 0; x < com.width() && x < sem.width(); ++x)
            maior = std::max(maior, std::abs(qGray(com.pixel(x, y)) - qGray(sem.pixel(x, y))));
    return maior;
}

// The boxes under a control drawn smaller than they need, by name.
inline QStringList CaixasEspremidas(QWidget* pai)
{
    QStringList nomes;
    for (QLineEdit* e : pai->findChildren<QLineEdit*>()) {
        const QSize minimo = e->minimumSizeHint();
        if (qobject_cast<QAbstractSpinBox*>(e->parentWidget())) continue;
        if (e->isVisible() && (e->height() < minimo.height() || e->width() < minimo.width()))
            nomes << e->objectName() + QStringLiteral(" %1x%2 < %3x%4")
                                           .arg(e->width())
                                           .arg(e->height())
                                           .arg(minimo.width())
                                           .arg(minimo.height());
    }
    return nomes;
}

// The card drawn in the main window's area, as the program opens it: the boxes
// squashed on the Registro tab, then on the Apuração tab.
template <class TJanela>
QStringList CaixasEspremidasNasAbas(TJanela& f)
{
    QCoreApplication::processEvents();
    QStringList r = CaixasEspremidas(&f);
    f.RzPageControl->setCurrentWidget(f.tabApuracao);
    QCoreApplication::processEvents();
    return r + CaixasEspremidas(&f);
}
