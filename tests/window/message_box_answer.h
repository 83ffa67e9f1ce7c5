#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <functional>
#include <utility>

// While it lives, calls `shown` with every message box as the box is shown, before its event loop
// runs: what `shown` queues there runs inside that loop. So an answer queued from it meets the
// box for certain, and a box that never comes leaves nothing waiting.
class TMessageBoxShown : public QObject {
    Q_OBJECT

  public:
    explicit TMessageBoxShown(std::function<void(QMessageBox&)> shown) : shown_(std::move(shown)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~TMessageBoxShown() override { QApplication::instance()->removeEventFilter(this); }
    TMessageBoxShown(const TMessageBoxShown&) = delete;
    TMessageBoxShown& operator=(const TMessageBoxShown&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(object)) shown_(*box);
        return false;
    }

  private:
    std::function<void(QMessageBox&)> shown_;
};

// Queues a press of the box's OK button, or, if it has none, its dismissal, so that the box goes
// either way.
inline void QueueOk(QMessageBox& box) {
    QMetaObject::invokeMethod(
        &box,
        [&box] {
            if (QAbstractButton* ok = box.button(QMessageBox::Ok))
                ok->click();
            else
                box.reject();
        },
        Qt::QueuedConnection);
}
