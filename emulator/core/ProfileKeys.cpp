/*
 * Builds the fixed table of profile and state-file keys and checks a loaded memory as a whole.
 * Each key pairs a name, a scope (firmware profile or register memory) and a description with two
 * closures. One closure formats the current value from an EcrMemory and the other parses a text
 * into it, returning an error text or nothing. Helper builders make number, flag, list, text,
 * option-bit and choice keys, plus keys that seed goods or sales when loaded and write nothing
 * back. The table is built once and its order is the order the keys are written in. checkMemory
 * runs after all keys are read, comparing list lengths and records with the configuration and the
 * reply sizes with what the program reads.
 */
#include "ProfileKeys.h"

#include "EcrText.h"
#include "MemoryRecordLines.h"
#include "MessageCashierLines.h"
#include "NumberList.h"
#include "QueryRecords.h"
#include "VersionGroups.h"

#include <QStringList>

#include <limits>
#include <type_traits>

namespace tw::emu {

namespace {

using Scope = ProfileKey::Scope;

// A whole number stored through `field`, accepted within lo..hi.
template <typename Field>
ProfileKey numberKey(const char* name, Scope scope, qint64 lo, qint64 hi, const char* description,
                     Field field)
{
    // Format and parse start empty and are filled in below.
    ProfileKey key{QString::fromLatin1(name), scope, QString::fromUtf8(description), {}, {}};
    key.format = [field](const EcrMemory& m) {
        // The field accessors take a non-const memory; format only reads through it.
        return QString::number(static_cast<qint64>(field(const_cast<EcrMemory&>(m))));
    };
    // The range check comes before the cast, so the value always fits the field type, e.g. 0..255
    // for a quint8 byte. Text such as "12a" fails toLongLong and is refused.
    key.parse = [field, lo, hi](EcrMemory& m, const QString& value) -> QString {
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        if (!ok || n < lo || n > hi)
            return QStringLiteral("expected a whole number from %1 to %2").arg(lo).arg(hi);
        using T = std::remove_reference_t<decltype(field(m))>;
        field(m) = static_cast<T>(n);
        return {};
    };
    return key;
}

ProfileKey flagKey(const char* name, const char* description, bool& (*field)(EcrMemory&))
{
    // Only 0 and 1 are taken; the bool field gets false or true.
    return numberKey(name, Scope::Memory, 0, 1, description, field);
}

// A comma-separated list of numbers, one per tax group or payment form.
ProfileKey listKey(const char* name, qint64 lo, qint64 hi, const char* description,
                   std::vector<qint32>& (*field)(EcrMemory&))
{
    ProfileKey key{QString::fromLatin1(name), Scope::Memory, QString::fromUtf8(description), {}, {}};
    key.format = [field](const EcrMemory& m) {
        QStringList parts;
        for (qint32 v : field(const_cast<EcrMemory&>(m)))
            parts << QString::number(v);
        return parts.join(QLatin1Char(','));
    };
    key.parse = [field, lo, hi](EcrMemory& m, const QString& value) -> QString {
        std::vector<qint32> values;
        // A blank value clears the list. "1, 2" gives {1, 2}, and one bad part refuses the whole
        // value and leaves the field unchanged.
        if (!value.trimmed().isEmpty()) {
            for (const QString& part : value.split(QLatin1Char(','))) {
                bool ok = false;
                const qint64 n = part.trimmed().toLongLong(&ok);
                if (!ok || n < lo || n > hi)
                    return QStringLiteral("expected comma-separated whole numbers from %1 to %2").arg(lo).arg(hi);
                values.push_back(static_cast<qint32>(n));
            }
        }
        field(m) = std::move(values);
        return {};
    };
    return key;
}

// A text of minLength..maxLength characters that the register can show.
ProfileKey textKey(const char* name, Scope scope, int minLength, int maxLength, const char* description,
                   QString& (*field)(EcrMemory&))
{
    ProfileKey key{QString::fromLatin1(name), scope, QString::fromUtf8(description), {}, {}};
    key.format = [field](const EcrMemory& m) { return field(const_cast<EcrMemory&>(m)); };
    key.parse = [field, minLength, maxLength](EcrMemory& m, const QString& value) -> QString {
        // The length is checked in QString characters; then each character must have a register
        // encoding.
        if (value.size() < minLength || value.size() > maxLength)
            return QStringLiteral("expected %1 to %2 characters").arg(minLength).arg(maxLength);
        if (!encodeEcrText(value))
            return QStringLiteral("holds a character the register cannot show");
        field(m) = value;
        return {};
    };
    return key;
}

// `bit` indexes the eight captions, so it must be 0..7, as buildKeys passes.
ProfileKey optionKey(int bit)
{
    static const char* const captions[] = {
        "electronic journal (2 more counter bytes)", "receipt copy printing",
        "programmable decimal point in prices",      "programmable payment forms (options byte moves)",
        "programmable tax forms (tax sums in counters)", "payouts (payout counters)",
        "comment lines",                             "sales by department"};
    ProfileKey key{QStringLiteral("OPTION_%1").arg(bit), Scope::Firmware,
                   QStringLiteral("0/1, capability: %1").arg(QString::fromLatin1(captions[bit])), {}, {}};
    key.format = [bit](const EcrMemory& m) { return QString::number(m.config.option(bit) ? 1 : 0); };
    key.parse = [bit](EcrMemory& m, const QString& value) -> QString {
        // Only the exact texts "0" and "1" count; the reader has already trimmed the value.
        if (value != QLatin1String("0") && value != QLatin1String("1"))
            return QStringLiteral("expected 0 or 1");
        // The bit is cleared first and then set again for "1", leaving the other option bits
        // alone.
        m.config.options = static_cast<quint8>((m.config.options & ~(1u << bit)) |
                                               (value == QLatin1String("1") ? 1u << bit : 0u));
        return {};
    };
    return key;
}

ProfileKey byteKey(const char* name, const char* description, quint8& (*field)(EcrMemory&))
{
    return numberKey(name, Scope::Firmware, 0, 255, description, field);
}

ProfileKey choiceKey(const char* name, const QStringList& choices, const char* description,
                     QString& (*field)(EcrMemory&))
{
    // The choice list is checked first; the text key's own parse then still checks the length of
    // one character and that the register can show it.
    ProfileKey key = textKey(name, Scope::Firmware, 1, 1, description, field);
    auto parseText = key.parse;
    key.parse = [parseText, choices](EcrMemory& m, const QString& value) -> QString {
        if (!choices.contains(value))
            return QStringLiteral("expected one of %1").arg(choices.join(QStringLiteral(", ")));
        return parseText(m, value);
    };
    return key;
}

// A key that fills the goods memory when loaded; nothing to keep, so it is written empty.
ProfileKey goodsSeedKey()
{
    ProfileKey key{QStringLiteral("goods_seed"), Scope::Memory,
                   QStringLiteral("fill articles 1..N with sample goods when loaded (names ТОВАР n, prices, stock, "
                                  "bar codes); the state file keeps them as article lines"),
                   {}, {}};
    // Written empty, and an empty value does nothing when read, so saving and reloading never
    // seeds the goods a second time.
    key.format = [](const EcrMemory&) { return QString(); };
    key.parse = [](EcrMemory& m, const QString& value) -> QString {
        if (value.isEmpty())
            return {};
        bool ok = false;
        const int count = value.toInt(&ok);
        // The limit is read from the memory as loaded so far, so ART_QNT must come earlier in the
        // file than this key.
        if (!ok || count < 0 || count > m.config.artQnt)
            return QStringLiteral("expected a count from 0 to ART_QNT (%1); give ART_QNT first").arg(m.config.artQnt);
        seedGoods(m, count);
        return {};
    };
    return key;
}

// A list of numbers applied to the memory when loaded (sales seeds); written empty.
ProfileKey salesKey(const char* name, const char* description, bool (*apply)(EcrMemory&, int))
{
    ProfileKey key{QString::fromLatin1(name), Scope::Memory, QString::fromUtf8(description), {}, {}};
    key.format = [](const EcrMemory&) { return QString(); };
    key.parse = [apply](EcrMemory& m, const QString& value) -> QString {
        // Numbers and ranges are taken from 1 up to the qint16 maximum; the list comes back as a
        // set, so duplicates apply once.
        const std::optional<std::set<int>> numbers = parseNumberList(value, 1, std::numeric_limits<qint16>::max());
        if (!numbers)
            return QStringLiteral("expected numbers and ranges such as 3,5-9");
        for (int n : *numbers) {
            // Numbers applied before a failing one stay in the loaded copy, which the reader then
            // throws away because a problem was reported.
            if (!apply(m, n))
                return QStringLiteral("%1 is beyond the configuration (give ART_QNT/DEP_QNT first)").arg(n);
        }
        return {};
    };
    return key;
}

constexpr qint64 kI16Min = std::numeric_limits<qint16>::min();
constexpr qint64 kI16Max = std::numeric_limits<qint16>::max();
constexpr qint64 kI32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kI32Max = std::numeric_limits<qint32>::max();

// The push order here is the order profileText writes the keys. The firmware keys, ART_QNT and
// DEP_QNT among them, come before the memory and seed keys.
std::vector<ProfileKey> buildKeys()
{
    std::vector<ProfileKey> keys;
    keys.push_back(textKey("version_line", Scope::Firmware, 17, 39,
                           "the line announced when polls go unanswered; its first 7 characters are the "
                           "firmware version (e.g. !52-09!), the program finds the register by any known "
                           "tag in it",
                           [](EcrMemory& m) -> QString& { return m.versionLine; }));
    keys.push_back(textKey("model_letter", Scope::Firmware, 1, 1,
                           "model letter at firmware address 9: 2 F G K = 500.02, 3 = 500.03, 7 H = 600.05, "
                           "8 = 600.04, E = 600.01",
                           [](EcrMemory& m) -> QString& { return m.modelLetter; }));
    keys.push_back(textKey("firmware_date", Scope::Firmware, 5, 5, "firmware date text at firmware address 26",
                           [](EcrMemory& m) -> QString& { return m.firmwareDate; }));
    keys.push_back(textKey("factory_number", Scope::Firmware, 0, 255,
                           "factory number, at most ECR_NUM_LEN characters (padded with spaces)",
                           [](EcrMemory& m) -> QString& { return m.factoryNumber; }));
    for (int bit = 0; bit < 8; ++bit)
        keys.push_back(optionKey(bit));
    keys.push_back(choiceKey("TYPE_COD", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
                             "character set", [](EcrMemory& m) -> QString& { return m.config.typeCod; }));
    keys.push_back(choiceKey("TYPE_KBD", {QStringLiteral("1"), QStringLiteral("2")}, "keyboard type",
                             [](EcrMemory& m) -> QString& { return m.config.typeKbd; }));
    keys.push_back(byteKey("PRT_LEN", "printer line length", [](EcrMemory& m) -> quint8& { return m.config.prtLen; }));
    keys.push_back(byteKey("ECR_NUM_LEN", "length of the factory number",
                           [](EcrMemory& m) -> quint8& { return m.config.ecrNumLen; }));
    keys.push_back(byteKey("INITIAL_STR_QNT", "receipt header lines",
                           [](EcrMemory& m) -> quint8& { return m.config.initialStrQnt; }));
    keys.push_back(byteKey("INITIAL_LEN", "length of a header line",
                           [](EcrMemory& m) -> quint8& { return m.config.initialLen; }));
    keys.push_back(byteKey("REG_STR_QNT", "registration lines",
                           [](EcrMemory& m) -> quint8& { return m.config.regStrQnt; }));
    keys.push_back(byteKey("REG_STR_LEN", "length of a registration line",
                           [](EcrMemory& m) -> quint8& { return m.config.regStrLen; }));
    keys.push_back(byteKey("FINAL_QNT", "final messages", [](EcrMemory& m) -> quint8& { return m.config.finalQnt; }));
    keys.push_back(byteKey("FINAL_STR_QNT", "lines per final message",
                           [](EcrMemory& m) -> quint8& { return m.config.finalStrQnt; }));
    keys.push_back(byteKey("FINAL_LEN", "length of a final-message line",
                           [](EcrMemory& m) -> quint8& { return m.config.finalLen; }));
    keys.push_back(byteKey("DEC_QNT_RRICE", "decimal digits in a price",
                           [](EcrMemory& m) -> quint8& { return m.config.decQntPrice; }));
    keys.push_back(byteKey("DEC_QTY_QNT", "decimal digits in a quantity",
                           [](EcrMemory& m) -> quint8& { return m.config.decQtyQnt; }));
    keys.push_back(byteKey("TAX_FORM_QNT", "taxation forms",
                           [](EcrMemory& m) -> quint8& { return m.config.taxFormQnt; }));
    keys.push_back(numberKey("TAX_QNT", Scope::Firmware, 0, 5, "tax groups T (0..5)",
                             [](EcrMemory& m) -> quint8& { return m.config.taxQnt; }));
    keys.push_back(numberKey("PAYMENT_QNT", Scope::Firmware, 0, 8, "payment forms P (0..8)",
                             [](EcrMemory& m) -> quint8& { return m.config.paymentQnt; }));
    keys.push_back(byteKey("DEP_QNT", "departments", [](EcrMemory& m) -> quint8& { return m.config.depQnt; }));
    keys.push_back(byteKey("DEP_NAME_LEN", "length of a department name",
                           [](EcrMemory& m) -> quint8& { return m.config.depNameLen; }));
    // ART_QNT is bounded by the qint16 maximum because its field is a qint16.
    keys.push_back(numberKey("ART_QNT", Scope::Firmware, 0, kI16Max, "articles (highest article number)",
                             [](EcrMemory& m) -> qint16& { return m.config.artQnt; }));
    keys.push_back(byteKey("ART_NAME_LEN", "length of an article name",
                           [](EcrMemory& m) -> quint8& { return m.config.artNameLen; }));
    keys.push_back(byteKey("PC_ART_NAME_LEN", "length of an article name sent from the PC",
                           [](EcrMemory& m) -> quint8& { return m.config.pcArtNameLen; }));
    keys.push_back(byteKey("CASHIERS_QNT", "cashiers C (0 = no cashier bytes in 923)",
                           [](EcrMemory& m) -> quint8& { return m.config.cashiersQnt; }));
    keys.push_back(byteKey("CASHIER_NAME_LEN", "length of a cashier name",
                           [](EcrMemory& m) -> quint8& { return m.config.cashierNameLen; }));
    keys.push_back(textKey("TAX_CODS", Scope::Firmware, 0, 5, "one code letter per tax group, exactly T letters",
                           [](EcrMemory& m) -> QString& { return m.config.taxCods; }));

    keys.push_back(flagKey("fiscalized", "0/1", [](EcrMemory& m) -> bool& { return m.fiscalized; }));
    keys.push_back(flagKey("due_501", "0/1, report 501 owed", [](EcrMemory& m) -> bool& { return m.due501; }));
    keys.push_back(flagKey("due_502", "0/1, report 502 owed", [](EcrMemory& m) -> bool& { return m.due502; }));
    keys.push_back(flagKey("due_503", "0/1, report 503 owed", [](EcrMemory& m) -> bool& { return m.due503; }));
    keys.push_back(flagKey("due_510", "0/1, report 510 owed", [](EcrMemory& m) -> bool& { return m.due510; }));
    keys.push_back(flagKey("has_service_code", "0/1, the register has its own service code (else 58064 applies)",
                           [](EcrMemory& m) -> bool& { return m.hasServiceCode; }));
    // Limited to 24 bits, the same limit as kMax24.
    keys.push_back(numberKey("service_code", Scope::Memory, 0, 0xFFFFFF, "service access code (24 bits)",
                             [](EcrMemory& m) -> quint32& { return m.serviceCode; }));
    keys.push_back(numberKey("mode_byte", Scope::Memory, 0, 255,
                             "923 mode byte: bit0 copy to PC, bit1 printer off, bit2 power saving, bit3 no "
                             "discounts, bit4 no markups, bits 6/7 tax kind",
                             [](EcrMemory& m) -> quint8& { return m.modeByte; }));
    keys.push_back(numberKey("message_byte", Scope::Memory, 0, 255,
                             "923 message byte: bits0-4 double-height header lines, bit5 final messages, "
                             "bit6 interval rule off, bit7 messages to the journal",
                             [](EcrMemory& m) -> quint8& { return m.messageByte; }));
    keys.push_back(numberKey("options_byte", Scope::Memory, 0, 255,
                             "923 options byte: bits0-3 active final message; extended firmware: bit4 sales by "
                             "codes, bit5 on-line events, bit6 discounts in goods report, bit7 18-digit bar codes",
                             [](EcrMemory& m) -> quint8& { return m.optionsByte; }));
    keys.push_back(numberKey("cashiers_in_use", Scope::Memory, 0, 255, "cashiers set up",
                             [](EcrMemory& m) -> quint8& { return m.cashiersInUse; }));
    keys.push_back(numberKey("cashier_number", Scope::Memory, 0, 255, "current cashier",
                             [](EcrMemory& m) -> quint8& { return m.cashierNumber; }));
    // The rates are stored as qint32 but limited to the qint16 range because parameterPayload
    // writes them as 16-bit values.
    keys.push_back(numberKey("discount_rate", Scope::Memory, kI16Min, kI16Max, "hundredths of a percent",
                             [](EcrMemory& m) -> qint32& { return m.discountRate; }));
    keys.push_back(numberKey("markup_rate", Scope::Memory, kI16Min, kI16Max, "hundredths of a percent",
                             [](EcrMemory& m) -> qint32& { return m.markupRate; }));
    keys.push_back(listKey("tax_rates", kI16Min, kI16Max, "T-1 rates, hundredths of a percent",
                           [](EcrMemory& m) -> std::vector<qint32>& { return m.taxRates; }));
    keys.push_back(listKey("levy_rates", kI16Min, kI16Max, "T-1 levy rates (levy firmware only)",
                           [](EcrMemory& m) -> std::vector<qint32>& { return m.levyRates; }));

    keys.push_back(goodsSeedKey());
    keys.push_back(salesKey("sold_articles", "articles given sales when loaded (e.g. 3,5-9): 1.000 sold at their "
                            "price, so that a goods write sends them the reduced command while a report is owed",
                            [](EcrMemory& m, int n) {
                                // Numbers above ART_QNT are refused; parseNumberList has already
                                // refused 0.
                                if (n > m.config.artQnt)
                                    return false;
                                // operator[] creates a missing article with default values, so
                                // such an article gets its default price as the sold amount.
                                EcrArticle& a = m.articles[n];
                                // 1000 stands for 1.000 sold, as the key's description gives it.
                                a.soldQuantity = 1000;
                                a.soldAmount = a.price;
                                return true;
                            }));
    keys.push_back(salesKey("sold_departments", "departments given a sold amount of 1.00 when loaded",
                            [](EcrMemory& m, int n) {
                                if (n > m.config.depQnt)
                                    return false;
                                // 100 is 1.00 in hundredths.
                                m.departments[n].soldAmount = 100;
                                return true;
                            }));

    // A counter list key: count16 picks the qint16 range instead of the qint32 range for its
    // values.
    struct Counter
    {
        const char* name;
        const char* description;
        std::vector<qint32>& (*field)(EcrMemory&);
        bool count16;
    };
    const Counter lists[] = {
        {"turnover", "T amounts in hundredths", [](EcrMemory& m) -> auto& { return m.counters.turnover; }, false},
        {"payment_sums", "P amounts", [](EcrMemory& m) -> auto& { return m.counters.paymentSums; }, false},
        {"payment_counts", "P counts", [](EcrMemory& m) -> auto& { return m.counters.paymentCounts; }, true},
        {"tax_sums", "T-1 amounts (OPTION_4)", [](EcrMemory& m) -> auto& { return m.counters.taxSums; }, false},
        {"payout_turnover", "T amounts (OPTION_5)", [](EcrMemory& m) -> auto& { return m.counters.payoutTurnover; },
         false},
        {"payout_sums", "P amounts (OPTION_5)", [](EcrMemory& m) -> auto& { return m.counters.payoutSums; }, false},
        {"payout_counts", "P counts (OPTION_5)", [](EcrMemory& m) -> auto& { return m.counters.payoutCounts; }, true},
        {"balances", "P amounts", [](EcrMemory& m) -> auto& { return m.counters.balances; }, false},
        {"collections", "P amounts", [](EcrMemory& m) -> auto& { return m.counters.collections; }, false},
    };
    // Each counter becomes a list key with the range chosen by count16.
    for (const Counter& c : lists)
        keys.push_back(listKey(c.name, c.count16 ? kI16Min : kI32Min, c.count16 ? kI16Max : kI32Max,
                               c.description, c.field));

    // A single counter or amount: count16 again picks the 16-bit range and also the description.
    struct Amount
    {
        const char* name;
        qint32& (*field)(EcrMemory&);
        bool count16;
    };
    const Amount amounts[] = {
        {"discount_total", [](EcrMemory& m) -> auto& { return m.counters.discountTotal; }, false},
        {"markup_total", [](EcrMemory& m) -> auto& { return m.counters.markupTotal; }, false},
        {"payout_discount", [](EcrMemory& m) -> auto& { return m.counters.payoutDiscount; }, false},
        {"payout_markup", [](EcrMemory& m) -> auto& { return m.counters.payoutMarkup; }, false},
        {"advance", [](EcrMemory& m) -> auto& { return m.counters.advance; }, false},
        {"receipt_count", [](EcrMemory& m) -> auto& { return m.counters.receiptCount; }, true},
        {"payout_receipt_count", [](EcrMemory& m) -> auto& { return m.counters.payoutReceiptCount; }, true},
    };
    // Amounts get the qint32 range and the description "amount in hundredths"; counts get the
    // qint16 range.
    for (const Amount& a : amounts)
        keys.push_back(numberKey(a.name, Scope::Memory, a.count16 ? kI16Min : kI32Min,
                                 a.count16 ? kI16Max : kI32Max,
                                 a.count16 ? "counter, 16-bit" : "amount in hundredths", a.field));
    return keys;
}

void checkList(QStringList& problems, const char* name, const std::vector<qint32>& values, int allowed)
{
    // Only too many values are a problem; a shorter list is accepted.
    if (static_cast<int>(values.size()) > allowed)
        problems << QStringLiteral("%1 has %2 values, the configuration has room for %3")
                        .arg(QString::fromLatin1(name))
                        .arg(values.size())
                        .arg(allowed);
}

void checkReply(QStringList& problems, const char* command, qsizetype payloadSize, int programReads)
{
    // Four bytes are added to the payload; a 923 payload of 57 bytes gives 61, more than the 60
    // passed in, and is reported.
    const qsizetype replySize = payloadSize + 4;
    if (replySize > programReads)
        problems << QStringLiteral("the %1 reply would be %2 bytes, more than the %3 the program reads")
                        .arg(QString::fromLatin1(command))
                        .arg(replySize)
                        .arg(programReads);
}

} // namespace

QString versionWarning(const EcrMemory& m)
{
    // The whole line is checked first, then its 7-character version, so a line that only carries a
    // known tag elsewhere gets the milder warning.
    if (!inVersionGroup(m.versionLine, VersionGroup::Known))
        return QStringLiteral("version_line holds no known version tag: the program will not find this register");
    if (!inVersionGroup(m.version(), VersionGroup::Known))
        return QStringLiteral("version %1 is unknown to the program (it finds the register by another tag in the line)")
            .arg(m.version());
    return {};
}

const std::vector<ProfileKey>& profileKeys()
{
    // Built on the first call only; the vector is never changed afterwards, so pointers from
    // findProfileKey stay valid.
    static const std::vector<ProfileKey> keys = buildKeys();
    return keys;
}

const ProfileKey* findProfileKey(const QString& name)
{
    // A linear, case-sensitive search for the exact name; the first match wins.
    for (const ProfileKey& key : profileKeys()) {
        if (key.name == name)
            return &key;
    }
    return nullptr;
}

QStringList checkMemory(const EcrMemory& m)
{
    QStringList problems;
    const EcrConfig& c = m.config;
    // TAX_CODS must have exactly TAX_QNT letters, not just at most that many.
    if (c.taxCods.size() != c.taxQnt)
        problems << QStringLiteral("TAX_CODS has %1 letters, TAX_QNT is %2").arg(c.taxCods.size()).arg(c.taxQnt);
    if (m.factoryNumber.size() > c.ecrNumLen)
        problems << QStringLiteral("factory_number is longer than ECR_NUM_LEN (%1)").arg(c.ecrNumLen);
    const int t = c.taxQnt;
    const int p = c.paymentQnt;
    checkList(problems, "tax_rates", m.taxRates, c.rateGroups());
    checkList(problems, "levy_rates", m.levyRates, c.rateGroups());
    checkList(problems, "turnover", m.counters.turnover, t);
    checkList(problems, "tax_sums", m.counters.taxSums, c.rateGroups());
    checkList(problems, "payout_turnover", m.counters.payoutTurnover, t);
    for (const auto& [name, values] :
         {std::pair{"payment_sums", &m.counters.paymentSums}, std::pair{"payment_counts", &m.counters.paymentCounts},
          std::pair{"payout_sums", &m.counters.payoutSums}, std::pair{"payout_counts", &m.counters.payoutCounts},
          std::pair{"balances", &m.counters.balances}, std::pair{"collections", &m.counters.collections}})
        checkList(problems, name, *values, p);
    // Each reply is rebuilt from the loaded memory, so a configuration that would make a reply too
    // long is caught when the file is loaded.
    checkReply(problems, "928", configPayload(m).size(), 40);
    checkReply(problems, "923", parameterPayload(m).size(), 60);
    checkReply(problems, "924", factoryNumberPayload(m).size(), 50);
    checkReply(problems, "926", countersPayload(m).size(), 200);
    checkReply(problems, "922", messagesPayload(m).size(), 799);
    problems << checkMessagesAndCashiers(m);
    // Goods replies are checked at their largest, kMaxGoodsBlock records of the current record
    // length.
    checkReply(problems, "925", qsizetype{kMaxGoodsBlock} * goodsRecordLength(m), 1480);
    // The maps are ordered, so the last entry holds the highest number.
    if (!m.articles.empty() && m.articles.rbegin()->first > c.artQnt)
        problems << QStringLiteral("article.%1 is above ART_QNT (%2)").arg(m.articles.rbegin()->first).arg(c.artQnt);
    if (!m.departments.empty() && m.departments.rbegin()->first > c.depQnt)
        problems << QStringLiteral("department.%1 is above DEP_QNT (%2)").arg(m.departments.rbegin()->first).arg(c.depQnt);
    for (const auto& [number, d] : m.departments) {
        // Tax groups are stored from 0 and shown from 1: with TAX_QNT 3, stored groups 0..2 pass
        // and a stored 3 is reported as group 4.
        if (d.taxGroup >= c.taxQnt)
            problems << QStringLiteral("department.%1 has tax group %2, TAX_QNT is %3").arg(number).arg(d.taxGroup + 1).arg(c.taxQnt);
    }
    return problems;
}

} // namespace tw::emu
