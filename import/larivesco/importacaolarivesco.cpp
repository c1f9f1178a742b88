#include "import/larivesco/importacaolarivesco.h"
#include "core/dados/fbcliente.h"
#include "core/base/numeros.h"
#include "core/base/datahora.h"
#include "core/base/dialogos.h"
#include "core/esquema/uajustesrelease.h"
#include "core/dac/udac.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/leitorlarivesco.h"
#include <QDate>
#include <QFileInfo>
#include <limits>

namespace {

const QString kInicio = QStringLiteral("[INICIO_EXPORTACAO_LARIVESCO]");
const QString kFim = QStringLiteral("[FIM_EXPORTACAO_LARIVESCO]");
const QString kCancelada = QStringLiteral("Importação cancelada!");
const QString kConcluida = QStringLiteral("Importação concluída!");

// A failure of the run, with the lines the log and the message get.
struct FalhaImportacao {
    QStringList linhas;
};

// The user said no to a section's question.
struct ImportacaoCancelada {};

QString Causa(const std::exception& e)
{
    if (dynamic_cast<const ErroBanco*>(&e)) return TextoErroUsuario(e);
    return TextoExcecao(e);
}

} // namespace

TImportacaoLarivesco::TImportacaoLarivesco(TfDAC* dac, LogImportacao log) : prvDac(dac), prvLog(std::move(log)) {}

TImportacaoLarivesco::~TImportacaoLarivesco() { Encerra(); }

void TImportacaoLarivesco::Adiciona(const QString& linha)
{
    if (prvLog.Adiciona) prvLog.Adiciona(linha);
}

void TImportacaoLarivesco::Cancela() { throw ImportacaoCancelada{}; }

TImportacaoLarivesco::Resultado TImportacaoLarivesco::Executa()
{
    if (Arquivo.trimmed().isEmpty()) {
        Adiciona(QStringLiteral("Arquivo não informado!"));
        return Resultado::SemArquivo;
    }
    if (!QFileInfo(Arquivo).isFile()) {
        Adiciona(QStringLiteral("Arquivo informado não encontrado!"));
        return Resultado::ArquivoNaoEncontrado;
    }
    // Every row would be left out: nothing would be imported, yet the run would end as done.
    const QString filtro = Matricula.trimmed();
    if (!filtro.isEmpty() &&
        (!EhInteiro(filtro) || prvDac->RecuperaEmpregado(filtro, QStringLiteral("NOME"), QStringLiteral("Default")).isEmpty())) {
        Adiciona(QStringLiteral("Empregado \"%1\" não registrado! Importação não iniciada.").arg(filtro));
        return Resultado::EmpregadoNaoRegistrado;
    }
    const Resultado r = ImportaArquivoExportacao();
    if (r == Resultado::Cancelada) return r;
    AjustaMunicipioEmpregador();
    AjustaMunicipioEmpregado();
    return r;
}

bool TImportacaoLarivesco::LeLinha()
{
    prvFimArquivo = !prvLeitor->LeLinha(prvLinha);
    if (Progresso) Progresso(prvLeitor->BytesLidos(), prvLeitor->Tamanho());
    return !prvFimArquivo;
}

bool TImportacaoLarivesco::EhLinhaDeDados() const
{
    // A blank line belongs to the section it stands in: only a header ends one.
    return !prvFimArquivo && !prvLinha.startsWith(u'[');
}

namespace {

bool EmBranco(const QString& linha) { return linha.trimmed().isEmpty(); }

QString Conclusao(int ignoradas)
{
    if (ignoradas == 0) return kConcluida;
    if (ignoradas == 1) return QStringLiteral("Importação concluída com 1 linha ignorada. Veja o registro.");
    return QStringLiteral("Importação concluída com %1 linhas ignoradas. Veja o registro.").arg(ignoradas);
}

} // namespace

void TImportacaoLarivesco::Encerra()
{
    prvPreparadas.clear();
    prvEmpregados.clear();
    prvRubricas.clear();
    prvRubricasLidas = false;
    prvSecao = nullptr;
    if (prvLeitor) prvLeitor->Fecha();
    prvLeitor.reset();
}

TImportacaoLarivesco::Resultado TImportacaoLarivesco::ImportaArquivoExportacao()
{
    if (prvLog.Limpa) prvLog.Limpa();
    Adiciona(Arquivo);
    Adiciona(QStringLiteral("Importação iniciada. Poderá durar alguns minutos. Aguarde..."));
    Encerra();
    prvEstado.clear();
    prvLinhasGravadas.clear();
    prvPendentes.clear();
    prvTamanhos.clear();
    prvVersao = 1;
    prvIgnoradas = 0;
    prvFimArquivo = false;
    prvLinha.clear();
    bool iniciada = false;
    try {
        prvLeitor = std::make_unique<TLeitorLarivesco>(Arquivo);
        prvLeitor->Abre();
        LeLinha();
        if (!prvFimArquivo && prvLinha == kInicio) LeLinha();
        // Without a version line the file is no export this import knows.
        if (prvFimArquivo || !prvLinha.contains(QStringLiteral("VER"))) {
            Adiciona(QStringLiteral("O arquivo \"%1\" não traz a linha da versão (\"VERSAO=...\") no início: não é "
                                    "uma exportação do Empregado Larivesco da versão 7 ou posterior.")
                         .arg(QFileInfo(Arquivo).fileName()));
            Adiciona(kCancelada);
            Encerra();
            return Resultado::VersaoRecusada;
        }
        const QString texto = prvLinha.section(u'=', 1, 1).trimmed();
        qint64 versao = 0;
        if (!larivesco::LeInteiro(texto, versao) || versao > std::numeric_limits<int>::max())
            throw FalhaImportacao{{QStringLiteral("Linha %1: a versão do arquivo (\"%2\") não é um número inteiro.")
                                       .arg(prvLeitor->NumeroLinha())
                                       .arg(texto)}};
        prvVersao = int(versao);
        LeLinha();
        if (prvVersao < 7) {
            Adiciona(QStringLiteral("Versão do arquivo \"larivesco.txt\" inferior a 7."));
            Adiciona(kCancelada);
            Encerra();
            return Resultado::VersaoRecusada;
        }

        prvDac->StartUpdateTransaction();
        iniciada = true;
        if (Matricula.trimmed().isEmpty() && LimparTabelas) {
            if (!ConfirmaLimpeza()) {
                Adiciona(QStringLiteral("Limpeza das tabelas não confirmada."));
                Cancela();
            }
            Adiciona(QStringLiteral("=> Limpando tabelas..."));
            try {
                LimpaTabelasImportadas();
            } catch (const std::exception& e) {
                throw FalhaImportacao{{Causa(e)}};
            }
        }

        const QList<SecaoLarivesco>& secoes = SecoesLarivesco();
        while (prvFimArquivo || prvLinha != kFim) {
            if (prvFimArquivo)
                throw FalhaImportacao{{QStringLiteral("Arquivo incompleto: falta a linha %1.").arg(kFim)}};
            bool tratou = false;
            // One pass tests every section in order against the line the previous one left.
            for (const SecaoLarivesco& s : secoes) {
                if (prvFimArquivo || prvLinha != s.Cabecalho || !s.ImportaLinha) continue;
                ImportaSecao(s);
                tratou = true;
            }
            if (!tratou) IgnoraLinha();
        }
        for (const SecaoLarivesco& s : secoes) {
            if (!s.ConcluiImportacao) continue;
            prvSecao = &s;
            prvNumeroLinha = 0;
            s.ConcluiImportacao(*this);
        }
        prvSecao = nullptr;
        LeLinha();
        Encerra();
        prvDac->CommitUpdateTransaction();
        iniciada = false;
    } catch (const ImportacaoCancelada&) {
        if (iniciada) prvDac->RollbackUpdateTransaction();
        Encerra();
        Adiciona(kCancelada);
        return Resultado::Cancelada;
    } catch (const FalhaImportacao& f) {
        if (iniciada) prvDac->RollbackUpdateTransaction();
        Encerra();
        for (const QString& l : f.linhas) Adiciona(l);
        Adiciona(kCancelada);
        throw Exception(f.linhas.join(u'\n'));
    } catch (const std::exception& e) {
        if (iniciada) prvDac->RollbackUpdateTransaction();
        QStringList linhas;
        if (prvSecao) {
            const auto* propria = dynamic_cast<const ErroSecaoLarivesco*>(&e);
            linhas << (propria ? propria->Mensagem : prvSecao->MensagemFalha);
            const QString causa = propria ? propria->Causa : Causa(e);
            // What a section does after the whole file belongs to no line.
            linhas << (prvNumeroLinha > 0 ? QStringLiteral("Linha %1: %2").arg(prvNumeroLinha).arg(causa) : causa);
        } else {
            linhas << Causa(e);
        }
        Encerra();
        for (const QString& l : linhas) Adiciona(l);
        Adiciona(kCancelada);
        throw Exception(linhas.join(u'\n'));
    }

    AjustaFGTSSalario();
    AjustaFGTSFerias();
    AjustaFGTSDecimo();
    // Lines left out are not a plain success: the user is sent to the log.
    Adiciona(Conclusao(prvIgnoradas));
    return Resultado::Concluida;
}

void TImportacaoLarivesco::IgnoraLinha()
{
    if (!EmBranco(prvLinha)) {
        Adiciona(QStringLiteral("Linha %1 ignorada: %2").arg(prvLeitor->NumeroLinha()).arg(prvLinha));
        ++prvIgnoradas;
    }
    LeLinha();
}

void TImportacaoLarivesco::IgnoraLinhaAtual(const QString& motivo)
{
    Adiciona(QStringLiteral("Linha %1 ignorada: %2").arg(prvNumeroLinha).arg(motivo));
    ++prvIgnoradas;
}

bool TImportacaoLarivesco::ConfereEmpregado(const QString& matricula)
{
    if (Filtrado(matricula)) return false;
    if (EmpregadoExiste(matricula)) return true;
    IgnoraLinhaAtual(QStringLiteral("o empregado \"%1\" não está cadastrado.").arg(matricula));
    return false;
}

void TImportacaoLarivesco::ImportaSecao(const SecaoLarivesco& secao)
{
    if (secao.IgnoradaComFiltro && !Matricula.trimmed().isEmpty()) {
        while (LeLinha() && EhLinhaDeDados()) {
        }
        return;
    }
    Adiciona(secao.LinhaLog);
    prvSecao = &secao;
    prvNumeroLinha = prvLeitor->NumeroLinha();
    qint64 importados = 0;
    LeLinha();
    while (EhLinhaDeDados()) {
        if (EmBranco(prvLinha)) {
            LeLinha();
            continue;
        }
        prvNumeroLinha = prvLeitor->NumeroLinha();
        const TLinhaLarivesco linha(prvLinha, prvNumeroLinha);
        const bool confere = !secao.ConfereEmpregado || ConfereEmpregado(linha.Campo(1));
        if (confere && secao.ImportaLinha(linha, *this)) ++importados;
        LeLinha();
    }
    importados += ConcluiLinhasChaveadas();
    if (secao.Conclui) secao.Conclui(*this);
    prvSecao = nullptr;
    Adiciona(QStringLiteral("=> Registros importados: %1").arg(importados));
}

bool TImportacaoLarivesco::Filtrado(const QString& matricula) const
{
    const QString filtro = Matricula.trimmed();
    return !filtro.isEmpty() && filtro != matricula;
}

bool TImportacaoLarivesco::EmpregadoExiste(const QString& matricula)
{
    if (prvEmpregados.contains(matricula)) return true;
    qint64 chave = 0;
    if (!larivesco::LeInteiro(matricula, chave)) return false;
    QVector<QVariant> linha;
    if (!PrimeiraLinha(QStringLiteral("select MATRICULA from EMPREGADO where MATRICULA = ?"), {chave}, linha))
        return false;
    prvEmpregados.insert(matricula);
    return true;
}

TADInstrucaoPreparada& TImportacaoLarivesco::Preparada(const QString& sql)
{
    auto& p = prvPreparadas[sql];
    if (!p) p = std::make_unique<TADInstrucaoPreparada>(prvDac->ADUpdateTransaction, sql);
    return *p;
}

qint64 TImportacaoLarivesco::ExecutaSQL(const QString& sql, const QVariantList& valores, const QString& mensagemFalha)
{
    try {
        return Preparada(sql).Executa(valores);
    } catch (const std::exception& e) {
        if (mensagemFalha.isEmpty()) throw;
        throw ErroSecaoLarivesco(mensagemFalha, Causa(e));
    }
}

bool TImportacaoLarivesco::PrimeiraLinha(const QString& sql, const QVariantList& valores, QVector<QVariant>& linha)
{
    return Preparada(sql).PrimeiraLinha(valores, linha);
}

QList<QVector<QVariant>> TImportacaoLarivesco::Linhas(const QString& sql, const QVariantList& valores)
{
    return Preparada(sql).Linhas(valores);
}

QHash<QString, LinhaGuardadaLarivesco>& TImportacaoLarivesco::LinhasGuardadas(const QString& tabela,
                                                                              qint64 matricula)
{
    const QString qual = tabela + u' ' + QString::number(matricula);
    auto gravadas = prvLinhasGravadas.find(qual);
    if (gravadas == prvLinhasGravadas.end()) {
        QHash<QString, LinhaGuardadaLarivesco> lidas;
        for (const QVector<QVariant>& l :
             Linhas(QStringLiteral("select CHAVE, CONTEUDO, ID_MOVIMENTO from LINHA_IMPORTACAO "
                                   "where MATRICULA = ? and TABELA = ?"),
                    {matricula, tabela}))
            lidas.insert(l.value(0).toString().trimmed().toUpper(), {l.value(1), l.value(2)});
        gravadas = prvLinhasGravadas.insert(qual, lidas);
    }
    return *gravadas;
}

void TImportacaoLarivesco::GuardaLinha(const QString& tabela, qint64 matricula, const QString& linha,
                                       const QVariant& conteudo, const QVariant& idMovimento, bool nova)
{
    const QString chave = linha.trimmed().toUpper();
    const QVariantList valores{matricula, tabela, chave, conteudo, idMovimento};
    if (nova)
        ExecutaSQL(QStringLiteral("insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, CONTEUDO, ID_MOVIMENTO) "
                                  "values (?, ?, ?, ?, ?)"),
                   valores);
    else
        ExecutaSQL(QStringLiteral("update or insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE, CONTEUDO, "
                                  "ID_MOVIMENTO) values (?, ?, ?, ?, ?) matching (MATRICULA, TABELA, CHAVE)"),
                   valores);
    // A line read at the start is told by what it holds now. A new one is not
    // added: it stands once in a run (the keyed write finds its own row again),
    // and a large file would hold every line in memory.
    const auto lidas = prvLinhasGravadas.find(tabela + u' ' + QString::number(matricula));
    if (lidas == prvLinhasGravadas.end()) return;
    const auto lida = lidas->find(chave);
    if (lida != lidas->end()) *lida = {conteudo, idMovimento};
}

void TImportacaoLarivesco::GuardaPagamento(const QString& tabela, qint64 matricula, const QVariantList& chave)
{
    QStringList partes;
    for (const QVariant& v : chave) partes << v.toString();
    // As ConfirmaLimpeza builds it from the row: the key's numbers between blanks.
    GuardaLinha(tabela, matricula, partes.join(u' '), QVariant());
}

namespace {

// CONTEUDO of LINHA_IMPORTACAO.
constexpr int kTamanhoConteudo = 4000;

} // namespace

QString TImportacaoLarivesco::ConteudoGuardado(const TLinhaLarivesco& l, int ultimo)
{
    static const fb::Codificador win1252(QStringLiteral("WIN1252"));
    const QByteArray bytes = win1252.Codifica(l.Conteudo(ultimo));
    if (bytes.size() > kTamanhoConteudo)
        throw Exception(QStringLiteral("os campos 1 a %1 passam de %2 caracteres.").arg(ultimo).arg(kTamanhoConteudo));
    return win1252.Decodifica(bytes.constData(), int(bytes.size()));
}

QString EscritaLarivesco::Comando() const
{
    QStringList colunas;
    for (const ColunaEscritaLarivesco& c : Colunas) colunas << c.Coluna;
    return QStringLiteral("update or insert into %1 (%2) values (%3) matching (%4)")
        .arg(Tabela, colunas.join(QStringLiteral(", ")),
             QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
             Chave.join(QStringLiteral(", ")));
}

QVariantList EscritaLarivesco::Valores() const
{
    QVariantList valores;
    valores.reserve(Colunas.size());
    for (const ColunaEscritaLarivesco& c : Colunas) valores << c.Valor;
    return valores;
}

namespace {

bool Vazio(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

bool Texto(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// A stored value against the one a line writes: texts trimmed (CHAR columns come
// back padded), numbers and dates as numbers.
bool Iguais(const QVariant& registro, const QVariant& arquivo)
{
    if (Vazio(registro) || Vazio(arquivo)) return Vazio(registro) && Vazio(arquivo);
    if (Texto(registro) && Texto(arquivo)) return registro.toString().trimmed() == arquivo.toString().trimmed();
    bool ok1 = false, ok2 = false;
    const double a = registro.toDouble(&ok1), b = arquivo.toDouble(&ok2);
    if (!ok1 || !ok2) return registro.toString().trimmed() == arquivo.toString().trimmed();
    return qAbs(a - b) < 1e-6;
}

QString Mostra(const QVariant& v, bool data)
{
    if (Vazio(v)) return {};
    if (data) return FormataData(v.toDouble(), QStringLiteral("dd/MM/yyyy"));
    if (Texto(v)) return v.toString().trimmed();
    return QString::number(v.toDouble(), 'g', 15).replace(u'.', u',');
}

} // namespace

QStringList TImportacaoLarivesco::DiferencasRegistro(const QVector<QVariant>& registro,
                                                     const QList<ColunaEscritaLarivesco>& colunas)
{
    QStringList diferencas;
    for (int i = 0; i < colunas.size(); ++i) {
        const ColunaEscritaLarivesco& c = colunas[i];
        if (Iguais(registro.value(i), c.Valor)) continue;
        diferencas << QStringLiteral("campo %1: \"%2\" neste sistema, \"%3\" no arquivo")
                          .arg(c.Campo)
                          .arg(Mostra(registro.value(i), c.Data), Mostra(c.Valor, c.Data));
    }
    return diferencas;
}

void TImportacaoLarivesco::AvisaLinhaMudada(const QString& antes, const QString& depois)
{
    const QStringList a = antes.split(u'|'), d = depois.split(u'|');
    QStringList mudancas;
    for (int i = 0; i < std::max(a.size(), d.size()); ++i)
        if (a.value(i) != d.value(i))
            mudancas << QStringLiteral("campo %1: \"%2\" passou a \"%3\"").arg(i + 1).arg(a.value(i), d.value(i));
    Adiciona(QStringLiteral("Linha %1: a linha mudou no arquivo desde a importação anterior (%2); o registro foi "
                            "atualizado com os dados do arquivo.")
                 .arg(prvNumeroLinha)
                 .arg(mudancas.join(QStringLiteral("; "))));
}

void TImportacaoLarivesco::AvisaRegistroMantido(const QStringList& diferencas)
{
    Adiciona(QStringLiteral("Linha %1: o registro gravado difere do arquivo (%2) e foi mantido como está neste "
                            "sistema.")
                 .arg(prvNumeroLinha)
                 .arg(diferencas.join(QStringLiteral("; "))));
}

bool TImportacaoLarivesco::GravaLinhaChaveada(const TLinhaLarivesco& l, const EscritaLarivesco& e)
{
    qint64 matricula = 0;
    QStringList textos, condicoes;
    QVariantList chave;
    QStringList comparadas;
    QList<ColunaEscritaLarivesco> doArquivo;
    for (const ColunaEscritaLarivesco& c : e.Colunas) {
        if (c.Campo > 0) {
            comparadas << c.Coluna;
            doArquivo << c;
        }
        if (!e.Chave.contains(c.Coluna)) continue;
        condicoes << c.Coluna + QStringLiteral(" = ?");
        chave << c.Valor;
        if (c.Coluna == QLatin1String("MATRICULA")) matricula = c.Valor.toLongLong();
        else textos << (c.Data ? ParaQDate(c.Valor.toDouble()).toString(Qt::ISODate) : c.Valor.toString().trimmed());
    }
    // The key columns compare without case, as the line's key does.
    const QString linha = textos.join(u' ').toUpper();
    const QString conteudo = ConteudoGuardado(l, e.UltimoCampo);
    const QHash<QString, LinhaGuardadaLarivesco>& guardadas = LinhasGuardadas(e.Tabela, matricula);
    const auto guardada = guardadas.constFind(linha);
    if (guardada == guardadas.constEnd()) {
        ExecutaSQL(e.Comando(), e.Valores());
        GuardaLinha(e.Tabela, matricula, linha, conteudo);
        return true;
    }
    const QString qual = e.Tabela + u' ' + QString::number(matricula) + u' ' + linha;
    QVector<QVariant> registro;
    if (!PrimeiraLinha(QStringLiteral("select %1 from %2 where %3")
                           .arg(comparadas.join(QStringLiteral(", ")), e.Tabela, condicoes.join(QStringLiteral(" and "))),
                       chave, registro)) {
        prvPendentes.remove(qual);
        return false;
    }
    LinhaPendente p;
    if (!guardada->Conteudo.isNull()) {
        if (guardada->Conteudo.toString() == conteudo) {
            prvPendentes.remove(qual);
            return false;
        }
        p.Acao = LinhaPendente::Acao::Atualiza;
        p.Mudancas = {guardada->Conteudo.toString()};
    } else {
        p.Mudancas = DiferencasRegistro(registro, doArquivo);
        p.Acao = p.Mudancas.isEmpty() ? LinhaPendente::Acao::SoGuarda : LinhaPendente::Acao::MantemRegistro;
    }
    p.Ordem = ++prvOrdemPendente;
    p.NumeroLinha = prvNumeroLinha;
    p.Escrita = e;
    p.Matricula = matricula;
    p.Linha = linha;
    p.Conteudo = conteudo;
    prvPendentes.insert(qual, p);
    return false;
}

int TImportacaoLarivesco::ConcluiLinhasChaveadas()
{
    QList<LinhaPendente> pendentes = prvPendentes.values();
    prvPendentes.clear();
    std::sort(pendentes.begin(), pendentes.end(),
              [](const LinhaPendente& a, const LinhaPendente& b) { return a.Ordem < b.Ordem; });
    int gravadas = 0;
    for (const LinhaPendente& p : pendentes) {
        prvNumeroLinha = p.NumeroLinha;
        switch (p.Acao) {
        case LinhaPendente::Acao::Atualiza:
            ExecutaSQL(p.Escrita.Comando(), p.Escrita.Valores());
            AvisaLinhaMudada(p.Mudancas.value(0), p.Conteudo);
            ++gravadas;
            break;
        case LinhaPendente::Acao::MantemRegistro:
            AvisaRegistroMantido(p.Mudancas);
            break;
        case LinhaPendente::Acao::SoGuarda:
            break;
        }
        GuardaLinha(p.Escrita.Tabela, p.Matricula, p.Linha, p.Conteudo);
    }
    return gravadas;
}

int TImportacaoLarivesco::TamanhoColuna(const QString& tabela, const QString& coluna)
{
    const QString qual = tabela + u'.' + coluna;
    auto t = prvTamanhos.find(qual);
    if (t == prvTamanhos.end()) {
        QVector<QVariant> linha;
        PrimeiraLinha(QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r "
                                     "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                     "where r.RDB$RELATION_NAME = ? and r.RDB$FIELD_NAME = ?"),
                      {tabela, coluna}, linha);
        t = prvTamanhos.insert(qual, linha.value(0).toInt());
    }
    return *t;
}

void TImportacaoLarivesco::ConfereTexto(const TLinhaLarivesco& l, int campo, const QString& texto,
                                        const QString& tabela, const QString& coluna)
{
    const int tamanho = TamanhoColuna(tabela, coluna);
    if (tamanho <= 0 || texto.size() <= tamanho) return;
    // The engine would only say that a value is longer than "the field".
    const QString mostrado = l.Campo(campo).size() > 60 ? l.Campo(campo).left(57) + QStringLiteral("...") : l.Campo(campo);
    throw Exception(QStringLiteral("o campo %1 (\"%2\") tem %3 caracteres, e o cadastro guarda no máximo %4.")
                        .arg(campo)
                        .arg(mostrado)
                        .arg(texto.size())
                        .arg(tamanho));
}

QString TImportacaoLarivesco::DescricaoRubrica(const QString& idRubrica)
{
    if (!prvRubricasLidas) {
        auto q = prvDac->GetSelectDataSet(QStringLiteral("select ID_RUBRICA, DESCRICAO from RUBRICA"),
                                          QStringLiteral("Update"));
        for (q->First(); !q->Eof(); q->Next())
            prvRubricas.insert(q->Fields(0)->AsString().trimmed(), q->Fields(1)->AsString());
        prvRubricasLidas = true;
    }
    return prvRubricas.value(idRubrica.trimmed());
}

namespace {

// "a, b e c".
QString Enumera(const QStringList& itens)
{
    if (itens.size() <= 1) return itens.value(0);
    return itens.mid(0, itens.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + itens.last();
}

} // namespace

bool TImportacaoLarivesco::ConfirmaLimpeza()
{
    const QList<QVector<QVariant>> empregados =
        Linhas(QStringLiteral("select MATRICULA, NOME from EMPREGADO where IC_IMPORTACAO = 'S' order by MATRICULA"), {});
    QVector<QVariant> linha;
    PrimeiraLinha(QStringLiteral("select count(*) from EMPREGADOR r where r.IC_IMPORTACAO = 'S' and not exists "
                                 "(select 1 from EMPREGADO e where e.ID_EMPREGADOR = r.ID_EMPREGADOR "
                                 "and e.IC_IMPORTACAO = 'N')"),
                  {}, linha);
    const qint64 empregadores = linha.value(0).toLongLong();
    if (empregados.isEmpty() && empregadores == 0) return true;

    const QString inicio = QStringLiteral("Limpar tabelas antes de importar exclui ");
    QString texto;
    if (!empregados.isEmpty()) {
        // A long list is cut: the count says how many.
        constexpr int kNomes = 10;
        QStringList nomes;
        for (int i = 0; i < empregados.size() && i < kNomes; ++i)
            nomes << empregados[i].value(0).toString() + u' ' + empregados[i].value(1).toString().trimmed();
        if (empregados.size() > kNomes) nomes << QStringLiteral("mais %1").arg(empregados.size() - kNomes);
        texto = inicio + (empregados.size() == 1
                              ? QStringLiteral("o empregado importado %1, com tudo o que está registrado para ele.")
                                    .arg(nomes[0])
                              : QStringLiteral("os %1 empregados importados (%2), com tudo o que está registrado "
                                               "para eles.")
                                    .arg(empregados.size())
                                    .arg(Enumera(nomes)));
    }
    if (empregadores > 0)
        texto += (texto.isEmpty() ? inicio : QStringLiteral(" Exclui também ")) +
                 (empregadores == 1 ? QStringLiteral("1 empregador importado")
                                    : QStringLiteral("%1 empregadores importados").arg(empregadores)) +
                 QStringLiteral(" sem empregados cadastrados neste sistema.");

    if (!empregados.isEmpty()) {
        // The payments the import wrote are kept in the record of lines; the others
        // were processed here, and the file does not bring them back.
        struct Pagamento {
            const char* tabela;
            const char* chave;
            const char* nome;
        };
        static const Pagamento pagamentos[] = {
            {"SALARIO", "p.ANO || ' ' || p.MES", "de salário"},
            {"DECIMO", "p.ANO || ' ' || p.ID_PARCELA", "de 13º salário"},
            {"FERIAS_X", "p.ANO || ' ' || p.MES || ' ' || p.FRACAO", "de férias"},
            {"RESCISAO", "''", "de rescisão"},
        };
        qint64 total = 0;
        QStringList tipos;
        for (const Pagamento& pg : pagamentos) {
            PrimeiraLinha(QStringLiteral("select count(*) from %1 p join EMPREGADO e on e.MATRICULA = p.MATRICULA "
                                         "where e.IC_IMPORTACAO = 'S' and not exists (select 1 from LINHA_IMPORTACAO l "
                                         "where l.MATRICULA = p.MATRICULA and l.TABELA = '%1' and l.CHAVE = %2)")
                              .arg(QLatin1String(pg.tabela), QLatin1String(pg.chave)),
                          {}, linha);
            const qint64 n = linha.value(0).toLongLong();
            if (n == 0) continue;
            total += n;
            tipos << QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(pg.nome));
        }
        const QString deles = empregados.size() == 1 ? QStringLiteral("ele") : QStringLiteral("eles");
        if (total == 0)
            texto += QStringLiteral("\n\nNenhum pagamento processado neste sistema para %1 será excluído.").arg(deles);
        else if (total == 1)
            texto += QStringLiteral("\n\nSerá excluído também 1 pagamento processado neste sistema para %1 (%2), que o "
                                    "arquivo não traz de volta.")
                         .arg(deles, Enumera(tipos));
        else
            texto += QStringLiteral("\n\nSerão excluídos também %1 pagamentos processados neste sistema para %2 (%3), "
                                    "que o arquivo não traz de volta.")
                         .arg(QString::number(total), deles, Enumera(tipos));
    }
    return Confirma(texto + QStringLiteral("\n\nExcluir e importar o arquivo?"), QStringLiteral("NO"));
}

void TImportacaoLarivesco::LimpaTabelasImportadas()
{
    const QString kUpdate = QStringLiteral("Update");
    auto empregadores = prvDac->GetSelectDataSet(
        QStringLiteral("select ID_EMPREGADOR from EMPREGADOR where IC_IMPORTACAO = 'S'"), kUpdate);
    QList<qint64> chaves;
    for (empregadores->First(); !empregadores->Eof(); empregadores->Next())
        chaves << empregadores->Fields(0)->AsString().toLongLong();
    TADInstrucaoPreparada& proprios = Preparada(
        QStringLiteral("select count(*) from EMPREGADO where ID_EMPREGADOR = ? and IC_IMPORTACAO = 'N'"));
    TADInstrucaoPreparada& apaga = Preparada(QStringLiteral("delete from EMPREGADOR where ID_EMPREGADOR = ?"));
    for (qint64 chave : chaves) {
        QVector<QVariant> linha;
        proprios.PrimeiraLinha({chave}, linha);
        // An employer with employees entered here stays: deleting it would take them along.
        if (linha.value(0).toLongLong() == 0) apaga.Executa({chave});
    }
    // Their imported lines go with them (LINHA_IMPORTACAO cascades). An employee
    // entered here keeps both rows and lines: forgetting the lines would bring back
    // beside the user's correction a row the clean-up did not take.
    Preparada(QStringLiteral("delete from EMPREGADO where IC_IMPORTACAO = 'S'")).Executa();
}
