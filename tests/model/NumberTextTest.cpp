/*
 * Numbers are turned into text and back, and each result is held against something computed
 * another way: a table of expected texts, std::to_string, DocumentReference::NumberText or
 * std::from_chars. The writing side covers QString results and the forms that fill a caller's
 * buffer; the reading side takes each text both as characters and as bytes, since both forms must
 * agree. Texts are plain decimals without an exponent, rounded to seven significant digits for a
 * float and fifteen for a double. Pairs build on the same texts, joined by one comma. The tests
 * share no state beyond the small helpers at the top, so they can run in any order.
 */
#include "model/NumberText.h"

#include "support/DocumentReference.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {
std::string S(const QString& s) { return s.toStdString(); }

// NumberTextTo returns the length it wrote, and the string is cut by that length, so no closing
// zero is needed in the buffer. 64 characters are enough: the longest float text has a sign, "0.",
// 44 zeros and seven digits, 54 in all.
std::string TextTo(float v) {
    char buf[64];
    return std::string(buf, std::size_t(NumberTextTo(buf, v)));
}

// The bits are copied rather than read through a cast pointer, which the language's aliasing rules
// forbid. Any 32-bit pattern may come in, including those of NaN and infinity.
float FromBits(std::uint32_t bits) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
}  // namespace

TEST(NumberText, FloatsTakeTheShortestTextOfAtMostSevenDigits) {
    // Where seven digits are not enough the text is rounded: 1.2345678 ends in 68, and 16777216,
    // with eight digits, becomes 1677722 and a filling zero. Zeros after the point are dropped, so
    // 100000.01 rounds to 100000.0 and is written 100000. Negative zero loses its sign.
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},          {-0.5f, "-0.5"},          {3.0f, "3"},           {12.5f, "12.5"},
        {-0.0f, "0"},           {0.0f, "0"},              {1e7f, "10000000"},    {0.3f, "0.3"},
        {-3.0f, "-3"},          {100.0f, "100"},          {1234.567f, "1234.567"}, {0.1234567f, "0.1234567"},
        {-98.76543f, "-98.76543"}, {1.2345678f, "1.234568"}, {100000.01f, "100000"}, {1e-7f, "0.0000001"},
        {-2.5e-5f, "-0.000025"}, {16777216.0f, "16777220"}, {3.4028235e38f, "340282300000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S(NumberText(c.v)), c.text);
    }
}

TEST(NumberText, DoublesTakeTheShortestTextOfAtMostFifteenDigits) {
    // A float widened to double shows its own error within fifteen digits, hence 0.100000001490116
    // for 0.1f. Whole numbers longer than fifteen digits are rounded and filled with zeros:
    // 1234567890123456789 keeps 123456789012346 and gets four zeros.
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},  // 0.30000000000000004 needs 17 digits
        {1.0 / 3.0, "0.333333333333333"},
        {double(0.1f), "0.100000001490116"},
        {270.0, "270"},
        {-0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456789.0, "1234567890123460000"},
        {-7.25, "-7.25"},
        {1e-5, "0.00001"},
        {2.0 / 3.0 * 100, "66.6666666666667"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S(NumberText(c.v)), c.text);
    }
}

TEST(NumberText, WholeNumbersAreTheirDigits) {
    // Counts, keys and line numbers of documents: written digit by digit.
    for (long long n = -9999999; n <= 9999999; n += 9973) {
        // Up to 9999999 a whole number lies below 2^24, so the float holds it exactly and seven
        // digits write all of it.
        ASSERT_EQ(S(NumberText(float(n))), std::to_string(n));
        // The products reach 999999900000007, fifteen digits and below 2^53, so the double is
        // exact as well and its last digit 7 must survive.
        ASSERT_EQ(S(NumberText(double(n) * 100000000 + 7)), std::to_string(n * 100000000 + 7));
    }
    for (long long n : {0LL, 1LL, 9LL, 10LL, 32767LL, 9999999LL, -9999999LL}) EXPECT_EQ(S(NumberText(float(n))), std::to_string(n));
    EXPECT_EQ(S(NumberText(999999999999999.0)), "999999999999999");
    // Sixteen digits long, but with one significant digit, so nothing is rounded away.
    EXPECT_EQ(S(NumberText(1e15)), "1000000000000000");
}

// The writer takes a quicker way for the values of pictures (0.001 to 10^7,
// not whole); the texts stay those of the rule. Checked on the values that
// test its edges: every float near a power of ten (where the first digit
// moves) and a power of two (where the interval of the values that read back
// is lopsided), values exactly halfway between two seven-digit texts, the
// snapped values of a picture, and a spread of random floats of every size.
TEST(NumberText, FloatTextsAreTheShortestOfAtMostSevenDigitsWhateverTheWay) {
    std::vector<float> values;
    // Adds the centre and its nearest representable neighbours, going one float down and one up at
    // each step: 2 * steps + 1 values, so 601 for 300 steps.
    auto around = [&](float centre, int steps) {
        float down = centre, up = centre;
        for (int i = 0; i < steps; ++i) {
            values.push_back(down = std::nextafter(down, -HUGE_VALF));
            values.push_back(up = std::nextafter(up, HUGE_VALF));
        }
        values.push_back(centre);
    };
    for (int k = -5; k <= 8; ++k) around(float(std::pow(10.0, k)), 300);
    for (int k = -12; k <= 25; ++k) around(std::ldexp(1.0f, k), 40);
    // Halfway between two seven-digit texts: x.5 above 10^6, x.25 and x.75 above 2^21.
    for (float v : {1234567.5f, 1000000.5f, 9999998.5f, 2097152.25f, 3000000.25f, 4194303.75f, 8388607.5f})
        around(v, 3);
    // The range is -100 to 100 in steps of 0.05.
    for (int i = -2000; i <= 2000; ++i) {
        values.push_back(float(i) / 20);                 // one decimal and halves, as snapped
        values.push_back(float(i) / 20 + 0.05f);         // sums that need eight digits
        values.push_back(float(i) * 0.1f + 0.01f * float(i % 10));
    }
    // A fixed seed gives the same bits at every run, so a failure can be repeated. The two
    // distributions below may turn them into other values with another standard library.
    std::mt19937 rng(19);
    for (int i = 0; i < 300000; ++i) {
        values.push_back(FromBits(std::uint32_t(rng())));  // every size, NaN and infinity too
        values.push_back(std::uniform_real_distribution<float>(-1e7f, 1e7f)(rng));
        values.push_back(std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng));
    }
    int checked = 0;
    for (const float v : values) {
        // NaN and infinity are not put to the reference; here the two writers only have to agree
        // with each other.
        if (std::isnan(v) || std::isinf(v)) {
            EXPECT_EQ(TextTo(v), S(NumberText(v)));
            continue;
        }
        // The bits are printed because a float shown in decimal could be rounded and would not
        // identify the failing value.
        ASSERT_EQ(TextTo(v), DocumentReference::NumberText(v)) << "bits " << std::hex << std::bit_cast<std::uint32_t>(v);
        ++checked;
    }
    // Guards against a loop that skips too much. About 923,500 values are collected, 900,000 of
    // them random, and only the NaN and infinite patterns, about one in 256 of the raw bit
    // patterns, are left out.
    EXPECT_GT(checked, 900000);
}

TEST(NumberText, WholeNumbersThroughTheIntegerFormatterAreTheirDigits) {
    // The longest text is that of the smallest long long, 20 characters with its sign.
    char buf[32];
    auto text = [&](long long n) { return std::string(buf, std::size_t(WholeNumberTextTo(buf, n))); };
    for (long long n = -120000; n <= 120000; ++n) ASSERT_EQ(text(n), std::to_string(n));
    // Runs through 1, 10, 73, 514 and so on to a number of eighteen digits, each with its
    // negative. The bound is tested before the next multiplication, so n stays within long long.
    for (long long n = 1; n > 0 && n <= std::numeric_limits<long long>::max() / 7; n = n * 7 + 3) {
        ASSERT_EQ(text(n), std::to_string(n));
        ASSERT_EQ(text(-n), std::to_string(-n));
    }
    // Eight digits against nine, both sides of 2^32, and the two ends of the type. The smallest
    // value has no positive counterpart in long long, so a writer that simply negates its input
    // would overflow on it.
    for (long long n : {99999999LL, 100000000LL, 4294967295LL, 4294967296LL, std::numeric_limits<long long>::max(),
                        std::numeric_limits<long long>::min()})
        EXPECT_EQ(text(n), std::to_string(n));
    // The same text as NumberText of the number, for the counts and keys of documents.
    for (long long n = -9999999; n <= 9999999; n += 997) ASSERT_EQ(text(n), S(NumberText(float(n))));
}

TEST(NumberText, EveryFloatTextReadsBackAsTheSameValue) {
    // Floats of up to seven significant digits come back exactly.
    for (float v : {0.1f, -0.5f, 12.5f, 1234.567f, -99.99999f, 0.0001234f, 7.3f, 1e7f, 4.2e-6f}) {
        // Starts at 0, which is none of the values, so a reader that reports success without
        // storing anything is caught.
        float back = 0;
        ASSERT_TRUE(ParseNumber(NumberText(v), back)) << v;
        EXPECT_EQ(back, v);
    }
    // The extreme magnitudes write without an exponent and still read back.
    for (float v : {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                    -std::numeric_limits<float>::min()}) {
        // Only the form and a successful read are asked for here, not the same value: the largest
        // float is cut to 3402823 and zeros, which is slightly smaller and so does not overflow
        // when read.
        const QString t = NumberText(v);
        EXPECT_FALSE(t.contains(QLatin1Char('e'))) << S(t);
        float back = 0;
        EXPECT_TRUE(ParseNumber(t, back)) << S(t);
    }
    // The smallest double is about 4.94e-324; one digit is enough to name it, so the text is a
    // long run of zeros ending in 5.
    const QString tiny = NumberText(std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(tiny.startsWith(QStringLiteral("0.000"))) << S(tiny);
    EXPECT_TRUE(tiny.endsWith(QStringLiteral("5"))) << S(tiny);
}

TEST(ParseNumber, AcceptsOnlyTheNumberTextForm) {
    // Digits are required on both sides of a point, a minus is the one sign allowed, and nothing
    // may stand before or after the number. Leading zeros are accepted, so 007 reads as 7. The
    // last entry ends in the Latin-1 no-break space, which must not be skipped as a blank.
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12.5", true, 12.5}, {"-3", true, -3},     {"0.5", true, 0.5},  {"-0.1", true, -0.1}, {"007", true, 7},
        {"-0", true, 0},      {"", false, 0},       {"1e5", false, 0},   {" 1", false, 0},     {"1 ", false, 0},
        {"+1", false, 0},     {".5", false, 0},     {"5.", false, 0},    {"1,2", false, 0},    {"-", false, 0},
        {"--1", false, 0},    {"1.2.3", false, 0},  {"inf", false, 0},   {"nan", false, 0},    {"0x10", false, 0},
        {"1\xa0", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The text as characters and as the bytes of a file.
        double d = -999, db = -999;
        EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text), d), c.ok);
        EXPECT_EQ(ParseNumber(QByteArrayView(c.text), db), c.ok);
        // The value is compared only after a successful read; for a refused text this test asks
        // nothing about what the variable holds.
        if (c.ok) {
            EXPECT_EQ(d, c.value);
            EXPECT_EQ(db, c.value);
        }
        float f = -999, fb = -999;
        EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text), f), c.ok);
        EXPECT_EQ(ParseNumber(QByteArrayView(c.text), fb), c.ok);
        if (c.ok) {
            EXPECT_EQ(f, float(c.value));
            EXPECT_EQ(fb, float(c.value));
        }
    }
}

// Short numbers are read with one division of exact values; they must give
// the correctly rounded value, as the general conversion does, to the bit.
TEST(ParseNumber, ShortNumbersReadToTheSameBitsAsTheGeneralConversion) {
    std::mt19937_64 rng(5);
    char text[64];
    for (int i = 0; i < 400000; ++i) {
        int n = 0;
        if (rng() & 1) text[n++] = '-';
        // One to ten digits before the point and none to twelve after it. With up to 22 digits
        // many texts exceed what a double holds exactly, so long numbers are tried along with the
        // short ones.
        const int whole = 1 + int(rng() % 10), decimals = int(rng() % 13);
        for (int k = 0; k < whole; ++k) text[n++] = char('0' + rng() % 10);
        if (decimals > 0) {
            text[n++] = '.';
            for (int k = 0; k < decimals; ++k) text[n++] = char('0' + rng() % 10);
        }
        const QByteArrayView bytes(text, n);
        const QString chars = QString::fromLatin1(text, n);
        float f = 0, fc = 0, fx = 0;
        double d = 0, dc = 0, dx = 0;
        // The expected float is read from the text itself, not narrowed from the double, since
        // rounding twice can end on a neighbouring float.
        std::from_chars(text, text + n, fx);
        std::from_chars(text, text + n, dx);
        ASSERT_TRUE(ParseNumber(bytes, f) && ParseNumber(chars, fc)) << chars.toStdString();
        ASSERT_TRUE(ParseNumber(bytes, d) && ParseNumber(chars, dc)) << chars.toStdString();
        // Bits are compared because == takes 0.0 and -0.0 as equal; a text such as "-0.00" must
        // give the negative zero that from_chars gives.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(f), std::bit_cast<std::uint32_t>(fx)) << chars.toStdString();
        ASSERT_EQ(std::bit_cast<std::uint32_t>(fc), std::bit_cast<std::uint32_t>(fx)) << chars.toStdString();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(d), std::bit_cast<std::uint64_t>(dx)) << chars.toStdString();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(dc), std::bit_cast<std::uint64_t>(dx)) << chars.toStdString();
        ASSERT_EQ(LeadingNumber(bytes), dx);
    }
}

TEST(ParseNumber, RefusesNumbersTooLargeAndReadsTinyOnesAsZero) {
    // 10^400 is beyond a double, whose largest value is about 1.8 * 10^308. The next text, -10^39,
    // is beyond a float but fits a double, and the last, 10^-401, is below the smallest double.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    const QString floatHuge = QStringLiteral("-1") + QString(39, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1");
    double d = 0;
    float f = 0;
    EXPECT_FALSE(ParseNumber(huge, d));
    EXPECT_FALSE(ParseNumber(huge, f));
    EXPECT_FALSE(ParseNumber(floatHuge, f));
    EXPECT_TRUE(ParseNumber(floatHuge, d));
    EXPECT_EQ(d, -1e39);
    EXPECT_TRUE(ParseNumber(tiny, d));
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(ParseNumber(tiny, f));
    EXPECT_EQ(f, 0.0f);
    // With no way to report failure, LeadingNumber answers an overflow with 0, as it does a text
    // without a number.
    EXPECT_EQ(LeadingNumber(huge), 0.0);
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartOrZero) {
    // Blanks and tabs at the start are skipped, then a minus counts only directly before a digit,
    // so "- 3" is 0. Reading stops at the first character that does not fit: "1e5" gives 1, "5.x"
    // gives 5 and "3,4" gives 3.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},   {"  12abc", 12}, {"\t7", 7},   {"-3.5x", -3.5}, {"5.", 5},    {"5.x", 5}, {"1e5", 1},
        {"abc", 0},   {"", 0},         {"-", 0},     {"- 3", 0},      {"+3", 0},    {".5", 0},  {"32767", 32767},
        {"3,4", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.value);
        EXPECT_EQ(LeadingNumber(QByteArrayView(c.text)), c.value);
    }
}

TEST(PairText, JoinsWithOneCommaAndReadsBackAtTheFirstComma) {
    EXPECT_EQ(S(PairText(12.5f, -3.0f)), "12.5,-3");
    EXPECT_EQ(S(PairText(-0.0f, 0.1f)), "0,0.1");
    EXPECT_EQ(S(PairText(270.0, 220.0)), "270,220");
    EXPECT_EQ(S(PairText(1.0 / 3.0, -0.5)), "0.333333333333333,-0.5");

    // The text is split at its first comma and both halves must be numbers by themselves, so
    // "1,2,3" fails on its second half "2,3" and "1, 2" on the blank.
    const struct {
        const char* text;
        bool ok;
        float x, y;
    } cases[] = {
        {"12.5,-3", true, 12.5f, -3.0f}, {"-2,7.5", true, -2.0f, 7.5f}, {"0,0", true, 0, 0},
        {"1.2345678,9", true, 1.2345678f, 9.0f},
        {"1,2,3", false, 0, 0},           {"1", false, 0, 0},            {",1", false, 0, 0},
        {"1,", false, 0, 0},              {" 1,2", false, 0, 0},         {"1, 2", false, 0, 0},
        {"", false, 0, 0},                {"a,b", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The value -999 is in no case, so it shows whether something was stored. For "1," the
        // first half is a good number, yet x must stay -999: nothing may be stored until both
        // halves have been read.
        float x = -999, y = -999, xb = -999, yb = -999;
        EXPECT_EQ(ReadPair(QString::fromLatin1(c.text), x, y), c.ok);
        EXPECT_EQ(ReadPair(QByteArrayView(c.text), xb, yb), c.ok);
        if (c.ok) {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
            EXPECT_EQ(xb, c.x);
            EXPECT_EQ(yb, c.y);
        } else {
            EXPECT_EQ(x, -999);  // left as it was
            EXPECT_EQ(y, -999);
            EXPECT_EQ(xb, -999);
            EXPECT_EQ(yb, -999);
        }
    }
}
