#pragma once

// The program in the user's language. Mensura is written in English; a translation is laid over
// it when the user's language is one Mensura ships (German, French, Spanish, Russian), and for
// any other (C, POSIX, English, a language not shipped) nothing is loaded and every text stays
// as written. The translations are built from translations/mensura_LL.ts and carried inside the
// programs under :/i18n.

#include <QString>
#include <QStringList>

namespace translations {

// Whether Qt's own texts (its dialogs' buttons and the like) are translated along with ours.
enum class QtTexts { Ours, OursAndQt };

// The folder in the programs' resources that holds mensura_LL.qm.
inline const QString kBuiltIn = QStringLiteral(":/i18n");

// The names a translation of languages (as QLocale::uiLanguages() gives them, the most wanted
// first) may be shipped under, the most wanted first: ["de-AT", "fr"] gives de_AT, de, fr. The
// list ends before the first English language, which needs no translation; "C" is no language.
QStringList languageNames(const QStringList &languages);

// languageNames() of the user's locale.
QStringList userLanguageNames();

// Installs on the running application the translation of the first of languages (as
// QLocale::uiLanguages() gives them, the most wanted first) for which folder holds one, and with
// OursAndQt Qt's "qtbase" translation of that language from Qt's translations folder. An English
// language earlier in the list wins over any translation: nothing is loaded then, and nothing is
// for a translation without any entry yet, Qt's included. Returns the
// language loaded ("de"), or empty text when none was. Called once, before any window.
QString load(const QStringList &languages, QtTexts qt, const QString &folder = kBuiltIn);

// load() for the languages of the user's locale.
QString loadForUser(QtTexts qt);

} // namespace translations
