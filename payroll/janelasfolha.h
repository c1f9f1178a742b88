#pragma once

// Puts the salary, 13th-salary and history windows in place of their stand-ins in the registry of
// window factories. Called once at start, after the main window's registrations.
void RegistraJanelasFolha();
