#include "registers/dados/feriados_banco.h"
#include "core/base/datas.h"
#include "core/dac/udac.h"
#include "registers/calculos/municipiosferiados.h"
#include <algorithm>
#include <map>

namespace {

const QString kLeitura = QStringLiteral("Default");

// The name Good Friday is registered with when it is; it counts even when not.
const QString kPaixao = QStringLiteral("Paixão de Cristo");

} // namespace

std::vector<TFeriadoRepouso> FeriadosDeRepouso(TfDAC& dac, const QString& matricula, TDateTime inicio,
                                               TDateTime fim)
{
    std::vector<TFeriadoRepouso> r;
    const int de = DiaInteiro(inicio), ate = DiaInteiro(fim);
    if (ate < de || dac.VerificaJornada1236(matricula)) return r;

    const QString empregador = dac.RecuperaEmpregado(matricula, QStringLiteral("ID_EMPREGADOR"), kLeitura).trimmed();
    bool ok = false;
    int municipio =
        dac.RecuperaParametroEmpregador(empregador, QStringLiteral("ID_MUNICIPIO"), kLeitura).trimmed().toInt(&ok);
    if (!ok) municipio = 0;

    // A day once: the national name before the municipal one.
    std::map<int, QString> dias;
    const auto inclui = [&](TDateTime d, const QString& nome) {
        const int dia = DiaInteiro(d);
        if (dia >= de && dia <= ate) dias.emplace(dia, nome.trimmed());
    };
    const int anoInicio = RetornaAno(inicio), anoFim = RetornaAno(fim);
    const std::unique_ptr<TADQuery> q =
        dac.AbreConsulta(QStringLiteral("select ANO, MES, DIA, NOME, DATA from FERIADO where ID_MUNICIPIO in (0, ?) "
                                        "and (ANO = ? or DATA between ? and ?) order by ID_MUNICIPIO, DATA"),
                         {municipio, AnoFeriadoFixo, double(de), double(ate)}, kLeitura);
    for (q->First(); !q->Eof(); q->Next()) {
        const QString nome = q->Fields(3)->AsString();
        if (q->Fields(0)->AsInteger() == AnoFeriadoFixo) {
            // Kept once for every year; a 29/02 only falls in a leap year.
            for (int ano = anoInicio; ano <= anoFim; ++ano) {
                TDateTime d = 0;
                if (TryEncodeDate(ano, q->Fields(1)->AsInteger(), q->Fields(2)->AsInteger(), d)) inclui(d, nome);
            }
        } else if (!q->Fields(4)->IsNull()) {
            inclui(q->Fields(4)->AsDateTime(), nome);
        }
    }
    for (int ano = anoInicio; ano <= anoFim; ++ano) inclui(CalculaFeriadoMovel(ano, QStringLiteral("SEXTA")), kPaixao);

    r.reserve(dias.size());
    for (const auto& [dia, nome] : dias) r.push_back({TDateTime(dia), nome});
    return r;
}

std::vector<TDateTime> DatasFeriados(const std::vector<TFeriadoRepouso>& feriados)
{
    std::vector<TDateTime> r;
    r.reserve(feriados.size());
    for (const TFeriadoRepouso& f : feriados) r.push_back(f.Data);
    return r;
}
