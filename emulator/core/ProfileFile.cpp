/*
 * Reads and writes the "key = value" text of profile and state files. Reading parses into a copy
 * of the memory and tries each line in turn as a goods or department record, as a message or
 * cashier line, and then as a named profile key. The copy replaces the memory only when no line
 * and no cross-key check reports a problem. Writing emits every key with its description, then the
 * record lines and the message and cashier lines, and saves through QSaveFile so a failed write
 * leaves the old file in place.
 */
#include "ProfileFile.h"

#include "MemoryRecordLines.h"
#include "MessageCashierLines.h"

#include <QFile>
#include <QSaveFile>

namespace tw::emu {

namespace {

QString unquote(const QString& value)
{
    // Quotes are stripped only when both ends carry one; a lone '"' stays as it is.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

QString quoteIfNeeded(const QString& value)
{
    // A value with outer spaces or a leading quote is quoted, so reading, which trims and then
    // unquotes, gets it back intact: " A" is written as "" A"".
    if (value != value.trimmed() || value.startsWith(QLatin1Char('"')))
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

} // namespace

QStringList readProfileText(const QString& origin, const QByteArray& text, EcrMemory& m, bool memoryKeysOnly)
{
    QStringList problems;
    // Work goes into a copy, so `m` stays as it was when any problem is found, and keys not given
    // keep the values of `m`.
    EcrMemory loaded = m;
    const QString content = QString::fromUtf8(text);
    // Bytes that are not valid UTF-8 decode to the replacement character. A file that holds that
    // character literally is refused too.
    if (content.contains(QChar::ReplacementCharacter))
        return {QStringLiteral("%1: not UTF-8 text").arg(origin)};
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const QString where = QStringLiteral("%1:%2").arg(origin).arg(i + 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // -1 means no '=' at all and 0 an empty key; both are refused.
        if (eq <= 0) {
            problems << QStringLiteral("%1: expected \"key = value\"").arg(where);
            continue;
        }
        const QString name = line.left(eq).trimmed();
        const QString value = unquote(line.mid(eq + 1).trimmed());
        // No value means the record parser does not know the name. An empty text means the line
        // was taken, and any other text is the error.
        std::optional<QString> error = parseRecordKey(name, value, loaded);
        if (!error)
            error = parseMessageCashierKey(name, value, loaded);
        if (error) {
            if (!error->isEmpty())
                problems << QStringLiteral("%1: %2: %3").arg(where, name, *error);
            continue;
        }
        const ProfileKey* key = findProfileKey(name);
        if (!key) {
            problems << QStringLiteral("%1: unknown key \"%2\"").arg(where, name);
            continue;
        }
        // State files may set only memory keys; firmware keys belong in the profile.
        if (memoryKeysOnly && key->scope != ProfileKey::Scope::Memory) {
            problems << QStringLiteral("%1: \"%2\" belongs in the profile, not the state file").arg(where, name);
            continue;
        }
        if (const QString error = key->parse(loaded, value); !error.isEmpty())
            problems << QStringLiteral("%1: %2: %3").arg(where, name, error);
    }
    // The cross-key checks run only once every line parsed, so they see a complete set of values.
    if (problems.isEmpty()) {
        for (const QString& problem : checkMemory(loaded))
            problems << QStringLiteral("%1: %2").arg(origin, problem);
    }
    if (problems.isEmpty())
        m = loaded;
    return problems;
}

QStringList readProfileFile(const QString& path, EcrMemory& m, bool memoryKeysOnly)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("%1: cannot read: %2").arg(path, file.errorString())};
    // 16 << 20 is 16 MiB.
    constexpr qint64 kLargestSensibleFile = 16 << 20; // room for the goods memory
    if (file.size() > kLargestSensibleFile)
        return {QStringLiteral("%1: too large for a profile").arg(path)};
    return readProfileText(path, file.readAll(), m, memoryKeysOnly);
}

QByteArray profileText(const EcrMemory& m, bool memoryKeysOnly)
{
    QString text = memoryKeysOnly ? QStringLiteral("# tillwright-ecr-emu register memory\n")
                                  : QStringLiteral("# tillwright-ecr-emu register profile\n");
    for (const ProfileKey& key : profileKeys()) {
        if (memoryKeysOnly && key.scope != ProfileKey::Scope::Memory)
            continue;
        // Each key gets its description as a comment line, followed by its "name = value" line.
        text += QStringLiteral("\n# %1\n%2 = %3\n").arg(key.description, key.name, quoteIfNeeded(key.format(m)));
    }
    text += QStringLiteral("\n# goods and departments: article.N = price,stock,department,single,flag5,barcode,"
                           "sold amount,sold quantity,paid amount,paid quantity,name\n"
                           "# department.N = tax group,single,price,sold amount,paid amount,name\n");
    text += recordLines(m);
    text += QStringLiteral("\n# receipt texts and cashiers: header.N = text, registration.N = text, "
                           "final.MESSAGE.LINE = text, cashier.N = password,name\n");
    text += messageCashierLines(m);
    return text.toUtf8();
}

QString writeProfileFile(const QString& path, const EcrMemory& m, bool memoryKeysOnly)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: cannot write: %2").arg(path, file.errorString());
    file.write(profileText(m, memoryKeysOnly));
    // commit() puts the new file in place only when everything was written; on failure the old
    // file stays.
    if (!file.commit())
        return QStringLiteral("%1: cannot write: %2").arg(path, file.errorString());
    return {};
}

} // namespace tw::emu
