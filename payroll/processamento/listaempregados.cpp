/*
 * Keeps an in-memory employee table for a processing window: rows come from an EMPREGADO query or
 * one by one, and ticks and processed marks are then written onto them in place. Writes to locked
 * columns go through GravaLinha, which lifts ReadOnly for a single post, and changes across the
 * list go through PercorreLinhas, which walks the table's own cursor and then puts it back.
 * Further columns must be registered before Cria, which builds the table from them. Methods that
 * need a row return early when the table is missing, closed or empty, while Limpa and Acrescenta
 * create it.
 */
#include "payroll/processamento/listaempregados.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include <cmath>

bool EntraNaListaEmpregados(TDateTime dtDemissao, const QString& situacao, TDateTime dtIniRef,
                            bool incluirRescindidos)
{
    // Monta passes 0 for a null DT_DEMISSAO, so 0 has to keep meaning "no termination".
    const bool demitido = dtDemissao != 0;
    if (!incluirRescindidos && (demitido || situacao.trimmed() == QLatin1String("D"))) return false;
    // Whole days are compared: for a period starting 01/07, a termination on 01/07 at any hour
    // stays in and one on 30/06 stays out. Without a termination date the employee always gets
    // through here, a deactivated one included when incluirRescindidos is set.
    return !demitido || std::trunc(dtDemissao) >= std::trunc(dtIniRef);
}

QString ChaveEmpregador(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return {};
    try {
        return ChaveSQL(texto);
    } catch (const Exception&) {
        // A refused key becomes empty instead of an error, and Monta then leaves the employer
        // condition out of its query.
        return {};
    }
}

TListaEmpregados::TListaEmpregados() = default;
TListaEmpregados::~TListaEmpregados() = default;

TField* TListaEmpregados::AdicionaCampo(const QString& nome, TFieldType tipo, int tamanho, const QString& rotulo)
{
    // Remembered apart from the table, so that each later Cria builds the column again. A table
    // already open does not gain it here; before the first Cria the result is null.
    prvExtras.push_back({nome, tipo, tamanho, rotulo});
    return prvDados ? prvDados->FindField(nome) : nullptr;
}

void TListaEmpregados::Cria()
{
    try {
        // Built aside and swapped in only once it is complete, so a failure while defining or
        // creating it leaves the previous table and its rows in place. The swap destroys the old
        // table: a pointer taken earlier from DataSet() must be fetched again.
        auto d = std::make_unique<TADMemTable>();
        TField* recId = d->AddField(QStringLiteral("RecId"), ftInteger);
        recId->Visible = false;
        recId->ReadOnly = true;
        TField* f = d->AddField(QStringLiteral("MATRICULA"), ftInteger);
        f->DisplayLabel = QStringLiteral("Matrícula");
        f->ReadOnly = true;
        f = d->AddField(QStringLiteral("NOME"), ftString, 60);
        f->DisplayLabel = QStringLiteral("Nome");
        f->ReadOnly = true;
        d->AddField(QStringLiteral("PROCESSAR"), ftBoolean)->DisplayLabel = QStringLiteral("Processar");
        f = d->AddField(QStringLiteral("SITUACAO"), ftString, 1);
        f->DisplayLabel = QStringLiteral("Situação");
        f->ReadOnly = true;
        f = d->AddField(QStringLiteral("PROCESSADO"), ftBoolean);
        f->DisplayLabel = QStringLiteral("Processado");
        f->Visible = false;
        f->ReadOnly = true;
        for (const CampoExtra& e : prvExtras) {
            f = d->AddField(e.Nome, e.Tipo, e.Tamanho);
            f->DisplayLabel = e.Rotulo;
            f->ReadOnly = true;
        }
        // Namesakes always in the same order.
        d->SetIndexFieldNames(QStringLiteral("NOME;MATRICULA"));
        d->CreateDataSet();
        if (prvDados) prvDados->Close();
        prvDados = std::move(d);
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Erro ao criar cdsLista!"));
    }
    prvProximoRecId = 1;
}

void TListaEmpregados::Limpa()
{
    // An open table is only emptied and keeps its columns, so one registered since the last Cria
    // does not appear through this path.
    if (!prvDados || !prvDados->Active()) Cria();
    prvDados->EmptyDataSet();
    prvProximoRecId = 1;
}

// `grava` must put the row in edit or insert state and fill it; the post is done here. The table
// must already exist, which the callers check.
void TListaEmpregados::GravaLinha(const std::function<void(TDataSet&)>& grava)
{
    TDataSet& d = *prvDados;
    // The grid may not edit the columns, the list itself fills them.
    std::vector<TField*> bloqueados;
    for (int i = 0; i < d.FieldCount(); ++i)
        if (d.Fields(i)->ReadOnly) {
            bloqueados.push_back(d.Fields(i));
            d.Fields(i)->ReadOnly = false;
        }
    // The destructor locks the columns again on success and on error alike. It touches only those
    // noted in `bloqueados`, so PROCESSAR, which was never locked, stays editable by the user.
    struct Rebloqueia {
        std::vector<TField*>& campos;
        ~Rebloqueia()
        {
            for (TField* f : campos) f->ReadOnly = true;
        }
    } rebloqueia{bloqueados};
    try {
        grava(d);
        d.Post();
    } catch (...) {
        // Drops the half-filled row before the error goes on, so the table is not left in edit
        // state for the next caller.
        d.Cancel();
        throw;
    }
}

void TListaEmpregados::Acrescenta(int matricula, const QString& nome, const QString& situacao,
                                  const std::function<void(TDataSet&)>& extras)
{
    if (!prvDados || !prvDados->Active()) Cria();
    GravaLinha([&](TDataSet& d) {
        d.Append();
        // The number is used up even when the post fails, so RecId may have gaps but does not
        // repeat until Limpa or Cria restarts it.
        d.FieldByName(QStringLiteral("RecId"))->SetAsInteger(prvProximoRecId++);
        d.FieldByName(QStringLiteral("MATRICULA"))->SetAsInteger(matricula);
        d.FieldByName(QStringLiteral("NOME"))->SetAsString(nome.left(60));
        d.FieldByName(QStringLiteral("PROCESSAR"))->SetAsBoolean(false);
        d.FieldByName(QStringLiteral("SITUACAO"))->SetAsString(situacao.trimmed());
        d.FieldByName(QStringLiteral("PROCESSADO"))->SetAsBoolean(false);
        // Runs before the post and while the columns are unlocked, which is why the callback can
        // fill further columns that are read-only in the grid.
        if (extras) extras(d);
    });
}

void TListaEmpregados::MarcaProcessado()
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return;
    // Settles an edit still open on the row, such as a tick just clicked, so that a Cancel in
    // GravaLinha undoes only the marks written below.
    prvDados->CheckBrowseMode();
    GravaLinha([](TDataSet& d) {
        d.Edit();
        d.FieldByName(QStringLiteral("PROCESSAR"))->SetAsBoolean(false);
        d.FieldByName(QStringLiteral("PROCESSADO"))->SetAsBoolean(true);
    });
}

// The callback must not change NOME or MATRICULA, nor add or remove rows: the index would move the
// row during the walk, and the saved position would then point to another employee.
void TListaEmpregados::PercorreLinhas(const std::function<void(TDataSet&)>& linha)
{
    TDataSet& d = *prvDados;
    d.CheckBrowseMode();
    const int atual = d.RecNo();
    d.DisableControls();
    try {
        for (d.First(); !d.Eof(); d.Next()) linha(d);
    } catch (...) {
        // On an error the cursor stays on the row that failed; only the controls are restored.
        d.EnableControls();
        throw;
    }
    // Goes back before the controls are enabled, so the grid does not show the cursor travelling.
    d.SetRecNo(atual);
    d.EnableControls();
}

void TListaEmpregados::DefineProcessados(const QSet<int>& matriculas)
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return;
    PercorreLinhas([&](TDataSet& d) {
        const bool processado = matriculas.contains(d.FieldByName(QStringLiteral("MATRICULA"))->AsInteger());
        const TField* f = d.FieldByName(QStringLiteral("PROCESSADO"));
        // Rows already right are not posted again; a null mark is always written. With {12, 15}, a
        // marked row 12 is skipped and a marked row 20 is cleared. An empty set clears every mark.
        if (!f->IsNull() && f->AsBoolean() == processado) return;
        GravaLinha([&](TDataSet& l) {
            l.Edit();
            l.FieldByName(QStringLiteral("PROCESSADO"))->SetAsBoolean(processado);
        });
    });
}

void TListaEmpregados::Monta(TfxDAC& dac, TDateTime dtIniRef, TDateTime dtFimRef, const QString& idEmpregador,
                             bool incluirRescindidos)
{
    Limpa();
    // The time is cut from the last day, so 31/07 18:00 compares as 31/07.
    QString sql = QStringLiteral(" select MATRICULA, NOME, DT_DEMISSAO, SITUACAO   from EMPREGADO  where DT_ADMISSAO <= ") +
                  DataSQL(std::trunc(dtFimRef));
    // The employer reaches the statement only as a whole number.
    const QString empregador = ChaveEmpregador(idEmpregador);
    if (!empregador.isEmpty()) sql += QStringLiteral(" and ID_EMPREGADOR = ") + empregador;
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, QStringLiteral("Default"));
    // Limpa has left the table open, so Acrescenta does not create it again and this reference
    // stays valid through the loop.
    TDataSet& d = *prvDados;
    d.DisableControls();
    try {
        for (q->First(); !q->Eof(); q->Next()) {
            const TField* demissao = q->FieldByName(QStringLiteral("DT_DEMISSAO"));
            const QString situacao = q->FieldByName(QStringLiteral("SITUACAO"))->AsString();
            if (!EntraNaListaEmpregados(demissao->IsNull() ? 0 : demissao->AsDateTime(), situacao, dtIniRef,
                                        incluirRescindidos))
                continue;
            Acrescenta(q->FieldByName(QStringLiteral("MATRICULA"))->AsInteger(),
                       q->FieldByName(QStringLiteral("NOME"))->AsString(), situacao);
        }
    } catch (...) {
        // Rows appended before the failure remain in the list.
        d.EnableControls();
        throw;
    }
    d.EnableControls();
    d.First();
}

void TListaEmpregados::SelecionaTodos(bool marcado)
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return;
    PercorreLinhas([marcado](TDataSet& d) {
        TField* f = d.FieldByName(QStringLiteral("PROCESSAR"));
        if (!f->IsNull() && f->AsBoolean() == marcado) return;
        // PROCESSAR is not read-only, so this edits directly without GravaLinha.
        d.Edit();
        f->SetAsBoolean(marcado);
        d.Post();
    });
}

bool TListaEmpregados::Localiza(const QString& parte)
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return false;
    TDataSet& d = *prvDados;
    const QString procurado = parte.toLower();
    // Moves the visible cursor, since the row found becomes the current one. "silva" stops on
    // "Maria da SILVA"; an empty text matches the first row.
    for (d.First(); !d.Eof(); d.Next())
        if (d.FieldByName(QStringLiteral("NOME"))->AsString().toLower().contains(procurado)) return true;
    return false;
}

QString TListaEmpregados::Matricula() const
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return {};
    return prvDados->FieldByName(QStringLiteral("MATRICULA"))->AsString();
}

QString TListaEmpregados::Nome() const
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return {};
    return prvDados->FieldByName(QStringLiteral("NOME"))->AsString();
}

bool TListaEmpregados::Marcado() const
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return false;
    // A null tick counts as not ticked.
    const TField* f = prvDados->FieldByName(QStringLiteral("PROCESSAR"));
    return !f->IsNull() && f->AsBoolean();
}

bool TListaEmpregados::Processado() const
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return false;
    const TField* f = prvDados->FieldByName(QStringLiteral("PROCESSADO"));
    return !f->IsNull() && f->AsBoolean();
}

QHash<int, TListaEmpregados::TMarcas> TListaEmpregados::Marcas() const
{
    QHash<int, TMarcas> r;
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return r;
    TDataSet& d = *prvDados;
    // Posts a pending tick first, so that it is part of what is collected.
    d.CheckBrowseMode();
    const int matricula = d.FieldByName(QStringLiteral("MATRICULA"))->Index();
    const int processar = d.FieldByName(QStringLiteral("PROCESSAR"))->Index();
    const int processado = d.FieldByName(QStringLiteral("PROCESSADO"))->Index();
    for (int i = 0; i < d.RecordCount(); ++i) {
        const TMarcas m{d.ValorEm(i, processar).toBool(), d.ValorEm(i, processado).toBool()};
        // Rows with neither mark are left out, and AplicaMarcas does not touch rows it finds no
        // entry for. The pair therefore restores the marks only on a freshly built list, where
        // every row starts with both false.
        if (m.Marcado || m.Processado) r.insert(d.ValorEm(i, matricula).toInt(), m);
    }
    return r;
}

void TListaEmpregados::AplicaMarcas(const QHash<int, TMarcas>& marcas)
{
    if (marcas.isEmpty() || !prvDados || !prvDados->Active() || prvDados->IsEmpty()) return;
    PercorreLinhas([&](TDataSet& d) {
        const auto m = marcas.constFind(d.FieldByName(QStringLiteral("MATRICULA"))->AsInteger());
        // Employees who left the list since the marks were taken are simply never looked up.
        if (m == marcas.constEnd()) return;
        GravaLinha([&](TDataSet& l) {
            l.Edit();
            l.FieldByName(QStringLiteral("PROCESSAR"))->SetAsBoolean(m->Marcado);
            l.FieldByName(QStringLiteral("PROCESSADO"))->SetAsBoolean(m->Processado);
        });
    });
}
