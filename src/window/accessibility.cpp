#include "window/accessibility.h"

#include "window/board_accessible.h"
#include "window/unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Plain widgets would be heard as fillers: the board view is a canvas of cells, the circles are
// pictures and the announcer a notification. A plain frame is a panel: as a "frame" a screen
// reader takes it for a window, finds it inactive and ignores every control inside. The
// accessibility cache takes ownership of what a factory returns.
QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<TBoardView*>(object))
        return new TBoardAccessible(view, view->Cells());
    if (auto* announcer = qobject_cast<TAnnouncer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    if (object->metaObject() == &QFrame::staticMetaObject)
        return new QAccessibleWidget(static_cast<QFrame*>(object), QAccessible::Grouping);
    if (auto* shape = dynamic_cast<TShape*>(object))
        return new QAccessibleWidget(shape, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void NameControls(TForm1& form) {
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)installed;

    form.GroupBox1.setAccessibleName(QStringLiteral(u"R\u00e9glages"));
    form.Panel1.setAccessibleName(QStringLiteral("Joueurs"));
    form.Label2.setBuddy(&form.val);
    form.Label3.setBuddy(&form.barre);
    form.Label1.setAccessibleName(QStringLiteral("Joueur 1, rouge"));
    form.Label4.setAccessibleName(QStringLiteral("Joueur 2, bleu"));
    form.Shape1.setAccessibleName(QStringLiteral("Rouge, couleur du joueur 1"));
    form.Shape4.setAccessibleName(QStringLiteral("Bleu, couleur du joueur 2"));
    form.case1.setAccessibleName(QStringLiteral("Joueur 1, ordinateur"));
    form.case2.setAccessibleName(QStringLiteral("Joueur 2, ordinateur"));
    form.Image1.setAccessibleName(QStringLiteral("Plateau"));
}
