#pragma once
#include "reports/motor/modelo.h"
#include "reports/motor/preparado.h"
#include <QHash>
#include <QPointer>
#include <QString>
#include <memory>

class TDataSet;

namespace rk {

// The report object every document runs through: a template loaded from its file,
// variables set by name and datasets bound by their user names, prepared into
// pages that the output layers paint or export.
class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Reads the template and sets every variable back to the template's default
    // (variables of the previous document are forgotten); the prepared pages are
    // dropped. Throws "Modelo de relatório não encontrado: <caminho>" when the file
    // cannot be read, leaving no template loaded.
    void loadFromFile(const QString& arquivo);
    // The same from a text, for tests and tools.
    void loadFromText(const QString& texto, const QString& arquivo, const QString& pasta);
    bool loaded() const { return prvModelo != nullptr; }
    const Template& modelo() const;
    QString fileName() const;

    // A quoted variable: printed as the text, kept as its literal ('O''Brien').
    void setText(const QString& nome, const QString& valor);
    // A plain variable: printed as given, never evaluated.
    void setPlain(const QString& nome, const QString& valor);
    // The value as set: the quoted literal of a text, a plain value as given;
    // empty when the name is unknown.
    QString variable(const QString& nome) const;
    // The text printed for a variable; empty when unknown.
    QString textoVariavel(const QString& nome) const;
    bool temVariavel(const QString& nome) const;

    // Datasets by user name; the caller owns them and keeps them alive while bound.
    void bindDataset(const QString& nome, TDataSet* ds);
    TDataSet* dataset(const QString& nome) const;

    // Expands the template over the current values and lays the pages out, always
    // from scratch.
    void prepare();
    bool prepared() const { return prvPreparado != nullptr; }
    // The pages of the last prepare (prepares first when there are none).
    const Preparado& paginas();
    int pageCount();

    // Title given to the exported files: the template's file name.
    QString titulo() const;
    // The document's name, as the template gives it (its file name when it gives
    // none): the caption of the preview and the name of the print job.
    QString nomeDocumento() const;

private:
    struct Var {
        QString nome;
        QString valor;
        bool simples = false;
    };
    std::unique_ptr<Template> prvModelo;
    QHash<QString, Var> prvVariaveis;            // by upper-cased name
    QHash<QString, QPointer<TDataSet>> prvDatasets;  // by upper-cased name
    std::unique_ptr<Preparado> prvPreparado;
    void RestauraPadroes();
    friend class Expansor;
};

} // namespace rk
