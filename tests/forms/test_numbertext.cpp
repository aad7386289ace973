#include <forms/errors.h>
#include <forms/numbertext.h>
#include <forms/value.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace forms;

namespace {

struct ReadCase {
    const char *name;
    const char *text;
    bool readable;
    double number;
};

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsPlainDecimalNotationOnly)
{
    const ReadCase &c = GetParam();
    if (c.readable)
        EXPECT_DOUBLE_EQ(readNumber(QString::fromUtf8(c.text)), c.number);
    else
        EXPECT_THROW(readNumber(QString::fromUtf8(c.text)), NumberError);
}

const ReadCase kReadCases[] = {
    {"one", "1", true, 1},
    {"blanksAround", " 2.5 ", true, 2.5},
    {"smallNegative", "-0.001", true, -0.001},
    {"exponent", "1e3", true, 1000},
    {"capitalExponentWithSign", "2.5E-2", true, 0.025},
    {"leadingPoint", ".5", true, 0.5},
    {"trailingPoint", "5.", true, 5},
    {"plusSign", "+7", true, 7},
    {"tabsAround", "\t3\t", true, 3},
    {"underflowReadsAsZero", "1e-400", true, 0},
    {"negativeZero", "-0", true, 0},
    {"empty", "", false, 0},
    {"blanksOnly", "   ", false, 0},
    {"letters", "abc", false, 0},
    {"loneMinus", "-", false, 0},
    {"lonePoint", ".", false, 0},
    {"lonePlus", "+", false, 0},
    {"overflow", "1e400", false, 0},
    {"negativeOverflow", "-1e400", false, 0},
    {"decimalComma", "1,5", false, 0},
    {"hex", "0x10", false, 0},
    {"exponentWithoutDigits", "1e", false, 0},
    {"doubleSign", "--1", false, 0},
    {"infinityWord", "inf", false, 0},
    {"nanWord", "nan", false, 0},
    {"blankInside", "1 2", false, 0},
    {"trailingLetter", "5x", false, 0},
    {"nonAscii", "\xd9\xa3", false, 0}, // an Arabic-Indic digit three
};

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumber, ::testing::ValuesIn(kReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReadNumber, VeryLongTextsDoNotHang)
{
    EXPECT_THROW(readNumber(QString(400, u'9')), NumberError); // beyond the double range
    EXPECT_DOUBLE_EQ(readNumber(QString(300, u'9')), 1e300);
    EXPECT_THROW(readNumber(QString(10000, u'a')), NumberError);
}

struct WriteCase {
    const char *name;
    double number;
    const char *text;
};

class NumberText : public ::testing::TestWithParam<WriteCase> {};

TEST_P(NumberText, WritesShortDecimalForm)
{
    EXPECT_EQ(numberText(GetParam().number), QString::fromLatin1(GetParam().text));
}

const WriteCase kWriteCases[] = {
    {"whole", 100, "100"},
    {"negativeWhole", -10, "-10"},
    {"zero", 0, "0"},
    {"negativeZero", -0.0, "0"},
    {"fractionWithLeadingZero", 0.001, "0.001"},
    {"negativeFraction", -0.001, "-0.001"},
    {"decimalSumTidied", 0.1 + 1, "1.1"},
    {"backAgain", (0.1 + 1) - 1, "0.1"},
    {"fifteenDigits", 100.0 / 264.0, "0.378787878787879"},
    {"nineTimesTenStepsDown", 1.01 - 0.01 * 10, "0.91"},
    {"modulationUp", 1.01 + 0.01 + 0.1, "1.12"},
    {"large", 1e20, "1e+20"},
    {"tiny", 1.5e-5, "1.5e-05"},
    {"lastFixed", 123456789012345, "123456789012345"},
};

INSTANTIATE_TEST_SUITE_P(Numbers, NumberText, ::testing::ValuesIn(kWriteCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NumberText, RefusesNonFiniteNumbers)
{
    EXPECT_THROW(numberText(INFINITY), NumberError);
    EXPECT_THROW(numberText(NAN), NumberError);
}

TEST(NumberText, ReadsBackWhatItWrites)
{
    // Fifteen significant digits: the text reads back within that precision.
    for (double v : {1e20, -2.5e-7, 100.0 / 264.0, 1.7e308, -1e-300, 2.0 / 3.0})
        EXPECT_NEAR(readNumber(numberText(v)), v, std::fabs(v) * 1e-14) << numberText(v).toStdString();
}

TEST(Value, UnsetReadsAsZeroAndEmpty)
{
    Value v;
    EXPECT_TRUE(v.isUnset());
    EXPECT_EQ(v.toNumber(), 0);
    EXPECT_EQ(v.toText(), QString());
    EXPECT_FALSE(v.equals(1));
    EXPECT_TRUE(v.equals(0));
}

TEST(Value, TextIsReadAsNumberOnlyWhenNeeded)
{
    const Value abc("abc");
    EXPECT_EQ(abc.toText(), "abc");
    EXPECT_THROW(abc.toNumber(), NumberError);
    EXPECT_THROW(abc.equals(1), NumberError);
    EXPECT_TRUE(Value(" 2 ").equals(2));
    EXPECT_EQ(Value(2.5).toText(), "2.5");
}

struct PlusCase {
    const char *name;
    Value a, b;
    bool fails;
    Value sum;
};

class ValuePlus : public ::testing::TestWithParam<PlusCase> {};

TEST_P(ValuePlus, JoinsTextsAndAddsNumbers)
{
    const PlusCase &c = GetParam();
    if (c.fails) {
        EXPECT_THROW(c.a + c.b, NumberError);
        return;
    }
    const Value sum = c.a + c.b;
    EXPECT_EQ(sum.kind(), c.sum.kind());
    EXPECT_EQ(sum.toText(), c.sum.toText());
}

const PlusCase kPlusCases[] = {
    {"twoTextsJoin", Value("1"), Value("2"), false, Value("12")},
    {"captionAndBoxText", Value("y = "), Value("2"), false, Value("y = 2")},
    {"textAndNumberAdd", Value("1"), Value(2.0), false, Value(3.0)},
    {"numberAndText", Value(2.0), Value("0.5"), false, Value(2.5)},
    {"captionAndNumberFails", Value("plotting function y = "), Value(2.0), true, Value()},
    {"unsetAndText", Value(), Value("x"), false, Value("x")},
    {"numberAndUnset", Value(4.0), Value(), false, Value(4.0)},
    {"numbersAdd", Value(1.5), Value(1.5), false, Value(3.0)},
};

INSTANTIATE_TEST_SUITE_P(Operands, ValuePlus, ::testing::ValuesIn(kPlusCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Int16, RoundsHalfToEvenAndRefusesOverflow)
{
    EXPECT_EQ(toInt16(2686.0), 2686);
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_EQ(toInt16(-218.4), -218);
    EXPECT_EQ(toInt16(32767.0), 32767);
    EXPECT_EQ(toInt16(-32768.0), -32768);
    EXPECT_THROW(toInt16(32767.5), OverflowError); // rounds to 32768
    EXPECT_THROW(toInt16(-32769.0), OverflowError);
    EXPECT_THROW(toInt16(NAN), OverflowError);
}

} // namespace

namespace {

// Qt takes the user's locale at start; a decimal comma there must not change
// how a box's text is read or a number written.
TEST(NumberText, IgnoresALocaleWithADecimalComma)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool found = false;
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            found = true;
            break;
        }
    // CI installs one (scripts/setup.sh): there a missing locale is a fault.
    const char *ci = std::getenv("CI");
    if (!found && ci && *ci && std::string(ci) != "false")
        FAIL() << "no locale with a decimal comma installed";
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_DOUBLE_EQ(readNumber("2.5"), 2.5);
    EXPECT_THROW(readNumber("2,5"), NumberError);
    EXPECT_EQ(numberText(2.5), "2.5");
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace
