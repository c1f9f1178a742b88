#pragma once
#include "core/dac/registros.h"
#include "core/dac/udac.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The end-to-end fixture of the payroll: a household employer with two employees
// on a new database holding the rate tables the program ships, imported as on a
// first start. Every amount below was worked by hand against those tables; the
// salary, 13th-salary, vacation, termination and time-card tests build their
// expected figures on it and add only the rows their case needs (absences, leaves,
// raises, alimony, agreements), never changing these.
//
// Employer 1, "Helena", São Paulo/SP; its settings put it in municipality 25 (São
// Paulo). Holidays: those of a new database (the national ones, 20/11 among them
// from 2024, and the city's 25/01 and 20/11), plus Good Friday 2024 (29/03) and 2025
// (18/04) as national dated holidays and Corpus Christi 2025 (19/06) for the city.
//
// Employee 7, "Rosa", employer 1, function 1, 44 weekly hours, situation "A":
// - admitted 15/03/2023, FGTS option 15/03/2023, dismissed without cause on
//   20/06/2025 (DT_DEMISSAO; no RESCISAO row: the termination tests write it), the
//   notice paid in lieu projecting the contract to 26/07/2025;
// - salary 1.320,00 from 15/03/2023, 1.412,00 from 01/01/2024, 1.518,00 from
//   01/01/2025 (hourly 6,42 in 2024 and 6,90 in 2025, by 220 hours);
// - one child, Davi, born 10/05/2018, dependant for income tax (up to 09/05/2039)
//   and family allowance (up to 09/05/2032);
// - sickness benefit 08/07 to 17/07/2024 (10 days);
// - overtime by day at 50 % as the monthly payroll recorded it (HORA_EXTRA: date,
//   hours, VR_HORAS = hours x the month's hourly wage x 1,5, and the paid-rest
//   reflex VR_REFLEXO_DSR; OJ394 "0"):
//     12/03/2024 10 h  96,30  23,11      14/08/2024  6 h  57,78  9,37
//     13/11/2024  8 h  77,04  15,41      11/02/2025  4 h  41,40  9,86
//     13/05/2025  6 h  62,10  11,94
// - vacation of the first accrual period (15/03/2023 to 14/03/2024), fraction 1
//   filed under 01/2025 and processed (IC_PROCESSAMENTO 1): 30 days from 06/01 to
//   04/02/2025, 26 in January and 4 in February (ANO_SEGUINTE 2025, MES_SEGUINTE 2,
//   QT_DIAS_CONCEDIDOS_MES_SEGUINTE 4), none sold; INSS base 2.024,00 (1.518,00 +
//   506,00), 269,87 of it in February; employee INSS 159,39 (113,85 + 506,00 x 9 %),
//   employer 161,92 (8 %); its payslip (CONTRACHEQUE_FERIAS_X): 1.002 1.518,00 and
//   1.003 506,00.
//
// Employee 8, "Joana", employer 1, function 1, 44 weekly hours, situation "A",
// for years the shipped tables do not cover (no INSS, family-allowance or
// minimum-wage table before 2020; the IRRF table of 04/2015): admitted and FGTS
// option 01/02/2015, salary 3.000,00 from then on, no dependants, no events.

// One overtime row by day at 50 % (`data` dd.mm.yyyy), as the monthly payroll
// records it; an average counts only rows with a paid-rest reflex.
QString HoraExtraDiurna(int matricula, const char* data, double horas, double valor, double reflexo);

// Copies the four rate-table files the program ships (IRRF, INSS, minimum wage,
// family allowance) from resources/tabelas into the Workspace folder and imports
// them silently, as the program's first start does; a message left by the import
// fails the test.
void ImportaTabelasDoPrograma();

// The rows of an employee of employer 1 from 01/01/2024 (FGTS option that day,
// function 1, 44 weekly hours) earning `salario` since, with `dependentes` typed in
// "Dependentes IR". `pensaoFerias` "S" or "N" adds a court order of 20 % of the net
// income ("RL") to Lucas from 01/2025, on salary and 13th, on vacations when "S";
// null, no order.
QStringList EmpregadoDesde2024(int matricula, const char* nome, int salario, int dependentes,
                               const char* pensaoFerias);

class VidaLaboral : public ::testing::Test {
protected:
    void SetUp() override;

    // Runs the statements in one update transaction and commits.
    void Executa(const QStringList& sqls);
    // Employee INSS of the reference month, with the ceiling and no floor.
    TRegINSS INSS(double base, const char* ano, const char* mes);
    // Registers the official tables of the years before those the program ships:
    // INSS from 2014 to 2019 (8, 9 and 11 %; the employer's 12 %, 8 % from 10/2015)
    // and the IRRF of 2014 to 03/2015, for a case that processes one of those months.
    void CadastraTabelasAntesDe2020();

    std::unique_ptr<TfDAC> dac;
};

// The fixture for the cases that run the payment windows: the user's settings and
// the window placements in the test's folder, and today's date given back after.
class VidaLaboralJanelas : public VidaLaboral {
protected:
    void SetUp() override;
    void TearDown() override;
};
