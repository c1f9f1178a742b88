#pragma once
#include <QLabel>
#include <QWidget>

// Borderless splash shown while the version values and folders are set up.
class TfzSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfzSplash(QWidget* parent = nullptr);
    QLabel* lbApplication;
    QLabel* lbFileVersion;
    QLabel* lbActionMessage;
    QLabel* lbLegalCopyright;
    QLabel* lbComments;
    int HelpContext = 640;
    virtual void FormHide();

protected:
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    virtual void FormCreate();
};

class TfSplash : public TfzSplash {
    Q_OBJECT
public:
    explicit TfSplash(QWidget* parent = nullptr);
    // Hiding the splash runs the start-up release check.
    void FormHide() override;

protected:
    void FormCreate() override;
};
