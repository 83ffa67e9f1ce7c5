#pragma once

#include <QString>
#include <array>
#include <optional>

// The options a player may turn on in the settings strip's menu: the two marks, the unbeatable
// computer, the note of a losing move and the sounds. All but the sounds are off at first, and
// all are kept between runs in
// "trivonnes/trivonnes.conf" of the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config), an INI file of the form QSettings writes. No other setting is kept. The file is
// read as data from anyone: only a regular file of at most 64 KB, and of it only these keys, each
// "true" or "false"; anything else leaves the default, with one line on the standard error
// saying why.
struct TDisplayOptions {
    bool markLastMove = false;
    bool showWinningChain = false;
    // The computer plays a winning move whenever it has one.
    bool unbeatableComputer = false;
    // A person's move that lets a won game go is said so.
    bool flagLosingMoves = false;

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
    using TKnown = std::array<std::optional<bool>, 5>;
    TKnown Values() const;
    std::optional<TKnown> known_;
    bool saveFailureTold_ = false;
};
