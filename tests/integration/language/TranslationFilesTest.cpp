// The translation files: every text of the program has a finished translation in each, kept
// in step with the texts (lupdate run on them again changes nothing), and each translation keeps
// what the program glues and fills in: placeholders, line breaks, the spaces at its ends.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

#include "TempFolder.h"

namespace {

QStringList listed(const char* joined)
{
    return QString::fromUtf8(joined).split(u'|', Qt::SkipEmptyParts);
}

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: "unfinished", "vanished", "obsolete" or none
};

// The text of the element the reader stands on; <byte value="xd"/> is a carriage return.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(char16_t(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16)));
        else if (xml.isEndElement() && xml.name() != u"byte")
            break;
    }
    return text;
}

std::vector<Message> messagesOf(const QString& file, QString& error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return {};
    }
    QXmlStreamReader xml(&f);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = elementText(xml);
        else if (xml.name() == u"message")
            messages.push_back({context, {}, {}, {}});
        else if (xml.name() == u"source" && !messages.empty())
            messages.back().source = elementText(xml);
        else if (xml.name() == u"translation" && !messages.empty()) {
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = elementText(xml);
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

qsizetype leadingSpaces(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == u' ')
        ++n;
    return n;
}

qsizetype trailingSpaces(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == u' ')
        ++n;
    return n;
}

// What is wrong with one message's translation; empty when nothing is.
QString problemOf(const Message& m)
{
    if (!m.type.isEmpty())
        return m.type;
    if (m.translation.isEmpty())
        return QStringLiteral("empty");
    if (placeholders(m.translation) != placeholders(m.source))
        return QStringLiteral("placeholders differ");
    if (m.translation.count(u'\r') != m.source.count(u'\r') || m.translation.count(u'\n') != m.source.count(u'\n'))
        return QStringLiteral("line breaks differ");
    if (leadingSpaces(m.translation) != leadingSpaces(m.source) || trailingSpaces(m.translation) != trailingSpaces(m.source))
        return QStringLiteral("spaces at the ends differ");
    return {};
}

} // namespace

TEST(TranslationFiles, EveryTextHasAFinishedTranslationThatKeepsItsPlaceholdersAndBreaks)
{
    const QStringList files = listed(TS_FILES);
    ASSERT_EQ(files.size(), 2);
    for (const QString& file : files) {
        QString error;
        const std::vector<Message> messages = messagesOf(file, error);
        ASSERT_TRUE(error.isEmpty()) << file.toStdString() << ": " << error.toStdString();
        ASSERT_GT(messages.size(), 700u) << file.toStdString();
        QStringList wrong;
        for (const Message& m : messages)
            if (const QString problem = problemOf(m); !problem.isEmpty())
                wrong << QStringLiteral("[%1] \"%2\" -> \"%3\": %4").arg(m.context, m.source, m.translation, problem);
        EXPECT_TRUE(wrong.isEmpty()) << QFileInfo(file).fileName().toStdString() << ": " << wrong.size()
                                     << " translations to mend:\n" << wrong.join(u'\n').toStdString();
    }
}

TEST(TranslationFiles, HoldEveryTextOfTheProgramAndNoOther)
{
    // lupdate, as the build's update_translations target runs it, on copies of the files: a text
    // added, changed or removed without the files being updated changes the copy.
    tw::test::TempFolder folder;
    for (const QString& file : listed(TS_FILES)) {
        const QString copy = folder.filePath(QFileInfo(file).fileName());
        ASSERT_TRUE(QFile::copy(file, copy));
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE),
                      listed(LUPDATE_OPTIONS) + listed(TEXT_HEADERS) + QStringList{QStringLiteral("-ts"), copy});
        ASSERT_TRUE(lupdate.waitForFinished(120000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        QFile before(file);
        QFile after(copy);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        EXPECT_TRUE(before.readAll() == after.readAll())
            << QFileInfo(file).fileName().toStdString()
            << " is behind the texts: run \"cmake --build BUILD --target update_translations\" and translate what it "
               "adds.\nlupdate said: "
            << lupdate.readAllStandardOutput().toStdString();
    }
}
