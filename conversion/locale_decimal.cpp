/*
 * Turns a locale's name into a decimal separator by table lookup alone, without asking the C
 * library's locale. The environment's names are tried in order and the first usable one is parsed
 * into a language and a territory. Both are brought to the tables' spelling, three-letter language
 * codes being replaced through the alias table. The language gives a default, which a matching
 * pair of language and territory reverses. The tables are constant and searched by halving, so
 * their sort order and letter case are part of the code's correctness.
 */
#include "conversion/locale_decimal.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace conversion {

namespace {

// The languages that Qt's locale data (CLDR) writes with a decimal comma where no territory
// says otherwise, by the code Qt gives them: ISO 639-1 where there is one, else 639-3.
// Sorted, so that a name is found by a binary search.
constexpr std::string_view kCommaLanguages[] = {
    // clang-format off
    "af", "agq", "ast", "az", "bas", "be", "bg", "br", "bs", "ca", "cs", "da", "de", "dsb", "dua",
    "dyo", "el", "eo", "es", "et", "eu", "ewo", "ff", "fi", "fo", "fr", "fur", "fy", "gl", "hr",
    "hsb", "hu", "hy", "ia", "id", "is", "it", "jgo", "jv", "ka", "kab", "kea", "kgp", "kk", "kkj",
    "kl", "km", "ksf", "ksh", "ku", "ky", "lb", "ln", "lo", "lt", "lu", "lv", "mgh", "mk", "mua",
    "nb", "nds", "nl", "nmg", "nn", "nnh", "os", "pl", "pt", "rn", "ro", "ru", "rw", "sah", "sc",
    "se", "seh", "sg", "shi", "sk", "sl", "smn", "sq", "sr", "su", "sv", "tg", "tk", "tr", "tt",
    "tzm", "uk", "uz", "vi", "wae", "wo", "yav", "yrl", "zgh",
    // clang-format on
};

// The pairs of language and territory whose separator is the other one than their language's:
// the point where the language writes a comma, the comma where it writes a point. Sorted.
struct Territory
{
    // In the spelling of kCommaLanguages, lower case and after alias replacement, since the search
    // compares bytes.
    std::string_view language;
    // Two capitals, or three digits for a region such as "419".
    std::string_view territory;
};

// Ordered by language, then territory, as the search's comparison has it; digits sort before
// letters, so "419" stands ahead of "BR".
constexpr Territory kOtherWay[] = {
    // clang-format off
    {"ar", "DZ"}, {"ar", "LY"}, {"ar", "MA"}, {"ar", "TN"}, {"az", "IR"}, {"de", "CH"},
    {"de", "LI"}, {"en", "AT"}, {"en", "BE"}, {"en", "DE"}, {"en", "DK"}, {"en", "FI"},
    {"en", "NL"}, {"en", "SE"}, {"en", "SI"}, {"en", "ZA"}, {"es", "419"}, {"es", "BR"},
    {"es", "BZ"}, {"es", "CU"}, {"es", "DO"}, {"es", "GT"}, {"es", "HN"}, {"es", "MX"},
    {"es", "NI"}, {"es", "PA"}, {"es", "PE"}, {"es", "PR"}, {"es", "SV"}, {"es", "US"},
    {"it", "CH"}, {"ms", "BN"}, {"ms", "ID"}, {"qu", "BO"}, {"sw", "CD"}, {"uz", "AF"},
    // clang-format on
};

// The three-letter codes (ISO 639-2, 639-3) that Qt also takes for the languages above and
// below, and the code they stand for. Sorted.
struct Alias
{
    std::string_view code;
    std::string_view language;
};

// Several codes may lead to one language: "ces" and "cze" both give "cs".
constexpr Alias kAliases[] = {
    // clang-format off
    {"afr", "af"}, {"alb", "sq"}, {"ara", "ar"}, {"arm", "hy"}, {"aze", "az"}, {"baq", "eu"},
    {"bel", "be"}, {"bos", "bs"}, {"bre", "br"}, {"bul", "bg"}, {"cat", "ca"}, {"ces", "cs"},
    {"cze", "cs"}, {"dan", "da"}, {"deu", "de"}, {"dut", "nl"}, {"ell", "el"}, {"eng", "en"},
    {"epo", "eo"}, {"est", "et"}, {"eus", "eu"}, {"fao", "fo"}, {"fin", "fi"}, {"fra", "fr"},
    {"fre", "fr"}, {"fry", "fy"}, {"ful", "ff"}, {"geo", "ka"}, {"ger", "de"}, {"glg", "gl"},
    {"gre", "el"}, {"hrv", "hr"}, {"hun", "hu"}, {"hye", "hy"}, {"ice", "is"}, {"ina", "ia"},
    {"ind", "id"}, {"isl", "is"}, {"ita", "it"}, {"jav", "jv"}, {"kal", "kl"}, {"kat", "ka"},
    {"kaz", "kk"}, {"khm", "km"}, {"kin", "rw"}, {"kir", "ky"}, {"kur", "ku"}, {"lao", "lo"},
    {"lav", "lv"}, {"lin", "ln"}, {"lit", "lt"}, {"ltz", "lb"}, {"lub", "lu"}, {"mac", "mk"},
    {"may", "ms"}, {"mkd", "mk"}, {"msa", "ms"}, {"nld", "nl"}, {"nno", "nn"}, {"nob", "nb"},
    {"oss", "os"}, {"pol", "pl"}, {"por", "pt"}, {"que", "qu"}, {"ron", "ro"}, {"rum", "ro"},
    {"run", "rn"}, {"rus", "ru"}, {"sag", "sg"}, {"slk", "sk"}, {"slo", "sk"}, {"slv", "sl"},
    {"sme", "se"}, {"spa", "es"}, {"sqi", "sq"}, {"srd", "sc"}, {"srp", "sr"}, {"sun", "su"},
    {"swa", "sw"}, {"swe", "sv"}, {"tat", "tt"}, {"tgk", "tg"}, {"tuk", "tk"}, {"tur", "tr"},
    {"ukr", "uk"}, {"uzb", "uz"}, {"vie", "vi"}, {"wol", "wo"},
    // clang-format on
};

constexpr bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Changes ASCII letters only and leaves digits alone, so "419" passes through, and the result does
// not depend on the C library's current locale.
std::string inCase(std::string_view part, bool upper)
{
    std::string text(part);
    for (char &c : text) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// An empty part fails, although all_of by itself would accept it.
bool allOf(std::string_view part, bool (*test)(char))
{
    return !part.empty() && std::ranges::all_of(part, test);
}

} // namespace

char decimalSeparatorOfLocale(std::string_view name)
{
    // The codeset goes before the split: in "de_CH.UTF-8" the second part would otherwise be
    // "CH.UTF", no territory, and the answer would be ',' instead of '.'.
    name = name.substr(0, name.find_first_of(".@"));
    std::string language;
    std::string territory;
    std::size_t at = 0;
    // The last part sets at to size + 1, which ends the loop; an empty name still gets one pass
    // and is refused there as a language.
    for (int part = 0; at <= name.size(); ++part) {
        const std::size_t end = std::min(name.find_first_of("_-", at), name.size());
        const std::string_view piece = name.substr(at, end - at);
        at = end + 1;
        if (part == 0) {
            if (piece.size() < 2 || piece.size() > 3 || !allOf(piece, isLetter))
                return '.';
            language = inCase(piece, false);
            // lower_bound gives the first code not less than the language, so equality must still
            // be checked; "de" finds no equal and stays as it is.
            const auto alias = std::ranges::lower_bound(kAliases, std::string_view(language),
                                                        std::ranges::less{}, &Alias::code);
            if (alias != std::end(kAliases) && alias->code == language)
                language = alias->language;
        } else if (territory.empty()
                   && ((piece.size() == 2 && allOf(piece, isLetter))
                       || (piece.size() == 3 && allOf(piece, isDigit)))) {
            // The first fitting part wins, and later ones are ignored; "Latn" in "sr_Latn_RS" fits
            // neither form, so RS is taken.
            territory = inCase(piece, true);
        }
    }
    const bool comma = std::ranges::binary_search(kCommaLanguages, std::string_view(language));
    // Without a territory nothing matches, as no row has an empty one, and the language's default
    // stands.
    const bool otherWay = std::ranges::binary_search(
        kOtherWay, Territory{language, territory}, [](const Territory &a, const Territory &b) {
            return a.language != b.language ? a.language < b.language : a.territory < b.territory;
        });
    // An exclusive or: de_DE is true and false, giving ','; de_CH is true and true, giving '.';
    // en_DK is false and true, giving ','.
    return comma != otherWay ? ',' : '.';
}

char decimalSeparatorOfEnvironment(const char *lcAll, const char *lcNumeric, const char *lang)
{
    // The first non-empty name decides even when it is unknown: LC_ALL "C" gives '.' although LANG
    // is "de_DE".
    for (const char *name : {lcAll, lcNumeric, lang}) {
        if (name && *name)
            return decimalSeparatorOfLocale(name);
    }
    return '.';
}

char userDecimalSeparator()
{
    return decimalSeparatorOfEnvironment(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"),
                                         std::getenv("LANG"));
}

} // namespace conversion
