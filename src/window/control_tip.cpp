#include "window/control_tip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <utility>

namespace {

// Qt wraps a rich text tooltip at a readable width, and shows a plain one on lines as long as
// the screen.
QString AsRichText(const QString& text) {
    return QStringLiteral("<p>") + text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

// Lives as long as its control, which is its parent.
class TControlTip : public QObject {
    Q_OBJECT

  public:
    TControlTip(QWidget& control, std::function<QString()> text)
        : QObject(&control), control_(control), text_(std::move(text)) {
        control.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &control_ || event->type() != QEvent::ToolTip ||
            !control_.toolTip().isEmpty())
            return QObject::eventFilter(watched, event);
        // An empty text hides the tooltip.
        const QString text = text_();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           text.isEmpty() ? QString() : AsRichText(text), &control_);
        // Taken: the strip's own tip would come next.
        event->accept();
        return true;
    }

  private:
    QWidget& control_;
    std::function<QString()> text_;
};

} // namespace

void SetControlTip(QWidget& control, std::function<QString()> text) {
    // Owned by the control.
    new TControlTip(control, std::move(text));
}

#include "control_tip.moc"
