/*
 * Builds the dataset components of the TfDAC data module from static tables of column names, keys,
 * joins and display fields. On first use, each definition becomes a shared model holding its
 * select text, labels, formats, tags and update flags; CriaConsulta then copies a model into a new
 * query tied to the owner module's connection and transactions. Two of the queries also get a
 * calculated VR_TOTAL, filled by a handler on the module. When a module is created with a live
 * connection, the database's transaction counter is checked, and the application is ended if it
 * has passed a fixed limit. The last function registers the factory that sets the global fDAC.
 */
#include "udac.h"
#include "core/base/global.h"
#include "core/base/numeros.h"
#include "platform/seam.h"
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <vector>

// Null until the factory registered at the end has run, and null again once that module is
// destroyed, so code that may run early or during shutdown has to test it.
TfDAC* fDAC = nullptr;

namespace {

// Columns of the edited tables, in their declared order: the queries list them so
// that each field's attributes are fixed here, not found at run time.
const QHash<QString, QString>& ColunasTabela()
{
    // Names are parted by semicolons with no blanks, since the later split does not trim. Where a
    // list spans several literals, the compiler joins them, so the semicolon at the end of each
    // piece is needed; without it two column names would merge into one. The order here is also
    // the order of the select list and of the fields.
    static const QHash<QString, QString> c = {
        {"EMPREGADOR", "ID_EMPREGADOR;NOME;SEXO;DT_NASCIMENTO;ESTADO_CIVIL;LOGRADOURO;BAIRRO;CIDADE;ESTADO;CEP;DDD;"
                       "TELEFONE_FIXO;TELEFONE_CELULAR;EMAIL;RG;CPF;CEI;IC_IMPORTACAO;SITUACAO"},
        {"EMPREGADO", "MATRICULA;NOME;SEXO;DT_NASCIMENTO;ESTADO_CIVIL;NOME_PAI;NOME_MAE;LOGRADOURO;BAIRRO;CIDADE;"
                      "ESTADO;CEP;DDD;TELEFONE_FIXO;TELEFONE_CELULAR;EMAIL;RG;CTPS_NUMERO;CTPS_SERIE;CTPS_UF;CPF;NIT;"
                      "PIS_PASEP;SALARIO;DT_ADMISSAO;PRAZO_CONTRATO;DT_FIM_CONTRATO;DT_OPCAO_FGTS;DEPENDENTES_IR;"
                      "DEPENDENTES_SF;PC_VALE_TRANSPORTE;PC_ALIMENTACAO;PC_MORADIA;DIA_REPOUSO_REMUNERADO;"
                      "DT_DEMISSAO;DT_INI_PERIODO_AQUISITIVO;ID_EMPREGADOR;ID_FUNCAO;ARQUIVO_TEXTO;WORKSPACE;"
                      "ARQUIVO_BLOB;CARGA_HORARIA_SEMANAL;GRAU_INSTRUCAO;PRAZO_PRORROGACAO;DT_FIM_PRORROGACAO;"
                      "IC_IMPORTACAO;SITUACAO;TP_LOGRADOURO;RACA;IC_PRIMEIRO_EMPREGO;IC_APOSENTADORIA;"
                      "ID_MUNICIPIO;ID_PAIS_NASCIMENTO;ID_PAIS_NACIONALIDADE"},
        {"FUNCAO", "ID_FUNCAO;DESCRICAO;CBO"},
        {"RUBRICA", "ID_GRUPO;ID_SUBGRUPO;ID_RUBRICA;DESCRICAO;IC_INSS;IC_IRRF;IC_FGTS;IC_RESCISAO"},
        {"FALTA", "MATRICULA;DATA;IC_JUSTIFICATIVA;JUSTIFICATIVA;IC_REPOUSO;DT_REPOUSO;QT_MINUTOS;QT_HORAS;IC_DSR"},
        {"MOVIMENTO", "MATRICULA;ID_MOVIMENTO;DT_PRIMEIRO_MOVIMENTO;QT_MOVIMENTOS;DT_ULTIMO_MOVIMENTO;VR_MOVIMENTO;"
                      "HISTORICO;ID_RUBRICA;DESCRICAO;DC;TRIBUTACAO"},
        {"VALE_TRANSPORTE", "MATRICULA;ID_MOVIMENTO;DATA;ANO;MES;QUANTIDADE;VR_UNITARIO;ID_RUBRICA;DESCRICAO;DC;"
                            "TRIBUTACAO"},
        {"ALTERACAO_SALARIAL", "MATRICULA;DT_ALTERACAO;ANO;MES;SALARIO"},
        {"LICENCA_MATERNIDADE", "MATRICULA;DT_INICIO;PRAZO;DT_FIM;ANO_INICIO;MES_INICIO;ANO_FIM;MES_FIM;DT_PARTO;"
                                "DT_FIM_ESTABILIDADE"},
        {"AUXILIO_DOENCA", "MATRICULA;DT_INICIO;DT_FIM;ANO_INICIO;MES_INICIO;ANO_FIM;MES_FIM"},
        {"AVISO_PREVIO", "MATRICULA;INICIATIVA;TIPO;MOTIVO;DT_INICIO;QT_DIAS_AVISO;DT_FIM;QT_DIAS_CUMPRIDOS;"
                         "QT_DIAS_INDENIZADOS;DT_FIM_AJUSTADA;TEMPO_SERVICO;QT_DIAS_CORRIDOS;DT_PAGAMENTO;"
                         "LOCAL_DATA"},
        {"SALARIO_MINIMO", "UF;DATA;ANO;MES;VALOR"},
        {"GPS", "MATRICULA;ANO_REFERENCIA;MES_REFERENCIA;ID_REFERENCIA;ANO_RECOLHIMENTO;MES_RECOLHIMENTO;"
                "VR_INSS_EMPREGADO;VR_INSS_EMPREGADOR;DT_VENCIMENTO;DT_PAGAMENTO;VR_GPS;VR_JUROS;VR_MULTA;VR_TOTAL;"
                "VR_ABATIMENTO_IR;VR_SALARIO_FAMILIA"},
        {"DARF", "MATRICULA;ANO_REFERENCIA;MES_REFERENCIA;ID_REFERENCIA;ANO_RECOLHIMENTO;MES_RECOLHIMENTO;"
                 "DT_VENCIMENTO;DT_PAGAMENTO;VR_PRINCIPAL;VR_MULTA;VR_JUROS_ENCARGOS;VR_TOTAL"},
        {"HORA_EXTRA", "MATRICULA;DATA;PERIODO;IC_FERIADO;DIA_SEMANA;ANO;MES;QT_DOMINGOS_MES;QT_FERIADOS_MES;"
                       "QT_DIAS_UTEIS_MES;SALARIO_HORA;PC_ADICIONAL;PC_NOTURNO;QT_HORAS;QT_HORAS_NOTURNAS;VR_HORAS;"
                       "VR_REFLEXO_DSR;OJ394"},
        {"JORNADA", "MATRICULA;DIA_SEMANA;ENT_1;SAI_1;ENT_2;SAI_2"},
        {"ADICIONAL_NOTURNO", "MATRICULA;ANO;MES;QT_DOMINGOS_MES;QT_FERIADOS_MES;QT_DIAS_UTEIS_MES;SALARIO_HORA;"
                              "PC_NOTURNO;QT_HORAS;QT_HORAS_NOTURNAS;VR_ADICIONAL;VR_REFLEXO_DSR;OJ394"},
        {"MUNICIPIO", "ID_MUNICIPIO;NOME;UF;CEP;CO_IBGE"},
        {"BANCO_HORAS", "MATRICULA;DATA;DIA_SEMANA;OCORRENCIA;SALDO_HORAS_1;SALDO_HORAS_2;HE_DIURNAS;HE_NOTURNAS;"
                        "HE_DIURNAS_DOBRADAS;HE_NOTURNAS_DOBRADAS;PC_HO_NORMAL;PC_HO_DOBRADA;PC_HO_NOTURNA;"
                        "DT_VENCIMENTO;SITUACAO;DT_REFERENCIA"},
        {"PAIS", "ID_PAIS;NOME;DT_CRIACAO;DT_EXTINCAO"},
        {"DEPENDENTE", "MATRICULA;ID_DEPENDENTE;TIPO;NOME;DT_NASCIMENTO;CPF;IC_IR;IC_SF;IDADE_LIMITE_IR;"
                       "IDADE_LIMITE_SF;DT_LIMITE_IR;DT_LIMITE_SF"},
        {"LICENCA", "MATRICULA;TIPO;DT_INICIO;DT_FIM;ANO_INICIO;MES_INICIO;ANO_FIM;MES_FIM;OBSERVACAO"},
        {"PERIODO_AQUISITIVO", "MATRICULA;DT_INICIO;MOTIVO"},
        {"PENSAO_ALIMENTICIA", "MATRICULA;ID_BENEFICIARIO;BENEFICIARIO;PERCENTUAL;INCIDENCIA;VALOR;ANO_INICIO;"
                               "MES_INICIO;SITUACAO;DT_REF;CPF;IC_SALARIO;IC_DECIMO;IC_FERIAS"},
        {"SUSPENSAO_CONTRATO", "MATRICULA;ID_ACORDO;DT_INICIO;PRAZO;DT_FIM;SALARIO_ATUAL;AJUDA_COMPENSATORIA"},
        {"REDUCAO_JORNADA", "MATRICULA;ID_ACORDO;DT_INICIO;PRAZO;PC_REDUCAO;DT_FIM;SALARIO_ATUAL;"
                            "CARGA_MENSAL_ATUAL;SALARIO_HORA;SALARIO_REDUZIDO;CARGA_MENSAL_REDUZIDA;"
                            "AJUDA_COMPENSATORIA"},
    };
    return c;
}

// FERIAS_X has no entry in ColunasTabela, so its queries take their columns from here: DSFerias
// uses the list as it stands, while DSHistoricoFerias gets it with three more columns appended in
// ColunasConsulta. A column added here therefore reaches both queries.
const char* const kColunasFerias =
    "MATRICULA;ANO;MES;FRACAO;DT_INI_PERIODO_AQUISITIVO;DT_FIM_PERIODO_AQUISITIVO;DT_INI_FERIAS;DT_FIM_FERIAS;"
    "QT_DIAS_PREVISTOS;QT_DIAS_CONCEDIDOS;QT_DIAS_CONVERTIDOS;QT_FALTAS_PERIODO;QT_DIAS_AUXILIO_DOENCA_PERIODO;"
    "PC_INSS_EMPREGADO;PC_INSS_EMPREGADOR;VR_INSS_EMPREGADO;VR_INSS_EMPREGADOR;ANO_SEGUINTE;MES_SEGUINTE;"
    "QT_DIAS_CONCEDIDOS_MES_SEGUINTE;VR_INSS_EMPREGADO_MES_SEGUINTE;VR_INSS_EMPREGADOR_MES_SEGUINTE;"
    "IC_PROCESSAMENTO";

// A display column taken from a joined table, or an expression (alias 0).
struct Exibicao {
    // Has to be the same letter that the expression uses, because it becomes the field's Tag: 'B'
    // is stored as 66. With 0 the Tag stays 0.
    char alias;
    const char* expressao;
    // Must match the name the select returns, that is, the word after "as" or the bare column name
    // when there is none. The field is defined under this name, apart from the expression.
    const char* nome;
};

// One row of the query catalogue, in plain literals; MontaModelo turns it into a ModeloConsulta.
// The lists inside it are parted by semicolons.
struct DefConsulta {
    // Serves as the lookup key in Modelo and as the component's object name. It has to be unique,
    // because a second entry with the same name would replace the first in the hash.
    const char* nome;
    const char* tabela;         // table read
    const char* atualizacao;    // table written; empty: read-only
    // Compared name by name with the read columns, so a key column that is missing from the column
    // list is passed over without any error and no field gets the key flag for it.
    const char* chave;
    const char* colunas;        // null: every column of the table
    bool comAlias;              // the table is A, with joins
    std::vector<Exibicao> exibicao;
    // Has to begin with a space: it is appended straight after the table alias, and MontaModelo
    // looks for the join words with their leading space when it breaks the lines.
    const char* juncoes;
    // A single "*" stands for the whole query, as in DSBancoHoras. Names of joined display fields
    // can be listed too, as DSAvisoPrevio does with DT_ADMISSAO.
    const char* semTag;         // fields whose Tag stays 0
    bool total;                 // calculated VR_TOTAL
};

// An inner join, so a row whose MATRICULA has no EMPREGADO record does not show up in the query.
// The alias B fixed here is what kNoEmpregado and kStEmpregado refer to.
const char* const kEmpregado = " inner join EMPREGADO B on B.MATRICULA = A.MATRICULA";
// The employer beside the employee, for the lists that mix every employer's rows.
const char* const kEmpregadoEmpregador = " inner join EMPREGADO B on B.MATRICULA = A.MATRICULA"
                                         " inner join EMPREGADOR C on C.ID_EMPREGADOR = B.ID_EMPREGADOR";
// Usable only where C is EMPREGADOR, as in kEmpregadoEmpregador. In DSEmpregado the employer is B
// and C is FUNCAO, which is why that query spells out its own NO_EMPREGADOR instead of using this
// one.
const Exibicao kNoEmpregador{'C', "C.NOME as NO_EMPREGADOR", "NO_EMPREGADOR"};
const Exibicao kNoEmpregado{'B', "B.NOME as NO_EMPREGADO", "NO_EMPREGADO"};
const Exibicao kStEmpregado{'B', "B.SITUACAO as ST_EMPREGADO", "ST_EMPREGADO"};

// The catalogue of queries, built on the first call and kept for the whole run. It holds no
// filters: the three LICENCA queries (DSLicencaNaoRemunerada, DSLicencaRemunerada and
// DSAcidenteTrabalho) have the same table, key and joins, so they start with identical text and
// differ here only in name.
const std::vector<DefConsulta>& Consultas()
{
    // Values are matched to DefConsulta by position, so a member added in the middle of the struct
    // shifts the rest of each row. Optional relations such as RUBRICA, MUNICIPIO and PAIS use left
    // outer joins, which keep the main row and give nulls for the joined fields; an inner join
    // there would hide, for instance, a movement without a matching rubric.
    static const std::vector<DefConsulta> d = {
        {"DSEmpregador", "EMPREGADOR", "EMPREGADOR", "ID_EMPREGADOR", nullptr, false, {}, "", "", false},
        {"DSEmpregado", "EMPREGADO", "EMPREGADO", "MATRICULA", nullptr, true,
         {{'B', "B.NOME as NO_EMPREGADOR", "NO_EMPREGADOR"},
          {'B', "B.CPF as CPF_EMPREGADOR", "CPF_EMPREGADOR"},
          {'C', "C.DESCRICAO as DE_FUNCAO", "DE_FUNCAO"},
          {'D', "D.NOME as NO_MUNICIPIO", "NO_MUNICIPIO"},
          {'E', "E.NOME as NO_PAIS_NASCIMENTO", "NO_PAIS_NASCIMENTO"},
          {'F', "F.NOME as NO_PAIS_NACIONALIDADE", "NO_PAIS_NACIONALIDADE"}},
         " inner join EMPREGADOR B on B.ID_EMPREGADOR = A.ID_EMPREGADOR"
         " inner join FUNCAO C on C.ID_FUNCAO = A.ID_FUNCAO"
         " left outer join MUNICIPIO D on D.ID_MUNICIPIO = A.ID_MUNICIPIO"
         " left outer join PAIS E on E.ID_PAIS = A.ID_PAIS_NASCIMENTO"
         " left outer join PAIS F on F.ID_PAIS = A.ID_PAIS_NACIONALIDADE",
         "CARGA_HORARIA_SEMANAL", false},
        {"DSFuncao", "FUNCAO", "FUNCAO", "ID_FUNCAO", nullptr, false, {}, "", "", false},
        {"DSRubrica", "RUBRICA", "RUBRICA", "ID_GRUPO;ID_SUBGRUPO", nullptr, false, {}, "", "", false},
        {"DSFalta", "FALTA", "FALTA", "MATRICULA;DATA", nullptr, true, {kNoEmpregado, kStEmpregado}, kEmpregado, "",
         false},
        {"DSMovimento", "MOVIMENTO", "MOVIMENTO", "MATRICULA;ID_MOVIMENTO", nullptr, true,
         {kNoEmpregado, kStEmpregado, {'C', "C.IC_INSS", "IC_INSS"}, {'C', "C.IC_IRRF", "IC_IRRF"},
          {'C', "C.IC_FGTS", "IC_FGTS"}},
         " inner join EMPREGADO B on B.MATRICULA = A.MATRICULA"
         " left outer join RUBRICA C on C.ID_RUBRICA = A.ID_RUBRICA",
         "TRIBUTACAO", false},
        {"DSValeTransporte", "VALE_TRANSPORTE", "VALE_TRANSPORTE", "MATRICULA;ID_MOVIMENTO", nullptr, true,
         {kNoEmpregado, kStEmpregado, {'C', "C.IC_INSS", "IC_INSS"}, {'C', "C.IC_IRRF", "IC_IRRF"},
          {'C', "C.IC_FGTS", "IC_FGTS"}},
         " inner join EMPREGADO B on B.MATRICULA = A.MATRICULA"
         " left outer join RUBRICA C on C.ID_RUBRICA = A.ID_RUBRICA",
         "TRIBUTACAO;IC_INSS;IC_IRRF;IC_FGTS", false},
        {"DSAlteracaoSalarial", "ALTERACAO_SALARIAL", "ALTERACAO_SALARIAL", "MATRICULA;DT_ALTERACAO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "", false},
        {"DSLicencaMaternidade", "LICENCA_MATERNIDADE", "LICENCA_MATERNIDADE", "MATRICULA;DT_INICIO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "DT_PARTO;DT_FIM_ESTABILIDADE", false},
        {"DSAuxilioDoenca", "AUXILIO_DOENCA", "AUXILIO_DOENCA", "MATRICULA;DT_INICIO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "", false},
        {"DSAvisoPrevio", "AVISO_PREVIO", "AVISO_PREVIO", "MATRICULA", nullptr, true,
         {kNoEmpregado, kStEmpregado, {'B', "B.DT_ADMISSAO", "DT_ADMISSAO"}}, kEmpregado, "DT_ADMISSAO", false},
        {"DSSalarioMinimo", "SALARIO_MINIMO", "SALARIO_MINIMO", "UF;DATA", nullptr, false, {}, "", "", false},
        {"DSGPS", "GPS", "GPS", "MATRICULA;ANO_REFERENCIA;MES_REFERENCIA;ID_REFERENCIA", nullptr, true,
         {kNoEmpregado, kStEmpregado, kNoEmpregador}, kEmpregadoEmpregador, "VR_SALARIO_FAMILIA", false},
        {"DSDARF", "DARF", "DARF", "MATRICULA;ANO_REFERENCIA;MES_REFERENCIA;ID_REFERENCIA", nullptr, true,
         {kNoEmpregado, kStEmpregado, kNoEmpregador}, kEmpregadoEmpregador, "", false},
        // The vacation rows are written (when at all) where they are read.
        {"DSFerias", "FERIAS_X", "FERIAS_X", "MATRICULA;ANO;MES;FRACAO", kColunasFerias, true,
         {kNoEmpregado, kStEmpregado, {'B', "B.DT_ADMISSAO", "DT_ADMISSAO"}, {'B', "B.DT_DEMISSAO", "DT_DEMISSAO"}},
         kEmpregado, "", false},
        {"DSHistoricoDecimo", "DECIMO", "", "MATRICULA;ID_PARCELA;ANO",
         "MATRICULA;ID_PARCELA;ANO;MES;QT_DIAS_TRABALHADOS;QT_FALTAS;QT_DIAS_AUXILIO_DOENCA;"
         "QT_DIAS_LICENCA_MATERNIDADE;PC_INSS_EMPREGADO;PC_INSS_EMPREGADOR;VR_INSS_EMPREGADOR;MSG_EMPREGADO;"
         "MSG_EMPREGADOR",
         true, {kNoEmpregado, kStEmpregado, {'B', "B.IC_IMPORTACAO", "IC_IMPORTACAO"}}, kEmpregado, "", false},
        {"DSHistoricoFerias", "FERIAS_X", "", "MATRICULA;ANO;MES;FRACAO", nullptr, true,
         {kNoEmpregado, kStEmpregado, {'B', "B.IC_IMPORTACAO", "IC_IMPORTACAO"}}, kEmpregado,
         "CARGA_HORARIA_SEMANAL;IC_PROCESSAMENTO", false},
        {"DSHistoricoRescisoes", "RESCISAO", "", "MATRICULA",
         "MATRICULA;INICIATIVA;TIPO;MOTIVO;DT_AVISO_PREVIO;DT_RESCISAO;PC_FGTS;VR_SALDO_FGTS;VR_MULTA_FGTS;"
         "VR_FGTS_MES_ANTERIOR;VR_FGTS_MES_RESCISAO;VR_FGTS_AVISO_INDENIZADO;QT_DIAS_MES_ANTERIOR;"
         "QT_DIAS_MES_RESCISAO;QT_AVOS_DECIMO;QT_AVOS_FERIAS;CO_AFASTAMENTO;PC_INSS_EMPREGADO;PC_INSS_EMPREGADOR;"
         "VR_INSS_EMPREGADOR_SALARIO;VR_INSS_EMPREGADOR_DECIMO;DT_VENCIMENTO_FGTS;SALARIO_BASE_RESCISAO;"
         "IC_REPOSICAO_VAGA;QT_DIAS_AVISO",
         true,
         {kNoEmpregado, {'B', "B.IC_IMPORTACAO", "IC_IMPORTACAO"}, {'B', "B.DT_ADMISSAO", "DT_ADMISSAO"},
          {0, "cast(A.DT_RESCISAO as date) - cast(B.DT_ADMISSAO as date) + 1 as TEMPO_SERVICO", "TEMPO_SERVICO"}},
         kEmpregado, "INICIATIVA;TIPO", false},
        {"DSHistoricoSalarios", "SALARIO", "", "MATRICULA;ANO;MES",
         "MATRICULA;ANO;MES;QT_DIAS_SALARIO;QT_FALTAS;QT_DIAS_FERIAS;QT_DIAS_AUXILIO_DOENCA;"
         "QT_DIAS_LICENCA_MATERNIDADE;PC_INSS_EMPREGADO;PC_INSS_EMPREGADOR;VR_INSS_EMPREGADOR;MSG_EMPREGADO;"
         "MSG_EMPREGADOR",
         true, {kNoEmpregado, kStEmpregado, {'B', "B.IC_IMPORTACAO", "IC_IMPORTACAO"}}, kEmpregado, "", false},
        {"DSHoraExtra", "HORA_EXTRA", "HORA_EXTRA", "MATRICULA;DATA;PERIODO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "OJ394", true},
        {"DSJornada", "JORNADA", "JORNADA", "MATRICULA;DIA_SEMANA", nullptr, true, {kNoEmpregado}, kEmpregado, "",
         false},
        {"DSAdicionalNoturno", "ADICIONAL_NOTURNO", "ADICIONAL_NOTURNO", "MATRICULA;ANO;MES", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "OJ394", true},
        {"DSMunicipio", "MUNICIPIO", "MUNICIPIO", "ID_MUNICIPIO", nullptr, false, {}, "", "", false},
        {"DSBancoHoras", "BANCO_HORAS", "BANCO_HORAS", "MATRICULA;DATA", nullptr, true, {kNoEmpregado, kStEmpregado},
         kEmpregado, "*", false},
        {"DSPais", "PAIS", "PAIS", "ID_PAIS", nullptr, false, {}, "", "", false},
        {"DSDependente", "DEPENDENTE", "DEPENDENTE", "MATRICULA;ID_DEPENDENTE", nullptr, true, {kNoEmpregado},
         kEmpregado, "", false},
        {"DSLicencaNaoRemunerada", "LICENCA", "LICENCA", "MATRICULA;TIPO;DT_INICIO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "", false},
        {"DSLicencaRemunerada", "LICENCA", "LICENCA", "MATRICULA;TIPO;DT_INICIO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "", false},
        {"DSAcidenteTrabalho", "LICENCA", "LICENCA", "MATRICULA;TIPO;DT_INICIO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "", false},
        {"DSPeriodoAquisitivo", "PERIODO_AQUISITIVO", "PERIODO_AQUISITIVO", "MATRICULA;DT_INICIO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "", false},
        {"DSPensaoAlimenticia", "PENSAO_ALIMENTICIA", "PENSAO_ALIMENTICIA", "MATRICULA;ID_BENEFICIARIO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "", false},
        {"DSSuspensaoContrato", "SUSPENSAO_CONTRATO", "SUSPENSAO_CONTRATO", "MATRICULA;ID_ACORDO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "", false},
        {"DSReducaoJornada", "REDUCAO_JORNADA", "REDUCAO_JORNADA", "MATRICULA;ID_ACORDO", nullptr, true,
         {kNoEmpregado, kStEmpregado}, kEmpregado, "", false},
    };
    return d;
}

// Picks the column list in three steps: the query's own list, then the special case of
// DSHistoricoFerias, then the list of the whole table.
QString ColunasConsulta(const DefConsulta& d)
{
    if (d.colunas) return QString::fromLatin1(d.colunas);
    // Tested by query name, not by table, because DSFerias reads the same FERIAS_X with the
    // shorter list.
    if (QString::fromLatin1(d.nome) == QLatin1String("DSHistoricoFerias"))
        return QString::fromLatin1(kColunasFerias) + QStringLiteral(";CARGA_HORARIA_SEMANAL;MSG_EMPREGADO;MSG_EMPREGADOR");
    // value() gives an empty string for a table that is not listed, and splitting that yields one
    // nameless column. A new query without its own list therefore needs its table in
    // ColunasTabela.
    return ColunasTabela().value(QString::fromLatin1(d.tabela));
}

// ---- field labels

const QHash<QString, QString>& RotulosFixos()
{
    // Whole column names whose label the word-by-word rule would not give. ID_MUNICIPIO, for
    // example, has no entry for its second word in Palavras and would come out as "Código
    // Municipio", without the accent. The accented literals are read by QString as UTF-8, so the
    // source has to be saved in that encoding.
    static const QHash<QString, QString> r = {
        {"MATRICULA", "Matrícula"},
        {"NO_EMPREGADO", "Empregado"},
        {"ST_EMPREGADO", "Situação Empregado"},
        {"NO_EMPREGADOR", "Empregador"},
        {"CPF_EMPREGADOR", "CPF Empregador"},
        {"DE_FUNCAO", "Função"},
        {"NO_MUNICIPIO", "Município"},
        {"NO_PAIS_NASCIMENTO", "País de Nascimento"},
        {"NO_PAIS_NACIONALIDADE", "Nacionalidade"},
        {"ID_EMPREGADOR", "Código Empregador"},
        {"ID_FUNCAO", "Código Função"},
        {"ID_MUNICIPIO", "Código Município"},
        {"ID_PAIS", "Código País"},
        {"ID_PAIS_NASCIMENTO", "País de Nascimento"},
        {"ID_PAIS_NACIONALIDADE", "País de Nacionalidade"},
        {"ID_GRUPO", "Grupo"},
        {"ID_SUBGRUPO", "Subgrupo"},
        {"ID_RUBRICA", "Rubrica"},
        {"ID_MOVIMENTO", "Movimento"},
        {"ID_DEPENDENTE", "Dependente"},
        {"ID_BENEFICIARIO", "Beneficiário"},
        {"ID_ACORDO", "Acordo"},
        {"ID_PARCELA", "Parcela"},
        {"ID_REFERENCIA", "Referência"},
        {"IC_JUSTIFICATIVA", "Justificada"},
        {"IC_REPOUSO", "Perde Repouso"},
        {"IC_DSR", "DSR"},
        {"IC_FERIADO", "Feriado"},
        {"IC_PROCESSAMENTO", "Processamento"},
        {"IC_CARGA_HORARIA_PADRAO", "Carga Horária Padrão"},
        {"DC", "D/C"},
        {"UF", "UF"},
        {"OJ394", "OJ 394"},
        {"CBO", "CBO"},
        {"CO_IBGE", "Código IBGE"},
        {"CO_AFASTAMENTO", "Código Afastamento"},
        {"DIA_SEMANA", "Dia da Semana"},
        {"ENT_1", "Entrada 1"},
        {"SAI_1", "Saída 1"},
        {"ENT_2", "Entrada 2"},
        {"SAI_2", "Saída 2"},
        {"TEMPO_SERVICO", "Tempo de Serviço"},
        {"VR_TOTAL", "Valor Total"},
        {"PRAZO", "Prazo (dias)"},
        {"FRACAO", "Fração"},
    };
    return r;
}

// Single words of column names with their spelled-out form, mostly to restore accents and to keep
// acronyms in capitals. A word that is missing here still gets a label through the fallback in
// Rotulo.
const QHash<QString, QString>& Palavras()
{
    static const QHash<QString, QString> p = {
        {"ABATIMENTO", "Abatimento"}, {"ADICIONAL", "Adicional"}, {"ADMISSAO", "Admissão"},
        {"AFASTAMENTO", "Afastamento"}, {"AJUDA", "Ajuda"}, {"AJUSTADA", "Ajustada"}, {"ALIMENTACAO", "Alimentação"},
        {"ALTERACAO", "Alteração"}, {"ANO", "Ano"}, {"ANTERIOR", "Anterior"}, {"APOSENTADORIA", "Aposentadoria"},
        {"AQUISITIVO", "Aquisitivo"}, {"ARQUIVO", "Arquivo"}, {"ATUAL", "Atual"}, {"AUXILIO", "Auxílio"},
        {"AVISO", "Aviso"}, {"AVOS", "Avos"}, {"BAIRRO", "Bairro"}, {"BASE", "Base"},
        {"BENEFICIARIO", "Beneficiário"}, {"BLOB", "Anexo"}, {"CALCULO", "Cálculo"}, {"CARGA", "Carga"},
        {"CELULAR", "Celular"}, {"CEI", "CEI"}, {"CEP", "CEP"}, {"CIDADE", "Cidade"}, {"CIVIL", "Civil"},
        {"COMPENSATORIA", "Compensatória"}, {"CONCEDIDOS", "Concedidos"}, {"CONTATO", "Contato"},
        {"CONTRATO", "Contrato"}, {"CONVERTIDOS", "Convertidos"}, {"CORRIDOS", "Corridos"}, {"CPF", "CPF"},
        {"CRIACAO", "Criação"}, {"CTPS", "CTPS"}, {"CUMPRIDOS", "Cumpridos"}, {"DATA", "Data"}, {"DDD", "DDD"},
        {"DECIMO", "13º"}, {"DEDUCAO", "Dedução"}, {"DEMISSAO", "Demissão"}, {"DEPENDENTES", "Dependentes"},
        {"DESCRICAO", "Descrição"}, {"DIA", "Dia"}, {"DIAS", "Dias"}, {"DIURNAS", "Diurnas"}, {"DOBRADA", "Dobrada"},
        {"DOBRADAS", "Dobradas"}, {"DOENCA", "Doença"}, {"DOMINGOS", "Domingos"}, {"DSR", "DSR"},
        {"EMAIL", "E-mail"}, {"EMPREGADO", "Empregado"}, {"EMPREGADOR", "Empregador"}, {"EMPREGO", "Emprego"},
        {"ENCARGOS", "Encargos"}, {"ESTABILIDADE", "Estabilidade"}, {"ESTADO", "Estado"}, {"EXTINCAO", "Extinção"},
        {"FAMILIA", "Família"}, {"FERIADOS", "Feriados"}, {"FERIAS", "Férias"}, {"FGTS", "FGTS"}, {"FIM", "Fim"},
        {"FINAL", "Final"}, {"FIXO", "Fixo"}, {"FALTAS", "Faltas"}, {"GESTANTE", "Gestante"}, {"GPS", "GPS"},
        {"GRAU", "Grau"}, {"HISTORICO", "Histórico"}, {"HORA", "Hora"}, {"HORAS", "Horas"}, {"IDADE", "Idade"},
        {"IMPORTACAO", "Importação"}, {"IMPORTADA", "Importada"}, {"INCIDENCIA", "Incidência"}, {"INDENIZADO", "Indenizado"},
        {"INDENIZADOS", "Indenizados"}, {"INI", "Início"}, {"INICIATIVA", "Iniciativa"}, {"INICIAL", "Inicial"},
        {"INICIO", "Início"}, {"INSS", "INSS"}, {"INSTRUCAO", "Instrução"}, {"IR", "IR"}, {"IRRF", "IRRF"},
        {"JUROS", "Juros"}, {"JUSTIFICATIVA", "Justificativa"}, {"LICENCA", "Licença"}, {"LIMITE", "Limite"}, {"LINHA", "Linha"},
        {"LOCAL", "Local"}, {"LOGRADOURO", "Logradouro"}, {"MAE", "Mãe"}, {"MATERNIDADE", "Maternidade"},
        {"MENSAL", "Mensal"}, {"MES", "Mês"}, {"MINUTOS", "Minutos"}, {"MORADIA", "Moradia"}, {"MOTIVO", "Motivo"},
        {"MOVIMENTO", "Movimento"}, {"MOVIMENTOS", "Movimentos"}, {"MSG", "Mensagem"}, {"MULTA", "Multa"},
        {"NASCIMENTO", "Nascimento"}, {"NIT", "NIT"}, {"NOME", "Nome"}, {"NORMAL", "Normal"}, {"NOTURNA", "Noturna"},
        {"NOTURNAS", "Noturnas"}, {"NOTURNO", "Noturno"}, {"NUMERO", "Número"}, {"OBSERVACAO", "Observação"},
        {"OCORRENCIA", "Ocorrência"}, {"OPCAO", "Opção"}, {"PAGAMENTO", "Pagamento"}, {"PAI", "Pai"},
        {"PARTO", "Parto"}, {"PASEP", "PASEP"}, {"PERIODO", "Período"}, {"PIS", "PIS"}, {"PRAZO", "Prazo"},
        {"PREVISTOS", "Previstos"}, {"PRIMEIRO", "Primeiro"}, {"PRINCIPAL", "Principal"},
        {"PRORROGACAO", "Prorrogação"}, {"QUANTIDADE", "Quantidade"}, {"RACA", "Raça"}, {"RECOLHIMENTO", "Recolhimento"},
        {"REDUCAO", "Redução"}, {"REDUZIDA", "Reduzida"}, {"REDUZIDO", "Reduzido"}, {"REF", "Referência"},
        {"REFERENCIA", "Referência"}, {"REFLEXO", "Reflexo"}, {"REMUNERADO", "Remunerado"}, {"REPOSICAO", "Reposição"},
        {"REPOUSO", "Repouso"}, {"RESCISAO", "Rescisão"}, {"RG", "RG"}, {"SALARIAL", "Salarial"},
        {"SALARIO", "Salário"}, {"SALDO", "Saldo"}, {"SEGUINTE", "Seguinte"}, {"SEMANAL", "Semanal"},
        {"SERIE", "Série"}, {"SEXO", "Sexo"}, {"SF", "Salário-Família"}, {"SITUACAO", "Situação"},
        {"TELEFONE", "Telefone"}, {"TEXTO", "Texto"}, {"TIPO", "Tipo"}, {"TRABALHADOS", "Trabalhados"},
        {"TRANSPORTE", "Transporte"}, {"TRIBUTACAO", "Tributação"}, {"UF", "UF"}, {"UNITARIO", "Unitário"},
        {"UTEIS", "Úteis"}, {"VAGA", "Vaga"}, {"VALE", "Vale"}, {"VALOR", "Valor"}, {"VENCIMENTO", "Vencimento"},
        {"WORKSPACE", "Pasta"}, {"CAUSA", "Causa"}, {"HORARIA", "Horária"}, {"PREVIO", "Prévio"},
        {"ULTIMO", "Último"},
    };
    return p;
}

// A Portuguese label built from the column name: the prefix says what kind of
// value it is, the words are spelled out.
QString Rotulo(const QString& campo)
{
    // A fixed label wins over the rule below, so an entry in RotulosFixos is the way to change one
    // column without touching the others that share its words.
    if (auto it = RotulosFixos().find(campo); it != RotulosFixos().end()) return it.value();
    static const QHash<QString, QString> prefixos = {
        {"DT", "Data"}, {"VR", "Valor"}, {"QT", "Qtde"}, {"PC", "%"}, {"NU", "Número"}, {"TP", "Tipo"},
        {"CO", "Código"}, {"ID", "Código"}, {"NO", "Nome"}, {"DE", "Descrição"}, {"ST", "Situação"},
        {"HO", "Horas"}, {"HE", "HE"}, {"ENT", "Entrada"}, {"SAI", "Saída"}, {"IC", ""}};
    // Traced for VR_INSS_EMPREGADO: the parts are VR, INSS and EMPREGADO; VR is a prefix and gives
    // "Valor", the other two come from Palavras, and the label is "Valor INSS Empregado".
    QStringList partes = campo.split(u'_', Qt::SkipEmptyParts);
    QStringList r;
    for (int i = 0; i < partes.size(); ++i) {
        const QString& p = partes[i];
        // A prefix counts only in first place and only when more words follow. In PC_HO_NORMAL, PC
        // becomes "%" but HO, being second, is not expanded to "Horas"; the label is "% HO
        // Normal".
        if (i == 0 && partes.size() > 1 && prefixos.contains(p)) {
            // IC maps to an empty text: it is dropped from the label, and the test keeps join from
            // leaving a leading space. IC_IMPORTACAO becomes "Importação".
            if (!prefixos.value(p).isEmpty()) r << prefixos.value(p);
            continue;
        }
        // Unlisted parts of one or two characters, or starting with a digit, stay as they are, so
        // SALDO_HORAS_1 ends in "1". Longer ones keep the first letter and go to lower case:
        // PERCENTUAL becomes "Percentual". That suffices for words without accents; the others
        // belong in Palavras.
        if (auto it = Palavras().find(p); it != Palavras().end()) r << it.value();
        else if (p.size() <= 2 || p.front().isDigit()) r << p;
        else r << p.left(1) + p.mid(1).toLower();
    }
    return r.join(u' ');
}

// Decides which fields get the two-decimal money format. Names without the VR_ prefix are compared
// whole, so SALARIO is money while IC_SALARIO, a different column, is not.
bool EhMoeda(const QString& campo)
{
    static const QStringList valores = {"SALARIO", "VALOR", "SALARIO_ATUAL", "SALARIO_HORA", "SALARIO_REDUZIDO",
                                        "SALARIO_BASE_RESCISAO", "AJUDA_COMPENSATORIA"};
    return campo.startsWith(QLatin1String("VR_")) || valores.contains(campo);
}

// What a query is made of, worked out once per run: every module creates all of
// them and modules are created per window and per calculation.
struct CampoModelo {
    // One field of a query, ready to be copied into a TField without working out label or format
    // again.
    QString nome, rotulo, formato;
    // The character code of the table alias, such as 65 for 'A' or 66 for 'B', or 0 when the field
    // has no alias or is listed in semTag.
    int tag;
    unsigned flags;
};

// The finished form of a DefConsulta. It is shared by the modules and only read after it is built.
struct ModeloConsulta {
    QString sql, atualizacao;
    QStringList linhas;   // sql as the query keeps it, split once for every module
    // Kept in select order: the table's own columns first, then the display columns.
    std::vector<CampoModelo> campos;
    bool total = false;
};

// Works out everything about a query that does not depend on the module. For DSFalta it gives 11
// fields: the nine columns of FALTA, tagged 65, with MATRICULA and DATA also flagged as key, then
// NO_EMPREGADO and ST_EMPREGADO, tagged 66 and without update flags.
ModeloConsulta MontaModelo(const DefConsulta& def)
{
    ModeloConsulta m;
    m.atualizacao = QString::fromLatin1(def.atualizacao);
    m.total = def.total;
    const QStringList colunas = ColunasConsulta(def).split(u';');
    const QStringList chave = QString::fromLatin1(def.chave).split(u';');
    const QString semTag = QString::fromLatin1(def.semTag);
    const QStringList semTagLista = semTag.split(u';', Qt::SkipEmptyParts);
    // Adds one field to the model, in step with the select list that the two loops below build.
    auto campo = [&](const QString& nome, char alias, unsigned flags) {
        // Three things leave the Tag at 0: no alias, a semTag of "*", or the field's name in
        // semTag. So IC_INSS has Tag 67 in DSMovimento, but 0 in DSValeTransporte, which lists it.
        const bool comTag = alias != 0 && semTag != QLatin1String("*") && !semTagLista.contains(nome);
        m.campos.push_back({nome, Rotulo(nome), EhMoeda(nome) ? QStringLiteral("#,##0.00") : QString(),
                            comTag ? int(alias) : 0, flags});
    };

    QStringList lista;
    for (const QString& c : colunas) {
        // Columns need the A. prefix once there are joins, because names such as MATRICULA exist
        // in both tables and would be ambiguous.
        lista << (def.comAlias ? QStringLiteral("A.") + c : c);
        // The table's own columns take part in updates and in the where clause, and key columns
        // are marked as such too. The lookup in the list matches whole names, so MES in a key does
        // not also mark MES_REFERENCIA.
        campo(c, def.comAlias ? 'A' : 0, pfInUpdate | pfInWhere | (chave.contains(c) ? pfInKey : 0u));
    }
    // Joined columns and expressions get no flags at all: they do not belong to the table being
    // written and must stay out of the update statement.
    for (const Exibicao& e : def.exibicao) {
        lista << QString::fromLatin1(e.expressao);
        campo(QString::fromLatin1(e.nome), e.alias, 0);
    }
    // The seven spaces after each line break put the columns under the first one, just past
    // "select ".
    m.sql = QStringLiteral("select ") + lista.join(QStringLiteral(",\n       ")) + QStringLiteral("\n  from ") +
            QString::fromLatin1(def.tabela);
    if (def.comAlias) m.sql += QStringLiteral(" A");
    QString juncoes = QString::fromLatin1(def.juncoes);
    // Each join on a line of its own.
    juncoes.replace(QStringLiteral(" inner join "), QStringLiteral("\n inner join "));
    // The replaced text holds the searched words again, but replace does not rescan what it has
    // just inserted, so each join is broken once.
    juncoes.replace(QStringLiteral(" left outer join "), QStringLiteral("\n  left outer join "));
    m.sql += juncoes;
    // A throwaway query turns the text into lines, so the stored form is the one the component
    // itself produces.
    TADQuery modelo;
    modelo.SetSQLText(m.sql);
    m.linhas = modelo.SQL;
    return m;
}

// Finds the model by query name. The name has to be in Consultas(): the assert checks this in
// debug builds only, and there is no fallback for an unknown one.
const ModeloConsulta& Modelo(const char* nome)
{
    // The first call builds the models of the whole catalogue. Initialization of a local static is
    // thread-safe in C++, so modules created at once in several threads wait for one build;
    // afterwards the hash is constant and the returned references stay valid.
    static const QHash<QString, ModeloConsulta> modelos = [] {
        QHash<QString, ModeloConsulta> h;
        for (const DefConsulta& d : Consultas()) h.insert(QString::fromLatin1(d.nome), MontaModelo(d));
        return h;
    }();
    const auto it = modelos.find(QString::fromLatin1(nome));
    Q_ASSERT(it != modelos.end());
    return it.value();
}

} // namespace

// Creates one query for a module and fills it from the shared model. The connection and both
// transactions are read from dono right here, so they must already be set on the module when this
// is called.
TADQuery* TfDAC::CriaConsulta(TfDAC* dono, const char* nome)
{
    const ModeloConsulta& m = Modelo(nome);
    auto* q = new TADQuery(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->Connection = dono->ADConnection;
    q->Transaction = dono->ADDefaultTransaction;
    q->UpdateTransaction = dono->ADUpdateTransaction;
    q->UpdateOptions.UpdateTableName = m.atualizacao;
    // A query without a table to write, such as the DSHistorico ones, is made read-only instead of
    // being left without an update target.
    q->UpdateOptions.ReadOnly = m.atualizacao.isEmpty();
    for (const CampoModelo& c : m.campos) {
        TField& f = q->DefinicaoCampo(c.nome);
        f.DisplayLabel = c.rotulo;
        f.DisplayFormat = c.formato;
        f.Tag = c.tag;
        f.ProviderFlags = c.flags;
    }
    // The lines are copied, so a query that later changes its own text does not alter the model
    // used by the next module.
    q->SQL = m.linhas;

    // Holds for DSHoraExtra and DSAdicionalNoturno, whose tables have no such column. GPS and DARF
    // read a stored VR_TOTAL and leave the mark off, so the name is not defined twice.
    if (m.total) {
        TField& f = q->DefineCampoCalculado(QStringLiteral("VR_TOTAL"), ftFloat);
        f.DisplayLabel = Rotulo(QStringLiteral("VR_TOTAL"));
        f.DisplayFormat = QStringLiteral("#,##0.00");
        // Neither tag nor flags: the value exists only in memory and must not be sent to the
        // database.
        f.Tag = 0;
        f.ProviderFlags = 0;
        // Settled once, at creation, so the handler does not compare names for each record.
        // Whatever is not DSHoraExtra goes to the DSAdicionalNoturno handler, which reads
        // VR_ADICIONAL; a third query with a total would need its own branch.
        const bool horaExtra = qstrcmp(nome, "DSHoraExtra") == 0;
        // Captures the module as a plain pointer, so the query must not calculate fields after its
        // module is gone.
        q->OnCalcFields = [dono, horaExtra](TDataSet* ds) {
            horaExtra ? dono->DSHoraExtraCalcFields(ds) : dono->DSAdicionalNoturnoCalcFields(ds);
        };
    }
    return q;
}

// Builds an in-memory table with the fields of an agreement. The two shapes share the first four
// fields and the last one; only MTReducaoCovid has the reduction percentage and the hourly and
// reduced salaries, and any other name gets the shorter shape.
TADMemTable* TfDAC::CriaTabelaMemoria(TfDAC* dono, const char* nome)
{
    auto* t = new TADMemTable(dono);
    t->setObjectName(QString::fromLatin1(nome));
    t->CheckRequired = false;
    t->AddField(QStringLiteral("RecId"), ftInteger);
    t->AddField(QStringLiteral("Matricula"), ftInteger);
    t->AddField(QStringLiteral("Id_Acordo"), ftInteger);
    t->AddField(QStringLiteral("Dt_Vigencia"), ftDate);
    // Salario_Atual is added in both branches, not once outside them, because in the longer shape
    // it comes after Pc_Reducao and the fields are created in the order of these calls.
    if (qstrcmp(nome, "MTReducaoCovid") == 0) {
        t->AddField(QStringLiteral("Pc_Reducao"), ftFloat);
        t->AddField(QStringLiteral("Salario_Atual"), ftFloat);
        t->AddField(QStringLiteral("Salario_Hora"), ftFloat);
        t->AddField(QStringLiteral("Salario_Reduzido"), ftFloat);
    } else {
        t->AddField(QStringLiteral("Salario_Atual"), ftFloat);
    }
    t->AddField(QStringLiteral("Ajuda_Compensatoria"), ftFloat);
    return t;
}

// Fills VR_TOTAL for an overtime record from two stored values. The sum is rounded, not each part:
// 150.00 in VR_HORAS and 30.00 in VR_REFLEXO_DSR give 180.00.
void TfDAC::DSHoraExtraCalcFields(TDataSet* DataSet)
{
    DataSet->FieldByName(QStringLiteral("VR_TOTAL"))
        ->SetAsFloat(ArredondaValor(DataSet->FieldByName(QStringLiteral("VR_HORAS"))->AsFloat() +
                                        DataSet->FieldByName(QStringLiteral("VR_REFLEXO_DSR"))->AsFloat(),
                                    2));
}

// Same rule as for overtime, but starting from VR_ADICIONAL, since this table has no VR_HORAS.
void TfDAC::DSAdicionalNoturnoCalcFields(TDataSet* DataSet)
{
    DataSet->FieldByName(QStringLiteral("VR_TOTAL"))
        ->SetAsFloat(ArredondaValor(DataSet->FieldByName(QStringLiteral("VR_ADICIONAL"))->AsFloat() +
                                        DataSet->FieldByName(QStringLiteral("VR_REFLEXO_DSR"))->AsFloat(),
                                    2));
}

// Completes the module's setup, then checks the transaction counter at most until a database has
// passed once. A database is remembered only after passing, so an unconnected module or an
// exceeded limit leaves the check to be made again by the next module.
void TfDAC::DataModuleCreate()
{
    // The base module listed its query texts before these queries existed.
    MontaSelectText();
    if (!ADConnection->Connected()) return;
    // The counter moves by a few thousand a day, while a calculation creates several
    // short-lived modules per employee and the monitoring snapshot behind the check is
    // one of the costliest reads there is: each database is checked once per run.
    static QMutex guarda;
    static QSet<QString> verificados;
    // Server and database together form the key, since the same database path can exist on two
    // servers.
    const QString banco = ADConnection->ParamValue(QStringLiteral("Server")) + u'|' +
                          ADConnection->ParamValue(QStringLiteral("Database"));
    {
        // The lock covers only the lookup. It is released before the counter is read and before a
        // message may appear, so other threads are not held up by either. Two threads may then
        // check the same database at once, which costs a second read but does no harm, as
        // inserting into the set twice changes nothing.
        QMutexLocker l(&guarda);
        if (verificados.contains(banco)) return;
    }
    if (TransacoesExcedidas(GetNextTransaction())) return;
    QMutexLocker l(&guarda);
    verificados.insert(banco);
}

// Tells whether the counter is past the limit and, if so, warns the user and ends the application.
// A caller has to stop its own work on true, as DataModuleCreate does.
bool TransacoesExcedidas(qint64 AProximaTransacao)
{
    // The limit itself is still accepted: 2146000000 returns false and 2146000001 returns true.
    // The message below repeats the figure as text, so both have to change together.
    if (AProximaTransacao <= 2146000000) return false;
    plat::seam().Mensagem({plat::TipoDialogo::Personalizado, QCoreApplication::applicationName(),
                           QStringLiteral("A quantidade de transações superou 2.146.000.000.\r\n"
                                          "Faça um backup da base de dados.\r\n"
                                          "Faça (em seguida) um restore da base de dados.\r\n"
                                          "Por segurança, a aplicação não será executada!"),
                           plat::mbOK, plat::mbOK});
    TerminaAplicacao();
    return true;
}

// Hands the caller a name and a function that creates the module; nothing is created at this
// point.
void RegistraModuloDadosProduto(const std::function<void(const QString&, std::function<void()>)>& registra)
{
    registra(QStringLiteral("TfDAC"), [] {
        // The application object is looked up when the factory runs, not at registration, so it
        // has to exist by then. As the parent, it deletes the module at shutdown if nothing else
        // has done so before.
        fDAC = new TfDAC(QCoreApplication::instance());
        fDAC->setObjectName(QStringLiteral("fDAC"));
        // Keeps the global from pointing at a deleted module. It clears fDAC without checking
        // which instance has died, so it relies on there being one module from this factory at a
        // time.
        QObject::connect(fDAC, &QObject::destroyed, [] { fDAC = nullptr; });
    });
}
