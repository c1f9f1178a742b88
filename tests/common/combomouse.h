#pragma once
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Opens the combo's list with a click on its arrow (an editable combo opens it
// only there) and clicks the item, as the mouse does; aberta looks at the window
// while the list shows.
inline void EscolheComOMouse(QComboBox* c, const QString& texto, const std::function<void()>& aberta = {})
{
    const auto processa = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    };
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    o.subControls = QStyle::SC_All;
    QTest::mouseClick(c, Qt::LeftButton, {},
                      c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, c).center());
    processa();
    QAbstractItemView* lista = c->view();
    ASSERT_TRUE(lista->isVisible());
    if (aberta) aberta();
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    // The list takes a release soon after it opened as the end of the opening
    // click, as it does for the hand: on a busy machine the click is given again.
    const QPoint item = lista->visualRect(lista->model()->index(i, 0)).center();
    for (int vez = 0; vez < 5 && lista->isVisible(); ++vez) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseMove(lista->viewport(), item);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, item);
        processa();
    }
    ASSERT_FALSE(lista->isVisible());
}
