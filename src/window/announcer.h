#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <chrono>

// News for assistive tools, heard whatever has the focus: an invisible notification that is
// shown again with the news. Texts gathered while the window runs no events, as a move and the
// computer's answer to it, go out together, since a screen reader reads the news only once it
// gets to the event. The last news stays the accessible name; nothing is shown while no
// assistive tool listens. Assistive tools read the news from a label inside, which a screen
// reader also shows on a braille display and keeps in its history of notifications; the
// notification's own name, which it would say as well, they see empty.
class TAnnouncer : public QWidget {
    Q_OBJECT

  public:
    explicit TAnnouncer(QWidget* parent);

    // Keeps the news for the next Flush.
    void Add(const QString& news);
    // Tells what was added since the last Flush, if anything.
    void Flush();
    void Announce(const QString& news) {
        Add(news);
        Flush();
    }

    // About how long a screen reader takes to say the news told since the last call, at its
    // usual speech rate; zero while no assistive tool listens.
    std::chrono::milliseconds TakeTimeToSay();

  private:
    QLabel label_{this};
    QStringList pending_;
    qsizetype toldSinceAsked_ = 0;
};
