#include "bancoregistros.h"
#include "core/base/datas.h"
#include "registers/dados/feriados_banco.h"

namespace {

// "dd/MM/yyyy name" of each holiday, in order.
QStringList Textos(const std::vector<TFeriadoRepouso>& feriados)
{
    QStringList r;
    for (const TFeriadoRepouso& f : feriados) r << DateToStr(f.Data) + u' ' + f.Nome;
    return r;
}

} // namespace

using FeriadosBanco = BancoRegistros;

// The holidays a normal-scale employee rests on with pay: the national ones of a new
// database (a fixed one in every year of the period, 20/11 from 2024 as dated rows),
// Good Friday though not registered, and those of the employer's municipality (5:
// São João on 24/06), each day once; the neighbour municipality's are not his.
TEST_F(FeriadosBanco, NacionaisEDoMunicipioDoEmpregador)
{
    Executa({"insert into FERIADO values (7, 4000, 6, 13, 'Fixo', 'Santo Antônio', '13.06.4000')",
             // Registered for the city too: named once, as the nation's.
             "insert into FERIADO values (5, 4000, 11, 15, 'Fixo', 'Feriado da Cidade', '15.11.4000')"});
    struct Caso {
        TDateTime inicio, fim;
        QStringList feriados;
    } const casos[] = {
        {EncodeDate(2024, 12, 20), EncodeDate(2025, 1, 10), {"25/12/2024 Natal", "01/01/2025 Ano Novo"}},
        {EncodeDate(2025, 4, 1), EncodeDate(2025, 6, 30),
         {"18/04/2025 Paixão de Cristo", "21/04/2025 Tiradentes", "01/05/2025 Dia do Trabalho",
          "24/06/2025 São João"}},
        {EncodeDate(2025, 11, 1), EncodeDate(2025, 11, 30),
         {"02/11/2025 Finados", "15/11/2025 Proclamação da República", "20/11/2025 Consciência Negra"}},
        // Before 2024 20/11 was no national holiday.
        {EncodeDate(2023, 11, 16), EncodeDate(2023, 11, 30), {}},
        {EncodeDate(2025, 11, 20), EncodeDate(2025, 11, 20), {"20/11/2025 Consciência Negra"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(DateToStr(c.inicio).toStdString());
        EXPECT_EQ(Textos(FeriadosDeRepouso(*dac, "10", c.inicio, c.fim)), c.feriados);
    }
}

// On the 12x36 shift a holiday is a work day of the alternation: none is a rest.
TEST_F(FeriadosBanco, NenhumNaEscala12x36)
{
    Executa({"insert into JORNADA values (10, 'Domingo', '07:00', '19:00', '00:00', '00:00')"});
    EXPECT_TRUE(FeriadosDeRepouso(*dac, "10", EncodeDate(2025, 11, 1), EncodeDate(2025, 11, 30)).empty());
    EXPECT_EQ(FeriadosDeRepouso(*dac, "11", EncodeDate(2025, 11, 20), EncodeDate(2025, 11, 20)).size(), 1u);
}
