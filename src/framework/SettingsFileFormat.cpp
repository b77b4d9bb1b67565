/*
 * Converts between a settings map and the text of a settings file, in both directions.
 * ParseSettingsFile walks the text line by line. It keeps the section prefix from the last header
 * and decodes each key with UnescapedName and each value with ValueText. FormatSettingsFile walks
 * the map in key order, splits each key at its first '/' into section and name, and writes them
 * through EscapedName and QuotedText. The helpers come in pairs: EscapedName is undone by
 * UnescapedName and QuotedText by UnquotedText, both using AppendHex and HexByte for their
 * two-digit forms.
 */
#include "SettingsFileFormat.h"

#include <QList>
#include <QString>

#include <optional>

namespace {

// The bytes a section or key name keeps as they are; every other byte, each byte of a multi-byte
// UTF-8 character included, becomes %XX.
bool IsPlainNameByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

// Value of one hex digit in either case, or -1 for any other byte, which callers test to reject
// the pair.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Two hex digits at the start of text, as one byte.
std::optional<char> HexByte(QByteArrayView text) {
    if (text.size() < 2 || HexValue(text[0]) < 0 || HexValue(text[1]) < 0)
        return std::nullopt;
    // Example: "2F" gives 2 * 16 + 15 = 47.
    return static_cast<char>(HexValue(text[0]) * 16 + HexValue(text[1]));
}

void AppendHex(QByteArray& out, char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Unsigned, so a UTF-8 byte such as 0xC3 picks "C" and "3" instead of shifting a negative
    // char.
    const auto b = static_cast<unsigned char>(byte);
    out += digits[b >> 4];
    out += digits[b & 0xF];
}

QByteArray EscapedName(const QString& name) {
    QByteArray out;
    // Escapes per UTF-8 byte: "a b" becomes "a%20b".
    for (const char c : name.toUtf8()) {
        if (IsPlainNameByte(c)) {
            out += c;
        } else {
            out += '%';
            AppendHex(out, c);
        }
    }
    return out;
}

// A '%' that is not followed by two hex digits stands for itself.
QString UnescapedName(QByteArrayView text) {
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<char> byte =
            text[i] == '%' ? HexByte(text.sliced(i + 1)) : std::nullopt;
        if (byte) {
            bytes += *byte;
            // With the loop's ++i this steps past the '%' and both digits.
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return QString::fromUtf8(bytes);
}

QByteArray QuotedText(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Other control bytes and DEL become \xHH; the unsigned cast lets UTF-8 bytes of 0x80
            // and above through raw.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                out += "\\x";
                AppendHex(out, c);
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

// The text between the quotes, which must end the value; nothing when damaged.
std::optional<QString> UnquotedText(QByteArrayView value) {
    // A lone '"' has size 1, so the two quotes must be distinct bytes; two quotes alone give an
    // empty text.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return std::nullopt;
    const QByteArrayView inner = value.sliced(1, value.size() - 2);
    QByteArray bytes;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const char c = inner[i];
        // An unescaped quote inside means the text ended early and something follows it.
        if (c == '"')
            return std::nullopt;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        // A backslash as the last inner byte escapes nothing.
        if (++i == inner.size())
            return std::nullopt;
        switch (inner[i]) {
        case '\\':
            bytes += '\\';
            break;
        case '"':
            bytes += '"';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'x': {
            const std::optional<char> byte = HexByte(inner.sliced(i + 1));
            if (!byte)
                return std::nullopt;
            bytes += *byte;
            // Steps over the two digits after 'x'.
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return QString::fromUtf8(bytes);
}

std::optional<QString> ValueText(QByteArrayView value) {
    // Only a leading quote selects quoted parsing; any other value, such as 42 or a bare word, is
    // taken whole.
    if (value.startsWith('"'))
        return UnquotedText(value);
    return QString::fromUtf8(value);
}

// "[Section]" gives "Section/", "[]" the top level; anything else is broken.
std::optional<QString> SectionPrefix(QByteArrayView header) {
    if (!header.endsWith(']'))
        return std::nullopt;
    // Strips both brackets; the caller has already checked the leading '['.
    const QByteArrayView name = header.sliced(1, header.size() - 2);
    if (name.isEmpty())
        return QString();
    if (name.contains('[') || name.contains(']'))
        return std::nullopt;
    return UnescapedName(name) + '/';
}

} // namespace

QSettings::SettingsMap ParseSettingsFile(QByteArrayView text) {
    if (text.startsWith("\xEF\xBB\xBF")) // byte order mark
        text = text.sliced(3);
    QSettings::SettingsMap values;
    std::optional<QString> prefix = QString(); // nothing while under a broken header
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        // trimmed() also drops the '\r' of a CRLF line ending.
        const QByteArrayView line = text.first(end < 0 ? text.size() : end).trimmed();
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // A broken header leaves prefix empty, so its keys are dropped until the next good
            // header.
            prefix = SectionPrefix(line);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // equals <= 0 rejects lines with no '=' and lines that start with it, which would have an
        // empty key.
        if (!prefix || equals <= 0)
            continue;
        const QString key = UnescapedName(line.first(equals).trimmed());
        const std::optional<QString> value = ValueText(line.sliced(equals + 1).trimmed());
        // A later duplicate key replaces the earlier one in the map.
        if (!key.isEmpty() && value)
            values.insert(*prefix + key, *value);
    }
    return values;
}

QByteArray FormatSettingsFile(const QSettings::SettingsMap& values) {
    QByteArray out;
    QString section;
    bool first = true;
    // The map iterates in key order, so a section's keys are contiguous, but top-level keys sort
    // among the sections and can produce several "[]" headers, which parsing merges back.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf('/');
        // With no slash, slash stays -1 and sliced(0) keeps the whole key; only the first slash
        // splits, so "A/b/c" is section "A" with key "b/c", written b%2Fc.
        const QString keySection = slash < 0 ? QString() : it.key().first(slash);
        const QString key = it.key().sliced(slash + 1);
        // first forces a header even when the first keys are top-level, which writes "[]".
        if (first || keySection != section) {
            if (!first)
                out += '\n';
            out += '[' + EscapedName(keySection) + "]\n";
            section = keySection;
            first = false;
        }
        out += EscapedName(key) + '=';
        // Only Int variants are written bare; everything else, numbers of other types included,
        // goes through toString() into quotes, and parsing returns every value as text.
        out += it.value().typeId() == QMetaType::Int ? QByteArray::number(it.value().toInt())
                                                     : QuotedText(it.value().toString());
        out += '\n';
    }
    return out;
}
