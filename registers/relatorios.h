#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The one way every window reaches the report module. The report module derives
// from TRelatorios and installs itself with DefineRelatorios; a document it does
// not produce yet keeps the default body, which tells the user so and answers an
// empty text. Windows call only through Relatorios(); tests install a recorder.
//
// Every method answers "vazio" when its main data is empty (nothing is shown,
// printed or written), otherwise what its output produced. Keys, years, months and
// dates are texts as the caller holds them; amounts are doubles; ACopias counts.
// The output parameters come last, in one of three families:
//  - flags (AGerarPDF .. ALiberaPDF, with AArquivo among the texts): the files
//    written, joined by ";" (empty after a preview or a print);
//  - format word (AArquivo, AFormato "frx"/"pdf"/"html"/"xls"/"rtf"/"prn",
//    ADialogar, ACopias): the file written, the word "frx" or an empty text after
//    a print;
//  - preview (AVisualizar, AImprimir, ADialogar, ACopias): the quick-export PDF
//    name after a preview.
// A blank AArquivo asks for the document's default name in the Work folder.

// One argument of a report call, as text: numbers with a decimal point and at most
// 15 significant digits ("1412", "12.5"), flags "True" or "False".
struct TArgumentoRelatorio {
    QString Nome;
    QString Valor;
};

class TRelatorios {
public:
    TRelatorios() = default;
    virtual ~TRelatorios();
    TRelatorios(const TRelatorios&) = delete;
    TRelatorios& operator=(const TRelatorios&) = delete;

    // One-page payslip when it fits; payslip callers set it just before asking.
    bool pubFolhaUnica = false;
    // PDF and HTML exports show their progress window while true; the processing
    // windows turn it off before their documents and nothing turns it on again.
    bool pubProgressoExportacao = true;
    // A format-word export written without a save dialog is opened for the user
    // while true; a window writing one file per employee turns it off meanwhile and
    // says where the files went.
    bool pubAbrirExportacao = true;

    // ---- payment guides
    // AValor the INSS before the family allowance ASFamilia, which the guide deducts.
    virtual QString GPS(const QString& AMatricula, const QString& AAno, const QString& AMes,
                        const QString& ACodigo, const QString& AVencimento, const QString& AArquivo,
                        double AValor, double ASFamilia, double AMulta, bool AGerarPDF, bool AGerarHTML,
                        bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF);
    // ADadosIR "S" prints the employer as the taxpayer, anything else the employee.
    virtual QString DARF(const QString& AMatricula, const QString& ADadosIR, const QString& AAno,
                         const QString& AMes, const QString& ACodigo, const QString& AVencimento,
                         const QString& AArquivo, double APrincipal, double AMulta, double AJuros,
                         double ATotal, bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir,
                         bool ADialogar, int ACopias, bool ALiberaPDF);

    // ---- payslips (pubFolhaUnica chooses the one-page layout)
    virtual QString ContrachequeSalarios(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                         const QString& ADtEmissao, const QString& AArquivo,
                                         const QString& AMensagem, bool AGerarPDF, bool AGerarHTML,
                                         bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                         bool ALiberaPDF);
    virtual QString ContrachequeDecimo(const QString& AMatricula, const QString& AIdParcela, const QString& AAno,
                                       const QString& AMes, const QString& ADtEmissao, const QString& AArquivo,
                                       const QString& AMensagem, bool AGerarPDF, bool AGerarHTML,
                                       bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                       bool ALiberaPDF);
    virtual QString ContrachequeFerias(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                       const QString& AFracao, const QString& ADtEmissao, const QString& AArquivo,
                                       const QString& AMensagem, bool AGerarPDF, bool AGerarHTML,
                                       bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                       bool ALiberaPDF);

    // ---- termination
    // ATempoServico in days; AHomologacao asks for the ratification term.
    virtual QString TermoRescisao(const QString& AMatricula, const QString& ATempoServico,
                                  const QString& ADtEmissao, const QString& AArquivo, const QString& ACoSindical,
                                  const QString& AEntidadeSindical, bool AHomologacao, bool AGerarPDF,
                                  bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar,
                                  int ACopias, bool ALiberaPDF);
    // AList: one entry per row of the window's item list, the texts of its columns
    // after the caption (Rubrica, Descrição, Crédito, Débito, INSS, IRRF, FGTS).
    // As an argument text: columns joined by ";", rows by a line break.
    virtual QString Visao_Previa_Rescisao(const QList<QStringList>& AList, const QString& AMatricula,
                                          const QString& ANome, const QString& ADtAdmissao,
                                          const QString& ADtFimExperiencia, const QString& ADtRescisao,
                                          const QString& ADtProjetada, const QString& ATempoServico,
                                          const QString& ASalarioBase, const QString& AIniciativaAviso,
                                          const QString& ATipoAviso, const QString& AMotivoAviso,
                                          bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias);
    // Empty for a termination dated before 08/03/2016.
    virtual QString eSocial_Verbas_Rescisorias(const QString& AMatricula, const QString& AArquivo,
                                               bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                               bool AImprimir, bool ADialogar, int ACopias, bool ALiberaPDF);

    // ---- eSocial DAE mirrors and termination guide: printed with zero amounts
    // when nothing is stored, never "vazio". ADtRescisao dd/MM/yyyy.
    virtual QString eSocial_DAE_Salario(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                        const QString& AArquivo, bool AGerarPDF, bool AGerarHTML,
                                        bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                        bool ALiberaPDF);
    // "?" instead of an empty text. AIdParcela "1" is the first instalment.
    virtual QString eSocial_DAE_Decimo(const QString& AMatricula, const QString& AIdParcela, const QString& AAno,
                                       const QString& AMes, const QString& AArquivo, bool AGerarPDF,
                                       bool AGerarHTML, bool AVisualizar, bool AImprimir, bool ADialogar,
                                       int ACopias, bool ALiberaPDF);
    virtual QString eSocial_DAE_Rescisao(const QString& AMatricula, const QString& ADtRescisao,
                                         const QString& AArquivo, bool AGerarPDF, bool AGerarHTML,
                                         bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                         bool ALiberaPDF);
    virtual QString eSocial_DAE_GuiaRescisoria(const QString& AMatricula, const QString& ADtRescisao,
                                               const QString& AArquivo, bool AGerarPDF, bool AGerarHTML,
                                               bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                               bool ALiberaPDF);

    // ---- letters, notices and receipts. ALocalData is printed as typed.
    virtual QString CartaReferencia(const QString& AMatricula, const QString& ADestinatario,
                                    const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                                    bool ADialogar, int ACopias);
    virtual QString CartaAdvertencia(const QString& AMatricula, const QString& AMotivo,
                                     const QString& AQtDiasSuspensao, const QString& ALocalData,
                                     const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                     int ACopias);
    virtual QString CartaSuspensao(const QString& AMatricula, const QString& AMotivo,
                                   const QString& AQtDiasSuspensao, const QString& ADtInicioSuspensao,
                                   const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                                   bool ADialogar, int ACopias);
    virtual QString CartaConvite(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                                 const QString& AFormato, bool ADialogar, int ACopias);
    virtual QString SolicitacaoAbono(const QString& AMatricula, const QString& ALocalData,
                                     const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                     int ACopias);
    virtual QString DeclaracaoQuitacao(const QString& AMatricula, const QString& ALocalData,
                                       const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                       int ACopias);
    virtual QString EntregaCTPS(const QString& AMatricula, const QString& ALocalData, const QString& AArquivo,
                                const QString& AFormato, bool ADialogar, int ACopias);
    virtual QString RestituicaoCTPS(const QString& AMatricula, const QString& ALocalData,
                                    const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                    int ACopias);
    virtual QString SolicitacaoValeTransporte(const QString& AMatricula, const QString& AQtDiaria,
                                              const QString& ALocalData, const QString& AArquivo,
                                              const QString& AFormato, bool ADialogar, int ACopias);
    // AMotivo "Transporte", "Proximidade" or "Dorme".
    virtual QString DesistenciaValeTransporte(const QString& AMatricula, const QString& AMotivo,
                                              const QString& ALocalData, const QString& AArquivo,
                                              const QString& AFormato, bool ADialogar, int ACopias);
    // AIniciativa "Empregador", "Empregado" or "Ambos"; ATipo "Trabalhado" or "Indenizado";
    // ALocalData the place-and-date line the notice window shows.
    virtual QString AvisoPrevio(const QString& AIniciativa, const QString& ATipo, const QString& AMatricula,
                                const QString& ADtInicio, const QString& ADtFim, const QString& ADtPagamento,
                                const QString& AQtDiasAviso, const QString& AQtDiasCorridos,
                                const QString& ALocalData, const QString& AArquivo, const QString& AFormato,
                                bool ADialogar, int ACopias);
    // Both families: the format word when one is given, the flags otherwise.
    virtual QString NotificacaoFerias(const QString& AMatricula, const QString& ADtIniFerias,
                                      const QString& ADtFimFerias, const QString& ADtIniPeriodo,
                                      const QString& ADtFimPeriodo, const QString& AArquivo,
                                      const QString& AFormato, bool AGerarPDF, bool AGerarHTML,
                                      bool AVisualizar, bool AImprimir, bool ADialogar, int ACopias,
                                      bool ALiberaPDF);
    // ATexto: the text of the receipt's multi-line edit.
    virtual QString ReciboGenerico(const QString& AEmissor, const QString& ADocumento, const QString& AFavorecido,
                                   const QString& ALocalData, const QString& ATexto, double AValor,
                                   const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                   int ACopias);

    // ---- financial reports (an empty AMatricula means every employee)
    virtual QString MovimentoFinanceiro(const QString& AIdEmpregador, const QString& AMatricula,
                                        const QString& AAno, const QString& AMes, const QString& AArquivo,
                                        const QString& AFormato, bool ADialogar, int ACopias);
    virtual QString ResumoFolha(const QString& AIdEmpregador, const QString& ANoEmpregador,
                                const QString& AAnoRef, const QString& AMesRef, const QString& ACpfEmpregador,
                                const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                bool ADialogar, int ACopias);
    virtual QString ResumoPagamentoGPS(const QString& AMatricula, const QString& AIdEmpregador,
                                       const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                       const QString& AAno, const QString& AArquivo, const QString& AFormato,
                                       bool ADialogar, int ACopias);
    // Never "vazio". NoEmpregado is not used; AIncluirRescisao "S" or "N".
    virtual QString DeducaoIRRFPatronalGPS(const QString& AMatricula, const QString& NoEmpregado,
                                           const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                           const QString& AAno, const QString& AIncluirRescisao,
                                           const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                           int ACopias);
    virtual QString DeducaoIRRFPatronalSimples(const QString& AMatricula, const QString& NoEmpregado,
                                               const QString& ANoEmpregador, const QString& ACpfEmpregador,
                                               const QString& AAno, const QString& AIncluirRescisao,
                                               const QString& AArquivo, const QString& AFormato,
                                               bool ADialogar, int ACopias);

    // ---- annual statements. AReposicaoINSS "True" or "False".
    virtual QString ExtratoAnualSalarios(const QString& ANoEmpregador, const QString& AAnoRef,
                                         const QString& ACpfEmpregador, const QString& AMatricula,
                                         const QString& AReposicaoINSS, const QString& AArquivo,
                                         const QString& AFormato, bool ADialogar, int ACopias);
    virtual QString ComprovanteRendimentos(const QString& ANoEmpregador, const QString& AAnoRef,
                                           const QString& ACpfEmpregador, const QString& AMatricula,
                                           const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                           int ACopias);
    virtual QString eSocial_ExtratoAnualSalarios(const QString& ANoEmpregador, const QString& AAnoRef,
                                                 const QString& ACpfEmpregador, const QString& AMatricula,
                                                 const QString& AReposicaoINSS, const QString& AArquivo,
                                                 const QString& AFormato, bool ADialogar, int ACopias);

    // ---- eSocial payroll summary (AMesRef without a leading zero) and FGTS guide
    virtual QString eSocial_ResumoFolha(const QString& AIdEmpregador, const QString& ANoEmpregador,
                                        const QString& AAnoRef, const QString& AMesRef,
                                        const QString& ACpfEmpregador, const QString& AMatricula,
                                        const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                        int ACopias);
    virtual QString GFIP(const QString& AIdEmpregador, const QString& AAno, const QString& AMes,
                         const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias);

    // ---- registers, lists and time sheets
    virtual QString FichaEmpregador(const QString& AIdEmpregador, const QString& AArquivo,
                                    const QString& AFormato, bool ADialogar, int ACopias);
    virtual QString FichaEmpregado(const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                   bool ADialogar, int ACopias);
    virtual QString ListaEmpregados(const QString& AIdEmpregador, const QString& AArquivo,
                                    const QString& AFormato, bool ANaoListarRescindidos, bool ADialogar,
                                    int ACopias);
    virtual QString ContratoTrabalho(const QString& AMatricula, const QString& AArquivo, const QString& AFormato,
                                     bool ADialogar, int ACopias);
    virtual QString RelacaoDependentes(const QString& AMatricula, const QString& AArquivo,
                                       const QString& AFormato, bool ADialogar, int ACopias);
    // AIntervalos fills the lunch-break columns.
    virtual QString FolhaPonto(const QString& AMatricula, const QString& AAno, const QString& AMes,
                               const QString& AArquivo, const QString& AFormato, bool ADialogar, int ACopias,
                               bool AIntervalos);
    virtual QString FolhaPonto_12_36(const QString& AMatricula, const QString& AAno, const QString& AMes,
                                     const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                     int ACopias);
    virtual QString HistoricoFaltas(const QString& AMatricula, const QString& AIdEmpregador,
                                    const QString& ANoEmpregador, const QString& AAno, const QString& AArquivo,
                                    const QString& AFormato, bool ADialogar, int ACopias);
    virtual QString ResumoHorasExtras(const QString& AIdEmpregador, const QString& ANoEmpregador,
                                      const QString& AAnoRef, const QString& AMesRef,
                                      const QString& ACpfEmpregador, const QString& AMatricula,
                                      const QString& AArquivo, const QString& AFormato, bool ADialogar,
                                      int ACopias);

    // ---- agreements. Dates and terms as typed; amounts and percentages as numbers.
    virtual QString eSocial_AcordoCompensacaoJornada(const QString& AMatricula, const QString& ALocalData,
                                                     const QString& AArquivo, const QString& AFormato,
                                                     bool ADialogar, int ACopias);
    virtual QString eSocial_AcordoProrrogacaoJornada(const QString& AMatricula, const QString& ALocalData,
                                                     const QString& AArquivo, const QString& AFormato,
                                                     bool ADialogar, int ACopias);
    virtual QString eSocial_AcordoReducaoIntervalo(const QString& AMatricula, const QString& ALocalData,
                                                   const QString& AArquivo, const QString& AFormato,
                                                   bool ADialogar, int ACopias);
    virtual QString eSocial_AcordoAdocaoJornada1236(const QString& AMatricula, const QString& ALocalData,
                                                    const QString& AArquivo, const QString& AFormato,
                                                    bool ADialogar, int ACopias);
    virtual QString eSocial_AcordoAcompanhamentoViagem(const QString& AMatricula, const QString& ALocalData,
                                                       const QString& ADtInicial, const QString& ADtFinal,
                                                       const QString& ALocalDestino, const QString& AArquivo,
                                                       const QString& AFormato, bool ADialogar, int ACopias);
    virtual QString eSocial_AcordoApuracaoHorasAtraso(const QString& AMatricula, const QString& ALocalData,
                                                      const QString& AArquivo, const QString& AFormato,
                                                      bool ADialogar, int ACopias);
    virtual QString Covid_AcordoSuspensaoContrato(const QString& AMatricula, const QString& ADtIni,
                                                  const QString& ADtFim, const QString& APrazo,
                                                  const QString& ALocalData, const QString& AArquivo,
                                                  const QString& AFormato, double AVrAjudaCompensatoria,
                                                  bool ADialogar, int ACopias);
    virtual QString Covid_AcordoReducaoJornada(const QString& AMatricula, const QString& ADtIni,
                                               const QString& ADtFim, const QString& APrazo,
                                               const QString& ALocalData, const QString& AArquivo,
                                               const QString& AFormato, double AReducao, double AJornadaReduzida,
                                               double ASalarioReduzido, double AVrAjudaCompensatoria,
                                               bool ADialogar, int ACopias);

protected:
    // Every default body hands its method's name and arguments (in order) here. This
    // one tells the user the document is not available yet and answers an empty text.
    virtual QString ExecutaRelatorio(const QString& AMetodo, const QList<TArgumentoRelatorio>& AArgumentos);
};

// The part of a 13th-salary document's file name that names its instalment
// ("1" the advance, anything else the second): "1a_Parcela_", "2a_Parcela_". Both
// may be paid in one month, and each keeps its own file.
QString ParcelaNoArquivo(const QString& AIdParcela);

// The installed report module, or the default one when none is.
TRelatorios& Relatorios();
// Installs a report module (null restores the default). The caller keeps ownership;
// a module destroyed while installed is uninstalled.
void DefineRelatorios(TRelatorios* ARelatorios);
