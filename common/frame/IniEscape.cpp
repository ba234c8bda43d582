/*
 * Swaps the separator characters of a settings line for percent codes and back, with one table
 * serving both directions.
 */
#include "frame/IniEscape.h"

namespace {

// The characters that separate fields somewhere in a settings line, and "%" itself.
const struct {
    QChar c;
    const char* code;
} kEscapes[] = {{QLatin1Char('%'), "%25"}, {QLatin1Char('|'), "%7C"}, {QLatin1Char(';'), "%3B"},
                {QLatin1Char('#'), "%23"}, {QLatin1Char('\n'), "%0A"}, {QLatin1Char('\r'), "%0D"}};

} // namespace

QString IniEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Each source character is looked at once, so the "%" of a code is not escaped again:
        // "a|b%" becomes "a%7Cb%25".
        const char* code = nullptr;
        for (const auto& e : kEscapes)
            if (c == e.c)
                code = e.code;
        if (code)
            out += QLatin1String(code);
        else
            out += c;
    }
    return out;
}

QString IniUnescape(const QString& text)
{
    // Only the codes IniEscape makes are decoded: any other "%" is the text's own.
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 2 < text.size()) {
            // Upper case lets "%7c" decode like "%7C".
            const QString code = text.mid(i, 3).toUpper();
            bool decoded = false;
            for (const auto& e : kEscapes)
                if (code == QLatin1String(e.code)) {
                    out += e.c;
                    // With the loop's own step this passes the whole code, so "%257C" gives "%7C"
                    // and not "|".
                    i += 2;
                    decoded = true;
                    break;
                }
            if (decoded)
                continue;
        }
        out += text[i];
    }
    return out;
}
