#pragma once

// Puts the register and rate-table windows in place of their stand-ins in the registry of
// window factories. Called once at start, after the main window's registrations.
void RegistraJanelasRegistros();
