/*
 * Holds the table of names that report templates may use and serves it as two lists, each built at
 * its first use and kept for the rest of the run. One list gives the datasets with their fields,
 * the other gives the template files with the datasets and variables their reports supply. The
 * builders write names as blank-separated text, which Campos splits and Vars turns into variables
 * marked quoted or plain. A contract points to a dataset by name alone, so a dataset named in
 * MontaContratos also needs an entry in MontaDatasets for its fields to be checked.
 */
#include "reports/motor/contratos.h"

// The datasets, fields and variables every template of the system is written
// against. A report method that sets a new variable or binds a new dataset adds
// it here, and the lint keeps the templates in step.
namespace rk {

namespace {

// Skipping empty parts lets doubled or trailing blanks do no harm and turns "" into an empty list,
// which the letters without a dataset rely on. The blank is the sole separator. Where a list runs
// over several literals, the compiler joins them as they stand, so each piece but the last must
// end in a blank: "DDD" followed directly by "TELEFONE_FIXO" would become the single name
// "DDDTELEFONE_FIXO".
QStringList Campos(const char* lista) { return QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts); }

// Quoted variables, then plain ones, each list separated by blanks.
std::vector<ContratoVariavel> Vars(const char* quoted, const char* plain = "")
{
    // Vars("Valor Emissor", "Texto") gives three entries: Valor and Emissor with the flag false,
    // Texto with it true. The lint compares this flag with the template's declaration, so a name
    // placed in the wrong list is reported as a type mismatch even though the name itself is
    // known.
    std::vector<ContratoVariavel> r;
    // Quoted names go in first, and the lookup in Verificador stops at the first match, so a name
    // given in both lists would count as quoted.
    for (const QString& n : Campos(quoted)) r.push_back({n, false});
    // With the default "" this adds nothing, and the contract has quoted variables alone.
    for (const QString& n : Campos(plain)) r.push_back({n, true});
    return r;
}

// Fields of frxDBEmpregado, the dataset bound by the employee record, the employee list, the work
// contract and the time sheet. Taking a name out makes the lint report it in whichever of these
// four templates still uses it.
const char* const CamposEmpregado =
    "MATRICULA NOME SEXO DT_NASCIMENTO ESTADO_CIVIL NOME_PAI NOME_MAE LOGRADOURO BAIRRO CIDADE ESTADO CEP DDD "
    "TELEFONE_FIXO TELEFONE_CELULAR EMAIL RG CTPS_NUMERO CTPS_SERIE CTPS_UF CPF NIT PIS_PASEP SALARIO DT_ADMISSAO "
    "PRAZO_CONTRATO DT_FIM_CONTRATO DT_OPCAO_FGTS DEPENDENTES_IR PC_VALE_TRANSPORTE PC_ALIMENTACAO PC_MORADIA "
    "DIA_REPOUSO_REMUNERADO DT_DEMISSAO DT_INI_PERIODO_AQUISITIVO ID_EMPREGADOR ID_FUNCAO ARQUIVO_TEXTO WORKSPACE "
    "ARQUIVO_BLOB CARGA_HORARIA_SEMANAL GRAU_INSTRUCAO NO_EMPREGADOR CPF_EMPREGADOR DE_FUNCAO";

// Shared by frxDBExtratoAnual and frxESDBExtratoAnual, so a field added here becomes available to
// both annual statements; the second appends three thirteenth-salary totals of its own. The SAL_,
// DEC_ and FER_ groups each carry their own credit, debit and net sums, while the termination has
// just those three sums and no detail fields.
const char* const CamposExtratoAnual =
    "MATRICULA MES MES_EXTENSO SAL_SALARIO_MENSAL SAL_SALARIO_FAMILIA SAL_REPOSICAO_INSS SAL_OUTROS_CREDITOS "
    "CREDITOS_SALARIO SAL_INSS SAL_IRRF SAL_VALE_TRANSPORTE SAL_AUXILIO_MORADIA SAL_FALTAS_ATRASOS "
    "SAL_OUTROS_DEBITOS SAL_PENSAO DEBITOS_SALARIO LIQUIDO_SALARIO DEC_PRIMEIRA_PARCELA DEC_SEGUNDA_PARCELA "
    "DEC_REPOSICAO_INSS CREDITOS_DECIMO DEC_INSS DEC_IRRF DEC_ADIANTAMENTO DEC_PENSAO DEBITOS_DECIMO LIQUIDO_DECIMO "
    "FER_SALARIO_FERIAS FER_ADICIONAL_FERIAS FER_ABONO_PECUNIARIO FER_REPOSICAO_INSS FER_OUTROS_CREDITOS "
    "CREDITOS_FERIAS FER_INSS FER_IRRF FER_OUTROS_DEBITOS FER_PENSAO DEBITOS_FERIAS LIQUIDO_FERIAS CREDITOS_RESCISAO "
    "DEBITOS_RESCISAO LIQUIDO_RESCISAO";

// Builds the dataset table, one entry per user name. The order of entries and of fields has no
// effect on the check, because lookups go by name and ignore letter case; that is why lower-case
// lists such as that of frxDBDAE can stand beside upper-case ones. If a name were entered twice,
// DatasetContrato would return the first entry and the fields of the second would be reported as
// unknown.
std::vector<ContratoDataset> MontaDatasets()
{
    // The amount columns of frxDBVerbas repeat the names of ColunasVerbas in relatorios, and
    // nothing links the two lists. A column added there must be added here as well before a
    // template can print it without a fault.
    return {
        {QStringLiteral("frxDBGPS"), Campos("NOME LOGRADOURO BAIRRO CIDADE ESTADO CEP DDD TELEFONE_FIXO NIT PIS_PASEP")},
        {QStringLiteral("frxDBDARF"), Campos("NO_EMPREGADO DDD_EMPREGADO TEL_EMPREGADO CPF_EMPREGADO NO_EMPREGADOR "
                                             "DDD_EMPREGADOR TEL_EMPREGADOR CPF_EMPREGADOR")},
        {QStringLiteral("frxDBLogo"), Campos("Logo")},
        {QStringLiteral("frxDBContrachequeSalarios"),
         Campos("MATRICULA ANO MES ID_ITEM ID_RUBRICA DE_RUBRICA VR_RUBRICA DC TRIBUTACAO NO_EMPREGADO SALARIO "
                "DT_OPCAO_FGTS CTPS_NUMERO CTPS_SERIE DE_FUNCAO NO_EMPREGADOR CPF_EMPREGADOR MSG_EMPREGADO "
                "MSG_EMPREGADOR VR_BASE_INSS VR_BASE_FGTS VR_BASE_IRRF VR_FGTS QT_DEPENDENTES")},
        {QStringLiteral("frxDBContrachequeDecimo"),
         Campos("MATRICULA ID_PARCELA ANO ID_ITEM MES ID_RUBRICA DE_RUBRICA VR_RUBRICA DC TRIBUTACAO NO_EMPREGADO "
                "SALARIO DT_OPCAO_FGTS DEPENDENTES_IR CTPS_NUMERO CTPS_SERIE DE_FUNCAO NO_EMPREGADOR CPF_EMPREGADOR "
                "MSG_EMPREGADO MSG_EMPREGADOR VR_BASE_INSS VR_BASE_FGTS VR_BASE_IRRF VR_FGTS QT_DEPENDENTES")},
        {QStringLiteral("frxDBContrachequeFerias"),
         Campos("MATRICULA ANO MES FRACAO ID_ITEM ID_RUBRICA DE_RUBRICA VR_RUBRICA DC TRIBUTACAO NO_EMPREGADO SALARIO "
                "CTPS_NUMERO CTPS_SERIE DE_FUNCAO NO_EMPREGADOR CPF_EMPREGADOR MSG_EMPREGADO MSG_EMPREGADOR "
                "VR_BASE_INSS VR_BASE_FGTS VR_BASE_IRRF VR_FGTS QT_DEPENDENTES")},
        {QStringLiteral("frxDBRescisao"),
         Campos("MATRICULA MOTIVO DT_AVISO_PREVIO DT_RESCISAO VR_SALDO_FGTS VR_MULTA_FGTS VR_FGTS_MES_ANTERIOR "
                "VR_FGTS_MES_RESCISAO VR_FGTS_AVISO_INDENIZADO QT_DIAS_MES_ANTERIOR QT_DIAS_MES_RESCISAO "
                "QT_AVOS_DECIMO QT_AVOS_FERIAS VR_INSS_EMPREGADOR_SALARIO VR_INSS_EMPREGADOR_DECIMO "
                "SALARIO_BASE_RESCISAO CO_AFASTAMENTO CAUSA_AFASTAMENTO TIPO_CONTRATO ID_ITEM ID_RUBRICA DE_RUBRICA "
                "VR_RUBRICA DC NO_EMPREGADO LOG_EMPREGADO BAI_EMPREGADO CID_EMPREGADO UF_EMPREGADO CEP_EMPREGADO "
                "CPF_EMPREGADO DT_NASCIMENTO CTPS_NUMERO CTPS_SERIE CTPS_UF DT_ADMISSAO DT_DEMISSAO NOME_MAE NIT "
                "PIS_PASEP DT_OPCAO_FGTS DEPENDENTES_IR DE_FUNCAO NO_EMPREGADOR LOG_EMPREGADOR BAI_EMPREGADOR "
                "CID_EMPREGADOR UF_EMPREGADOR CEP_EMPREGADOR CPF_EMPREGADOR CEI IC_INSS IC_IRRF IC_FGTS")},
        {QStringLiteral("frxDBPrevia"), Campos("ID ID_RUBRICA DESCRICAO CREDITO DEBITO INSS IRRF FGTS")},
        {QStringLiteral("frxDBVerbas"),
         Campos("matricula tipo motivo no_empregador cpf_empregador no_empregado nis_empregado dt_admissao dt_rescisao "
                "dt_pagamento dt_projetada eSocial3000 eSocial3020 eSocial3060 eSocial3050 eSocial3070 eSocial3030 "
                "eSocial3010 eSocial3065 eSocial1720 eSocial3100 eSocial1100 eSocial1101 eSocial1120 eSocial1210 "
                "eSocial1130 eSocial1211 eSocial3040 eSocial1350 eSocial1910 eSocial1920 eSocial5183 eSocial1930 "
                "eSocial1940 eSocial1840 eSocial5060 eSocial5098 eSocial5040 eSocial5000 eSocial5010 eSocial5090 "
                "eSocial5110 eSocial5111 eSocial5180 eSocial5181 eSocial5190 eSocial5192 eSocial5191 eSocialXXXX "
                "eSocial5030 TotVerbas TotDescontos VlrLiquido BaseFGTS FGTSVerbas FGTSCompensatorio FGTSRecolher")},
        {QStringLiteral("frxDBDAE"),
         Campos("matricula ano mes origem mes_extenso no_empregador cpf_empregador no_empregado nis_empregado "
                "dt_admissao vr_inss_empregado vr_inss_empregador vr_sat vr_fgts vr_ic_fgts vr_irrf vr_subtotal "
                "vr_salario_familia vr_total dt_vencimento_inss dt_vencimento_sat dt_vencimento_fgts dt_vencimento_irrf "
                "vr_base_inss vr_base_sat vr_base_fgts vr_base_irrf vr_base_inss_decimo vr_base_sat_decimo "
                "vr_base_fgts_decimo vr_base_irrf_decimo vr_inss_empregado_decimo vr_inss_empregador_decimo "
                "vr_sat_decimo vr_fgts_decimo vr_ic_fgts_decimo")},
        {QStringLiteral("frxDBDAEGuiaRescisoria"),
         Campos("matricula ano mes origem mes_extenso no_empregador cpf_empregador no_empregado nis_empregado "
                "dt_admissao dt_vencimento vr_base_rescisao vr_base_verbas vr_base_decimo vr_fgts_rescisao "
                "vr_fgts_verbas vr_fgts_decimo vr_fgts_comp_rescisao vr_fgts_comp_verbas vr_fgts_comp_decimo vr_recolher")},
        {QStringLiteral("frxDBMovimento"),
         Campos("MATRICULA ID_MOVIMENTO ID_ANALITICO DATA VALOR ID_RUBRICA DESCRICAO DC TRIBUTACAO HISTORICO MES_REF "
                "ANO_REF NO_EMPREGADO NO_EMPREGADOR CPF_EMPREGADOR")},
        {QStringLiteral("frxDBResumoFolha"),
         Campos("MATRICULA NOME CPF CREDITOS_SALARIO DEBITOS_SALARIO LIQUIDO_SALARIO CREDITOS_DECIMO DEBITOS_DECIMO "
                "LIQUIDO_DECIMO CREDITOS_FERIAS DEBITOS_FERIAS LIQUIDO_FERIAS CREDITOS_RESCISAO DEBITOS_RESCISAO "
                "LIQUIDO_RESCISAO CREDITOS_VALE_TRANSPORTE DEBITOS_VALE_TRANSPORTE LIQUIDO_VALE_TRANSPORTE")},
        {QStringLiteral("frxDBResumoGPS"),
         Campos("MATRICULA REFERENCIA ANO_REFERENCIA MES_REFERENCIA DT_VENCIMENTO DT_PAGAMENTO VR_GPS VR_JUROS "
                "VR_MULTA VR_TOTAL NO_EMPREGADO CPF NIT")},
        {QStringLiteral("frxDeducaoIRRFPatronal"),
         Campos("MATRICULA ANO MES ID_REFERENCIA VR_INSS REFERENCIA DEDUCAO_IR NO_EMPREGADO CPF NIT NO_EMPREGADOR "
                "CPF_EMPREGADOR ANO_REF DT_VENCIMENTO")},
        {QStringLiteral("frxDBExtratoAnual"), Campos(CamposExtratoAnual)},
        {QStringLiteral("frxESDBExtratoAnual"),
         Campos(CamposExtratoAnual) + Campos("CREDITOS_DECIMO_TOTAL DEBITOS_DECIMO_TOTAL LIQUIDO_DECIMO_TOTAL")},
        {QStringLiteral("frxDBCompRendimentos"),
         Campos("MATRICULA ANO NOME_EMPREGADOR CPF_EMPREGADOR NOME_EMPREGADO CPF_EMPREGADO RUBRICA_3_01 RUBRICA_3_02 "
                "RUBRICA_3_04 RUBRICA_3_05 RUBRICA_4_06 RUBRICA_4_07 RUBRICA_5_01 RUBRICA_5_02 RUBRICA_5_03 RUBRICA_7_00")},
        {QStringLiteral("frxESDBResumoFolha"),
         Campos("MATRICULA NOME CPF REMUNERACAO_MENSAL REMUNERACAO_DECIMO PRIMEIRA_PARCELA INSS_EMPREGADO "
                "INSS_EMPREGADOR SAT FGTS INDENIZACAO_FGTS IRRF VR_TOTAL SALARIO_FAMILIA VR_A_RECOLHER VR_A_COMPENSAR")},
        {QStringLiteral("frxDBGuiaGeral"),
         Campos("RecId campo_02 campo_03_1 campo_03_2 campo_03_3 campo_04 campo_05 campo_06 campo_07 campo_08 "
                "campo_09 campo_17 campo_18 campo_19 campo_23 aliq_fgts")},
        {QStringLiteral("frxDBGuiaEspecifica"),
         Campos("RecId campo_27 campo_28 campo_28_1 campo_29 campo_30 campo_31 campo_32 campo_34 campo_35_1 "
                "campo_35_2 campo_36")},
        {QStringLiteral("frxDBEmpregador"),
         Campos("ID_EMPREGADOR NOME SEXO DT_NASCIMENTO ESTADO_CIVIL LOGRADOURO BAIRRO CIDADE ESTADO CEP DDD "
                "TELEFONE_FIXO TELEFONE_CELULAR EMAIL RG CPF CEI")},
        // The extension of the trial term is not shown to the templates.
        {QStringLiteral("frxDBEmpregado"), Campos(CamposEmpregado)},
        {QStringLiteral("frxDBRelacaoDependentes"),
         Campos("MATRICULA NOME CPF NIT PIS_PASEP NO_DEPENDENTE CPF_DEPENDENTE DT_NASCIMENTO IC_IR IC_SF "
                "DT_LIMITE_IR DT_LIMITE_SF NO_EMPREGADOR CPF_EMPREGADOR")},
        {QStringLiteral("frxDBResumoHE"),
         Campos("MATRICULA DATA PERIODO IC_FERIADO DIA_SEMANA ANO MES QT_DOMINGOS_MES QT_FERIADOS_MES "
                "QT_DIAS_UTEIS_MES SALARIO_HORA PC_ADICIONAL PC_NOTURNO QT_HORAS QT_HORAS_NOTURNAS VR_HORAS VR_REFLEXO_DSR")},
        {QStringLiteral("frxDBHistoricoFaltas"),
         Campos("MATRICULA DATA DESCRICAO NO_EMPREGADO CPF NIT JUSTIFICADA CPF_EMPREGADOR")},
    };
}

// Names of the time sheet's day variables as one blank-separated text: D01 to D31, then S01 to
// S31, then E01 to E31, 93 names in all. The count does not depend on the month, so the contract
// stays the same for a month of 28 days.
QString DiasFolhaPonto()
{
    QStringList r;
    // The number is padded to two digits with zeros: day 7 under "D" gives "D07". A template that
    // writes "D7" names a variable the contract does not have.
    for (const char* p : {"D", "S", "E"})
        for (int d = 1; d <= 31; ++d) r << QString::fromLatin1(p) + QStringLiteral("%1").arg(d, 2, 10, QChar(u'0'));
    // Joined with blanks because the text goes back through Campos, which splits on them.
    return r.join(u' ');
}

// Builds the contract table, one entry per template file. The file name is the key that ContratoDe
// looks up, so renaming a template means renaming it here; otherwise the lint answers that no
// report uses it. With two entries for one file, the first would win.
std::vector<Contrato> MontaContratos()
{
    // Shorthand for one contract: file name, blank-separated datasets, variables. An empty dataset
    // text binds none, so a dataset used in that template is a fault; {} for the variables does
    // the same for variables. The vector is taken by value and moved into the contract, which
    // saves a second copy of the names.
    auto c = [](const char* arquivo, const char* datasets, std::vector<ContratoVariavel> vars) {
        return Contrato{QString::fromLatin1(arquivo), Campos(datasets), std::move(vars)};
    };
    // Variables common to the thirteenth-salary and vacation payslips, in the normal and the A5New
    // layouts. TextoRecibo is passed separately in those entries because it is plain.
    const char* const Contracheque = "Referencia CTPS SalarioContratual";
    // The monthly payslip repeats the three names of Contracheque and adds five. The texts are
    // separate, so a variable meant for all payslips has to be entered in both.
    const char* const ContrachequeMensal =
        "Referencia CTPS SalarioContratual VrValeTransporte QtValeTransporte TextoVale BaseCalculoFGTS FGTSMes";
    // Variables of the termination statement, used by TermoRescisao.fr3 alone. The entry passes no
    // second list, so these are quoted, and a template that declares one as plain gets a type
    // mismatch. The word Termo inside the text is a template variable and has nothing to do with
    // the constant that holds the list.
    const char* const Termo =
        "Saldo_Salario_Mes_Rescisao Decimo_Terceiro_Proporcional Ferias_Proporcionais Terco_Constitucional "
        "Salario_Mes_Anterior Indenizacao_Contrato_Empregador Ferias_Vencidas Aviso_Indenizado_Empregador "
        "Ferias_Aviso_Previo Outras_Verbas Decimo_Terceiro_Indenizado HE_Diurnas HE_Noturnas AD_Noturno "
        "Horas_Extras_Banco Salario_Familia Ferias_Gozadas_Mes Ad_Ferias_Gozadas_Mes Provisao_INSS_Ferias_Gozadas_Mes "
        "Pensao_Alimenticia Previdencia_Social Imposto_Renda IR_Ferias IR_Decimo Aviso_Indenizado_Empregado "
        "Indenizacao_Contrato_Empregado Previdencia_Social_Decimo Adiantamento_Salarial Adiantamento_Decimo "
        "Outros_Descontos Vale_Transporte Faltas Deducao_Ferias_Gozadas Total_Creditos Total_Debitos Valor_Liquido "
        "Ajuste_Saldo_Devedor RemuneracaoMesAnt Termo CTPS PIS_PASEP CoSindical EntidadeSindical Data_Aviso_Previo "
        "Pensao_Alimenticia_TRCT Pensao_Alimenticia_FGTS Categoria_Trabalhador";
    // For the letters that name the employer: CartaConvite and EntregaCTPS. Their body, Texto, is
    // given as plain in the entries.
    const char* const CartaEmpregador = "No_Empregador CPF_Empregador Local_Data";
    // The counterpart that names the employee, shared by five letters, from SolicitacaoAbono to
    // DesistenciaValeTransporte. A name added here is accepted in those five templates at once, so
    // their report methods must set it too.
    const char* const CartaEmpregado = "No_Empregado CTPS_Empregado Local_Data";
    // The employer's and the employee's names together, with Local_Data once, for the warning and
    // suspension letters. It is written out in full, so a change to either list above does not
    // reach it.
    const char* const Advertencia = "No_Empregador CPF_Empregador Local_Data No_Empregado CTPS_Empregado";
    // Shared by the agreements except eSocial_AcordoAcompanhamentoViagem.fr3, whose entry spells
    // out the same six names and adds Destino. A variable new to all agreements therefore goes in
    // both places.
    const char* const Acordo = "No_Empregador CPF_Empregador No_Empregado Matricula NIS Local_Data";
    // Both annual statements take these variables plus the plain Ano_Ref, though each binds a
    // dataset of its own. Cpf_Empregador here and CPF_Empregador elsewhere are the same name to
    // the lint, which ignores letter case.
    const char* const Extrato =
        "No_Empregador Cpf_Empregador No_Empregado Total_Primeira_Parcela_Decimo Total_Adiantamento_Decimo "
        "Total_Creditos_Decimo Total_Debitos_Decimo";
    // Vars takes a C string, and this text is put together at run time, so it needs a named
    // buffer: a pointer kept from a temporary's constData would dangle. Vars copies the names into
    // strings of its own, so nothing points into the buffer afterwards. The text holds 95 names,
    // the two written here and the 93 of the days.
    static const QByteArray folhaPonto = (QStringLiteral("Titulo Cpf_Empregador ") + DiasFolhaPonto()).toLatin1();

    // ReciboGenerico.fr3, for example, binds no dataset and has four quoted variables and one
    // plain. GFIP2.fr3 is the opposite case, with two datasets and no variables. When a report
    // method changes what it binds or sets, its entry here has to follow, or the lint judges the
    // template by the old list.
    return {
        // Payment guides.
        c("GPS.fr3", "frxDBGPS frxDBLogo",
          Vars("Nome Logradouro Bairro CEPCidadeEstado Telefone CodPagamento Competencia Identificador VrINSS "
               "VrOutrasEntidades VrAtmMultaJuros VrTotal Vencimento AvisoDAE")),
        c("DARF.fr3", "frxDBDARF frxDBLogo",
          Vars("Nome Telefone PeriodoApuracao CPF CodigoReceita DataVencimento ValorPrincipal ValorMulta ValorJuros "
               "ValorTotal AvisoDAE")),
        // Payslips: the monthly one carries the transport voucher and the month's FGTS.
        c("ContrachequeSalarios.fr3", "frxDBContrachequeSalarios", Vars(ContrachequeMensal, "TextoRecibo")),
        c("ContrachequeSalariosA5New.fr3", "frxDBContrachequeSalarios", Vars(ContrachequeMensal, "TextoRecibo")),
        c("ContrachequeDecimo.fr3", "frxDBContrachequeDecimo", Vars(Contracheque, "TextoRecibo")),
        c("ContrachequeDecimoA5New.fr3", "frxDBContrachequeDecimo", Vars(Contracheque, "TextoRecibo")),
        c("ContrachequeFerias.fr3", "frxDBContrachequeFerias", Vars(Contracheque, "TextoRecibo")),
        c("ContrachequeFeriasA5New.fr3", "frxDBContrachequeFerias", Vars(Contracheque, "TextoRecibo")),
        // Termination statement, DAE mirrors, termination preview and amounts.
        c("TermoRescisao.fr3", "frxDBRescisao", Vars(Termo)),
        c("eSocial_DAE.fr3", "frxDBDAE", Vars("MsgFGTS")),
        c("eSocial_DAE_GuiaRescisoria.fr3", "frxDBDAEGuiaRescisoria", {}),
        c("VisaoPreviaRescisao.fr3", "frxDBPrevia",
          Vars("No_Empregador Cpf_Empregador No_Empregado Matricula Dt_Admissao Dt_Fim_Experiencia Dt_Rescisao "
               "Dt_Projetada Tempo_Servico Salario_Base Iniciativa_Aviso Tipo_Aviso Motivo_Aviso")),
        c("eSocial_Verbas_Rescisorias.fr3", "frxDBVerbas", {}),
        // Letters, notices and receipts.
        c("CartaReferencia.fr3", "", Vars("Texto Local_Data Destinatario No_Empregador CPF_Empregador")),
        c("CartaAdvertencia.fr3", "", Vars(Advertencia, "Texto")),
        c("CartaSuspensao.fr3", "", Vars(Advertencia, "Texto")),
        c("CartaConvite.fr3", "", Vars(CartaEmpregador, "Texto")),
        c("SolicitacaoAbono.fr3", "", Vars(CartaEmpregado, "Texto")),
        c("DeclaracaoQuitacao.fr3", "", Vars(CartaEmpregado, "Texto")),
        c("EntregaCTPS.fr3", "", Vars(CartaEmpregador, "Texto")),
        c("RestituicaoCTPS.fr3", "", Vars(CartaEmpregado, "Texto")),
        c("SolicitacaoValeTransporte.fr3", "", Vars(CartaEmpregado, "Texto")),
        c("DesistenciaValeTransporte.fr3", "", Vars(CartaEmpregado, "Texto")),
        c("AvisoPrevio.fr3", "",
          Vars("Titulo Opcao Vocativo Dt_Inicio Dt_Fim Emissor CPF_Emissor Receptor CPF_Receptor Local_Data", "Texto")),
        c("NotificacaoFerias.fr3", "",
          Vars("Titulo Empregador Cpf_Empregador Dt_Inicio Dt_Fim Empregado CTPS_Empregado Local_Data", "Texto")),
        c("ReciboGenerico.fr3", "", Vars("Valor Local_Data Emissor Documento", "Texto")),
        // Financial reports and annual statements.
        c("MovimentoFinanceiro.fr3", "frxDBMovimento", Vars("Cpf_Empregador Mes_Ref")),
        c("ResumoFolha.fr3", "frxDBResumoFolha", Vars("No_Empregador Mes_Ref", "Ano_Ref")),
        c("ResumoPagamentoGPS.fr3", "frxDBResumoGPS", Vars("No_Empregador Cpf_Empregador", "Ano")),
        c("DeducaoIRRFPatronal.fr3", "frxDeducaoIRRFPatronal", {}),
        c("eSocial_ExtratoAnualSalarios.fr3", "frxESDBExtratoAnual", Vars(Extrato, "Ano_Ref")),
        c("ExtratoAnualSalarios.fr3", "frxDBExtratoAnual", Vars(Extrato, "Ano_Ref")),
        c("ComprovanteRendimentos.fr3", "frxDBCompRendimentos", {}),
        c("eSocial_ResumoFolha.fr3", "frxESDBResumoFolha", Vars("No_Empregador Mes_Ref", "Ano_Ref")),
        c("GFIP2.fr3", "frxDBGuiaGeral frxDBGuiaEspecifica", {}),
        // Registers, lists and time sheets.
        c("FichaEmpregador.fr3", "frxDBEmpregador", Vars("Cpf_Empregador CEP")),
        c("FichaEmpregado.fr3", "frxDBEmpregado", Vars("CEP CTPS_Numero CTPS_Serie", "Jornada")),
        c("ListaEmpregados.fr3", "frxDBEmpregado", Vars("Cpf_Empregador")),
        c("ContratoTrabalho.fr3", "frxDBEmpregado", Vars("CTPS Endereco", "Texto")),
        c("RelacaoDependentes.fr3", "frxDBRelacaoDependentes", Vars("NIS Cpf_Empregador")),
        c("FolhaPonto.fr3", "frxDBEmpregado", Vars(folhaPonto.constData())),
        c("HistoricoFaltas.fr3", "frxDBHistoricoFaltas", Vars("No_Empregador", "Ano")),
        c("ResumoHorasExtras.fr3", "frxDBResumoHE", Vars("No_Empregador Cpf_Empregador No_Empregado Mes_Ref")),
        // Agreements.
        c("eSocial_AcordoCompensacaoJornada.fr3", "", Vars(Acordo, "Texto")),
        c("eSocial_AcordoProrrogacaoJornada.fr3", "", Vars(Acordo, "Texto")),
        c("eSocial_AcordoReducaoIntervaloRepousoAlimentacao.fr3", "", Vars(Acordo, "Texto")),
        c("eSocial_AcordoAdocaoJornada1236.fr3", "", Vars(Acordo, "Texto")),
        c("eSocial_AcordoAcompanhamentoViagem.fr3", "",
          Vars("No_Empregador CPF_Empregador No_Empregado Matricula NIS Local_Data Destino", "Texto")),
        c("eSocial_AcordoApuracaoHorasAtraso.fr3", "", Vars(Acordo, "Texto")),
        c("Covid_AcordoSuspensaoContrato.fr3", "", Vars(Acordo, "Texto")),
        c("Covid_AcordoReducaoSalarial.fr3", "", Vars(Acordo, "Texto")),
    };
}

} // namespace

const std::vector<ContratoDataset>& DatasetsContrato()
{
    // Built at the first call, and only once even if several threads arrive together. The vector
    // is const and never resized, so the pointers that DatasetContrato hands out stay valid until
    // the program ends.
    static const std::vector<ContratoDataset> d = MontaDatasets();
    return d;
}

const std::vector<Contrato>& Contratos()
{
    // Kept the same way, which lets ContratoDe return a pointer to an entry. Neither table's
    // builder calls the other, so it makes no difference which one is asked for first.
    static const std::vector<Contrato> c = MontaContratos();
    return c;
}

} // namespace rk
