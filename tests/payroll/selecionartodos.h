#pragma once
#include "payroll/processamento/fprocessamento.h"
#include "payroll/processamento/listaempregados.h"
#include "core/dados/dataset.h"
#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// A processing window's list of `linhas` rows holding `homonimos` rows named
// `homonimo`: the namesakes stand in registration-number order, and "Selecionar
// todos" (pressed through `clica`) ticks every row, wherever the cursor stood,
// then unticks every row.
inline void ConfereSelecionarTodos(TfProcessamento* f, const QString& homonimo, int linhas, int homonimos,
                                   const std::function<void()>& clica)
{
    TDataSet* d = f->cdsLista();
    ASSERT_EQ(d->RecordCount(), linhas);
    QList<int> marias;
    for (d->First(); !d->Eof(); d->Next())
        if (f->Lista().Nome() == homonimo) marias << f->Lista().Matricula().toInt();
    ASSERT_EQ(marias.size(), homonimos);
    EXPECT_TRUE(std::is_sorted(marias.begin(), marias.end()));

    const auto marcadas = [&] {
        int n = 0;
        for (d->First(); !d->Eof(); d->Next()) n += f->Lista().Marcado();
        return n;
    };
    d->SetRecNo(linhas / 2);
    clica();
    EXPECT_EQ(marcadas(), linhas);
    clica();
    EXPECT_EQ(marcadas(), 0);
}
