#include "Constraint.h"

namespace tw::store {

namespace {

class Parser
{
public:
    Parser(const QString& text, QByteArrayView field, double value)
        : m_text(text)
        , m_field(QString::fromLatin1(field.data(), field.size()))
        , m_value(value)
    {
    }

    std::optional<bool> run(QString* error)
    {
        const std::optional<bool> result = orExpr();
        skipBlanks();
        if (result && m_pos != m_text.size())
            fail(QStringLiteral("unexpected text at position %1").arg(m_pos + 1));
        if (!m_error.isEmpty()) {
            if (error)
                *error = m_error;
            return std::nullopt;
        }
        return result;
    }

private:
    void fail(const QString& why)
    {
        if (m_error.isEmpty())
            m_error = why;
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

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

    std::optional<bool> orExpr()
    {
        std::optional<bool> left = andExpr();
        while (left && keyword(QLatin1StringView("or"))) {
            const std::optional<bool> right = andExpr();
            if (!right)
                return std::nullopt;
            left = *left || *right;
        }
        return left;
    }

    std::optional<bool> andExpr()
    {
        std::optional<bool> left = unary();
        while (left && keyword(QLatin1StringView("and"))) {
            const std::optional<bool> right = unary();
            if (!right)
                return std::nullopt;
            left = *left && *right;
        }
        return left;
    }

    std::optional<bool> unary()
    {
        if (keyword(QLatin1StringView("not"))) {
            const std::optional<bool> inner = unary();
            return inner ? std::optional<bool>(!*inner) : std::nullopt;
        }
        skipBlanks();
        // A parenthesis opens either a nested expression or a parenthesised comparison.
        const qsizetype start = m_pos;
        if (symbol(u'(')) {
            const std::optional<bool> inner = orExpr();
            if (inner && symbol(u')'))
                return inner;
            m_pos = start;
            m_error.clear();
        }
        return comparison();
    }

    std::optional<double> operand()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos].isLetter() || m_text[m_pos] == u'_')) {
            while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_'))
                ++m_pos;
            const QStringView name = QStringView(m_text).mid(start, m_pos - start);
            if (name.compare(m_field, Qt::CaseInsensitive) != 0) {
                fail(QStringLiteral("unknown name %1").arg(name));
                return std::nullopt;
            }
            return m_value;
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == u'-' || m_text[m_pos] == u'+'))
            ++m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
            ++m_pos;
        bool ok = false;
        const double number = QStringView(m_text).mid(start, m_pos - start).toDouble(&ok);
        if (!ok) {
            fail(QStringLiteral("a number or the field name expected at position %1").arg(start + 1));
            return std::nullopt;
        }
        return number;
    }

    std::optional<bool> comparison()
    {
        const std::optional<double> left = operand();
        if (!left)
            return std::nullopt;
        skipBlanks();
        QString op;
        while (m_pos < m_text.size() && QStringLiteral("<>=").contains(m_text[m_pos]) && op.size() < 2)
            op += m_text[m_pos++];
        const std::optional<double> right = operand();
        if (!right)
            return std::nullopt;
        if (op == u"<")
            return *left < *right;
        if (op == u"<=")
            return *left <= *right;
        if (op == u">")
            return *left > *right;
        if (op == u">=")
            return *left >= *right;
        if (op == u"=")
            return *left == *right;
        if (op == u"<>")
            return *left != *right;
        fail(QStringLiteral("unknown comparison \"%1\"").arg(op));
        return std::nullopt;
    }

    const QString& m_text;
    QString m_field;
    double m_value;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

std::optional<bool> evaluateConstraint(const QString& expression, QByteArrayView field, double value,
                                       QString* error)
{
    Parser parser(expression, field, value);
    return parser.run(error);
}

} // namespace tw::store
