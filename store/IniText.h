#pragma once
// How INI text falls into lines, sections and keys: the one set of rules for
// the INI layer's index and writer (IniFile) and for readers that go through
// a whole file in one pass (the coordinate document reader). The rules are
// those listed at the top of IniFile.h.

#include <QByteArrayView>
#include <QtGlobal>

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace IniFile {

// Lower-case of a byte for name matching: ASCII letters and the Latin-1
// capitals 0xC0..0xDE (except the multiplication sign 0xD7).
constexpr std::array<unsigned char, 256> MakeLowerTable() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        int l = c;
        if (c >= 'A' && c <= 'Z') l = c + 32;
        if (c >= 0xC0 && c <= 0xDE && c != 0xD7) l = c + 32;
        t[std::size_t(c)] = static_cast<unsigned char>(l);
    }
    return t;
}
inline constexpr std::array<unsigned char, 256> kLower = MakeLowerTable();

// True when the two names match without regard to letter case.
inline bool SameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (kLower[static_cast<unsigned char>(a[i])] != kLower[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A part of the text: the bytes [begin, end).
struct Span {
    qsizetype begin = 0, end = 0;
    qsizetype size() const { return end - begin; }
};

inline Span Trimmed(const char* d, Span s) {
    while (s.begin < s.end && IsBlank(d[s.begin])) ++s.begin;
    while (s.end > s.begin && IsBlank(d[s.end - 1])) --s.end;
    return s;
}

// One line of INI text: its content (without the line break) and where the
// next line starts.
struct LineInfo {
    enum Kind { Other, Section, Key } kind = Other;
    Span content;
    qsizetype next = 0;
    Span name;              // section or key name, trimmed
    qsizetype equals = -1;  // position of the key's first "="
    Span value;             // key value, trimmed
};

// What a byte means to the line splitter: 1 ends a line, 2 is "=".
constexpr std::array<unsigned char, 256> MakeLineTable() {
    std::array<unsigned char, 256> t{};
    t['\n'] = t['\r'] = 1;
    t['='] = 2;
    return t;
}
inline constexpr std::array<unsigned char, 256> kLineBytes = MakeLineTable();

// The first byte at or after j in d[j, n) that ends a line or, while eq
// is still -1, is "="; n when there is none. Sixteen bytes at a time where
// the processor has SSE2.
inline qsizetype NextLineByte(const char* d, qsizetype j, qsizetype n, qsizetype eq) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), equals = _mm_set1_epi8('=');
    const __m128i wanted = eq < 0 ? equals : lf;
    for (; j + 16 <= n; j += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + j));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)),
                                          _mm_cmpeq_epi8(bytes, wanted));
        if (const int mask = _mm_movemask_epi8(hits)) return j + std::countr_zero(unsigned(mask));
    }
#endif
    for (; j < n; ++j) {
        const unsigned char kind = kLineBytes[static_cast<unsigned char>(d[j])];
        if (kind == 1 || (kind == 2 && eq < 0)) return j;
    }
    return n;
}

// Calls f(LineInfo) for every line of d[0, n) until f returns false. Lines
// end in CR LF, LF or CR. Each byte is looked at once to find both the end
// of its line and the line's first "=".
template <typename F>
void ForEachLine(const char* d, qsizetype n, F&& f) {
    qsizetype i = 0;
    while (i < n) {
        qsizetype eq = -1;
        qsizetype j = NextLineByte(d, i, n, eq);
        if (j < n && d[j] == '=') {
            eq = j;
            j = NextLineByte(d, j + 1, n, eq);
        }
        LineInfo line;
        line.content = {i, j};
        line.next = j;
        if (j < n) line.next = (d[j] == '\r' && j + 1 < n && d[j + 1] == '\n') ? j + 2 : j + 1;
        const Span t = Trimmed(d, line.content);
        if (t.size() > 0 && d[t.begin] == '[') {
            qsizetype close = t.begin + 1;
            while (close < t.end && d[close] != ']') ++close;
            if (close < t.end) {
                line.kind = LineInfo::Section;
                line.name = Trimmed(d, {t.begin + 1, close});
            }
        }
        if (line.kind == LineInfo::Other && eq >= 0) {
            line.kind = LineInfo::Key;
            line.equals = eq;
            line.name = Trimmed(d, {i, eq});
            line.value = Trimmed(d, {eq + 1, j});
        }
        if (!f(line)) return;
        i = line.next;
    }
}

}  // namespace IniFile
