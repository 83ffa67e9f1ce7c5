#include "window/accessibility.h"

#include "window/board/board_view.h"
#include "window/controls/colour_disc.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The board view is a canvas and the discs are pictures. The accessibility cache takes
// ownership of what a factory returns.
QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<TBoardView*>(object))
        return new QAccessibleWidget(view, QAccessible::Canvas);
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
