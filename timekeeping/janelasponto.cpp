#include "timekeeping/janelasponto.h"
#include "timekeeping/janelas/uapurarhoraextranormal.h"
#include "shell/registrojanelas.h"

void RegistraJanelasPonto()
{
    const QString nome = QStringLiteral("fApurarHoraExtraNormal");
    FabricaJanela f;
    if (const FabricaJanela* existente = ProcuraJanela(nome)) f = *existente;
    f.Nome = nome;
    f.Classe = QStringLiteral("TfApurarHoraExtraNormal");
    f.Titulo = QStringLiteral("Apurar Hora Extra (Escala Normal)");
    f.ImagemAba = 15;
    f.ContextoAjuda = 290;
    f.Exibicao = ExibicaoJanela::Aba;
    f.Cria = [](QWidget* dono) -> QWidget* { return TfzForm::Cria<TfApurarHoraExtraNormal>(dono); };
    RegistraJanela(std::move(f));
}
