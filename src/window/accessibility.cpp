#include "window/accessibility.h"

#include "window/announcer.h"
#include "window/board/board_accessible.h"
#include "window/board/board_view.h"
#include "window/controls/colour_disc.h"
#include "window/controls/strength_accessible.h"
#include "window/controls/strength_slider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace {

// The announcer and its notification, whose news is in its label, not in their names (see
// TAnnouncer).
class TNamelessAccessible : public QAccessibleWidget {
  public:
    TNamelessAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? QString() : QAccessibleWidget::text(kind);
    }
};

// Plain widgets would be heard as fillers: the main window is a window (a screen reader's title
// command looks for one), the board view a table of cells, the discs are pictures, and the
// announcer a status bar holding a notification, which a screen reader says without the word
// "notification". A plain frame is a panel: as a "frame" a screen reader takes it for a window,
// finds it inactive and ignores every control inside. The strength slider reads its value as
// its text. The accessibility cache takes ownership of what a factory returns.
// The main window is known by its class's name, as Qt's own factories know the classes they
// serve, so that this file depends on no part of the window.
QAccessibleInterface* RoleFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("TMainWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* slider = qobject_cast<TStrengthSlider*>(object)) return NewStrengthAccessible(slider);
    if (auto* view = qobject_cast<TBoardView*>(object))
        return new TBoardAccessible(view, view->Cells());
    if (auto* announcer = qobject_cast<TAnnouncer*>(object))
        return new TNamelessAccessible(announcer, QAccessible::StatusBar);
    if (object->isWidgetType() && qobject_cast<TAnnouncer*>(object->parent()))
        return new TNamelessAccessible(static_cast<QWidget*>(object), QAccessible::Notification);
    if (object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QFrame*>(object), QAccessible::Grouping);
    if (auto* disc = qobject_cast<TColourDisc*>(object))
        return new QAccessibleWidget(disc, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)installed;
}
