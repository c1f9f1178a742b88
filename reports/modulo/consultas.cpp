#include "reports/modulo/consultas.h"
#include "reports/motor/relatorio.h"
#include "core/dados/dataset.h"
#include "core/dados/uxdac.h"
#include "platform/excecao.h"

namespace relatorios {

namespace {

struct Modelo {
    const char* componente;
    const char* usuario;
    const char* sql;      // queries only
    const char* campos;   // memory tables only: "NOME:tipo ...", see DeclaraCampos
};

// The joins are those of the schema's foreign keys; a report method appends its
// where clause (and any order) to these texts.
const Modelo Modelos[] = {
    {"DSGPS", "frxDBGPS",
     "select NOME, LOGRADOURO, BAIRRO, CIDADE, ESTADO, CEP, DDD, TELEFONE_FIXO, NIT, PIS_PASEP\n"
     "  from EMPREGADO",
     nullptr},
    {"DSDARF", "frxDBDARF",
     "select A.NOME as NO_EMPREGADO, A.DDD as DDD_EMPREGADO, A.TELEFONE_FIXO as TEL_EMPREGADO,\n"
     "       A.CPF as CPF_EMPREGADO, B.NOME as NO_EMPREGADOR, B.DDD as DDD_EMPREGADOR,\n"
     "       B.TELEFONE_FIXO as TEL_EMPREGADOR, B.CPF as CPF_EMPREGADOR\n"
     "  from EMPREGADO A\n"
     "  join EMPREGADOR B on B.ID_EMPREGADOR = A.ID_EMPREGADOR",
     nullptr},
    {"DSContrachequeSalarios", "frxDBContrachequeSalarios",
     "select A.MATRICULA, A.ANO, A.MES, A.ID_ITEM, A.ID_RUBRICA, A.DESCRICAO as DE_RUBRICA, A.VR_RUBRICA,\n"
     "       A.DC, A.TRIBUTACAO, B.NOME as NO_EMPREGADO, B.SALARIO, B.DT_OPCAO_FGTS, B.CTPS_NUMERO,\n"
     "       B.CTPS_SERIE, C.DESCRICAO as DE_FUNCAO, D.NOME as NO_EMPREGADOR, D.CPF as CPF_EMPREGADOR,\n"
     "       E.MSG_EMPREGADO, E.MSG_EMPREGADOR, E.VR_BASE_INSS, E.VR_BASE_FGTS, E.VR_BASE_IRRF, E.VR_FGTS,\n"
     "       E.QT_DEPENDENTES\n"
     "  from CONTRACHEQUE_SALARIO A\n"
     "  join EMPREGADO B on B.MATRICULA = A.MATRICULA\n"
     "  join FUNCAO C on C.ID_FUNCAO = B.ID_FUNCAO\n"
     "  join EMPREGADOR D on D.ID_EMPREGADOR = B.ID_EMPREGADOR\n"
     "  join SALARIO E on E.MATRICULA = A.MATRICULA and E.ANO = A.ANO and E.MES = A.MES",
     nullptr},
    {"DSContrachequeDecimo", "frxDBContrachequeDecimo",
     "select A.MATRICULA, A.ID_PARCELA, A.ANO, A.ID_ITEM, A.MES, A.ID_RUBRICA, A.DESCRICAO as DE_RUBRICA,\n"
     "       A.VR_RUBRICA, A.DC, A.TRIBUTACAO, B.NOME as NO_EMPREGADO, B.SALARIO, B.DT_OPCAO_FGTS,\n"
     "       B.DEPENDENTES_IR, B.CTPS_NUMERO, B.CTPS_SERIE, C.DESCRICAO as DE_FUNCAO, D.NOME as NO_EMPREGADOR,\n"
     "       D.CPF as CPF_EMPREGADOR, E.MSG_EMPREGADO, E.MSG_EMPREGADOR, E.VR_BASE_INSS, E.VR_BASE_FGTS,\n"
     "       E.VR_BASE_IRRF, E.VR_FGTS, E.QT_DEPENDENTES\n"
     "  from CONTRACHEQUE_DECIMO A\n"
     "  join EMPREGADO B on B.MATRICULA = A.MATRICULA\n"
     "  join FUNCAO C on C.ID_FUNCAO = B.ID_FUNCAO\n"
     "  join EMPREGADOR D on D.ID_EMPREGADOR = B.ID_EMPREGADOR\n"
     "  join DECIMO E on E.MATRICULA = A.MATRICULA and E.ANO = A.ANO and E.MES = A.MES\n"
     "             and E.ID_PARCELA = A.ID_PARCELA",
     nullptr},
    {"DSContrachequeFerias", "frxDBContrachequeFerias",
     "select A.MATRICULA, A.ANO, A.MES, A.FRACAO, A.ID_ITEM, A.ID_RUBRICA, A.DESCRICAO as DE_RUBRICA,\n"
     "       A.VR_RUBRICA, A.DC, A.TRIBUTACAO, B.NOME as NO_EMPREGADO, B.SALARIO, B.CTPS_NUMERO, B.CTPS_SERIE,\n"
     "       C.DESCRICAO as DE_FUNCAO, D.NOME as NO_EMPREGADOR, D.CPF as CPF_EMPREGADOR, E.MSG_EMPREGADO,\n"
     "       E.MSG_EMPREGADOR, E.VR_BASE_INSS, E.VR_BASE_FGTS, E.VR_BASE_IRRF, E.VR_FGTS, E.QT_DEPENDENTES\n"
     "  from CONTRACHEQUE_FERIAS_X A\n"
     "  join EMPREGADO B on B.MATRICULA = A.MATRICULA\n"
     "  join FUNCAO C on C.ID_FUNCAO = B.ID_FUNCAO\n"
     "  join EMPREGADOR D on D.ID_EMPREGADOR = B.ID_EMPREGADOR\n"
     "  join FERIAS_X E on E.MATRICULA = A.MATRICULA and E.ANO = A.ANO and E.MES = A.MES\n"
     "               and E.FRACAO = A.FRACAO",
     nullptr},
    // A string literal, not a name in double quotes: in dialect 3 that would be a column.
    // The incidences are the item's own (TRIBUTACAO: INSS, IRRF, FGTS), as the
    // termination set them, not the pay item's register.
    {"DSRescisao", "frxDBRescisao",
     "select A.MATRICULA, A.MOTIVO, COALESCE(A.DT_AVISO_PREVIO, A.DT_RESCISAO) as DT_AVISO_PREVIO,\n"
     "       A.DT_RESCISAO, A.VR_SALDO_FGTS, A.VR_MULTA_FGTS, A.VR_FGTS_MES_ANTERIOR, A.VR_FGTS_MES_RESCISAO,\n"
     "       A.VR_FGTS_AVISO_INDENIZADO, A.QT_DIAS_MES_ANTERIOR, A.QT_DIAS_MES_RESCISAO, A.QT_AVOS_DECIMO,\n"
     "       A.QT_AVOS_FERIAS, A.VR_INSS_EMPREGADOR_SALARIO, A.VR_INSS_EMPREGADOR_DECIMO,\n"
     "       A.SALARIO_BASE_RESCISAO, A.CO_AFASTAMENTO,\n"
     "       COALESCE(A.MOTIVO, A.CAUSA_AFASTAMENTO) as CAUSA_AFASTAMENTO,\n"
     "       COALESCE(A.TIPO_CONTRATO, 'Contrato de trabalho por prazo indeterminado') as TIPO_CONTRATO,\n"
     "       B.ID_ITEM, B.ID_RUBRICA, B.DESCRICAO as DE_RUBRICA, B.VR_RUBRICA, B.DC,\n"
     "       UPPER(C.NOME) as NO_EMPREGADO, C.LOGRADOURO as LOG_EMPREGADO, C.BAIRRO as BAI_EMPREGADO,\n"
     "       C.CIDADE as CID_EMPREGADO, C.ESTADO as UF_EMPREGADO, C.CEP as CEP_EMPREGADO,\n"
     "       C.CPF as CPF_EMPREGADO, C.DT_NASCIMENTO, C.CTPS_NUMERO, C.CTPS_SERIE, C.CTPS_UF, C.DT_ADMISSAO,\n"
     "       C.DT_DEMISSAO, UPPER(C.NOME_MAE) as NOME_MAE, C.NIT, C.PIS_PASEP, C.DT_OPCAO_FGTS,\n"
     "       C.DEPENDENTES_IR, D.DESCRICAO as DE_FUNCAO, UPPER(E.NOME) as NO_EMPREGADOR,\n"
     "       E.LOGRADOURO as LOG_EMPREGADOR, E.BAIRRO as BAI_EMPREGADOR, E.CIDADE as CID_EMPREGADOR,\n"
     "       E.ESTADO as UF_EMPREGADOR, E.CEP as CEP_EMPREGADOR, E.CPF as CPF_EMPREGADOR, E.CEI,\n"
     "       SUBSTRING(B.TRIBUTACAO FROM 1 FOR 1) as IC_INSS, SUBSTRING(B.TRIBUTACAO FROM 2 FOR 1) as IC_IRRF,\n"
     "       SUBSTRING(B.TRIBUTACAO FROM 3 FOR 1) as IC_FGTS\n"
     "  from RESCISAO A\n"
     "  join VERBA_RESCISORIA B on B.MATRICULA = A.MATRICULA\n"
     "  join EMPREGADO C on C.MATRICULA = A.MATRICULA\n"
     "  join FUNCAO D on D.ID_FUNCAO = C.ID_FUNCAO\n"
     "  join EMPREGADOR E on E.ID_EMPREGADOR = C.ID_EMPREGADOR",
     nullptr},
    {"DSMovimento", "frxDBMovimento",
     "select A.MATRICULA, A.ID_MOVIMENTO, A.ID_ANALITICO, A.DATA, A.VALOR, A.ID_RUBRICA, A.DESCRICAO, A.DC,\n"
     "       A.TRIBUTACAO, A.HISTORICO, EXTRACT(MONTH FROM A.DATA) as MES_REF,\n"
     "       EXTRACT(YEAR FROM A.DATA) as ANO_REF, B.NOME as NO_EMPREGADO, C.NOME as NO_EMPREGADOR,\n"
     "       C.CPF as CPF_EMPREGADOR\n"
     "  from ANALITICO A\n"
     "  join EMPREGADO B on B.MATRICULA = A.MATRICULA\n"
     "  join EMPREGADOR C on C.ID_EMPREGADOR = B.ID_EMPREGADOR",
     nullptr},
    {"DSEmpregador", "frxDBEmpregador",
     "select ID_EMPREGADOR, NOME, SEXO, DT_NASCIMENTO, ESTADO_CIVIL, LOGRADOURO, BAIRRO, CIDADE, ESTADO, CEP,\n"
     "       DDD, TELEFONE_FIXO, TELEFONE_CELULAR, EMAIL, RG, CPF, CEI\n"
     "  from EMPREGADOR",
     nullptr},
    {"DSEmpregado", "frxDBEmpregado",
     "select A.MATRICULA, A.NOME, A.SEXO, A.DT_NASCIMENTO, A.ESTADO_CIVIL, A.NOME_PAI, A.NOME_MAE,\n"
     "       A.LOGRADOURO, A.BAIRRO, A.CIDADE, A.ESTADO, A.CEP, A.DDD, A.TELEFONE_FIXO, A.TELEFONE_CELULAR,\n"
     "       A.EMAIL, A.RG, A.CTPS_NUMERO, A.CTPS_SERIE, A.CTPS_UF, A.CPF, A.NIT, A.PIS_PASEP, A.SALARIO,\n"
     "       A.DT_ADMISSAO, A.PRAZO_CONTRATO, A.PRAZO_PRORROGACAO, A.DT_FIM_CONTRATO, A.DT_OPCAO_FGTS,\n"
     "       A.DEPENDENTES_IR, A.PC_VALE_TRANSPORTE, A.PC_ALIMENTACAO, A.PC_MORADIA,\n"
     "       A.DIA_REPOUSO_REMUNERADO, A.DT_DEMISSAO, A.DT_INI_PERIODO_AQUISITIVO, A.ID_EMPREGADOR,\n"
     "       A.ID_FUNCAO, A.ARQUIVO_TEXTO, A.WORKSPACE, A.ARQUIVO_BLOB, A.CARGA_HORARIA_SEMANAL,\n"
     "       A.GRAU_INSTRUCAO, B.NOME as NO_EMPREGADOR, B.CPF as CPF_EMPREGADOR, C.DESCRICAO as DE_FUNCAO\n"
     "  from EMPREGADO A\n"
     "  join EMPREGADOR B on B.ID_EMPREGADOR = A.ID_EMPREGADOR\n"
     "  join FUNCAO C on C.ID_FUNCAO = A.ID_FUNCAO",
     nullptr},
    {"DSRelacaoDependentes", "frxDBRelacaoDependentes",
     "select A.MATRICULA, A.NOME, A.CPF, A.NIT, A.PIS_PASEP, B.NOME as NO_DEPENDENTE, B.CPF as CPF_DEPENDENTE,\n"
     "       B.DT_NASCIMENTO, B.IC_IR, B.IC_SF, B.DT_LIMITE_IR, B.DT_LIMITE_SF, C.NOME as NO_EMPREGADOR,\n"
     "       C.CPF as CPF_EMPREGADOR\n"
     "  from EMPREGADO A\n"
     "  join DEPENDENTE B on B.MATRICULA = A.MATRICULA\n"
     "  join EMPREGADOR C on C.ID_EMPREGADOR = A.ID_EMPREGADOR",
     nullptr},
    {"DSResumoHE", "frxDBResumoHE",
     "select MATRICULA, DATA, PERIODO, IC_FERIADO, DIA_SEMANA, ANO, MES, QT_DOMINGOS_MES, QT_FERIADOS_MES,\n"
     "       QT_DIAS_UTEIS_MES, SALARIO_HORA, PC_ADICIONAL, PC_NOTURNO, QT_HORAS, QT_HORAS_NOTURNAS, VR_HORAS,\n"
     "       VR_REFLEXO_DSR\n"
     "  from HORA_EXTRA",
     nullptr},

    // Types: i integer, h small integer, s<n> text of n characters, d date,
    // m money (shown "#,##0.00"), f real, t memo, b picture.
    {"MTLogo", "frxDBLogo", nullptr, "Logo:b"},
    {"cdsPrevia", "frxDBPrevia", nullptr,
     "ID:i ID_RUBRICA:s5 DESCRICAO:s80 CREDITO:s18 DEBITO:s18 INSS:s1 IRRF:s1 FGTS:s1"},
    {"cdsVerbas", "frxDBVerbas", nullptr,
     "matricula:i tipo:s17 motivo:s80 no_empregador:s60 cpf_empregador:s14 no_empregado:s60 nis_empregado:s20 "
     "dt_admissao:d dt_rescisao:d dt_pagamento:d dt_projetada:d eSocial3000:m eSocial3020:m eSocial3060:m "
     "eSocial3050:m eSocial3070:m eSocial3030:m eSocial3010:m eSocial3065:m eSocial1720:m eSocial3100:m "
     "eSocial1100:m eSocial1101:m eSocial1120:m eSocial1210:m eSocial1130:m eSocial1211:m eSocial3040:m "
     "eSocial1350:m eSocial1910:m eSocial1920:m eSocial5183:m eSocial1930:m eSocial1940:m eSocial1840:m "
     "eSocial5060:m eSocial5098:m eSocial5040:m eSocial5000:m eSocial5010:m eSocial5090:m eSocial5110:m "
     "eSocial5111:m eSocial5180:m eSocial5181:m eSocial5190:m eSocial5192:m eSocial5191:m eSocialXXXX:m "
     "eSocial5030:m TotVerbas:m TotDescontos:m VlrLiquido:m BaseFGTS:m FGTSVerbas:m FGTSCompensatorio:m "
     "FGTSRecolher:m"},
    {"cdsDAE", "frxDBDAE", nullptr,
     "matricula:i ano:h mes:h origem:s80 mes_extenso:s9 no_empregador:s60 cpf_empregador:s14 no_empregado:s60 "
     "nis_empregado:s20 dt_admissao:d vr_inss_empregado:m vr_inss_empregador:m vr_sat:m vr_fgts:m vr_ic_fgts:m "
     "vr_irrf:m vr_subtotal:m vr_salario_familia:m vr_total:m dt_vencimento_inss:s30 dt_vencimento_sat:s30 "
     "dt_vencimento_fgts:s30 dt_vencimento_irrf:s30 vr_base_inss:m vr_base_sat:m vr_base_fgts:m vr_base_irrf:m "
     "vr_base_inss_decimo:m vr_base_sat_decimo:m vr_base_fgts_decimo:m vr_base_irrf_decimo:m "
     "vr_inss_empregado_decimo:m vr_inss_empregador_decimo:m vr_sat_decimo:m vr_fgts_decimo:m "
     "vr_ic_fgts_decimo:m"},
    {"cdsDAEGuiaRescisoria", "frxDBDAEGuiaRescisoria", nullptr,
     "matricula:i ano:h mes:h origem:s80 mes_extenso:s9 no_empregador:s60 cpf_empregador:s14 no_empregado:s60 "
     "nis_empregado:s20 dt_admissao:d dt_vencimento:s30 vr_base_rescisao:m vr_base_verbas:m vr_base_decimo:m "
     "vr_fgts_rescisao:m vr_fgts_verbas:m vr_fgts_decimo:m vr_fgts_comp_rescisao:m vr_fgts_comp_verbas:m "
     "vr_fgts_comp_decimo:m vr_recolher:m"},
    {"cdsResumoFolha", "frxDBResumoFolha", nullptr,
     "MATRICULA:i NOME:s60 CPF:s14 CREDITOS_SALARIO:m DEBITOS_SALARIO:m LIQUIDO_SALARIO:m CREDITOS_DECIMO:m "
     "DEBITOS_DECIMO:m LIQUIDO_DECIMO:m CREDITOS_FERIAS:m DEBITOS_FERIAS:m LIQUIDO_FERIAS:m CREDITOS_RESCISAO:m "
     "DEBITOS_RESCISAO:m LIQUIDO_RESCISAO:m CREDITOS_VALE_TRANSPORTE:m DEBITOS_VALE_TRANSPORTE:m "
     "LIQUIDO_VALE_TRANSPORTE:m"},
    {"cdsResumoGPS", "frxDBResumoGPS", nullptr,
     "MATRICULA:i REFERENCIA:s8 ANO_REFERENCIA:h MES_REFERENCIA:h DT_VENCIMENTO:d DT_PAGAMENTO:d VR_GPS:m "
     "VR_JUROS:m VR_MULTA:m VR_TOTAL:m NO_EMPREGADO:s60 CPF:s14 NIT:s11"},
    {"cdsDeducaoIRRFPatronal", "frxDeducaoIRRFPatronal", nullptr,
     "MATRICULA:i ANO:h MES:h ID_REFERENCIA:h VR_INSS:m REFERENCIA:s30 DEDUCAO_IR:m NO_EMPREGADO:s60 CPF:s14 "
     "NIT:s11 NO_EMPREGADOR:s60 CPF_EMPREGADOR:s14 ANO_REF:h DT_VENCIMENTO:d"},
    {"cdsExtratoAnual", "frxDBExtratoAnual", nullptr,
     "MATRICULA:i MES:i MES_EXTENSO:s9 SAL_SALARIO_MENSAL:m SAL_SALARIO_FAMILIA:m SAL_REPOSICAO_INSS:m "
     "SAL_OUTROS_CREDITOS:m CREDITOS_SALARIO:m SAL_INSS:m SAL_IRRF:m SAL_VALE_TRANSPORTE:m SAL_AUXILIO_MORADIA:m "
     "SAL_FALTAS_ATRASOS:m SAL_OUTROS_DEBITOS:m SAL_PENSAO:m DEBITOS_SALARIO:m LIQUIDO_SALARIO:m "
     "DEC_PRIMEIRA_PARCELA:m DEC_SEGUNDA_PARCELA:m DEC_REPOSICAO_INSS:m CREDITOS_DECIMO:m DEC_INSS:m DEC_IRRF:m "
     "DEC_ADIANTAMENTO:m DEC_PENSAO:m DEBITOS_DECIMO:m LIQUIDO_DECIMO:m FER_SALARIO_FERIAS:m FER_ADICIONAL_FERIAS:m "
     "FER_ABONO_PECUNIARIO:m FER_REPOSICAO_INSS:m FER_OUTROS_CREDITOS:m CREDITOS_FERIAS:m FER_INSS:m FER_IRRF:m "
     "FER_OUTROS_DEBITOS:m FER_PENSAO:m DEBITOS_FERIAS:m LIQUIDO_FERIAS:m CREDITOS_RESCISAO:m DEBITOS_RESCISAO:m "
     "LIQUIDO_RESCISAO:m"},
    // The older statement's fields and the running totals of the 13th salary.
    {"cdsESExtratoAnual", "frxESDBExtratoAnual", nullptr,
     "MATRICULA:i MES:i MES_EXTENSO:s9 SAL_SALARIO_MENSAL:m SAL_SALARIO_FAMILIA:m SAL_REPOSICAO_INSS:m "
     "SAL_OUTROS_CREDITOS:m CREDITOS_SALARIO:m SAL_INSS:m SAL_IRRF:m SAL_VALE_TRANSPORTE:m SAL_AUXILIO_MORADIA:m "
     "SAL_FALTAS_ATRASOS:m SAL_OUTROS_DEBITOS:m SAL_PENSAO:m DEBITOS_SALARIO:m LIQUIDO_SALARIO:m "
     "DEC_PRIMEIRA_PARCELA:m DEC_SEGUNDA_PARCELA:m DEC_REPOSICAO_INSS:m CREDITOS_DECIMO:m DEC_INSS:m DEC_IRRF:m "
     "DEC_ADIANTAMENTO:m DEC_PENSAO:m DEBITOS_DECIMO:m LIQUIDO_DECIMO:m CREDITOS_DECIMO_TOTAL:m "
     "DEBITOS_DECIMO_TOTAL:m LIQUIDO_DECIMO_TOTAL:m FER_SALARIO_FERIAS:m FER_ADICIONAL_FERIAS:m "
     "FER_ABONO_PECUNIARIO:m FER_REPOSICAO_INSS:m FER_OUTROS_CREDITOS:m CREDITOS_FERIAS:m FER_INSS:m FER_IRRF:m "
     "FER_OUTROS_DEBITOS:m FER_PENSAO:m DEBITOS_FERIAS:m LIQUIDO_FERIAS:m CREDITOS_RESCISAO:m DEBITOS_RESCISAO:m "
     "LIQUIDO_RESCISAO:m"},
    {"cdsCompRendimentos", "frxDBCompRendimentos", nullptr,
     "MATRICULA:i ANO:i NOME_EMPREGADOR:s60 CPF_EMPREGADOR:s14 NOME_EMPREGADO:s60 CPF_EMPREGADO:s14 "
     "RUBRICA_3_01:m RUBRICA_3_02:m RUBRICA_3_04:m RUBRICA_3_05:m RUBRICA_4_06:m RUBRICA_4_07:m RUBRICA_5_01:m "
     "RUBRICA_5_02:m RUBRICA_5_03:m RUBRICA_7_00:t"},
    {"cdsESResumoFolha", "frxESDBResumoFolha", nullptr,
     "MATRICULA:i NOME:s60 CPF:s14 REMUNERACAO_MENSAL:m REMUNERACAO_DECIMO:m PRIMEIRA_PARCELA:m INSS_EMPREGADO:m "
     "INSS_EMPREGADOR:m SAT:m FGTS:m INDENIZACAO_FGTS:m IRRF:m VR_TOTAL:m SALARIO_FAMILIA:m VR_A_RECOLHER:m "
     "VR_A_COMPENSAR:m"},
    {"cdsGuiaGeral", "frxDBGuiaGeral", nullptr,
     "RecId:i campo_02:s60 campo_03_1:s1 campo_03_2:s3 campo_03_3:s10 campo_04:s12 campo_05:s50 campo_06:s40 "
     "campo_07:s8 campo_08:s40 campo_09:s2 campo_17:f campo_18:f campo_19:f campo_23:f aliq_fgts:f"},
    {"cdsGuiaEspecifica", "frxDBGuiaEspecifica", nullptr,
     "RecId:i campo_27:s11 campo_28:s10 campo_28_1:s10 campo_29:s15 campo_30:s1 campo_31:f campo_32:f "
     "campo_34:s60 campo_35_1:s10 campo_35_2:s4 campo_36:s10"},
    {"cdsHistoricoFaltas", "frxDBHistoricoFaltas", nullptr,
     "MATRICULA:i DATA:d DESCRICAO:s50 NO_EMPREGADO:s50 CPF:s14 NIT:s11 JUSTIFICADA:s1 CPF_EMPREGADOR:s14"},
};

const Modelo& Busca(const char* nome)
{
    for (const Modelo& m : Modelos)
        if (qstrcmp(m.componente, nome) == 0) return m;
    throw Exception(QStringLiteral("Conjunto de dados desconhecido no módulo de relatórios: ") +
                    QString::fromLatin1(nome));
}

void DeclaraCampos(TDataSet* t, const char* lista)
{
    for (const QString& item : QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype dp = item.indexOf(u':');
        const QString nome = item.left(dp);
        const QChar tipo = item.at(dp + 1);
        const int tamanho = item.mid(dp + 2).toInt();
        switch (tipo.toLatin1()) {
        case 'i': t->AddField(nome, ftInteger); break;
        case 'h': t->AddField(nome, ftSmallint); break;
        case 's': t->AddField(nome, ftString, tamanho); break;
        case 'd': t->AddField(nome, ftDate)->DisplayFormat = QStringLiteral("dd/MM/yyyy"); break;
        case 'm': t->AddField(nome, ftFloat)->DisplayFormat = QStringLiteral("#,##0.00"); break;
        case 'f': t->AddField(nome, ftFloat); break;
        case 't': t->AddField(nome, ftMemo); break;
        case 'b': t->AddField(nome, ftBlob); break;
        default: throw Exception(QStringLiteral("Tipo de campo desconhecido: ") + item);
        }
    }
}

} // namespace

TADQuery* CriaConsulta(QObject* dono, const char* nome)
{
    const Modelo& m = Busca(nome);
    auto* q = new TADQuery(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSQLText(QString::fromLatin1(m.sql));
    // The documents only read.
    q->UpdateOptions.ReadOnly = true;
    return q;
}

TADMemTable* CriaTabela(QObject* dono, const char* nome)
{
    const Modelo& m = Busca(nome);
    auto* t = new TADMemTable(dono);
    t->setObjectName(QString::fromLatin1(nome));
    DeclaraCampos(t, m.campos);
    return t;
}

QString NomeUsuario(const QString& componente)
{
    for (const Modelo& m : Modelos)
        if (componente.compare(QLatin1String(m.componente), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.usuario);
    return {};
}

void LigaDatasets(QObject* dono, rk::Report& r)
{
    for (QObject* o : dono->children()) {
        auto* ds = qobject_cast<TDataSet*>(o);
        if (!ds) continue;
        const QString usuario = NomeUsuario(ds->objectName());
        if (!usuario.isEmpty()) r.bindDataset(usuario, ds);
    }
}

} // namespace relatorios
