#include "import/larivesco/importacaolarivesco.h"
#include "core/dados/fbcliente.h"
#include "core/base/numeros.h"
#include "core/base/datahora.h"
#include "core/base/dialogos.h"
#include "core/esquema/uajustesrelease.h"
#include "core/dac/udac.h"
#include "import/larivesco/formaslarivesco.h"
#include "import/larivesco/leitorlarivesco.h"
#include <QCryptographicHash>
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
    prvEmpregadosExistentes.clear();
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
    prvEmpregados.clear();
    prvEmpregadosNovos.clear();
    prvOrdensAnteriores.clear();
    prvPendentes.clear();
    prvTamanhos.clear();
    prvLarguraConteudo = 0;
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
    if (prvEmpregadosExistentes.contains(matricula)) return true;
    qint64 chave = 0;
    if (!larivesco::LeInteiro(matricula, chave)) return false;
    QVector<QVariant> linha;
    if (!PrimeiraLinha(QStringLiteral("select MATRICULA from EMPREGADO where MATRICULA = ?"), {chave}, linha))
        return false;
    prvEmpregadosExistentes.insert(matricula);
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

TImportacaoLarivesco::EmpregadoDaTabela& TImportacaoLarivesco::Empregado(const QString& tabela, qint64 matricula)
{
    EmpregadoDaTabela& e = prvEmpregados[tabela];
    if (e.Matricula == matricula) return e;
    // The lines the run has read for the one left behind stay, in a compact form:
    // should he come back, his lines of one day and item go on counting from there.
    if (!e.Ordens.isEmpty()) {
        QByteArray& vistas = prvOrdensAnteriores[tabela][e.Matricula];
        for (auto o = e.Ordens.cbegin(); o != e.Ordens.cend(); ++o)
            for (int i = 0; i < o.value(); ++i) vistas += o.key().toUtf8() + '\n';
    }
    e = EmpregadoDaTabela{};
    e.Matricula = matricula;
    return e;
}

QHash<QString, LinhaGuardadaLarivesco>& TImportacaoLarivesco::LinhasGuardadas(const QString& tabela,
                                                                              qint64 matricula)
{
    EmpregadoDaTabela& e = Empregado(tabela, matricula);
    // One written anew by this run has no line from before; his lines of this run
    // are written after this first reading.
    if (!e.Lidas && prvEmpregadosNovos.contains(matricula)) e.Lidas = true;
    if (!e.Lidas) {
        for (const QVector<QVariant>& l :
             Linhas(QStringLiteral("select CHAVE, CONTEUDO, ID_MOVIMENTO from LINHA_IMPORTACAO "
                                   "where MATRICULA = ? and TABELA = ?"),
                    {matricula, tabela}))
            e.Guardadas.insert(l.value(0).toString().trimmed().toUpper(), {l.value(1), l.value(2)});
        e.Lidas = true;
    }
    return e.Guardadas;
}

QHash<QString, QVariant>& TImportacaoLarivesco::EstadoDoEmpregado(const QString& tabela, qint64 matricula)
{
    return Empregado(tabela, matricula).Estado;
}

int TImportacaoLarivesco::OrdemDaLinha(const QString& tabela, qint64 matricula, const QString& chave)
{
    EmpregadoDaTabela& e = Empregado(tabela, matricula);
    auto o = e.Ordens.find(chave);
    if (o == e.Ordens.end()) {
        int anteriores = 0;
        const auto t = prvOrdensAnteriores.constFind(tabela);
        if (t != prvOrdensAnteriores.constEnd()) {
            const auto vistas = t->constFind(matricula);
            if (vistas != t->constEnd()) {
                const QByteArray procurada = chave.toUtf8() + '\n';
                for (qsizetype i = 0; (i = vistas->indexOf(procurada, i)) >= 0; i += procurada.size())
                    if (i == 0 || vistas->at(i - 1) == '\n') ++anteriores;
            }
        }
        o = e.Ordens.insert(chave, anteriores);
    }
    return ++*o;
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
    // added: it stands once in a run (the keyed write finds its own row again).
    const auto e = prvEmpregados.find(tabela);
    if (e == prvEmpregados.end() || e->Matricula != matricula) return;
    const auto lida = e->Guardadas.find(chave);
    if (lida != e->Guardadas.end()) *lida = {conteudo, idMovimento};
}

qint64 PagamentoLarivesco::Matricula() const
{
    for (const ColunaEscritaLarivesco& c : Linha.Colunas)
        if (c.Coluna == QLatin1String("MATRICULA")) return c.Valor.toLongLong();
    return 0;
}

double PagamentoLarivesco::Liquido() const { return ArredondaValor(Creditos - Debitos, 2); }

QString PagamentoLarivesco::ChaveRegistro() const
{
    QStringList partes;
    for (const QVariant& v : Chave) partes << v.toString();
    // As ConfirmaLimpeza builds it from the row: the key's numbers between blanks.
    return partes.join(u' ');
}

void TImportacaoLarivesco::EscrevePagamento(const PagamentoLarivesco& p)
{
    auto comando = prvComandosPagamento.constFind(p.Linha.Tabela);
    if (comando == prvComandosPagamento.constEnd())
        comando = prvComandosPagamento.insert(p.Linha.Tabela, p.Linha.Comando());
    ExecutaSQL(*comando, p.Linha.Valores());
}

void TImportacaoLarivesco::GuardaPagamento(const PagamentoLarivesco& p, const QString& conteudo)
{
    const qint64 matricula = p.Matricula();
    GuardaLinha(p.Linha.Tabela, matricula, p.ChaveRegistro(), conteudo);
    Empregado(p.Linha.Tabela, matricula).Pagamentos.insert(p.ChaveRegistro());
}

TImportacaoLarivesco::SituacaoPagamento TImportacaoLarivesco::ComparaPagamento(const PagamentoLarivesco& p)
{
    QStringList colunas, condicoes;
    QVariantList chave;
    QList<ColunaEscritaLarivesco> conferidas;
    for (const ColunaEscritaLarivesco& c : p.Linha.Colunas) {
        if (p.Linha.Chave.contains(c.Coluna)) {
            condicoes << c.Coluna + QStringLiteral(" = ?");
            chave << c.Valor;
        }
        if (!c.Confere) continue;
        colunas << c.Coluna;
        conferidas << c;
    }
    const QString onde = condicoes.join(QStringLiteral(" and "));
    QVector<QVariant> registro;
    if (!PrimeiraLinha(QStringLiteral("select %1 from %2 where %3")
                           .arg(colunas.join(QStringLiteral(", ")), p.Linha.Tabela, onde),
                       chave, registro))
        return SituacaoPagamento::Ausente;
    for (int i = 0; i < conferidas.size(); ++i)
        if (!ValoresIguais(registro.value(i), conferidas[i].Valor)) return SituacaoPagamento::Diferente;
    // The payslip's totals: a payment processed here over the same row values
    // would still pay otherwise.
    QVector<QVariant> totais;
    PrimeiraLinha(QStringLiteral("select sum(case when ID_RUBRICA = '8.001' then VR_RUBRICA end), "
                                 "sum(case when ID_RUBRICA = '8.002' then VR_RUBRICA end), "
                                 "sum(case when ID_RUBRICA = '8.003' then VR_RUBRICA end) from %1 where %2")
                      .arg(p.Contracheque, onde),
                  chave, totais);
    const double esperados[] = {p.Creditos, p.Debitos, p.Liquido()};
    for (int i = 0; i < 3; ++i)
        if (totais.value(i).isNull() ||
            ArredondaValor(totais.value(i).toDouble(), 2) != ArredondaValor(esperados[i], 2))
            return SituacaoPagamento::Diferente;
    return SituacaoPagamento::ComoNaLinha;
}

std::optional<PagamentoLarivesco> TImportacaoLarivesco::PagamentoDoConteudo(const QString& tabela,
                                                                            const QString& conteudo,
                                                                            const QString& chave)
{
    for (const SecaoLarivesco& s : SecoesLarivesco()) {
        if (s.TabelaPagamento != tabela || !s.LePagamentos) continue;
        try {
            for (const PagamentoLarivesco& p : s.LePagamentos(TLinhaLarivesco(conteudo, 0)))
                if (p.ChaveRegistro() == chave) return p;
        } catch (const std::exception&) {
            // A line kept by an earlier release that this one refuses tells nothing.
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool TImportacaoLarivesco::ProcessadoAqui(const QString& tabela, qint64 matricula, const QString& chave)
{
    QVector<QVariant> linha;
    if (!PrimeiraLinha(QStringLiteral("select CONTEUDO from LINHA_IMPORTACAO where MATRICULA = ? and TABELA = ? "
                                      "and CHAVE = ?"),
                       {matricula, tabela, chave}, linha))
        return true;
    if (linha.value(0).isNull()) return false;
    if (!ConteudoCompleto(linha.value(0))) return true;
    const std::optional<PagamentoLarivesco> p = PagamentoDoConteudo(tabela, linha.value(0).toString(), chave);
    return !p || ComparaPagamento(*p) == SituacaoPagamento::Diferente;
}

void TImportacaoLarivesco::AvisaProcessadoAqui(const PagamentoLarivesco& p)
{
    Adiciona(QStringLiteral("Linha %1: %2; a linha do arquivo não foi importada.")
                 .arg(prvNumeroLinha)
                 .arg(p.Processado));
}

bool TImportacaoLarivesco::ImportaPagamento(const TLinhaLarivesco& l, int ultimo, const PagamentoLarivesco& p,
                                            QString& conteudo)
{
    const qint64 matricula = p.Matricula();
    const QString chave = p.ChaveRegistro();
    conteudo = ConteudoGuardado(l, ultimo);
    // A later line of the run for the same payment takes the place of the earlier.
    if (Empregado(p.Linha.Tabela, matricula).Pagamentos.contains(chave)) return true;
    if (prvEmpregadosNovos.contains(matricula)) return true;
    const QHash<QString, LinhaGuardadaLarivesco>& guardadas = LinhasGuardadas(p.Linha.Tabela, matricula);
    const auto achada = guardadas.constFind(chave);
    const bool guardada = achada != guardadas.constEnd();
    const QVariant anterior = guardada ? achada->Conteudo : QVariant();
    const SituacaoPagamento situacao = ComparaPagamento(p);
    if (situacao == SituacaoPagamento::Ausente) return !guardada;
    if (guardada && anterior.toString() == conteudo && !anterior.isNull()) {
        if (situacao == SituacaoPagamento::Diferente) AvisaProcessadoAqui(p);
        return false;
    }
    // What the line kept wrote tells the file's payment from one processed here;
    // without it, what this line writes.
    SituacaoPagamento comoGuardado = situacao;
    bool conhecida = false;
    if (guardada && ConteudoCompleto(anterior)) {
        const std::optional<PagamentoLarivesco> a = PagamentoDoConteudo(p.Linha.Tabela, anterior.toString(), chave);
        if (a) {
            comoGuardado = ComparaPagamento(*a);
            conhecida = true;
        }
    }
    if (conhecida && comoGuardado == SituacaoPagamento::ComoNaLinha) {
        AvisaLinhaMudada(anterior.toString(), conteudo);
        return true;
    }
    if (comoGuardado == SituacaoPagamento::Diferente) AvisaProcessadoAqui(p);
    // A payment already as the line writes it, imported before the record held
    // lines, is the file's; one processed here keeps the line it stands against.
    GuardaLinha(p.Linha.Tabela, matricula, chave, conteudo);
    return false;
}

QVariant TImportacaoLarivesco::LinhaEmpregador(qint64 empregador)
{
    QVector<QVariant> linha;
    if (!PrimeiraLinha(QStringLiteral("select CONTEUDO from LINHA_IMPORTACAO_EMPREGADOR where ID_EMPREGADOR = ?"),
                       {empregador}, linha))
        return {};
    return linha.value(0).isNull() ? QVariant(QMetaType::fromType<QString>()) : linha.value(0);
}

void TImportacaoLarivesco::GuardaLinhaEmpregador(qint64 empregador, const QString& conteudo)
{
    ExecutaSQL(QStringLiteral("update or insert into LINHA_IMPORTACAO_EMPREGADOR (ID_EMPREGADOR, CONTEUDO) "
                              "values (?, ?) matching (ID_EMPREGADOR)"),
               {empregador, conteudo});
}

QString TImportacaoLarivesco::ConteudoGuardado(const TLinhaLarivesco& l, int ultimo)
{
    QStringList campos;
    for (int n = 1; n <= ultimo; ++n) campos << l.Campo(n);
    return ConteudoGuardado(campos);
}

QString TImportacaoLarivesco::ConteudoGuardado(const QStringList& campos)
{
    static const fb::Codificador win1252(QStringLiteral("WIN1252"));
    const QByteArray bytes = win1252.Codifica(campos.join(u'|'));
    // Only a number of absurd length makes a line longer than the record's column.
    if (prvLarguraConteudo == 0)
        prvLarguraConteudo = TamanhoColuna(QStringLiteral("LINHA_IMPORTACAO"), QStringLiteral("CONTEUDO"));
    if (bytes.size() > prvLarguraConteudo)
        return u'#' + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    return win1252.Decodifica(bytes.constData(), int(bytes.size()));
}

bool TImportacaoLarivesco::ConteudoCompleto(const QVariant& conteudo)
{
    return !conteudo.isNull() && conteudo.isValid() && !conteudo.toString().startsWith(u'#');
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

} // namespace

bool TImportacaoLarivesco::ValoresIguais(const QVariant& registro, const QVariant& arquivo)
{
    if (Vazio(registro) || Vazio(arquivo)) return Vazio(registro) && Vazio(arquivo);
    if (Texto(registro) && Texto(arquivo)) return registro.toString().trimmed() == arquivo.toString().trimmed();
    bool ok1 = false, ok2 = false;
    const double a = registro.toDouble(&ok1), b = arquivo.toDouble(&ok2);
    if (!ok1 || !ok2) return registro.toString().trimmed() == arquivo.toString().trimmed();
    return qAbs(a - b) < 1e-6;
}

QString TImportacaoLarivesco::MostraValor(const QVariant& valor, bool data)
{
    if (Vazio(valor)) return {};
    if (data) return FormataData(valor.toDouble(), QStringLiteral("dd/MM/yyyy"));
    if (Texto(valor)) return valor.toString().trimmed();
    return QString::number(valor.toDouble(), 'g', 15).replace(u'.', u',');
}

QStringList TImportacaoLarivesco::DiferencasRegistro(const QVector<QVariant>& registro,
                                                     const QList<ColunaEscritaLarivesco>& colunas)
{
    QStringList diferencas;
    for (int i = 0; i < colunas.size(); ++i) {
        const ColunaEscritaLarivesco& c = colunas[i];
        if (ValoresIguais(registro.value(i), c.Valor)) continue;
        diferencas << QStringLiteral("campo %1: \"%2\" neste sistema, \"%3\" no arquivo")
                          .arg(c.Campo)
                          .arg(MostraValor(registro.value(i), c.Data), MostraValor(c.Valor, c.Data));
    }
    return diferencas;
}

void TImportacaoLarivesco::AvisaLinhaMudada(const QString& antes, const QString& depois)
{
    if (!ConteudoCompleto(antes) || !ConteudoCompleto(depois)) {
        Adiciona(QStringLiteral("Linha %1: a linha mudou no arquivo desde a importação anterior; o registro foi "
                                "atualizado com os dados do arquivo.")
                     .arg(prvNumeroLinha));
        return;
    }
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
        // The payments the import wrote are kept in the record of lines with the
        // line that wrote them; the others, and those no longer as their line
        // wrote them, were processed here, and the file does not bring them back.
        struct Pagamento {
            const char* tabela;
            const char* nome;
        };
        static const Pagamento pagamentos[] = {
            {"SALARIO", "de salário"},
            {"DECIMO", "de 13º salário"},
            {"FERIAS_X", "de férias"},
            {"RESCISAO", "de rescisão"},
        };
        qint64 total = 0;
        QStringList tipos;
        for (const Pagamento& pg : pagamentos) {
            const QString tabela = QString::fromLatin1(pg.tabela);
            QStringList partes;
            for (const SecaoLarivesco& secao : SecoesLarivesco())
                if (secao.TabelaPagamento == tabela)
                    for (const QString& c : secao.ChavePagamento) partes << QStringLiteral("p.") + c;
            const QString chave = partes.isEmpty() ? QStringLiteral("''") : partes.join(QStringLiteral(" || ' ' || "));
            qint64 n = 0;
            for (const QVector<QVariant>& r :
                 Linhas(QStringLiteral("select p.MATRICULA, %1 from %2 p join EMPREGADO e on e.MATRICULA = p.MATRICULA "
                                       "where e.IC_IMPORTACAO = 'S'")
                            .arg(chave, tabela),
                        {}))
                if (ProcessadoAqui(tabela, r.value(0).toLongLong(), r.value(1).toString().trimmed().toUpper())) ++n;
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
