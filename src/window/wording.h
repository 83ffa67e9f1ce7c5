#pragma once

#include "game/game.h"
#include "rules/board.h"
#include "window/computer_pace.h"

#include <QString>
#include <optional>
#include <vector>

// The window's texts, in French, each named for its use.

// The window's title, "Le jeu des trivonnes".
QString WindowTitle();
// The captions of the settings strip: "Taille", "Force de l'ordinateur", "Nouvelle partie",
// a player's "Joueur 1" or "Joueur 2", and "Ordinateur" beside a player.
QString SizeCaption();
QString StrengthCaption();
QString NewGameCaption();
QString PlayerCaption(int32_t player);
QString ComputerCaption();
// The entries of the settings strip's menu.
QString TakeBackEntry();
QString RedoEntry();
QString HintEntry();
QString QuitEntry();
QString LastMoveEntry();
QString WinningChainEntry();
QString UnbeatableEntry();
QString FlagLosingMovesEntry();
// The board as large as the view allows.
QString EnlargeBoardEntry();
// The entries that show the computer's moves as they come: "Animer la réponse de l'ordinateur",
// and "Parties entre ordinateurs" with its choices "instantanées", "rapides" and "lentes".
QString AnimateAnswerEntry();
QString ComputerPaceEntry();
QString ComputerPaceChoice(TComputerPace pace);

// The menu's entry that turns the sounds on and off.
QString SoundsEntry();

// The help: the menu's entry "Aide", and the title of its window.
QString HelpEntry();
QString HelpTitle();
// What each control does and how the menu opens, shown when the pointer rests on it: the
// settings strip (its captions and panel too), the button, the size, the strength with its
// value, a player's "Ordinateur" box, name and disc, and the board.
QString StripTip();
QString NewGameTip();
QString SizeTip();
QString StrengthTip(int strength);
QString ComputerBoxTip(int32_t player);
QString PlayerTip(int32_t player);
QString BoardTip();
// Who wins with perfect play from here, after the T key's news: "Avec un jeu parfait, rouge
// gagne.".
QString PerfectWinnerNews(int32_t winner);
// Said, and shown as the mark's tooltip, when a person's move lets a won game go.
QString LosingMoveNote();
// The winner message: "Le joueur 1 a gagné !".
QString WinnerMessage(int32_t winner);

// What the command line answers, before any window opens. French typography: a no-break space
// before a colon and inside the guillemets, and a lower-case letter after the program's name
// and its colon.
// The help's description of the program, and of its two options and of a toolkit option's
// value.
QString ProgramDescription();
QString HelpOptionText();
QString VersionOptionText();
QString OptionValueName();
// The French of the command-line parser's own English text, null for any other text.
QString ParserText(const char* english);
// A line of standard error: "trivonnes : argument inattendu « x »." and its like.
QString ProgramError(const QString& programName, const QString& text);
QString UnexpectedArgument(const QString& argument);
// The arguments, each already quoted, and how many more there are.
QString UnexpectedArguments(const QString& quoted);
QString Quoted(const QString& argument);
QString AndOthers(qsizetype more);
// Why the window cannot open: no display is set, the one named takes no connection, or Qt has
// none of the platforms named.
QString NoDisplaySet();
QString DisplayUnreachable(const QString& display);
QString UnknownPlatform(const QString& platforms);
// A text from outside as an error quotes it, so that the error stays one short line: its first
// 40 characters, marked "…" when cut, each control, format or line separator character shown as
// "?".
QString Shortened(const QString& text);
// A path as an error quotes it: its last 60 characters, the file's name among them, marked "…"
// when cut, and shown as above.
QString ShortenedPath(const QString& path);

// Why QT_SCALE_FACTOR is not used: "facteur d'échelle QT_SCALE_FACTOR « 0 » ignoré…".
QString ScaleFactorIgnored(const QString& value, double smallest, double largest);

// Why the game starts without assistive tools: the session bus at the address did not answer.
QString SessionBusSilent(const QString& address);

// Why the settings kept between runs are not read or not written, for the standard error: the
// file, what is wrong with it (the reasons below) and what follows.
QString SettingsIgnored(const QString& file, const QString& reason);
QString SettingIgnored(const QString& file, const QString& key, const QString& value);
QString PaceSettingIgnored(const QString& file, const QString& key, const QString& value);
QString SettingsNotSaved(const QString& file, const QString& reason);
QString NoConfigurationFolder();
QString NotARegularFile();
QString AFolder();
QString TooLarge(qint64 largestKilobytes);
QString DanglingLink();
QString ReadOnlyFile();
// The reason that the system gives as an errno value.
QString SystemReason(int error);

// What assistive tools are told of the window and the game. Every text is written to be heard:
// no parentheses or colons, which a screen reader pronounces, and the most useful words first.

// The names of the controls that have no caption of their own, or one that says too little:
// "Plateau", "Réglages", "Joueurs"; a player's label "Joueur 1, rouge", colour disc "Rouge,
// couleur du joueur 1" and box "Joueur 1, ordinateur".
QString BoardViewName();
QString SettingsName();
QString PlayersName();
QString PlayerLabelName(int32_t player);
QString PlayerDiscName(int32_t player);
QString ComputerBoxName(int32_t player);

// "joueur 1, rouge" or "joueur 2, bleu".
QString PlayerName(int32_t player);
// A side's colour, "rouge" or "bleu"; a count of crossings, "1 croisement", "3 croisements".
QString Colour(int32_t player);
QString Crossings(int32_t count);
// A point's row and column, counted from 1 at the top left: "ligne 11, colonne 9" for (8, 10).
QString Coordinates(TGridPoint point);

// What stands on a point of the lattice: "libre", a link by its colour and the way it runs,
// named by the two points it joins, "rouge haut-bas", "bleu gauche-droite"; on the border "bord
// rouge", "bord bleu", and "coin" for a blocked corner; a dot, "point rouge" or "point bleu".
QString CrossingContent(const TBoardGrid& board, int32_t size, TGridPoint crossing);

// A point as heard when the cursor reaches it, its row and column counted from 1 at the top
// left: "ligne 11, colonne 9, libre" for the crossing (8, 10).
QString CrossingName(const TBoardGrid& board, int32_t size, TGridPoint crossing);

// The rows and columns of the lattice as a table's headers, counted from 1: "ligne 1",
// "colonne 1" for the row or column 0.
QString RowName(int32_t row);
QString ColumnName(int32_t column);

// The board view's description, the whole state for a "where am I": whose turn it is or who has
// won, the crossing under the keyboard cursor with what stands there, the last move with its
// player (if there is one) and the board's size. With no game, only that.
QString DescribeBoard(const TBoardGrid& board, int32_t size, TGameStatus status, int32_t player,
                      TGridPoint cursor, std::optional<TGridPoint> lastMove);

// A name label's description, the underline in words: "à jouer" on the label of the player to
// move during a game, "a gagné" on the winner's once the game is won, empty otherwise (before
// the first game too, when the board says that none is in progress).
QString PlayerLabelDescription(int32_t labelPlayer, TGameStatus status, int32_t player);

// Said before the board view's description once a hint is shown, and announced, with whether
// it wins: "Indice, coup gagnant, ligne 11, colonne 9. ", or "Indice, aucun coup ne gagne,
// ligne 11, colonne 9. " for the usual choice when no move wins.
QString HintNotice(THint hint);
// The hint announced where the focus already says its crossing: "Indice, coup gagnant." or
// "Indice, aucun coup ne gagne.".
QString HintNews(bool winning);
// Said before it once moves are taken back, and announced, the newest first, the oldest by the
// player now to move: "Coup annulé, joueur 2, bleu, en ligne 4, colonne 6. ".
QString TakenBackNotice(const std::vector<TGridPoint>& takenBack, int32_t player);

// What is announced as it happens: a game begun, a link placed ("Bleu en ligne 4, colonne 6.",
// short enough to be said at once and to fit a braille display), a win.
QString GameStartNews(int32_t size, int32_t player);
QString MoveNews(int32_t player, TGridPoint crossing);
QString WinNews(int32_t player);

// Why a press of Space or Enter on the cursor's point places nothing, for a game under way: the
// point is a dot or a corner, or already holds a link or an edge.
QString RefusedPressNews(const TBoardGrid& board, TGridPoint crossing);
// Why a key on the board does nothing: no game under way, or an arrow at the edge.
QString NoGameNews();
QString EdgeNews();
// The winning chain's links, row by row: "Chaîne gagnante, 3 liens, en ligne 2, colonne 2,
// puis ligne 4, colonne 2, puis ligne 6, colonne 2."
QString WinningChainNews(const std::vector<TGridPoint>& links);
// Why a press on the board plays nothing while the computer is to move.
QString ComputerToMoveNews();
// Why taking back or playing again does nothing: "Rien à annuler.", "Rien à rejouer."; and what
// follows a take-back that reached the start: "Début de partie.".
QString NothingToTakeBackNews();
QString NothingToRedoNews();
QString GameStartReachedNews();
// A menu entry's choice that could not be kept for the next run, told in the window (the
// standard error has the file and the reason).
QString SettingNotKeptNews();

// What the board's own keys say. The last moves, newest first, each player's last link: "Derniers
// coups, joueur 2, bleu, en ligne 4, colonne 6, puis joueur 1, rouge, en ligne 4, colonne 4.",
// "Aucun coup joué." before the first.
QString LastMovesNews(const std::vector<TGridPoint>& moves, const TBoardGrid& board);
// The turn and the game's state: "Au tour du joueur 1, rouge, 4 coups joués, taille 3.", or
// the winner.
QString TurnNews(TGameStatus status, int32_t player, std::size_t moves, int32_t size);
// How far each side is from winning, in free crossings still to fill: "Rouge à 2 croisements de
// gagner, bleu à 3."; a side that can no longer win "ne peut plus gagner".
QString DistancesNews(std::optional<int32_t> red, std::optional<int32_t> blue);
// A side come close to winning, or far from it in one move: "Bleu à 1 croisement de gagner."
QString DistanceNews(int32_t player, std::optional<int32_t> crossings);
// The board's keys, said by the help key, then the window's keys for the help and the menu.
QString BoardKeysHelp();
