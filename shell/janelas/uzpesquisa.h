#pragma once
#include "shell/janelas/consultajanela.h"
#include "shell/janelas/uzform.h"
#include "core/dados/uxdac.h"

class QAction;
class QMenu;
class QMenuBar;

// Base of the read-only list windows: the look-up dialogs (pickers), the history
// windows and the administration lists. The record window without editing: the
// same grid, search box, title ordering and refresh, tabs "Lista" and "Detalhe".
//
// A picker answers through LastKey: 41 when it closed other than by Esc (a double
// click, Sair, Alt+F4: the current row is the choice), 27 after Esc. The caller
// reads LastKey and the current row of DataSet before it releases the picker.
class TfzPesquisa : public TfzFormBar, public TControlesConsulta {
    Q_OBJECT
public:
    explicit TfzPesquisa(QWidget* parent = nullptr);
    ~TfzPesquisa() override;

    // Properties; the setters only store.
    TADQuery* DataSet() const;
    void SetDataSet(TADQuery* q);
    QString QueryText() const;
    void SetQueryText(const QString& t);
    QString FilterText() const;
    void SetFilterText(const QString& t);
    QString OrderText() const;
    void SetOrderText(const QString& t);
    QString EmptyQueryText() const;
    void SetEmptyQueryText(const QString& t);
    quint16 LastKey() const { return prvLastKey; }
    void SetLastKey(quint16 k) { prvLastKey = k; }
    bool NoActivate() const { return prvNoActivate; }
    void SetNoActivate(bool v) { prvNoActivate = v; }

    virtual void OpenQuery();
    virtual void OpenEmptyQuery();
    virtual bool CheckSearchText();

    QToolButton* btnRefresh;
    QToolButton* btnReport;
    QToolButton* btnSheet;
    QMenuBar* MainMenu;
    QMenu* mnuOpcoes;
    QAction* mnuRefresh;
    QAction* mnuReport;
    QAction* mnuSheet;
    QAction* mnuClose;
    QAction* EspacoRelatorio;   // the spacer before Relatório

    bool BotaoAtivo(const QToolButton* b) const;
    bool BotaoVisivel(const QToolButton* b) const;

protected:
    QString& OrderByText();
    QString ColumnFilterText() const;
    TConsultaJanela* Consulta() const { return prvConsulta; }

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    virtual void FormDeactivate();
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar& Key) override;
    void btnCloseClick() override;
    virtual void btnRefreshClick();
    virtual void btnReportClick();
    virtual void btnSheetClick();
    virtual void DBGridDblClick();

    void changeEvent(QEvent* e) override;

private:
    TConsultaJanela* prvConsulta;
    quint16 prvLastKey = 41;
    bool prvNoActivate = false;
};
