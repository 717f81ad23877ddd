// The printed listings rendered into PDF files and read back with pdftotext, as another
// program sees them.

#include <QMarginsF>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>

#include "FolderFixture.h"
#include "listings/ListingFill.h"
#include "listings/ListingPainter.h"
#include "listings/Listings.h"
#include "PdfText.h"

namespace tw::test {

namespace {

using listings::ListingKind;
using listings::PrintSet;

// A fixed day, so that every heading's "по состоянию на" text is the same on each run and can be
// matched exactly.
const QDate kToday(2026, 12, 13);
// SetUp puts this into the link's factory number, so headings that print "№ ЭККА" or "ЭККА №" with
// the number can be found by it.
const QString kNumber = QStringLiteral("ВЛ20110042");
// Too wide for the name column at the listing's size: it goes on to a second line.
const QString kLongName = QStringLiteral("ШОКОЛАД МОЛОЧНИЙ З ГОРІХ");

// The text of a PDF, page by page.
QStringList pdfPages(const QString& path)
{
    // Pages come back separated by form feeds. The piece after the last feed holds at most blanks,
    // so it is dropped and the list's size is the page count.
    QStringList pages = pdfText(path).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The line of the text that holds the word, with runs of blanks made one.
QString lineWith(const QString& text, const QString& word)
{
    // Only the first line holding the word counts, so a searched word must first appear on the
    // line meant. simplified() trims the line and turns each run of blanks into one space, so
    // column gaps of any width compare as a single space, e.g. "1 ОКСАНА 1111".
    for (const QString& line : text.split(u'\n'))
        if (line.contains(word))
            return line.simplified();
    // With no such line the result is empty, so a contains() or EXPECT_EQ on it fails instead of
    // matching.
    return {};
}

// Each test gets FolderFixture's data set with the six tables the listings read open as working
// tables. It also gets the factory number and the two cashier counts that the headings and the
// cashier listing print.
class Listings : public FolderFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs before any table is opened through tables().
        FolderFixture::SetUp();
        store::WorkingTables& t = tables();
        // A table that does not open is a fatal failure inside SetUp, so gtest does not run the
        // test body.
        for (store::Table* table : {&t.goodsTable, &t.deptTable, &t.paramTable, &t.mesgTable, &t.cashiersTable, &t.mfrParamTable})
            ASSERT_TRUE(t.openWorking(*table).isOk());
        // The listings take these values through fill(). The cashier test expects the count 8 from
        // cashiersQnt and 3 from the text cashierCount.
        m_session->window.link.factoryNumber = kNumber;
        m_session->state.EcrConfig.cashiersQnt = 8;
        m_session->window.params.cashierCount = QStringLiteral("3");
    }

    // The fill is built anew on each call, so window or state fields a test sets before render()
    // reach the printed pages.
    listings::ListingFill fill() const { return listings::makeListingFill(m_session->window, m_session->state, kToday); }

    // Renders the listings and reads them back.
    QStringList render(std::vector<ListingKind> kinds)
    {
        // Every render in a test writes the same path. The pages are read back at once, before a
        // later call writes it again.
        const QString pdf = m_folder.path() + QStringLiteral("/listing.pdf");
        const Status written = listings::writePdf(pdf, kinds, tables(), fill());
        // This is EXPECT, not ASSERT, because gtest's fatal assertions need a void function. A
        // failed write is still reported, and the caller's page-count assertion then stops the
        // test.
        EXPECT_TRUE(written.isOk()) << written.message().toStdString();
        return pdfPages(pdf);
    }

    // Adds articles 1..count named "ТОВАР n" at price n + 0.5. The bar code is "48200" followed by
    // n padded with zeros to eight digits, e.g. art 7 gives "4820000000007", thirteen characters.
    void addGoods(int count)
    {
        for (int art = 1; art <= count; ++art)
            addRow(tables().goods(), {{"ART", art},
                                      {"IM_TOV", QStringLiteral("ТОВАР %1").arg(art)},
                                      {"CENA_TOV", art + 0.5},
                                      {"SH_KOD", QStringLiteral("48200%1").arg(art, 8, 10, QLatin1Char('0'))}});
    }
};

} // namespace

// 120 articles do not fit one page, which ASSERT_GE checks. The heading, all column titles and the
// page number are then checked on every page, not just the first.
TEST_F(Listings, GoodsOnSeveralPagesEachWithItsHeadingColumnsAndNumber)
{
    addGoods(120);
    const QStringList pages = render({ListingKind::Goods});
    ASSERT_GE(pages.size(), 2);
    QString all;
    for (int i = 0; i < pages.size(); ++i) {
        const QString& page = pages[i];
        // The heading line is found by its title. The register number and the day must stand on
        // that same line.
        const QString heading = lineWith(page, QStringLiteral("ТОВАРЫ и УСЛУГИ"));
        EXPECT_TRUE(heading.contains(QStringLiteral("№ ЭККА ") + kNumber)) << i << heading.toStdString();
        EXPECT_TRUE(heading.contains(QStringLiteral("по состоянию на 13.12.2026"))) << i;
        // Pages count from one, so page index i must show "стр. i+1".
        EXPECT_TRUE(page.contains(QStringLiteral("стр. %1").arg(i + 1))) << i;
        for (const QString& title : {QStringLiteral("Арт."), QStringLiteral("Товары/Услуги"), QStringLiteral("Цена"),
                                     QStringLiteral("Остаток"), QStringLiteral("Отд"), QStringLiteral("Код товара"),
                                     QStringLiteral("1 прд"), QStringLiteral("Продано"), QStringLiteral("Выплачено"),
                                     QStringLiteral("к-во"), QStringLiteral("на сумму")})
            EXPECT_TRUE(page.contains(title)) << i << " " << title.toStdString();
        // The pages are joined for the count below. There "\b" keeps "ТОВАР 1" from matching
        // "ТОВАР 12", so a count of exactly one per article shows none was dropped or repeated at
        // a break.
        all += page;
    }
    // Every article once, none lost at a page break.
    for (int art = 1; art <= 120; ++art)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("ТОВАР %1\\b").arg(art))), 1) << art;
}

// The price always has two decimals. Quantities have up to three, with trailing zeros dropped.
// Each uses a comma.
TEST_F(Listings, PricesAndQuantitiesInTheirFormats)
{
    struct Case
    {
        int art;
        double price;
        double stock;
        double sold;
        QString expected; // the line from the price on
    };
    // Traced cases: price 12.345 prints "12,35" and stock 1.2344 prints "1,234". Stock 2.125 keeps
    // all three digits, stock 0.5 prints "0,5", and a whole stock 3 prints "3". The price
    // 1234567.8 becomes "1234567,80".
    const Case cases[] = {
        {1, 1.5, 3, 0, QStringLiteral("1,50 3 1")},
        {2, 1234567.8, 2.125, 1.5, QStringLiteral("1234567,80 2,125 1")},
        {3, 0, 0.5, 12, QStringLiteral("0,00 0,5 1")},
        {4, 12.345, 1.2344, 0, QStringLiteral("12,35 1,234 1")},
    };
    for (const Case& c : cases)
        addRow(tables().goods(), {{"ART", c.art},
                                  {"IM_TOV", QStringLiteral("АРТИКУЛ%1").arg(c.art)},
                                  {"CENA_TOV", c.price},
                                  {"OSTATOK", c.stock},
                                  {"KOL_PROD", c.sold},
                                  {"SUM_PROD", c.sold * 2}});
    const QStringList pages = render({ListingKind::Goods});
    // Four rows fit one page, so every article is looked up on pages[0].
    ASSERT_EQ(pages.size(), 1);
    for (const Case& c : cases) {
        const QString line = lineWith(pages[0], QStringLiteral("АРТИКУЛ%1").arg(c.art));
        EXPECT_TRUE(line.contains(c.expected)) << line.toStdString();
        // Sold quantity and sum: "###0.###" and "######0.00".
        const QString sold = QString::number(c.sold).replace(u'.', u',');
        const QString sum = QString::number(c.sold * 2, 'f', 2).replace(u'.', u',');
        // The line must end with the sold quantity and sum, then "0" and "0,00" for the two
        // columns this test never fills.
        EXPECT_TRUE(line.endsWith(sold + u' ' + sum + QStringLiteral(" 0 0,00"))) << line.toStdString();
    }
}

// The name's first part stays on the article's line with its price. The rest goes on the very next
// text line, and the following article starts only after both.
TEST_F(Listings, ALongNameWrapsOntoASecondLine)
{
    // A second, short article follows, to check that the continuation line comes before it.
    addRow(tables().goods(), {{"ART", 1}, {"IM_TOV", kLongName}, {"CENA_TOV", 2.0}});
    addRow(tables().goods(), {{"ART", 2}, {"IM_TOV", QStringLiteral("ХЛІБ")}, {"CENA_TOV", 3.0}});
    const QStringList pages = render({ListingKind::Goods});
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages[0].split(u'\n');
    // This is the article's own line, found by the first word of the long name.
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& l) { return l.contains(QStringLiteral("ШОКОЛАД")); });
    ASSERT_NE(first, lines.end());
    // The wrapped word must not be on the first line.
    EXPECT_FALSE(first->contains(QStringLiteral("ГОРІХ"))) << first->toStdString();
    EXPECT_TRUE(first->contains(QStringLiteral("2,00"))) << "the price stays on the first line";
    // The first line must not be the last one, or first + 1 could not be read.
    ASSERT_NE(first + 1, lines.end());
    EXPECT_TRUE((first + 1)->contains(QStringLiteral("ГОРІХ"))) << (first + 1)->toStdString();
    // The continuation ends up before the next article in the page's text.
    EXPECT_TRUE(pages[0].indexOf(QStringLiteral("ГОРІХ")) < pages[0].indexOf(QStringLiteral("ХЛІБ")))
        << "the next article comes after both lines";
}

// No rows are added here. Each listing is rendered on its own and must still give exactly one page
// with its heading, day and column titles.
TEST_F(Listings, EmptyTablesStillPrintTheirHeadings)
{
    // The word order of the register number differs by listing: departments print "ЭККА №" before
    // it, factory settings "№ ЭККА".
    const std::pair<ListingKind, QStringList> cases[] = {
        {ListingKind::Goods, {QStringLiteral("ТОВАРЫ и УСЛУГИ"), QStringLiteral("стр. 1"), QStringLiteral("Товары/Услуги")}},
        {ListingKind::Departments, {QStringLiteral("ОТДЕЛЫ"), QStringLiteral("ЭККА № ") + kNumber,
                                    QStringLiteral("Название отдела"), QStringLiteral("НДС группа")}},
        {ListingKind::Messages, {QStringLiteral("Сообщения на чеке"), QStringLiteral("Тип сообщения"),
                                 QStringLiteral("Текст строки"), QStringLiteral("Печать")}},
        {ListingKind::Cashiers, {QStringLiteral("Информация о кассирах"), QStringLiteral("Пароль кассира")}},
        {ListingKind::Factory, {QStringLiteral("Заводские установки"), QStringLiteral("№ ЭККА ") + kNumber,
                                QStringLiteral("On-режим")}},
    };
    for (const auto& [kind, texts] : cases) {
        const QStringList pages = render({kind});
        // The kind is shown as its number in the message, so a failing case can be told apart.
        ASSERT_EQ(pages.size(), 1) << int(kind);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("по состоянию на 13.12.2026"))) << int(kind);
        for (const QString& text : texts)
            EXPECT_TRUE(pages[0].simplified().contains(text)) << int(kind) << " " << text.toStdString();
    }
}

// The parameters listing prints each window field as a phrase. Each row is found by its title and
// must contain the phrase the field's value chose.
TEST_F(Listings, ParametersAsTheWindowShowsThem)
{
    exchange::ParamFields& p = m_session->window.params;
    p.serviceCode = QStringLiteral("12345");
    p.copyPrintToPc = true;
    p.powerSaving = true;
    p.taxKind = 1;
    p.vatRate1 = QStringLiteral("20,00");
    // The leading blank goes away when the line is simplified, so the row reads "Б-грп 7,00".
    // Likewise, markupRate " 5" reads "Ставка = 5 %".
    p.vatRate2 = QStringLiteral(" 7,00");
    p.markupsForbidden = false; // markups allowed at 5
    p.markupRate = QStringLiteral(" 5");
    p.discountsForbidden = true; // discounts prohibited
    p.discountRate = QStringLiteral("10");
    m_session->window.link.usedSpeed.text = QStringLiteral("38400");
    // These label texts become the row titles of the tax table, and the rows are looked up by
    // them.
    m_session->window.link.taxGroupLabels[0].text = QStringLiteral("А-грп");
    m_session->window.link.taxGroupLabels[1].text = QStringLiteral("Б-грп");
    m_session->state.Fiscalized = true;

    const QStringList pages = render({ListingKind::Params});
    ASSERT_EQ(pages.size(), 1);
    const QString& text = pages[0];
    // Each row title is paired with a text its line must contain. Where the value is printed as
    // one phrase with the title, the expected text repeats the title.
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("Заводской номер ЭККА"), kNumber},
        {QStringLiteral("Состояние ЭККА"), QStringLiteral("Состояние ЭККА фискализирован")},
        {QStringLiteral("Код доступа"), QStringLiteral("12345")},
        {QStringLiteral("Скорость работы"), QStringLiteral("38400")},
        {QStringLiteral("Копия печати на ПК"), QStringLiteral("Копия печати передается на ПК")},
        {QStringLiteral("Принтер ЭККА"), QStringLiteral("Принтер ЭККА включен")},
        {QStringLiteral("Энергоэкономия"), QStringLiteral("ЭККА выключается через 1 мин простоя")},
        {QStringLiteral("Межчековый интервал"), QStringLiteral("Обычный межчековый интервал")},
        {QStringLiteral("Регистрация в эл-журнале"), QStringLiteral("Нет")},
        {QStringLiteral("Вид налога"), QStringLiteral("Вид налога - НДС наложенный")},
        {QStringLiteral("А-грп"), QStringLiteral("А-грп 20,00")},
        {QStringLiteral("Б-грп"), QStringLiteral("Б-грп 7,00")},
        {QStringLiteral("Наценки"), QStringLiteral("Наценки - разрешены Ставка = 5 %")},
    };
    for (const auto& [row, value] : rows)
        EXPECT_TRUE(lineWith(text, row).contains(value)) << lineWith(text, row).toStdString();
    // When discounts are forbidden, the whole line is only the switch. The rate "10" set above is
    // not printed.
    EXPECT_EQ(lineWith(text, QStringLiteral("Скидки")), QStringLiteral("Скидки - запрещены"));
    for (const QString& heading : {QStringLiteral("Общие параметры ЭККА"), QStringLiteral("НАЛОГИ"),
                                   QStringLiteral("Налоговая ставка"), QStringLiteral("Значение (%)"),
                                   QStringLiteral("НАЦЕНКИ / СКИДКИ"), QStringLiteral("Параметр")})
        EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
}

// These are the opposite settings. Fiscalized, copyPrintToPc and powerSaving are left unset here,
// and the listing prints their "не" forms.
TEST_F(Listings, TheOtherSwitchesOfTheParameters)
{
    exchange::ParamFields& p = m_session->window.params;
    p.printerOff = true;
    p.shortReceiptInterval = true;
    p.messagesToJournal = true;
    p.markupsForbidden = true;
    p.discountsForbidden = false;
    p.discountRate = QStringLiteral("12");
    const QStringList pages = render({ListingKind::Params});
    ASSERT_EQ(pages.size(), 1);
    // The page is simplified, so the phrases match whatever column gap stands between their parts.
    for (const QString& expected :
         {QStringLiteral("Состояние ЭККА не фискализирован"), QStringLiteral("Копия печати не передается на ПК"),
          QStringLiteral("Принтер ЭККА отключен"), QStringLiteral("ЭККА не выключается через 1 мин простоя"),
          QStringLiteral("Минимальный межчековый интервал"), QStringLiteral("Скидки - разрешены Ставка = 12 %")})
        EXPECT_TRUE(pages[0].simplified().contains(expected)) << expected.toStdString();
    // With markups forbidden, the line holds only the switch and no rate.
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Наценки")), QStringLiteral("Наценки - запрещены"));
    // section(' ', -1) keeps only the last word, so the check reads just the value column: "Да"
    // once messagesToJournal is on.
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Регистрация в эл-журнале")).section(u' ', -1), QStringLiteral("Да"));
}

// The two cashier counts come from SetUp, and the rows come from the cashier table in the order
// added.
TEST_F(Listings, CashiersWithTheTwoCounts)
{
    addRow(tables().cashiers(), {{"NUMBER", 1}, {"NAME", QStringLiteral("ОКСАНА")}, {"PASSWORD", 1111}});
    addRow(tables().cashiers(), {{"NUMBER", 2}, {"NAME", QStringLiteral("ПЕТРЕНКО")}, {"PASSWORD", 2222}});
    const QStringList pages = render({ListingKind::Cashiers});
    ASSERT_EQ(pages.size(), 1);
    // Whole lines are compared, so nothing else may stand on them.
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Max-допустимое")), QStringLiteral("Max-допустимое к-во кассиров 8"));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Разрешено")), QStringLiteral("Разрешено к-во кассиров 3"));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("ОКСАНА")), QStringLiteral("1 ОКСАНА 1111"));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("ПЕТРЕНКО")), QStringLiteral("2 ПЕТРЕНКО 2222"));
}

// Three listings go into one PDF. Each starts a new page, so pages[0..2] follow the order of the
// kinds given.
TEST_F(Listings, MessagesDepartmentsAndFactorySettingsLineByLine)
{
    addRow(tables().mesg(), {{"TIP", QStringLiteral("Начальное сообщение")}, {"T_MSG", QStringLiteral("S")},
                             {"N_MSG", 1}, {"N_STR", 1}, {"MESG", QStringLiteral("МАГАЗИН ПРИКЛАД")},
                             {"H_MSG", QStringLiteral("v")}});
    addRow(tables().dept(), {{"K_OTD", 3}, {"IM_OTD", QStringLiteral("ХЛІБНИЙ")}, {"CENA_OTD", 12.5},
                             {"F_NLG", QStringLiteral("Б")}, {"F_ODIN", QStringLiteral("+")}});
    addRow(tables().mfrParam(), {{"PARAMETER", QStringLiteral("ART_QNT")}, {"NAME_PARAM", QStringLiteral("Кількість артикулів")},
                                 {"VALUE", QStringLiteral("3000")}});
    const QStringList pages = render({ListingKind::Messages, ListingKind::Departments, ListingKind::Factory});
    ASSERT_EQ(pages.size(), 3) << "each listing from a new page";
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("ПРИКЛАД")), QStringLiteral("Начальное сообщение 1 1 МАГАЗИН ПРИКЛАД v"));
    // The department line reads number, name, price, the "+" flag, then the tax group. The two
    // "0,00" are columns this row does not fill.
    EXPECT_EQ(lineWith(pages[1], QStringLiteral("ХЛІБНИЙ")), QStringLiteral("3 ХЛІБНИЙ 12,50 + Б 0,00 0,00"));
    EXPECT_EQ(lineWith(pages[2], QStringLiteral("артикулів")), QStringLiteral("Кількість артикулів 3000"));
}

// A path inside folders that do not exist cannot be written. The status must fail and its message
// must contain the path.
TEST_F(Listings, APdfThatCannotBeWrittenIsSaid)
{
    const QString missingFolder = m_folder.path() + QStringLiteral("/no/such/folder/goods.pdf");
    const Status refused = listings::writePdf(missingFolder, {ListingKind::Goods}, tables(), fill());
    ASSERT_FALSE(refused.isOk());
    EXPECT_TRUE(refused.message().contains(missingFolder)) << refused.message().toStdString();
}

// A print set expands to listings in a fixed order. Params prints factory settings, parameters,
// messages and cashiers. All adds departments and then goods last.
TEST(PrintSets, OrderAndTheTablesEachNeeds)
{
    using K = ListingKind;
    EXPECT_EQ(listings::listingsOf(PrintSet::Goods), std::vector<K>{K::Goods});
    EXPECT_EQ(listings::listingsOf(PrintSet::Departments), std::vector<K>{K::Departments});
    EXPECT_EQ(listings::listingsOf(PrintSet::Params), (std::vector<K>{K::Factory, K::Params, K::Messages, K::Cashiers}));
    EXPECT_EQ(listings::listingsOf(PrintSet::All),
              (std::vector<K>{K::Factory, K::Params, K::Messages, K::Cashiers, K::Departments, K::Goods}));
}

// tablesOpenFor tells whether every table a set reads is open. One table is closed per case and
// reopened afterwards. Closing the cashier table fails Params and All only; closing goods fails
// Goods and All only.
TEST_F(Listings, APrintRunNeedsEveryTableItPrints)
{
    store::WorkingTables& t = tables();
    struct Case
    {
        store::Table* closed;
        bool goods, departments, params, all;
    };
    const Case cases[] = {
        {nullptr, true, true, true, true},
        {&t.cashiersTable, true, true, false, false}, // cashiers
        {&t.goodsTable, false, true, true, false}, // goods
        {&t.deptTable, true, false, true, false}, // departments
        {&t.paramTable, true, true, false, false}, // parameters
    };
    for (const Case& c : cases) {
        if (c.closed) {
            // The table is closed just before the four checks.
            ASSERT_TRUE(c.closed->close().isOk());
        }
        EXPECT_EQ(listings::tablesOpenFor(PrintSet::Goods, t), c.goods);
        EXPECT_EQ(listings::tablesOpenFor(PrintSet::Departments, t), c.departments);
        EXPECT_EQ(listings::tablesOpenFor(PrintSet::Params, t), c.params);
        EXPECT_EQ(listings::tablesOpenFor(PrintSet::All, t), c.all);
        if (c.closed) {
            // Reopening before the next case leaves at most one table closed in each case.
            ASSERT_TRUE(t.openWorking(*c.closed).isOk());
        }
    }
}

} // namespace tw::test

namespace tw::test {

// Goods of a register with long bar codes, printed from their data set without a register (the
// bar code length is then the short one): every value of a goods line is printed whole, the
// widest ones the goods table can hold included.
TEST_F(Listings, EveryGoodsValueIsPrintedWhole)
{
    store::Table& goods = tables().goods();
    // Closes the goods table, changes the length of its bar code field, and opens it again as a
    // working table. Each step must succeed.
    const auto reopenWithCodesOf = [&](int length) {
        ASSERT_TRUE(goods.close().isOk());
        ASSERT_TRUE(goods.setFieldLength("SH_KOD", length).isOk());
        ASSERT_TRUE(tables().openWorking(goods).isOk());
    };
    // Rows are added while the code field holds 18 characters, so the 18-digit codes are stored
    // whole.
    reopenWithCodesOf(18);
    struct Case
    {
        int art;
        QString name;
        double price;
        double stock;
        QString code;
        QString priceText;
        QString stockText;
    };
    // These are the widest values: a long name with no blank to break at, price 999999.99, stock
    // 9999.125 and 18-digit codes. A 13-digit code and a name with commas, a percent sign and
    // blanks are included too.
    const Case cases[] = {
        {1, QStringLiteral("ШОКОЛАДМОЛОЧНИЙЗГОРІХАМИ"), 999999.99, 9999.125, QStringLiteral("482000000000000017"),
         QStringLiteral("999999,99"), QStringLiteral("9999,125")},
        {2, QStringLiteral("ХЛІБ"), 123456.5, 0, QStringLiteral("999999999999999999"), QStringLiteral("123456,50"),
         QStringLiteral("0")},
        {3, QStringLiteral("МОЛОКО 2,5% ПАКЕТ 900 МЛ"), 1, 12, QStringLiteral("4820000000017"), QStringLiteral("1,00"),
         QStringLiteral("12")},
    };
    for (const Case& c : cases)
        addRow(goods, {{"ART", c.art}, {"IM_TOV", c.name}, {"CENA_TOV", c.price}, {"OSTATOK", c.stock},
                       {"SH_KOD", c.code}, {"F_ODIN", QStringLiteral("+")}});
    // The field is set back to 13 before rendering, while the rows hold longer codes. Each code
    // must still be printed whole.
    reopenWithCodesOf(13);
    const QStringList pages = render({ListingKind::Goods});
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0];
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A row is found only if its whole code stands on one line.
        const QString line = lineWith(text, c.code);
        EXPECT_FALSE(line.isEmpty()) << "the whole bar code " << c.code.toStdString() << "\n" << text.toStdString();
        // Price and stock are adjacent, e.g. "999999,99 9999,125".
        EXPECT_TRUE(line.contains(c.priceText + u' ' + c.stockText)) << line.toStdString();
        // The name may go on over lines of its own: every letter of it, in order, before the
        // next article's line.
        const qsizetype from = text.indexOf(c.code);
        // The span runs from the start of the code's line to the next article's code, or to the
        // page's end for the last case.
        const qsizetype to = i + 1 < std::size(cases) ? text.indexOf(cases[i + 1].code) : text.size();
        ASSERT_GE(from, 0);
        const qsizetype lineStart = text.lastIndexOf(u'\n', from) + 1;
        const QString span = text.mid(lineStart, to - lineStart);
        qsizetype at = 0;
        // Blanks are removed, because a wrapped name may break at them. Every other character is
        // still checked.
        const QString letters = QString(c.name).remove(u' ');
        // Each character is searched from just past the previous match. The name must appear in
        // order, though line breaks and other columns may stand between its characters.
        for (const QChar letter : letters) {
            at = span.indexOf(letter, at);
            ASSERT_GE(at, 0) << c.name.toStdString() << " not whole in:\n" << span.toStdString();
            ++at;
        }
    }
}

} // namespace tw::test

namespace tw::test {

namespace {

// 72 points per inch and 25.4 mm per inch give about 2.835 points per mm.
constexpr double kPointsPerMm = 72.0 / 25.4;

// A word of a PDF page and its box in points from the page's top left corner.
struct PdfWord
{
    QString text;
    QRectF box;
};

struct PdfPage
{
    QSizeF size; // points
    QList<PdfWord> words;
};

// The pages of a PDF with the place of every word, as `pdftotext -bbox` reads them.
QList<PdfPage> pdfLayout(const QString& path)
{
    QProcess p;
    // "-" as the output file makes pdftotext write the boxed words to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // It waits up to 60 s. A timeout or a non-zero exit is a non-fatal failure and yields no
    // pages, which the caller's ASSERT_FALSE(pages.isEmpty()) then stops on.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext -bbox: " << p.readAllStandardError().toStdString();
        return {};
    }
    // One pattern matches either a page element, with groups 1 and 2 holding width and height, or
    // a word element. For a word, groups 3 to 6 hold its corners and group 7 its text. Being
    // static, it is built once.
    static const QRegularExpression element(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfPage> pages;
    for (auto found = element.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); found.hasNext();) {
        const QRegularExpressionMatch e = found.next();
        // Group 1 is filled only for a page match. A word is added to the last page opened, and a
        // word before any page is dropped.
        if (!e.captured(1).isEmpty()) {
            pages.append({QSizeF(e.captured(1).toDouble(), e.captured(2).toDouble()), {}});
        } else if (!pages.isEmpty()) {
            pages.last().words.append({e.captured(7), QRectF(QPointF(e.captured(3).toDouble(), e.captured(4).toDouble()),
                                                             QPointF(e.captured(5).toDouble(), e.captured(6).toDouble()))});
        }
    }
    return pages;
}

// The page size pdfinfo gives for the document, e.g. "595.276 x 841.89 pts (A4)".
QString pageSizeOf(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    // On failure it gives an empty string, so the caller's endsWith("(A4)") check fails too.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdfinfo: " << p.readAllStandardError().toStdString();
        return {};
    }
    // The first line starting with the label is used. The label is cut off and the rest trimmed.
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("Page size:")))
            return line.mid(int(qstrlen("Page size:"))).trimmed();
    return {};
}

// Coordinates print with one decimal, for failure messages only.
std::string describe(const QRectF& box)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(box.left(), 0, 'f', 1)
        .arg(box.top(), 0, 'f', 1)
        .arg(box.right(), 0, 'f', 1)
        .arg(box.bottom(), 0, 'f', 1)
        .toStdString();
}

} // namespace

TEST_F(Listings, EachListingIsOnA4WithItsTextInsideItsMargins)
{
    // 120 articles need at least two pages, so the first page is full. The bottom check below
    // relies on that.
    addGoods(120); // the goods fill their first page down to the bottom margin
    addRow(tables().dept(), {{"K_OTD", 1}, {"IM_OTD", QStringLiteral("ХЛІБНИЙ")}, {"CENA_OTD", 12.5}});
    addRow(tables().mesg(), {{"TIP", QStringLiteral("Начальное сообщение")}, {"T_MSG", QStringLiteral("S")},
                             {"N_MSG", 1}, {"N_STR", 1}, {"MESG", QStringLiteral("МАГАЗИН ПРИКЛАД")}});
    addRow(tables().cashiers(), {{"NUMBER", 1}, {"NAME", QStringLiteral("ОКСАНА")}, {"PASSWORD", 1111}});
    addRow(tables().mfrParam(), {{"PARAMETER", QStringLiteral("ART_QNT")},
                                 {"NAME_PARAM", QStringLiteral("Кількість артикулів")}, {"VALUE", QStringLiteral("3000")}});
    struct Case
    {
        ListingKind kind;
        QMarginsF marginsMm; // left, top, right, bottom
    };
    // The goods listing has the narrower right margin its columns need.
    const Case cases[] = {
        {ListingKind::Goods, QMarginsF(10, 10, 7.5, 10)},    {ListingKind::Departments, QMarginsF(10, 10, 10, 10)},
        {ListingKind::Messages, QMarginsF(10, 10, 10, 10)},  {ListingKind::Cashiers, QMarginsF(10, 10, 10, 10)},
        {ListingKind::Factory, QMarginsF(10, 10, 10, 10)},   {ListingKind::Params, QMarginsF(10, 10, 10, 10)},
    };
    // A4 in points: about 595.3 by 841.9.
    const QSizeF a4(210 * kPointsPerMm, 297 * kPointsPerMm);
    // Half a millimetre, about 1.42 points, of tolerance on each side of the text area.
    const double slack = 0.5 * kPointsPerMm; // glyph boxes against the painted ones
    for (const Case& c : cases) {
        const QString pdf = m_folder.path() + QStringLiteral("/margins.pdf");
        const Status written = listings::writePdf(pdf, {c.kind}, tables(), fill());
        ASSERT_TRUE(written.isOk()) << written.message().toStdString();
        const std::string kind = listings::listingName(c.kind).toStdString();
        EXPECT_TRUE(pageSizeOf(pdf).endsWith(QStringLiteral("(A4)"))) << kind << ": " << pageSizeOf(pdf).toStdString();
        const QList<PdfPage> pages = pdfLayout(pdf);
        ASSERT_FALSE(pages.isEmpty()) << kind;
        // The text area for goods starts 28.35 points in from the left and top. It is about 545.7
        // points wide (595.28 − 17.5 × 2.835) and 785.2 high.
        const QRectF area(c.marginsMm.left() * kPointsPerMm, c.marginsMm.top() * kPointsPerMm,
                          a4.width() - (c.marginsMm.left() + c.marginsMm.right()) * kPointsPerMm,
                          a4.height() - (c.marginsMm.top() + c.marginsMm.bottom()) * kPointsPerMm);
        // This becomes the union of all word boxes over every page of the listing.
        QRectF used;
        for (int n = 0; n < pages.size(); ++n) {
            const PdfPage& page = pages[n];
            // Width and height are checked separately, so a landscape page, with the two swapped,
            // fails.
            EXPECT_NEAR(page.size.width(), a4.width(), 0.5) << kind << " page " << n + 1;
            EXPECT_NEAR(page.size.height(), a4.height(), 0.5) << kind << " page " << n + 1 << ": portrait";
            ASSERT_FALSE(page.words.isEmpty()) << kind << " page " << n + 1;
            for (const PdfWord& word : page.words) {
                // Every word's box must lie inside the text area widened by the slack on all four
                // sides.
                EXPECT_TRUE(area.adjusted(-slack, -slack, slack, slack).contains(word.box))
                    << kind << " page " << n + 1 << ": \"" << word.text.toStdString() << "\" at " << describe(word.box)
                    << " beyond the margins " << describe(area);
                used |= word.box;
            }
        }
        // The listing starts in the top left corner inside the margins.
        EXPECT_NEAR(used.left(), area.left(), 1.5 * kPointsPerMm) << kind << " " << describe(used);
        EXPECT_NEAR(used.top(), area.top(), 2 * kPointsPerMm) << kind << " " << describe(used);
        // The right and bottom checks are made for the goods listing only.
        if (c.kind != ListingKind::Goods)
            continue;
        // The page number stands at the right margin, and the lines go down to the bottom one.
        EXPECT_NEAR(used.right(), area.right(), slack) << describe(used);
        ASSERT_GE(pages.size(), 2);
        QRectF first;
        for (const PdfWord& word : pages[0].words)
            first |= word.box;
        // The lowest word on the first page is within 6 mm, about 17 points, of the bottom margin.
        EXPECT_GT(first.bottom(), area.bottom() - 6 * kPointsPerMm) << "the first page is full: " << describe(first);
    }
}

} // namespace tw::test
