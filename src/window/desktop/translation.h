#pragma once

// Installs Qt's own French texts (context menus, dialog buttons, what assistive tools are told),
// built into the program, whatever the locale it starts in. Returns false if they could not be
// loaded. Once is enough: later calls change nothing.
bool InstallFrenchTranslation();
