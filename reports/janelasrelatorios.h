#pragma once

// Registers the report modules in the start-up order and puts the document windows
// in place of their stand-ins in the registry of window factories. Called once at
// start, after the main window's registrations.
void RegistraJanelasRelatorios();
