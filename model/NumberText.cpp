#include "model/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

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

// The readers take texts of characters (QStringView) and of single bytes
// (QByteArrayView, as a document holds them) with one grammar.
char16_t CharAt(QStringView s, qsizetype i) { return s[i].unicode(); }
char16_t CharAt(QByteArrayView s, qsizetype i) { return static_cast<unsigned char>(s[i]); }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Length of the number at the start of s: "-"? digits ("." digits)?; 0 if none.
template <typename View>
qsizetype NumberPrefix(View s) {
    qsizetype i = 0;
    if (i < s.size() && CharAt(s, i) == u'-') ++i;
    const qsizetype intStart = i;
    while (i < s.size() && IsDigit(CharAt(s, i))) ++i;
    if (i == intStart) return 0;
    if (i + 1 < s.size() && CharAt(s, i) == u'.' && IsDigit(CharAt(s, i + 1))) {
        ++i;
        while (i < s.size() && IsDigit(CharAt(s, i))) ++i;
    }
    return i;
}

// Converts a number text of the NumberPrefix form in b[0, n). A text too
// large for T gives infinity (so the readers refuse it); one too small gives zero.
template <typename T>
T ToNumber(const char* b, qsizetype n) {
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
    return ToNumber<T>(b, n);
}

template <typename T>
T ToNumber(QByteArrayView s) {
    return ToNumber<T>(s.data(), s.size());
}

// Powers of ten that a float and a double hold exactly, for the quick reading below.
constexpr float kFloatPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr double kDoublePow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of a number text of the NumberPrefix form, text[begin, end),
// whose digits (all of them, before and after the point) make the whole
// number `digits` with `decimals` of them after the point; exact is false
// when that number went past what T holds exactly. A short number is one
// division of exact values, which IEEE arithmetic rounds correctly, so it
// gives what the general conversion gives.
template <typename T, typename View>
T NumberValue(View text, qsizetype begin, qsizetype end, std::uint64_t digits, int decimals, bool exact) {
    const bool negative = CharAt(text, begin) == u'-';
    if constexpr (std::is_same_v<T, float>) {
        if (exact && decimals < int(std::size(kFloatPow10))) {
            const T magnitude = T(digits) / kFloatPow10[decimals];
            return negative ? -magnitude : magnitude;
        }
    } else {
        if (exact && decimals < int(std::size(kDoublePow10))) {
            const T magnitude = T(digits) / kDoublePow10[decimals];
            return negative ? -magnitude : magnitude;
        }
    }
    return ToNumber<T>(text.sliced(begin, end - begin));
}

// Reads the number that starts at text[i]: "-"? digits ("." digits)?, in
// one pass. False when there is none there or its point has no digit
// after it; else i is just past it and out its value.
template <typename T, typename View>
bool NumberAt(View text, qsizetype& i, T& out) {
    constexpr std::uint64_t exactWhole = std::is_same_v<T, float> ? (1ull << 24) : (1ull << 53);
    const qsizetype begin = i, n = text.size();
    if (i < n && CharAt(text, i) == u'-') ++i;
    std::uint64_t digits = 0;
    bool exact = true;
    int decimals = 0;
    auto take = [&](char16_t c) {
        if (exact) digits = digits * 10 + std::uint64_t(c - u'0');
        if (digits > exactWhole) exact = false;
    };
    const qsizetype wholeStart = i;
    for (; i < n && IsDigit(CharAt(text, i)); ++i) take(CharAt(text, i));
    if (i == wholeStart) return false;
    if (i < n && CharAt(text, i) == u'.') {
        const qsizetype fractionStart = ++i;
        for (; i < n && IsDigit(CharAt(text, i)); ++i) {
            take(CharAt(text, i));
            ++decimals;
        }
        if (i == fractionStart) return false;
    }
    out = NumberValue<T>(text, begin, i, digits, decimals, exact);
    return true;
}

template <typename T, typename View>
bool ParseComplete(View text, T& out) {
    qsizetype i = 0;
    T v = 0;
    if (!NumberAt(text, i, v) || i != text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

template <typename View>
double LeadingNumberOf(View text) {
    qsizetype i = 0;
    while (i < text.size() && (CharAt(text, i) == u' ' || CharAt(text, i) == u'\t')) ++i;
    // The longest number there: "5." and "5.x" give 5.
    const View rest = text.sliced(i);
    const qsizetype n = NumberPrefix(rest);
    if (n == 0) return 0;
    qsizetype end = 0;
    double v = 0;
    NumberAt(rest.first(n), end, v);
    return std::isfinite(v) ? v : 0;
}

// The pair split at its first ",": a number, the ",", a number, and
// nothing else (a number never holds a ",", so the first one ends there).
template <typename View>
bool ReadPairOf(View text, float& x, float& y) {
    qsizetype i = 0;
    float a = 0, b = 0;
    if (!NumberAt(text, i, a) || i == text.size() || CharAt(text, i) != u',') return false;
    ++i;
    if (!NumberAt(text, i, b) || i != text.size() || !std::isfinite(a) || !std::isfinite(b)) return false;
    x = a;
    y = b;
    return true;
}

}  // namespace

namespace {

// Eight digits as one 64-bit word of ASCII bytes, the first digit in the
// lowest byte: written with one store, shifted to drop leading digits.
constexpr std::uint64_t kAsciiZeros = 0x3030303030303030ull;

void Store8(char* out, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &word, 8);
    } else {
        for (int i = 0; i < 8; ++i) out[i] = char(word >> (8 * i));
    }
}

// The eight digits of n < 10^8, zero-padded, computed in lanes of one word
// (two of four digits, then four of two, then eight of one), so that the
// divisions do not wait for one another.
std::uint64_t EightDigits(std::uint32_t n) {
    const std::uint64_t fours = std::uint64_t(n / 10000) | std::uint64_t(n % 10000) << 32;
    // x / 100 is (x * 10486) >> 20 for x below 10^4; x / 10 is (x * 103) >> 10 below 100.
    const std::uint64_t highPairs = ((fours * 10486) >> 20) & 0x0000007F0000007Full;
    const std::uint64_t pairs = ((fours - 100 * highPairs) << 16) + highPairs;
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
    return ((pairs - 10 * tens) << 8) + tens + kAsciiZeros;
}

// The number of leading zeros of the eight digits of n, 1 <= n < 10^8.
int LeadingZeroDigits(std::uint64_t digits) { return std::countr_zero(digits ^ kAsciiZeros) / 8; }
// The number of trailing zeros of the eight digits of n, 1 <= n < 10^8.
int TrailingZeroDigits(std::uint64_t digits) { return std::countl_zero(digits ^ kAsciiZeros) / 8; }

// The digits of n, most significant first; the length. out has room for 21 bytes.
int UnsignedText(char* out, unsigned long long n) {
    if (n < 10) {
        out[0] = char('0' + n);
        return 1;
    }
    if (n < 100000000) {
        const std::uint64_t digits = EightDigits(std::uint32_t(n));
        const int leading = LeadingZeroDigits(digits);
        Store8(out, digits >> (8 * leading));
        return 8 - leading;
    }
    char digits[24];
    char* p = digits + sizeof digits;
    do {
        *--p = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    const int len = int(digits + sizeof digits - p);
    std::memcpy(out, p, std::size_t(len));
    return len;
}

// Whole numbers below 10^maxDigits are written digit by digit: every digit is
// needed to read back as the same value, so this is the shortest form too.
template <typename T>
bool FormatWhole(char* out, T v, int maxDigits, int& length) {
    const T limit = maxDigits == 7 ? T(1e7) : T(1e15);
    if (!(v > -limit && v < limit) || v != T(static_cast<long long>(v))) return false;
    length = WholeNumberTextTo(out, static_cast<long long>(v));
    return true;
}

// Powers of ten up to 10^12: exact as doubles, and a float times one of them
// (or a number half a float's step from it) still fits a double's 53 bits.
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// Writes n / 10^decimals (1 <= n < 10^8, decimals at most 9), trailing
// zeros of the fraction dropped; out has room for 64 bytes.
int DecimalText(char* out, bool negative, std::uint32_t n, int decimals) {
    const std::uint64_t digits = EightDigits(n);
    const int count = 8 - LeadingZeroDigits(digits);
    const int fractionDigits = decimals - std::min(TrailingZeroDigits(digits), decimals);
    char* p = out;
    *p = '-';
    p += int(negative);
    if (count > decimals) {
        Store8(p, digits >> (8 * (8 - count)));
        p += count - decimals;
        if (fractionDigits > 0) {
            *p = '.';
            Store8(p + 1, digits >> (8 * (8 - decimals)));
            p += 1 + fractionDigits;
        }
        return int(p - out);
    }
    // Below 1: "0." and the decimals, zero-padded.
    p[0] = '0';
    p[1] = '.';
    p += 2;
    if (decimals == 9) {
        *p++ = '0';
        Store8(p, digits);
        return int(p + fractionDigits - 1 - out);
    }
    Store8(p, digits >> (8 * (8 - decimals)));
    return int(p + fractionDigits - out);
}

// The NumberText of a float that is not whole, with 0.001 <= |v| < 10^7 (the
// values of pictures), in exact double arithmetic instead of through a
// general float-to-text conversion: the same text in a few multiplications.
//
// The numbers that read back as v form its rounding interval [lo, hi]. The
// shortest text is the decimal in it with the fewest digits, the one nearest
// v among equals; when it needs more than seven digits, the text is v
// rounded to seven. Scaled so that seven digits are whole (x = v * 10^places),
// the interval is at most 1.2 wide: it holds at most two whole numbers. With
// none, no text of seven digits reads back as v; else the shortest is the
// one of them that ends in zeros (both cannot), or the one nearer x.
// False where a tie would have to be broken (x exactly halfway): the
// caller then takes the general way. (Compared once with the general way
// for every one of the 2^32 floats: the same text for each.)
bool FormatFloatFast(char* out, float v, int& length) {
    const double a = std::fabs(double(v));
    if (!(a >= 1e-3 && a < 1e7)) return false;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const std::uint32_t mantissa = bits & 0x7FFFFFu;
    const int exponent = int((bits >> 23) & 0xFFu) - 127;
    // Half the step to the neighbours, 2^(e - 24) for a float of 2^e times
    // 1.m; at a power of two the neighbour below is nearer.
    const std::uint64_t halfBits = std::uint64_t(exponent - 24 + 1023) << 52;
    double halfUp = 0;
    std::memcpy(&halfUp, &halfBits, sizeof halfUp);
    const double halfDown = mantissa == 0 ? halfUp / 2 : halfUp;
    const double lo = a - halfDown, hi = a + halfUp;  // exact: 25 bits
    // An even float also takes the numbers exactly on its bounds.
    const bool bounds = (mantissa & 1u) == 0;
    // The first digit stands at 10^p with 10^p <= a < 10^(p + 1): p is
    // floor(e log10 2) or one more. a * 1000 is exact, and so is its
    // comparison with a whole power of ten.
    int p = (exponent * 1233) >> 12;  // 1233 / 4096 is log10 2 to within 5e-6
    if (p >= -4 && p <= 8 && a * 1e3 >= kPow10[p + 4]) ++p;
    if (p < -3 || p > 6) return false;
    const int places = 6 - p;
    const double scale = kPow10[places];
    // Exact products (at most 25 + 21 bits), all below 2^24.
    const double l = lo * scale, h = hi * scale, x = a * scale;
    long long first = static_cast<long long>(l);
    if (double(first) < l || (!bounds && double(first) == l)) ++first;
    long long last = static_cast<long long>(h);
    if (!bounds && double(last) == h) --last;
    const long long below = static_cast<long long>(x);
    const double fraction = x - double(below);
    long long n = fraction > 0.5 ? below + 1 : below;
    if (first > last) {
        if (fraction == 0.5) return false;
    } else if (first == last) {
        n = first;
    } else if (last == first + 1) {
        if (first % 10 == 0) {
            n = first;
        } else if (last % 10 == 0) {
            n = last;
        } else {
            if (fraction == 0.5 && below == first) return false;
            n = std::clamp(n, first, last);
        }
    } else {
        return false;
    }
    length = DecimalText(out, v < 0, std::uint32_t(n), places);
    return true;
}

}  // namespace

int WholeNumberTextTo(char* buf, long long n) {
    if (n < 0) {
        buf[0] = '-';
        // The magnitude of the most negative number as unsigned.
        return 1 + UnsignedText(buf + 1, 0ull - static_cast<unsigned long long>(n));
    }
    return UnsignedText(buf, static_cast<unsigned long long>(n));
}

int NumberTextTo(char* buf, float v) {
    int n = 0;
    if (FormatWhole(buf, v, 7, n)) return n;
    if (FormatFloatFast(buf, v, n)) return n;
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

bool ParseNumber(QStringView text, double& out) { return ParseComplete(text, out); }
bool ParseNumber(QStringView text, float& out) { return ParseComplete(text, out); }
bool ParseNumber(QByteArrayView text, double& out) { return ParseComplete(text, out); }
bool ParseNumber(QByteArrayView text, float& out) { return ParseComplete(text, out); }

double LeadingNumber(QStringView text) { return LeadingNumberOf(text); }
double LeadingNumber(QByteArrayView text) { return LeadingNumberOf(text); }

QString PairText(float x, float y) {
    char buf[260];
    int n = NumberTextTo(buf, x);
    buf[n++] = ',';
    n += NumberTextTo(buf + n, y);
    return QString::fromLatin1(buf, n);
}

QString PairText(double x, double y) { return NumberText(x) + QLatin1Char(',') + NumberText(y); }

bool ReadPair(QStringView text, float& x, float& y) { return ReadPairOf(text, x, y); }
bool ReadPair(QByteArrayView text, float& x, float& y) { return ReadPairOf(text, x, y); }
