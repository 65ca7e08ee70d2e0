// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vcl/Format.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Width and precision of a "%W.Pf" format; a part left out keeps its printf default, width 0 and
// six decimals.
struct FloatSpec {
    int width = 0;
    int precision = 6;
};

FloatSpec parseSpec(const char* fmt)
{
    // The exception text quotes the rejected format, or "(null)" for a null pointer.
    const auto bad = [fmt] {
        return std::invalid_argument(std::string("FormatFloat: unsupported format \"")
                                     + (fmt ? fmt : "(null)") + "\"");
    };
    if (!fmt || fmt[0] != '%')
        throw bad();
    const char* p = fmt + 1;
    FloatSpec spec;
    // Reads decimal digits into out. It fails when there is no digit or once the number passes 99,
    // so "%100f" and "%.100f" are refused.
    const auto readNumber = [&p](int& out) {
        bool any = false;
        out = 0;
        while (*p >= '0' && *p <= '9') {
            out = out * 10 + (*p - '0');
            if (out > 99)
                return false;
            ++p;
            any = true;
        }
        return any;
    };
    // The width is read only when a digit follows '%', so "%.2f" keeps width 0.
    if (*p >= '0' && *p <= '9' && !readNumber(spec.width))
        throw bad();
    if (*p == '.') {
        ++p;
        if (!readNumber(spec.precision))
            throw bad();
    }
    // Nothing but a final 'f' may follow, so "%5.2lf", "%-5f" and "%5.2f " all throw.
    if (p[0] != 'f' || p[1] != '\0')
        throw bad();
    return spec;
}

} // namespace

QString FormatFloat(const char* fmt, double value)
{
    const FloatSpec spec = parseSpec(fmt);
    // Infinity and NaN skip to_chars and use Qt's own spelling, still padded to the width.
    if (!std::isfinite(value))
        return QString::number(value).rightJustified(spec.width, QLatin1Char(' '));

    // to_chars gives exactly what printf gives in the "C" locale, whatever
    // the process locale is; the separator is swapped in afterwards.
    char buf[512];
    // 512 bytes hold the longest fixed output allowed here: the largest double has 309 integer
    // digits, plus a sign, a point and at most 99 decimals. An exact half such as 0.125 with
    // "%4.2f" gives "0.12".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                   spec.precision);
    if (res.ec != std::errc())
        throw std::invalid_argument("FormatFloat: value too long to format");
    QString text = QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf));
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // Only the one '.' that to_chars writes is replaced; with precision 0 there is none, so 2.5
    // with "%3.0f" gives "  2".
    if (dot >= 0)
        text.replace(dot, 1, QLocale().decimalPoint());
    return text.rightJustified(spec.width, QLatin1Char(' '));
}
