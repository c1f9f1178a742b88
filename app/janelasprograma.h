#pragma once

// Every subsystem's windows, registered as the program's start registers them.
void RegistraJanelasPrograma();
