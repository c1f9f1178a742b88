#pragma once
#include <QString>

// ID_REFERENCIA of the alimony rows (PENSAO): the payment that withheld the
// amount. Each payment keeps its own row, so one never overwrites another's.
//
// The month's salary; a termination's balance of salary takes its place (the
// termination removes the month's salary).
inline constexpr int kReferenciaPensaoSalario = 1;
inline constexpr int kReferenciaPensaoFerias = 2;
// The 13th-salary payroll.
inline constexpr int kReferenciaPensaoDecimo = 3;
// The 13th salary a termination pays: the rest of the year's 13th, beside what the
// 13th payroll of the same month withheld.
inline constexpr int kReferenciaPensaoDecimoRescisao = 4;

// Alimony withheld on a 13th salary, by the 13th payroll or by a termination.
constexpr bool PensaoSobreDecimo(int referencia)
{
    return referencia == kReferenciaPensaoDecimo || referencia == kReferenciaPensaoDecimoRescisao;
}

// The same as SQL: " <coluna> in (3,4) ".
inline QString CondicaoPensaoSobreDecimo(const QString& coluna = QStringLiteral("ID_REFERENCIA"))
{
    return QStringLiteral(" %1 in (%2,%3) ")
        .arg(coluna)
        .arg(kReferenciaPensaoDecimo)
        .arg(kReferenciaPensaoDecimoRescisao);
}
