#pragma once
#include "core/dac/udac.h"
#include <QStringList>

// Employee 9 "Luís" of the shared fixture's employer 1: admitted 01/01/2024 with
// the FGTS option, 6.000,00 from then on, 44 weekly hours, no dependants. A court
// order from 01/2025 gives "Lucas" 20 % of the gross income ("RB"), withheld on
// the salary and on the 13th, not on vacations.
inline QStringList EmpregadoComPensao()
{
    return {
        "insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, SALARIO, "
        "CARGA_HORARIA_SEMANAL, SITUACAO) values (9, 'Luís', 1, 1, '01.01.2024', '01.01.2024', 6000, 44, 'A')",
        "insert into ALTERACAO_SALARIAL values (9, '01.01.2024', 2024, 1, 6000)",
        "insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, INCIDENCIA, "
        "VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) values (9, 1, 'Lucas', "
        "'12345678909', 20, 'RB', 0, 2025, 1, 'Registrada', '01.01.2025', 'S', 'S', 'N')",
    };
}

// Employee `matricula` of employer 1, admitted on `admissao` (dd.mm.yyyy) with the
// FGTS option, `salario` from then on, 44 weekly hours, and one order to "Lia" from
// 01/2025 on the salary, the 13th and vacations; `pensao` holds its PERCENTUAL,
// INCIDENCIA and VALOR as SQL values ("20, 'RL', 0", or "0, 'RL', 400" for a fixed
// amount).
inline QStringList EmpregadoComOrdem(int matricula, const char* nome, const char* admissao, int salario,
                                     const char* pensao)
{
    const QString m = QString::number(matricula), d = QString::fromLatin1(admissao);
    return {
        QStringLiteral("insert into EMPREGADO (MATRICULA, NOME, ID_EMPREGADOR, ID_FUNCAO, DT_ADMISSAO, DT_OPCAO_FGTS, "
                       "SALARIO, CARGA_HORARIA_SEMANAL, SITUACAO) values (%1, '%2', 1, 1, '%3', '%3', %4, 44, 'A')")
            .arg(m, QString::fromUtf8(nome), d)
            .arg(salario),
        QStringLiteral("insert into ALTERACAO_SALARIAL values (%1, '%2', %3, %4, %5)")
            .arg(m, d)
            .arg(d.mid(6, 4).toInt())
            .arg(d.mid(3, 2).toInt())
            .arg(salario),
        QStringLiteral("insert into PENSAO_ALIMENTICIA (MATRICULA, ID_BENEFICIARIO, BENEFICIARIO, CPF, PERCENTUAL, "
                       "INCIDENCIA, VALOR, ANO_INICIO, MES_INICIO, SITUACAO, DT_REF, IC_SALARIO, IC_DECIMO, IC_FERIAS) "
                       "values (%1, 1, 'Lia', '12345678909', %2, 2025, 1, 'Registrada', '01.01.2025', 'S', 'S', 'S')")
            .arg(m, QString::fromLatin1(pensao)),
    };
}

// The stored payslip lines of `tabela` selected by `condicao` (" where ..."), as
// "pay item:amount:D or C" in item order.
inline QString LinhasGravadas(TfDAC& dac, const QString& tabela, const QString& condicao)
{
    return dac
        .ComandoSelect("select list(ID_RUBRICA || ':' || cast(VR_RUBRICA as numeric(18, 2)) || ':' || DC, ',') from "
                       "(select ID_RUBRICA, VR_RUBRICA, DC from " +
                           tabela + condicao + " order by ID_ITEM)",
                       "Default")
        .trimmed();
}

// The PENSAO rows selected by `condicao`, as "beneficiary:name:CPF:amount:IC_SYSTEM".
inline QString PensoesGravadas(TfDAC& dac, const QString& condicao)
{
    return dac
        .ComandoSelect("select list(ID_BENEFICIARIO || ':' || BENEFICIARIO || ':' || CPF || ':' || "
                       "cast(VR_PENSAO as numeric(18, 2)) || ':' || IC_SYSTEM, ',') from (select * from PENSAO" +
                           condicao + " order by ID_BENEFICIARIO, ID_REFERENCIA)",
                       "Default")
        .trimmed();
}
