#pragma once

#include "platform/help_engine.h"
#include "translations/loader.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The help engine as an in-process viewer: a window of its own (not modal) that shows an HTML
// help file with links, Back, Forward and Contents. The file is looked up in the current
// directory, then beside the executable, then in the installed data folders; in the user's
// language (LL/file in one of those folders, the languages as translations::languageNames()
// names them) where there is one, else in English (the file itself).
class HelpViewer final : public HelpEngine
{
public:
    explicit HelpViewer(QStringList searchFolders = {},
                        QStringList languages = translations::userLanguageNames());
    ~HelpViewer() override;

    bool showContents(QWidget *owner, const QString &helpFile) override;
    void close() override;

    // The viewer's window while it is open; for tests.
    QWidget *window() const { return m_window; }
    // Where helpFile is found, or empty text.
    QString locate(const QString &helpFile) const;

private:
    QStringList m_searchFolders;
    QStringList m_languages;
    QPointer<QWidget> m_window;
};
