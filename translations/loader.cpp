#include "translations/loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

namespace {

bool isEnglish(const QString &language)
{
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en-"))
           || language.startsWith(QLatin1String("en_"));
}

// Installs the translation file folder/base_name.qm; false, with nothing installed, when there
// is none. Only that file: QTranslator would otherwise go on to shorter names of its own.
bool install(const QString &base, const QString &name, const QString &folder)
{
    const QString path = QDir(folder).filePath(base + name + QStringLiteral(".qm"));
    if (!QFileInfo::exists(path))
        return false;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

QStringList languageNames(const QStringList &languages)
{
    QStringList names;
    for (const QString &language : languages) {
        if (isEnglish(language))
            break;
        if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
            continue;
        QString name = language;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const qsizetype cut = name.indexOf(QLatin1Char('_'));
        for (const QString &candidate : {name, cut > 0 ? name.left(cut) : QString()}) {
            if (!candidate.isEmpty() && !names.contains(candidate))
                names << candidate;
        }
    }
    return names;
}

QStringList userLanguageNames()
{
    return languageNames(QLocale::system().uiLanguages());
}

QString load(const QStringList &languages, QtTexts qt, const QString &folder)
{
    for (const QString &name : languageNames(languages)) {
        if (!install(QStringLiteral("mensura_"), name, folder))
            continue;
        // Qt's own texts in the same language, where Qt has them: without them the program
        // still reads in the language, its standard buttons aside.
        if (qt == QtTexts::OursAndQt)
            install(QStringLiteral("qtbase_"), name,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return name;
    }
    return {};
}

QString loadForUser(QtTexts qt)
{
    return load(QLocale::system().uiLanguages(), qt);
}

} // namespace translations
