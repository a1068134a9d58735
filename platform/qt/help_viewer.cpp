#include "platform/qt/help_viewer.h"

#include "platform/qt/window_placement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextFrame>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A browser whose Back and Forward return to the part of the page the user was reading. A link
// followed within the page leaves the text cursor on the link, and the history keeps the
// cursor of every place it records and brings it back into view there: leaving the section a
// link led to would record a cursor back in the contents list, so that Forward scrolled the
// list into view instead of the section. Before a place is left, a cursor out of its view is
// put at the top of the view, where returning shows it anyway.
class HelpBrowser final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    void backward() override
    {
        keepCursorInView();
        QTextBrowser::backward();
    }

    void forward() override
    {
        keepCursorInView();
        QTextBrowser::forward();
    }

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        keepCursorInView();
        QTextBrowser::doSetSource(name, type);
        matchPage();
    }

private:
    void keepCursorInView()
    {
        if (viewport()->rect().intersects(cursorRect()))
            return;
        const int left = horizontalScrollBar()->value();
        const int top = verticalScrollBar()->value();
        setTextCursor(cursorForPosition(QPoint(0, 0)));
        horizontalScrollBar()->setValue(left);
        verticalScrollBar()->setValue(top);
    }

    // A page that paints its own background keeps it under every palette; what it draws
    // without a colour of its own, as the bullets and numbers of its lists, is drawn in the
    // palette's text colour, which would be the near-white of a dark palette on a light page.
    // Such a page gets the text colour that reads on its background; the rest of the palette
    // still follows the desktop.
    void matchPage()
    {
        const QBrush page = document()->rootFrame()->frameFormat().background();
        QPalette colours;
        if (page.style() != Qt::NoBrush) {
            const QColor background = page.color();
            colours.setColor(QPalette::Base, background);
            colours.setColor(QPalette::Text, qGray(background.rgb()) >= 128 ? QColor(Qt::black)
                                                                            : QColor(Qt::white));
        }
        setPalette(colours);
    }
};

QWidget *createViewer(const QString &path)
{
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("helpViewer"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->resize(640, 520);

    auto *contents = new QToolButton(window);
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setText(QCoreApplication::translate("HelpViewer", "&Contents"));
    auto *back = new QToolButton(window);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setText(QCoreApplication::translate("HelpViewer", "&Back"));
    back->setEnabled(false);
    auto *forward = new QToolButton(window);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setText(QCoreApplication::translate("HelpViewer", "&Forward"));
    forward->setEnabled(false);

    auto *browser = new HelpBrowser(window);
    browser->setObjectName(QStringLiteral("helpBrowser"));
    browser->setOpenExternalLinks(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(window);
    layout->addLayout(buttons);
    layout->addWidget(browser);

    QObject::connect(contents, &QToolButton::clicked, browser, &QTextBrowser::home);
    QObject::connect(back, &QToolButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QToolButton::clicked, browser, &QTextBrowser::forward);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    QObject::connect(browser, &QTextBrowser::sourceChanged, window, [window, browser] {
        const QString title = browser->documentTitle();
        window->setWindowTitle(
            title.isEmpty() ? QCoreApplication::translate("HelpViewer", "Mensura Help") : title);
    });
    browser->setSource(QUrl::fromLocalFile(path));
    return window;
}

} // namespace

HelpViewer::HelpViewer(QStringList searchFolders, QStringList languages)
    : m_searchFolders(std::move(searchFolders))
    , m_languages(std::move(languages))
{
    if (m_searchFolders.isEmpty()) {
        m_searchFolders << QStringLiteral(".") << QCoreApplication::applicationDirPath();
        // Qt hands out a relative XDG_DATA_HOME as it is; the XDG Base Directory specification
        // has it ignored, as it would name a folder under wherever the program was started.
        for (const QString &data :
             QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
            if (QDir::isAbsolutePath(data))
                m_searchFolders << QDir(data).filePath(QStringLiteral("mensura"));
        }
        // The data folder that belongs to the installed executable (prefix/bin -> prefix/share).
        m_searchFolders << QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("../share/mensura"));
    }
}

HelpViewer::~HelpViewer()
{
    delete m_window;
}

QString HelpViewer::locate(const QString &helpFile) const
{
    // The user's language wherever it is found comes before English anywhere; the English
    // manual is the last resort, not the copy that happens to be found first.
    QStringList names;
    for (const QString &language : m_languages)
        names << QDir(language).filePath(helpFile);
    names << helpFile;
    for (const QString &name : names) {
        for (const QString &folder : m_searchFolders) {
            const QFileInfo candidate(QDir(folder), name);
            if (candidate.isFile() && candidate.isReadable())
                return candidate.absoluteFilePath();
        }
    }
    return {};
}

bool HelpViewer::showContents(QWidget *owner, const QString &helpFile)
{
    const QString path = locate(helpFile);
    if (path.isEmpty()) {
        QMessageBox::warning(
            owner, QCoreApplication::translate("HelpViewer", "Mensura Help"),
            QCoreApplication::translate("HelpViewer", "Cannot open the help file %1.")
                .arg(helpFile));
        return false;
    }
    if (!m_window) {
        m_window = createViewer(path);
        // Over the window the user asked from, and whole on the screen, however small.
        showOver(m_window, owner);
    } else
        m_window->findChild<QTextBrowser *>()->setSource(QUrl::fromLocalFile(path));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

void HelpViewer::close()
{
    if (m_window)
        m_window->close();
}
