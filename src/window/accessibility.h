#pragma once

// Gives the board view, the colour discs, the panels and the announcer roles of their own for
// assistive tools: plain widgets would be heard as fillers. Once is enough; later calls change
// nothing.
void InstallAccessibleRoles();
