#pragma once

#include "window/computer_pace.h"

#include <QString>
#include <array>
#include <optional>

// The options a player may turn on in the settings strip's menu: the two marks, the unbeatable
// computer and the note of a losing move, all off at first; the computer's answer animated, on
// at first, and the pace of games between computers, instant at first; the board as large as the
// view allows, off at first; the sounds, which follow the screen reader until the player
// chooses. All are kept between runs in
// "trivonnes/trivonnes.conf" of the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config), an INI file of the form QSettings writes. No other setting is kept. The file is
// read as data from anyone: only a regular file of at most 64 KB, and of it only these keys, each
// "true" or "false", and the pace "instant", "fast" or "slow"; anything else leaves the default,
// with one line on the standard error saying why.
struct TDisplayOptions {
    bool markLastMove = false;
    bool showWinningChain = false;
    // The computer plays a winning move whenever it has one.
    bool unbeatableComputer = false;
    // A person's move that lets a won game go is said so.
    bool flagLosingMoves = false;

    // The computer's answer to a person's move grows into place on the screen.
    bool animateAnswer = true;
    // The wait after each move of a game between computers.
    TComputerPace computerPace = TComputerPace::Instant;
    // The board drawn as large as its view allows.
    bool enlargeBoard = false;
    // Whether the window plays its sounds, as the player chose; none until they choose, and then
    // the sounds are on while a screen reader listens.
    std::optional<bool> sounds;

    static TDisplayOptions Load();
    // Writes the options changed since this copy was loaded or last saved, all of them for one
    // that was not loaded, into the file as it stands now: another copy of the game keeps what
    // it saved meanwhile. The first save of this copy that fails says so on the standard error,
    // and returns true, so that the window can tell the player too; later ones stay quiet.
    bool Save();

  private:
    // Nothing when the file holds the changes, else why it does not.
    std::optional<QString> WriteChanges() const;

    // The options as this copy last read or saved them, in the order of the file's keys; none for
    // a choice not made.
    using TKnown = std::array<std::optional<bool>, 7>;
    TKnown Values() const;
    std::optional<TKnown> known_;
    std::optional<TComputerPace> knownPace_;
    bool saveFailureTold_ = false;
};
