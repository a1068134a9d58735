#pragma once

#include "search/search_service.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace search {

// The texts of an answer as the desktop's search shows them: in the user's language (the
// catalogue's unit and type names through the "Catalogue" translations, the search's own words
// through tr()) and with the user's decimal separator in what is shown and what is copied, a
// zero before it: "10 Fuß" and "= 3,048 Meter", a copy of "3,048". One of a unit reads in the
// singular ("1 Foot"), and where the catalogue's unit is not the one a reader takes its name
// for, the note says what it is ("Ounces are troy ounces of 31.1035 g").
class ResultText
{
    Q_DECLARE_TR_FUNCTIONS(search::ResultText)

public:
    // The answer to a query, numbers read and written by the locale's decimal separator (a
    // decimal comma besides the point, as the window takes them); nothing when the query is
    // not a conversion of the catalogue. Only the front of the query that any answer can use
    // is read, however long it is.
    static std::optional<Result> answer(const QString &query, const QLocale &locale);

    // The query that a desktop's search terms spell, the terms joined by blanks: as many of
    // them as hold the words an answer can have and one more, and no further once the query
    // is longer than SearchService::kLongestQuery, so that millions of terms (or one of
    // millions of characters) are not joined into a query that cannot answer anyway.
    static QString query(const QStringList &terms);

    // A text with the note after it, "= 31.1035 Grams (Ounces are troy ounces of 31.1035 g)";
    // the text alone without a note.
    static QString withNote(const QString &text, const QString &note);
};

} // namespace search
