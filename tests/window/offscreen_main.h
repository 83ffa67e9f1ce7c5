#pragma once

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Settings go to Qt's test folders, under the given home of this run's own, so that nothing
// reaches a real configuration and test programs run at once do not see each other's.
inline void UseTestSettings(const QTemporaryDir& home) {
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

// A Qt Test main that runs on the offscreen platform unless told otherwise, with test settings.
#define OFFSCREEN_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char* argv[]) {                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        const QTemporaryDir home;                                                                  \
        UseTestSettings(home);                                                                     \
        QApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
