// mensura-convert: converts a number by one of the catalogue's conversion types, named by a
// query ("10 ft to m") or by the type's list text, and writes the result with the window's
// precision in the form scripts read ("0.3048", "212"). Numbers can also come from standard
// input, one a line. Errors are one line each on standard error; the exit status is 0, 1 for a
// number that fails, 2 for what cannot be read (the query, an option, the input) or written.

#include "conversion/catalogue.h"
#include "conversion/locale_decimal.h"
#include "conversion/query.h"
#include "conversion/string_table.h"
#include "conversion/unit_words.h"

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

constexpr std::string_view kProgram = "mensura-convert";

enum Status { kAnswered = 0, kNumberFailed = 1, kUnreadable = 2 };

constexpr std::string_view kUsage
    = "Usage: mensura-convert [OPTION]... NUMBER UNIT [to] UNIT\n"
      "  or:  mensura-convert [OPTION]... UNIT [to] UNIT            (numbers from standard input)\n"
      "  or:  mensura-convert [OPTION]... --type TYPE [NUMBER]\n"
      "Converts a number between metric and US customary units by one of Mensura's 46\n"
      "conversions, such as \"10 ft to m\", and writes the result rounded as Mensura\n"
      "rounds it.\n"
      "\n"
      "  -t, --type TYPE       the conversion by its name in Mensura's list, \"Feet to Meters\"\n"
      "  -p, --precision N     decimal places, 2 to 7 (default 4)\n"
      "  -u, --unit            write the target unit's name after the result, and what the\n"
      "                        unit is where its name says too little (troy ounces)\n"
      "  -l, --list            list the conversions by group\n"
      "  -h, --help            show this help\n"
      "  -V, --version         show the version\n"
      "\n"
      "Without a number, numbers are read from standard input, one a line, and each is\n"
      "answered on a line of its own. Exit status: 0 when every number was converted, 1 when\n"
      "a number is none or is too large, 2 when the query, an option or the input cannot be\n"
      "read or the output cannot be written.\n";

struct Options
{
    const conversion::Precision *precision = &conversion::kPrecisions[conversion::kStartPrecision];
    bool unit = false;
    std::optional<std::string> type;
    std::vector<std::string_view> operands;
};

// Standard output and input through the C library alone: the C++ streams' start-up (their
// locale above all) took longer than the whole answer.
void write(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

enum class Read { Line, End, Failed };

// The next line of standard input, without its line break. A line cut short by a read error is
// not answered: the error ends the reading.
Read readLine(std::string &line)
{
    line.clear();
    int c;
    while ((c = std::getc(stdin)) != EOF && c != '\n')
        line += static_cast<char>(c);
    if (c == EOF && std::ferror(stdin))
        return Read::Failed;
    return c != EOF || !line.empty() ? Read::Line : Read::End;
}

// The longest piece of the user's text an error line quotes, in characters.
constexpr std::size_t kQuotedCharacters = 60;

// The length of the well-formed UTF-8 sequence that starts at text[at]; 0 for none.
std::size_t sequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [text](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byte(at);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    }
    // No overlong form, no surrogate, nothing past U+10FFFF.
    const unsigned char second = byte(at + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)
        || (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
        return 0;
    return length;
}

// The user's text as an error line quotes it: cut after kQuotedCharacters characters with
// "..." in place of the rest, and every control character (C0, DEL, C1) and every byte that is
// no UTF-8 shown as an escape ("\e", "\x07", "\xc2\x9b", "\xff"), so that neither a huge line
// nor a terminal's control sequence reaches the terminal whole. A backslash is doubled, so a
// quote reads one way.
std::string quoted(std::string_view text)
{
    constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    const auto escape = [&](std::string_view bytes) {
        for (char b : bytes) {
            const auto c = static_cast<unsigned char>(b);
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 0xF];
        }
    };
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == kQuotedCharacters) {
            shown += "...";
            break;
        }
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (c == 0x1B)
                shown += "\\e";
            else if (c == '\\')
                shown += "\\\\";
            else if (c < 0x20 || c == 0x7F)
                escape(text.substr(at, 1));
            else
                shown += static_cast<char>(c);
            ++at;
            continue;
        }
        const std::size_t length = sequenceLength(text, at);
        const bool c1 = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
        if (length == 0 || c1)
            escape(text.substr(at, length == 0 ? 1 : length));
        else
            shown += text.substr(at, length);
        at += length == 0 ? 1 : length;
    }
    return shown;
}

// An error line: the program's name, then the message's pieces.
int fail(int status, std::initializer_list<std::string_view> message)
{
    std::string line(kProgram);
    line += ": ";
    for (std::string_view piece : message)
        line += piece;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    return status;
}

std::string namesJoined(const std::vector<std::string_view> &names, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? last : ", ";
        text += names[i];
    }
    return text;
}

int refuse(const conversion::QueryRefusal &refusal, std::string_view query)
{
    using Kind = conversion::QueryRefusal::Kind;
    switch (refusal.kind) {
    case Kind::Unreadable:
        return fail(kUnreadable, {"cannot read \"", quoted(query),
                                  "\": give a number, a unit and a target unit, as in "
                                  "\"10 ft to m\""});
    case Kind::UnknownUnit:
        if (refusal.names.empty())
            return fail(kUnreadable, {"unknown unit \"", quoted(refusal.word), "\""});
        return fail(kUnreadable, {"unknown unit \"", quoted(refusal.word),
                                  "\"; nearest: ", namesJoined(refusal.names, ", ")});
    case Kind::AmbiguousUnit:
        return fail(kUnreadable, {"\"", quoted(refusal.word), "\" may be ",
                                  namesJoined(refusal.names, " or "), "; name one"});
    case Kind::NotACataloguePair:
        return fail(kUnreadable, {"no conversion from ", refusal.names[0], " to ", refusal.names[1],
                                  " (mensura-convert --list shows them)"});
    case Kind::NotNumeric:
        return fail(kNumberFailed, {"\"", quoted(refusal.word), "\" is not a number"});
    case Kind::InputError:
        return fail(kNumberFailed, {"\"", quoted(refusal.word),
                                    "\" cannot be converted: the number or its result is "
                                    "too large"});
    }
    return kUnreadable;
}

// What the catalogue's unit of a type is where its name says too little, empty for most.
std::string_view typeNote(const conversion::ConversionType &type)
{
    const std::string_view source = conversion::unitNote(type.sourceUnit);
    return source.empty() ? conversion::unitNote(type.targetUnit) : source;
}

int answer(const conversion::QueryResult &result, std::string_view query, const Options &options)
{
    if (const auto *refusal = std::get_if<conversion::QueryRefusal>(&result))
        return refuse(*refusal, query);
    const auto &answered = std::get<conversion::QueryAnswer>(result);
    std::string line = conversion::readerNumber(answered.result);
    if (options.unit) {
        const bool one = conversion::readsAsOne(line);
        line += ' ';
        line += one ? conversion::singularName(answered.targetUnit) : answered.targetUnit;
        if (const std::string_view note = typeNote(
                *conversion::findType(answered.code, answered.index));
            !note.empty()) {
            line += " (";
            line += note;
            line += ')';
        }
    }
    line += '\n';
    write(line);
    return kAnswered;
}

// Numbers from standard input by one type: each line a number, a line break at its end, and a
// carriage return before it, left out; empty lines are passed over. A number that fails is
// reported and the reading goes on; a read error ends it. Each answer is out before the next
// line is read, so that a program that waits for it before writing the next number gets it.
int answerLines(const conversion::ConversionType &type, const Options &options, char decimal)
{
    int status = kAnswered;
    std::string line;
    Read read;
    while ((read = readLine(line)) == Read::Line) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        const int lineStatus = answer(
            conversion::convertNumber(type, line, *options.precision, decimal), line, options);
        if (lineStatus != kAnswered)
            status = lineStatus;
        std::fflush(stdout);
    }
    if (read == Read::Failed)
        return fail(kUnreadable, {"cannot read the input"});
    return status;
}

void list()
{
    for (const conversion::Group &group : conversion::groups()) {
        write(conversion::stringText(group.stringNumber));
        write("\n");
        for (int index = 0; index < group.typeCount; ++index) {
            write("  ");
            write(conversion::stringText(group.code + index));
            if (const std::string_view note = typeNote(*conversion::findType(group.code, index));
                !note.empty()) {
                write(" (");
                write(note);
                write(")");
            }
            write("\n");
        }
    }
}

std::string joined(const std::vector<std::string_view> &words)
{
    std::string text;
    for (std::string_view word : words) {
        if (!text.empty())
            text += ' ';
        text += word;
    }
    return text;
}

// A number operand such as "-40" or "-.5" is no option, nor is the connector "->".
bool isOption(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9')
           && argument[1] != '.' && argument[1] != ',' && argument != "->";
}

int run(int argc, char **argv)
{
    Options options;
    bool operandsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (operandsOnly || !isOption(argument)) {
            options.operands.push_back(argument);
            continue;
        }
        std::string_view name = argument;
        std::optional<std::string_view> value;
        if (const std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        const auto takeValue = [&]() -> std::optional<std::string_view> {
            if (value)
                return value;
            if (i + 1 < argc)
                return std::string_view(argv[++i]);
            return std::nullopt;
        };
        if (name == "--") {
            operandsOnly = true;
        } else if (name == "-h" || name == "--help") {
            write(kUsage);
            return kAnswered;
        } else if (name == "-V" || name == "--version") {
            write(kProgram);
            write(" " MENSURA_VERSION "\n");
            return kAnswered;
        } else if (name == "-l" || name == "--list") {
            list();
            return kAnswered;
        } else if (name == "-u" || name == "--unit") {
            options.unit = true;
        } else if (name == "-p" || name == "--precision") {
            const std::optional<std::string_view> digits = takeValue();
            if (!digits || digits->size() != 1 || (*digits)[0] < '2' || (*digits)[0] > '7')
                return fail(kUnreadable, {"--precision takes a number of decimal places, 2 to 7"});
            options.precision = &conversion::kPrecisions[std::size_t((*digits)[0] - '2')];
        } else if (name == "-t" || name == "--type") {
            const std::optional<std::string_view> text = takeValue();
            if (!text)
                return fail(kUnreadable,
                            {"--type takes a conversion's name, as in \"Feet to Meters\""});
            options.type = std::string(*text);
        } else {
            return fail(kUnreadable, {"unknown option \"", quoted(argument), "\" (try --help)"});
        }
    }

    // The separator is decided as the window decides it, from the locale's name; the C library's
    // locales (which may not be generated) play no part.
    const char decimal = conversion::userDecimalSeparator();
    const std::string query = joined(options.operands);
    if (options.type) {
        const conversion::ConversionType *type = conversion::findTypeByText(*options.type);
        if (!type)
            return fail(kUnreadable, {"no conversion named \"", quoted(*options.type),
                                      "\" (mensura-convert --list shows them)"});
        if (options.operands.empty())
            return answerLines(*type, options, decimal);
        return answer(conversion::convertNumber(*type, query, *options.precision, decimal), query,
                      options);
    }
    if (options.operands.empty())
        return fail(kUnreadable, {"no conversion given (try --help)"});

    const conversion::QueryResult result = conversion::answerQuery(query, *options.precision,
                                                                   decimal);
    // A query without a number in front names the units for numbers from standard input.
    const auto *refusal = std::get_if<conversion::QueryRefusal>(&result);
    if (refusal && refusal->kind == conversion::QueryRefusal::Kind::Unreadable
        && !refusal->word.empty() && query.starts_with(refusal->word)) {
        const auto pair = conversion::findUnitPair(query);
        if (std::holds_alternative<const conversion::ConversionType *>(pair))
            return answerLines(*std::get<const conversion::ConversionType *>(pair), options,
                               decimal);
        // "abc ft m": the units follow a first word that is no number.
        const std::string_view rest = std::string_view(query).substr(refusal->word.size());
        if (std::holds_alternative<const conversion::ConversionType *>(
                conversion::findUnitPair(rest)))
            return refuse({conversion::QueryRefusal::Kind::NotNumeric, refusal->word, {}}, query);
        return refuse(std::get<conversion::QueryRefusal>(pair), query);
    }
    return answer(result, query, options);
}

} // namespace

int main(int argc, char **argv)
{
    const int status = run(argc, argv);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail(kUnreadable, {"cannot write the output"});
    return status;
}
