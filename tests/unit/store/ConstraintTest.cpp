/*
 * Checks evaluateConstraint, which takes a constraint expression, the field name it applies to and
 * a value, and gives either a verdict or no value plus an error text. The first test runs table
 * rules through it. The second requires every unreadable expression to give no value and a
 * non-empty error.
 */
#include <gtest/gtest.h>

#include "store/Constraint.h"

using tw::store::evaluateConstraint;

TEST(Constraint, EvaluatesTheTableConstraints)
{
    struct Case
    {
        const char* expression;
        const char* field;
        double value;
        bool holds;
    };
    // Comparisons keep their strictness: 2001 and -1 fail the Art range while 0 and 2000 pass. The
    // two not rows differ only in and/or: with X = 3 the left side is false and X <> 4 true,
    // giving false and then true.
    const Case cases[] = {
        {"(Art > -1) and (Art < 2001)", "ART", 0, true},
        {"(Art > -1) and (Art < 2001)", "art", 2000, true},
        {"(Art > -1) and (Art < 2001)", "ART", 2001, false},
        {"(Art > -1) and (Art < 2001)", "ART", -1, false},
        {"(cena_otd >=0) and (cena_otd <= 9999999.99)", "CENA_OTD", 9999999.99, true},
        {"(cena_otd >=0) and (cena_otd <= 9999999.99)", "CENA_OTD", 10000000, false},
        {"(cena_otd >=0) and (cena_otd <= 9999999.99)", "CENA_OTD", -0.01, false},
        {"not (X = 3) and X <> 4", "X", 3, false},
        {"not (X = 3) or X <> 4", "X", 3, true},
        {"((X >= 1)) OR (X = -5)", "X", -5, true},
    };
    for (const Case& c : cases) {
        QString error;
        const auto result = evaluateConstraint(QString::fromLatin1(c.expression), c.field, c.value, &error);
        // ASSERT stops the case before *result is read from an empty optional.
        ASSERT_TRUE(result.has_value()) << c.expression << ": " << error.toStdString();
        EXPECT_EQ(*result, c.holds) << c.expression << " with " << c.value;
    }
}

TEST(Constraint, UnreadableExpressionsSayWhy)
{
    // Each string fails differently: an unclosed parenthesis, a field other than the bound ART, a
    // missing operand, an unknown operator, a dangling and, and empty text.
    for (const char* bad : {"(Art > -1", "Price > 3", "Art >", "Art ! 3", "Art > 1 and", ""}) {
        QString error;
        EXPECT_FALSE(evaluateConstraint(QString::fromLatin1(bad), "ART", 1, &error).has_value()) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}
