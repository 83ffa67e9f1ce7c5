#pragma once

// Gives the main window, the board view, the colour discs, the panels, the strength slider and
// the announcer roles of their own for assistive tools: plain widgets would be heard as fillers.
// Once is enough; later calls change nothing.
void InstallAccessibleRoles();

// Installs the roles as it is built: a member placed before the widgets that it concerns, whose
// accessible names are set as they are built.
struct TAccessibleRoles {
    TAccessibleRoles() { InstallAccessibleRoles(); }
};
