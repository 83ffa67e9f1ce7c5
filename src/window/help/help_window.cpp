#include "window/help/help_window.h"

#include "window/help/help_pictures.h"
#include "window/wording.h"

#include <QFile>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Room for the widest table beside the pictures; the window can be resized.
constexpr QSize HelpSize(620, 640);
// Between the game's frame and the help's.
constexpr int Gap = 8;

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
    // A caret for the keys, so that the arrows read the text line by line; links too.
    text_.setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // The pictures before the page, which finds them by name as it is laid out.
    for (const THelpPicture& picture : HelpPictures())
        text_.document()->addResource(QTextDocument::ImageResource, QUrl(picture.name),
                                      picture.image);
    text_.setHtml(Page());
    auto* layout = new QVBoxLayout(this); // NOLINT(cppcoreguidelines-owning-memory): the window's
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

// To the right of the game, or else to its left, where the screen has room for the help, so that
// the board stays in sight; else over the game, as a dialog opens.
void THelpWindow::PlaceBesideGame() {
    placed_ = true;
    const QRect game = parentWidget()->frameGeometry();
    const QRect screen = parentWidget()->screen()->availableGeometry();
    // The frame's width, as the game's has, on top of the help's own.
    const int width = HelpSize.width() + game.width() - parentWidget()->width();
    if (game.right() + Gap + width <= screen.right())
        move(game.right() + Gap, game.top());
    else if (game.left() - Gap - width >= screen.left())
        move(game.left() - Gap - width, game.top());
}

void THelpWindow::GiveFocusBack() {
    QWidget* game = parentWidget();
    game->activateWindow();
    if (returnTo_) returnTo_->setFocus();
}
