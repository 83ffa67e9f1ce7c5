#pragma once

// The two marks a player may turn on in the settings strip's menu, both off at first, and kept
// between runs in the user's configuration (QSettings: "trivonnes/trivonnes.conf" in the
// configuration folder, ~/.config on Linux). No other setting is kept.
struct TDisplayOptions {
    bool markLastMove = false;
    bool showWinningChain = false;

    static TDisplayOptions Load();
    void Save() const;
};
