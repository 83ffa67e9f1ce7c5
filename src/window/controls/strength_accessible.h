#pragma once

#include <QAccessibleInterface>
#include <QSlider>

// The strength slider as assistive tools see it: a slider whose value is also its text. A screen
// reader's review of the window reads a slider without text as a share of its range ("71 pour
// cent" for 2500 between 500 and 4000); with the number as its text it reads the number.
QAccessibleInterface* NewStrengthAccessible(QSlider* slider);
