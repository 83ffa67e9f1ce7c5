#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// News for assistive tools, heard whatever has the focus: an invisible notification that is
// shown again with its name set to the news. Texts gathered while the window runs no events, as
// a move and the computer's answer to it, go out together, since a screen reader reads the name
// only once it gets to the event. The last news stays the accessible name; nothing is shown
// while no assistive tool listens.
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

  private:
    QStringList pending_;
};
