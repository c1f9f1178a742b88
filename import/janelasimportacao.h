#pragma once

// Puts the import windows in place of their stand-ins in the registry of
// window factories. Called once at start, after the main window's registrations.
void RegistraJanelasImportacao();
