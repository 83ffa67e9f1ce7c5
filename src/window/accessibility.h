#pragma once

// Gives the board view and the colour discs roles of their own for assistive tools: plain
// widgets would be heard as fillers. Once is enough; later calls change nothing.
void InstallAccessibleRoles();
