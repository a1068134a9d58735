#pragma once

// The main of every Qt test program, in place of QTEST_MAIN: the same application set-up, and a
// modal watchdog (modal_watchdog.h) for the whole run, so that a dialog no test asked for fails
// the running test and is closed, and the program goes on with the next test instead of
// waiting in that dialog until CTest's timeout ends it. As with QTEST_MAIN, a test class's
// static initMain() runs before the application is made.

#include "modal_watchdog.h"

#include <QApplication>
#include <QTest>

#define MENSURA_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QTest::Internal::callInitMain<TestObject>();                                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        const ModalWatchdog watchdog;                                                              \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
