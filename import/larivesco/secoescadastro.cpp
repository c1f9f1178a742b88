#include "import/larivesco/secoescadastro.h"
#include "core/base/dialogos.h"
#include "core/base/datahora.h"
#include "core/base/textos.h"
#include "core/base/validacao.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoeslarivesco.h"
#include "platform/excecao.h"
#include "registers/calculos/regrascadastro.h"

// The employers' and employees' sections of the older product's export. Both
// write with "update or insert" keyed by the table's key and mark the row as
// imported ('S'), which is what the clean-up deletes later.

namespace {

const QString kSubstituir = QStringLiteral("substituir cadastrados");

// A text field of the row and the column it goes to; `texto` when the field is
// written otherwise than as it stands (digits only, plain letters).
struct TextoColuna {
    int Campo;
    const char* Coluna;
    QVariant Texto = QVariant();
};

void ConfereTextos(const TLinhaLarivesco& l, TImportacaoLarivesco& imp, const QString& tabela,
                   std::initializer_list<TextoColuna> textos)
{
    for (const TextoColuna& t : textos)
        imp.ConfereTexto(l, t.Campo, t.Texto.isValid() ? t.Texto.toString() : l.Campo(t.Campo), tabela,
                         QString::fromLatin1(t.Coluna));
}

// A row keyed like an employer or employee entered in this program is not
// overwritten unasked: once per run the user says whether the file's data replace
// them. No stops the whole run.
void ConfereCadastroProprio(TImportacaoLarivesco& imp, const QString& sql, qint64 chave)
{
    QVector<QVariant> linha;
    if (!imp.PrimeiraLinha(sql, {chave}, linha) || linha.value(0).toString().trimmed() == QLatin1String("S")) return;
    QVariant& resposta = imp.Estado()[kSubstituir];
    if (!resposta.isValid())
        resposta = Confirma(QStringLiteral("O arquivo traz empregadores ou empregados já cadastrados neste sistema "
                                           "(não importados). Substituí-los pelos dados do arquivo?"),
                            QStringLiteral("NO"));
    if (!resposta.toBool()) imp.Cancela();
}

bool ImportaEmpregador(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const qint64 empregador = l.ComoEsta(1);
    if (!ValidaEmail(l.Campo(12)))
        throw Exception(QStringLiteral("o campo 12 (e-mail, \"%1\") não tem a forma nome@domínio.").arg(l.Campo(12)));
    const bool temMunicipio = !l.Campo(15).isEmpty();
    const qint64 municipio = temMunicipio ? l.ComoEsta(15) : 0;
    ConfereTextos(l, imp, QStringLiteral("EMPREGADOR"),
                  {{2, "CPF", l.LetrasSimples(2)}, {3, "NOME"}, {4, "SEXO"}, {5, "ESTADO_CIVIL"}, {6, "LOGRADOURO"},
                   {7, "BAIRRO"}, {8, "CIDADE"}, {9, "ESTADO"}, {10, "CEP", l.LetrasSimples(10)}, {12, "EMAIL"},
                   {13, "DDD"}, {14, "CEI", l.LetrasSimples(14)}});
    ConfereCadastroProprio(imp, QStringLiteral("select IC_IMPORTACAO from EMPREGADOR where ID_EMPREGADOR = ?"),
                           empregador);
    imp.ExecutaSQL(QStringLiteral("update or insert into EMPREGADOR (ID_EMPREGADOR, CPF, NOME, SEXO, ESTADO_CIVIL, "
                                  "LOGRADOURO, BAIRRO, CIDADE, ESTADO, CEP, EMAIL, DDD, CEI, DT_NASCIMENTO, "
                                  "TELEFONE_FIXO, TELEFONE_CELULAR, RG, IC_IMPORTACAO, SITUACAO) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, null, null, null, null, 'S', 'A') "
                                  "matching (ID_EMPREGADOR)"),
                   {empregador, l.LetrasSimples(2), l.Texto(3), l.Texto(4), l.Texto(5), l.Texto(6), l.Texto(7),
                    l.Texto(8), l.Texto(9), l.LetrasSimples(10), l.Texto(12), l.Texto(13), l.LetrasSimples(14)});
    if (temMunicipio)
        imp.ExecutaSQL(QStringLiteral("update or insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) "
                                      "values (?, ?) matching (ID_EMPREGADOR)"),
                       {empregador, municipio}, QStringLiteral("Erro ao atualizar PARAMETRO_EMPREGADOR!"));
    return true;
}

} // namespace

// Work card "number;series;state": number and series reduced to digits, the state
// kept only when it is one; without ";" nothing but zeros.
CarteiraTrabalho LeCarteiraTrabalho(const QString& campo)
{
    CarteiraTrabalho c;
    if (!campo.contains(u';')) return c;
    // Left at 0 when no digits remain.
    larivesco::LeInteiro(SoNumeros(campo.section(u';', 0, 0)), c.Numero);
    larivesco::LeInteiro(SoNumeros(campo.section(u';', 1, 1)), c.Serie);
    c.UF = RetornaUF(campo.section(u';', 2, 2).trimmed());
    return c;
}

QString GrauInstrucao(const QString& campo)
{
    static const char* const graus[] = {
        "01 Analfabeto", "02 Até o 5º ano incompleto", "03 5º ano completo", "04 6º ao 9º ano incompleto",
        "05 Ensino Fundamental completo", "06 Ensino Médio incompleto", "07 Ensino Médio completo",
        "08 Educação Superior incompleta", "09 Educação Superior completa", "10 Pós-Graduação completa",
        "11 Mestrado completo", "12 Doutorado completo"};
    const QString codigo = campo.left(2);
    bool ok = false;
    const int n = codigo.size() == 2 && codigo[0].isDigit() && codigo[1].isDigit() ? codigo.toInt(&ok) : 0;
    // The older product's 13 is a doctorate too.
    if (ok && n >= 1 && n <= 13) return QString::fromUtf8(graus[qMin(n, 12) - 1]);
    return QStringLiteral("00 Não informado");
}

QDate OpcaoFGTSImportada(const QDate& admissao, const QDate& informada)
{
    // The older product may hold an option made after FGTS became compulsory for
    // every household employee: the months between would go without deposit.
    if (admissao.isValid() && admissao < InicioFGTSDomestico() && informada.isValid() &&
        informada > InicioFGTSDomestico())
        return InicioFGTSDomestico();
    return DataOpcaoFGTS(admissao, informada);
}

namespace {

QString ChaveAdmissao(qint64 matricula) { return QStringLiteral("admissão %1").arg(matricula); }

} // namespace

QString CausaSemAdmissao(TImportacaoLarivesco& imp, qint64 matricula)
{
    const QString semData = QStringLiteral("o empregado %1 não tem data de admissão").arg(matricula);
    const QVariant linha = imp.Estado().value(ChaveAdmissao(matricula));
    if (!linha.isValid()) return semData + u'.';
    return semData + QStringLiteral(": o campo 15 da linha %1 está vazio.").arg(linha.toLongLong());
}

namespace {

bool ImportaEmpregado(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    if (imp.Filtrado(l.Campo(1))) return false;
    qint64 empregador = 0;
    QVector<QVariant> achado;
    if (!larivesco::LeInteiro(l.Campo(2), empregador) ||
        !imp.PrimeiraLinha(QStringLiteral("select ID_EMPREGADOR from EMPREGADOR where ID_EMPREGADOR = ?"), {empregador},
                           achado)) {
        imp.IgnoraLinhaAtual(QStringLiteral("o empregador \"%1\" não está cadastrado.").arg(l.Campo(2)));
        return false;
    }

    // Every "as is" field is checked before any statement runs.
    const qint64 matricula = l.ComoEsta(1);
    const qint64 prazoContrato = l.ComoEsta(23);
    const qint64 prazoProrrogacao = l.Contagem(34, QStringLiteral("prazo da prorrogação"), QStringLiteral("0"),
                                               larivesco::limite::DiasExperiencia);
    const qint64 municipio = l.ComoEsta(42, QStringLiteral("0"));
    const qint64 paisNascimento = l.ComoEsta(43, QStringLiteral("105"));
    const qint64 paisNacionalidade = l.ComoEsta(44, QStringLiteral("105"));

    const CarteiraTrabalho ctps = LeCarteiraTrabalho(l.Campo(13));
    const QString carga = l.Campo(33);
    const double cargaHoraria = carga.isEmpty() || carga == QLatin1String("0")
                                    ? 44.0
                                    : l.Valor(33, QStringLiteral("carga horária semanal"));

    // Values a register refuses are refused here too, before anything is written.
    const qint64 dependentesIR = l.EntreZeroE(16, l.Inteiro(16), larivesco::limite::Dependentes,
                                              QStringLiteral("dependentes de IR"));
    const double salario = l.Valor(17, QStringLiteral("salário"));
    const double pcValeTransporte = l.Percentual(19, QStringLiteral("alíquota de vale-transporte"));
    const double pcAlimentacao = l.Percentual(20, QStringLiteral("alíquota de alimentação"));
    const double pcMoradia = l.Percentual(21, QStringLiteral("alíquota de moradia"));
    if (AliquotaMoradiaExcedida(pcMoradia))
        throw Exception(QStringLiteral("o campo 21 (alíquota de moradia, \"%1\") passa de 25: o desconto de moradia "
                                       "é de no máximo 25% do salário (CLT, art. 458, § 3º, e LC 150/2015, art. 19).")
                            .arg(l.Campo(21)));
    l.EntreZeroE(23, prazoContrato, larivesco::limite::DiasExperiencia, QStringLiteral("prazo do contrato"));
    if (prazoContrato >= 1 && PrazoExperienciaExcedido(int(prazoContrato), int(prazoProrrogacao)))
        throw Exception(QStringLiteral("o campo 23 (prazo do contrato, \"%1\") e o campo 34 (prazo da prorrogação, "
                                       "\"%2\") passam juntos de 90 dias: o contrato de experiência dura no máximo "
                                       "90 dias (CLT, art. 445, parágrafo único).")
                            .arg(l.Campo(23), l.Campo(34)));
    const qint64 dependentesSF = l.Contagem(36, QStringLiteral("dependentes de salário-família"), QStringLiteral("0"),
                                            larivesco::limite::Dependentes);
    const QVariant nascimento = l.Data(4), admissao = l.Data(15);
    if (!nascimento.isNull() && !admissao.isNull() &&
        NascimentoAposAdmissao(ParaQDate(nascimento.toDouble()), ParaQDate(admissao.toDouble())))
        throw Exception(QStringLiteral("o campo 4 (data de nascimento, \"%1\") é posterior ao campo 15 "
                                       "(data de admissão, \"%2\").")
                            .arg(l.Campo(4), l.Campo(15)));
    // Every date is read, and a text that is no date refuses the row, before anything is asked or written.
    const QVariant demissao = l.Data(18), fimContrato = l.Data(26), fimProrrogacao = l.Data(35);
    l.ConferePeriodo(15, QStringLiteral("data de admissão"), 18, QStringLiteral("data de demissão"));
    l.ConferePeriodo(15, QStringLiteral("data de admissão"), 26, QStringLiteral("fim do contrato de experiência"));
    l.ConferePeriodo(15, QStringLiteral("data de admissão"), 35, QStringLiteral("fim da prorrogação"));
    l.ConferePeriodo(26, QStringLiteral("fim do contrato de experiência"), 35, QStringLiteral("fim da prorrogação"));
    const QVariant opcaoArquivo = l.Data(25);
    QVariant opcaoFGTS = opcaoArquivo;
    if (!admissao.isNull()) {
        const QDate regra = OpcaoFGTSImportada(ParaQDate(admissao.toDouble()),
                                               opcaoArquivo.isNull() ? QDate() : ParaQDate(opcaoArquivo.toDouble()));
        if (regra.isValid()) opcaoFGTS = DeQDate(regra);
    }

    const QString repouso = l.Campo(37).isEmpty() ? QStringLiteral("Domingo") : l.Campo(37);
    ConfereTextos(l, imp, QStringLiteral("EMPREGADO"),
                  {{3, "NOME"}, {5, "SEXO"}, {6, "ESTADO_CIVIL"}, {7, "LOGRADOURO"}, {8, "BAIRRO"}, {9, "CIDADE"},
                   {10, "ESTADO"}, {11, "CEP", l.Digitos(11)}, {14, "CPF", l.Digitos(14)}, {22, "NIT", l.Digitos(22)},
                   {28, "NOME_MAE"}, {29, "NOME_PAI"}, {31, "PIS_PASEP", l.Digitos(31)},
                   {37, "DIA_REPOUSO_REMUNERADO", repouso}, {38, "TP_LOGRADOURO"}, {39, "RACA"},
                   {40, "IC_PRIMEIRO_EMPREGO"}, {41, "IC_APOSENTADORIA"}});

    ConfereCadastroProprio(imp, QStringLiteral("select IC_IMPORTACAO from EMPREGADO where MATRICULA = ?"), matricula);
    // Imported without it; a later row that needs it names this line.
    if (admissao.isNull()) imp.Estado()[ChaveAdmissao(matricula)] = l.Numero();
    else imp.Estado().remove(ChaveAdmissao(matricula));
    const bool demitido = !l.Campo(18).isEmpty();
    // An empty option date takes the rule silently, as the register does; a date
    // the file gives and the law does not is named.
    if (!opcaoArquivo.isNull() && DiaInteiro(opcaoArquivo.toDouble()) != DiaInteiro(opcaoFGTS.toDouble()))
        imp.Adiciona(QStringLiteral("Linha %1: data de opção pelo FGTS \"%2\" do empregado %3 gravada como %4: o FGTS "
                                    "do empregado doméstico é obrigatório desde %5 (LC 150/2015, art. 21).")
                         .arg(l.Numero())
                         .arg(l.Campo(25))
                         .arg(matricula)
                         .arg(FormataData(opcaoFGTS.toDouble(), QStringLiteral("dd/MM/yyyy")),
                              ParaQDate(admissao.toDouble()) < InicioFGTSDomestico()
                                  ? InicioFGTSDomestico().toString(QStringLiteral("dd/MM/yyyy"))
                                  : QStringLiteral("a admissão")));

    imp.ExecutaSQL(
        QStringLiteral(
            "update or insert into EMPREGADO (MATRICULA, ID_EMPREGADOR, NOME, DT_NASCIMENTO, SEXO, ESTADO_CIVIL, "
            "LOGRADOURO, BAIRRO, CIDADE, ESTADO, CEP, CTPS_NUMERO, CTPS_SERIE, CTPS_UF, CPF, DT_ADMISSAO, "
            "DT_INI_PERIODO_AQUISITIVO, DEPENDENTES_IR, SALARIO, DT_DEMISSAO, PC_VALE_TRANSPORTE, PC_ALIMENTACAO, "
            "PC_MORADIA, NIT, PRAZO_CONTRATO, DT_OPCAO_FGTS, DT_FIM_CONTRATO, NOME_MAE, NOME_PAI, PIS_PASEP, "
            "GRAU_INSTRUCAO, CARGA_HORARIA_SEMANAL, PRAZO_PRORROGACAO, DT_FIM_PRORROGACAO, DEPENDENTES_SF, "
            "DIA_REPOUSO_REMUNERADO, TP_LOGRADOURO, RACA, IC_PRIMEIRO_EMPREGO, IC_APOSENTADORIA, ID_MUNICIPIO, "
            "ID_PAIS_NASCIMENTO, ID_PAIS_NACIONALIDADE, DDD, TELEFONE_FIXO, TELEFONE_CELULAR, EMAIL, RG, "
            "ARQUIVO_TEXTO, WORKSPACE, ARQUIVO_BLOB, ID_FUNCAO, IC_IMPORTACAO, SITUACAO) "
            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, null, null, null, null, null, null, null, null, 1, 'S', ?) "
            "matching (MATRICULA)"),
        {matricula, empregador, l.Texto(3), nascimento, l.Texto(5), l.Texto(6), l.Texto(7), l.Texto(8), l.Texto(9),
         l.Texto(10), l.Digitos(11), ctps.Numero, ctps.Serie, ctps.UF, l.Digitos(14), admissao, admissao,
         dependentesIR, salario, demissao, pcValeTransporte, pcAlimentacao, pcMoradia, l.Digitos(22), prazoContrato,
         opcaoFGTS, fimContrato, l.Texto(28), l.Texto(29), l.Digitos(31), GrauInstrucao(l.Campo(32)), cargaHoraria,
         prazoProrrogacao, fimProrrogacao, dependentesSF, repouso, l.Texto(38), l.Texto(39), l.Texto(40),
         l.Texto(41), municipio, paisNascimento, paisNacionalidade,
         demitido ? QStringLiteral("R") : QStringLiteral("A")});
    return true;
}

} // namespace

void RegistraSecoesCadastro()
{
    SecaoLarivesco empregador;
    empregador.Cabecalho = QStringLiteral("[EMPREGADOR]");
    empregador.ConfereEmpregado = false;
    empregador.IgnoradaComFiltro = true;
    empregador.ImportaLinha = ImportaEmpregador;
    RegistraSecaoLarivesco(empregador);

    SecaoLarivesco empregado;
    empregado.Cabecalho = QStringLiteral("[EMPREGADO]");
    // The row creates the employee: its employer is checked instead.
    empregado.ConfereEmpregado = false;
    empregado.ImportaLinha = ImportaEmpregado;
    RegistraSecaoLarivesco(empregado);
}
