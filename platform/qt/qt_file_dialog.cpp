#include "platform/qt/qt_file_dialog.h"

#include "platform/qt/window_placement.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QList>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace {

struct FilterEntry
{
    QString description;
    QList<QRegularExpression> patterns;
};

// "Description|pattern;pattern|Description|pattern|": pairs, the trailing bar optional.
QList<FilterEntry> parseFilter(const QString &filter)
{
    QList<FilterEntry> entries;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry entry{parts[i], {}};
        for (const QString &pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            entry.patterns << QRegularExpression(
                QRegularExpression::wildcardToRegularExpression(pattern.trimmed()),
                QRegularExpression::CaseInsensitiveOption);
        entries << entry;
    }
    return entries;
}

// Decides what the dialog lists. The dialog's own model is told to list every file (its name
// filters would hide the programs that have no ".exe"), and this model picks among them.
class ExecutablesFilter final : public QSortFilterProxyModel
{
public:
    ExecutablesFilter(QList<FilterEntry> entries, QObject *parent)
        : QSortFilterProxyModel(parent)
        , m_entries(std::move(entries))
    { }

    void useEntry(const QString &description)
    {
        m_current = {};
        for (const FilterEntry &entry : m_entries) {
            if (entry.description == description)
                m_current = entry.patterns;
        }
        invalidateFilter();
    }

    // The files model sorts as a file manager does, folders first and without regard to case;
    // the list keeps its order.
    void sort(int column, Qt::SortOrder order) override
    {
        if (sourceModel())
            sourceModel()->sort(column, order);
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        const QModelIndex index = files->index(sourceRow, 0, sourceParent);
        if (files->isDir(index))
            return true;
        const QFileInfo info = files->fileInfo(index);
        if (info.isExecutable())
            return true;
        for (const QRegularExpression &pattern : m_current) {
            if (pattern.match(info.fileName()).hasMatch())
                return true;
        }
        return false;
    }

private:
    QList<FilterEntry> m_entries;
    QList<QRegularExpression> m_current;
};

void listEveryFile(QFileDialog &dialog)
{
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(dialog.proxyModel());
    if (auto *files = proxy ? qobject_cast<QFileSystemModel *>(proxy->sourceModel()) : nullptr)
        files->setNameFilters({});
}

} // namespace

void QtFileDialog::prepare(QFileDialog &dialog, const QString &title, const QString &filter)
{
    dialog.setWindowTitle(title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);

    QList<FilterEntry> entries = parseFilter(filter);
    QStringList descriptions;
    for (const FilterEntry &entry : entries)
        descriptions << entry.description;
    auto *proxy = new ExecutablesFilter(std::move(entries), &dialog);
    dialog.setProxyModel(proxy);
    if (!descriptions.isEmpty()) {
        dialog.setNameFilters(descriptions);
        proxy->useEntry(descriptions.first());
    }
    listEveryFile(dialog);
    // The dialog sets its model's name filters anew for each entry the user picks; this runs
    // after it has done so.
    QObject::connect(&dialog, &QFileDialog::filterSelected, proxy,
                     [&dialog, proxy](const QString &description) {
                         listEveryFile(dialog);
                         proxy->useEntry(description);
                     });
}

std::optional<QString> QtFileDialog::chooseProgram(QWidget *parent, const QString &title,
                                                   const QString &filter)
{
    QFileDialog dialog(parent);
    prepare(dialog, title, filter);
    // Over the window that asked, rather than wherever centring on it pushes a dialog larger
    // than that window (the screen's corner, for a window near it).
    dialog.resize(dialog.sizeHint());
    showOver(&dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}
