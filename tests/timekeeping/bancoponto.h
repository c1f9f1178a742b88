#pragma once
#include "bancoregistros.h"
#include "shell/janelas/uzform.h"
#include "core/base/global.h"
#include <QCoreApplication>

// The time cards over BancoRegistros (employer in Salvador, municipality 5, whose
// São João on 24/06 is a holiday), with the working folders of a first start:
// - employee 10 works Segunda to Sexta 08:00-12:00 and 14:00-18:00; Sábado and
//   Domingo have rows without times; paid rest on "Domingo";
// - employee 12, "Carla" (2.200,00, 44 h), keeps the one row Domingo 19:00-07:00:
//   a 12x36 shift;
// - employee 11 keeps no schedule.
class BancoPonto : public BancoRegistros {
protected:
    void SetUp() override
    {
        InicializaPastas();
        DefineRzPreferences();
        DefineUxPreferences();
        BancoRegistros::SetUp();
        QStringList sqls = {
            "update EMPREGADO set DIA_REPOUSO_REMUNERADO = 'Domingo' where MATRICULA = 10",
            "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, "
            "CARGA_HORARIA_SEMANAL, SITUACAO) values (12, 'Carla', 1, 1, '01.02.2023', 44, 'A')",
            "insert into ALTERACAO_SALARIAL values (12, '01.02.2023', 2023, 2, 2200)",
            "insert into JORNADA (MATRICULA, DIA_SEMANA, ENT_1, SAI_1) values (12, 'Domingo', '19:00', '07:00')",
            "insert into JORNADA (MATRICULA, DIA_SEMANA) values (10, 'Domingo')",
            "insert into JORNADA (MATRICULA, DIA_SEMANA) values (10, 'Sábado')",
        };
        for (const char* dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
            sqls << QStringLiteral("insert into JORNADA values (10, '%1', '08:00', '12:00', '14:00', '18:00')")
                        .arg(QString::fromUtf8(dia));
        Executa(sqls);
    }
    void TearDown() override
    {
        TfzForm::DefineAreaMdi(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
