#include "timekeeping/janelasponto.h"
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "timekeeping/janelas/uregistraradicionalnoturno.h"
#include "timekeeping/janelas/uregistrarhoraextra.h"
#include "timekeeping/janelas/uadministrarbancohoras.h"
#include "shell/registrojanelas.h"

namespace {

template <class T>
void Registra(const char* nome, const char* classe, const char* titulo, int contexto)
{
    const QString n = QString::fromLatin1(nome);
    FabricaJanela f;
    if (const FabricaJanela* existente = ProcuraJanela(n)) f = *existente;
    f.Nome = n;
    f.Classe = QString::fromLatin1(classe);
    f.Titulo = QString::fromUtf8(titulo);
    f.ImagemAba = 15;
    f.ContextoAjuda = contexto;
    f.Exibicao = ExibicaoJanela::Aba;
    f.Cria = [](QWidget* dono) -> QWidget* { return TfzForm::Cria<T>(dono); };
    RegistraJanela(std::move(f));
}

} // namespace

void RegistraJanelasPonto()
{
    Registra<TfApurarHoraExtraNormal>("fApurarHoraExtraNormal", "TfApurarHoraExtraNormal",
                                      "Apurar Hora Extra (Escala Normal)", 290);
    Registra<TfRegistrarHoraExtra>("fRegistrarHoraExtra", "TfRegistrarHoraExtra", "Registrar Hora Extra", 280);
    Registra<TfRegistrarAdicionalNoturno>("fRegistrarAdicionalNoturno", "TfRegistrarAdicionalNoturno",
                                          "Registrar Adicional Noturno", 300);
    // The hour-bank list keeps the tab picture and help context of its entry.
    ImplementaJanela(QStringLiteral("fAdministrarBancoHoras"), QStringLiteral("TfAdministrarBancoHoras"),
                     [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfAdministrarBancoHoras>(dono); });
}
