#include "platform/qt/text_ini_format.h"

#include "platform/qt/bytes_as_text.h"

#include <QList>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include <cstring>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Where the first of two bytes is in text from position from on, or the text's size. It looks no
// further than that byte, so that finding every piece of a line or a file in turn is linear.
qsizetype findEither(QByteArrayView text, qsizetype from, char a, char b)
{
    const char *const data = text.data();
    qsizetype i = from;
    while (i < text.size() && data[i] != a && data[i] != b)
        ++i;
    return i;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" and "%UXXXX" stand for characters, a backslash for the '/' of a subgroup.
void appendUnescapedKey(QString &key, QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c == '%') {
            const bool wide = i + 1 < text.size() && text[i + 1] == 'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            int value = 0;
            bool ok = first + digits <= text.size();
            for (qsizetype d = 0; ok && d < digits; ++d) {
                const int h = hexValue(text[first + d]);
                ok = h >= 0;
                value = value * 16 + h;
            }
            if (ok) {
                key += QChar(char16_t(value));
                i = first + digits;
                continue;
            }
        }
        // Other bytes are taken as they are, as UTF-8 where they form it.
        const qsizetype end = findEither(text, i + 1, '\\', '%');
        appendTextOfBytes(key, text.sliced(i, end - i));
        i = end;
    }
}

void appendEscapedKey(QByteArray &out, QStringView key)
{
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                   || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHexDigits[c / 16];
            out += kHexDigits[c % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(c >> shift) & 0xF];
        }
    }
}

// A value: blanks before it skipped, quotes around any part of it (the quotes themselves
// dropped), backslash escapes (C's, "\xHH..." and octal), a backslash before the line's end
// continuing it on the next line, and blanks after an unquoted value dropped. Commas are part
// of the text.
void appendUnescapedValue(QString &value, QByteArrayView text)
{
    const qsizetype start = value.size();
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool quoted = false; // inside quotes now
    bool anyQuotes = false;
    qsizetype kept = start; // the end of what blanks at the end may not be chopped from
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
            anyQuotes = true;
            ++i;
            if (!quoted) {
                kept = value.size();
                while (i < text.size() && isBlank(text[i]))
                    ++i;
            }
            continue;
        }
        if (c != '\\') {
            const qsizetype end = findEither(text, i + 1, '\\', '"');
            appendTextOfBytes(value, text.sliced(i, end - i));
            i = end;
            if (quoted)
                kept = value.size();
            continue;
        }
        if (++i == text.size())
            break;
        const char e = text[i++];
        switch (e) {
        case 'a':
            value += u'\a';
            break;
        case 'b':
            value += u'\b';
            break;
        case 'f':
            value += u'\f';
            break;
        case 'n':
            value += u'\n';
            break;
        case 'r':
            value += u'\r';
            break;
        case 't':
            value += u'\t';
            break;
        case 'v':
            value += u'\v';
            break;
        case '"':
        case '?':
        case '\'':
        case '\\':
            value += QLatin1Char(e);
            break;
        case 'x':
            if (i < text.size() && hexValue(text[i]) >= 0) {
                unsigned code = 0;
                for (; i < text.size() && hexValue(text[i]) >= 0; ++i)
                    code = (code * 16 + unsigned(hexValue(text[i]))) & 0xFFFF;
                value += QChar(char16_t(code));
            }
            break;
        case '\n':
        case '\r':
            // A line continued: "\r\n" and "\n\r" end a line as one.
            if (i < text.size() && (text[i] == '\n' || text[i] == '\r') && text[i] != e)
                ++i;
            break;
        default:
            if (e >= '0' && e <= '7') {
                unsigned code = unsigned(e - '0');
                for (; i < text.size() && text[i] >= '0' && text[i] <= '7'; ++i)
                    code = (code * 8 + unsigned(text[i] - '0')) & 0xFFFF;
                value += QChar(char16_t(code));
            }
            // Any other escaped character is dropped.
            break;
        }
        kept = value.size();
    }
    if (!anyQuotes) {
        qsizetype end = value.size();
        while (end > kept && (value[end - 1] == u' ' || value[end - 1] == u'\t'))
            --end;
        value.truncate(end);
    }
    // Qt's own writer marks a text that starts with "@" by doubling it, and one that holds a
    // zero character as "@String(...)"; every other "@" notation stays the text it is.
    const QStringView written = QStringView(value).sliced(start);
    if (written.startsWith(u"@@")) {
        value.remove(start, 1);
    } else if (written.startsWith(u"@String(") && written.endsWith(u')')) {
        value.remove(start, 8);
        value.chop(1);
    }
}

void appendEscapedValue(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHex = false; // after "\0" or "\xHH", a hex digit must be escaped too
    const auto escapeHex = [&out, &escapeNextIfHex](char16_t c) {
        out += "\\x";
        out += QByteArray::number(c, 16);
        escapeNextIfHex = true;
    };
    if (text.startsWith(u'@'))
        out += '@';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeNextIfHex && c < 0x80 && hexValue(char(c)) >= 0) {
            escapeHex(c);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case u'\0':
            out += "\\0";
            escapeNextIfHex = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F || c == 0x7F) {
                escapeHex(c);
            } else if (c < 0x80) {
                out += char(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                       && text[i + 1].isLowSurrogate()) {
                out += QStringView(text).sliced(i, 2).toUtf8();
                ++i;
            } else if (standsForByte(c)) {
                // Bytes that were no UTF-8 go back as they came, unless together they would
                // read as something else (as escapes in the file can make them): then as their
                // numbers.
                qsizetype end = i + 1;
                while (end < text.size() && standsForByte(text[end].unicode()))
                    ++end;
                const QStringView raw = QStringView(text).sliced(i, end - i);
                const QByteArray bytes = bytesOfText(raw);
                if (textOfBytes(bytes) == raw) {
                    out += bytes;
                } else {
                    for (qsizetype k = i; k < end; ++k)
                        escapeHex(text[k].unicode());
                }
                i = end - 1;
            } else if (QChar::isSurrogate(c) || c == 0xFEFF) {
                // A lone half of a pair has no UTF-8, and a byte order mark is dropped where a
                // reader starts a piece of text: both go as their numbers.
                escapeHex(c);
            } else {
                out += QStringView(text).sliced(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes
        || (out.size() > start && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

} // namespace

void readTextIni(
    QByteArrayView data, QString &text,
    const std::function<void(const QString &section, qsizetype key, qsizetype value)> &took)
{
    QByteArrayView rest = data;
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    QString section; // with its '/', empty for [General]
    while (!rest.isEmpty()) {
        // One line, or more where a value's line ends in a backslash.
        qsizetype end = 0;
        for (;;) {
            end = findEither(rest, end, '\n', '\r');
            qsizetype backslashes = 0;
            while (backslashes < end && rest[end - 1 - backslashes] == '\\')
                ++backslashes;
            if (end == rest.size() || backslashes % 2 == 0)
                break;
            ++end;
            if (end < rest.size() && (rest[end] == '\n' || rest[end] == '\r')
                && rest[end] != rest[end - 1])
                ++end;
        }
        QByteArrayView line = rest.first(end);
        rest = rest.sliced(end);
        while (!rest.isEmpty() && (rest.front() == '\n' || rest.front() == '\r'))
            rest = rest.sliced(1);

        while (!line.isEmpty() && (isBlank(line.front())))
            line = line.sliced(1);
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            qsizetype close = line.indexOf(']');
            QString name;
            appendUnescapedKey(name, line.sliced(1, (close < 0 ? line.size() : close) - 1));
            if (name.compare(u"General", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare(u"%General", Qt::CaseInsensitive) == 0)
                section = QStringLiteral("General/");
            else
                section = name.isEmpty() ? QString() : name + u'/';
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        QByteArrayView keyText = line.first(equals);
        while (!keyText.isEmpty() && isBlank(keyText.back()))
            keyText.chop(1);
        const qsizetype key = text.size();
        appendUnescapedKey(text, keyText);
        if (text.size() == key)
            continue;
        const qsizetype value = text.size();
        appendUnescapedValue(text, line.sliced(equals + 1));
        took(section, key, value);
    }
}

IniEntries parseTextIni(QByteArrayView data)
{
    IniEntries entries;
    QString text;
    readTextIni(data, text,
                [&text, &entries](const QString &section, qsizetype key, qsizetype value) {
                    entries.insert(section + text.sliced(key, value - key), text.sliced(value));
                    text.truncate(key);
                });
    return entries;
}

namespace {

// Where an entry goes when written: the section whose header carries the first part of its full
// key (the whole key's first part before its first '/'), or [General] for a key that no header
// can carry (an empty part before or after that '/', or a first part that a reader takes for
// [General]), which then goes whole into [General], its '/'s written as '\\'.
struct Placed
{
    bool general = true;
    qsizetype slash = -1; // of the first '/' in the full key, section and key together
};

Placed place(const IniEntryView &e)
{
    const qsizetype size = e.section.size() + e.key.size();
    qsizetype slash = e.section.indexOf(u'/');
    if (slash < 0) {
        const qsizetype inKey = e.key.indexOf(u'/');
        slash = inKey < 0 ? -1 : e.section.size() + inKey;
    }
    if (slash <= 0 || slash == size - 1)
        return {};
    const QStringView head = slash < e.section.size() ? e.section.first(slash)
                                                      : e.key.first(slash - e.section.size());
    if (head.compare(u"General", Qt::CaseInsensitive) == 0
        || head.compare(u"%General", Qt::CaseInsensitive) == 0)
        return {};
    return {false, slash};
}

QStringView headOf(const IniEntryView &e, const Placed &p)
{
    return p.slash < e.section.size() ? e.section.first(p.slash)
                                      : e.key.first(p.slash - e.section.size());
}

// a1 + a2 against b1 + b2, as QString's operator< orders texts.
int compareJoined(QStringView a1, QStringView a2, QStringView b1, QStringView b2)
{
    qsizetype i = 0;
    const qsizetype aSize = a1.size() + a2.size();
    const qsizetype bSize = b1.size() + b2.size();
    while (i < aSize && i < bSize) {
        // The longest stretch that lies within one piece of each.
        const QStringView a = i < a1.size() ? a1.sliced(i) : a2.sliced(i - a1.size());
        const QStringView b = i < b1.size() ? b1.sliced(i) : b2.sliced(i - b1.size());
        const qsizetype n = std::min(a.size(), b.size());
        const int c = QStringView(a.first(n)).compare(b.first(n));
        if (c != 0)
            return c;
        i += n;
    }
    return aSize < bSize ? -1 : aSize > bSize ? 1 : 0;
}

} // namespace

QByteArray writeTextIni(qsizetype count, const std::function<IniEntryView(qsizetype)> &entry)
{
    // The entries by section, [General] first, as Qt writes them, and in each by full key; of
    // entries with the same full key the last is kept. An index each is all that is sorted.
    std::vector<qsizetype> order(static_cast<std::size_t>(count));
    // Where each goes, worked out once: the slash that ends its section's name, -1 for
    // [General], -2 for one too far into its key to be kept here.
    std::vector<qint32> slashes(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        order[std::size_t(i)] = i;
        const Placed p = place(entry(i));
        slashes[std::size_t(i)] = p.general                                       ? -1
                                  : p.slash <= std::numeric_limits<qint32>::max() ? qint32(p.slash)
                                                                                  : -2;
    }
    const auto placed = [&](qsizetype i, const IniEntryView &e) {
        const qint32 slash = slashes[std::size_t(i)];
        return slash == -2 ? place(e) : slash == -1 ? Placed{} : Placed{false, slash};
    };
    const auto before = [&entry, &placed](qsizetype x, qsizetype y) {
        const IniEntryView a = entry(x);
        const IniEntryView b = entry(y);
        const Placed pa = placed(x, a);
        const Placed pb = placed(y, b);
        if (pa.general != pb.general)
            return pa.general;
        if (!pa.general) {
            if (const int c = headOf(a, pa).compare(headOf(b, pb)); c != 0)
                return c < 0;
        }
        if (const int c = compareJoined(a.section, a.key, b.section, b.key); c != 0)
            return c < 0;
        return x < y;
    };
    // A file this writer wrote is in order already, up to the entries set since: those alone are
    // sorted, and merged in.
    const auto sorted = std::is_sorted_until(order.begin(), order.end(), before);
    std::sort(sorted, order.end(), before);
    std::inplace_merge(order.begin(), sorted, order.end(), before);

    QByteArray out;
    bool first = true;
    Placed current;
    QStringView currentHead;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const IniEntryView e = entry(order[n]);
        if (n + 1 < order.size()) {
            const IniEntryView next = entry(order[n + 1]);
            if (compareJoined(e.section, e.key, next.section, next.key) == 0)
                continue; // a later one of the same key follows
        }
        const Placed p = placed(order[n], e);
        const QStringView head = p.general ? QStringView() : headOf(e, p);
        if (first || p.general != current.general || (!p.general && head != currentHead)) {
            if (!out.isEmpty())
                out += '\n';
            out += '[';
            if (p.general)
                out += "General";
            else
                appendEscapedKey(out, head);
            out += "]\n";
            first = false;
            current = p;
            currentHead = head;
        }
        if (p.general) {
            appendEscapedKey(out, e.section);
            appendEscapedKey(out, e.key);
        } else if (p.slash < e.section.size()) {
            appendEscapedKey(out, e.section.sliced(p.slash + 1));
            appendEscapedKey(out, e.key);
        } else {
            appendEscapedKey(out, e.key.sliced(p.slash + 1 - e.section.size()));
        }
        out += '=';
        appendEscapedValue(out, e.value);
        out += '\n';
    }
    return out;
}

QByteArray writeTextIni(const IniEntries &entries)
{
    std::vector<IniEntries::const_iterator> items;
    items.reserve(std::size_t(entries.size()));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        items.push_back(it);
    return writeTextIni(qsizetype(items.size()), [&items](qsizetype i) {
        const auto it = items[std::size_t(i)];
        return IniEntryView{QStringView(), it.key(), it.value()};
    });
}
