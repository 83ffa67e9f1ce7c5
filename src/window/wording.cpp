/*
 * Builds the French texts of the program, from captions, tips and console errors to the sentences
 * a screen reader speaks, each computed from its arguments with no state kept between calls.
 * Longer sentences are put together from a few shared pieces, chiefly Coordinates, Colour,
 * PlayerName and CrossingContent, so a change to one of these shows in many texts at once. Grid
 * coordinates come in counted from 0 and are turned into the spoken count inside these pieces, so
 * callers pass raw points. Players come in as numbers, and several functions read the player from
 * a board cell instead, which works as long as a link's value equals its player's number.
 */
#include "window/wording.h"

#include "rules/link_geometry.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

namespace {

// Rows and columns counted from 1 at the top left, as a screen reader counts a table's.
int32_t Counted(int32_t coordinate) {
    // At size 10 the grid runs from 0 to 20, so its last row is told as 21.
    return coordinate + 1;
}

// A sentence that opens on a player's name.
QString Capitalised(QString text) {
    // The test comes first because an empty string has no character 0 to write to. Just the first
    // letter changes: "rouge en ligne 3" becomes "Rouge en ligne 3".
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// The way a link runs, named by the two points it joins, which the arrows reach from it: up and
// down, or left and right. Along a row or a column every link of a colour runs the same way.
QString LinkWay(TGridPoint crossing, int32_t player) {
    const TLinkEnds ends = LinkEnds(crossing, player);
    // Two ends with the same y lie on one row, so the link is horizontal; otherwise it is
    // vertical.
    return ends.first.y == ends.second.y ? QStringLiteral("gauche-droite")
                                         : QStringLiteral("haut-bas");
}

} // namespace

QString Coordinates(TGridPoint p) {
    // The row is said before the column, so y goes in first: the point x = 4, y = 7 reads "ligne
    // 8, colonne 5".
    return QStringLiteral("ligne %1, colonne %2").arg(Counted(p.y)).arg(Counted(p.x));
}

QString Colour(int32_t player) {
    // Whatever is not RedPlayer reads as blue, here and in the other texts chosen by player, so 0
    // for "no player" must be ruled out by the caller.
    return player == RedPlayer ? QStringLiteral("rouge") : QStringLiteral("bleu");
}

QString Crossings(int32_t count) {
    return count == 1 ? QStringLiteral("1 croisement")
                      : QStringLiteral("%1 croisements").arg(count);
}

QString WindowTitle() {
    return QStringLiteral("Le jeu des trivonnes");
}

QString SizeCaption() {
    return QStringLiteral("Taille");
}

QString StrengthCaption() {
    return QStringLiteral("Force de l'ordinateur");
}

QString NewGameCaption() {
    return QStringLiteral("Nouvelle partie");
}

QString PlayerCaption(int32_t player) {
    return player == RedPlayer ? QStringLiteral("Joueur 1") : QStringLiteral("Joueur 2");
}

QString ComputerCaption() {
    return QStringLiteral("Ordinateur");
}

QString TakeBackEntry() {
    return QStringLiteral("Annuler le coup");
}

QString RedoEntry() {
    return QStringLiteral(u"R\u00e9tablir le coup");
}

QString QuitEntry() {
    return QStringLiteral("Quitter");
}

QString LastMoveEntry() {
    return QStringLiteral("Marquer le dernier coup");
}

QString WinningChainEntry() {
    return QStringLiteral(u"Montrer la cha\u00eene gagnante");
}

QString UnbeatableEntry() {
    return QStringLiteral("Ordinateur imbattable");
}

QString FlagLosingMovesEntry() {
    return QStringLiteral("Signaler les coups perdants");
}

QString EnlargeBoardEntry() {
    return QStringLiteral("Agrandir le plateau");
}

QString AnimateAnswerEntry() {
    return QStringLiteral(u"Animer la r\u00e9ponse de l'ordinateur");
}

QString ComputerPaceEntry() {
    return QStringLiteral("Parties entre ordinateurs");
}

QString ComputerPaceChoice(TComputerPace pace) {
    // There is no default label, so a compiler can warn when a pace is added without its word.
    // Instant leaves the switch to share the last return, which also gives a value outside the
    // enumeration a text.
    switch (pace) {
    case TComputerPace::Fast:
        return QStringLiteral("rapides");
    case TComputerPace::Slow:
        return QStringLiteral("lentes");
    case TComputerPace::Instant:
        break;
    }
    return QStringLiteral(u"instantan\u00e9es");
}

QString SoundsEntry() {
    return QStringLiteral("Sons");
}

namespace {

// How the menu opens, said at the end of each control's tip: the right button opens it over the
// strip but not in the size's text, which has its own, nor on the board, where every button plays.
QString TipWithMenu(const QString& does, bool rightButton) {
    const QString menu =
        rightButton ? QStringLiteral(u"Bouton droit, touche Menu ou Maj+F10\u00a0: le menu "
                                     u"des commandes et des options.")
                    : QStringLiteral(u"Touche Menu ou Maj+F10\u00a0: le menu des "
                                     u"commandes et des options.");
    // The tip's own text arrives with its placeholders already filled and is joined with +, so a
    // percent sign in it is not taken for a placeholder. The result has three lines: what the
    // control does, how the menu opens, and the help key.
    return does + u'\n' + menu + QStringLiteral(u"\nF1\u00a0: l'aide.");
}

} // namespace

QString HelpEntry() {
    return QStringLiteral("Aide");
}

QString HelpTitle() {
    return QStringLiteral("Aide du jeu des trivonnes");
}

QString StripTip() {
    return TipWithMenu(QStringLiteral(u"Les réglages de la partie suivante et les deux joueurs."),
                       true);
}

QString NewGameTip() {
    return TipWithMenu(QStringLiteral(u"Commence une partie avec la taille et la force "
                                      u"choisies. Ctrl+N fait de même, où que soit le focus."),
                       true);
}

QString SizeTip() {
    // The limits are written into the sentence rather than taken from the board size constants, so
    // a change of range has to be made here by hand too.
    return TipWithMenu(QStringLiteral(u"La taille du plateau de la prochaine partie, de 3 à 10. "
                                      u"Le bouton droit ouvre ici le menu du texte."),
                       false);
}

QString StrengthTip(int strength) {
    // The tip holds the strength it was built with, so it has to be built and set again when the
    // strength changes. Its limits are part of the text, as in the size's tip.
    return TipWithMenu(QStringLiteral(u"Force de l'ordinateur\u00a0: %1, de 500 à 4000. Plus elle "
                                      u"est grande, plus son calcul voit loin à chaque coup.")
                           .arg(strength),
                       true);
}

QString ComputerBoxTip(int32_t player) {
    return TipWithMenu(QStringLiteral(u"Cochée, l'ordinateur joue pour le %1, et tout de suite "
                                      u"si c'est son tour.")
                           .arg(PlayerName(player)),
                       true);
}

QString PlayerTip(int32_t player) {
    // The goal follows the colour: red joins top to bottom, blue left to right.
    const QString goal = player == RedPlayer
                             ? QStringLiteral(u"le bord du haut à celui du bas")
                             : QStringLiteral(u"le bord de gauche à celui de droite");
    // Both values go in through one arg call, which replaces %1 and %2 in a single pass without
    // searching the inserted text.
    return TipWithMenu(QStringLiteral(u"Le %1, gagne en reliant %2. Le nom souligné est celui du "
                                      u"joueur qui doit jouer.")
                           .arg(PlayerName(player), goal),
                       true);
}

QString BoardTip() {
    return TipWithMenu(QStringLiteral(u"Le plateau. Un clic sur un croisement libre y place votre "
                                      u"lien. Au clavier, les flèches déplacent le curseur et "
                                      u"Espace joue."),
                       false);
}

QString PerfectWinnerNews(int32_t winner) {
    return QStringLiteral("Avec un jeu parfait, %1 gagne.").arg(Colour(winner));
}

QString LosingMoveNote() {
    return QStringLiteral(u"Coup perdant, la partie était gagnée avant ce coup.");
}

QString HintEntry() {
    return QStringLiteral("Indice");
}

QString WinnerMessage(int32_t winner) {
    // This one gives the bare number, "Le joueur 2 a gagné !", where WinNews also names the
    // colour.
    return QStringLiteral("Le joueur ") + QString::number(winner) +
           QStringLiteral(u" a gagn\u00e9 !");
}

QString ProgramDescription() {
    return QStringLiteral("Le jeu des trivonnes, un jeu de connexion pour deux joueurs, contre "
                          "l'ordinateur ou entre amis.\n"
                          "Sans option, le programme ouvre la fenêtre du jeu.");
}

QString HelpOptionText() {
    return QStringLiteral("Affiche cette aide et quitte.");
}

QString VersionOptionText() {
    return QStringLiteral("Affiche la version et quitte.");
}

QString OptionValueName() {
    return QStringLiteral("valeur");
}

QString ParserText(const char* english) {
    // The left column has to match Qt's command-line parser texts letter for letter, punctuation
    // included, or the lookup misses. The right column keeps each %1, since the text is returned
    // with its placeholder still to be filled.
    static constexpr std::array<std::pair<const char*, const char*>, 6> texts{{
        {"Usage: %1", "Utilisation\u00a0: %1"},
        {"Options:", "Options\u00a0:"},
        {"Unknown option '%1'.", "option inconnue «\u00a0%1\u00a0»."},
        {"Unknown options: %1.", "options inconnues\u00a0: %1."},
        {"Missing value after '%1'.", "valeur manquante après «\u00a0%1\u00a0»."},
        {"Unexpected value after '%1'.", "valeur inattendue après «\u00a0%1\u00a0»."},
    }};
    // qstrcmp compares the characters rather than the pointers, and accepts a null pointer, which
    // matches no entry here.
    for (const auto& [source, french] : texts)
        if (qstrcmp(english, source) == 0) return QString::fromUtf8(french);
    // A null string tells the caller that the table has no French for this text.
    return {};
}

QString ProgramError(const QString& programName, const QString& text) {
    // The line break is part of the result, so the text can be written out as it is.
    return programName + QStringLiteral(u"\u00a0: ") + text + u'\n';
}

QString UnexpectedArgument(const QString& argument) {
    return QStringLiteral(u"argument inattendu «\u00a0%1\u00a0».").arg(argument);
}

QString NoDisplaySet() {
    return QStringLiteral(u"aucun affichage n'est défini (variable DISPLAY vide), la fenêtre du "
                          u"jeu ne peut pas s'ouvrir.");
}

QString DisplayUnreachable(const QString& display) {
    return QStringLiteral(u"impossible de joindre l'affichage «\u00a0%1\u00a0», la fenêtre du "
                          u"jeu ne peut pas s'ouvrir.")
        .arg(display);
}

namespace {

// The text's characters, each control, format or line separator character shown as "?".
QList<uint> PrintableCharacters(const QString& text) {
    // UCS-4 gives one element per code point, so a character that takes two QChars in a QString
    // counts once and cannot be cut in half by the shortening below.
    QList<uint> characters = text.toUcs4();
    for (uint& c : characters) {
        // A line break or an escape character in a path or a setting would split the message or
        // act on the terminal, and a format character could reorder it. Each is replaced one for
        // one, so the length stays the same: "a", line feed, "b" becomes "a?b".
        switch (QChar::category(char32_t(c))) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            c = u'?';
            break;
        default:
            break;
        }
    }
    return characters;
}

QString FromCharacters(const QList<uint>& characters) {
    // uint and char32_t have the same size, so the cast only changes the type to the one fromUcs4
    // takes. The length is passed because the list has no terminating zero.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             characters.size());
}

} // namespace

QString Shortened(const QString& text) {
    constexpr qsizetype Longest = 40;
    const QList<uint> characters = PrintableCharacters(text);
    // A text of exactly 40 characters stays whole; one of 41 keeps its first 40 and gains the
    // ellipsis, so the result can be 41 characters long.
    if (characters.size() <= Longest) return FromCharacters(characters);
    return FromCharacters(characters.first(Longest)) + u'…';
}

QString ShortenedPath(const QString& path) {
    constexpr qsizetype Longest = 60;
    const QList<uint> characters = PrintableCharacters(path);
    if (characters.size() <= Longest) return FromCharacters(characters);
    // A path loses its beginning instead of its end, so that the file name stays readable: of 61
    // characters the last 60 are kept, after the ellipsis.
    return u'…' + FromCharacters(characters.last(Longest));
}

QString ScaleFactorIgnored(const QString& value, double smallest, double largest) {
    // The French locale writes the limits with a decimal comma, 0.5 as "0,5", whatever the
    // system's language.
    const QLocale french(QLocale::French);
    // All three texts go in with one arg call: the rejected value can be any text, and a "%2"
    // inside it would be replaced by a limit if the calls were chained.
    return QStringLiteral(u"facteur d'échelle QT_SCALE_FACTOR «\u00a0%1\u00a0» ignoré, il doit "
                          u"être un nombre de %2 à %3, la fenêtre est à l'échelle 1.")
        .arg(value, french.toString(smallest), french.toString(largest));
}

QString SessionBusSilent(const QString& address) {
    return QStringLiteral(u"le bus de session «\u00a0%1\u00a0» ne répond pas, le jeu démarre sans "
                          u"lecteur d'écran ni autre outil d'accessibilité.")
        .arg(address);
}

QString SettingsIgnored(const QString& file, const QString& reason) {
    // The reason stands between two commas, so it has to be a clause without capital or full stop,
    // as those from NotARegularFile to SystemReason are. The path is shortened here, so callers
    // pass it in full.
    return QStringLiteral(u"réglages de «\u00a0%1\u00a0» ignorés, %2, l'affichage est celui par "
                          u"défaut.")
        .arg(ShortenedPath(file), reason);
}

QString SettingIgnored(const QString& file, const QString& key, const QString& value) {
    // The placeholders follow the sentence: key, file, value. The file and the value are shortened
    // and their control characters replaced here, while the key goes in unchanged.
    return QStringLiteral(
               u"réglage %1 de «\u00a0%2\u00a0» ignoré, «\u00a0%3\u00a0» n'est ni true ni "
               u"false.")
        .arg(key, ShortenedPath(file), Shortened(value));
}

QString PaceSettingIgnored(const QString& file, const QString& key, const QString& value) {
    return QStringLiteral(u"réglage %1 de «\u00a0%2\u00a0» ignoré, «\u00a0%3\u00a0» n'est ni "
                          u"instant, ni fast, ni slow.")
        .arg(key, ShortenedPath(file), Shortened(value));
}

QString SettingsNotSaved(const QString& file, const QString& reason) {
    return QStringLiteral(u"réglage non enregistré dans «\u00a0%1\u00a0», %2, il vaut pour cette "
                          u"partie seulement.")
        .arg(ShortenedPath(file), reason);
}

QString NoConfigurationFolder() {
    return QStringLiteral(u"réglage non enregistré, ni XDG_CONFIG_HOME ni HOME ne donne de dossier "
                          u"de configuration, il vaut pour cette partie seulement.");
}

QString NotARegularFile() {
    return QStringLiteral(u"ce n'est pas un fichier ordinaire");
}

QString AFolder() {
    return QStringLiteral(u"c'est un dossier");
}

QString TooLarge(qint64 largestKilobytes) {
    // The limit is expected in kilobytes, so a caller that holds bytes divides first.
    return QStringLiteral(u"il fait plus de %1\u00a0Ko").arg(largestKilobytes);
}

QString DanglingLink() {
    return QStringLiteral(u"c'est un lien vers un fichier qui n'existe pas");
}

QString ReadOnlyFile() {
    return QStringLiteral(u"le fichier est en lecture seule");
}

QString SystemReason(int error) {
    // The errno value is a parameter rather than read here, because library calls made after the
    // failure may already have changed errno.
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral(u"permission refusée");
    case ENOENT:
        // The wording suits a write, which creates a missing file and so fails with ENOENT when a
        // folder on the way is absent.
        return QStringLiteral(u"un dossier du chemin n'existe pas");
    case ENOTDIR:
        return QStringLiteral(u"un élément du chemin n'est pas un dossier");
    case EISDIR:
        return AFolder();
    case EROFS:
        return QStringLiteral(u"le système de fichiers est en lecture seule");
    case ENOSPC:
    // A used-up disk quota is told like a full disk, as in both cases the user has to free space.
    case EDQUOT:
        return QStringLiteral(u"plus de place sur le disque");
    case ELOOP:
        return QStringLiteral(u"trop de liens symboliques");
    case ENAMETOOLONG:
        return QStringLiteral(u"chemin trop long");
    default:
        // An error without a sentence of its own still shows its number, which can be looked up.
        return QStringLiteral(u"erreur système %1").arg(error);
    }
}

QString UnknownPlatform(const QString& platforms) {
    return QStringLiteral(u"plateforme Qt «\u00a0%1\u00a0» inconnue (option -platform ou variable "
                          u"QT_QPA_PLATFORM), la fenêtre du jeu ne peut pas s'ouvrir.")
        .arg(platforms);
}

QString UnexpectedArguments(const QString& quoted) {
    return QStringLiteral(u"arguments inattendus\u00a0: %1.").arg(quoted);
}

QString Quoted(const QString& argument) {
    return QStringLiteral(u"«\u00a0%1\u00a0»").arg(argument);
}

QString AndOthers(qsizetype more) {
    // The text opens with a space because it is appended to a list: 3 gives " et 3 autres", 1
    // gives " et 1 autre".
    return QStringLiteral(" et %1 %2")
        .arg(more)
        .arg(more == 1 ? QStringLiteral("autre") : QStringLiteral("autres"));
}

QString BoardViewName() {
    return QStringLiteral("Plateau");
}

QString SettingsName() {
    return QStringLiteral(u"R\u00e9glages");
}

QString PlayersName() {
    return QStringLiteral("Joueurs");
}

QString PlayerLabelName(int32_t player) {
    return player == RedPlayer ? QStringLiteral("Joueur 1, rouge")
                               : QStringLiteral("Joueur 2, bleu");
}

QString PlayerDiscName(int32_t player) {
    return player == RedPlayer ? QStringLiteral("Rouge, couleur du joueur 1")
                               : QStringLiteral("Bleu, couleur du joueur 2");
}

QString ComputerBoxName(int32_t player) {
    return player == RedPlayer ? QStringLiteral("Joueur 1, ordinateur")
                               : QStringLiteral("Joueur 2, ordinateur");
}

QString PlayerName(int32_t player) {
    // The name contains a comma, so a sentence that goes on after it needs a second one to close
    // the colour off: "Le joueur 1, rouge, a gagné."
    return player == RedPlayer ? QStringLiteral("joueur 1, rouge")
                               : QStringLiteral("joueur 2, bleu");
}

QString CrossingContent(const TBoardGrid& board, int32_t size, TGridPoint crossing) {
    // Points are settled before the cell is looked at. Away from the crossings the column's parity
    // gives the owner: x = 1 is a red point, x = 2 a blue one.
    if (!IsCrossing(crossing))
        return crossing.x % 2 == 1 ? QStringLiteral("point rouge") : QStringLiteral("point bleu");
    const int32_t value = Cell(board, crossing);
    if (value == Blocked) return QStringLiteral("coin");
    const bool border = !IsInteriorCrossing(crossing, size);
    if (value == Free) return QStringLiteral("libre");
    // Whatever is not RedLink reads as blue, so Blocked and Free must have returned before this
    // line.
    const QString colour = value == RedLink ? QStringLiteral("rouge") : QStringLiteral("bleu");
    // A coloured cell on the border is told as that colour's edge, without the way it runs.
    if (border) return QStringLiteral("bord ") + colour;
    // No word "lien": the colour and the way say it, and the cell stays within a 40-cell braille
    // line, "ligne 21, colonne 21, bleu gauche-droite".
    return QStringLiteral("%1 %2").arg(colour, LinkWay(crossing, value));
}

QString CrossingName(const TBoardGrid& board, int32_t size, TGridPoint crossing) {
    return QStringLiteral("%1, %2").arg(Coordinates(crossing),
                                        CrossingContent(board, size, crossing));
}

QString RowName(int32_t row) {
    // The words are those of Coordinates, so a row or column header agrees with the cell names
    // under it.
    return QStringLiteral("ligne %1").arg(Counted(row));
}

QString ColumnName(int32_t column) {
    return QStringLiteral("colonne %1").arg(Counted(column));
}

QString DescribeBoard(const TBoardGrid& board, int32_t size, TGameStatus status, int32_t player,
                      TGridPoint cursor, std::optional<TGridPoint> lastMove) {
    // With no game the other arguments are not read, so they may hold leftovers of an earlier
    // state.
    if (status == TGameStatus::NoGame) return QStringLiteral("Aucune partie en cours.");
    // The meaning of player depends on the status: the player to move during a game, the winner
    // once it is won.
    QString text = status == TGameStatus::Won
                       ? QStringLiteral(u"Le %1, a gagn\u00e9.").arg(PlayerName(player))
                       : QStringLiteral("Au tour du %1.").arg(PlayerName(player));
    text += QStringLiteral(" Curseur en %1.").arg(CrossingName(board, size, cursor));
    if (lastMove) {
        // The mover is read from the board, so the last move must still be on it; after a move is
        // taken back the caller has to pass the one before, or none.
        text += QStringLiteral(" Dernier coup, %1, en %2.")
                    .arg(PlayerName(Cell(board, *lastMove)), Coordinates(*lastMove));
    }
    text += QStringLiteral(" Taille %1.").arg(size);
    return text;
}

QString PlayerLabelDescription(int32_t labelPlayer, TGameStatus status, int32_t player) {
    // At most one of the two labels gets a text. With player 1 to move, label 1 reads "à jouer"
    // and label 2 is empty, which also clears what it said before.
    if (labelPlayer != player || status == TGameStatus::NoGame) return {};
    return status == TGameStatus::Won ? QStringLiteral(u"a gagn\u00e9")
                                      : QStringLiteral(u"\u00e0 jouer");
}

namespace {

QString HintKind(bool winning) {
    return winning ? QStringLiteral("Indice, coup gagnant")
                   : QStringLiteral("Indice, aucun coup ne gagne");
}

} // namespace

QString HintNotice(THint hint) {
    // The closing space lets another sentence be joined directly after the notice, as with
    // TakenBackNotice.
    return QStringLiteral("%1, %2. ").arg(HintKind(hint.winning), Coordinates(hint.crossing));
}

QString HintNews(bool winning) {
    return HintKind(winning) + u'.';
}

QString TakenBackNotice(const std::vector<TGridPoint>& takenBack, int32_t player) {
    if (takenBack.empty()) return {};
    QStringList moves;
    // The players alternate; the oldest move taken back is the one of the player now to move.
    int32_t mover = takenBack.size() % 2 == 1 ? player : Opponent(player);
    // The list runs from the newest move to the oldest. With red to move and two moves taken back,
    // the count is even, so the first is told as blue's and the second as red's; with one move, it
    // is red's. The board cannot tell the mover, as the links are already gone from it.
    for (const TGridPoint move : takenBack) {
        moves << QStringLiteral("%1, en %2").arg(PlayerName(mover), Coordinates(move));
        mover = Opponent(mover);
    }
    const QString head = takenBack.size() == 1 ? QStringLiteral(u"Coup annul\u00e9")
                                               : QStringLiteral(u"Coups annul\u00e9s");
    return QStringLiteral("%1, %2. ").arg(head, moves.join(QStringLiteral(", puis ")));
}

QString GameStartNews(int32_t size, int32_t player) {
    return QStringLiteral("Nouvelle partie, taille %1. Au tour du %2.")
        .arg(size)
        .arg(PlayerName(player));
}

QString MoveNews(int32_t player, TGridPoint crossing) {
    // The colour opens the sentence, hence the capital: "Rouge en ligne 3, colonne 5."
    return Capitalised(QStringLiteral("%1 en %2.").arg(Colour(player), Coordinates(crossing)));
}

QString WinNews(int32_t player) {
    return QStringLiteral(u"Le %1, a gagn\u00e9.").arg(PlayerName(player));
}

QString RefusedPressNews(const TBoardGrid& board, TGridPoint crossing) {
    // A point is no crossing and is answered before its cell is read. The last answer covers every
    // value but Blocked, so this is for presses that were refused: a free crossing would be told
    // as taken.
    if (!IsCrossing(crossing)) return QStringLiteral("Point, injouable.");
    return Cell(board, crossing) == Blocked ? QStringLiteral("Coin, injouable.")
                                            : QStringLiteral(u"D\u00e9j\u00e0 pris.");
}

QString NoGameNews() {
    return QStringLiteral("Aucune partie en cours.");
}

QString EdgeNews() {
    return QStringLiteral("Bord du plateau.");
}

QString WinningChainNews(const std::vector<TGridPoint>& links) {
    QStringList crossings;
    for (const TGridPoint link : links) crossings << Coordinates(link);
    // The count is taken from the list that is read out, and the crossings keep the order in which
    // they were passed.
    return QStringLiteral(u"Cha\u00eene gagnante, %1 liens, en %2.")
        .arg(links.size())
        .arg(crossings.join(QStringLiteral(", puis ")));
}

QString ComputerToMoveNews() {
    return QStringLiteral("Au tour de l'ordinateur.");
}

QString NothingToTakeBackNews() {
    return QStringLiteral(u"Rien \u00e0 annuler.");
}

QString NothingToRedoNews() {
    return QStringLiteral(u"Rien \u00e0 rejouer.");
}

QString SettingNotKeptNews() {
    return QStringLiteral(
        u"R\u00e9glage non enregistr\u00e9, il ne vaudra que jusqu'\u00e0 la fermeture du jeu.");
}

QString GameStartReachedNews() {
    return QStringLiteral(u"D\u00e9but de partie.");
}

QString LastMovesNews(const std::vector<TGridPoint>& moves, const TBoardGrid& board) {
    if (moves.empty()) return QStringLiteral(u"Aucun coup jou\u00e9.");
    QStringList told;
    // At most two moves are told, the newest first, while the list itself runs oldest first: of
    // five moves, indexes 4 and 3 are read. Since back stays below the size, the unsigned
    // subtraction cannot wrap.
    for (std::size_t back = 0; back < std::min<std::size_t>(moves.size(), 2); ++back) {
        const TGridPoint move = moves[moves.size() - 1 - back];
        // These moves are still on the board, so the cell gives the player and no alternation has
        // to be worked out.
        told << QStringLiteral("%1, en %2").arg(PlayerName(Cell(board, move)), Coordinates(move));
    }
    const QString head =
        told.size() == 1 ? QStringLiteral("Dernier coup") : QStringLiteral("Derniers coups");
    return QStringLiteral("%1, %2.").arg(head, told.join(QStringLiteral(", puis ")));
}

QString TurnNews(TGameStatus status, int32_t player, std::size_t moves, int32_t size) {
    if (status == TGameStatus::NoGame) return NoGameNews();
    const QString state = status == TGameStatus::Won
                              ? QStringLiteral(u"Le %1, a gagn\u00e9").arg(PlayerName(player))
                              : QStringLiteral("Au tour du %1").arg(PlayerName(player));
    const QString played = moves == 0   ? QStringLiteral(u"aucun coup jou\u00e9")
                           : moves == 1 ? QStringLiteral(u"1 coup jou\u00e9")
                                        : QStringLiteral(u"%1 coups jou\u00e9s").arg(moves);
    // The first call fills %1 and %2 together and leaves %3 for the size: "Au tour du joueur 1,
    // rouge, aucun coup joué, taille 10."
    return QStringLiteral("%1, %2, taille %3.").arg(state, played).arg(size);
}

QString BoardKeysHelp() {
    // The keys are listed by hand, so a key changed in the board's handlers has to be changed here
    // too. Twice the size plus one is the grid's width: 21 lines at size 10.
    return QStringLiteral(
        u"Touches du plateau. Le plateau est un tableau de points, deux fois la taille plus un "
        u"en lignes et en colonnes, comptées depuis 1 en haut à gauche, croisements et points "
        u"des joueurs en alternance. Flèches, un point à gauche, à droite, en haut ou en bas. "
        u"Espace ou Entrée, jouer sur le croisement. D, derniers coups. J, aller au dernier "
        u"coup. G puis la ligne et la colonne en chiffres, aller à ce point, Échap pour "
        u"abandonner. T, tour et partie. R, situation du rouge. B, situation du bleu. L, liens "
        u"de la ligne du curseur. C, liens de sa colonne. P, tous les liens du plateau. "
        u"H, indice. Contrôle Z, annuler. Contrôle Maj Z ou Contrôle Y, rétablir. "
        u"Contrôle N, nouvelle partie. Contrôle Q, quitter. Tab et Maj Tab, quitter le plateau "
        u"vers les réglages. A, cette aide. F1, l'aide du jeu. "
        u"Majuscule F10 ou touche Menu, le menu des commandes.");
}

QString DistancesNews(std::optional<int32_t> red, std::optional<int32_t> blue) {
    const auto far = [](int32_t player, std::optional<int32_t> crossings, bool first) {
        // No value means that the player has no way left to win, which differs from a distance of
        // 0.
        if (!crossings) return Colour(player) + QStringLiteral(" ne peut plus gagner");
        return QStringLiteral(u"%1 \u00e0 %2")
            .arg(Colour(player), first ? Crossings(*crossings) + QStringLiteral(" de gagner")
                                       : QString::number(*crossings));
    };
    // The unit is said once, with the first player who can still win. Red 3 and blue 4 give "Rouge
    // à 3 croisements de gagner, bleu à 4."; if red cannot win, blue carries the full phrase. The
    // test !red asks whether red has no value, so a red distance of 0 still counts as the first.
    return Capitalised(far(RedPlayer, red, true) + QStringLiteral(", ") +
                       far(BluePlayer, blue, !red)) +
           u'.';
}

QString DistanceNews(int32_t player, std::optional<int32_t> crossings) {
    // Only the colour is passed through Capitalised, as it opens the sentence in both forms.
    if (!crossings) return Capitalised(Colour(player)) + QStringLiteral(" ne peut plus gagner.");
    return QStringLiteral(u"%1 \u00e0 %2 de gagner.")
        .arg(Capitalised(Colour(player)), Crossings(*crossings));
}
