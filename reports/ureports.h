#pragma once
#include "reports/uxreports.h"
#include "registers/relatorios.h"
#include "core/base/datahora.h"
#include <functional>

class TfDAC;
class TADQuery;
class TADMemTable;
class TDataSet;
class TField;

// The product's report module: one method per printed document. Each loads its
// template from the Reports folder, fills the report's datasets and variables from
// the database and its parameters, and hands the report to one output operation.
// Created once at start (fReports); it installs itself as the program's report
// module, so windows reach it through Relatorios().
class TfReports : public TfxReports, public TRelatorios {
    Q_OBJECT
public:
    explicit TfReports(QObject* dono = nullptr);
    ~TfReports() override;

    // Fixed queries, on the start-up data module's connection and read transaction.
    // Each keeps the result of the last document that used it.
    TADQuery* const DSGPS;
    TADQuery* const DSDARF;
    TADQuery* const DSContrachequeSalarios;
    TADQuery* const DSContrachequeDecimo;
    TADQuery* const DSContrachequeFerias;
    TADQuery* const DSRescisao;
    TADQuery* const DSMovimento;
    TADQuery* const DSEmpregador;
    TADQuery* const DSEmpregado;
    TADQuery* const DSRelacaoDependentes;
    TADQuery* const DSResumoHE;

    // The guide logo: one picture field "Logo", at most one row.
    TADMemTable* const MTLogo;

    // In-memory tables of the documents, declared with their fields; the method
    // that prints one closes, creates and fills it.
    TADMemTable* const cdsPrevia;
    TADMemTable* const cdsVerbas;
    TADMemTable* const cdsDAE;
    TADMemTable* const cdsDAEGuiaRescisoria;
    TADMemTable* const cdsResumoFolha;
    TADMemTable* const cdsResumoGPS;
    TADMemTable* const cdsDeducaoIRRFPatronal;
    TADMemTable* const cdsExtratoAnual;
    TADMemTable* const cdsESExtratoAnual;
    TADMemTable* const cdsCompRendimentos;
    TADMemTable* const cdsESResumoFolha;
    TADMemTable* const cdsGuiaGeral;
    TADMemTable* const cdsGuiaEspecifica;
    TADMemTable* const cdsHistoricoFaltas;

    // Loads a logo picture (".jpg" or ".bmp") from the Reports folder, else from the
    // current folder, into MTLogo. False, MTLogo untouched, when there is no such
    // file or it is not a picture of that kind.
    bool GetLogo(const QString& AArqLogo);

    // ---- payment guides
    QString GPS(const QString& AMatricula, const QString& AAno, const QString& AMes, const QString& ACodigo,
                const QString& AVencimento, const QString& AArquivo, double AValor, double ASFamilia, double AMulta,
                bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                bool ALiberaPDF) override;
    QString DARF(const QString& AMatricula, const QString& ADadosIR, const QString& AAno, const QString& AMes,
                 const QString& ACodigo, const QString& AVencimento, const QString& AArquivo, double APrincipal,
                 double AMulta, double AJuros, double ATotal, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                 bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF) override;

    // ---- payslips: the stored lines of one processing; pubFolhaUnica asks for the
    // one-page layout, which a payslip of 14 lines or more never takes. ADtEmissao
    // and AMensagem are not used: the messages are those stored with the processing.
    QString ContrachequeSalarios(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                 const QString& ADtEmissao, const QString& AArquivo, const QString& AMensagem,
                                 bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar,
                                 int ACopias, bool ALiberaPDF) override;
    QString ContrachequeDecimo(const QString& AMatricula, const QString& AIdParcela, const QString& AAno,
                               const QString& AMes, const QString& ADtEmissao, const QString& AArquivo,
                               const QString& AMensagem, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                               bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF) override;
    QString ContrachequeFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                               const QString& AFracao, const QString& ADtEmissao, const QString& AArquivo,
                               const QString& AMensagem, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                               bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF) override;

    // ---- termination statement: the stored termination items summed into its
    // boxes and listed. A service time without digits raises. ADtEmissao is not used.
    QString TermoRescisao(const QString& AMatricula, const QString& ATempoServico, const QString& ADtEmissao,
                          const QString& AArquivo, const QString& ACoSindical, const QString& AEntidadeSindical,
                          bool AHomologacao, bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir,
                          bool ADialogar, int ACopias, bool ALiberaPDF) override;

    // ---- eSocial DAE mirror of a 13th-salary instalment (SIMPLES reference 21 for
    // AIdParcela "1", else 22): never "vazio" (zero amounts without stored rows);
    // "?" instead of an empty answer. The year and month that are no number raise.
    QString eSocial_DAE_Decimo(const QString& AMatricula, const QString& AIdParcela, const QString& AAno,
                               const QString& AMes, const QString& AArquivo, bool AGerarPDF, bool AGerarHTML,
                               bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                               bool ALiberaPDF) override;
    // The month's salary (reference 10) with the 13th-salary FGTS due with it; the
    // family allowance deducted only up to the two INSS amounts.
    QString eSocial_DAE_Salario(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                const QString& AArquivo, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF) override;
    // A termination's INSS, SAT and IRRF (references 31 to 34), never its FGTS; the
    // family allowance deducted only up to the INSS amounts. A date that does not
    // read raises.
    QString eSocial_DAE_Rescisao(const QString& AMatricula, const QString& ADtRescisao, const QString& AArquivo,
                                 bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar,
                                 int ACopias, bool ALiberaPDF) override;
    // The termination's FGTS and compensatory FGTS by group; reasons whose FGTS the
    // month's summary collects show zeros.
    QString eSocial_DAE_GuiaRescisoria(const QString& AMatricula, const QString& ADtRescisao,
                                       const QString& AArquivo, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                       bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF) override;

    // ---- eSocial payroll summary of a month and the FGTS collection guide
    QString eSocial_ResumoFolha(const QString& AIdEmpregador, const QString& ANoEmpregador, const QString& AAnoRef,
                                const QString& AMesRef, const QString& ACpfEmpregador, const QString& AMatricula,
                                const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                int ACopias) override;
    QString GFIP(const QString& AIdEmpregador, const QString& AAno, const QString& AMes, const QString& AArquivo,
                 const QString& AFormato, bool ADialogar, int ACopias) override;

    // ---- termination preview (the window's items as shown) and the saved
    // termination's items under their eSocial codes (empty before 08/03/2016; an
    // employee without a termination raises).
    QString Visao_Previa_Rescisao(const QList<QStringList>& AList, const QString& AMatricula, const QString& ANome,
                                  const QString& ADtAdmissao, const QString& ADtFimExperiencia,
                                  const QString& ADtRescisao, const QString& ADtProjetada,
                                  const QString& ATempoServico, const QString& ASalarioBase,
                                  const QString& AIniciativaAviso, const QString& ATipoAviso,
                                  const QString& AMotivoAviso, bool AVisualizar, bool AImprimir, bool ADialogar,
                                  int ACopias) override;
    QString eSocial_Verbas_Rescisorias(const QString& AMatricula, const QString& AArquivo, bool AGerarPDF,
                                       bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar,
                                       int ACopias, bool ALiberaPDF) override;

    // ---- letters, notices and receipts: one employee's record and the caller's
    // values composed into the letter's text. A blank or unknown employee gives
    // "vazio"; the receipt has no employee and always prints.
    QString CartaReferencia(const QString& AMatricula, const QString& ADestinatario, const QString& ALocalData,
                            const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias) override;
    QString CartaAdvertencia(const QString& AMatricula, const QString& AMotivo, const QString& AQtDiasSuspensao,
                             const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                             bool ADialogar, int ACopias) override;
    QString CartaSuspensao(const QString& AMatricula, const QString& AMotivo, const QString& AQtDiasSuspensao,
                           const QString& ADtInicioSuspensao, const QString& ALocalData, const QString& AArquivo,
                           const QString& AFormato, bool ADialogar, int ACopias) override;
    QString CartaConvite(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                         const QString& AFormato, bool ADialogar, int ACopias) override;
    QString SolicitacaoAbono(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                             const QString& AFormato, bool ADialogar, int ACopias) override;
    QString DeclaracaoQuitacao(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                               const QString& AFormato, bool ADialogar, int ACopias) override;
    QString EntregaCTPS(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                        const QString& AFormato, bool ADialogar, int ACopias) override;
    QString RestituicaoCTPS(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                            const QString& AFormato, bool ADialogar, int ACopias) override;
    QString SolicitacaoValeTransporte(const QString& AMatricula, const QString& AQtDiaria, const QString& ALocalData,
                                      const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                      int ACopias) override;
    QString DesistenciaValeTransporte(const QString& AMatricula, const QString& AMotivo, const QString& ALocalData,
                                      const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                      int ACopias) override;
    // Dated with ALocalData as given; without it, with the employer's place and the
    // start (the end when there is none) in words, and a date that does not read
    // raises. The file is named after the notice's month.
    QString AvisoPrevio(const QString& AIniciativa, const QString& ATipo, const QString& AMatricula,
                        const QString& ADtInicio, const QString& ADtFim, const QString& ADtPagamento,
                        const QString& AQtDiasAviso, const QString& AQtDiasCorridos, const QString& ALocalData,
                        const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias) override;
    QString NotificacaoFerias(const QString& AMatricula, const QString& ADtIniFerias, const QString& ADtFimFerias,
                              const QString& ADtIniPeriodo, const QString& ADtFimPeriodo, const QString& AArquivo,
                              const QString& AFormato, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                              bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF) override;
    QString ReciboGenerico(const QString& AEmissor, const QString& ADocumento, const QString& AFavorecido,
                           const QString& ALocalData, const QString& ATexto, double AValor, const QString& AArquivo,
                           const QString& AFormato, bool ADialogar, int ACopias) override;

    // ---- financial reports (financeiros.cpp): money already processed or registered.
    // A year or month that is no number, or a key that is none, raises.
    // The month's registered credits and debits, by employee.
    QString MovimentoFinanceiro(const QString& AIdEmpregador, const QString& AMatricula, const QString& AAno,
                                const QString& AMes, const QString& AArquivo, const QString& AFormato,
                                bool ADialogar, int ACopias) override;
    // Credits, debits and net pay of the month per kind of payment, one row per
    // employee with any of them; the employer's CPF in every row.
    QString ResumoFolha(const QString& AIdEmpregador, const QString& ANoEmpregador, const QString& AAnoRef,
                        const QString& AMesRef, const QString& ACpfEmpregador, const QString& AMatricula,
                        const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias) override;
    // The GPS of salary, 13th salary and termination due in the year.
    QString ResumoPagamentoGPS(const QString& AMatricula, const QString& AIdEmpregador, const QString& ANoEmpregador,
                               const QString& ACpfEmpregador, const QString& AAno, const QString& AArquivo,
                               const QString& AFormato, bool ADialogar, int ACopias) override;
    // The employer's INSS of the guides due in the year and the part of it the
    // employer may deduct from income tax; printed even without guides.
    QString DeducaoIRRFPatronalGPS(const QString& AMatricula, const QString& NoEmpregado,
                                   const QString& ANoEmpregador, const QString& ACpfEmpregador, const QString& AAno,
                                   const QString& AIncluirRescisao, const QString& AArquivo, const QString& AFormato,
                                   bool ADialogar, int ACopias) override;
    QString DeducaoIRRFPatronalSimples(const QString& AMatricula, const QString& NoEmpregado,
                                       const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                       const QString& AAno, const QString& AIncluirRescisao, const QString& AArquivo,
                                       const QString& AFormato, bool ADialogar, int ACopias) override;

    // ---- annual statements of one employee (anuais.cpp). A blank employee or a
    // year with nothing paid gives "vazio"; a year that is no number raises.
    // One row per month, all twelve printed; AReposicaoINSS "False" leaves the
    // INSS replacement out of the columns and credits.
    QString eSocial_ExtratoAnualSalarios(const QString& ANoEmpregador, const QString& AAnoRef,
                                         const QString& ACpfEmpregador, const QString& AMatricula,
                                         const QString& AReposicaoINSS, const QString& AArquivo,
                                         const QString& AFormato, bool ADialogar, int ACopias) override;
    QString ExtratoAnualSalarios(const QString& ANoEmpregador, const QString& AAnoRef,
                                 const QString& ACpfEmpregador, const QString& AMatricula,
                                 const QString& AReposicaoINSS, const QString& AArquivo, const QString& AFormato,
                                 bool ADialogar, int ACopias) override;
    // The employer's income statement for the employee's tax return.
    QString ComprovanteRendimentos(const QString& ANoEmpregador, const QString& AAnoRef,
                                   const QString& ACpfEmpregador, const QString& AMatricula, const QString& AArquivo,
                                   const QString& AFormato, bool ADialogar, int ACopias) override;

    // ---- records, lists, the employment contract and time sheets: built from the
    // registers. An unknown key gives "vazio"; years and months that are no number raise.
    QString FichaEmpregador(const QString& AIdEmpregador, const QString& AArquivo, const QString& AFormato,
                            bool ADialogar, int ACopias) override;
    QString FichaEmpregado(const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                           bool ADialogar, int ACopias) override;
    QString ListaEmpregados(const QString& AIdEmpregador, const QString& AArquivo, const QString& AFormato,
                            bool ANaoListarRescindidos, bool ADialogar, int ACopias) override;
    QString ContratoTrabalho(const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                             bool ADialogar, int ACopias) override;
    QString RelacaoDependentes(const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                               bool ADialogar, int ACopias) override;
    QString FolhaPonto(const QString& AMatricula, const QString& AAno, const QString& AMes, const QString& AArquivo,
                       const QString& AFormato, bool ADialogar, int ACopias, bool AIntervalos) override;
    QString FolhaPonto_12_36(const QString& AMatricula, const QString& AAno, const QString& AMes,
                             const QString& AArquivo, const QString& AFormato, bool ADialogar,
                             int ACopias) override;
    // AMatricula blank: every employee of the employer.
    QString HistoricoFaltas(const QString& AMatricula, const QString& AIdEmpregador, const QString& ANoEmpregador,
                            const QString& AAno, const QString& AArquivo, const QString& AFormato, bool ADialogar,
                            int ACopias) override;
    // A blank employee gives "vazio".
    QString ResumoHorasExtras(const QString& AIdEmpregador, const QString& ANoEmpregador, const QString& AAnoRef,
                              const QString& AMesRef, const QString& ACpfEmpregador, const QString& AMatricula,
                              const QString& AArquivo, const QString& AFormato, bool ADialogar,
                              int ACopias) override;

    // ---- agreements between the employer and one employee
    QString eSocial_AcordoCompensacaoJornada(const QString& AMatricula, const QString& ALocalData,
                                             const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                             int ACopias) override;
    QString eSocial_AcordoProrrogacaoJornada(const QString& AMatricula, const QString& ALocalData,
                                             const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                             int ACopias) override;
    QString eSocial_AcordoReducaoIntervalo(const QString& AMatricula, const QString& ALocalData,
                                           const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                           int ACopias) override;
    QString eSocial_AcordoAdocaoJornada1236(const QString& AMatricula, const QString& ALocalData,
                                            const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                            int ACopias) override;
    QString eSocial_AcordoAcompanhamentoViagem(const QString& AMatricula, const QString& ALocalData,
                                               const QString& ADtInicial, const QString& ADtFinal,
                                               const QString& ALocalDestino, const QString& AArquivo,
                                               const QString& AFormato, bool ADialogar, int ACopias) override;
    QString eSocial_AcordoApuracaoHorasAtraso(const QString& AMatricula, const QString& ALocalData,
                                              const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                              int ACopias) override;
    QString Covid_AcordoSuspensaoContrato(const QString& AMatricula, const QString& ADtIni, const QString& ADtFim,
                                          const QString& APrazo, const QString& ALocalData, const QString& AArquivo,
                                          const QString& AFormato, double AVrAjudaCompensatoria, bool ADialogar,
                                          int ACopias) override;
    QString Covid_AcordoReducaoJornada(const QString& AMatricula, const QString& ADtIni, const QString& ADtFim,
                                       const QString& APrazo, const QString& ALocalData, const QString& AArquivo,
                                       const QString& AFormato, double AReducao, double AJornadaReduzida,
                                       double ASalarioReduzido, double AVrAjudaCompensatoria, bool ADialogar,
                                       int ACopias) override;

    // The result of a document whose main data is empty: nothing was produced.
    static const QString Vazio;

protected:
    // The module's own data module, for look-ups and ad-hoc queries that must not
    // disturb the fixed queries.
    TfDAC* const fdm;

    // ---- the steps every document follows, in this order. A document by key reads:
    //   CarregaModelo("FichaEmpregador.fr3");
    //   if (!AbreConsultaChave(DSEmpregador, "ID_EMPREGADOR", AIdEmpregador)) return Vazio;
    //   DefineTexto("Cpf_Empregador", MascaraCPF(Campo(DSEmpregador, "CPF")));
    //   return SaidaFormato(Caminho(AArquivo, "Ficha_Empregador_", Campo(DSEmpregador, "NOME")),
    //                       AFormato, ADialogar, ACopias);
    // 1. The template of that name from the Reports folder. A missing one raises
    //    "Modelo de relatório não encontrado: <caminho>".
    void CarregaModelo(const QString& AModelo);
    // 2-3. The query's design-time SQL followed by AOnde, opened; true when it has a
    //    row. The clause is built with Onde/E, so a key that is no number raises
    //    before any SQL runs.
    bool AbreConsulta(TADQuery* AQuery, const QString& AOnde);
    //    The same for a required key: a blank one empties the query and answers false.
    bool AbreConsultaChave(TADQuery* AQuery, const QString& ACampo, const QString& AChave,
                           const QString& AMais = QString());
    // 4. A memory table closed and created again, empty (emptied when it cannot be
    //    created), rows kept in the order of AIndice when given.
    static void RecriaTabela(TDataSet* ATabela, const QString& AIndice = QString());
    // 5. Variables: a text the template prints as given (quoted literal), or a plain
    //    value (numbers, composed multi-line texts).
    void DefineTexto(const QString& ANome, const QString& AValor);
    void DefineSimples(const QString& ANome, const QString& AValor);
    // 6. Default paths when AArquivo is blank: the Work folder, the prefix and the
    //    name's CompactaNome token ("Carta_Referencia_" + "JoseSilva"); month
    //    documents put year, "_" and the two-digit month first ("2014_03" + "_GPS_"
    //    + "JoseSilva"), and a year's documents the year ("2014" + "_Historico_Faltas_"),
    //    so that no period's file replaces another's. A non-blank AArquivo is used
    //    as given.
    static QString Caminho(const QString& AArquivo, const QString& APrefixo, const QString& ANome);
    static QString CaminhoMes(const QString& AArquivo, const QString& AAno, const QString& AMes,
                              const QString& APrefixo, const QString& ANome);
    //    An employee's documents end in the employee's file token instead
    //    (NomeArquivoEmpregado): the name's, or with a namesake in the
    //    register the name's followed by "_" and the registration.
    QString CaminhoEmpregado(const QString& AArquivo, const QString& APrefixo, const QString& AMatricula,
                             const QString& ANome);
    QString CaminhoMesEmpregado(const QString& AArquivo, const QString& AAno, const QString& AMes,
                                const QString& APrefixo, const QString& AMatricula, const QString& ANome);
    //    A document of the employer's employees, or of one of them when a
    //    registration is given: then it is that employee's file, so that printing
    //    each employee in turn keeps every one.
    QString CaminhoEmpregadorOuEmpregado(const QString& AArquivo, const QString& APrefixo,
                                         const QString& ANoEmpregador, const QString& AMatricula,
                                         const QString& ANoEmpregado);
    // 7. The three output families.
    QString SaidaFlags(const QString& ACaminho, bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir,
                       bool ADialogar, int ACopias, bool ALiberaPDF);
    QString SaidaFormato(const QString& ACaminho, const QString& AFormato, bool ADialogar, int ACopias);
    QString SaidaPrevia(const QString& ACaminho, bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias);

    // ---- where clauses: values enter only as whole numbers
    // " where <campo> = <chave>"; " and <campo> = <valor>".
    static QString Onde(const QString& ACampo, const QString& AChave);
    static QString E(const QString& ACampo, const QString& AValor);

    // ---- texts as the documents print them
    // "%10.2n": ten wide, thousands ".", decimals "," (1234.5 gives "  1.234,50").
    static QString Valor(double AValor);
    // dd/MM/yyyy; empty for a null field or date.
    static QString Data(TDateTime AData);
    static QString Data(const TField* ACampo);
    // Through the masks "000.000.000-00;0" and "00000-000;0"; empty stays empty.
    static QString MascaraCPF(const QString& ATexto);
    static QString MascaraCEP(const QString& ATexto);
    // The worker's social-security number (PIS/PASEP, NIS or NIT, all of one shape)
    // through "000.00000.00-0;0": the first of the two that is not blank.
    static QString MascaraNIS(const QString& APrimeiro, const QString& ASegundo);
    // "(11) 3333-4444"; without area code the number alone; nothing when both are
    // blank.
    static QString TextoTelefone(const QString& ADDD, const QString& ANumero);
    // The month as two digits ("3" gives "03"); blank stays blank.
    static QString Mes2(const QString& AMes);
    // A field's text; empty when the dataset has no such field or no row.
    static QString Campo(const TDataSet* ADataSet, const QString& ANome);

private:
    // ---- the FGTS guide's routines of one employee (gfip.cpp). A movement of the
    // month: its code and date dd/MM/yyyy, both empty when there is none.
    struct TMovimentoGFIP {
        QString Codigo, Data;
    };
    // FGTS bases of the month and of the 13th salary; adds the employee's INSS
    // (employer + employee, employee) and family allowance to the guide's totals.
    void RecuperaValoresGFIP(const QString& AMatricula, const QString& AAno, const QString& AMes,
                             TDateTime APrimeiro, TDateTime AUltimo, double& ABase, double& ABaseDecimo,
                             double& APrevidencia, double& AEmpregado, double& ASalarioFamilia);
    TMovimentoGFIP RecuperaMovimentoRescisao(const QString& AMatricula, TDateTime APrimeiro, TDateTime AUltimo);
    TMovimentoGFIP RecuperaInicioAuxilioDoenca(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                               TDateTime APrimeiro, TDateTime AUltimo);
    TMovimentoGFIP RecuperaFimAuxilioDoenca(const QString& AMatricula, const QString& AAno, const QString& AMes);
    TMovimentoGFIP RecuperaInicioLicencaMaternidade(const QString& AMatricula, const QString& AAno,
                                                    const QString& AMes);
    TMovimentoGFIP RecuperaFimLicencaMaternidade(const QString& AMatricula, const QString& AAno, const QString& AMes);
    TMovimentoGFIP DataLicencaGFIP(const QString& ATabela, const QString& ACampo, const QString& AMatricula,
                                   const QString& AAno, const QString& AMes, bool AInicio, const QString& ACodigo);

    // The employee a letter or an agreement is written for, as its texts print it:
    // dates dd/MM/yyyy, empty where the record has nothing (cartas.cpp).
    struct TEmpregadoDocumento {
        QString Matricula, Nome, Sexo, CPF, CTPSNumero, CTPSSerie, CTPSUF, DtAdmissao, DtDemissao;
        QString NIT, PISPASEP, IdEmpregador, NoEmpregador, CPFEmpregador;
    };
    // Reads it through the module's own employee query; false for a blank key or
    // one with no row.
    bool LeEmpregadoDocumento(const QString& AMatricula, TEmpregadoDocumento& AEmpregado);
    // "São Paulo, SP, 5 de maio de 2025": the employer's city and state, those that
    // are recorded, then the date in words.
    QString LocalDataEmpregador(const TEmpregadoDocumento& AEmpregado, TDateTime AData);
    // The eight agreements share everything but their text, template and prefix.
    QString EmiteAcordo(const QString& AModelo, const QString& APrefixo, const QString& AMatricula,
                        const std::function<QString(const TEmpregadoDocumento&)>& ATexto, const QString& ALocalData,
                        const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias,
                        const QString* ADestino = nullptr);
    // The weekly schedule as the record sheet prints it, one line per working day
    // (cadastros.cpp); empty when none is recorded.
    QString TextoJornada(const QString& AMatricula);
    // Both time sheets: the 12x36 one marks no rest day and has no lunch-break
    // columns.
    QString EmiteFolhaPonto(const QString& AMatricula, const QString& AAno, const QString& AMes,
                            const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias,
                            bool AIntervalos, bool A1236);
    // What a payslip reads besides its lines (contracheques.cpp).
    struct TContracheque {
        QString Referencia;
        QString CTPS;
        QString TextoRecibo;
        QString NoEmpregado;
        double SalarioContratual = 0;
        double BaseFGTS = 0;   // of the processing row
        double FGTS = 0;
    };
    // Reads the payslip's stored lines in their order and loads the template their
    // number calls for; false, with no template loaded, when there are none.
    bool LeContracheque(TADQuery* AQuery, const QString& ADocumento, const QString& AMatricula,
                        const QString& AAno, const QString& AMes, const QString& AMais, TContracheque& AContracheque);
    // The identification fields of a DAE mirror's row being appended (espelhosdae.cpp):
    // employee, NIS (NIT, else PIS/PASEP), employer and its CPF, month in words.
    void IdentificacaoDAE(TDataSet* ATabela, const QString& AMatricula, int AAno, int AMes, const QString& AOrigem,
                          QString& ANoEmpregado);
    // The 13th salary's FGTS, and the second instalment's income tax, that a month's
    // salary DAE collects (calculo::MesDAEDecimo), with their bases: the 13th's own
    // mirror leaves them to it, and the eSocial summary counts them in that month.
    // In the month of a termination the termination's DAE collects them, and the
    // second instalment's too when it ends the contract before December.
    struct TDecimoNoDAESalario {
        double FGTS = 0, ICFGTS = 0, IRRF = 0, BaseFGTS = 0, BaseIRRF = 0;
    };
    TDecimoNoDAESalario DecimoNoDAESalario(const QString& AMatricula, int AAno, int AMes);
    // The income tax withheld from the vacations filed under a month (2.009 of their
    // payslips): paid with that month's salary DAE (the termination's, in the month
    // of a termination), and counted in that month by the eSocial summary.
    double IRRFFeriasNoDAE(const QString& AMatricula, int AAno, int AMes);
    // The date of the employee's termination when it falls in the year, else 0. In
    // its month the termination pays the month's balance and no salary, and its DAE
    // mirror carries what the salary's would; no salary DAE follows it.
    TDateTime RescisaoNoAno(const QString& AMatricula, int AAno);
    // The due date of a month's DAE, dd/MM/yyyy: day 7 of the next month, moved
    // back to a working day of the employer's municipality. A mirror whose amounts
    // come from other payments than the salary (the 13th, a vacation) has no row
    // of its own that carries it.
    QString VencimentoDAEMes(const QString& AMatricula, int AAno, int AMes);
    void DataModuleCreate();
    void AplicaOpcoesExportacao();
    QString CaminhoSaida(const QString& ACaminho) const;
};

// The process-wide product report module created at start.
extern TfReports* fReports;

// Registers the creation of the two report modules in the start-up order.
void RegistraModulosRelatorios(const std::function<void(const QString&, std::function<void()>)>& registra);
