// The printed listings rendered into PDF files and read back with pdftotext, as another
// program sees them.

#include <QRegularExpression>

#include "FolderFixture.h"
#include "ListingFill.h"
#include "ListingPainter.h"
#include "Listings.h"
#include "PdfText.h"

namespace tw::test {

namespace {

using listings::ListingKind;
using listings::PrintSet;

const QDate kToday(2026, 12, 13);
const QString kNumber = QStringLiteral("ВЛ20110042");
// Too wide for the name column at the listing's size: it goes on to a second line.
const QString kLongName = QStringLiteral("ШОКОЛАД МОЛОЧНИЙ З ГОРІХ");

// The text of a PDF, page by page.
QStringList pdfPages(const QString& path)
{
    QStringList pages = pdfText(path).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The line of the text that holds the word, with runs of blanks made one.
QString lineWith(const QString& text, const QString& word)
{
    for (const QString& line : text.split(u'\n'))
        if (line.contains(word))
            return line.simplified();
    return {};
}

class Listings : public FolderFixture
{
protected:
    void SetUp() override
    {
        FolderFixture::SetUp();
        store::WorkingTables& t = tables();
        for (store::Table* table : {&t.Table1, &t.Table2, &t.Table3, &t.Table4, &t.Table6, &t.Table7})
            ASSERT_TRUE(t.openWorking(*table).isOk());
        m_session->window.link.Edit1.text = kNumber;
        m_session->state.EcrConfig.cashiersQnt = 8;
        m_session->window.params.Edit26 = QStringLiteral("3");
    }

    listings::ListingFill fill() const { return listings::Fill_rep(m_session->window, m_session->state, kToday); }

    // Renders the listings and reads them back.
    QStringList render(std::vector<ListingKind> kinds)
    {
        const QString pdf = m_folder.path() + QStringLiteral("/listing.pdf");
        const Status written = listings::writePdf(pdf, kinds, tables(), fill());
        EXPECT_TRUE(written.isOk()) << written.message().toStdString();
        return pdfPages(pdf);
    }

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

TEST_F(Listings, GoodsOnSeveralPagesEachWithItsHeadingColumnsAndNumber)
{
    addGoods(120);
    const QStringList pages = render({ListingKind::Goods});
    ASSERT_GE(pages.size(), 2);
    QString all;
    for (int i = 0; i < pages.size(); ++i) {
        const QString& page = pages[i];
        const QString heading = lineWith(page, QStringLiteral("ТОВАРЫ и УСЛУГИ"));
        EXPECT_TRUE(heading.contains(QStringLiteral("№ ЭККА ") + kNumber)) << i << heading.toStdString();
        EXPECT_TRUE(heading.contains(QStringLiteral("по состоянию на 13.12.2026"))) << i;
        EXPECT_TRUE(page.contains(QStringLiteral("стр. %1").arg(i + 1))) << i;
        for (const QString& title : {QStringLiteral("Арт."), QStringLiteral("Товары/Услуги"), QStringLiteral("Цена"),
                                     QStringLiteral("Остаток"), QStringLiteral("Отд"), QStringLiteral("Код товара"),
                                     QStringLiteral("1 прд"), QStringLiteral("Продано"), QStringLiteral("Выплачено"),
                                     QStringLiteral("к-во"), QStringLiteral("на сумму")})
            EXPECT_TRUE(page.contains(title)) << i << " " << title.toStdString();
        all += page;
    }
    // Every article once, none lost at a page break.
    for (int art = 1; art <= 120; ++art)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("ТОВАР %1\\b").arg(art))), 1) << art;
}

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
    ASSERT_EQ(pages.size(), 1);
    for (const Case& c : cases) {
        const QString line = lineWith(pages[0], QStringLiteral("АРТИКУЛ%1").arg(c.art));
        EXPECT_TRUE(line.contains(c.expected)) << line.toStdString();
        // Sold quantity and sum: "###0.###" and "######0.00".
        const QString sold = QString::number(c.sold).replace(u'.', u',');
        const QString sum = QString::number(c.sold * 2, 'f', 2).replace(u'.', u',');
        EXPECT_TRUE(line.endsWith(sold + u' ' + sum + QStringLiteral(" 0 0,00"))) << line.toStdString();
    }
}

TEST_F(Listings, ALongNameWrapsOntoASecondLine)
{
    addRow(tables().goods(), {{"ART", 1}, {"IM_TOV", kLongName}, {"CENA_TOV", 2.0}});
    addRow(tables().goods(), {{"ART", 2}, {"IM_TOV", QStringLiteral("ХЛІБ")}, {"CENA_TOV", 3.0}});
    const QStringList pages = render({ListingKind::Goods});
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages[0].split(u'\n');
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& l) { return l.contains(QStringLiteral("ШОКОЛАД")); });
    ASSERT_NE(first, lines.end());
    EXPECT_FALSE(first->contains(QStringLiteral("ГОРІХ"))) << first->toStdString();
    EXPECT_TRUE(first->contains(QStringLiteral("2,00"))) << "the price stays on the first line";
    ASSERT_NE(first + 1, lines.end());
    EXPECT_TRUE((first + 1)->contains(QStringLiteral("ГОРІХ"))) << (first + 1)->toStdString();
    EXPECT_TRUE(pages[0].indexOf(QStringLiteral("ГОРІХ")) < pages[0].indexOf(QStringLiteral("ХЛІБ")))
        << "the next article comes after both lines";
}

TEST_F(Listings, EmptyTablesStillPrintTheirHeadings)
{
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
        ASSERT_EQ(pages.size(), 1) << int(kind);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("по состоянию на 13.12.2026"))) << int(kind);
        for (const QString& text : texts)
            EXPECT_TRUE(pages[0].simplified().contains(text)) << int(kind) << " " << text.toStdString();
    }
}

TEST_F(Listings, ParametersAsTheWindowShowsThem)
{
    exchange::ParamFields& p = m_session->window.params;
    p.Edit2 = QStringLiteral("12345");
    p.CheckBox1 = true;
    p.CheckBox3 = true;
    p.RadioGroup1 = 1;
    p.MaskEdit2 = QStringLiteral("20,00");
    p.MaskEdit3 = QStringLiteral(" 7,00");
    p.CheckBox4 = false; // markups allowed at 5
    p.MaskEdit6 = QStringLiteral(" 5");
    p.CheckBox5 = true; // discounts prohibited
    p.MaskEdit9 = QStringLiteral("10");
    m_session->window.link.Edit9.text = QStringLiteral("38400");
    m_session->window.link.taxGroupLabels[0].text = QStringLiteral("А-грп");
    m_session->window.link.taxGroupLabels[1].text = QStringLiteral("Б-грп");
    m_session->state.Fiscalized = true;

    const QStringList pages = render({ListingKind::Params});
    ASSERT_EQ(pages.size(), 1);
    const QString& text = pages[0];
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
    EXPECT_EQ(lineWith(text, QStringLiteral("Скидки")), QStringLiteral("Скидки - запрещены"));
    for (const QString& heading : {QStringLiteral("Общие параметры ЭККА"), QStringLiteral("НАЛОГИ"),
                                   QStringLiteral("Налоговая ставка"), QStringLiteral("Значение (%)"),
                                   QStringLiteral("НАЦЕНКИ / СКИДКИ"), QStringLiteral("Параметр")})
        EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
}

TEST_F(Listings, TheOtherSwitchesOfTheParameters)
{
    exchange::ParamFields& p = m_session->window.params;
    p.CheckBox2 = true;
    p.CheckBox24 = true;
    p.CheckBox25 = true;
    p.CheckBox4 = true;
    p.CheckBox5 = false;
    p.MaskEdit9 = QStringLiteral("12");
    const QStringList pages = render({ListingKind::Params});
    ASSERT_EQ(pages.size(), 1);
    for (const QString& expected :
         {QStringLiteral("Состояние ЭККА не фискализирован"), QStringLiteral("Копия печати не передается на ПК"),
          QStringLiteral("Принтер ЭККА отключен"), QStringLiteral("ЭККА не выключается через 1 мин простоя"),
          QStringLiteral("Минимальный межчековый интервал"), QStringLiteral("Скидки - разрешены Ставка = 12 %")})
        EXPECT_TRUE(pages[0].simplified().contains(expected)) << expected.toStdString();
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Наценки")), QStringLiteral("Наценки - запрещены"));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Регистрация в эл-журнале")).section(u' ', -1), QStringLiteral("Да"));
}

TEST_F(Listings, CashiersWithTheTwoCounts)
{
    addRow(tables().cashiers(), {{"NUMBER", 1}, {"NAME", QStringLiteral("ОКСАНА")}, {"PASSWORD", 1111}});
    addRow(tables().cashiers(), {{"NUMBER", 2}, {"NAME", QStringLiteral("ПЕТРЕНКО")}, {"PASSWORD", 2222}});
    const QStringList pages = render({ListingKind::Cashiers});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Max-допустимое")), QStringLiteral("Max-допустимое к-во кассиров 8"));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("Разрешено")), QStringLiteral("Разрешено к-во кассиров 3"));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("ОКСАНА")), QStringLiteral("1 ОКСАНА 1111"));
    EXPECT_EQ(lineWith(pages[0], QStringLiteral("ПЕТРЕНКО")), QStringLiteral("2 ПЕТРЕНКО 2222"));
}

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
    EXPECT_EQ(lineWith(pages[1], QStringLiteral("ХЛІБНИЙ")), QStringLiteral("3 ХЛІБНИЙ 12,50 + Б 0,00 0,00"));
    EXPECT_EQ(lineWith(pages[2], QStringLiteral("артикулів")), QStringLiteral("Кількість артикулів 3000"));
}

TEST_F(Listings, APdfThatCannotBeWrittenIsSaid)
{
    const QString missingFolder = m_folder.path() + QStringLiteral("/no/such/folder/goods.pdf");
    const Status refused = listings::writePdf(missingFolder, {ListingKind::Goods}, tables(), fill());
    ASSERT_FALSE(refused.isOk());
    EXPECT_TRUE(refused.message().contains(missingFolder)) << refused.message().toStdString();
}

TEST(PrintSets, OrderAndTheTablesEachNeeds)
{
    using K = ListingKind;
    EXPECT_EQ(listings::listingsOf(PrintSet::Goods), std::vector<K>{K::Goods});
    EXPECT_EQ(listings::listingsOf(PrintSet::Departments), std::vector<K>{K::Departments});
    EXPECT_EQ(listings::listingsOf(PrintSet::Params), (std::vector<K>{K::Factory, K::Params, K::Messages, K::Cashiers}));
    EXPECT_EQ(listings::listingsOf(PrintSet::All),
              (std::vector<K>{K::Factory, K::Params, K::Messages, K::Cashiers, K::Departments, K::Goods}));
}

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
        {&t.Table6, true, true, false, false}, // cashiers
        {&t.Table1, false, true, true, false}, // goods
        {&t.Table2, true, false, true, false}, // departments
        {&t.Table3, true, true, false, false}, // parameters
    };
    for (const Case& c : cases) {
        if (c.closed) {
            ASSERT_TRUE(c.closed->close().isOk());
        }
        EXPECT_EQ(listings::tablesOpenFor(PrintSet::Goods, t), c.goods);
        EXPECT_EQ(listings::tablesOpenFor(PrintSet::Departments, t), c.departments);
        EXPECT_EQ(listings::tablesOpenFor(PrintSet::Params, t), c.params);
        EXPECT_EQ(listings::tablesOpenFor(PrintSet::All, t), c.all);
        if (c.closed) {
            ASSERT_TRUE(t.openWorking(*c.closed).isOk());
        }
    }
}

} // namespace tw::test
