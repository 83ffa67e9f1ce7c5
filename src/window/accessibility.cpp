#include "window/accessibility.h"

#include "window/unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Plain widgets would be heard as fillers: the board view is a canvas and the circles are
// pictures. The accessibility cache takes ownership of what a factory returns.
QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<TBoardView*>(object))
        return new QAccessibleWidget(view, QAccessible::Canvas);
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
    form.Label1.setAccessibleName(QStringLiteral("Joueur 1 (rouge)"));
    form.Label4.setAccessibleName(QStringLiteral("Joueur 2 (bleu)"));
    form.Shape1.setAccessibleName(QStringLiteral("Couleur du joueur 1 : rouge"));
    form.Shape4.setAccessibleName(QStringLiteral("Couleur du joueur 2 : bleu"));
    form.case1.setAccessibleName(QStringLiteral("Joueur 1 : ordinateur"));
    form.case2.setAccessibleName(QStringLiteral("Joueur 2 : ordinateur"));
    form.Image1.setAccessibleName(QStringLiteral("Plateau"));
}
