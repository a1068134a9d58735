#pragma once

#include <QString>
#include <QTest>

#include <functional>

// How the window fixture reports what goes wrong around a test: by failing the test that runs.
// Its own tests put a recorder in its place.
using TestReport = std::function<void(const QString &message)>;

inline void failRunningTest(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}
