#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

TEST(NumberText, FloatsTakeTheShortestTextOfAtMostSevenDigits) {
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
        ASSERT_EQ(S(NumberText(float(n))), std::to_string(n));
        ASSERT_EQ(S(NumberText(double(n) * 100000000 + 7)), std::to_string(n * 100000000 + 7));
    }
    for (long long n : {0LL, 1LL, 9LL, 10LL, 32767LL, 9999999LL, -9999999LL}) EXPECT_EQ(S(NumberText(float(n))), std::to_string(n));
    EXPECT_EQ(S(NumberText(999999999999999.0)), "999999999999999");
    EXPECT_EQ(S(NumberText(1e15)), "1000000000000000");
}

TEST(NumberText, EveryFloatTextReadsBackAsTheSameValue) {
    // Floats of up to seven significant digits come back exactly.
    for (float v : {0.1f, -0.5f, 12.5f, 1234.567f, -99.99999f, 0.0001234f, 7.3f, 1e7f, 4.2e-6f}) {
        float back = 0;
        ASSERT_TRUE(ParseNumber(NumberText(v), back)) << v;
        EXPECT_EQ(back, v);
    }
    // The extreme magnitudes write without an exponent and still read back.
    for (float v : {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                    -std::numeric_limits<float>::min()}) {
        const QString t = NumberText(v);
        EXPECT_FALSE(t.contains(QLatin1Char('e'))) << S(t);
        float back = 0;
        EXPECT_TRUE(ParseNumber(t, back)) << S(t);
    }
    const QString tiny = NumberText(std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(tiny.startsWith(QStringLiteral("0.000"))) << S(tiny);
    EXPECT_TRUE(tiny.endsWith(QStringLiteral("5"))) << S(tiny);
}

TEST(ParseNumber, AcceptsOnlyTheNumberTextForm) {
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
        double d = -999;
        EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text), d), c.ok);
        if (c.ok) {
            EXPECT_EQ(d, c.value);
        }
        float f = -999;
        EXPECT_EQ(ParseNumber(QString::fromLatin1(c.text), f), c.ok);
        if (c.ok) {
            EXPECT_EQ(f, float(c.value));
        }
    }
}

TEST(ParseNumber, RefusesNumbersTooLargeAndReadsTinyOnesAsZero) {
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
    EXPECT_EQ(LeadingNumber(huge), 0.0);
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartOrZero) {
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
    }
}

TEST(PairText, JoinsWithOneCommaAndReadsBackAtTheFirstComma) {
    EXPECT_EQ(S(PairText(12.5f, -3.0f)), "12.5,-3");
    EXPECT_EQ(S(PairText(-0.0f, 0.1f)), "0,0.1");
    EXPECT_EQ(S(PairText(270.0, 220.0)), "270,220");
    EXPECT_EQ(S(PairText(1.0 / 3.0, -0.5)), "0.333333333333333,-0.5");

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
        float x = -999, y = -999;
        EXPECT_EQ(ReadPair(QString::fromLatin1(c.text), x, y), c.ok);
        if (c.ok) {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
        } else {
            EXPECT_EQ(x, -999);  // left as it was
            EXPECT_EQ(y, -999);
        }
    }
}
