/*
 * Gives read access to the sparse per-number tables of the register's memory and builds the
 * profile used when nothing else is given. Each lookup goes through storedOrBlank, so an article,
 * department, text line or cashier that was never programmed reads as a default-constructed value
 * and is not added to its map. defaultMemory fills the identity, configuration, state flags, texts
 * and day counters, with each table's size matching the configuration's counts.
 */
#include "EcrMemory.h"

namespace tw::emu {

namespace {

// What the register holds under `key`: the stored value, or the blank one.
template <typename Map>
typename Map::mapped_type storedOrBlank(const Map& map, const typename Map::key_type& key)
{
    // Uses find rather than operator[], so a lookup stays const and never inserts; a missing key
    // yields a value-initialized record, such as an empty QString or a cashier with password 0.
    const auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

} // namespace

EcrArticle EcrMemory::article(int number) const
{
    return storedOrBlank(articles, number);
}

EcrDepartment EcrMemory::department(int number) const
{
    return storedOrBlank(departments, number);
}

QString EcrMemory::headerLine(int line) const
{
    return storedOrBlank(headerLines, line);
}

QString EcrMemory::registrationLine(int line) const
{
    return storedOrBlank(registrationLines, line);
}

QString EcrMemory::finalLine(int message, int line) const
{
    return storedOrBlank(finalLines, std::pair{message, line});
}

EcrCashier EcrMemory::cashier(int number) const
{
    return storedOrBlank(cashiers, number);
}

EcrMemory defaultMemory()
{
    EcrMemory m;
    m.versionLine = QStringLiteral("!52-09! VELT-500.02 EMU");
    m.modelLetter = QStringLiteral("2");
    m.firmwareDate = QStringLiteral("03.11");
    m.factoryNumber = QStringLiteral("ВЛ20110042");

    EcrConfig& c = m.config;
    // Bits 0, 1, 4 and 7 are set: option(5) is clear, so goods and department records leave out
    // the paid-out fields, and option(7) adds a price to each department record.
    c.options = 0b1001'0011; // electronic journal, receipt copy, tax forms, sales by department
    c.typeCod = QStringLiteral("1");
    c.typeKbd = QStringLiteral("1");
    c.prtLen = 24;
    c.ecrNumLen = 10;
    c.initialStrQnt = 5;
    c.initialLen = 24;
    c.regStrQnt = 2;
    c.regStrLen = 24;
    c.finalQnt = 4;
    c.finalStrQnt = 2;
    c.finalLen = 24;
    c.decQntPrice = 2;
    c.decQtyQnt = 3;
    c.taxFormQnt = 3;
    // Five tax groups give rateGroups() of 4, which matches the four tax rates, levy rates and tax
    // sums below, while turnover keeps five entries.
    c.taxQnt = 5;
    c.paymentQnt = 4;
    c.depQnt = 16;
    c.depNameLen = 16;
    c.artQnt = 2000;
    c.artNameLen = 18;
    c.pcArtNameLen = 24;
    c.cashiersQnt = 8;
    c.cashierNameLen = 16;
    c.taxCods = QStringLiteral("АБВГД");

    m.fiscalized = true;
    m.due501 = false;
    m.due502 = false;
    m.due503 = false;
    m.due510 = false;
    m.hasServiceCode = true;
    m.serviceCode = 12345;
    m.modeByte = 0b1000'0000; // tax kind 1: VAT not included
    m.messageByte = 0b0000'0001;
    m.optionsByte = 0b0001'0001; // active final message 1, sales by codes
    // Two cashiers are listed out of cashiersQnt 8, so cashiers 3 to 8 come back blank from
    // cashier().
    m.cashiersInUse = 2;
    m.cashierNumber = 1;
    // 500 hundredths of a percent is a 5% discount.
    m.discountRate = 500;
    m.markupRate = 300;
    m.taxRates = {2000, 700, 0, 0};
    m.levyRates = {0, 0, 0, 0};
    m.headerLines = {{1, QStringLiteral("МАГАЗИН ПРИКЛАД")},
                     {2, QStringLiteral("М.КИЇВ, ВУЛ.ЛІСОВА 1")},
                     {3, QStringLiteral("ПН 123456789012")},
                     {4, QStringLiteral("ЛАСКАВО ПРОСИМО")}};
    m.registrationLines = {{1, QStringLiteral("ЗН ВЛ20110042")}, {2, QStringLiteral("ФН 3000123456")}};
    m.finalLines = {{{1, 1}, QStringLiteral("ДЯКУЄМО ЗА ПОКУПКУ")},
                    {{1, 2}, QStringLiteral("ЧЕКАЄМО ЗНОВУ")},
                    {{2, 1}, QStringLiteral("ЖДЕМ ВАС")}};
    m.cashiers = {{1, {QStringLiteral("ІВАНЕНКО"), 1111}}, {2, {QStringLiteral("ПЕТРЕНКО"), 2222}}};

    EcrCounters& k = m.counters;
    k.turnover = {1234500, 56000, 0, 0, 0};
    k.discountTotal = 1500;
    k.markupTotal = 0;
    k.paymentSums = {1200000, 0, 90500, 0};
    k.paymentCounts = {41, 0, 3, 0};
    k.taxSums = {205750, 3663, 0, 0};
    k.payoutTurnover = {0, 0, 0, 0, 0};
    k.payoutSums = {0, 0, 0, 0};
    k.payoutCounts = {0, 0, 0, 0};
    // The first balance is its payment sum plus the advance: 1200000 + 50000 = 1250000.
    k.balances = {1250000, 0, 90500, 0};
    k.advance = 50000;
    k.collections = {0, 0, 0, 0};
    // Equals the sum of the payment counts, 41 + 3.
    k.receiptCount = 44;
    return m;
}

} // namespace tw::emu
