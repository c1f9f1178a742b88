#pragma once
#include <QString>

class QObject;
class TADQuery;
class TADMemTable;
class TDataSet;
namespace rk { class Report; }

// The report module's fixed queries and in-memory tables: their design-time SQL,
// their fields and the user names the templates bind them by.
namespace relatorios {

// A query named after its component ("DSGPS") holding its design-time SQL; not
// yet tied to a connection.
TADQuery* CriaConsulta(QObject* dono, const char* nome);
// A memory table named after its component, with its fields declared, closed.
TADMemTable* CriaTabela(QObject* dono, const char* nome);

// The user name a template knows a dataset of the module by ("frxDBGPS" for
// DSGPS); empty for a name the module does not have.
QString NomeUsuario(const QString& componente);
// Binds every dataset of the module among dono's children to the report.
void LigaDatasets(QObject* dono, rk::Report& r);

} // namespace relatorios
