#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct IntegerCase {
    std::int64_t value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, IntegerPatterns) {
    const IntegerCase cases[] = {
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {999, "#,##0", "999"},
        {-1234, "#,##0", "-1,234"},
        {1234, "$#,##0", "$1,234"},
        {-5, "$#,##0", "-$5"},
        {37, "#%", "3700%"},  // the integer path scales like any other value
        {1234567, "n0", "1,234,567"},
        {-1234, "N0", "-1,234"},
        {0, "n0", "0"},
        {7, "D2", "07"},
        {123, "D2", "123"},
        {-5, "D2", "-05"},
        {5, "F2", "5.00"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {42, "", "42"},
        {std::numeric_limits<std::int64_t>::min(), "#,##0", "-9,223,372,036,854,775,808"},
        {6000000000LL, "#,##0", "6,000,000,000"},
        {1500, "#,##0,", "2"},  // a trailing comma divides by 1000, rounding half away
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::FormatInteger(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, FloatPatternsRoundHalfAwayFromZero) {
    const DoubleCase cases[] = {
        {2500.0f, "#,##0", "2,500"},
        {1234.5, "#,##0", "1,235"},
        {-1234.5, "#,##0", "-1,235"},
        {0.4, "#,##0", "0"},
        {-0.4, "#,##0", "0"},  // no "-0"
        {0.37, "#%", "37%"},
        {0.0, "#%", "%"},  // '#' shows nothing for zero
        {1234.0, "$#,##0", "$1,234"},
        {999999.5, "#,##0", "1,000,000"},
        {2.5, "F0", "3"},
        {3.14159, "F2", "3.14"},
        {1234.567, "N2", "1,234.57"},
        {0.125, "0.00", "0.13"},  // exactly representable tie
        {2.675, "0.00", "2.67"},  // the double is below the tie
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {0.5, ".00", ".50"},
        {0.256, "P1", "25.6 %"},
        {12.0, "D3", "012"},
        {12345678.0f, "#,##0", "12,345,678"},
        {1.5, "G", "1.5"},
        {1e20, "G", "1E+20"},
        {5.0, "#;(#);zero", "5"},
        {-5.0, "#;(#);zero", "(5)"},
        {0.0, "#;(#);zero", "zero"},
        {1234.0, "#,##0 'COINS'", "1,234 COINS"},
        {7.0, "#\\", "7\\"},    // a trailing escape escapes nothing and shows as written
        {7.0, "#\\;x", "7;x"},  // an escaped ';' does not start a section
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
}

TEST(NumberFormat, CompositeFillsPlacesWithTheirFormats) {
    EXPECT_EQ(Text::FormatComposite("{0:n0}", {std::int64_t{1234567}}), "1,234,567");
    EXPECT_EQ(Text::FormatComposite("{0:n0}", {std::int64_t{-1234}}), "-1,234");
    EXPECT_EQ(Text::FormatComposite("[5aff00]{0} [-]days ${1}", {std::int64_t{3}, std::string("4.99")}),
              "[5aff00]3 [-]days $4.99");
    EXPECT_EQ(Text::FormatComposite("{1}{0}", {std::string("a"), std::string("b")}), "ba");
    EXPECT_EQ(Text::FormatComposite("{{{0}}}", {std::int64_t{7}}), "{7}");
    EXPECT_EQ(Text::FormatComposite("[{0,4}|{0,-4}]", {std::int64_t{7}}), "[   7|7   ]");
    EXPECT_EQ(Text::FormatComposite("{0:F2}", {2.0}), "2.00");
    // A place without an argument, or not a place at all, stays as written.
    EXPECT_EQ(Text::FormatComposite("{3} {x} {", {std::int64_t{1}}), "{3} {x} {");
    // So does one whose alignment is a million or wider: a text cannot ask for gigabytes.
    EXPECT_EQ(Text::FormatComposite("{0,1111111111}|{0,-2147483648}", {std::int64_t{1}}),
              "{0,1111111111}|{0,-2147483648}");
    EXPECT_EQ(Text::FormatComposite("{0,999999}", {std::int64_t{1}}).size(), 999999u);
}

}  // namespace
