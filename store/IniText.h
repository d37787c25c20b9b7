#pragma once
// How INI text falls into lines, sections and keys: the one set of rules for
// the INI layer's index and writer (IniFile) and for readers that go through
// a whole file in one pass (the coordinate document reader). The rules are
// those listed at the top of IniFile.h.

#include <QByteArrayView>
#include <QtGlobal>

#include <array>
#include <cstring>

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

// Calls f(LineInfo) for every line of d[0, n) until f returns false. Lines
// end in CR LF, LF or CR. Each byte is looked at once to find both the end
// of its line and the line's first "=".
template <typename F>
void ForEachLine(const char* d, qsizetype n, F&& f) {
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        qsizetype eq = -1;
        for (; j < n; ++j) {
            const unsigned char kind = kLineBytes[static_cast<unsigned char>(d[j])];
            if (kind == 0) continue;
            if (kind == 1) break;
            if (eq < 0) eq = j;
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
