#pragma once
#include <QString>
#include <functional>

// Plays a sound file (WAV) without waiting for it. Silent, without a message,
// when the file is missing or the machine has no sound output (a server, a test
// machine): a button's sound is decoration, never a reason to stop the user.
void TocaSom(const QString& arquivo);
// Tests receive the requests instead of sound; null restores the player.
void DefineTocadorSom(std::function<void(const QString&)> tocador);
// Whether the machine offers a sound output (asked once, on the first sound).
bool HaSaidaDeSom();
