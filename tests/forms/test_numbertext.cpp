/*
 * Checks the conversions between text and double in both directions, the arithmetic of Value that
 * builds on them, and the rounding of toInt16. Tables of hand-picked cases come first and pin
 * single rules, with NumberError or OverflowError expected where a conversion must refuse. The
 * fixture NumberTextProperty then generates texts and doubles at random and compares the results
 * with the C library. Its counters record which regions the generated texts reached, and the test
 * asserts on them at the end, so a change to the generator can fail a test without any change in
 * readNumber.
 */
#include <forms/errors.h>
#include <forms/numbertext.h>
#include <forms/value.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <regex.h>
#include <string>
#include <vector>

using namespace forms;

namespace {

// The number is compared only when readable is true; the refused rows carry 0 as a filler.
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
    // EXPECT_DOUBLE_EQ allows a few units in the last place and takes 0 and -0 as equal, so the
    // row "-0" does not check the sign of the zero.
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

// The name becomes part of the test's name, so it has to be unique in its table and made of
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumber, ::testing::ValuesIn(kReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReadNumber, VeryLongTextsDoNotHang)
{
    EXPECT_THROW(readNumber(QString(400, u'9')), NumberError); // beyond the double range
    // Three hundred nines are 1e300 less one, a difference far below the precision of a double.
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

// The sums carry binary rounding noise that fifteen digits must hide: (0.1 + 1) - 1 is about
// 0.10000000000000009 and has to print as 0.1. The last rows mark where the notation changes: a
// decimal exponent of 14 is still written in full, while 1e20 and 1.5e-5 take an exponent of at
// least two digits.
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

// Rounding to fifteen digits shifts a number by at most 5e-15 of its size, worst when the leading
// digits are close to 1, so the tolerance of 1e-14 leaves a factor of two.
TEST(NumberText, ReadsBackWhatItWrites)
{
    // Fifteen significant digits: the text reads back within that precision.
    for (double v : {1e20, -2.5e-7, 100.0 / 264.0, 1.7e308, -1e-300, 2.0 / 3.0})
        EXPECT_NEAR(readNumber(numberText(v)), v, std::fabs(v) * 1e-14) << numberText(v).toStdString();
}

// Found by fuzzing: exponents longer than a long, leading zeros included,
// and the largest doubles, whose 15-digit texts rounded past the range.
TEST(ReadNumber, ExponentsOfAnyLength)
{
    const std::string zeros(400, '0');
    EXPECT_THROW(readNumber(QString::fromStdString("1" + zeros + "e-0000000000001")), NumberError); // 1e399
    EXPECT_EQ(readNumber(QString::fromStdString("0." + zeros + "1e+0000000000000")), 0);            // 1e-401
    EXPECT_EQ(readNumber("1e-000000000000000000000000000000400"), 0);
    EXPECT_THROW(readNumber("1e+000000000000000000000000000000400"), NumberError);
    EXPECT_EQ(readNumber("1e+00000000000000000000000000000030"), 1e30);
    // The mantissa is 1e-401, which is zero as a double, and 1e402 alone is beyond the range; only
    // together do they give 10. A reader that converts the two parts separately fails here.
    EXPECT_EQ(readNumber(QString::fromStdString("0." + zeros + "1e+00000000000000000000402")), 10);
    // This exponent does not fit a 64-bit integer. Its sign alone must decide between zero here
    // and the refusal on the next line.
    EXPECT_EQ(readNumber("-1e-99999999999999999999999999"), 0);
    EXPECT_THROW(readNumber("-1e99999999999999999999999999"), NumberError);
}

// The largest double is about 1.7976931348623157e308. Rounded to nearest, its fifteen digits would
// be 1.79769313486232e+308, which is above the range and which readNumber would refuse, so the
// last digit has to be cut to 1 instead.
TEST(NumberText, RoundsTowardZeroAtTheEdgeOfTheRange)
{
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(numberText(largest), "1.79769313486231e+308");
    EXPECT_EQ(numberText(-largest), "-1.79769313486231e+308");
    EXPECT_EQ(numberText(1.797693134862315e308), "1.79769313486231e+308");
    EXPECT_EQ(numberText(1.79769313486231e308), "1.79769313486231e+308");
    // The fifteenth digit is a zero here and is dropped, as trailing zeros are elsewhere.
    EXPECT_EQ(numberText(1.7976931348623e308), "1.7976931348623e+308");
    for (double v : {largest, -largest, std::nextafter(largest, 0.0)})
        EXPECT_NO_THROW(readNumber(numberText(v))) << numberText(v).toStdString();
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

// Comparing a text with a number converts the text first, so equals throws for "abc" rather than
// answering false.
TEST(Value, TextIsReadAsNumberOnlyWhenNeeded)
{
    const Value abc("abc");
    EXPECT_EQ(abc.toText(), "abc");
    EXPECT_THROW(abc.toNumber(), NumberError);
    EXPECT_THROW(abc.equals(1), NumberError);
    EXPECT_TRUE(Value(" 2 ").equals(2));
    EXPECT_EQ(Value(2.5).toText(), "2.5");
}

// When fails is true the sum is not looked at, and the table leaves it unset.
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
    // The kinds are compared as well because the number 3 and the text "3" give the same toText.
    EXPECT_EQ(sum.kind(), c.sum.kind());
    EXPECT_EQ(sum.toText(), c.sum.toText());
}

// The kinds of the operands choose the operation: "1" and "2" are both texts and join to "12",
// while "1" and the number 2 add up to 3. An unset operand leaves the other one as it is, and a
// text that is no number fails only beside a number.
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

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is tested after
// rounding: 32767.5 lies between 32767 and 32768, goes to the even 32768 and is refused.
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
    // The pointer from setlocale may be overwritten by the next call, so the name is copied before
    // the loop changes the locale.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool found = false;
    // The same locale is spelled differently from system to system, and a name that is not
    // installed leaves the current locale unchanged.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            found = true;
            break;
        }
    // CI installs one (scripts/setup.sh): there a missing locale is a fault.
    const char *ci = std::getenv("CI");
    // This has to come before the skip, which would otherwise hide the missing locale in CI. An
    // unset or empty variable and the word "false" count as not being in CI.
    if (!found && ci && *ci && std::string(ci) != "false")
        FAIL() << "no locale with a decimal comma installed";
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_DOUBLE_EQ(readNumber("2.5"), 2.5);
    EXPECT_THROW(readNumber("2,5"), NumberError);
    EXPECT_EQ(numberText(2.5), "2.5");
    // The locale belongs to the whole process, so later tests would run with the decimal comma if
    // it stayed.
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace

namespace {

// Generated texts, with the C library as the oracle: strtod in the C locale
// for the value, a regular expression for the grammar, printf for the
// digits. Fixed seeds, so that a failure replays.
class NumberTextProperty : public ::testing::Test {
protected:
    // A locale object of its own lets strtod_l read with a decimal point without touching the
    // locale of the process.
    NumberTextProperty() : cLocale(newlocale(LC_ALL_MASK, "C", nullptr))
    {
        // The two alternatives require at least one digit on one side of the point: "5." and ".5"
        // match, "." does not. Without REG_NEWLINE the closing $ matches only at the very end, so
        // "1" followed by a newline is refused.
        regcomp(&grammar, "^[ \t]*([+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?)[ \t]*$",
                REG_EXTENDED | REG_NOSUB);
    }
    ~NumberTextProperty() override
    {
        regfree(&grammar);
        freelocale(cLocale);
    }

    // What strtod makes of a grammar text without its blanks: nullopt where
    // it overflows, which readNumber must refuse.
    std::optional<double> oracle(const std::string &core) const
    {
        // The C library sets errno on an error but does not reset it on success, so a value left
        // by an earlier call would be mistaken for one of this call.
        errno = 0;
        char *end = nullptr;
        const double v = strtod_l(core.c_str(), &end, cLocale);
        // Makes sure that strtod consumed the whole text; otherwise its value would belong to a
        // shorter number.
        EXPECT_EQ(end, core.c_str() + core.size()) << core;
        // ERANGE can also mean underflow, so the infinite result is what tells an overflow apart.
        // A text such as 1e-400 passes on with the value 0.
        if (errno == ERANGE && std::fabs(v) == HUGE_VAL)
            return std::nullopt;
        return v;
    }

    // Checks one text against the oracles; returns whether it was a grammar text.
    bool check(const std::string &text)
    {
        const QString qtext = QString::fromStdString(text);
        if (regexec(&grammar, text.c_str(), 0, nullptr, 0) != 0) {
            EXPECT_THROW(readNumber(qtext), NumberError) << '"' << text << '"';
            return false;
        }
        // Both searches succeed because a grammar text contains at least one digit.
        const auto begin = text.find_first_not_of(" \t");
        const std::string core = text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
        const std::optional<double> expected = oracle(core);
        if (!expected) {
            EXPECT_THROW(readNumber(qtext), NumberError) << text;
            ++overflows;
            return true;
        }
        try {
            const double got = readNumber(qtext);
            // The comparison is exact: readNumber has to round correctly, not just come close.
            EXPECT_EQ(got, *expected) << text;
            if (*expected != 0 && std::fabs(*expected) < std::numeric_limits<double>::min())
                ++subnormals;
            // Counts a zero only if a nonzero digit stands before the exponent. "1e-400" has its
            // digit at 0 and the e at 1, so it counts; "0e-7" has them at 3 and 1, so it is a
            // plain zero. Without an exponent the second search gives npos, the largest value.
            if (*expected == 0 && core.find_first_of("123456789") < core.find_first_of("eE"))
                ++underflows;
        } catch (const NumberError &) {
            ADD_FAILURE() << "refused " << text;
        }
        return true;
    }

    // A grammar text whose value lies around 10^decade: random digits (or the
    // digits of the range's two edges), the point anywhere among leading and
    // trailing zeros, an exponent that makes up for it with leading zeros of
    // its own, blanks around.
    std::string grammarText(int decade)
    {
        static const char *const edges[] = {"17976931348623157", "179769313486231580793728971405301",
                                            "24703282292062327", "247032822920623272088284396434110",
                                            "22250738585072014", "49406564584124654"};
        std::string digits;
        if (pick(3) == 0) {
            digits = edges[pick(std::size(edges))];
            // Keeps a random prefix of at least one digit.
            digits.resize(pick(digits.size()) + 1);
        }
        const std::size_t extra = pick(4) == 0 ? pick(40) : pick(20);
        // The second condition forces one digit when no edge was chosen and extra is 0, since a
        // mantissa without digits would leave the grammar.
        for (std::size_t i = 0; i < extra || digits.empty(); ++i)
            digits += char('0' + pick(10));
        const std::size_t lead = pick(4) == 0 ? pick(420) : pick(3);
        const std::size_t trail = pick(4) == 0 ? pick(420) : pick(3);
        std::string mantissa = std::string(lead, '0') + digits + std::string(trail, '0');
        const std::size_t point = pick(mantissa.size() + 1);
        // The point may be omitted only when it falls behind the last digit; anywhere else its
        // absence would change the value.
        const bool withPoint = pick(4) != 0 || point != mantissa.size();
        // The first digit of `digits` is worth 10^(exponent + position).
        const long position = long(point) - long(lead) - 1;
        const long exponent = decade - position;
        if (withPoint)
            mantissa.insert(point, 1, '.');
        std::string text = blanks() + sign() + mantissa;
        // A zero exponent is still written one time in three, so that forms such as e0 and E+00
        // occur.
        if (exponent != 0 || pick(3) == 0) {
            text += pick(2) ? 'e' : 'E';
            const long magnitude = exponent < 0 ? -exponent : exponent;
            text += exponent < 0 ? "-" : (pick(2) ? "+" : "");
            text += std::string(pick(3) == 0 ? pick(20) : 0, '0') + std::to_string(magnitude);
        } else if (!withPoint && pick(2)) {
            text += '.';
        }
        return text + blanks();
    }

    // Two of the five outcomes fall to the default, which spans -420 to 419; the other three
    // concentrate on the regions named beside them.
    int decade()
    {
        switch (pick(5)) {
        case 0:
            return 300 + int(pick(15)); // overflow edge
        case 1:
            return -330 + int(pick(30)); // subnormals and underflow
        case 2:
            return -20 + int(pick(40)); // everyday numbers
        default:
            return -420 + int(pick(840));
        }
    }

    // One or two edits that often leave the grammar: a foreign character, a
    // second sign, point or exponent, a blank inside, a character dropped.
    std::string mutated(std::string text)
    {
        static const char *const inserts[] = {
            "a", "x", "e", "E", "+",   "-",   ".",  ",",        " ",        "\t",          "\n",
            "0", "7", "_", "'", "inf", "nan", "0x", "\xd9\xa3", "\xc2\xa0", "\xef\xbc\x91"};
        for (int edits = 1 + int(pick(2)); edits > 0; --edits) {
            // The position may be one past the last character. An insertion can go there, while
            // the other two edits then change nothing.
            const std::size_t at = pick(text.size() + 1);
            switch (pick(3)) {
            case 0:
                text.insert(at, inserts[pick(std::size(inserts))]);
                break;
            case 1:
                if (at < text.size())
                    text.erase(at, 1);
                break;
            default:
                if (at < text.size())
                    text[at] = "e.+-9 ,d"[pick(8)];
            }
        }
        return text;
    }

    // Gives 0 to n - 1. The n must be at least 1, because n - 1 wraps round for 0.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }
    std::string blanks() { return std::string(pick(3) == 0 ? pick(3) : 0, pick(2) ? ' ' : '\t'); }
    std::string sign() { return pick(3) == 0 ? "" : (pick(2) ? "-" : "+"); }

    locale_t cLocale;
    // GoogleTest builds a new fixture for each test, so each one starts again from this seed. The
    // standard leaves the mapping in uniform_int_distribution to the library, so a replay needs
    // the same one.
    std::mt19937_64 random{20261229};
    regex_t grammar;
    int overflows = 0, subnormals = 0, underflows = 0;
};

TEST_F(NumberTextProperty, ReadsGrammarTextsAsStrtodDoesAndRefusesTheRest)
{
    int grammarTexts = 0, others = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = grammarText(decade());
        // An ASSERT, because after a generator error the remaining texts and the counters would
        // mean little.
        ASSERT_TRUE(check(text)) << "the generator left the grammar: " << text;
        ++grammarTexts;
        (check(mutated(text)) ? grammarTexts : others)++;
    }
    for (const char *text :
         {"",    " ",    "inf", "-infinity", "nan", "0x1p3", "1e",    "e5",    ".",   "+.", ".e1",
          "1e+", "1.5.", "١",   "1e5e5",     "--1", "+-1",   "1,000", "0b101", "1\n", "\v1"})
        EXPECT_FALSE(check(text)) << text;
    // The generator reaches every region that matters.
    EXPECT_GT(overflows, 1000);
    EXPECT_GT(subnormals, 1000);
    EXPECT_GT(underflows, 1000);
    // The loop checks 40000 texts, of which 20000 are unedited grammar texts. These two limits
    // therefore ask that more than 5000 edited texts leave the grammar and more than 5000 stay in
    // it.
    EXPECT_GT(others, 5000);
    EXPECT_GT(grammarTexts, 25000);
}

// printf's %.14e of a number: its 15 significant digits, rounded to nearest.
std::string digits15(double v)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", v);
    return buffer;
}

// The same digits cut rather than rounded, from printf's exact expansion.
std::string digits15TowardZero(double v)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.30e", v);
    std::string text = buffer;
    const auto e = text.find('e');
    // Keeps the point and fourteen digits after it, then puts the exponent back:
    // 1.797693134862315708...e+308 becomes 1.79769313486231e+308.
    return text.substr(0, text.find('.') + 15) + text.substr(e);
}

TEST_F(NumberTextProperty, EveryFiniteDoubleReadsBackToItsFifteenDigits)
{
    std::vector<double> values = {std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  1e15,
                                  1e-4,
                                  999999999999999.9,
                                  9.99999999999999e-5};
    for (double v = std::numeric_limits<double>::max(), i = 0; i < 200; ++i, v = std::nextafter(v, 0.0))
        values.push_back(v);
    // Starts beside the value where rounding to fifteen digits switches from ...231 to ...232 and
    // walks down from there.
    for (double v = 1.797693134862315e308, i = 0; i < 50; ++i, v = std::nextafter(v, 0.0))
        values.push_back(v);
    for (int i = 0; i < 50000; ++i) {
        // Random bits spread over the exponents evenly, so tiny and huge numbers are as frequent
        // as ordinary ones. About one pattern in 2048 is infinite or not a number and is left out.
        const std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    int towardZero = 0;
    for (double value : values)
        for (double v : {value, -value}) {
            const std::string text = numberText(v).toStdString();
            double back = 0;
            try {
                back = readNumber(QString::fromStdString(text));
            } catch (const NumberError &) {
                ADD_FAILURE() << "refused its own text " << text << " of " << digits15(v);
                continue;
            }
            std::string expected = digits15(v);
            // The nearest fifteen digits are expected unless they overflow, as for the largest
            // double; then the cut digits are.
            if (!oracle(expected)) {
                expected = digits15TowardZero(v);
                ++towardZero;
            }
            // The digits are compared rather than the doubles, because fifteen digits do not
            // always identify a double, whereas fifteen digits do survive being read and printed
            // again.
            EXPECT_EQ(digits15(back), expected) << text;
        }
    // The few doubles of each sign above 1.797693134862315e308.
    EXPECT_GE(towardZero, 8);
}

} // namespace
