#pragma once

// Gives the rate-table and minimum-wage windows to their stand-ins in the registry
// of window factories.
void RegistraJanelasTabelas();
