#include "import/larivesco/secoescopia.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoeslarivesco.h"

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

} // namespace

const QList<SecaoCopia>& SecoesCopia()
{
    static const QList<SecaoCopia> secoes = {
        S("[HORA_EXTRA]", "HORA_EXTRA", {"MATRICULA", "DATA", "PERIODO"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::DataChave, "DATA"), C(3, F::Texto, "PERIODO"),
           C(4, F::Texto, "IC_FERIADO"), C(5, F::Texto, "DIA_SEMANA"), C(6, F::Ano, "ANO"),
           C(7, F::Mes, "MES"), C(8, F::Contagem, "QT_DOMINGOS_MES"), C(9, F::Contagem, "QT_FERIADOS_MES"),
           C(10, F::Contagem, "QT_DIAS_UTEIS_MES"), C(11, F::Quantia, "SALARIO_HORA"),
           C(12, F::Quantia, "PC_ADICIONAL"), C(13, F::Quantia, "PC_NOTURNO"), C(14, F::Quantia, "QT_HORAS"),
           C(15, F::Quantia, "QT_HORAS_NOTURNAS"), C(16, F::Quantia, "VR_HORAS"),
           C(17, F::Quantia, "VR_REFLEXO_DSR"), C(18, F::Texto, "OJ394")},
          kLembraLinhas),
        S("[AVISO_PREVIO]", "AVISO_PREVIO", {"MATRICULA"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::Texto, "INICIATIVA"), C(3, F::Texto, "TIPO"),
           C(4, F::Texto, "MOTIVO"), C(5, F::Data, "DT_INICIO"), C(6, F::Contagem, "QT_DIAS_AVISO"),
           C(7, F::Data, "DT_FIM"), C(8, F::Contagem, "QT_DIAS_CORRIDOS"), C(9, F::Contagem, "QT_DIAS_CUMPRIDOS"),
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
           C(4, F::Contagem, "QT_DOMINGOS_MES"), C(5, F::Contagem, "QT_FERIADOS_MES"),
           C(6, F::Contagem, "QT_DIAS_UTEIS_MES"), C(7, F::Quantia, "SALARIO_HORA"), C(8, F::Quantia, "PC_NOTURNO"),
           C(9, F::Quantia, "QT_HORAS"), C(10, F::Quantia, "QT_HORAS_NOTURNAS"), C(11, F::Quantia, "VR_ADICIONAL"),
           C(12, F::Quantia, "VR_REFLEXO_DSR"), C(13, F::Texto, "OJ394")},
          kLembraLinhas),
        S("[PONTO]", "PONTO", {"MATRICULA", "DATA"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::DataChave, "DATA"), C(3, F::Texto, "DIA_SEMANA"),
           C(4, F::Texto, "OCORRENCIA"), C(5, F::Ano, "ANO"), C(6, F::Mes, "MES"), C(7, F::Dia, "DIA"),
           C(8, F::Texto, "ENT_NOR_1"), C(9, F::Texto, "SAI_NOR_1"),
           C(10, F::Texto, "ENT_NOR_2"), C(11, F::Texto, "SAI_NOR_2"), C(12, F::Texto, "ENT_REG_1"),
           C(13, F::Texto, "SAI_REG_1"), C(14, F::Texto, "ENT_REG_2"), C(15, F::Texto, "SAI_REG_2"),
           C(16, F::Quantia, "HO_PREVISTAS_1"), C(17, F::Quantia, "HO_PREVISTAS_2"), C(18, F::Quantia, "HO_REALIZADAS_1"),
           C(19, F::Quantia, "HO_REALIZADAS_2"), C(20, F::Saldo, "SALDO_HORAS_1"), C(21, F::Saldo, "SALDO_HORAS_2"),
           C(22, F::Quantia, "HE_DIURNAS"), C(23, F::Quantia, "HE_NOTURNAS"), C(24, F::Quantia, "HE_DIURNAS_DOBRADAS"),
           C(25, F::Quantia, "HE_NOTURNAS_DOBRADAS"), C(26, F::Quantia, "PC_HO_NORMAL"),
           C(27, F::Quantia, "PC_HO_DOBRADA"), C(28, F::Quantia, "PC_HO_NOTURNA"), C(29, F::Texto, "SITUACAO")},
          kLembraLinhas),
        S("[BANCO_HORAS]", "BANCO_HORAS", {"MATRICULA", "DATA"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::DataChave, "DATA"), C(3, F::Texto, "DIA_SEMANA"),
           C(4, F::Texto, "OCORRENCIA"), C(5, F::Saldo, "SALDO_HORAS_1"), C(6, F::Saldo, "SALDO_HORAS_2"),
           C(7, F::Quantia, "HE_DIURNAS"), C(8, F::Quantia, "HE_NOTURNAS"), C(9, F::Quantia, "HE_DIURNAS_DOBRADAS"),
           C(10, F::Quantia, "HE_NOTURNAS_DOBRADAS"), C(11, F::Quantia, "PC_HO_NORMAL"),
           C(12, F::Quantia, "PC_HO_DOBRADA"), C(13, F::Quantia, "PC_HO_NOTURNA"), C(14, F::Data, "DT_VENCIMENTO"),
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
           C(8, F::Texto, "IC_SF"), C(9, F::Contagem, "IDADE_LIMITE_IR"), C(10, F::Contagem, "IDADE_LIMITE_SF"),
           C(11, F::Data, "DT_LIMITE_IR"), C(12, F::Data, "DT_LIMITE_SF")},
          kLembraLinhas, {{5, 11}, {5, 12}}),
        S("[LICENCA]", "LICENCA", {"MATRICULA", "TIPO", "DT_INICIO"},
          {C(1, F::ComoEsta, "MATRICULA"), C(2, F::Texto, "TIPO"), C(3, F::DataChave, "DT_INICIO"),
           C(4, F::Data, "DT_FIM"), C(5, F::Ano, "ANO_INICIO"), C(6, F::Mes, "MES_INICIO"), C(7, F::Ano, "ANO_FIM"),
           C(8, F::Mes, "MES_FIM"), C(9, F::Texto, "OBSERVACAO")},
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

} // namespace

QString ComandoCopia(const SecaoCopia& secao)
{
    QStringList colunas;
    for (const ColunaCopia& c : secao.Colunas) colunas << c.Coluna;
    return QStringLiteral("update or insert into %1 (%2) values (%3) matching (%4)")
        .arg(secao.Tabela, colunas.join(QStringLiteral(", ")),
             QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
             secao.Chave.join(QStringLiteral(", ")));
}

QVariantList ValoresCopia(const SecaoCopia& secao, const TLinhaLarivesco& linha)
{
    QVariantList valores;
    valores.reserve(secao.Colunas.size());
    for (const ColunaCopia& c : secao.Colunas) {
        switch (c.Forma) {
        case F::Texto: valores << linha.Texto(c.Posicao); break;
        case F::Data: valores << linha.Data(c.Posicao); break;
        case F::DataChave: valores << linha.DataObrigatoria(c.Posicao); break;
        case F::Ano: valores << linha.Ano(c.Posicao); break;
        case F::Mes: valores << linha.Mes(c.Posicao); break;
        case F::Dia: valores << linha.Dia(c.Posicao); break;
        case F::Saldo: valores << linha.Saldo(c.Posicao); break;
        case F::Quantia: valores << linha.Valor(c.Posicao, c.Coluna); break;
        case F::ComoEsta: valores << linha.ComoEsta(c.Posicao); break;
        case F::Contagem: valores << linha.Contagem(c.Posicao, c.Coluna); break;
        case F::Parte: valores << linha.Campo(c.Posicao).section(u';', c.Extra - 1, c.Extra - 1).trimmed(); break;
        case F::Diferenca:
            valores << linha.InteiroObrigatorio(c.Posicao) - linha.InteiroObrigatorio(c.Extra);
            break;
        }
    }
    for (const PeriodoCopia& p : secao.Periodos)
        linha.ConferePeriodo(p.Inicio, NomeColuna(secao, p.Inicio), p.Fim, NomeColuna(secao, p.Fim));
    return valores;
}

void RegistraSecoesCopia()
{
    for (const SecaoCopia& copia : SecoesCopia()) {
        SecaoLarivesco s;
        s.Cabecalho = copia.Cabecalho;
        s.ImportaLinha = [sql = ComandoCopia(copia), &copia](const TLinhaLarivesco& l, TImportacaoLarivesco& imp) {
            // Every conversion is done, and may fail, before the statement runs.
            const QVariantList valores = ValoresCopia(copia, l);
            if (!copia.LembraLinhas) {
                imp.ExecutaSQL(sql, valores);
                return true;
            }
            qint64 matricula = 0;
            QList<ParteChaveLarivesco> chave;
            for (int i = 0; i < copia.Colunas.size(); ++i) {
                const ColunaCopia& c = copia.Colunas[i];
                if (c.Coluna == QLatin1String("MATRICULA")) matricula = valores[i].toLongLong();
                else if (copia.Chave.contains(c.Coluna))
                    chave << ParteChaveLarivesco{c.Coluna, valores[i], c.Forma == F::DataChave};
            }
            return imp.GravaLinhaChaveada(copia.Tabela, matricula, chave, [&] { imp.ExecutaSQL(sql, valores); });
        };
        RegistraSecaoLarivesco(s);
    }
}
