/*
 * Turns a board position into French sentences, reading the grid without changing it. Row, column
 * and whole-board news share LinksOnLine, which gathers the placed links of one line by colour. A
 * side's situation comes instead from the distance-to-win rules, whose result selects the
 * sentence. Lines are indexed from 0 in the grid and said from 1.
 */
#include "window/survey_wording.h"

#include "rules/distance_to_win.h"
#include "window/wording.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace {

// Numbers joined as said: "4", "4 et 8", "4, 6 et 8".
QString Listed(const QList<int32_t>& numbers) {
    // The list must hold at least one number, as takeLast needs an element; LinksOnLine calls this
    // only when it found some. With 4, 6 and 8, the 8 is taken off, "4, 6" is joined, and " et 8"
    // is added.
    QStringList said;
    for (const int32_t number : numbers) said << QString::number(number);
    if (said.size() == 1) return said.front();
    const QString last = said.takeLast();
    return said.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

// The links placed on a row (along x) or a column (along y), by colour, red first: "rouge en 4
// et 8, bleu en 6"; empty when none. The goal edges' links are the empty board's and are left
// out, as are its dots and corners.
QString LinksOnLine(const TBoardGrid& board, int32_t size, bool row, int32_t at) {
    QStringList colours;
    for (const int32_t player : {RedPlayer, BluePlayer}) {
        QList<int32_t> where;
        for (int32_t along = 0; along <= 2 * size; ++along) {
            const TGridPoint point = row ? TGridPoint{along, at} : TGridPoint{at, along};
            // The interior test comes first, since edge cells may carry a player's colour without
            // being placed links. An index of 3 is said as 4.
            if (IsInteriorCrossing(point, size) && Cell(board, point) == player) where << along + 1;
        }
        if (!where.isEmpty())
            colours << QStringLiteral("%1 en %2").arg(Colour(player), Listed(where));
    }
    return colours.join(QStringLiteral(", "));
}

QString LineNews(const TBoardGrid& board, int32_t size, bool row, int32_t at) {
    const QString head =
        (row ? QStringLiteral("Ligne %1") : QStringLiteral("Colonne %1")).arg(at + 1);
    const int32_t last = 2 * size;
    // Indices run from 0 to 2 * size, so for size 10 the last is 20, said as 21. An edge line
    // returns here, before any search for links.
    if (at == 0 || at == last) {
        const QString edge = row ? (at == 0 ? QStringLiteral("bord rouge du haut")
                                            : QStringLiteral("bord rouge du bas"))
                                 : (at == 0 ? QStringLiteral("bord bleu de gauche")
                                            : QStringLiteral("bord bleu de droite"));
        return QStringLiteral("%1, %2.").arg(head, edge);
    }
    const QString links = LinksOnLine(board, size, row, at);
    return QStringLiteral("%1, %2.").arg(head,
                                         links.isEmpty() ? QStringLiteral("aucun lien") : links);
}

QString PointsListed(const std::vector<TGridPoint>& points, const QString& joint) {
    QStringList said;
    for (const TGridPoint point : points) said << Coordinates(point);
    return said.join(joint);
}

QString Capital(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString RowNews(const TBoardGrid& board, int32_t size, int32_t row) {
    return LineNews(board, size, true, row);
}

QString ColumnNews(const TBoardGrid& board, int32_t size, int32_t column) {
    return LineNews(board, size, false, column);
}

QString WholeBoardNews(const TBoardGrid& board, int32_t size) {
    QStringList rows;
    int32_t count = 0;
    // Starts at 1 and stops before 2 * size, which leaves out the two goal edges. Rows without
    // links add neither text nor count.
    for (int32_t y = 1; y < 2 * size; ++y) {
        const QString links = LinksOnLine(board, size, true, y);
        if (links.isEmpty()) continue;
        rows << QStringLiteral("Ligne %1, %2.").arg(y + 1).arg(links);
        for (int32_t x = 1; x < 2 * size; ++x)
            if (IsInteriorCrossing({x, y}, size) && Cell(board, x, y) != Free) ++count;
    }
    if (rows.isEmpty()) return QStringLiteral(u"Aucun lien posé.");
    const QString head =
        count == 1 ? QStringLiteral("1 lien.") : QStringLiteral("%1 liens.").arg(count);
    return head + u' ' + rows.join(u' ');
}

// The way is tested from the most final case down: none at all means cut off, an empty one means
// already won, and its length is otherwise the number of crossings still needed. The first test
// must stay ahead of the others, which dereference the way.
QString SituationNews(const TBoardGrid& board, int32_t size, int32_t player, bool toMove) {
    const QString side = Capital(Colour(player));
    const std::optional<std::vector<TGridPoint>> way = ShortestWayToWin(board, size, player);
    if (!way) return side + QStringLiteral(" ne peut plus gagner.");
    if (way->empty()) return side + QStringLiteral(u" a gagné.");
    if (way->size() == 1) {
        // The way holds just one crossing here, yet several may win at once, so all of them are
        // asked for and joined as alternatives with "ou en". The longer way below is joined with
        // "puis", since its crossings are all needed.
        const std::vector<TGridPoint> winning = WinningCrossings(board, size, player);
        return QStringLiteral("%1 gagne en %2%3.")
            .arg(side, PointsListed(winning, QStringLiteral(", ou en ")),
                 toMove ? QString() : QStringLiteral(u", à bloquer"));
    }
    return QStringLiteral(u"%1 à %2 de gagner, par %3.")
        .arg(side, Crossings(static_cast<int32_t>(way->size())),
             PointsListed(*way, QStringLiteral(", puis ")));
}

QString GoToRowNews() {
    return QStringLiteral(u"Aller à, tapez la ligne.");
}

// The number is said as given, with no 1 added, unlike the index passed to RowNews.
QString GoToColumnNews(int32_t row) {
    return QStringLiteral("Ligne %1, tapez la colonne.").arg(row);
}

QString OffBoardNews(int32_t number, int32_t size) {
    return QStringLiteral("Pas de %1 sur ce plateau, de 1 à %2.").arg(number).arg(2 * size + 1);
}

QString GoToCancelledNews() {
    return QStringLiteral(u"Aller à abandonné.");
}

QString AlreadyOnLastLinkNews(TGridPoint link) {
    return QStringLiteral(u"Déjà sur le dernier coup, %1.").arg(Coordinates(link));
}
