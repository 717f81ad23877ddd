#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tw::store {

// A field constraint such as "(Art > -1) and (Art < 2001)", read once and then tested against
// any number of values. The expression compares the field (named without regard to case) with
// numbers using < <= > >= = <>, joined with "and", "or", "not" and parentheses.
class Constraint
{
public:
    // Nothing when the expression cannot be read, with the reason in error.
    static std::optional<Constraint> compile(const QString& expression, QByteArrayView field,
                                             QString* error = nullptr);

    bool holds(double value) const;

    // The expression in postfix order; the parser emits it, holds() runs it.
    enum class Op : quint8
    {
        Field,
        Number,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Not,
    };
    struct Step
    {
        Op op;
        double number = 0; // for Number
    };

private:
    std::vector<Step> m_steps;
};

// Reads and tests in one go, for a constraint used once.
std::optional<bool> evaluateConstraint(const QString& expression, QByteArrayView field, double value,
                                       QString* error = nullptr);

} // namespace tw::store
