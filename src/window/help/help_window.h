#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTextBrowser>

// The help, in French: the rules with their pictures, every key and the menu's entries, in a
// window of its own that leaves the game playable beside it. It opens with the focus in its
// text, which the arrows go through line by line as a screen reader reads a document; Escape or
// "Fermer" closes it and gives the focus back to the control that had it.
class THelpWindow : public QDialog {
    Q_OBJECT

  public:
    explicit THelpWindow(QWidget& game);

    // Shows the help, or brings it back to the front, with the focus in its text.
    void ShowWithFocus();

    const QTextBrowser& Text() const { return text_; }

  private:
    void PlaceBesideGame();
    void GiveFocusBack();

    QTextBrowser text_{this};
    QDialogButtonBox buttons_{QDialogButtonBox::Close, this};
    // The control of the game that had the focus when the help opened.
    QPointer<QWidget> returnTo_;
    // Placed once; where a person moves it then, it stays.
    bool placed_ = false;
};
