#pragma once

#include <QObject>
#include <QVariantMap>

class QDBusError;
class QDBusMessage;

// Whether a screen reader listens to the program, as the desktop's accessibility status on the
// session bus says (the AT-SPI bus launcher's): a screen reader turned on, or accessibility asked
// for, which a screen reader does as it starts; each a true boolean, nothing else. Forcing Qt's
// bridge on with its environment variable asks for neither. With no bus, a bus that does not
// answer, or no launcher running, nobody listens.
//
// Every question to the bus is bounded and none waits for its answer: the first is asked as the
// event loop starts; each call gives the last answer and asks again, so that a change, the
// launcher gone included, counts from the next call on. Connecting to a session bus that does
// not answer at all costs at most a second, once.
class TScreenReaderStatus : public QObject {
    Q_OBJECT

  public:
    explicit TScreenReaderStatus(QObject* parent = nullptr);

    bool Listening();

  signals:
    // The answer changed since it was last read from the bus.
    void Changed(bool listening);

  private:
    Q_SLOT void Answered(const QDBusMessage& reply);
    Q_SLOT void Failed(const QDBusError& error);
    void FirstQuestion();
    bool Ask();
    void Take(bool listening);

    bool asked_ = false;
    bool asking_ = false;
    bool busUsable_ = true;
    bool listening_ = false;
};
