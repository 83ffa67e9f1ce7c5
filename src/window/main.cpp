#include "window/program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trivonnes.trivonnes"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/trivonnes-32.png")));
    TForm1 Form1;
    return RunProgram(Form1);
}
