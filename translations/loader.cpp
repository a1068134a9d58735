#include "translations/loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

namespace {

// The file names a language may be shipped under, the most specific first: "pt-BR" is looked
// for as pt_BR, then pt.
QStringList candidates(const QString &language)
{
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    if (cut > 0)
        names << name.left(cut);
    return names;
}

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

QString load(const QStringList &languages, QtTexts qt, const QString &folder)
{
    for (const QString &language : languages) {
        if (isEnglish(language))
            return {};
        for (const QString &name : candidates(language)) {
            if (!install(QStringLiteral("mensura_"), name, folder))
                continue;
            // Qt's own texts in the same language, where Qt has them: without them the
            // program still reads in the language, its standard buttons aside.
            if (qt == QtTexts::OursAndQt)
                install(QStringLiteral("qtbase_"), name,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return name;
        }
    }
    return {};
}

QString loadForUser(QtTexts qt)
{
    return load(QLocale::system().uiLanguages(), qt);
}

} // namespace translations
