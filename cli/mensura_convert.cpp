// mensura-convert: converts a number by one of the catalogue's conversion types, named by a
// query ("10 ft to m") or by the type's list text, and writes the result as the window shows
// it. Numbers can also come from standard input, one a line. Errors are one line each on
// standard error; the exit status is 0, 1 for a number that fails, 2 for what cannot be read.

#include "conversion/catalogue.h"
#include "conversion/query.h"
#include "conversion/string_table.h"

#include <clocale>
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
      "conversions, such as \"10 ft to m\", and writes the result as Mensura shows it.\n"
      "\n"
      "  -t, --type TYPE       the conversion by its name in Mensura's list, \"Feet to Meters\"\n"
      "  -p, --precision N     decimal places, 2 to 7 (default 4)\n"
      "  -u, --unit            write the target unit's name after the result\n"
      "  -l, --list            list the conversions by group\n"
      "  -h, --help            show this help\n"
      "  -V, --version         show the version\n"
      "\n"
      "Without a number, numbers are read from standard input, one a line, and each is\n"
      "answered on a line of its own. Exit status: 0 when every number was converted, 1 when\n"
      "a number is none or is too large, 2 when the query or an option cannot be read.\n";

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

// The next line of standard input, without its line break; false at the end.
bool readLine(std::string &line)
{
    line.clear();
    int c;
    while ((c = std::getc(stdin)) != EOF && c != '\n')
        line += static_cast<char>(c);
    return c != EOF || !line.empty();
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
        return fail(kUnreadable, {"cannot read \"", query,
                                  "\": give a number, a unit and a target unit, as in "
                                  "\"10 ft to m\""});
    case Kind::UnknownUnit:
        if (refusal.names.empty())
            return fail(kUnreadable, {"unknown unit \"", refusal.word, "\""});
        return fail(kUnreadable, {"unknown unit \"", refusal.word,
                                  "\"; nearest: ", namesJoined(refusal.names, ", ")});
    case Kind::AmbiguousUnit:
        return fail(kUnreadable, {"\"", refusal.word, "\" may be ",
                                  namesJoined(refusal.names, " or "), "; name one"});
    case Kind::NotACataloguePair:
        return fail(kUnreadable, {"no conversion from ", refusal.names[0], " to ", refusal.names[1],
                                  " (mensura-convert --list shows them)"});
    case Kind::NotNumeric:
        return fail(kNumberFailed, {"\"", refusal.word, "\" is not a number"});
    case Kind::InputError:
        return fail(kNumberFailed, {"\"", refusal.word,
                                    "\" cannot be converted: the number or its result is "
                                    "too large"});
    }
    return kUnreadable;
}

int answer(const conversion::QueryResult &result, std::string_view query, const Options &options)
{
    if (const auto *refusal = std::get_if<conversion::QueryRefusal>(&result))
        return refuse(*refusal, query);
    const auto &answered = std::get<conversion::QueryAnswer>(result);
    std::string line = answered.result;
    if (options.unit) {
        line += ' ';
        line += answered.targetUnit;
    }
    line += '\n';
    write(line);
    return kAnswered;
}

// Numbers from standard input by one type: each line a number, a line break at its end, and a
// carriage return before it, left out; empty lines are passed over. A number that fails is
// reported and the reading goes on.
int answerLines(const conversion::ConversionType &type, const Options &options, char decimal)
{
    int status = kAnswered;
    std::string line;
    while (readLine(line)) {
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

// A number operand such as "-40" or "-.5" is no option.
bool isOption(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9')
           && argument[1] != '.' && argument[1] != ',';
}

// The decimal separator of the user's locale, as the conversion core takes it.
char userDecimal()
{
    std::setlocale(LC_ALL, "");
    const std::lconv *conventions = std::localeconv();
    const bool comma = conventions && conventions->decimal_point
                       && std::string_view(conventions->decimal_point) == ",";
    return comma ? ',' : '.';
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
            return fail(kUnreadable, {"unknown option \"", argument, "\" (try --help)"});
        }
    }

    const char decimal = userDecimal();
    const std::string query = joined(options.operands);
    if (options.type) {
        const conversion::ConversionType *type = conversion::findTypeByText(*options.type);
        if (!type)
            return fail(kUnreadable, {"no conversion named \"", *options.type,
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
        if (const auto *unreadable = std::get_if<conversion::QueryRefusal>(&pair))
            return refuse(*unreadable, query);
        return answerLines(*std::get<const conversion::ConversionType *>(pair), options, decimal);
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
