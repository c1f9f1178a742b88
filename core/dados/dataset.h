#pragma once
#include "core/base/datahora.h"
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// In-memory data set: named, typed fields over rows read whole from the database
// or filled by the program (memory tables, client data sets). Every value may be
// null. Values are kept as: text (QString), 16/32-bit integer (int), 64-bit
// integer (qint64), double (also dates and times, as TDateTime), bytes
// (QByteArray) and bool.

enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftLargeint, ftFloat,
    ftDate, ftTime, ftDateTime, ftMemo, ftBlob, ftBoolean
};
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum TFieldKind { fkData, fkCalculated };
// How a field takes part in writing a row back to its table.
enum TProviderFlag : unsigned { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;
using TBookmark = quint64;   // 0: none

class TDataSet;

class TField {
public:
    TField(TDataSet* dataSet, QString nome, TFieldType tipo, int tamanho = 0,
           TFieldKind tipoCampo = fkData);

    const QString& FieldName() const { return prvNome; }
    TFieldType DataType() const { return prvTipo; }
    int Size() const { return prvTamanho; }
    TFieldKind FieldKind() const { return prvKind; }
    int Index() const { return prvIndice; }
    TDataSet* DataSet() const { return prvDataSet; }
    bool IsNumeric() const;
    bool IsBlob() const { return prvTipo == ftMemo || prvTipo == ftBlob; }
    // The least and the greatest number a whole-number column holds; false for a
    // field of another kind.
    bool LimitesInteiros(qint64& minimo, qint64& maximo) const;

    // Presentation and write-back attributes; the owner sets them freely.
    QString DisplayLabel;            // empty: the field name
    QString DisplayFormat;           // numbers: "#,##0.00"; dates and times: Qt pattern
    int Tag = 0;
    bool Visible = true;
    int DisplayWidth = 0;            // characters; 0: chosen by the grid
    bool ReadOnly = false;
    bool Required = false;
    unsigned ProviderFlags = pfInUpdate | pfInWhere;
    QString Origin;                  // column name in the table written back to
    QString OriginTable;             // table the column was read from (empty for expressions)
    int Scale = 0;                   // decimal places of a scaled NUMERIC/DECIMAL

    QString DisplayName() const { return DisplayLabel.isEmpty() ? prvNome : DisplayLabel; }

    // Value of the current row (or of the row being edited).
    bool IsNull() const;
    QVariant Value() const;
    QVariant OldValue() const;
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    double AsCurrency() const { return AsFloat(); }
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    QString DisplayText() const;

    void Clear();
    void SetValue(const QVariant& v);
    void SetAsString(const QString& v);
    void SetAsInteger(int v);
    void SetAsLargeInt(qint64 v);
    void SetAsFloat(double v);
    void SetAsCurrency(double v) { SetAsFloat(v); }
    void SetAsDateTime(TDateTime v);
    void SetAsBoolean(bool v);
    void SetAsBytes(const QByteArray& v);
    void LoadFromFile(const QString& arquivo);
    void SaveToFile(const QString& arquivo) const;

    // Conversions shared with the grid adapter and the database layer.
    QVariant Converte(const QVariant& v) const;      // to this field's storage; throws
    QString Texto(const QVariant& v) const;          // AsString of a stored value
    QString TextoExibicao(const QVariant& v) const;  // DisplayText of a stored value

private:
    friend class TDataSet;
    TDataSet* prvDataSet;
    QString prvNome;
    TFieldType prvTipo;
    int prvTamanho;
    TFieldKind prvKind;
    int prvIndice = -1;
};

// Text of a double as the program shows plain numbers: up to 15 significant
// digits, decimal comma, no thousands separator ("1234,5").
QString FloatParaTexto(double v);

class TDataSet : public QObject {
    Q_OBJECT
public:
    explicit TDataSet(QObject* dono = nullptr);
    ~TDataSet() override;

    // Structure. Fields added before opening define a memory table; a query
    // builds its fields from the result when it opens.
    TField* AddField(const QString& nome, TFieldType tipo, int tamanho = 0,
                     TFieldKind tipoCampo = fkData);
    int FieldCount() const { return int(prvCampos.size()); }
    TField* Fields(int i) const { return prvCampos.at(size_t(i)).get(); }
    TField* FindField(const QString& nome) const;    // ignores case; null when absent
    TField* FieldByName(const QString& nome) const;  // throws when absent
    QStringList FieldNames() const;

    // State and cursor.
    bool Active() const { return prvEstado != dsInactive; }
    TDataSetState State() const { return prvEstado; }
    virtual void Open();
    virtual void Close();
    void SetActive(bool ativo) { ativo ? Open() : Close(); }
    void CreateDataSet();          // opens empty with the fields defined
    void EmptyDataSet();           // removes every row, keeps the fields
    int RecordCount() const { return int(prvLinhas.size()); }
    bool IsEmpty() const { return prvLinhas.empty(); }
    int RecNo() const { return prvAtual + 1; }  // 1-based; 0 when empty
    void SetRecNo(int n);
    bool Eof() const { return prvEof; }
    bool Bof() const { return prvBof; }
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int n);

    // Editing. Moving the cursor while editing posts the pending row.
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void AppendRecord(const QVariantList& valores);
    bool Modified() const { return prvModificado; }
    void CheckBrowseMode();

    // Search and positions.
    bool Locate(const QString& campos, const QVariantList& valores, TLocateOptions opcoes = 0);
    bool Locate(const QString& campo, const QVariant& valor, TLocateOptions opcoes = 0)
    { return Locate(campo, QVariantList{valor}, opcoes); }
    QVariant Lookup(const QString& campos, const QVariantList& valores, const QString& resultado);
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark b) const;
    void GotoBookmark(TBookmark b);

    // Rows kept in the order of these fields ("NOME", "ANO;MES:D"), also after posts;
    // rows of equal keys keep the order in which they entered the data set.
    //
    // A walk (First or Last, then Next or Prior) that edits and posts its rows meets
    // every row once. Posting a row whose index fields changed moves it to its new
    // place and the cursor with it; the walk's next move still goes on from where the
    // row was, and a row so moved ahead of the walk is not met again. Any other
    // positioning (Locate, SetRecNo, GotoBookmark) starts afresh from its row.
    QString IndexFieldNames() const { return prvIndice; }
    void SetIndexFieldNames(const QString& campos);

    // Cached updates: posts and deletes stay local until ApplyUpdates writes them.
    bool CachedUpdates = false;
    bool UpdatesPending() const { return !prvMudancas.empty(); }
    int ChangeCount() const { return int(prvMudancas.size()); }
    int ApplyUpdates(int maxErros = -1);   // number of rows that failed
    void CommitUpdates();                  // forgets the applied changes
    void CancelUpdates();                  // restores the rows as they were read
    QString UltimoErroAplicacao() const { return prvUltimoErro; }

    // Required fields are checked on post when true.
    bool CheckRequired = true;

    // Grid batching: no notifications until the matching EnableControls.
    void DisableControls() { ++prvControlesDesligados; }
    void EnableControls();
    bool ControlsDisabled() const { return prvControlesDesligados > 0; }

    // Direct reads for grids and exports, without moving the cursor.
    QVariant ValorEm(int linha, int campo) const;

    using Evento = std::function<void(TDataSet*)>;
    Evento AfterOpen, BeforeClose, BeforeInsert, OnNewRecord, BeforeEdit, BeforePost,
        AfterPost, AfterCancel, BeforeDelete, AfterDelete, AfterScroll, OnCalcFields;

signals:
    void estruturaAlterada();          // opened, closed, fields or row order changed
    void linhaAlterada(int linha);     // values of one row changed (-1: the row being inserted)
    void linhasAlteradas();            // rows added or removed
    void cursorMovido(int linha);
    void estadoAlterado();

protected:
    enum class TipoMudanca { Insercao, Alteracao, Exclusao };
    // Writes one change to where the rows came from; a throw keeps the data set as
    // it was before the post or delete. The memory table keeps everything local.
    virtual void GravaMudanca(TipoMudanca tipo, const QVector<QVariant>& novos,
                              const QVector<QVariant>& antigos);
    // For subclasses that load rows: replaces fields and rows at once.
    void LimpaCampos();
    void IniciaCarga();                         // inactive, rows cleared
    void AdicionaLinha(QVector<QVariant>&& valores);
    void ConcluiCarga();                        // browse, sorted, first row
    std::vector<std::unique_ptr<TField>>& CamposInternos() { return prvCampos; }

private:
    friend class TField;
    struct Linha {
        TBookmark id;
        QVector<QVariant> v;
    };
    struct Mudanca {
        TipoMudanca tipo;
        TBookmark id;
        QVector<QVariant> originais;   // values as read (alteration and exclusion)
        int posicao;                   // where a deleted row was
    };

    const QVector<QVariant>* Contexto() const;
    QVector<QVariant>* ContextoEscrita();
    void ExigeAtivo() const;
    void ExigeEdicao() const;
    void Reindexa();
    void CalculaCampos(QVector<QVariant>& linha);
    int PosicaoOrdenada(const Linha& linha) const;
    int ComparaLinhas(const Linha& a, const Linha& b) const;
    int IndiceDe(TBookmark id) const;
    int PosicaoDe(const Linha& linha) const;
    void EsquecePasseio();
    void ReposicionaAposGravar();
    int Procura(const QString& campos, const QVariantList& valores, TLocateOptions opcoes) const;
    void MoveCursor(int indice);
    void Notifica(int tipo, int linha = -1);
    void RegistraMudanca(TipoMudanca tipo, TBookmark id, const QVector<QVariant>& originais, int pos);
    QVector<QVariant> LinhaNula() const;
    void AplicaValorCampo(TField* f, const QVariant& v);

    std::vector<std::unique_ptr<TField>> prvCampos;
    QHash<QString, int> prvPorNome;
    std::vector<Linha> prvLinhas;
    TDataSetState prvEstado = dsInactive;
    int prvAtual = -1;
    bool prvEof = true, prvBof = true;
    QVector<QVariant> prvBuffer, prvOriginal;
    int prvPosicaoInsercao = -1;
    int prvAtualAntesInsercao = -1;
    bool prvModificado = false;
    QVector<QVariant>* prvCalculo = nullptr;
    TBookmark prvProximoId = 1;
    QString prvIndice;
    struct ChaveIndice { int campo; bool desc; };
    std::vector<ChaveIndice> prvChavesIndice;
    std::vector<Mudanca> prvMudancas;
    // The walk around a row that a post moved: the rows that were next to it, from
    // which Next and Prior go on, and the rows moved past the walk in each direction.
    struct Retomada {
        bool ativa = false;
        std::optional<Linha> seguinte, anterior;
    } prvRetomada;
    QSet<TBookmark> prvMovidasAdiante, prvMovidasAtras;
    QString prvUltimoErro;
    int prvControlesDesligados = 0;
    bool prvPendenteNotificacao = false;
};

// Memory table and client data set: the same in-memory data set, filled by the
// program (AddField ... CreateDataSet, Append ... Post).
class TADMemTable : public TDataSet {
    Q_OBJECT
public:
    using TDataSet::TDataSet;
};
