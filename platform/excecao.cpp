/*
 * Picks an exception's display text, preferring the stored QString over what().
 */
#include "excecao.h"

QString TextoExcecao(const std::exception& e)
{
    if (auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}
