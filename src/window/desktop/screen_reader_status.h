#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Whether a screen reader listens to the program, as the desktop's accessibility status on the
// session bus says (the AT-SPI bus launcher's): a screen reader turned on, or accessibility asked
// for, which a screen reader does as it starts. Forcing Qt's bridge on with its environment
// variable asks for neither. Read from the bus at the first question, then followed as it
// changes; with no bus, or no launcher running then, nobody listens.
class TScreenReaderStatus : public QObject {
    Q_OBJECT

  public:
    explicit TScreenReaderStatus(QObject* parent = nullptr);

    bool Listening();

  signals:
    // The answer changed since it was last read from the bus.
    void Changed(bool listening);

  private:
    Q_SLOT void PropertiesChanged(const QString& interface, const QVariantMap& changed,
                                  const QStringList& invalidated);
    void StartFollowing();
    void Take(const QVariantMap& properties);

    bool following_ = false;
    bool screenReaderEnabled_ = false;
    bool accessibilityEnabled_ = false;
};
