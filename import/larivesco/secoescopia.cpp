#include "import/larivesco/secoescopia.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoeslarivesco.h"
#include <algorithm>

// Sections copied field by field into their tables. Nothing is computed but the
// notice's days to be indemnified; every value is bound, none enters the SQL text.

namespace {

using F = FormaCampo;

ColunaCopia C(int posicao, FormaCampo forma, const char* coluna, int extra = 0)
{
    return ColunaCopia{posicao, forma, QString::fromLatin1(coluna), extra};
}

SecaoCopia S(const char* cabecalho, const char* tabela, QStringList chave, QList<ColunaCopia> colunas,
             bool lembraLinhas = false, QList<PeriodoCopia> periodos = {})
{
    return SecaoCopia{QString::fromLatin1(cabecalho), QString::fromLatin1(tabela), std::move(chave),
                      std::move(colunas), lembraLinhas, std::move(periodos)};
}

constexpr bool kLembraLinhas = true;
constexpr int kDiasNoMes = int(larivesco::limite::DiasNoMes);
constexpr int kDiasAviso = int(larivesco::limite::DiasAvisoPrevio);
constexpr int kIdade = int(larivesco::limite::Idade);

} // namespace

const QList<SecaoCopia>& SecoesCopia()
{
    static const QList<SecaoCopia> secoes = {
        S("[HORA_EXTRA]", "HORA_EXTRA", {"MATRICULA", "DATA", "PERIODO"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::DataChave, "DATA"), C(3, F::Texto, "PERIODO"),
           C(4, F::Texto, "IC_FERIADO"), C(5, F::Texto, "DIA_SEMANA"), C(6, F::Ano, "ANO", 2),
           C(7, F::Mes, "MES", 2), C(8, F::Contagem, "QT_DOMINGOS_MES", kDiasNoMes),
           C(9, F::Contagem, "QT_FERIADOS_MES", kDiasNoMes), C(10, F::Contagem, "QT_DIAS_UTEIS_MES", kDiasNoMes),
           C(11, F::Quantia, "SALARIO_HORA"), C(12, F::Percentual, "PC_ADICIONAL"), C(13, F::Percentual, "PC_NOTURNO"), C(14, F::Quantia, "QT_HORAS"),
           C(15, F::Quantia, "QT_HORAS_NOTURNAS"), C(16, F::Quantia, "VR_HORAS"),
           C(17, F::Quantia, "VR_REFLEXO_DSR"), C(18, F::Texto, "OJ394")},
          kLembraLinhas),
        S("[AVISO_PREVIO]", "AVISO_PREVIO", {"MATRICULA"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::Texto, "INICIATIVA"), C(3, F::Texto, "TIPO"),
           C(4, F::Texto, "MOTIVO"), C(5, F::Data, "DT_INICIO"), C(6, F::Contagem, "QT_DIAS_AVISO", kDiasAviso),
           C(7, F::Data, "DT_FIM"), C(8, F::Contagem, "QT_DIAS_CORRIDOS", kDiasAviso),
           C(9, F::Contagem, "QT_DIAS_CUMPRIDOS", kDiasAviso),
           // Negative when more days are served than given.
           C(6, F::Diferenca, "QT_DIAS_INDENIZADOS", 9), C(10, F::Data, "DT_FIM_AJUSTADA"),
           C(11, F::Contagem, "TEMPO_SERVICO"), C(12, F::Data, "DT_PAGAMENTO"), C(13, F::Texto, "LOCAL_DATA")},
          kLembraLinhas, {{5, 7}, {5, 10}}),
        S("[JORNADA]", "JORNADA", {"MATRICULA", "DIA_SEMANA"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::Texto, "DIA_SEMANA"), C(3, F::Parte, "ENT_1", 1),
           C(3, F::Parte, "SAI_1", 2), C(3, F::Parte, "ENT_2", 3), C(3, F::Parte, "SAI_2", 4)},
          kLembraLinhas),
        S("[ADICIONAL_NOTURNO]", "ADICIONAL_NOTURNO", {"MATRICULA", "ANO", "MES"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::Ano, "ANO"), C(3, F::Mes, "MES"),
           C(4, F::Contagem, "QT_DOMINGOS_MES", kDiasNoMes), C(5, F::Contagem, "QT_FERIADOS_MES", kDiasNoMes),
           C(6, F::Contagem, "QT_DIAS_UTEIS_MES", kDiasNoMes), C(7, F::Quantia, "SALARIO_HORA"),
           C(8, F::Percentual, "PC_NOTURNO"),
           C(9, F::Quantia, "QT_HORAS"), C(10, F::Quantia, "QT_HORAS_NOTURNAS"), C(11, F::Quantia, "VR_ADICIONAL"),
           C(12, F::Quantia, "VR_REFLEXO_DSR"), C(13, F::Texto, "OJ394")},
          kLembraLinhas),
        S("[PONTO]", "PONTO", {"MATRICULA", "DATA"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::DataChave, "DATA"), C(3, F::Texto, "DIA_SEMANA"),
           C(4, F::Texto, "OCORRENCIA"), C(5, F::Ano, "ANO", 2), C(6, F::Mes, "MES", 2), C(7, F::Dia, "DIA", 2),
           C(8, F::Texto, "ENT_NOR_1"), C(9, F::Texto, "SAI_NOR_1"),
           C(10, F::Texto, "ENT_NOR_2"), C(11, F::Texto, "SAI_NOR_2"), C(12, F::Texto, "ENT_REG_1"),
           C(13, F::Texto, "SAI_REG_1"), C(14, F::Texto, "ENT_REG_2"), C(15, F::Texto, "SAI_REG_2"),
           C(16, F::Quantia, "HO_PREVISTAS_1"), C(17, F::Quantia, "HO_PREVISTAS_2"), C(18, F::Quantia, "HO_REALIZADAS_1"),
           C(19, F::Quantia, "HO_REALIZADAS_2"), C(20, F::Saldo, "SALDO_HORAS_1"), C(21, F::Saldo, "SALDO_HORAS_2"),
           C(22, F::Quantia, "HE_DIURNAS"), C(23, F::Quantia, "HE_NOTURNAS"), C(24, F::Quantia, "HE_DIURNAS_DOBRADAS"),
           C(25, F::Quantia, "HE_NOTURNAS_DOBRADAS"), C(26, F::Percentual, "PC_HO_NORMAL"),
           C(27, F::Percentual, "PC_HO_DOBRADA"), C(28, F::Percentual, "PC_HO_NOTURNA"), C(29, F::Texto, "SITUACAO")},
          kLembraLinhas),
        S("[BANCO_HORAS]", "BANCO_HORAS", {"MATRICULA", "DATA"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::DataChave, "DATA"), C(3, F::Texto, "DIA_SEMANA"),
           C(4, F::Texto, "OCORRENCIA"), C(5, F::Saldo, "SALDO_HORAS_1"), C(6, F::Saldo, "SALDO_HORAS_2"),
           C(7, F::Quantia, "HE_DIURNAS"), C(8, F::Quantia, "HE_NOTURNAS"), C(9, F::Quantia, "HE_DIURNAS_DOBRADAS"),
           C(10, F::Quantia, "HE_NOTURNAS_DOBRADAS"), C(11, F::Percentual, "PC_HO_NORMAL"),
           C(12, F::Percentual, "PC_HO_DOBRADA"), C(13, F::Percentual, "PC_HO_NOTURNA"), C(14, F::Data, "DT_VENCIMENTO"),
           C(15, F::Texto, "SITUACAO"), C(16, F::Data, "DT_REFERENCIA")},
          kLembraLinhas, {{2, 14}}),
        S("[SIMPLES]", "SIMPLES", {"MATRICULA", "ANO", "MES", "ID_REFERENCIA"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::Ano, "ANO"), C(3, F::Mes, "MES"),
           C(4, F::ComoEsta, "ID_REFERENCIA"), C(5, F::Quantia, "VR_BASE_INSS"), C(6, F::Quantia, "VR_BASE_SAT"),
           C(7, F::Quantia, "VR_BASE_FGTS"), C(8, F::Quantia, "VR_BASE_IRRF"), C(9, F::Quantia, "VR_INSS_EMPREGADO"),
           C(10, F::Quantia, "VR_INSS_EMPREGADOR"), C(11, F::Quantia, "VR_SAT"), C(12, F::Quantia, "VR_FGTS"),
           C(13, F::Quantia, "VR_IC_FGTS"), C(14, F::Quantia, "VR_IRRF"), C(15, F::Data, "DT_VENCIMENTO_INSS"),
           C(16, F::Data, "DT_VENCIMENTO_SAT"), C(17, F::Data, "DT_VENCIMENTO_FGTS"),
           C(18, F::Data, "DT_VENCIMENTO_IRRF"), C(19, F::Quantia, "VR_SALARIO_FAMILIA")}),
        // The employee's dependant counts are not touched.
        S("[DEPENDENTE]", "DEPENDENTE", {"MATRICULA", "ID_DEPENDENTE"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::ComoEsta, "ID_DEPENDENTE"), C(3, F::Texto, "TIPO"),
           C(4, F::Texto, "NOME"), C(5, F::Data, "DT_NASCIMENTO"), C(6, F::Texto, "CPF"), C(7, F::Texto, "IC_IR"),
           C(8, F::Texto, "IC_SF"), C(9, F::Contagem, "IDADE_LIMITE_IR", kIdade),
           C(10, F::Contagem, "IDADE_LIMITE_SF", kIdade),
           C(11, F::Data, "DT_LIMITE_IR"), C(12, F::Data, "DT_LIMITE_SF")},
          kLembraLinhas, {{5, 11}, {5, 12}}),
        S("[LICENCA]", "LICENCA", {"MATRICULA", "TIPO", "DT_INICIO"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::Texto, "TIPO"), C(3, F::DataChave, "DT_INICIO"),
           C(4, F::Data, "DT_FIM"), C(5, F::Ano, "ANO_INICIO", 3), C(6, F::Mes, "MES_INICIO", 3),
           // A leave still open has no end: its year and month are null, as the registers keep them.
           C(7, F::AnoFim, "ANO_FIM", 4), C(8, F::MesFim, "MES_FIM", 4), C(9, F::Texto, "OBSERVACAO")},
          kLembraLinhas, {{3, 4}}),
        S("[PERIODO_AQUISITIVO]", "PERIODO_AQUISITIVO", {"MATRICULA", "DT_INICIO"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::DataChave, "DT_INICIO"), C(3, F::Texto, "MOTIVO")},
          kLembraLinhas),
    };
    return secoes;
}

namespace {

QString NomeColuna(const SecaoCopia& secao, int posicao)
{
    for (const ColunaCopia& c : secao.Colunas)
        if (c.Posicao == posicao) return c.Coluna;
    return {};
}

QVariant ValorCopia(const ColunaCopia& c, const TLinhaLarivesco& linha)
{
    switch (c.Forma) {
    case F::Texto: return linha.Texto(c.Posicao);
    case F::Data: return linha.Data(c.Posicao);
    case F::DataChave: return linha.DataObrigatoria(c.Posicao);
    case F::Ano: return c.Extra ? linha.AnoDaData(c.Posicao, c.Extra) : linha.Ano(c.Posicao);
    case F::Mes: return c.Extra ? linha.MesDaData(c.Posicao, c.Extra) : linha.Mes(c.Posicao);
    case F::Dia: return c.Extra ? linha.DiaDaData(c.Posicao, c.Extra) : linha.Dia(c.Posicao);
    case F::AnoFim: return linha.AnoDoFim(c.Posicao, c.Extra);
    case F::MesFim: return linha.MesDoFim(c.Posicao, c.Extra);
    case F::Saldo: return linha.Saldo(c.Posicao);
    case F::Quantia: return linha.Valor(c.Posicao, c.Coluna);
    case F::Percentual: return linha.Percentual(c.Posicao, c.Coluna);
    case F::ComoEsta: return linha.ComoEsta(c.Posicao);
    case F::Contagem: return linha.Contagem(c.Posicao, c.Coluna, {}, c.Extra);
    case F::Parte: return linha.Campo(c.Posicao).section(u';', c.Extra - 1, c.Extra - 1).trimmed();
    case F::Diferenca: return linha.InteiroObrigatorio(c.Posicao) - linha.InteiroObrigatorio(c.Extra);
    }
    return {};
}

} // namespace

EscritaLarivesco EscritaCopia(const SecaoCopia& secao, const TLinhaLarivesco& linha, TImportacaoLarivesco& imp)
{
    EscritaLarivesco e;
    e.Tabela = secao.Tabela;
    e.Chave = secao.Chave;
    for (const ColunaCopia& c : secao.Colunas) {
        ColunaEscritaLarivesco coluna;
        coluna.Coluna = c.Coluna;
        coluna.Valor = ValorCopia(c, linha);
        coluna.Data = c.Forma == F::Data || c.Forma == F::DataChave;
        // A derived column follows from the fields it comes from.
        coluna.Campo = c.Forma == F::Diferenca ? 0 : c.Posicao;
        if (c.Forma == F::Texto || c.Forma == F::Parte)
            imp.ConfereTexto(linha, c.Posicao, coluna.Valor.toString(), secao.Tabela, c.Coluna);
        e.UltimoCampo = std::max({e.UltimoCampo, c.Posicao, c.Forma == F::Diferenca ? c.Extra : 0});
        e.Colunas << coluna;
    }
    for (const PeriodoCopia& p : secao.Periodos)
        linha.ConferePeriodo(p.Inicio, NomeColuna(secao, p.Inicio), p.Fim, NomeColuna(secao, p.Fim));
    return e;
}

void RegistraSecoesCopia()
{
    for (const SecaoCopia& copia : SecoesCopia()) {
        SecaoLarivesco s;
        s.Cabecalho = copia.Cabecalho;
        s.ImportaLinha = [&copia](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
            // Every conversion is done, and may fail, before the statement runs.
            const EscritaLarivesco e = EscritaCopia(copia, l, imp);
            if (!copia.LembraLinhas) {
                imp.ExecutaSQL(e.Comando(), e.Valores());
                return true;
            }
            return imp.GravaLinhaChaveada(l, e);
        };
        RegistraSecaoLarivesco(s);
    }
}
