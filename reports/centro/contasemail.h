#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One sending account of the document centre. No password: it is typed for each
// sending and never kept.
struct TContaEmail {
    QString Alias;          // the row's caption and the name of its section
    QString ServidorSMTP;
    QString Email;          // also the login user name
    QString Porta;          // as typed; converted only when sending
    QString Autenticacao;   // "S" or "N"
    QString TLS;            // "NoTLS", "ExplicitTLS", "ImplicitTLS" or "RequireTLS"
};

// The security modes as the accounts file keeps them, in the order the window
// offers them, and each as the user reads it.
const QStringList& ModosTLS();
QString RotuloModoTLS(const QString& modo);
// The mode of a new account, and of one whose file names none it knows.
QString ModoTLSPadrao();

// "emails.ini" of the current folder.
QString ArquivoContasEmail();

// The accounts listed in section "Emails", in the file's order, each read from its
// own section ("Autenticacao" "S" when missing; a missing or unknown "TLS" is
// STARTTLS required).
QList<TContaEmail> LeContasEmail(const QString& arquivo);
// The section of one alias; empty fields when it has none.
TContaEmail LeContaEmail(const QString& arquivo, const QString& alias);
// Rewrites section "Emails" with the rows' aliases under keys "0", "1", ... and
// each row's section afresh. Sections of aliases no longer listed are kept.
// Throws Exception naming the file when it cannot be written.
void GravaContasEmail(const QString& arquivo, const QList<TContaEmail>& contas);

// File masks of a filter of the document list: "Todos" (any case) or nothing gives
// every file; "XLS" the .xls and .xlsx spreadsheets; anything else "*." + filter.
QStringList MascarasDocumentos(const QString& filtro);
