#include "timekeeping/cartao/gradedias.h"

void CriaGradeDias(TADMemTable* grade, std::span<const TCampoGrade> campos, bool formataPercentuais)
{
    for (const TCampoGrade& c : campos) {
        TField* f = grade->AddField(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
        f->DisplayLabel = QString::fromUtf8(c.Rotulo);
        f->Visible = c.Visivel;
        const bool percentual = f->FieldName().startsWith(QLatin1String("PC_"));
        if (c.Tipo == ftFloat && (formataPercentuais || !percentual)) f->DisplayFormat = QStringLiteral("#,##0.00");
        if (c.Tipo == ftDate) f->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    }
    grade->CreateDataSet();
    grade->SetIndexFieldNames(QStringLiteral("MATRICULA;DATA"));
}

QString TextoCampoGrade(const TDataSet& g, const char* campo)
{
    return g.FieldByName(QLatin1String(campo))->AsString().trimmed();
}

double NumeroCampoGrade(const TDataSet& g, const char* campo) { return g.FieldByName(QLatin1String(campo))->AsFloat(); }

QVariant PercentualCampoGrade(const TDataSet& g, const char* campo)
{
    const TField* f = g.FieldByName(QLatin1String(campo));
    return f->IsNull() ? QVariant() : QVariant(f->AsFloat());
}

void PoeCampoGrade(TDataSet& g, const char* campo, const QVariant& valor)
{
    g.FieldByName(QLatin1String(campo))->SetValue(valor);
}

void PercorreGrade(TDataSet& g, const std::function<void(const TDataSet&)>& porLinha)
{
    if (g.IsEmpty()) return;
    g.DisableControls();
    for (g.First(); !g.Eof(); g.Next()) porLinha(g);
    g.First();
    g.EnableControls();
}
