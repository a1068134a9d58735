// A test program whose first test opens a dialog that nobody closes; window_fixture_tests runs
// it and wants that test failed and the next one run, well before any timeout.
#include "test_main.h"

#include <QMessageBox>

class UnexpectedDialogProbe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensAnAboutBox()
    {
        QMessageBox::about(nullptr, QStringLiteral("About"), QStringLiteral("Nobody closes me."));
    }
    void theNextTestRuns() { }
};

MENSURA_TEST_MAIN(UnexpectedDialogProbe)
#include "unexpected_dialog_probe.moc"
