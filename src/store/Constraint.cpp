/*
 * Reads a field constraint into postfix steps and tests numbers against them. compile() hands the
 * text to Parser, whose levels call down from orExpr to andExpr to unary to comparison, so "not"
 * binds tightest, then "and", then "or". Each level pushes its operator after its operands into
 * the constraint's step list. holds() then runs those steps on a small value stack, once per
 * value.
 */
#include "store/Constraint.h"

#include <QVarLengthArray>

#include "resources/StoreTexts.h"

namespace tw::store {

namespace {

using Op = Constraint::Op;
using Step = Constraint::Step;

// Recursive descent over the expression, emitting postfix steps. Which steps come out depends on
// the text alone, never on a value, so an expression read once serves every value.
class Parser
{
public:
    Parser(const QString& text, QByteArrayView field, std::vector<Step>& out)
        : m_text(text)
        , m_field(QString::fromLatin1(field.data(), field.size()))
        , m_out(out)
    {
    }

    // Trailing text after a complete expression is an error naming its 1-based column: in "Art <
    // 1e5" the number stops at 'e', so column 8 is reported.
    bool run(QString* error)
    {
        const bool result = orExpr();
        skipBlanks();
        if (result && m_pos != m_text.size())
            fail(texts::kConstraintUnexpectedText.arg(m_pos + 1));
        if (!m_error.isEmpty()) {
            if (error)
                *error = m_error;
            return false;
        }
        return result;
    }

private:
    // Only the first reason is kept, so the innermost failure is reported and failures met while
    // unwinding do not replace it.
    void fail(const QString& why)
    {
        if (m_error.isEmpty())
            m_error = why;
    }

    void push(Op op, double number = 0) { m_out.push_back(Step{op, number}); }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    // Matches only a whole word, without regard to case: "or" does not match the start of "order",
    // because a following letter, digit or underscore rejects it. The position moves only on a
    // match.
    bool keyword(QLatin1StringView word)
    {
        skipBlanks();
        const qsizetype end = m_pos + word.size();
        if (end > m_text.size() || QStringView(m_text).mid(m_pos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        if (end < m_text.size() && (m_text[end].isLetterOrNumber() || m_text[end] == u'_'))
            return false;
        m_pos = end;
        return true;
    }

    bool symbol(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool orExpr()
    {
        bool ok = andExpr();
        while (ok && keyword(QLatin1StringView("or"))) {
            if (!andExpr())
                return false;
            push(Op::Or);
        }
        return ok;
    }

    bool andExpr()
    {
        bool ok = unary();
        while (ok && keyword(QLatin1StringView("and"))) {
            if (!unary())
                return false;
            push(Op::And);
        }
        return ok;
    }

    bool unary()
    {
        if (keyword(QLatin1StringView("not"))) {
            if (!unary())
                return false;
            push(Op::Not);
            return true;
        }
        skipBlanks();
        // A parenthesis opens either a nested expression or a parenthesised comparison.
        const qsizetype start = m_pos;
        const size_t emitted = m_out.size();
        if (symbol(u'(')) {
            if (orExpr() && symbol(u')'))
                return true;
            // The parenthesised attempt failed, so the position is rewound, its emitted steps are
            // dropped and its error is forgotten. comparison() then starts afresh from the
            // parenthesis, and its own failure is the one reported.
            m_pos = start;
            m_out.resize(emitted);
            m_error.clear();
        }
        return comparison();
    }

    bool operand()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        // A name must be the field's own name, compared without regard to case; any other name is
        // refused.
        if (m_pos < m_text.size() && (m_text[m_pos].isLetter() || m_text[m_pos] == u'_')) {
            while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_'))
                ++m_pos;
            const QStringView name = QStringView(m_text).mid(start, m_pos - start);
            if (name.compare(m_field, Qt::CaseInsensitive) != 0) {
                fail(texts::kConstraintUnknownName.arg(name));
                return false;
            }
            push(Op::Field);
            return true;
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == u'-' || m_text[m_pos] == u'+'))
            ++m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
            ++m_pos;
        bool ok = false;
        const double number = QStringView(m_text).mid(start, m_pos - start).toDouble(&ok);
        if (!ok) {
            fail(texts::kConstraintOperandExpected.arg(start + 1));
            return false;
        }
        push(Op::Number, number);
        return true;
    }

    bool comparison()
    {
        if (!operand())
            return false;
        skipBlanks();
        QString op;
        // Up to two characters are taken from <, > and =. Only the six spellings in the table
        // pass, so "=<", "><" or an empty operator reach the unknown-comparison error after the
        // second operand is read.
        while (m_pos < m_text.size() && QStringLiteral("<>=").contains(m_text[m_pos]) && op.size() < 2)
            op += m_text[m_pos++];
        if (!operand())
            return false;
        static const struct
        {
            const char16_t* text;
            Op op;
        } kComparisons[] = {{u"<", Op::Less},     {u"<=", Op::LessOrEqual}, {u">", Op::Greater},
                            {u">=", Op::GreaterOrEqual}, {u"=", Op::Equal}, {u"<>", Op::NotEqual}};
        for (const auto& c : kComparisons) {
            if (op == c.text) {
                push(c.op);
                return true;
            }
        }
        fail(texts::kConstraintUnknownComparison.arg(op));
        return false;
    }

    const QString& m_text;
    QString m_field;
    std::vector<Step>& m_out;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

// The parser writes straight into the new constraint's steps; on failure that partial list is
// discarded with it.
std::optional<Constraint> Constraint::compile(const QString& expression, QByteArrayView field, QString* error)
{
    Constraint c;
    Parser parser(expression, field, c.m_steps);
    if (!parser.run(error))
        return std::nullopt;
    return c;
}

bool Constraint::holds(double value) const
{
    // Comparisons leave 1 or 0 on the stack; the parser guarantees every operator its operands.
    QVarLengthArray<double, 16> stack;
    // For "(Art > -1) and (Art < 2001)" the steps are Field, Number -1, Greater, Field, Number
    // 2001, Less, And. With value 5, the stack goes 5, -1 to 1, then 1, 5, 2001 to 1, 1, and And
    // leaves 1.
    for (const Step& s : m_steps) {
        if (s.op == Op::Field || s.op == Op::Number) {
            stack.append(s.op == Op::Field ? value : s.number);
            continue;
        }
        if (s.op == Op::Not) {
            // Not works in place: any non-zero becomes 0 and zero becomes 1.
            stack.back() = stack.back() != 0 ? 0 : 1;
            continue;
        }
        // Every other operator is binary. It pops the right operand and overwrites the left one
        // with the result, so each operator shrinks the stack by one.
        const double right = stack.back();
        stack.removeLast();
        double& left = stack.back();
        switch (s.op) {
        case Op::Less: left = left < right; break;
        case Op::LessOrEqual: left = left <= right; break;
        case Op::Greater: left = left > right; break;
        case Op::GreaterOrEqual: left = left >= right; break;
        case Op::Equal: left = left == right; break;
        case Op::NotEqual: left = left != right; break;
        case Op::And: left = left != 0 && right != 0; break;
        case Op::Or: left = left != 0 || right != 0; break;
        default: break;
        }
    }
    // The last value left decides; an empty stack counts as not holding.
    return !stack.isEmpty() && stack.back() != 0;
}

// Nothing means the expression did not read, not that the value failed it.
std::optional<bool> evaluateConstraint(const QString& expression, QByteArrayView field, double value,
                                       QString* error)
{
    const std::optional<Constraint> c = Constraint::compile(expression, field, error);
    if (!c)
        return std::nullopt;
    return c->holds(value);
}

} // namespace tw::store
