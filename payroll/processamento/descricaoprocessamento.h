#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// What sets the four processing windows apart, as data the shared frame
// (TfProcessamento) reads: names, caption and help, the options kept in
// uxPreferences.ini, the grid's columns, the document lists and the lines a run
// writes. The vacation and termination windows take their rows from here too.

enum class TTipoProcessamento { Salario, Decimo, Ferias, Rescisao };

// One option box kept in the window's settings section as "1" (ticked) or "0".
struct TOpcaoProcessamento {
    QString Chave;          // key in the section
    QString Caixa;          // the box's Name
    QString Legenda;        // its caption
    bool PadraoAusente;     // its state when the key is missing
    bool Padrao;            // its state when the window opens and after "Opções-padrão"
};

// A list of the "Documentos" tab.
struct TListaDocumentosProcessamento {
    QString Nome;           // listContracheque, listGPS, listDARF
    QString Legenda;
    bool CliqueSimples;     // opens its files on a single click (else a double click)
};

struct TDescricaoProcessamento {
    TTipoProcessamento Tipo;
    QString Nome;           // "fProcessarSalario"
    QString Classe;         // "TfProcessarSalario"
    QString Titulo;         // caption
    int ContextoAjuda;
    int ImagemAba;
    QString SecaoOpcoes;    // empty: no options kept
    QList<TOpcaoProcessamento> Opcoes;
    bool PeriodoDesdeJaneiro;   // the reference period starts on 1 January
    bool Localizar;             // the "Localizar" label above the tabs
    bool Mensagens;             // the "Mensagens" tab
    QStringList CamposGrade;    // the list's columns the grid shows, in order
    QList<TListaDocumentosProcessamento> Documentos;
    int DivisorPaineis;         // each list but the last takes this fraction of the tab's height
    int PrimeiroTotal;          // number of the 8.001 line
    QStringList LinhasIniciais; // written to "Processamento" when a run starts
    QStringList LinhasFinais;   // and when it ends
};

const TDescricaoProcessamento& DescricaoProcessamento(TTipoProcessamento tipo);

// The options of a window as the settings file holds them (ArquivoUxPreferences,
// refreshed), in the order of Opcoes; a missing key reads as its PadraoAusente.
QList<bool> LeOpcoesProcessamento(const TDescricaoProcessamento& descricao);
// Writes them one key at a time, in the order of Opcoes.
void GravaOpcoesProcessamento(const TDescricaoProcessamento& descricao, const QList<bool>& marcadas);
