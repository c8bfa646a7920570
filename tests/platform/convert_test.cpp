/*
 * Tests the conversions between text and numbers. leadingValue reads the longest numeric start of
 * a text, gives 0 when there is none, and throws DecimalComma. strictNumber accepts only a whole
 * number and returns nothing for anything else. Both readings take &H and &O prefixes and D
 * exponents. The output side covers signedText and plainText, half-even rounding, a flooring
 * integerPart, truth texts and a character-based mid.
 */
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>

namespace dremlo {
namespace {

TEST(Convert, LeadingValue) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3.5m", 3.5}, {"abc", 0},      {"", 0},      {" 1 2 ", 12},  {"&H1F", 31},
        {"&O17", 15},  {"1.5E3", 1500}, {"1D2", 100}, {"-.5", -0.5},  {"&HFFFF", -1},
        {"1e", 1},     {"+7x", 7},      {"--5", 0},   {"1.2.3", 1.2}, {"\t-2\n", -2},
        {".", 0},      {"1\r2", 1},     {"\r1", 0},   {"1e-400", 0},  {"&H0000000010", 16},
    };
    // Blanks inside a number are skipped (" 1 2 " gives 12), but a carriage return ends the
    // reading ("1\r2" gives 1). "&HFFFF" gives -1, not 65535.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingValue(c.text), c.value) << c.text;
}

// However a number too large for a 32-bit cell is written, it reads as one that is too large:
// never wrapped, never 0, never inf.
// A decimal comma is never read as another number: digits that run on into a comma and a
// digit are refused, by either reading, in every locale; a comma anywhere else is no number.
TEST(Convert, ADecimalCommaIsRefused) {
    for (const char* text : {"3,5", "-3,5", "1,000", "3.5,2", "1e3,5", " 3 , 5 ", "3,5m"}) {
        EXPECT_THROW(leadingValue(text), DecimalComma) << text;
        EXPECT_FALSE(strictNumber(text)) << text;
    }
    // These commas end the reading without a throw, because no digit runs straight into a comma
    // followed by a digit: "3m,5" stops at the m, and ",5" has no digits before its comma.
    for (const auto& [text, value] :
         {std::pair{"3,", 3.0}, {",5", 0.0}, {"3m,5", 3.0}, {"&H1F,5", 31.0}, {"3.,5", 3.0}})
        EXPECT_EQ(leadingValue(text), value) << text;
}

TEST(Convert, NumbersBeyondTheRangeStayTooLarge) {
    const struct {
        const char* text;
        double sign;
    } cases[] = {{"1e39", 1},
                 {"1e400", 1},
                 {"1D400", 1},
                 {"-1e400", -1},
                 {"&H100000002", 1},
                 {"&O40000000000", 1},
                 {"0.00001e999", 1},
                 {"-1d99999999999999999999", -1},
                 {"123456789012345678901234567890e300", 1}};
    for (const auto& c : cases) {
        // value_or(0) turns a refused text into 0, and 0 fails the sign check, so strictNumber
        // must also accept every one of these texts.
        for (double v : {leadingValue(c.text), strictNumber(c.text).value_or(0)}) {
            EXPECT_TRUE(std::isfinite(v)) << c.text;
            // Overflow stays finite but outside float range, rather than becoming inf, 0 or a
            // wrapped value. By contrast, 3.4e38 and &HFFFFFFFF still fit.
            EXPECT_FALSE(fitsSingle(v)) << c.text;
            EXPECT_EQ(v > 0 ? 1 : -1, c.sign) << c.text;
        }
    }
    EXPECT_TRUE(fitsSingle(leadingValue("&HFFFFFFFF")));
    EXPECT_TRUE(fitsSingle(leadingValue("3.4e38")));
    EXPECT_EQ(leadingValue("0.000000000000000000000001e-390"), 0);
}

TEST(Convert, StrictNumberReportsWhatIsNotANumber) {
    EXPECT_EQ(strictNumber(" 2.7 "), 2.7);
    EXPECT_EQ(strictNumber("-3"), -3.0);
    EXPECT_EQ(strictNumber("1D2"), 100.0);
    EXPECT_EQ(strictNumber("&H10"), 16.0);
    // A carriage return is no blank to either reading.
    for (const char* bad : {"", "3m", "abc", " 1 2 ", "&H", ".", "\r1", "1\r"})
        EXPECT_FALSE(strictNumber(bad).has_value()) << bad;
}

TEST(Convert, RoundingAndIntegerPart) {
    // Halves go to the even neighbour: 2.5 → 2, 3.5 → 4, -2.5 → -2. integerPart floors, so -0.5 →
    // -1.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2.6), 3);
    EXPECT_EQ(integerPart(-0.5), -1);
    EXPECT_EQ(integerPart(2.9), 2);
}

TEST(Convert, SignedAndPlainText) {
    const struct {
        float value;
        const char* signedText;
        const char* plainText;
    } singles[] = {
        {0.25f, " .25", "0.25"},
        {-0.25f, "-.25", "-0.25"},
        {1500, " 1500", "1500"},
        {95.49f, " 95.49", "95.49"},
        {1.5e8f, " 1.5E+08", "1.5E+08"},
        {0, " 0", "0"},
        {-300, "-300", "-300"},
        {1234567, " 1234567", "1234567"},
        {12345678, " 1.234568E+07", "1.234568E+07"},
        {0.001f, " .001", "0.001"},
        {1.0f / 3.0f, " .3333333", "0.3333333"},
    };
    // signedText puts a blank before values that are not negative, and both forms drop nothing
    // else. Floats show 7 significant digits (12345678 → 1.234568E+07), doubles 15.
    for (const auto& c : singles) {
        EXPECT_EQ(signedText(c.value), c.signedText) << c.value;
        EXPECT_EQ(plainText(c.value), c.plainText) << c.value;
    }
    // 15 digits round away the binary residue of 0.1 + 0.2.
    EXPECT_EQ(signedText(0.1 + 0.2), " .3");
    EXPECT_EQ(signedText(1.0 / 3.0), " .333333333333333");
    EXPECT_EQ(plainText(-2.0 / 3.0), "-0.666666666666667");
    // Nothing that is not a number is ever shown.
    EXPECT_EQ(signedText(std::nanf("")), " 0");
    EXPECT_EQ(plainText(INFINITY), "0");
}

TEST(Convert, TruthTextsAndSubstrings) {
    EXPECT_EQ(truthText(true), "True");
    EXPECT_EQ(truthText(false), "False");
    EXPECT_EQ(truthValue("True"), true);
    EXPECT_EQ(truthValue("false"), false);
    EXPECT_EQ(truthValue("-1"), true);
    EXPECT_FALSE(truthValue("maybe").has_value());
    EXPECT_EQ(mid("-.5", 2), ".5");
    // mid is 1-based and counts UTF-8 characters, not bytes. A start past the end gives an empty
    // text.
    EXPECT_EQ(mid("扭转内力", 2, 2), "转内");
    EXPECT_EQ(mid("abc", 5), "");
}

} // namespace
} // namespace dremlo
