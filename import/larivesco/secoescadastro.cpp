#include "import/larivesco/secoescadastro.h"
#include "core/base/dialogos.h"
#include "core/base/datahora.h"
#include "core/base/mascaras.h"
#include "core/base/textos.h"
#include "core/base/validacao.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/importacaolarivesco.h"
#include "import/larivesco/secoeslarivesco.h"
#include "platform/excecao.h"
#include "registers/calculos/regrascadastro.h"
#include <QSet>
#include <algorithm>
#include <functional>

// The employers' and employees' sections of the older product's export. A new
// employer or employee is written whole and marked as imported ('S'), which is
// what the clean-up deletes later. One already here is the user's to keep: its
// line is kept (LINHA_IMPORTACAO_EMPREGADOR, LINHA_IMPORTACAO), and a later
// import writes only the fields the file changed since; the fields the file does
// not have (phones, e-mail, identity, photo, job) are never touched, a contract
// terminated here is not reopened, nor an employee deactivated here reactivated.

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
void ConfereCadastroProprio(TImportacaoLarivesco& imp, const QVariant& importacao)
{
    if (importacao.toString().trimmed() == QLatin1String("S")) return;
    QVariant& resposta = imp.Estado()[kSubstituir];
    if (!resposta.isValid())
        resposta = Confirma(QStringLiteral("O arquivo traz empregadores ou empregados já cadastrados neste sistema "
                                           "(não importados). Substituí-los pelos dados do arquivo?"),
                            QStringLiteral("NO"));
    if (!resposta.toBool()) imp.Cancela();
}

// A field of a register line (or two that make one column, as the admission and the
// FGTS option) and the columns it writes.
struct GrupoCadastro {
    QList<int> Campos;
    QList<ColunaEscritaLarivesco> Colunas;
};

// A register line read whole, without writing: its fields' columns, and the fields
// the record keeps (those the import does not read left empty).
struct CadastroDaLinha {
    QList<GrupoCadastro> Grupos;
    QStringList Campos;
};

GrupoCadastro Grupo(std::initializer_list<int> campos, QList<ColunaEscritaLarivesco> colunas)
{
    GrupoCadastro g{QList<int>(campos), std::move(colunas)};
    for (ColunaEscritaLarivesco& c : g.Colunas) c.Campo = g.Campos.first();
    return g;
}

ColunaEscritaLarivesco Col(const char* coluna, const QVariant& valor, bool data = false)
{
    return {QString::fromLatin1(coluna), valor, 0, data};
}

// The fields 1 to `ultimo` of the line, those the import does not read left empty:
// a change in them changes nothing here.
QStringList CamposLidos(const TLinhaLarivesco& l, int ultimo, std::initializer_list<int> naoLidos)
{
    QStringList campos;
    for (int n = 1; n <= ultimo; ++n)
        campos << (std::find(naoLidos.begin(), naoLidos.end(), n) != naoLidos.end() ? QString() : l.Campo(n));
    return campos;
}

QString CPF(const QVariant& texto)
{
    const QString numeros = SoNumeros(texto.toString());
    if (numeros.isEmpty()) return QStringLiteral("sem CPF");
    return QStringLiteral("CPF ") + AplicaMascara(numeros, QStringLiteral("CPF"));
}

// Both CPFs given and different: another person.
bool OutroCPF(const QVariant& aqui, const QVariant& arquivo)
{
    const QString a = SoNumeros(aqui.toString()), b = SoNumeros(arquivo.toString());
    return !a.isEmpty() && !b.isEmpty() && a != b;
}

// The row's columns of the line's groups and `outras`, by name; false when there is none.
bool LeRegistro(TImportacaoLarivesco& imp, const QString& tabela, const QString& chave, qint64 valor,
                const CadastroDaLinha& c, const QStringList& outras, QHash<QString, QVariant>& registro)
{
    QStringList colunas = outras;
    for (const GrupoCadastro& g : c.Grupos)
        for (const ColunaEscritaLarivesco& col : g.Colunas)
            if (!colunas.contains(col.Coluna)) colunas << col.Coluna;
    QStringList lidas;
    for (const QString& col : colunas)
        lidas << (col == QLatin1String("ID_MUNICIPIO") && tabela == QLatin1String("EMPREGADOR")
                      ? QStringLiteral("(select p.ID_MUNICIPIO from PARAMETRO_EMPREGADOR p "
                                       "where p.ID_EMPREGADOR = r.ID_EMPREGADOR)")
                      : QStringLiteral("r.") + col);
    QVector<QVariant> linha;
    if (!imp.PrimeiraLinha(QStringLiteral("select %1 from %2 r where r.%3 = ?")
                               .arg(lidas.join(QStringLiteral(", ")), tabela, chave),
                           {valor}, linha))
        return false;
    for (int i = 0; i < colunas.size(); ++i) registro.insert(colunas[i], linha.value(i));
    return true;
}

// The fields the file changed since the line `antes` was kept: the groups they
// write go to `colunas` (those `protegido` keeps out excepted), and the log's words
// for each change, with the value the user had put in its place where the row no
// longer held what the line wrote. `antes` has no groups when it could not be read.
QStringList MudancasDoCadastro(const CadastroDaLinha& antes, const CadastroDaLinha& depois,
                               const QHash<QString, QVariant>& registro, QList<GrupoCadastro>& mudados,
                               const std::function<bool(const GrupoCadastro&)>& protegido)
{
    QList<int> campos;
    for (int n = 1; n <= depois.Campos.size(); ++n)
        if (antes.Campos.value(n - 1) != depois.Campos.value(n - 1)) campos << n;
    QHash<int, QStringList> doUsuario;
    for (int g = 0; g < depois.Grupos.size(); ++g) {
        const GrupoCadastro& grupo = depois.Grupos[g];
        const auto mudou = std::find_if(grupo.Campos.begin(), grupo.Campos.end(),
                                        [&](int n) { return campos.contains(n); });
        if (mudou == grupo.Campos.end() || protegido(grupo)) continue;
        mudados << grupo;
        if (g >= antes.Grupos.size()) continue;
        QStringList usuario;
        bool difere = false;
        for (const ColunaEscritaLarivesco& c : antes.Grupos[g].Colunas) {
            const QVariant r = registro.value(c.Coluna);
            difere = difere || !TImportacaoLarivesco::ValoresIguais(r, c.Valor);
            usuario << TImportacaoLarivesco::MostraValor(r, c.Data);
        }
        if (difere) doUsuario[*mudou] << usuario.join(u';');
    }
    QStringList partes;
    for (int n : campos) {
        QString parte = QStringLiteral("campo %1: \"%2\" passou a \"%3\"")
                            .arg(n)
                            .arg(antes.Campos.value(n - 1), depois.Campos.value(n - 1));
        for (const QString& u : doUsuario.value(n)) parte += QStringLiteral(", sobre \"%1\" deste sistema").arg(u);
        partes << parte;
    }
    return partes;
}

void AvisaCadastroMudado(TImportacaoLarivesco& imp, const QStringList& partes)
{
    imp.Adiciona(QStringLiteral("Linha %1: a linha mudou no arquivo desde a importação anterior (%2); o cadastro "
                                "recebeu esses campos do arquivo, e os demais ficaram como estão neste sistema.")
                     .arg(imp.NumeroLinha())
                     .arg(partes.join(QStringLiteral("; "))));
}

// Where the row differs from what the line writes, for a line kept before the
// record held these lines. A field the file leaves empty says nothing against the
// row (a municipality the program filled in from the city, a parent's name typed here).
QStringList DiferencasCadastro(const CadastroDaLinha& c, const QHash<QString, QVariant>& registro,
                               const std::function<bool(const GrupoCadastro&)>& omitido)
{
    QVector<QVariant> valores;
    QList<ColunaEscritaLarivesco> colunas;
    for (const GrupoCadastro& g : c.Grupos) {
        if (omitido(g) || c.Campos.value(g.Campos.first() - 1).isEmpty()) continue;
        for (const ColunaEscritaLarivesco& col : g.Colunas) {
            valores << registro.value(col.Coluna);
            colunas << col;
        }
    }
    return TImportacaoLarivesco::DiferencasRegistro(valores, colunas);
}

void AtualizaColunas(TImportacaoLarivesco& imp, const QString& tabela, const QString& chave, qint64 valor,
                     const QList<ColunaEscritaLarivesco>& colunas)
{
    if (colunas.isEmpty()) return;
    QStringList atribuicoes;
    QVariantList valores;
    for (const ColunaEscritaLarivesco& c : colunas) {
        atribuicoes << c.Coluna + QStringLiteral(" = ?");
        valores << c.Valor;
    }
    valores << valor;
    imp.ExecutaSQL(QStringLiteral("update %1 set %2 where %3 = ?")
                       .arg(tabela, atribuicoes.join(QStringLiteral(", ")), chave),
                   valores);
}

// The groups of a register line written over a row already here, in `mudados`;
// true when the row is written. The user said the file's data replace the row
// (`substitui`): every group. A line kept before (`guardada`) that the file changed
// since: the groups of the fields it changed, named in the log with the user's
// values (`le` reads the kept line back), or every group when it cannot be read.
// No line kept (the row was imported before the record held them): nothing, and
// the log names where the row differs. `protegido` keeps groups out.
bool GruposAGravar(TImportacaoLarivesco& imp, const TLinhaLarivesco& l, const CadastroDaLinha& linha,
                   const QHash<QString, QVariant>& registro, const QVariant& guardada, const QString& conteudo,
                   bool substitui, const std::function<CadastroDaLinha(const TLinhaLarivesco&)>& le,
                   const std::function<bool(const GrupoCadastro&)>& protegido, QList<GrupoCadastro>& mudados)
{
    const auto todos = [&] {
        for (const GrupoCadastro& g : linha.Grupos)
            if (!protegido(g)) mudados << g;
    };
    if (substitui) {
        todos();
        return true;
    }
    if (!guardada.isValid() || guardada.isNull()) {
        const QStringList diferencas = DiferencasCadastro(linha, registro, protegido);
        if (!diferencas.isEmpty()) imp.AvisaRegistroMantido(diferencas);
        return false;
    }
    if (guardada.toString() == conteudo) return false;
    if (!TImportacaoLarivesco::ConteudoCompleto(guardada)) {
        todos();
        imp.AvisaLinhaMudada(guardada.toString(), conteudo);
        return true;
    }
    CadastroDaLinha antes;
    try {
        antes = le(TLinhaLarivesco(guardada.toString(), l.Numero()));
    } catch (const std::exception&) {
        // Kept by a release that read it otherwise: the changes are named without the user's values.
        antes = CadastroDaLinha{};
    }
    antes.Campos = guardada.toString().split(u'|');
    AvisaCadastroMudado(imp, MudancasDoCadastro(antes, linha, registro, mudados, protegido));
    return true;
}

// ------------------------------------------------------------------ employers

// Every field is read, and a value that cannot be refuses the row, before anything
// is asked or written.
CadastroDaLinha LeEmpregador(const TLinhaLarivesco& l)
{
    l.ComoEsta(1);
    if (!ValidaEmail(l.Campo(12)))
        throw Exception(QStringLiteral("o campo 12 (e-mail, \"%1\") não tem a forma nome@domínio.").arg(l.Campo(12)));
    const bool temMunicipio = !l.Campo(15).isEmpty();
    const QVariant municipio = temMunicipio ? QVariant(l.ComoEsta(15)) : QVariant();
    CadastroDaLinha c;
    c.Grupos = {Grupo({2}, {Col("CPF", l.LetrasSimples(2))}),
                Grupo({3}, {Col("NOME", l.Texto(3))}),
                Grupo({4}, {Col("SEXO", l.Texto(4))}),
                Grupo({5}, {Col("ESTADO_CIVIL", l.Texto(5))}),
                Grupo({6}, {Col("LOGRADOURO", l.Texto(6))}),
                Grupo({7}, {Col("BAIRRO", l.Texto(7))}),
                Grupo({8}, {Col("CIDADE", l.Texto(8))}),
                Grupo({9}, {Col("ESTADO", l.Texto(9))}),
                Grupo({10}, {Col("CEP", l.LetrasSimples(10))}),
                Grupo({12}, {Col("EMAIL", l.Texto(12))}),
                Grupo({13}, {Col("DDD", l.Texto(13))}),
                Grupo({14}, {Col("CEI", l.LetrasSimples(14))}),
                // Kept in the employer's settings, and only when the file gives one.
                Grupo({15}, {Col("ID_MUNICIPIO", municipio)})};
    c.Campos = CamposLidos(l, 15, {11});
    return c;
}

bool Municipio(const GrupoCadastro& g) { return g.Colunas.first().Coluna == QLatin1String("ID_MUNICIPIO"); }

void GravaMunicipio(TImportacaoLarivesco& imp, qint64 empregador, const QVariant& municipio)
{
    if (municipio.isNull()) return;
    imp.ExecutaSQL(QStringLiteral("update or insert into PARAMETRO_EMPREGADOR (ID_EMPREGADOR, ID_MUNICIPIO) "
                                  "values (?, ?) matching (ID_EMPREGADOR)"),
                   {empregador, municipio}, QStringLiteral("Erro ao atualizar PARAMETRO_EMPREGADOR!"));
}

// The file's employer whose number is another person's here stops the import:
// it would take that employer's place, with the employees.
void ConfereMesmoEmpregador(const TLinhaLarivesco& l, qint64 empregador, const QHash<QString, QVariant>& registro)
{
    if (!OutroCPF(registro.value(QStringLiteral("CPF")), l.Campo(2))) return;
    throw Exception(QStringLiteral("o empregador %1 do arquivo é %2 (%3), e neste sistema é %4 (%5). Importe cada "
                                   "família numa pasta de trabalho própria, ou dê a esses empregadores no produto "
                                   "anterior números que não estejam em uso aqui e exporte de novo.")
                        .arg(empregador)
                        .arg(l.Campo(3), CPF(l.Campo(2)), registro.value(QStringLiteral("NOME")).toString().trimmed(),
                             CPF(registro.value(QStringLiteral("CPF")))));
}

bool ImportaEmpregador(const TLinhaLarivesco& l, TImportacaoLarivesco& imp)
{
    const qint64 empregador = l.ComoEsta(1);
    const CadastroDaLinha linha = LeEmpregador(l);
    ConfereTextos(l, imp, QStringLiteral("EMPREGADOR"),
                  {{2, "CPF", l.LetrasSimples(2)}, {3, "NOME"}, {4, "SEXO"}, {5, "ESTADO_CIVIL"}, {6, "LOGRADOURO"},
                   {7, "BAIRRO"}, {8, "CIDADE"}, {9, "ESTADO"}, {10, "CEP", l.LetrasSimples(10)}, {12, "EMAIL"},
                   {13, "DDD"}, {14, "CEI", l.LetrasSimples(14)}});
    const QString conteudo = imp.ConteudoGuardado(linha.Campos);
    const QString tabela = QStringLiteral("EMPREGADOR"), chave = QStringLiteral("ID_EMPREGADOR");
    QHash<QString, QVariant> registro;
    if (!LeRegistro(imp, tabela, chave, empregador, linha, {QStringLiteral("IC_IMPORTACAO")}, registro)) {
        QList<ColunaEscritaLarivesco> colunas{Col("ID_EMPREGADOR", empregador)};
        for (const GrupoCadastro& g : linha.Grupos)
            if (!Municipio(g)) colunas += g.Colunas;
        colunas += {Col("DT_NASCIMENTO", QVariant()), Col("TELEFONE_FIXO", QVariant()),
                    Col("TELEFONE_CELULAR", QVariant()), Col("RG", QVariant()),
                    Col("IC_IMPORTACAO", QStringLiteral("S")), Col("SITUACAO", QStringLiteral("A"))};
        const EscritaLarivesco e{tabela, {chave}, colunas};
        imp.ExecutaSQL(e.Comando(), e.Valores());
        GravaMunicipio(imp, empregador, linha.Grupos.last().Colunas.first().Valor);
        imp.GuardaLinhaEmpregador(empregador, conteudo);
        return true;
    }
    ConfereMesmoEmpregador(l, empregador, registro);
    const QVariant importacao = registro.value(QStringLiteral("IC_IMPORTACAO"));
    // Entered here: the user says whether the file's data replace it, all of them.
    ConfereCadastroProprio(imp, importacao);
    QList<GrupoCadastro> mudados;
    const bool gravado = GruposAGravar(
        imp, l, linha, registro, imp.LinhaEmpregador(empregador), conteudo,
        importacao.toString().trimmed() != QLatin1String("S"), LeEmpregador,
        [](const GrupoCadastro&) { return false; }, mudados);
    QList<ColunaEscritaLarivesco> colunas;
    QVariant municipio;
    for (const GrupoCadastro& g : mudados) {
        if (Municipio(g)) municipio = g.Colunas.first().Valor;
        else colunas += g.Colunas;
    }
    if (gravado) colunas << Col("IC_IMPORTACAO", QStringLiteral("S"));
    AtualizaColunas(imp, tabela, chave, empregador, colunas);
    GravaMunicipio(imp, empregador, municipio);
    imp.GuardaLinhaEmpregador(empregador, conteudo);
    return gravado;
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

// ------------------------------------------------------------------ employees

// Every field is read, and a value that cannot be refuses the row, before anything
// is asked or written.
CadastroDaLinha LeEmpregado(const TLinhaLarivesco& l)
{
    // Every "as is" field is checked before any statement runs.
    const qint64 matricula = l.ComoEsta(1);
    const qint64 empregador = l.ComoEsta(2);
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
    const bool demitido = !l.Campo(18).isEmpty();

    CadastroDaLinha c;
    c.Grupos = {
        Grupo({1}, {Col("MATRICULA", matricula)}),
        Grupo({2}, {Col("ID_EMPREGADOR", empregador)}),
        Grupo({3}, {Col("NOME", l.Texto(3))}),
        Grupo({4}, {Col("DT_NASCIMENTO", nascimento, true)}),
        Grupo({5}, {Col("SEXO", l.Texto(5))}),
        Grupo({6}, {Col("ESTADO_CIVIL", l.Texto(6))}),
        Grupo({7}, {Col("LOGRADOURO", l.Texto(7))}),
        Grupo({8}, {Col("BAIRRO", l.Texto(8))}),
        Grupo({9}, {Col("CIDADE", l.Texto(9))}),
        Grupo({10}, {Col("ESTADO", l.Texto(10))}),
        Grupo({11}, {Col("CEP", l.Digitos(11))}),
        Grupo({13}, {Col("CTPS_NUMERO", ctps.Numero), Col("CTPS_SERIE", ctps.Serie), Col("CTPS_UF", ctps.UF)}),
        Grupo({14}, {Col("CPF", l.Digitos(14))}),
        Grupo({15}, {Col("DT_ADMISSAO", admissao, true)}),
        Grupo({16}, {Col("DEPENDENTES_IR", dependentesIR)}),
        Grupo({17}, {Col("SALARIO", salario)}),
        Grupo({18}, {Col("DT_DEMISSAO", demissao, true), Col("SITUACAO", demitido ? QStringLiteral("R")
                                                                                  : QStringLiteral("A"))}),
        Grupo({19}, {Col("PC_VALE_TRANSPORTE", pcValeTransporte)}),
        Grupo({20}, {Col("PC_ALIMENTACAO", pcAlimentacao)}),
        Grupo({21}, {Col("PC_MORADIA", pcMoradia)}),
        Grupo({22}, {Col("NIT", l.Digitos(22))}),
        Grupo({23}, {Col("PRAZO_CONTRATO", prazoContrato)}),
        Grupo({25, 15}, {Col("DT_OPCAO_FGTS", opcaoFGTS, true)}),
        Grupo({26}, {Col("DT_FIM_CONTRATO", fimContrato, true)}),
        Grupo({28}, {Col("NOME_MAE", l.Texto(28))}),
        Grupo({29}, {Col("NOME_PAI", l.Texto(29))}),
        Grupo({31}, {Col("PIS_PASEP", l.Digitos(31))}),
        Grupo({32}, {Col("GRAU_INSTRUCAO", GrauInstrucao(l.Campo(32)))}),
        Grupo({33}, {Col("CARGA_HORARIA_SEMANAL", cargaHoraria)}),
        Grupo({34}, {Col("PRAZO_PRORROGACAO", prazoProrrogacao)}),
        Grupo({35}, {Col("DT_FIM_PRORROGACAO", fimProrrogacao, true)}),
        Grupo({36}, {Col("DEPENDENTES_SF", dependentesSF)}),
        Grupo({37}, {Col("DIA_REPOUSO_REMUNERADO", repouso)}),
        Grupo({38}, {Col("TP_LOGRADOURO", l.Texto(38))}),
        Grupo({39}, {Col("RACA", l.Texto(39))}),
        Grupo({40}, {Col("IC_PRIMEIRO_EMPREGO", l.Texto(40))}),
        Grupo({41}, {Col("IC_APOSENTADORIA", l.Texto(41))}),
        Grupo({42}, {Col("ID_MUNICIPIO", municipio)}),
        Grupo({43}, {Col("ID_PAIS_NASCIMENTO", paisNascimento)}),
        Grupo({44}, {Col("ID_PAIS_NACIONALIDADE", paisNacionalidade)}),
    };
    c.Campos = CamposLidos(l, 44, {12, 24, 27, 30});
    return c;
}

QVariant ValorDe(const CadastroDaLinha& c, const char* coluna)
{
    for (const GrupoCadastro& g : c.Grupos)
        for (const ColunaEscritaLarivesco& col : g.Colunas)
            if (col.Coluna == QLatin1String(coluna)) return col.Valor;
    return {};
}

bool Demissao(const GrupoCadastro& g) { return g.Campos.first() == 18; }

QString Dia(const QVariant& data) { return FormataData(data.toDouble(), QStringLiteral("dd/MM/yyyy")); }

// The file's employee whose number is another person's here, or of another
// employer, stops the import: it would take that employee's place, with her
// salary history, absences and payments.
void ConfereMesmoEmpregado(TImportacaoLarivesco& imp, const TLinhaLarivesco& l, const CadastroDaLinha& linha,
                           const QHash<QString, QVariant>& registro)
{
    const QVariant empregadorAqui = registro.value(QStringLiteral("ID_EMPREGADOR"));
    const QVariant empregadorArquivo = ValorDe(linha, "ID_EMPREGADOR");
    if (empregadorAqui.toLongLong() == empregadorArquivo.toLongLong() &&
        !OutroCPF(registro.value(QStringLiteral("CPF")), l.Campo(14)))
        return;
    const auto empregador = [&](const QVariant& chave) {
        QVector<QVariant> nome;
        imp.PrimeiraLinha(QStringLiteral("select NOME from EMPREGADOR where ID_EMPREGADOR = ?"), {chave}, nome);
        return QStringLiteral("empregador %1 %2").arg(chave.toLongLong()).arg(nome.value(0).toString().trimmed());
    };
    throw Exception(QStringLiteral("a matrícula %1 do arquivo é de %2 (%3, %4), e neste sistema é de %5 (%6, %7). "
                                   "Importe cada família numa pasta de trabalho própria, ou dê a esses empregados no "
                                   "produto anterior números que não estejam em uso aqui e exporte de novo.")
                        .arg(l.Campo(1), l.Campo(3), CPF(l.Campo(14)), empregador(empregadorArquivo),
                             registro.value(QStringLiteral("NOME")).toString().trimmed(),
                             CPF(registro.value(QStringLiteral("CPF"))), empregador(empregadorAqui)));
}

// A contract terminated here (a termination processed here, or a dismissal date
// the file did not give) and an employee deactivated here keep their state: the
// file's dismissal field is not written, and the log names the line that would
// have reopened or reactivated them. True when the field is kept out.
bool MantemSituacao(TImportacaoLarivesco& imp, qint64 matricula, const TLinhaLarivesco& l,
                    const QHash<QString, QVariant>& registro, const QVariant& guardada)
{
    const QVariant demissao = registro.value(QStringLiteral("DT_DEMISSAO"));
    const QString situacao = registro.value(QStringLiteral("SITUACAO")).toString().trimmed();
    const QString nome = registro.value(QStringLiteral("NOME")).toString().trimmed();
    const QVariant doArquivo = l.Data(18);
    const QString oArquivo = doArquivo.isNull()
                                 ? QStringLiteral("o arquivo o traz sem data de demissão")
                                 : QStringLiteral("o arquivo traz a demissão em %1").arg(Dia(doArquivo));
    if (!demissao.isNull()) {
        QVector<QVariant> rescisao;
        const bool processada =
            imp.PrimeiraLinha(QStringLiteral("select 1 from RESCISAO where MATRICULA = ?"), {matricula}, rescisao) &&
            imp.ProcessadoAqui(QStringLiteral("RESCISAO"), matricula, QString());
        // The file's own dismissal is the file's to change.
        const QString guardado = TImportacaoLarivesco::ConteudoCompleto(guardada)
                                     ? guardada.toString().section(u'|', 17, 17)
                                     : QString();
        TDateTime dia = 0;
        const bool doArquivoAntes =
            !guardado.isEmpty() && TryStrToDate(guardado, dia) && DiaInteiro(dia) == DiaInteiro(demissao.toDouble());
        if (!processada && doArquivoAntes) return false;
        // Kept before the record held these lines: the row stays as it is, and who
        // gave the date is not known.
        if (!processada && !TImportacaoLarivesco::ConteudoCompleto(guardada)) return true;
        if (!doArquivo.isNull() && DiaInteiro(doArquivo.toDouble()) == DiaInteiro(demissao.toDouble())) return true;
        imp.Adiciona(processada
                         ? QStringLiteral("Linha %1: o empregado %2 (%3) tem rescisão processada neste sistema, com "
                                          "demissão em %4, e continua desligado; %5.")
                               .arg(l.Numero())
                               .arg(matricula)
                               .arg(nome, Dia(demissao), oArquivo)
                         : QStringLiteral("Linha %1: o empregado %2 (%3) foi desligado neste sistema em %4 e continua "
                                          "desligado; %5.")
                               .arg(l.Numero())
                               .arg(matricula)
                               .arg(nome, Dia(demissao), oArquivo));
        return true;
    }
    if (situacao == QLatin1String("D") && doArquivo.isNull()) {
        imp.Adiciona(QStringLiteral("Linha %1: o empregado %2 (%3) foi desativado neste sistema e continua desativado; "
                                    "o arquivo o traz ativo.")
                         .arg(l.Numero())
                         .arg(matricula)
                         .arg(nome));
        return true;
    }
    return false;
}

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

    const CadastroDaLinha linha = LeEmpregado(l);
    const qint64 matricula = l.ComoEsta(1);
    const QVariant admissao = ValorDe(linha, "DT_ADMISSAO");
    const QVariant opcaoFGTS = ValorDe(linha, "DT_OPCAO_FGTS");
    const QVariant opcaoArquivo = l.Data(25);
    ConfereTextos(l, imp, QStringLiteral("EMPREGADO"),
                  {{3, "NOME"}, {5, "SEXO"}, {6, "ESTADO_CIVIL"}, {7, "LOGRADOURO"}, {8, "BAIRRO"}, {9, "CIDADE"},
                   {10, "ESTADO"}, {11, "CEP", l.Digitos(11)}, {14, "CPF", l.Digitos(14)}, {22, "NIT", l.Digitos(22)},
                   {28, "NOME_MAE"}, {29, "NOME_PAI"}, {31, "PIS_PASEP", l.Digitos(31)},
                   {37, "DIA_REPOUSO_REMUNERADO", ValorDe(linha, "DIA_REPOUSO_REMUNERADO")}, {38, "TP_LOGRADOURO"},
                   {39, "RACA"}, {40, "IC_PRIMEIRO_EMPREGO"}, {41, "IC_APOSENTADORIA"}});

    const QString tabela = QStringLiteral("EMPREGADO"), chave = QStringLiteral("MATRICULA");
    QHash<QString, QVariant> registro;
    const bool existe = LeRegistro(imp, tabela, chave, matricula, linha,
                                   {QStringLiteral("IC_IMPORTACAO"), QStringLiteral("DT_INI_PERIODO_AQUISITIVO")},
                                   registro);
    if (existe) {
        ConfereMesmoEmpregado(imp, l, linha, registro);
        ConfereCadastroProprio(imp, registro.value(QStringLiteral("IC_IMPORTACAO")));
    }
    // Imported without it; a later row that needs it names this line.
    if (admissao.isNull()) imp.Estado()[ChaveAdmissao(matricula)] = l.Numero();
    else imp.Estado().remove(ChaveAdmissao(matricula));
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

    const QString conteudo = imp.ConteudoGuardado(linha.Campos);
    if (!existe) {
        QList<ColunaEscritaLarivesco> colunas;
        for (const GrupoCadastro& g : linha.Grupos) colunas += g.Colunas;
        colunas += {Col("DT_INI_PERIODO_AQUISITIVO", admissao, true), Col("DDD", QVariant()),
                    Col("TELEFONE_FIXO", QVariant()), Col("TELEFONE_CELULAR", QVariant()), Col("EMAIL", QVariant()),
                    Col("RG", QVariant()), Col("ARQUIVO_TEXTO", QVariant()), Col("WORKSPACE", QVariant()),
                    Col("ARQUIVO_BLOB", QVariant()), Col("ID_FUNCAO", 1),
                    Col("IC_IMPORTACAO", QStringLiteral("S"))};
        const EscritaLarivesco e{tabela, {chave}, colunas};
        imp.ExecutaSQL(e.Comando(), e.Valores());
        imp.MarcaEmpregadoNovo(matricula);
        imp.GuardaLinha(tabela, matricula, QString(), conteudo);
        return true;
    }

    const QHash<QString, LinhaGuardadaLarivesco>& guardadas = imp.LinhasGuardadas(tabela, matricula);
    const auto achada = guardadas.constFind(QString());
    const QVariant guardada = achada == guardadas.constEnd() ? QVariant() : achada->Conteudo;
    const bool mantemSituacao = MantemSituacao(imp, matricula, l, registro, guardada);
    const auto protegido = [&](const GrupoCadastro& g) { return mantemSituacao && Demissao(g); };
    QList<GrupoCadastro> mudados;
    // Entered here, the user said the file's data replace it; or written by an
    // earlier line of this file, whose place this one takes.
    const bool substitui =
        registro.value(QStringLiteral("IC_IMPORTACAO")).toString().trimmed() != QLatin1String("S") ||
        imp.EmpregadoNovo(matricula);
    const bool gravado =
        GruposAGravar(imp, l, linha, registro, guardada, conteudo, substitui, LeEmpregado, protegido, mudados);
    QList<ColunaEscritaLarivesco> colunas;
    for (const GrupoCadastro& g : mudados) {
        if (g.Campos.first() == 1) continue;
        colunas += g.Colunas;
        // The acquisition period still at the admission follows it.
        if (g.Campos.first() == 15 &&
            TImportacaoLarivesco::ValoresIguais(registro.value(QStringLiteral("DT_INI_PERIODO_AQUISITIVO")),
                                                registro.value(QStringLiteral("DT_ADMISSAO"))))
            colunas << Col("DT_INI_PERIODO_AQUISITIVO", admissao, true);
    }
    if (gravado) colunas << Col("IC_IMPORTACAO", QStringLiteral("S"));
    AtualizaColunas(imp, tabela, chave, matricula, colunas);
    imp.GuardaLinha(tabela, matricula, QString(), conteudo);
    return gravado;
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
