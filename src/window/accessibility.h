#pragma once

class TForm1;

// Names every control of the window in French for assistive tools, ties the size and strength
// controls to their labels, and gives the board view and the colour circles roles of their own.
void NameControls(TForm1& form);
