#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// Shows the text as the control's tooltip when the pointer rests on it, or on a child of it that
// has no tip of its own. The text is not made the control's tooltip property, which assistive
// tools would hear as its description at every focus: they have the help and the board's keys
// instead. A tooltip the control sets itself (the board's note of a losing move) goes first.
// The text is asked for each time, so that it can say the control's value; none, empty, shows no
// tooltip.
void SetControlTip(QWidget& control, std::function<QString()> text);
