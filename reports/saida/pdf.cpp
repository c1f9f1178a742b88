/*
 * Paints the laid-out pages into a PDF that goes through GravacaoAtomica, reporting progress page
 * by page; the target is replaced only after the painter has ended without error.
 */
#include "reports/saida/escrita.h"
#include "reports/motor/preparado.h"
#include "platform/excecao.h"
#include <QPainter>
#include <QPdfWriter>
#include "reports/saida/gravacao.h"

namespace rk {

void EscrevePdf(const Preparado& p, const QString& arquivo, const Metadados& m, const Progresso& progresso)
{
    GravacaoAtomica f(arquivo);
    {
        // The inner block destroys the writer before Conclui, which flushes and closes the file
        // beneath it.
        QPdfWriter w(&f.Dispositivo());
        // Layout units and PDF dots are then the same size.
        w.setResolution(int(ResolucaoLayout));
        w.setPageLayout(QPageLayout(QPageSize(p.ConfiguracaoPagina().tamanho), p.ConfiguracaoPagina().orientacao,
                                    QMarginsF(0, 0, 0, 0)));
        w.setTitle(m.titulo);
        w.setCreator(m.criador);
        QPainter pintor;
        if (!pintor.begin(&w)) f.Falha();
        for (int i = 0; i < p.Paginas(); ++i) {
            if (i > 0 && !w.newPage()) f.Falha();
            p.PintaPagina(pintor, i);
            if (progresso) progresso(i + 1, p.Paginas());
        }
        if (!pintor.end()) f.Falha();
    }
    f.Conclui();
}

} // namespace rk
