#pragma once
// Header-only: tests/common links only lv_core, so a test binary that includes this
// must link lv_registers.
#include "registers/relatorios.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A report module that records every call instead of producing documents. It
// installs itself for its lifetime (the module installed before comes back when it
// is destroyed). Each method answers its scripted text from `respostas`, or what
// the report engine would name: the files of the exports asked for, "frx" for a
// preview by format word, empty after a print or a preview by flags.
class TGravadorRelatorios : public TRelatorios {
public:
    struct Chamada {
        QString metodo;
        QStringList nomes;        // parameter names, in order
        QStringList argumentos;   // their values as texts (see TArgumentoRelatorio)
        bool folhaUnica = false;  // pubFolhaUnica when called
        bool progressoExportacao = true;
        bool abrirExportacao = true;  // pubAbrirExportacao when called

        // The value of a parameter by name; empty when the method has none.
        QString Argumento(const QString& nome) const
        {
            const qsizetype i = nomes.indexOf(nome);
            return i < 0 ? QString() : argumentos.at(i);
        }
    };

    std::vector<Chamada> chamadas;
    QHash<QString, QString> respostas;  // method name -> answer
    // Runs during each call, after it is recorded and before it answers; a test may
    // act on the screen as if the report were being produced.
    std::function<void(const Chamada&)> aoChamar;

    TGravadorRelatorios() : prvAnterior(&Relatorios()) { DefineRelatorios(this); }
    ~TGravadorRelatorios() override
    {
        if (&Relatorios() == this) DefineRelatorios(prvAnterior);
    }

    int Contagem(const QString& metodo) const
    {
        int n = 0;
        for (const Chamada& c : chamadas) n += c.metodo == metodo;
        return n;
    }
    QStringList Metodos() const
    {
        QStringList l;
        for (const Chamada& c : chamadas) l << c.metodo;
        return l;
    }

    static QString RespostaPadrao(const Chamada& c)
    {
        const QString base = c.Argumento("AArquivo").trimmed().isEmpty() ? c.metodo : c.Argumento("AArquivo");
        const QString formato = c.Argumento("AFormato").toLower();
        if (!formato.isEmpty()) {
            if (formato == "frx") return c.Argumento("AFormato");
            if (formato == "pdf" || formato == "html" || formato == "xls" || formato == "rtf")
                return base + "." + formato;
            return QString();
        }
        if (c.nomes.contains("AGerarPDF")) {
            if (c.Argumento("AImprimir") == "True") return QString();
            QStringList arquivos;
            if (c.Argumento("AGerarPDF") == "True") arquivos << base + ".pdf";
            if (c.Argumento("AGerarHTML") == "True") arquivos << base + ".html";
            return arquivos.join(';');
        }
        if (c.Argumento("AVisualizar") == "True") return base + ".pdf";
        return QString();
    }

protected:
    QString ExecutaRelatorio(const QString& AMetodo, const QList<TArgumentoRelatorio>& AArgumentos) override
    {
        Chamada c;
        c.metodo = AMetodo;
        for (const TArgumentoRelatorio& a : AArgumentos) {
            c.nomes << a.Nome;
            c.argumentos << a.Valor;
        }
        c.folhaUnica = pubFolhaUnica;
        c.progressoExportacao = pubProgressoExportacao;
        c.abrirExportacao = pubAbrirExportacao;
        chamadas.push_back(c);
        // A copy: the callback may cause further calls.
        if (aoChamar) aoChamar(c);
        return respostas.contains(AMetodo) ? respostas.value(AMetodo) : RespostaPadrao(c);
    }

private:
    TRelatorios* prvAnterior;
};
