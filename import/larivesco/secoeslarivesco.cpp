/*
 * Keeps the list of import sections in the order they are to run. A fixed table gives the known
 * headers their order and messages, and RegistraSecaoLarivesco fills the gaps of a section from
 * it, replaces one with the same header and sorts again. The first call of SecoesLarivesco
 * registers the program's own sections and then puts back those registered earlier.
 */
#include "import/larivesco/secoeslarivesco.h"
#include "import/larivesco/secoescadastro.h"
#include "import/larivesco/secoeseventos.h"
#include "import/larivesco/secoesdecimorescisao.h"
#include "import/larivesco/secoesferiassalario.h"
#include "import/larivesco/secoescopia.h"
#include <algorithm>

namespace {

// A static inside the function is created on first use, so registering works even before this
// file's globals would have been set up.
QList<SecaoLarivesco>& Registradas()
{
    static QList<SecaoLarivesco> secoes;
    return secoes;
}

bool& ProgramaRegistrado()
{
    static bool registrado = false;
    return registrado;
}

// The names carry accents, hence fromUtf8; "HISTÓRICO" gives "Importando HISTÓRICO...".
SecaoLarivesco Conhecida(int ordem, const char* cabecalho, const char* nome)
{
    SecaoLarivesco s;
    s.Ordem = ordem;
    s.Cabecalho = QString::fromUtf8(cabecalho);
    s.LinhaLog = QStringLiteral("Importando %1...").arg(QString::fromUtf8(nome));
    s.MensagemFalha = QStringLiteral("Erro ao importar %1!").arg(QString::fromUtf8(nome));
    return s;
}

} // namespace

// A header listed here is merely known; SecoesLarivesco returns it only once some code has
// registered it.
const QList<SecaoLarivesco>& SecoesConhecidasLarivesco()
{
    static const QList<SecaoLarivesco> secoes = {
        Conhecida(1, "[EMPREGADOR]", "EMPREGADOR"),
        Conhecida(2, "[EMPREGADO]", "EMPREGADO"),
        Conhecida(3, "[HISTORICO]", "HISTÓRICO"),
        Conhecida(4, "[LICENCA_MATERNIDADE]", "LICENÇA-MATERNIDADE"),
        Conhecida(5, "[VALE_TRANSPORTE]", "VALE-TRANSPORTE"),
        Conhecida(6, "[AUXILIO_DOENCA]", "AUXÍLIO-DOENÇA"),
        Conhecida(7, "[REGISTRO_FALTAS]", "REGISTRO FALTAS"),
        Conhecida(8, "[REGISTRO_FINANCEIRO]", "REGISTRO FINANCEIRO"),
        Conhecida(9, "[GPS]", "GPS"),
        Conhecida(10, "[PAGAMENTO_GPS]", "PAGAMENTO GPS"),
        Conhecida(11, "[PAGAMENTO_FERIAS]", "PAGAMENTO FÉRIAS"),
        Conhecida(12, "[PAGAMENTO_SALARIO]", "PAGAMENTO SALÁRIO"),
        Conhecida(13, "[PAGAMENTO_DECIMO]", "PAGAMENTO DÉCIMO"),
        Conhecida(14, "[RESCISAO]", "RESCISÃO"),
        Conhecida(15, "[HORA_EXTRA]", "HORA EXTRA"),
        Conhecida(16, "[AVISO_PREVIO]", "AVISO PRÉVIO"),
        Conhecida(17, "[JORNADA]", "JORNADA"),
        Conhecida(18, "[ADICIONAL_NOTURNO]", "ADICIONAL NOTURNO"),
        Conhecida(19, "[PONTO]", "PONTO"),
        Conhecida(20, "[BANCO_HORAS]", "BANCO HORAS"),
        Conhecida(21, "[SIMPLES]", "SIMPLES"),
        Conhecida(22, "[DEPENDENTE]", "DEPENDENTE"),
        Conhecida(23, "[LICENCA]", "LICENÇA"),
        Conhecida(24, "[PERIODO_AQUISITIVO]", "PERÍODO AQUISITIVO"),
    };
    return secoes;
}

// Values the caller set win over the table's. A header not in the table keeps the order it came
// with.
void RegistraSecaoLarivesco(SecaoLarivesco secao)
{
    for (const SecaoLarivesco& c : SecoesConhecidasLarivesco()) {
        if (c.Cabecalho != secao.Cabecalho) continue;
        if (secao.Ordem == 0) secao.Ordem = c.Ordem;
        if (secao.LinhaLog.isEmpty()) secao.LinhaLog = c.LinhaLog;
        if (secao.MensagemFalha.isEmpty()) secao.MensagemFalha = c.MensagemFalha;
    }
    QList<SecaoLarivesco>& r = Registradas();
    // The last registration of a header wins, so registering twice leaves no duplicate.
    r.removeIf([&](const SecaoLarivesco& s) { return s.Cabecalho == secao.Cabecalho; });
    r << std::move(secao);
    std::stable_sort(r.begin(), r.end(),
                     [](const SecaoLarivesco& a, const SecaoLarivesco& b) { return a.Ordem < b.Ordem; });
}

const QList<SecaoLarivesco>& SecoesLarivesco()
{
    if (!ProgramaRegistrado()) {
        // Set before registering, so a call made meanwhile does not start the registration again.
        ProgramaRegistrado() = true;
        // A section a test registered before stays in place of the program's.
        const QList<SecaoLarivesco> antes = Registradas();
        RegistraSecoesLarivesco();
        for (const SecaoLarivesco& s : antes) RegistraSecaoLarivesco(s);
    }
    return Registradas();
}

// The order of these calls does not decide the order of the import, which follows each section's
// Ordem.
void RegistraSecoesLarivesco()
{
    // One call per group of sections, as they are built.
    RegistraSecoesCadastro();
    RegistraSecoesEventos();
    RegistraSecoesFeriasSalario();
    RegistraSecoesCopia();
    RegistraSecoesDecimoRescisao();
}
