// A seeded storm of a person's events on the real window: pointer moves and presses with every
// button on and off the board view, drags, wheels, keys, texts pasted into the size control,
// new games, both boxes, strength changes, winner messages answered at once or later, runs of
// the board's own keys, and the keys and the settings strip's menu that take a move back, play it
// again and ask for a hint. Most of it arrives inside the event pump of a chain of computer moves.
// The state is checked after every event, the keyboard cursor and what the board view tells
// assistive tools included; a failure prints its seed and the events delivered, and STORM_SEED
// replays it.
#include "flood_fill.h"
#include "offscreen_main.h"
#include "rules/board.h"
#include "window/board/board_picture.h"
#include "window/controls/winner_message.h"
#include "window/main_window.h"
#include "window/wording.h"
#include "window_input.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace {

// Runs a hook after every event that it delivers, at every depth of nesting.
class TCheckedApplication : public QApplication {
    Q_OBJECT

  public:
    using QApplication::QApplication;
    std::function<void(QEvent::Type)> afterEvent;

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool handled = QApplication::notify(receiver, event);
        if (afterEvent) afterEvent(type);
        return handled;
    }
};

// Events that only the event loop delivers, and the repaints the window forces at moments of
// its own choosing. Others, such as the font change a label sends in the middle of a new game,
// come in the middle of a handler's work, where no person can see the state.
bool FromTheEventLoop(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::UpdateRequest:
    case QEvent::LayoutRequest:
    case QEvent::Paint:
        return true;
    default:
        return type >= QEvent::User;
    }
}

bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format() || a.bytesPerLine() != b.bytesPerLine())
        return a == b;
    return std::memcmp(a.constBits(), b.constBits(), std::size_t(a.sizeInBytes())) == 0 || a == b;
}

QString WinnerMessage(int32_t player) {
    return QStringLiteral(u"Le joueur %1 a gagn\u00e9 !").arg(player);
}

// Texts a person may paste into the size control, in UTF-8.
constexpr std::array PastedTexts{
    // empty, letters and signs
    "", "abc", "-", "+", "+-3", "\u00e9t\u00e9",
    // whole numbers in and out of range, signed, padded
    "0", "2", "3", "7", "10", "11", "08", "+7", "-5", " 7", "7 ", "\t5", "5\n",
    // decimals, exponents, other bases
    "7.5", "7,5", "1e1", "0x8",
    // too large for 32 bits, and at its limits
    "99999999999", "-99999999999", "2147483647", "2147483648", "4294967299", "-2147483648",
    // digits of other scripts: Arabic-Indic, fullwidth, Devanagari, N'Ko, a Roman numeral
    "\u0663", "\u0667", "\uff17", "\u096a", "\u07c3", "3\u0663", "\u2167", "\u00bd"};

struct TKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    const char* name;
};

// Keys a person may press, on whichever control has the focus.
const std::vector<TKey>& Keys() {
    static const std::vector<TKey> keys{
        {Qt::Key_0, {}, "0", "0"},
        {Qt::Key_3, {}, "3", "3"},
        {Qt::Key_5, {}, "5", "5"},
        {Qt::Key_1, {}, "1", "1"},
        {Qt::Key_9, {}, "9", "9"},
        {Qt::Key_Plus, {}, "+", "+"},
        {Qt::Key_Minus, {}, "-", "-"},
        {Qt::Key_Period, {}, ".", "."},
        {Qt::Key_Comma, {}, ",", ","},
        {Qt::Key_A, {}, "a", "a"},
        {Qt::Key_Z, Qt::ShiftModifier, "Z", "Z"},
        {Qt::Key_unknown, {}, QString::fromUtf8("\u0663"), "arabic-3"},
        {Qt::Key_unknown, {}, QString::fromUtf8("\uff15"), "fullwidth-5"},
        {Qt::Key_Backspace, {}, "\b", "Backspace"},
        {Qt::Key_Delete, {}, "\x7f", "Delete"},
        {Qt::Key_Left, {}, "", "Left"},
        {Qt::Key_Right, {}, "", "Right"},
        {Qt::Key_Up, {}, "", "Up"},
        {Qt::Key_Down, {}, "", "Down"},
        {Qt::Key_PageUp, {}, "", "PageUp"},
        {Qt::Key_PageDown, {}, "", "PageDown"},
        {Qt::Key_Home, {}, "", "Home"},
        {Qt::Key_End, {}, "", "End"},
        {Qt::Key_Return, {}, "\r", "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter"},
        {Qt::Key_Escape, {}, "\x1b", "Escape"},
        {Qt::Key_Space, {}, " ", "Space"},
        {Qt::Key_Tab, {}, "\t", "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", "Backtab"},
        {Qt::Key_A, Qt::ControlModifier, "\x01", "Ctrl+A"},
        {Qt::Key_X, Qt::ControlModifier, "\x18", "Ctrl+X"},
        {Qt::Key_V, Qt::ControlModifier, "\x16", "Ctrl+V"},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Ctrl+Z"},
    };
    return keys;
}

// The keys that take back, play again and ask for a hint, the hint twice as often: it acts only
// with a person to move.
const std::vector<TKey>& HistoryKeys() {
    static const std::vector<TKey> keys{
        {Qt::Key_H, {}, "h", "H"},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", "Ctrl+Shift+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "\x19", "Ctrl+Y"},
        {Qt::Key_H, {}, "h", "H"},
    };
    return keys;
}

// The keys that move the keyboard cursor and press, the arrows twice as often.
const std::vector<TKey>& BoardKeys() {
    static const std::vector<TKey> keys{
        {Qt::Key_Left, {}, "", "Left"},
        {Qt::Key_Right, {}, "", "Right"},
        {Qt::Key_Up, {}, "", "Up"},
        {Qt::Key_Down, {}, "", "Down"},
        {Qt::Key_Left, {}, "", "Left"},
        {Qt::Key_Right, {}, "", "Right"},
        {Qt::Key_Up, {}, "", "Up"},
        {Qt::Key_Down, {}, "", "Down"},
        {Qt::Key_Space, {}, " ", "Space"},
        {Qt::Key_Return, {}, "\r", "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter"},
    };
    return keys;
}

constexpr std::array<Qt::MouseButton, 5> Buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                                 Qt::BackButton, Qt::ForwardButton};
constexpr std::array<char, 5> ButtonNames{'L', 'R', 'M', 'B', 'F'};

// An action of the person, delivered by the event loop.
class TActionEvent : public QEvent {
  public:
    explicit TActionEvent(std::function<void()> action)
        : QEvent(QEvent::Type(QEvent::User + 1)), perform(std::move(action)) {}
    std::function<void()> perform;
};

struct TStats {
    int actions = 0;
    int checks = 0;
    int links = 0;
    int newGames = 0;
    int nestedNewGames = 0; // started inside the event pump of a move or a nested loop
    int nestedActions = 0;
    int messages = 0;
    int answeredLater = 0;
    int beeps = 0;
    int cursorMoves = 0;
    int boardKeys = 0; // key presses that reached the board view
    int takeBacks = 0; // states with fewer moves than the one before in the same game
    int hints = 0;
    int deepestNesting = 0;
};

// The person and the referee of one seed.
class TStorm : public QObject {
    Q_OBJECT

  public:
    TStorm(uint32_t seed, int budget) : budget_(budget), random_(seed) {}

    // Runs the storm to its end; returns the first broken rule, or nothing.
    std::optional<QString> Run(TCheckedApplication& application) {
        window_.emplace();
        TMainWindow& window = *window_;
        window.SetWinnerMessage([this](const QString& text) { Message(text); });
        window.SizeEdit().beep = [this] { ++stats.beeps; };
        QObject::connect(&window.NewGameButton(), &QPushButton::clicked, this, [this] {
            ++stats.newGames;
            stats.nestedNewGames += nesting_ > 1;
        });
        window.StrengthSlider().setValue(500 + Below(101));
        window.BoardView().installEventFilter(this);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return QStringLiteral("the window is not active");
        handle_ = window.windowHandle();
        previous_.reset();
        application.afterEvent = [this](QEvent::Type type) {
            if (FromTheEventLoop(type)) Check();
        };
        Post([this] { Tick(); });
        while (!ended_) QCoreApplication::processEvents();
        application.afterEvent = nullptr;
        QCoreApplication::removePostedEvents(this);
        Check();
        window_.reset();
        return failure_;
    }

    // The events delivered, in lines of about 100 characters.
    QString Log() const {
        QString log, line;
        for (const QString& token : delivered_) {
            if (line.size() + token.size() > 100) {
                log += line + u'\n';
                line.clear();
            }
            line += token + u' ';
        }
        return log + line;
    }
    TStats stats;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        stats.boardKeys += event->type() == QEvent::KeyPress;
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User + 1) return QObject::event(event);
        ++nesting_;
        stats.deepestNesting = std::max(stats.deepestNesting, nesting_);
        static_cast<TActionEvent*>(event)->perform();
        --nesting_;
        return true;
    }

  private:
    int budget_;
    std::mt19937 random_;
    std::optional<TMainWindow> window_;
    QWindow* handle_ = nullptr;
    QStringList delivered_;
    std::optional<QString> failure_;
    bool ended_ = false;
    int nesting_ = 0;

    // What the referee knows of the game.
    bool started_ = false;
    int inMessage_ = 0;
    struct TWin {
        TBoardGrid board;
        int32_t size;
        int32_t winner;
    };
    std::optional<TWin> lastWin_;
    // The state last found sound, to skip checking an unchanged one.
    struct TSeen {
        TBoardGrid board;
        int32_t size, player;
        TGameStatus status;
        std::optional<TGridPoint> hover;
        TKeyboardCursor cursor;
        std::optional<TGridPoint> hint;
        std::size_t moves;
        qint64 bitmap;
        bool started, boxUp;
        friend bool operator==(const TSeen&, const TSeen&) = default;
    };
    std::optional<TSeen> previous_;
    QImage fresh_;

    // The program's winner message box is on the screen.
    bool BoxUp() const {
        return inMessage_ > 0 && qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }
    // The window system holds back input to a window under a modal box. Qt's own check behind
    // it lets double presses and wheels through, so the person's events go through this one.
    bool HeldBack() const {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != &*window_ && !QApplication::activePopupWidget();
    }

    int Below(int n) { return int(random_() % uint32_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    void Post(std::function<void()> perform) {
        QCoreApplication::postEvent(this, new TActionEvent(std::move(perform)));
    }
    // Posts an action that logs itself when delivered.
    void PostLogged(QString token, std::function<void()> perform) {
        ++stats.actions;
        Post([this, token = std::move(token), perform = std::move(perform)] {
            delivered_ << token;
            stats.nestedActions += nesting_ > 1;
            perform();
        });
    }

    void Fail(const QString& what) {
        if (failure_) return;
        failure_ = delivered_.isEmpty() ? what
                                        : QStringLiteral("%1, in event %2 (%3)")
                                              .arg(what)
                                              .arg(delivered_.size())
                                              .arg(delivered_.back());
    }

    // A burst of actions now and then the next tick: one burst for each round of the event
    // pump, so that actions keep arriving while the computer plays.
    void Tick() {
        if (failure_ || stats.actions >= budget_) {
            ended_ = true;
            Post([this] { Finish(); });
            return;
        }
        for (int i = Below(5); i > 0; --i) PostAction();
        Post([this] { Tick(); });
    }

    // Once the budget is spent: answers what is still open until the storm unwinds.
    void Finish() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
        Post([this] { Finish(); });
    }

    // x is drawn before y: one draw a statement, so that a seed gives the same events
    // whichever order the compiler evaluates arguments in.
    QPoint PixelIn(QRect area) {
        const int x = area.left() + Below(area.width());
        const int y = area.top() + Below(area.height());
        return {x, y};
    }
    QPoint AnyPixel() { return PixelIn(window_->rect()); }
    // Mostly on the board of the size in play, else anywhere on the board view.
    QPoint BoardPixel() {
        const QPoint view = window_->BoardView().mapTo(&*window_, QPoint());
        if (Chance(20)) return view + PixelIn(window_->BoardView().rect());
        const int span = 40 * window_->Game().Size() + 3;
        return view + PixelIn({0, 0, span, span});
    }
    QPoint PixelOf(const QWidget& control) {
        return control.mapTo(&*window_, PixelIn(control.rect()));
    }
    std::size_t PickButton() {
        const int r = Below(100);
        return r < 50 ? 0 : r < 70 ? 1 : r < 85 ? 2 : r < 93 ? 3 : 4;
    }
    static QString At(QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }

    void PostAction() {
        const int r = Below(100);
        if (r < 34) {
            const QPoint p = Chance(85) ? BoardPixel() : AnyPixel();
            PostLogged("m" + At(p), [this, p] { Mouse(QEvent::MouseMove, p, Qt::NoButton, {}); });
        } else if (r < 48) {
            const std::size_t b = PickButton();
            const QPoint p = Chance(65) ? BoardPixel() : AnyPixel();
            PostLogged(QStringLiteral("p") + QLatin1Char(ButtonNames[b]) + At(p),
                       [this, b, p] { Click(p, Buttons[b]); });
        } else if (r < 52) {
            const std::size_t b = PickButton();
            const QPoint p = BoardPixel();
            PostLogged(QStringLiteral("d") + QLatin1Char(ButtonNames[b]) + At(p), [this, b, p] {
                Click(p, Buttons[b]);
                Mouse(QEvent::MouseButtonDblClick, p, Buttons[b], Buttons[b]);
                Mouse(QEvent::MouseButtonRelease, p, Buttons[b], {});
            });
        } else if (r < 56) {
            // A drag from the board, out of the window and back.
            const std::size_t b = PickButton();
            std::vector<QPoint> path{BoardPixel()};
            for (int i = 1 + Below(4); i > 0; --i) path.push_back(PixelIn({-60, -60, 600, 660}));
            QString token = QStringLiteral("g") + QLatin1Char(ButtonNames[b]);
            for (const QPoint p : path) token += ">" + At(p);
            PostLogged(token, [this, b, path] {
                const Qt::MouseButton button = Buttons[b];
                Mouse(QEvent::MouseButtonPress, path.front(), button, button);
                for (std::size_t i = 1; i < path.size(); ++i)
                    Mouse(QEvent::MouseMove, path[i], Qt::NoButton, button);
                Mouse(QEvent::MouseButtonRelease, path.back(), button, {});
            });
        } else if (r < 59) {
            const QPoint p = AnyPixel();
            const int notches = 1 + Below(2);
            const int delta = (Below(2) ? 120 : -120) * notches;
            PostLogged(QStringLiteral("w%1@%2").arg(delta).arg(At(p)), [this, p, delta] {
                if (HeldBack()) return;
                QWheelEvent wheel(p, handle_->mapToGlobal(QPointF(p)), {}, {0, delta}, {}, {},
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(handle_, &wheel);
            });
        } else if (r < 62) {
            const QPoint p = PixelOf(window_->NewGameButton());
            PostLogged("n" + At(p), [this, p] { Click(p, Qt::LeftButton); });
        } else if (r < 70) {
            const QCheckBox& box = r < 66 ? window_->ComputerBox(1) : window_->ComputerBox(2);
            const QPoint p = PixelOf(box);
            PostLogged((r < 66 ? "c1@" : "c2@") + At(p), [this, p] { Click(p, Qt::LeftButton); });
        } else if (r < 75) {
            const TKey key = Keys()[std::size_t(Below(int(Keys().size())))];
            PostLogged(QString("k") + key.name, [this, key] { Key(key); });
        } else if (r < 80) {
            // A run of the board's keys, half the time after a click that gives it the focus.
            const bool click = Chance(50);
            const QPoint p = BoardPixel();
            std::vector<TKey> keys;
            for (int i = 1 + Below(8); i > 0; --i)
                keys.push_back(BoardKeys()[std::size_t(Below(int(BoardKeys().size())))]);
            QString token = click ? "b@" + At(p) : QStringLiteral("b");
            for (const TKey& key : keys) token += QStringLiteral(">") + key.name;
            PostLogged(token, [this, click, p, keys] {
                if (click) Click(p, Qt::LeftButton);
                for (const TKey& key : keys) Key(key);
            });
        } else if (r < 85) {
            QString text;
            if (Chance(60)) {
                text = QString::fromUtf8(PastedTexts[std::size_t(Below(int(PastedTexts.size())))]);
            } else {
                static const QString pool = QStringLiteral(u"0123456789+-.,e x\u0663\uff17");
                for (int i = Below(12); i > 0; --i) text += pool[Below(int(pool.size()))];
            }
            // Into the text, left of the arrows.
            const QPoint p = window_->SizeEdit().mapTo(
                &*window_, PixelIn({2, 2, window_->SizeEdit().width() - 20,
                                    window_->SizeEdit().height() - 4}));
            PostLogged("t'" + text + "'", [this, p, text] { Paste(p, text); });
        } else if (r < 89) {
            const int value = Chance(85) ? 500 + Below(101) : 500 + Below(3501);
            PostLogged(QStringLiteral("s%1").arg(value), [this, value] {
                // The slider can only be moved while no box or menu holds the input.
                if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
                    window_->StrengthSlider().setValue(value);
            });
        } else if (r < 92) {
            const TKey key = HistoryKeys()[std::size_t(Below(int(HistoryKeys().size())))];
            PostLogged(QString("h") + key.name, [this, key] { Key(key); });
        } else if (r < 94) {
            // The settings strip's menu over one of its controls, or an entry of it when open.
            QMenu& menu = window_->SettingsMenu();
            if (menu.isVisible() && Chance(70)) {
                const int entry = Below(int(menu.actions().size()));
                PostLogged(QStringLiteral("e%1").arg(entry), [this, entry] { PickEntry(entry); });
            } else {
                const QPoint p =
                    PixelOf(Chance(50) ? static_cast<QWidget&>(window_->NewGameButton())
                                       : window_->SettingsBox());
                PostLogged("x" + At(p), [this, p] { Click(p, Qt::RightButton); });
            }
        } else if (r < 98) {
            const int how = Below(5);
            static constexpr std::array<const char*, 5> hows{"Return", "Escape", "Space", "OK",
                                                             "close"};
            PostLogged(QString("a") + hows[std::size_t(how)], [this, how] { Answer(how); });
        } else {
            const QPoint p = PixelOf(window_->SizeEdit());
            PostLogged("menu" + At(p), [this, p] { Click(p, Qt::RightButton); });
        }
    }

    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        if (!HeldBack()) DeliverMouse(handle_, type, p, button, buttons);
    }
    void Click(QPoint p, Qt::MouseButton button) {
        ClickAt(handle_, p, button, TDelivery::Send, [this] { return HeldBack(); });
    }
    // A key as the window system delivers it: a shortcut of the window takes it first, unless the
    // control with the focus keeps it.
    void Key(const TKey& key, QWindow* box = nullptr) {
        if (!box && HeldBack()) return;
        QWindow* to = box ? box : handle_;
        if (qt_sendShortcutOverrideEvent(to, 0, key.key, key.modifiers, key.text)) return;
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(to, &release);
    }
    // A click on an entry of the strip's menu, if it is still open: a greyed one does nothing.
    void PickEntry(int entry) {
        QMenu& menu = window_->SettingsMenu();
        if (!menu.isVisible() || HeldBack() || QApplication::activePopupWidget() != &menu) return;
        QAction* action = menu.actions()[entry];
        if (action->isEnabled()) action->trigger();
        menu.close();
    }
    // A click into the size control, everything selected and the text pasted over it.
    void Paste(QPoint p, const QString& text) {
        Click(p, Qt::LeftButton);
        Key({Qt::Key_A, Qt::ControlModifier, "\x01", ""});
        QGuiApplication::clipboard()->setText(text);
        Key({Qt::Key_V, Qt::ControlModifier, "\x16", ""});
    }
    // Dismisses the winner message if it is up, the way the person chose.
    void Answer(int how) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle()) return;
        QWindow* boxWindow = box->windowHandle();
        switch (how) {
        case 0:
            Key({Qt::Key_Return, {}, "\r", ""}, boxWindow);
            break;
        case 1:
            Key({Qt::Key_Escape, {}, "\x1b", ""}, boxWindow);
            break;
        case 2:
            Key({Qt::Key_Space, {}, " ", ""}, boxWindow);
            break;
        case 3:
            ClickControl(*box->button(QMessageBox::Ok));
            break;
        default: {
            QCloseEvent close;
            QCoreApplication::sendEvent(boxWindow, &close);
        }
        }
    }

    // The winner message: answered at once, or shown in the program's own box until the
    // person answers it.
    void Message(const QString& text) {
        TMainWindow& window = *window_;
        ++stats.messages;
        const int32_t winner = window.Game().PlayerToMove();
        if (BoxUp()) Fail("a winner message while another is up");
        if (text != WinnerMessage(winner)) Fail("the winner message reads " + text);
        if (!JoinsGoalEdges(window.Game().Board(), window.Game().Size(), winner) ||
            JoinsGoalEdges(window.Game().Board(), window.Game().Size(), Opponent(winner)))
            Fail(QStringLiteral("player %1 is announced without its chain alone").arg(winner));
        lastWin_ = TWin{window.Game().Board(), window.Game().Size(), winner};
        if (Chance(50)) return;
        ++stats.answeredLater;
        ++inMessage_;
        ShowWinnerMessage(&*window_, text);
        --inMessage_;
        // The window system gives the main window its focus back.
        window.activateWindow();
    }

    // The referee: checks the state unless it is the one last found sound.
    void Check() {
        if (!window_ || failure_) return;
        const TMainWindow& window = *window_;
        started_ = started_ || window.Game().InProgress();
        const TSeen seen{window.Game().Board(),
                         window.Game().Size(),
                         window.Game().PlayerToMove(),
                         window.Game().Status(),
                         window.Hovered(),
                         window.KeyCursor(),
                         window.Hint(),
                         window.Game().Moves().size(),
                         window.BoardPicture().cacheKey(),
                         started_,
                         BoxUp()};
        if (previous_ && *previous_ == seen) return;
        // Most events move the pointer and leave the picture as it was.
        const bool samePicture = previous_ && previous_->board == seen.board &&
                                 previous_->size == seen.size && previous_->bitmap == seen.bitmap &&
                                 previous_->started == seen.started;
        ++stats.checks;
        stats.cursorMoves += previous_ && previous_->cursor != seen.cursor;
        stats.takeBacks += previous_ && seen.moves > 0 && seen.moves < previous_->moves;
        stats.hints += seen.hint && (!previous_ || previous_->hint != seen.hint);
        if (previous_) {
            for (int32_t x = 1; x < 2 * window.Game().Size(); ++x)
                for (int32_t y = 1; y < 2 * window.Game().Size(); ++y)
                    stats.links += Cell(previous_->board, x, y) == Free &&
                                   Cell(window.Game().Board(), x, y) > 0;
        }
        if (const std::optional<QString> broken = Broken(window, samePicture)) {
            Fail(*broken);
            return;
        }
        previous_ = seen;
    }

    // The keyboard cursor stands on a point of the board in play and is marked there; the
    // board view and the name labels tell how the game stands as it is now.
    std::optional<QString> BrokenCursor(const TMainWindow& window) const {
        const int32_t n = window.Game().Size();
        const TKeyboardCursor cursor = window.KeyCursor();
        const auto [x, y] = cursor.at;
        if (x < 0 || y < 0 || x > 2 * n || y > 2 * n)
            return QStringLiteral("the keyboard cursor (%1, %2) is off the board of size %3")
                .arg(x)
                .arg(y)
                .arg(n);
        if (started_ && window.BoardView().KeyCursor() != ToPixel(cursor.at))
            return QStringLiteral("the cursor's mark is not on (%1, %2)").arg(x).arg(y);
        const std::optional<TGridPoint> last = window.Game().LastMove();
        if (last && (!IsInteriorCrossing(*last, n) || Cell(window.Game().Board(), *last) <= 0))
            return QStringLiteral("the last move (%1, %2) holds no link").arg(last->x).arg(last->y);
        // "Quitter" acts in the event pump of a move too: closing ends the game under way
        // without a winner.
        const TGameStatus ended =
            window.Turns().CanNewGame() ? TGameStatus::Won : window.Game().Status();
        const TGameStatus status = !started_                    ? TGameStatus::NoGame
                                   : window.Game().InProgress() ? TGameStatus::Playing
                                                                : ended;
        if (const std::optional<TGridPoint> hint = window.Hint();
            hint && (!window.Game().InProgress() || !window.Game().IsFree(*hint) ||
                     window.BoardView().HintMark() != ToPixel(*hint)))
            return QStringLiteral("the hint (%1, %2) is not a free crossing ringed")
                .arg(hint->x)
                .arg(hint->y);
        // A hint or the moves taken back come first, then how the game stands.
        QString told = window.BoardView().accessibleDescription();
        const QString notice = window.Hint()
                                   ? HintNotice({*window.Hint(), window.BoardView().HintWinning()})
                                   : QString();
        if (!notice.isEmpty() && told.startsWith(notice))
            told.remove(0, notice.size());
        else if (told.startsWith(QStringLiteral(u"Coup annul\u00e9, ")) ||
                 told.startsWith(QStringLiteral(u"Coups annul\u00e9s, ")))
            told.remove(0, told.indexOf(QStringLiteral(". ")) + 2);
        const QString heard = DescribeBoard(window.Game().Board(), n, status,
                                            window.Game().PlayerToMove(), cursor.at, last);
        if (told != heard)
            return QStringLiteral("the board view tells \"%1\" for \"%2\"")
                .arg(window.BoardView().accessibleDescription(), heard);
        for (const auto& [label, player] :
             {std::pair{&window.PlayerLabel(1), 1}, std::pair{&window.PlayerLabel(2), 2}})
            if (label->accessibleDescription() !=
                PlayerLabelDescription(player, status, window.Game().PlayerToMove()))
                return QStringLiteral("the label of player %1 tells \"%2\"")
                    .arg(player)
                    .arg(label->accessibleDescription());
        return std::nullopt;
    }

    std::optional<QString> Broken(const TMainWindow& window, bool samePicture) {
        const int32_t n = window.Game().Size();
        if (n < MinBoardSize || n > MaxBoardSize) return QStringLiteral("board size %1").arg(n);
        if (window.Game().PlayerToMove() != 1 && window.Game().PlayerToMove() != 2)
            return QStringLiteral("player %1 to move").arg(window.Game().PlayerToMove());
        if (window.Game().Winner() && *window.Game().Winner() != window.Game().PlayerToMove())
            return QStringLiteral("player %1 won but player %2 is to move")
                .arg(*window.Game().Winner())
                .arg(window.Game().PlayerToMove());
        for (int32_t x = -1; x <= 22; ++x) {
            for (int32_t y = -1; y <= 22; ++y) {
                const int32_t v = Cell(window.Game().Board(), x, y);
                const bool inside = x >= 0 && y >= 0 && x <= 2 * n && y <= 2 * n;
                const bool edgeX = x == 0 || x == 2 * n, edgeY = y == 0 || y == 2 * n;
                bool sound;
                if (!inside || (x + y) % 2 != 0)
                    sound = v == 0;
                else if (edgeX && edgeY)
                    sound = v == Blocked;
                else if (edgeY)
                    sound = v == 1;
                else if (edgeX)
                    sound = v == 2;
                else
                    sound = v == 0 || v == 1 || v == 2;
                if (!sound)
                    return QStringLiteral("the board at (%1, %2) holds %3 at size %4")
                        .arg(x)
                        .arg(y)
                        .arg(v)
                        .arg(n);
            }
        }
        if (const std::optional<TGridPoint> hovered = window.Hovered();
            hovered && !IsInteriorCrossing(*hovered, n))
            return QStringLiteral("the hovered crossing (%1, %2) is no crossing of the board")
                .arg(hovered->x)
                .arg(hovered->y);

        if (const std::optional<QString> broken = BrokenCursor(window)) return broken;

        const bool red = JoinsGoalEdges(window.Game().Board(), n, 1),
                   blue = JoinsGoalEdges(window.Game().Board(), n, 2);
        // A game closed with the window ends without a winner.
        if (started_ && !window.Game().InProgress() && window.Turns().CanNewGame()) {
            if (!lastWin_) return QStringLiteral("a game ended without a winner message");
            const int32_t winner = lastWin_->winner;
            if (window.Game().Board() != lastWin_->board || n != lastWin_->size)
                return QStringLiteral("the board changed after player %1 won").arg(winner);
            if (window.Game().PlayerToMove() != winner)
                return QStringLiteral("player %1 won but player %2 is to move")
                    .arg(winner)
                    .arg(window.Game().PlayerToMove());
            if (!(winner == 1 ? red && !blue : blue && !red))
                return QStringLiteral("player %1 won without its chain alone").arg(winner);
        } else if (window.Game().InProgress() && (red || blue)) {
            return QStringLiteral("player %1 joins its edges and the game goes on")
                .arg(red ? 1 : 2);
        }

        const QSize view = window.BoardView().size();
        if (window.BoardView().Scale() != (window_->EnlargeBoardEntry().isChecked()
                                               ? FittingScale(n, view.width(), view.height())
                                               : TBoardScale{}))
            return QStringLiteral("the board is not drawn at the scale its entry asks for");

        if (samePicture) {
        } else if (started_) {
            if (fresh_.size() != window.BoardPicture().size())
                fresh_ = QImage(window.BoardPicture().size(), QImage::Format_RGB32);
            DrawBoardPicture(fresh_, window.Game().Board(), n, window.BoardView().Scale());
            if (!SamePixels(fresh_, window.BoardPicture()))
                return QStringLiteral("the board picture is not a drawing of the board");
        } else {
            TBoardGrid initial;
            InitBoard(initial, MaxBoardSize);
            if (window.Game().Board() != initial || n != MaxBoardSize)
                return QStringLiteral("the board changed before the first game");
            QImage white(window.BoardPicture().size(), QImage::Format_RGB32);
            white.fill(Qt::white);
            if (white != window.BoardPicture())
                return QStringLiteral("the board picture is drawn before the first game");
        }
        return std::nullopt;
    }
};

std::vector<uint32_t> Seeds() {
    const QByteArray given = qgetenv("STORM_SEED");
    if (!given.isEmpty()) return {given.toUInt()};
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

int Budget() {
    const QByteArray given = qgetenv("STORM_ACTIONS");
    return given.isEmpty() ? 1250 : given.toInt();
}

TCheckedApplication* Application = nullptr;

// The offscreen platform's notes on what it cannot do (raise a window, grab the keyboard for a
// menu) would fill the output; everything else goes on to Qt Test.
QtMessageHandler QtTestHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    QtTestHandler(type, context, text);
}

} // namespace

class TStormTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QtTestHandler = qInstallMessageHandler(QuietHandler); }
    void cleanupTestCase() { qInstallMessageHandler(QtTestHandler); }

    void storm_data() {
        QTest::addColumn<uint32_t>("seed");
        for (const uint32_t seed : Seeds()) QTest::addRow("seed %u", seed) << seed;
    }

    void storm() {
        QFETCH(uint32_t, seed);
        QElapsedTimer clock;
        clock.start();
        TStorm storm(seed, Budget());
        const std::optional<QString> failure = storm.Run(*Application);
        const TStats& s = storm.stats;
        qInfo("seed %u: %d actions (%d inside a pump or nested loop, %d deep at most), %d states "
              "checked, %d links, %d new games (%d nested), %d wins (%d answered later), %d beeps, "
              "%d cursor moves, %d keys on the board, %d take-backs, %d hints, %lld ms",
              seed, s.actions, s.nestedActions, s.deepestNesting, s.checks, s.links, s.newGames,
              s.nestedNewGames, s.messages, s.answeredLater, s.beeps, s.cursorMoves, s.boardKeys,
              s.takeBacks, s.hints, clock.elapsed());
        if (failure) {
            qWarning().noquote() << "events delivered:\n" + storm.Log();
            QFAIL(qPrintable(
                QStringLiteral("seed %1: %2 (replay with STORM_SEED=%1)").arg(seed).arg(*failure)));
        }
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    UseTestSettings(home);
    TCheckedApplication application(argc, argv);
    Application = &application;
    TStormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "storm_test.moc"
