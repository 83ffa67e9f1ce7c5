/*
 * Builds the three entries as an exclusive group, so their ticks alone hold the chosen pace, which
 * Pace reads back.
 */
#include "window/pace_menu.h"

#include "window/wording.h"

TPaceMenu::TPaceMenu(QWidget* parent, TComputerPace pace) : QMenu(ComputerPaceEntry(), parent) {
    group_.setExclusive(true);
    for (const TComputerPace each :
         {TComputerPace::Instant, TComputerPace::Fast, TComputerPace::Slow}) {
        QAction& entry = Entry(each);
        entry.setText(ComputerPaceChoice(each));
        entry.setCheckable(true);
        entry.setChecked(each == pace);
        group_.addAction(&entry);
        addAction(&entry);
        // An entry losing its tick toggles too, so only the one gaining it is reported. Connected
        // after setChecked, so the starting pace emits nothing.
        connect(&entry, &QAction::toggled, this, [this, each](bool checked) {
            if (checked) emit PaceChosen(each);
        });
    }
}

QAction& TPaceMenu::Entry(TComputerPace pace) {
    switch (pace) {
    case TComputerPace::Fast:
        return fast_;
    case TComputerPace::Slow:
        return slow_;
    case TComputerPace::Instant:
        break;
    }
    return instant_;
}

// Instant is the answer when neither other entry is ticked.
TComputerPace TPaceMenu::Pace() const {
    if (fast_.isChecked()) return TComputerPace::Fast;
    if (slow_.isChecked()) return TComputerPace::Slow;
    return TComputerPace::Instant;
}
