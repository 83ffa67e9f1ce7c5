#pragma once

#include <QString>
#include <optional>

// The two marks a player may turn on in the settings strip's menu, both off at first, and kept
// between runs in "trivonnes/trivonnes.conf" of the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), an INI file of the form QSettings writes. No other setting
// is kept. The file is read as data from anyone: only a regular file of at most 64 KB, and of
// it only the two keys, each "true" or "false"; anything else leaves the default, with one line
// on the standard error saying why.
struct TDisplayOptions {
    bool markLastMove = false;
    bool showWinningChain = false;

    static TDisplayOptions Load();
    // Writes the options changed since this copy was loaded or last saved, all of them for one
    // that was not loaded, into the file as it stands now: another copy of the game keeps what
    // it saved meanwhile. The first save of this copy that fails says so on the standard error.
    void Save();

  private:
    // Nothing when the file holds the changes, else why it does not.
    std::optional<QString> WriteChanges() const;

    struct TKnown {
        bool markLastMove;
        bool showWinningChain;
    };
    std::optional<TKnown> known_;
    bool saveFailureTold_ = false;
};
