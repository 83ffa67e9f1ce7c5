#include "window/help/help_window.h"

#include "window/help/help_pictures.h"
#include "window/wording.h"

#include <QFile>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Room for the widest table beside the pictures; the window can be resized.
constexpr QSize HelpSize(620, 640);
// Between the game's frame and the help's.
constexpr int Gap = 8;
// The narrowest the help is made beside the game: its tables still read at that width.
constexpr int NarrowestHelp = 420;

QString Page() {
    QFile page(QStringLiteral(":/help/aide.html"));
    if (!page.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(page.readAll());
}

} // namespace

THelpWindow::THelpWindow(QWidget& game) : QDialog(&game) {
    setWindowTitle(HelpTitle());
    // The game is French only and placed left to right (see the main window).
    setLayoutDirection(Qt::LeftToRight);
    resize(HelpSize);
    text_.setObjectName(QStringLiteral("HelpText"));
    text_.setAccessibleName(HelpEntry());
    // A caret that the arrows move through the text line by line, as a screen reader reads it.
    text_.setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // The pictures before the page, which finds them by name as it is laid out.
    for (const THelpPicture& picture : HelpPictures())
        text_.document()->addResource(QTextDocument::ImageResource, QUrl(picture.name),
                                      picture.image);
    text_.setHtml(Page());
    auto* layout = new QVBoxLayout(this); // owned by the window
    layout->addWidget(&text_);
    layout->addWidget(&buttons_);
    connect(&buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, &THelpWindow::GiveFocusBack);
}

void THelpWindow::ShowWithFocus() {
    if (!isVisible()) {
        QWidget* focus = parentWidget()->focusWidget();
        returnTo_ = focus != nullptr ? focus : parentWidget();
        text_.moveCursor(QTextCursor::Start);
    }
    if (!placed_) PlaceBesideGame();
    show();
    raise();
    activateWindow();
    text_.setFocus();
}

// Beside the game, on the side where the screen has more room, narrowed to that room less a gap
// at the screen's edge, so that the board stays in sight. Where that room is too narrow for the
// page, the help keeps its width against that edge of the screen and covers the game's side.
void THelpWindow::PlaceBesideGame() {
    placed_ = true;
    const QWidget& game = *parentWidget();
    const QRect frame = game.frameGeometry();
    const QRect screen = game.screen()->availableGeometry();
    // The window manager's frame, reckoned as wide and high as the game's: the help is not
    // framed yet.
    const QSize frameExtra = frame.size() - game.size();
    const int right = screen.right() - frame.right() - Gap;
    const int left = frame.left() - screen.left() - Gap;
    const int room = std::max(right, left) - Gap - frameExtra.width();
    const int widest = std::min(HelpSize.width(), screen.width() - 2 * Gap - frameExtra.width());
    resize(room >= NarrowestHelp ? std::min(room, widest) : widest,
           std::min(screen.height() - frameExtra.height(), HelpSize.height()));
    const QSize framed = size() + frameExtra;
    const int x = right >= left
                      ? std::min(frame.right() + 1 + Gap, screen.right() + 1 - Gap - framed.width())
                      : std::max(frame.left() - Gap - framed.width(), screen.left() + Gap);
    move(x, std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - framed.height()));
}

void THelpWindow::GiveFocusBack() {
    QWidget* game = parentWidget();
    game->activateWindow();
    if (returnTo_) returnTo_->setFocus();
}
