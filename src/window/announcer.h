#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <functional>
#include <vector>

// News for assistive tools, heard whatever has the focus: an invisible notification inside a
// status bar, shown again with each news. A screen reader says a status bar's notification
// plainly, without naming its role before each news. Texts gathered while the window runs no
// events, as a move and the computer's answer to it, go out together, since a screen reader
// reads the news only once it gets to the event. The last news stays the accessible name of the
// announcer; nothing is shown while no assistive tool listens. Assistive tools read the news
// from a label inside the notification, which a screen reader also shows on a braille display
// and keeps in its history of notifications; the notification's own name they see empty.
//
// The announcer also keeps how long a screen reader takes to say what it was told: each news is
// said after the ones still being said, at the screen reader's usual rate. A key cuts the
// speech short (a screen reader stops speaking at every key): what would still have been said
// then was not heard, and is carried into the next news.
class TAnnouncer : public QWidget {
    Q_OBJECT

  public:
    using TClock = std::chrono::steady_clock;
    using TNow = std::function<TClock::time_point()>;

    // The speech is timed on the clock given, or on the system's while a screen reader listens
    // (as SetListening says; until then, while assistive tools are active).
    explicit TAnnouncer(QWidget* parent, TNow now = {});
    void SetListening(std::function<bool()> listening) { listening_ = std::move(listening); }

    // Keeps the news for the next Flush, after or before what was kept so far.
    void Add(const QString& news);
    void Lead(const QString& news);
    // Tells what was added since the last Flush, if anything, after what a key cut short.
    void Flush() { Tell({}); }
    void Announce(const QString& news) {
        Add(news);
        Flush();
    }
    // Tells a key's answer after the news, which a later key does not carry: one who presses a
    // key while the answer is said has heard enough of it, and can ask again.
    void Reply(const QString& answer) { Tell(answer); }

    // A key came: the news told and not yet said in full is not heard, and is carried.
    void KeyArrived();
    // What a key cut short, for the caller to have said now, before anything else: it counts as
    // being said from now on, and is no longer carried into the next news.
    QString TakeCarried();
    // About how long a screen reader still takes to say the news told so far.
    std::chrono::milliseconds TimeLeftToSay() const;

  private:
    // A text told, when a screen reader will have said it in full, and whether it is news that a
    // key carries.
    struct TTold {
        QString text;
        TClock::time_point end;
        bool news;
    };
    void Tell(const QString& reply);
    void Told(const QString& text, bool news);

    QWidget notification_{this};
    QLabel label_{&notification_};
    QStringList pending_;
    QStringList carried_;
    std::vector<TTold> told_;
    // A key came since the last text told: the screen reader says its echo first.
    bool keyCame_ = false;
    bool timedAlways_;
    TNow now_;
    std::function<bool()> listening_;
};
