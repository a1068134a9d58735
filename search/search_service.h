#pragma once

// The desktop's search, answered by a helper without a window. GNOME Shell (search_provider)
// and KRunner (krunner_runner) each call it over D-Bus in their own terms; both come down to
// this service, which reads a query such as "10 ft to m" with the conversion core's grammar,
// copies a chosen answer to the selections as the window's Copy does, and opens Mensura. The
// lifetime decides when the helper ends; the entry point (main.cpp) builds the real parts.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class SelectionOwner;

namespace search {

class Lifetime;

// One answer, in the words the window uses.
struct Result
{
    // Names the result to the desktop, which hands it back on activation: the query itself.
    QString id;
    // "10 Feet"
    QString name;
    // "= 3.048 Meters", "= 0,4572 Meter" in German
    QString description;
    // "3.048", "0,4572": the result as the window rounds it, in the user's number format.
    QString value;
    // "Feet to Meters"
    QString conversion;
    // What the catalogue's unit is where its name says too little: "Ounces are troy ounces of
    // 31.1035 g"; empty for most.
    QString note;
};

class SearchService
{
public:
    // The longest query read, in UTF-16 units, far beyond what anyone types into a search
    // field: a longer one is not a conversion, and is not even put together from its words.
    static constexpr qsizetype kLongestQuery = 1024;

    // openMensura starts the program (which activates a running one instead); false when it
    // cannot be started.
    SearchService(SelectionOwner &selections, Lifetime &lifetime,
                  std::function<bool()> openMensura);

    // The query that a desktop's search terms spell (ResultText::query): once it is longer
    // than kLongestQuery or has more words than an answer can hold, the words after are left
    // out, as they could not make it a conversion.
    static QString query(const QStringList &terms);

    // The answer to a query, or nothing when the query is not a conversion of the catalogue.
    std::optional<Result> find(const QString &query);
    // Copies the answer to a query, as found again now; false when there is none or no display.
    bool copy(const QString &query);
    bool open();
    // A call that asks nothing of the service.
    void touch();

private:
    SelectionOwner &m_selections;
    Lifetime &m_lifetime;
    std::function<bool()> m_openMensura;
};

} // namespace search
