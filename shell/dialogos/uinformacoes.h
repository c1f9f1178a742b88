#pragma once
#include "shell/janelas/uzform.h"

class QTabWidget;
class QTextEdit;
class QToolButton;

// Two rich texts of the installation in two tabs, with printing of the one shown.
class TfzTextosRtf : public TfzFormBar {
    Q_OBJECT
public:
    QTabWidget* RzPageControl;
    QToolButton* btnImprimir;

    void btnImprimirClick();

protected:
    TfzTextosRtf(QWidget* parent, const QString& legenda1, const QString& nome1, const QString& rich1,
                 const QString& legenda2, const QString& nome2, const QString& rich2);
    void FormShow() override;
    // Loads a file's rich text into an editor; false (text kept) when it does not exist.
    static bool CarregaArquivo(const QString& arquivo, QTextEdit* editor);
    // Title of the printed tab, given the current folder's name.
    virtual QString TituloImpressao(int aba, const QString& sufixo) const = 0;
    QString prvArquivos[2];
    QTextEdit* prvEditores[2];
};

class TfzInformacoes : public TfzTextosRtf {
    Q_OBJECT
public:
    explicit TfzInformacoes(QWidget* parent = nullptr);
    QWidget* tabLeiame;
    QWidget* tabLicenca;
    QTextEdit* RzRichLeiame;
    QTextEdit* RzRichLicenca;
    const QString& uz_leiame() const { return prvArquivos[0]; }
    const QString& uz_licenca() const { return prvArquivos[1]; }

protected:
    void FormCreate() override;
    QString TituloImpressao(int aba, const QString& sufixo) const override;
};

// General information: read-me and licence terms.
class TfInformacoes : public TfzInformacoes {
    Q_OBJECT
public:
    explicit TfInformacoes(QWidget* parent = nullptr);
};

class TfzHistoricoVersoes : public TfzTextosRtf {
    Q_OBJECT
public:
    explicit TfzHistoricoVersoes(QWidget* parent = nullptr);
    QWidget* tabHistorico;
    QWidget* tabNotas;
    QTextEdit* RzRichHistorico;
    QTextEdit* RzRichNotas;
    const QString& uz_historico_versoes() const { return prvArquivos[0]; }
    const QString& uz_notas_versoes() const { return prvArquivos[1]; }

protected:
    void FormCreate() override;
    QString TituloImpressao(int aba, const QString& sufixo) const override;
};

// Release history and release notes, built in unless the files are present.
class TfHistoricoVersoes : public TfzHistoricoVersoes {
    Q_OBJECT
public:
    explicit TfHistoricoVersoes(QWidget* parent = nullptr);
    static QString HistoricoEmbutido();
    static QString NotasEmbutidas();
};
