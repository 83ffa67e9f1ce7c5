#include "window/program.h"

#include <QApplication>

int RunProgram(TForm1& Form1) {
    Form1.show();
    return QApplication::exec();
}
