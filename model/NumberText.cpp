#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// Writes v in fixed notation from its significant digits: at most maxDigits,
// the fewest that read back as the same value.
template <typename T>
int FormatShortest(char* out, T v, int maxDigits) {
    if (std::isnan(v)) {
        std::memcpy(out, "NaN", 3);
        return 3;
    }
    if (std::isinf(v)) {
        if (v < 0) {
            std::memcpy(out, "-Infinity", 9);
            return 9;
        }
        std::memcpy(out, "Infinity", 8);
        return 8;
    }
    if (v == 0) {
        out[0] = '0';
        return 1;
    }
    char sci[64];
    auto r = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific);
    // Count the mantissa's digits; fall back to maxDigits when the shortest
    // round-trip form needs more.
    auto digitsIn = [](const char* b, const char* e) {
        int n = 0;
        for (const char* p = b; p < e && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9') ++n;
        return n;
    };
    if (digitsIn(sci, r.ptr) > maxDigits)
        r = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, maxDigits - 1);
    // Split into sign, digit string and exponent.
    const char* p = sci;
    const char* end = r.ptr;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    char digits[40];
    int nd = 0;
    while (p < end && *p != 'e') {
        if (*p >= '0' && *p <= '9') digits[nd++] = *p;
        ++p;
    }
    int exponent = 0;
    if (p < end && *p == 'e') std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    while (nd > 1 && digits[nd - 1] == '0') --nd;  // no trailing zeros
    if (nd == 1 && digits[0] == '0') {
        out[0] = '0';
        return 1;
    }
    int n = 0;
    if (negative) out[n++] = '-';
    // The value is 0.d1d2d3... * 10^(exponent + 1).
    const int pointPos = exponent + 1;  // digits before the decimal point
    if (pointPos <= 0) {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = 0; i < -pointPos; ++i) out[n++] = '0';
        for (int i = 0; i < nd; ++i) out[n++] = digits[i];
    } else {
        for (int i = 0; i < pointPos; ++i) out[n++] = i < nd ? digits[i] : '0';
        if (nd > pointPos) {
            out[n++] = '.';
            for (int i = pointPos; i < nd; ++i) out[n++] = digits[i];
        }
    }
    return n;
}

// Longest text FormatShortest can write: sign, "0.", up to 45 zeros, 15 digits
// for floats' smallest values; doubles need far more, so they get a larger buffer.
constexpr int kDoubleBuffer = 400;

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Length of the number at the start of s: "-"? digits ("." digits)?; 0 if none.
qsizetype NumberPrefix(QStringView s) {
    qsizetype i = 0;
    if (i < s.size() && s[i] == QLatin1Char('-')) ++i;
    const qsizetype intStart = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == intStart) return 0;
    if (i + 1 < s.size() && s[i] == QLatin1Char('.') && IsDigit(s[i + 1])) {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
    }
    return i;
}

// Converts a number text of the NumberPrefix form. A text too large for T
// gives infinity (so the readers refuse it); one too small gives zero.
template <typename T>
T ToNumber(QStringView s) {
    char small[128] = {};
    QByteArray big;
    const char* b = small;
    const qsizetype n = s.size();
    if (n >= qsizetype(sizeof small)) {
        big = s.toLatin1();
        b = big.constData();
    } else {
        for (qsizetype i = 0; i < n; ++i) small[i] = char(s[i].unicode());
    }
    T v = 0;
    const auto r = std::from_chars(b, b + n, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow when a digit other than 0 comes before the point.
        const char* p = b + (n > 0 && b[0] == '-' ? 1 : 0);
        bool large = false;
        for (; p < b + n && *p != '.'; ++p)
            if (*p != '0') large = true;
        const T magnitude = large ? std::numeric_limits<T>::infinity() : T(0);
        v = (n > 0 && b[0] == '-') ? -magnitude : magnitude;
    }
    return v;
}

double ToDouble(QStringView s) { return ToNumber<double>(s); }
float ToFloat(QStringView s) { return ToNumber<float>(s); }

}  // namespace

namespace {

// Whole numbers below 10^maxDigits are written digit by digit: every digit is
// needed to read back as the same value, so this is the shortest form too.
// Counts and keys of documents are written this way, many thousands at a time.
template <typename T>
bool FormatWhole(char* out, T v, int maxDigits, int& length) {
    const T limit = maxDigits == 7 ? T(1e7) : T(1e15);
    if (!(v > -limit && v < limit) || v != T(static_cast<long long>(v))) return false;
    long long n = static_cast<long long>(v);
    if (n == 0) {
        out[0] = '0';
        length = 1;
        return true;
    }
    char digits[20];
    int nd = 0;
    const bool negative = n < 0;
    if (negative) n = -n;
    while (n > 0) {
        digits[nd++] = char('0' + n % 10);
        n /= 10;
    }
    int len = 0;
    if (negative) out[len++] = '-';
    while (nd > 0) out[len++] = digits[--nd];
    length = len;
    return true;
}

}  // namespace

int NumberTextTo(char* buf, float v) {
    int n = 0;
    if (FormatWhole(buf, v, 7, n)) return n;
    return FormatShortest(buf, v, 7);
}

int NumberTextTo(char* buf, double v) {
    int n = 0;
    if (FormatWhole(buf, v, 15, n)) return n;
    return FormatShortest(buf, v, 15);
}

QString NumberText(float v) {
    char buf[128];
    return QString::fromLatin1(buf, NumberTextTo(buf, v));
}

QString NumberText(double v) {
    char buf[kDoubleBuffer];
    return QString::fromLatin1(buf, NumberTextTo(buf, v));
}

bool ParseNumber(QStringView text, double& out) {
    if (text.isEmpty() || NumberPrefix(text) != text.size()) return false;
    out = ToDouble(text);
    return std::isfinite(out);
}

bool ParseNumber(QStringView text, float& out) {
    if (text.isEmpty() || NumberPrefix(text) != text.size()) return false;
    out = ToFloat(text);
    return std::isfinite(out);
}

double LeadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    const QStringView rest = text.mid(i);
    const qsizetype n = NumberPrefix(rest);
    if (n == 0) return 0;
    const double v = ToDouble(rest.left(n));
    return std::isfinite(v) ? v : 0;
}

QString PairText(float x, float y) {
    char buf[260];
    int n = NumberTextTo(buf, x);
    buf[n++] = ',';
    n += NumberTextTo(buf + n, y);
    return QString::fromLatin1(buf, n);
}

QString PairText(double x, double y) { return NumberText(x) + QLatin1Char(',') + NumberText(y); }

bool ReadPair(QStringView text, float& x, float& y) {
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) return false;
    float a = 0, b = 0;
    if (!ParseNumber(text.left(comma), a) || !ParseNumber(text.mid(comma + 1), b)) return false;
    x = a;
    y = b;
    return true;
}
