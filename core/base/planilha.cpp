/*
 * Collects cells, formats and column widths in memory and turns them into a spreadsheet file
 * through libxlsxwriter in one pass. Cells refer to formats by index and everything is keyed by
 * 1-based position; both are resolved only in Grava. Grava changes none of that state, so the same
 * sheet can be written more than once. It fills a temporary file in the target folder and renames
 * it over the destination, and its checked failures all leave through one lambda that throws.
 */
#include "core/base/planilha.h"
#include "core/base/arquivos.h"
#include "platform/excecao.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <xlsxwriter.h>
#include <cerrno>
#include <cstdio>
#include <vector>

TPlanilha::TPlanilha(const QString& nomeAba) : prvAba(nomeAba) {}

int TPlanilha::RegistraFormato(const TFormato& f)
{
    // The index is the position in the list. Formats are never removed or reordered, so an index
    // stays valid for the life of the object.
    prvFormatos.append(f);
    return int(prvFormatos.size()) - 1;
}

void TPlanilha::Texto(int linha, int coluna, const QString& texto, int formato)
{
    // A second write to the same position replaces the whole cell, its kind and format included.
    prvCelulas[{linha, coluna}] = {texto, false, formato};
}

void TPlanilha::Vazia(int linha, int coluna, int formato) { prvCelulas[{linha, coluna}] = {QString(), true, formato}; }

void TPlanilha::Numero(int linha, int coluna, double valor, int formato)
{
    // The sheet receives valor itself; the text with two decimals and a point (1234.5 gives
    // "1234.50") is there for TextoCelula.
    prvCelulas[{linha, coluna}] = {QString::number(valor, 'f', 2), false, formato, true, valor};
}

void TPlanilha::LarguraColuna(int coluna, double largura) { prvLarguras[coluna] = largura; }

QString TPlanilha::TextoCelula(int linha, int coluna) const
{
    const auto it = prvCelulas.find({linha, coluna});
    return it == prvCelulas.end() ? QString() : it->second.Texto;
}

void TPlanilha::Grava(const QString& caminho) const
{
    const QFileInfo info(caminho);
    // The user is told why, as for the documents: a full disk is not a locked file.
    const auto falha = [&](int codigo) {
        QString motivo;
        if (codigo == EISDIR || info.isDir()) motivo = MotivoErroSistema(EISDIR);
        else if (!info.absoluteDir().exists()) motivo = MotivoErroSistema(ENOENT);
        else if (codigo != 0) motivo = MotivoErroSistema(codigo);
        const QString texto = QStringLiteral("Não foi possível gravar a planilha \"%1\"").arg(QDir::toNativeSeparators(caminho));
        throw Exception(motivo.isEmpty() ? texto + u'.' : texto + QStringLiteral(": ") + motivo + u'.');
    };
    // falha always throws, so the code after each check runs only when that step succeeded.
    if (info.isDir()) falha(EISDIR);
    // Written whole beside the old file, then renamed over it: a full disk or a
    // failure halfway leaves the old spreadsheet as it was.
    const QString extensao = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    // A rename cannot cross file systems, so the temporary file must stand in the destination's
    // own folder. Its destructor deletes it if anything below throws.
    QTemporaryFile temporario(info.absolutePath() + QStringLiteral("/.planilha-XXXXXX") + extensao);
    errno = 0;
    if (!temporario.open()) falha(errno);
    // Temporary files are created for the owner alone, and the rename carries the permissions
    // along to the final file.
    temporario.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);
    temporario.close();
    const QByteArray nome = QFile::encodeName(temporario.fileName());
    errno = 0;
    lxw_workbook* wb = workbook_new(nome.constData());
    if (!wb) falha(errno);
    const QByteArray aba = prvAba.toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, aba.constData());
    std::vector<lxw_format*> formatos;
    for (const TFormato& f : prvFormatos) {
        lxw_format* x = workbook_add_format(wb);
        if (f.Fonte > 0) format_set_font_size(x, f.Fonte);
        if (!f.Fundo.isEmpty()) {
            format_set_pattern(x, LXW_PATTERN_SOLID);
            format_set_bg_color(x, lxw_color_t(f.Fundo.toUInt(nullptr, 16)));
        }
        switch (f.Alinha) {
        case Alinhamento::Esquerda: format_set_align(x, LXW_ALIGN_LEFT); break;
        case Alinhamento::Direita: format_set_align(x, LXW_ALIGN_RIGHT); break;
        case Alinhamento::Centro: format_set_align(x, LXW_ALIGN_CENTER); break;
        case Alinhamento::Padrao: break;
        }
        if (f.Texto) format_set_num_format(x, "@");
        if (f.Borda) format_set_border(x, LXW_BORDER_THIN);
        // Set after "@", so a number format wins when a format asks for both.
        if (!f.FormatoNumero.isEmpty()) format_set_num_format(x, f.FormatoNumero.toUtf8().constData());
        formatos.push_back(x);
    }
    // An index of -1, or one outside the list, means the library's default format.
    auto formato = [&](int i) -> lxw_format* { return i >= 0 && i < int(formatos.size()) ? formatos[size_t(i)] : nullptr; };
    for (const auto& [coluna, largura] : prvLarguras)
        worksheet_set_column(ws, lxw_col_t(coluna - 1), lxw_col_t(coluna - 1), largura, nullptr);
    for (const auto& [pos, c] : prvCelulas) {
        const lxw_row_t l = lxw_row_t(pos.first - 1);
        const lxw_col_t k = lxw_col_t(pos.second - 1);
        if (c.Vazia) worksheet_write_blank(ws, l, k, formato(c.Formato));
        else if (c.EhNumero) worksheet_write_number(ws, l, k, c.Valor, formato(c.Formato));
        else worksheet_write_string(ws, l, k, c.Texto.toUtf8().constData(), formato(c.Formato));
    }
    // The library keeps no reason of its own: the failed write's errno is it.
    errno = 0;
    // The library produces the file's content here and frees the workbook even when it fails, so
    // wb must not be used afterwards.
    if (workbook_close(wb) != LXW_NO_ERROR) falha(errno);
    const QByteArray destino = QFile::encodeName(info.absoluteFilePath());
    if (std::rename(nome.constData(), destino.constData()) != 0) falha(errno);
    // Only after the rename: turned off earlier, a failed rename would leave the temporary file
    // behind.
    temporario.setAutoRemove(false);
}
