#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tw::store {

// Evaluates a field constraint such as "(Art > -1) and (Art < 2001)" for a numeric value.
// The expression compares the field (named without regard to case) with numbers using
// < <= > >= = <>, joined with "and", "or", "not" and parentheses. Returns nothing when the
// expression cannot be read, with the reason in error.
std::optional<bool> evaluateConstraint(const QString& expression, QByteArrayView field, double value,
                                       QString* error = nullptr);

} // namespace tw::store
