/*
 * Keeps the document centre's mail accounts in an INI file. Section "Emails" is the index: each
 * value there is an alias, which in turn names the section holding that account's fields. Reading
 * goes from the index to the sections; writing rebuilds the index and the listed sections and
 * throws if a step fails. The TLS helpers supply the stored words, their labels and the fallback
 * mode, and a separate helper turns a document filter into file masks.
 */
#include "reports/centro/contasemail.h"
#include "core/base/global.h"
#include "core/base/ini.h"
#include "platform/excecao.h"

namespace {
const QString kSecaoEmails = QStringLiteral("Emails");
}

const QStringList& ModosTLS()
{
    static const QStringList modos{QStringLiteral("NoTLS"), QStringLiteral("ExplicitTLS"),
                                   QStringLiteral("RequireTLS"), QStringLiteral("ImplicitTLS")};
    return modos;
}

QString RotuloModoTLS(const QString& modo)
{
    // Paired with ModosTLS by position, so both lists must change together: "RequireTLS" is index
    // 2 and reads "STARTTLS obrigatório". An unknown mode gives index -1 and takes the label of
    // the default mode.
    static const QStringList rotulos{QStringLiteral("Sem criptografia"), QStringLiteral("STARTTLS se disponível"),
                                     QStringLiteral("STARTTLS obrigatório"), QStringLiteral("TLS direto")};
    const qsizetype i = ModosTLS().indexOf(modo);
    return rotulos.at(i >= 0 ? i : ModosTLS().indexOf(ModoTLSPadrao()));
}

// A password goes over the network only encrypted, unless the account says otherwise.
QString ModoTLSPadrao() { return QStringLiteral("RequireTLS"); }

// Joined without a separator, so PastaCorrente must already end with one.
QString ArquivoContasEmail() { return PastaCorrente + QStringLiteral("emails.ini"); }

TContaEmail LeContaEmail(const QString& arquivo, const QString& alias)
{
    const ArquivoIni ini(arquivo);
    TContaEmail c;
    c.Alias = alias;
    c.ServidorSMTP = ini.Le(alias, QStringLiteral("SMTP"));
    c.Email = ini.Le(alias, QStringLiteral("Conta"));
    c.Porta = ini.Le(alias, QStringLiteral("Porta"));
    c.Autenticacao = ini.Le(alias, QStringLiteral("Autenticacao"), QStringLiteral("S"));
    c.TLS = ini.Le(alias, QStringLiteral("TLS"), ModoTLSPadrao());
    // The default given to Le covers a missing key; this covers a word that is present but
    // unknown.
    if (!ModosTLS().contains(c.TLS)) c.TLS = ModoTLSPadrao();
    return c;
}

QList<TContaEmail> LeContasEmail(const QString& arquivo)
{
    const ArquivoIni ini(arquivo);
    QList<TContaEmail> contas;
    for (const QString& chave : ini.Chaves(kSecaoEmails)) {
        const QString alias = ini.Le(kSecaoEmails, chave);
        // An index entry without an alias names no section to read.
        if (alias.isEmpty()) continue;
        contas << LeContaEmail(arquivo, alias);
    }
    return contas;
}

void GravaContasEmail(const QString& arquivo, const QList<TContaEmail>& contas)
{
    const ArquivoIni ini(arquivo);
    // The old index goes first, or a shorter list would leave stale keys: going from three
    // accounts to two, key "2" would still list the third.
    bool ok = ini.ApagaSecao(kSecaoEmails);
    for (qsizetype i = 0; ok && i < contas.size(); ++i) {
        const TContaEmail& c = contas.at(i);
        // The && chain and the loop condition stop at the first failure, so no later write is
        // tried. Clearing the alias's section first drops keys that are not written again here.
        ok = ini.Grava(kSecaoEmails, QString::number(i), c.Alias) && ini.ApagaSecao(c.Alias) &&
             ini.Grava(c.Alias, QStringLiteral("SMTP"), c.ServidorSMTP) &&
             ini.Grava(c.Alias, QStringLiteral("Conta"), c.Email) &&
             ini.Grava(c.Alias, QStringLiteral("Porta"), c.Porta) &&
             ini.Grava(c.Alias, QStringLiteral("Autenticacao"), c.Autenticacao) &&
             ini.Grava(c.Alias, QStringLiteral("TLS"), c.TLS);
    }
    if (!ok) {
        // The reason is added only when the file object gives one; otherwise the message ends
        // right after the file name.
        const QString motivo = ini.Erro().isEmpty() ? QString() : QStringLiteral(": ") + ini.Erro();
        throw Exception(QStringLiteral("Erro ao gravar as contas de e-mail em %1%2!").arg(arquivo, motivo));
    }
}

QStringList MascarasDocumentos(const QString& filtro)
{
    const QString f = filtro.trimmed();
    if (f.isEmpty() || f.compare(QLatin1String("Todos"), Qt::CaseInsensitive) == 0) return {QStringLiteral("*")};
    // Spreadsheets are written as .xlsx here; older ones may still be .xls.
    if (f.compare(QLatin1String("XLS"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("*.xls"), QStringLiteral("*.xlsx")};
    // The filter is used as the extension, so "pdf" gives "*.pdf".
    return {QStringLiteral("*.") + f};
}
