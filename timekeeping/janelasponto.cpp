/*
 * Enters the timekeeping windows in the shell's window registry, so that they can be opened by
 * name. RegistraJanelasPonto hands seven windows to Registra, which fills a complete entry for
 * each, and gives the hour-bank list only a class and a factory. No form is built here.
 */
#include "timekeeping/janelasponto.h"
#include "timekeeping/janelas/uadministrarbancohoras.h"
#include "timekeeping/janelas/uapurarhoraextra1236.h"
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/janelas/uapurarhorasatraso1236.h"
#include "timekeeping/janelas/uapurarhorasatrasonormal.h"
#include "timekeeping/janelas/uregistraradicionalnoturno.h"
#include "timekeeping/janelas/uregistrarfalta.h"
#include "timekeeping/janelas/uregistrarhoraextra.h"
#include "shell/principal/registrojanelas.h"

namespace {

template <class T>
void Registra(const char* nome, const char* classe, const char* titulo, int imagem, int ajuda)
{
    // Latin-1 reads every byte as one character, so name and class have to stay plain ASCII; the
    // title is read as UTF-8 and may carry accents.
    const QString n = QString::fromLatin1(nome);
    FabricaJanela f;
    // Starts from a copy of the entry already held under this name, so what is not assigned below
    // keeps its earlier value.
    if (const FabricaJanela* existente = ProcuraJanela(n)) f = *existente;
    f.Nome = n;
    f.Classe = QString::fromLatin1(classe);
    f.Titulo = QString::fromUtf8(titulo);
    f.ImagemAba = imagem;
    f.ContextoAjuda = ajuda;
    f.Exibicao = ExibicaoJanela::Aba;
    // T alone decides which form is built, when the factory is called; the class name above is
    // only stored as text.
    f.Cria = [](QWidget* dono) -> QWidget* { return TfzForm::Cria<T>(dono); };
    RegistraJanela(std::move(f));
}

} // namespace

void RegistraJanelasPonto()
{
    Registra<TfApurarHoraExtraNormal>("fApurarHoraExtraNormal", "TfApurarHoraExtraNormal",
                                      "Apurar Hora Extra (Escala Normal)", 15, 290);
    Registra<TfApurarHorasAtrasoNormal>("fApurarHorasAtrasoNormal", "TfApurarHorasAtrasoNormal",
                                        "Apurar Horas de Atraso (Escala Normal)", 15, 291);
    Registra<TfApurarHoraExtra1236>("fApurarHoraExtra1236", "TfApurarHoraExtra1236",
                                    "Apurar Hora Extra (Escala 12x36)", 15, 292);
    Registra<TfApurarHorasAtraso1236>("fApurarHorasAtraso1236", "TfApurarHorasAtraso1236",
                                      "Apurar Horas de Atraso (Escala 12x36)", 15, 293);
    Registra<TfRegistrarFalta>("fRegistrarFalta", "TfRegistrarFalta", "Registrar Faltas e Atrasos", 8, 190);
    Registra<TfRegistrarHoraExtra>("fRegistrarHoraExtra", "TfRegistrarHoraExtra", "Registrar Hora Extra", 15, 280);
    Registra<TfRegistrarAdicionalNoturno>("fRegistrarAdicionalNoturno", "TfRegistrarAdicionalNoturno",
                                          "Registrar Adicional Noturno", 15, 300);
    // The hour-bank list keeps the tab picture and help context of its entry.
    ImplementaJanela(QStringLiteral("fAdministrarBancoHoras"), QStringLiteral("TfAdministrarBancoHoras"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfAdministrarBancoHoras>(dono); });
}
