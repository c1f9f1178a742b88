#include "import/larivesco/importacaolarivesco.h"
#include "core/dados/fbcliente.h"
#include "core/base/numeros.h"
#include "core/base/datahora.h"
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

const QSet<QString>& TImportacaoLarivesco::LinhasGuardadas(const QString& tabela, qint64 matricula)
{
    const QString qual = tabela + u' ' + QString::number(matricula);
    auto gravadas = prvLinhasGravadas.find(qual);
    if (gravadas == prvLinhasGravadas.end()) {
        QSet<QString> lidas;
        for (const QVector<QVariant>& l :
             Linhas(QStringLiteral("select CHAVE from LINHA_IMPORTACAO where MATRICULA = ? and TABELA = ?"),
                    {matricula, tabela}))
            lidas.insert(l.value(0).toString().trimmed().toUpper());
        gravadas = prvLinhasGravadas.insert(qual, lidas);
    }
    return *gravadas;
}

void TImportacaoLarivesco::GuardaLinha(const QString& tabela, qint64 matricula, const QString& linha, bool nova)
{
    // Not added to those read: a line stands once in a run (the keyed write
    // finds its own row again), and a large file would hold every line in memory.
    const QVariantList valores{matricula, tabela, linha.trimmed().toUpper()};
    if (nova)
        ExecutaSQL(QStringLiteral("insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE) values (?, ?, ?)"), valores);
    else
        ExecutaSQL(QStringLiteral("update or insert into LINHA_IMPORTACAO (MATRICULA, TABELA, CHAVE) values (?, ?, ?) "
                                  "matching (MATRICULA, TABELA, CHAVE)"),
                   valores);
}

bool TImportacaoLarivesco::GravaLinhaChaveada(const QString& tabela, qint64 matricula,
                                              const QList<ParteChaveLarivesco>& chave, const std::function<void()>& grava)
{
    QStringList textos, condicoes{QStringLiteral("MATRICULA = ?")};
    QVariantList valores{matricula};
    for (const ParteChaveLarivesco& p : chave) {
        textos << (p.Data ? ParaQDate(p.Valor.toDouble()).toString(Qt::ISODate) : p.Valor.toString().trimmed());
        condicoes << p.Coluna + QStringLiteral(" = ?");
        valores << p.Valor;
    }
    // The key columns compare without case, as the line's key does.
    const QString linha = textos.join(u' ').toUpper();
    if (LinhasGuardadas(tabela, matricula).contains(linha)) {
        QVector<QVariant> achada;
        if (!PrimeiraLinha(QStringLiteral("select 1 from %1 where %2").arg(tabela, condicoes.join(QStringLiteral(" and "))),
                           valores, achada))
            return false;
        grava();
        return true;
    }
    grava();
    GuardaLinha(tabela, matricula, linha);
    return true;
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
