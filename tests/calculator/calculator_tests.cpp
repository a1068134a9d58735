/*
 * Runs three suites under one QApplication, adds up their results and exits with 0 or 1.
 */
#include "suites.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunLauncherTests(argc, argv);
    failed += RunProcessServicesTests(argc, argv);
    failed += RunFileDialogTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
