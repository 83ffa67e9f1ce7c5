#pragma once

#include <QApplication>
#include <QtTest>

// A Qt Test main that runs on the offscreen platform unless told otherwise.
#define OFFSCREEN_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char* argv[]) {                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
