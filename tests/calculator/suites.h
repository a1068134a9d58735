#pragma once

// The test classes of calculator_tests, each run by its own QTest::qExec.
int RunLauncherTests(int argc, char **argv);
int RunProcessServicesTests(int argc, char **argv);
int RunFileDialogTests(int argc, char **argv);
