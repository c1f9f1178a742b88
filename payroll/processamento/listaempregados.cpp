#include "payroll/processamento/listaempregados.h"
#include "core/base/numeros.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"
#include <cmath>

bool EntraNaListaEmpregados(TDateTime dtDemissao, const QString& situacao, TDateTime dtIniRef,
                            bool incluirRescindidos)
{
    const bool demitido = dtDemissao != 0;
    if (!incluirRescindidos && (demitido || situacao.trimmed() == QLatin1String("D"))) return false;
    return !demitido || std::trunc(dtDemissao) >= std::trunc(dtIniRef);
}

QString ChaveEmpregador(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return {};
    try {
        return ChaveSQL(texto);
    } catch (const Exception&) {
        return {};
    }
}

TListaEmpregados::TListaEmpregados() = default;
TListaEmpregados::~TListaEmpregados() = default;

TField* TListaEmpregados::AdicionaCampo(const QString& nome, TFieldType tipo, int tamanho, const QString& rotulo)
{
    prvExtras.push_back({nome, tipo, tamanho, rotulo});
    return prvDados ? prvDados->FindField(nome) : nullptr;
}

void TListaEmpregados::Cria()
{
    try {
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
    if (!prvDados || !prvDados->Active()) Cria();
    prvDados->EmptyDataSet();
    prvProximoRecId = 1;
}

void TListaEmpregados::Acrescenta(int matricula, const QString& nome, const QString& situacao,
                                  const std::function<void(TDataSet&)>& extras)
{
    if (!prvDados || !prvDados->Active()) Cria();
    TDataSet& d = *prvDados;
    // The grid may not edit the columns, the list itself fills them.
    std::vector<TField*> bloqueados;
    for (int i = 0; i < d.FieldCount(); ++i)
        if (d.Fields(i)->ReadOnly) {
            bloqueados.push_back(d.Fields(i));
            d.Fields(i)->ReadOnly = false;
        }
    struct Rebloqueia {
        std::vector<TField*>& campos;
        ~Rebloqueia()
        {
            for (TField* f : campos) f->ReadOnly = true;
        }
    } rebloqueia{bloqueados};
    d.Append();
    try {
        d.FieldByName(QStringLiteral("RecId"))->SetAsInteger(prvProximoRecId++);
        d.FieldByName(QStringLiteral("MATRICULA"))->SetAsInteger(matricula);
        d.FieldByName(QStringLiteral("NOME"))->SetAsString(nome.left(60));
        d.FieldByName(QStringLiteral("PROCESSAR"))->SetAsBoolean(false);
        d.FieldByName(QStringLiteral("SITUACAO"))->SetAsString(situacao.trimmed());
        if (extras) extras(d);
        d.Post();
    } catch (...) {
        d.Cancel();
        throw;
    }
}

void TListaEmpregados::Monta(TfxDAC& dac, TDateTime dtIniRef, TDateTime dtFimRef, const QString& idEmpregador,
                             bool incluirRescindidos)
{
    Limpa();
    QString sql = QStringLiteral(" select MATRICULA, NOME, DT_DEMISSAO, SITUACAO   from EMPREGADO  where DT_ADMISSAO <= ") +
                  DataSQL(std::trunc(dtFimRef));
    // The employer reaches the statement only as a whole number.
    const QString empregador = ChaveEmpregador(idEmpregador);
    if (!empregador.isEmpty()) sql += QStringLiteral(" and ID_EMPREGADOR = ") + empregador;
    std::unique_ptr<TADQuery> q = dac.GetSelectDataSet(sql, QStringLiteral("Default"));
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
        d.EnableControls();
        throw;
    }
    d.EnableControls();
    d.First();
}

void TListaEmpregados::SelecionaTodos(bool marcado)
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return;
    TDataSet& d = *prvDados;
    d.CheckBrowseMode();
    const int atual = d.RecNo();
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next()) {
        TField* f = d.FieldByName(QStringLiteral("PROCESSAR"));
        if (!f->IsNull() && f->AsBoolean() == marcado) continue;
        d.Edit();
        f->SetAsBoolean(marcado);
        d.Post();
    }
    d.SetRecNo(atual);
    d.EnableControls();
}

bool TListaEmpregados::Localiza(const QString& parte)
{
    if (!prvDados || !prvDados->Active() || prvDados->IsEmpty()) return false;
    TDataSet& d = *prvDados;
    const QString procurado = parte.toLower();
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
    const TField* f = prvDados->FieldByName(QStringLiteral("PROCESSAR"));
    return !f->IsNull() && f->AsBoolean();
}
