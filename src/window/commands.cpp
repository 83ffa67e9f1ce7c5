#include "window/commands.h"

#include "window/wording.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRect>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

namespace {

constexpr QKeyCombination TakeBackKey(Qt::CTRL | Qt::Key_Z);
constexpr QKeyCombination RedoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
constexpr QKeyCombination OtherRedoKey(Qt::CTRL | Qt::Key_Y);
constexpr QKeyCombination HintKey(Qt::Key_H);
constexpr QKeyCombination NewGameKey(Qt::CTRL | Qt::Key_N);
constexpr QKeyCombination QuitKey(Qt::CTRL | Qt::Key_Q);
constexpr QKeyCombination HelpKey(Qt::Key_F1);
// The desktop's keys for a context menu; X11 does not turn Shift+F10 into one.
constexpr QKeyCombination MenuKey(Qt::Key_Menu);
constexpr QKeyCombination OtherMenuKey(Qt::SHIFT | Qt::Key_F10);

QKeySequence SequenceOf(const QEvent& event) {
    return {static_cast<const QKeyEvent&>(event).keyCombination()};
}

// Where the menu opens from the keyboard: under the focused control's cursor as the control
// tells an input method, which is where Qt opens a context menu for the Menu key (a text's
// cursor, the board's keyboard cursor, the middle of any other control), so that it hides
// neither the control's text nor the crossing.
QPoint KeyedMenuPlace(const QWidget& window) {
    const QWidget* focus = window.focusWidget();
    if (focus == nullptr) return window.mapToGlobal(QPoint(0, 0));
    const QRect cursor = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return focus->mapToGlobal(QPoint(cursor.center().x(), cursor.bottom() + 1));
}

// On X11 the Menu key also comes as a context menu of the control with the focus, after the key
// press whose shortcut has opened the strip's menu: in the size's text it would open the text's
// own menu over it. Such context menus of the window's controls are taken here, before any
// control sees them; the right button's still reach the controls.
class TKeyedContextMenuTaker : public QObject {
    Q_OBJECT

  public:
    explicit TKeyedContextMenuTaker(QWidget& window) : QObject(&window), window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::ContextMenu &&
               static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard &&
               watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_;
    }

  private:
    QWidget& window_;
};

} // namespace

TCommands::TCommands(QWidget& window) : QObject(&window), window_(window), menu_(&window) {
    Add(takeBack_, TakeBackEntry(), {TakeBackKey});
    Add(redo_, RedoEntry(), {RedoKey, OtherRedoKey});
    Add(hint_, HintEntry(), {HintKey});
    menu_.addSeparator();
    Add(newGame_, NewGameCaption(), {NewGameKey});
    Add(quit_, QuitEntry(), {QuitKey});
    connect(&takeBack_, &QAction::triggered, this, &TCommands::TakeBack);
    connect(&redo_, &QAction::triggered, this, &TCommands::Redo);
    connect(&hint_, &QAction::triggered, this, &TCommands::Hint);
    connect(&newGame_, &QAction::triggered, this, &TCommands::NewGame);
    connect(&quit_, &QAction::triggered, this, &TCommands::Quit);

    // Off at first, so the board looks and the computer plays as they always have.
    menu_.addSeparator();
    lastMove_.setText(::LastMoveEntry());
    winningChain_.setText(::WinningChainEntry());
    unbeatable_.setText(::UnbeatableEntry());
    flagLosing_.setText(::FlagLosingMovesEntry());
    for (QAction* entry : {&lastMove_, &winningChain_, &unbeatable_, &flagLosing_}) {
        // The perfect play's entries apart from the marks'.
        if (entry == &unbeatable_) menu_.addSeparator();
        entry->setCheckable(true);
        menu_.addAction(entry);
    }
    lastMove_.setChecked(options_.markLastMove);
    winningChain_.setChecked(options_.showWinningChain);
    unbeatable_.setChecked(options_.unbeatableComputer);
    flagLosing_.setChecked(options_.flagLosingMoves);
    for (QAction* entry : {&lastMove_, &winningChain_, &unbeatable_, &flagLosing_})
        connect(entry, &QAction::toggled, this, &TCommands::OptionToggled);
    AddComputerMovesEntries();

    // The board's size on the screen, apart; off at first, so the board stays as it always was.
    menu_.addSeparator();
    enlarge_.setText(::EnlargeBoardEntry());
    enlarge_.setCheckable(true);
    menu_.addAction(&enlarge_);
    enlarge_.setChecked(options_.enlargeBoard);
    connect(&enlarge_, &QAction::toggled, this, &TCommands::OptionToggled);

    menu_.addSeparator();
    sounds_.setText(::SoundsEntry());
    sounds_.setCheckable(true);
    sounds_.setChecked(options_.sounds.value_or(false));
    menu_.addAction(&sounds_);
    connect(&sounds_, &QAction::toggled, this, &TCommands::SoundsToggled);

    // The help, which can open at any moment until the window closes.
    menu_.addSeparator();
    Add(help_, ::HelpEntry(), {HelpKey});
    connect(&help_, &QAction::triggered, this, &TCommands::Help);
    menuKeys_.setShortcuts({MenuKey, OtherMenuKey});
    menuKeys_.setShortcutContext(Qt::WindowShortcut);
    window_.addAction(&menuKeys_);
    // Opened from the keyboard, the menu starts on its first entry that can act, which a screen
    // reader then says, as it says the entry reached by each arrow.
    connect(&menuKeys_, &QAction::triggered, this, [this] {
        ShowMenu(KeyedMenuPlace(window_));
        const QList<QAction*> entries = menu_.actions();
        const auto first = std::ranges::find_if(entries, [](const QAction* entry) {
            return !entry->isSeparator() && entry->isEnabled();
        });
        if (first != entries.end()) menu_.setActiveAction(*first);
    });
    window_.installEventFilter(this);
    new TKeyedContextMenuTaker(window_); // owned by the window
}

// On at first, so that the computer's answer is seen coming; its games with itself go at its
// own speed at first, as they always have.
void TCommands::AddComputerMovesEntries() {
    menu_.addSeparator();
    animateAnswer_.setText(::AnimateAnswerEntry());
    animateAnswer_.setCheckable(true);
    animateAnswer_.setChecked(options_.animateAnswer);
    menu_.addAction(&animateAnswer_);
    menu_.addMenu(&paceMenu_);
    connect(&animateAnswer_, &QAction::toggled, this, &TCommands::OptionToggled);
    connect(&paceMenu_, &TPaceMenu::PaceChosen, this, &TCommands::OptionToggled);
}

void TCommands::Add(QAction& action, const QString& text, const QList<QKeySequence>& keys) {
    action.setText(text);
    action.setShortcuts(keys);
    action.setShortcutContext(Qt::WindowShortcut);
    menu_.addAction(&action);
    window_.addAction(&action);
}

void TCommands::Enable(const TTurnControl& turns) {
    takeBack_.setEnabled(turns.CanTakeBack());
    redo_.setEnabled(turns.CanRedo());
    hint_.setEnabled(turns.CanHint());
    newGame_.setEnabled(turns.CanNewGame());
    quit_.setEnabled(turns.CanQuit());
    // Nothing opens once the window is closing.
    help_.setEnabled(turns.CanQuit());
}

void TCommands::ShowMenu(QPoint globalPixel) {
    menu_.popup(globalPixel);
}

TDisplayOptions TCommands::Options() const {
    return options_;
}

void TCommands::OptionToggled() {
    options_.markLastMove = lastMove_.isChecked();
    options_.showWinningChain = winningChain_.isChecked();
    options_.unbeatableComputer = unbeatable_.isChecked();
    options_.flagLosingMoves = flagLosing_.isChecked();
    options_.enlargeBoard = enlarge_.isChecked();
    options_.animateAnswer = animateAnswer_.isChecked();
    options_.computerPace = paceMenu_.Pace();
    if (options_.Save()) emit SaveFailed();
    emit DisplayOptionsChanged(options_);
}

void TCommands::SoundsToggled(bool on) {
    options_.sounds = on;
    if (options_.Save()) emit SaveFailed();
    emit SoundsChanged(on);
}

// Shown, not chosen: nothing is saved.
void TCommands::ScreenReaderListening(bool listening) {
    if (options_.sounds || sounds_.isChecked() == listening) return;
    {
        const QSignalBlocker quiet(sounds_);
        sounds_.setChecked(listening);
    }
    emit SoundsChanged(listening);
}

void TCommands::LeaveUndoTo(QWidget& text) {
    text_ = &text;
    text.installEventFilter(this);
}

bool TCommands::Refuse(const QKeySequence& keys) {
    const auto greyedWith = [&keys](const QAction* action) {
        return !action->isEnabled() && action->shortcuts().contains(keys);
    };
    if (greyedWith(&takeBack_)) {
        emit TakeBackRefused();
    } else if (greyedWith(&redo_)) {
        emit RedoRefused();
    } else if (!std::ranges::any_of(std::array<const QAction*, 3>{&hint_, &newGame_, &quit_},
                                    greyedWith)) {
        return false;
    }
    emit KeyRefused();
    return true;
}

// A greyed command's key comes as a key press to the control with the focus, and on to the
// window when the control has no use for it.
bool TCommands::eventFilter(QObject* watched, QEvent* event) {
    const bool text = watched == text_;
    if (text && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys = SequenceOf(*event);
        if (keys == TakeBackKey || keys == RedoKey) {
            event->accept();
            return true;
        }
        if (keys == HintKey || keys == OtherRedoKey) {
            event->ignore();
            return true;
        }
    }
    if ((text || watched == &window_) && event->type() == QEvent::KeyPress) {
        const QKeySequence keys = SequenceOf(*event);
        if (text && (keys == TakeBackKey || keys == RedoKey)) return false;
        return Refuse(keys);
    }
    return QObject::eventFilter(watched, event);
}

#include "commands.moc"
