#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>

namespace tw {

// A text the operator reads: its source as written here (Russian, or English for the command
// line) and the context that says where it appears. Each use reads it in the language whose
// translation the program installed at start; with none installed, it is the source itself.
// What goes to the register or into the tables never passes through here.
class Text
{
public:
    constexpr Text(const char* context, const char* source) : m_context(context), m_source(source) {}

    QString toString() const { return QCoreApplication::translate(m_context, m_source); }
    operator QString() const { return toString(); }

    template <typename... Args>
    QString arg(Args&&... args) const
    {
        return toString().arg(std::forward<Args>(args)...);
    }

    const char* context() const { return m_context; }
    const char* source() const { return m_source; }

private:
    const char* m_context;
    const char* m_source;
};

inline QString operator+(const Text& a, const QString& b) { return a.toString() + b; }
inline QString operator+(const QString& a, const Text& b) { return a + b.toString(); }
inline QString operator+(const Text& a, const Text& b) { return a.toString() + b.toString(); }
inline QString operator+(const Text& a, QChar b) { return a.toString() + b; }
inline QString operator+(QChar a, const Text& b) { return a + b.toString(); }
inline bool operator==(const QString& a, const Text& b) { return a == b.toString(); }
inline bool operator==(const Text& a, const QString& b) { return a.toString() == b; }

// A text a table holds that is one of the program's own (written there in the source language):
// in the language the program speaks; any other text as it is.
inline QString ownTextShown(const char* context, const QString& stored)
{
    return QCoreApplication::translate(context, stored.toUtf8().constData());
}

} // namespace tw

// Declares a translatable text: the tools that collect texts for translation read this as
// QT_TRANSLATE_NOOP(context, source).
#define TW_TEXT(context, source) ::tw::Text(context, source)
