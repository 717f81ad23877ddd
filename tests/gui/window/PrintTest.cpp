// Printing the listings from the operations panel under "на принтер": which tables each button
// needs, the previews one after another, a listing saved as PDF from its preview, no printer,
// and the register's link left alone while a preview is open.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QStatusBar>
#include <QTableView>

#include "exchange/session/EcrSession.h"
#include "MainWindowOnEmulator.h"
#include "PdfText.h"
#include "QtPrinters.h"
#include "store/Table.h"

namespace tw::ui::testing {

namespace {

const QString kFactory = QStringLiteral("Заводские установки");
const QString kParams = QStringLiteral("Общие параметры ЭККА");
const QString kMessages = QStringLiteral("Сообщения на чеке");
const QString kCashiers = QStringLiteral("Информация о кассирах");
const QString kDepartments = QStringLiteral("ОТДЕЛЫ");
const QString kGoods = QStringLiteral("ТОВАРЫ и УСЛУГИ");
const QString kNothingToPrint = QStringLiteral("Нет данных для печати");
constexpr int kArticles = 30;

// The listing previews as they come up: each is looked at, then closed. Their titles are kept in
// the order they came.
class Previews
{
public:
    using Look = std::function<void(QPrintPreviewDialog&)>;

    explicit Previews(Look look = {}) : m_look(std::move(look))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { closeNext(); });
        m_poll.start(5);
    }

    QStringList titles;
    int seenTogether = 0; // most previews open at one time

private:
    void closeNext()
    {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (m_looking || !preview || preview->objectName() != QStringLiteral("ListingPreview"))
            return;
        m_looking = true;
        titles << preview->windowTitle();
        seenTogether = std::max(seenTogether, int(preview->parentWidget()->findChildren<QPrintPreviewDialog*>().size()));
        if (m_look)
            m_look(*preview);
        preview->reject();
        m_looking = false;
    }

    QTimer m_poll;
    Look m_look;
    bool m_looking = false;
};

using test::pdfText;

class Print : public MainWindowOnEmulator
{
protected:
    // The register with its articles, connected, and "Передача" set to "на принтер".
    void openPrinting(const QStringList& emulatorArgs = {})
    {
        open(emulatorArgs + QStringList{QStringLiteral("--profile"),
                                        profile({QStringLiteral("ART_QNT = %1").arg(kArticles),
                                                 QStringLiteral("goods_seed = %1").arg(kArticles)})});
        connectRegister();
        choose("RadioGroup3", 2);
    }

    // A receive button "из ЭККА"; the goods read asks for all articles.
    void read(const char* button)
    {
        if (QLatin1StringView(button) == QLatin1StringView("Button5"))
            whenRangeAsked(1, kArticles);
        click(button);
        waitIdle();
    }

    // A transfer button, and the print run it starts, to its end.
    void print(const char* button)
    {
        click(button);
        waitIdle();
    }

    void setPreview(bool on)
    {
        auto* preview = widget<QCheckBox>("CheckBox6");
        if (preview->isChecked() != on)
            QTest::mouseClick(preview, Qt::LeftButton);
        ASSERT_EQ(preview->isChecked(), on);
    }

    // The goods table's current record, as the register's thread has it.
    int goodsRecord()
    {
        int record = -1;
        EXPECT_TRUE(m_window->runJob([&record](exchange::EcrSession& s) { record = s.tables.goods().recNo(); },
                                         TableClaims::of(TableUse::Read, {ShownTable::Goods})));
        waitIdle();
        return record;
    }
};

// The register on a pseudo-terminal with the real clock: real time passes beside the window.
class PrintOverPty : public Print
{
protected:
    PrintOverPty() { onPty(); }
};

// Which tables are open, and what each transfer button then shows: the titles of its previews,
// or none and "Нет данных для печати".
struct Press
{
    const char* button;
    QStringList titles;
};

struct OpenCase
{
    const char* name;
    std::vector<const char*> reads;
    bool cashiersClosed; // closed again after the reads
    std::vector<Press> presses;
};

void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintNeedsItsTables : public Print, public ::testing::WithParamInterface<OpenCase>
{
};

} // namespace

TEST_P(PrintNeedsItsTables, ShowsThePreviewsOrSaysThereIsNothingToPrint)
{
    const OpenCase& c = GetParam();
    openPrinting();
    for (const char* button : c.reads)
        read(button);
    if (c.cashiersClosed) {
        ASSERT_TRUE(m_window->runJob([](exchange::EcrSession& s) { (void)s.tables.cashiers().close(); },
                                         TableClaims::of(TableUse::Change, {ShownTable::Cashiers})));
        waitIdle();
        ASSERT_FALSE(shown().tables.cashiers);
    }
    ASSERT_TRUE(m_boxes.shown.isEmpty()) << m_boxes.texts().join(u'|').toStdString();
    for (const Press& press : c.presses) {
        m_boxes.shown.clear();
        Previews previews;
        print(press.button);
        EXPECT_EQ(previews.titles, press.titles) << press.button;
        EXPECT_EQ(m_boxes.texts(), press.titles.isEmpty() ? QStringList{kNothingToPrint} : QStringList())
            << press.button;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Print, PrintNeedsItsTables,
    ::testing::Values(
        OpenCase{"DepartmentsOnly",
                 {"Button1"},
                 false,
                 {{"Button10", {}}, {"Button4", {kDepartments}}, {"Button3", {}}, {"Button8", {}}}},
        OpenCase{"GoodsOnly", {"Button5"}, false, {{"Button10", {kGoods}}, {"Button4", {}}, {"Button8", {}}}},
        OpenCase{"ParametersOnly",
                 {"Button6"},
                 false,
                 {{"Button3", {kFactory, kParams, kMessages, kCashiers}}, {"Button10", {}}, {"Button8", {}}}},
        OpenCase{"AllButTheCashiers",
                 {"Button7"},
                 true,
                 {{"Button8", {}}, {"Button3", {}}, {"Button4", {kDepartments}}, {"Button10", {kGoods}}}},
        OpenCase{"All",
                 {"Button7"},
                 false,
                 {{"Button8", {kFactory, kParams, kMessages, kCashiers, kDepartments, kGoods}}}}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(Print, TheParametersButtonShowsItsFourPreviewsOneAfterAnother)
{
    openPrinting();
    read("Button6");
    ASSERT_TRUE(widget<QCheckBox>("CheckBox6")->isChecked()) << "previews are the default";
    Previews previews([this](QPrintPreviewDialog&) {
        EXPECT_TRUE(m_window->busy()) << "the run goes on while a preview is open";
    });
    print("Button3");
    EXPECT_EQ(previews.titles, (QStringList{kFactory, kParams, kMessages, kCashiers}));
    EXPECT_EQ(previews.seenTogether, 1) << "each preview is closed before the next one opens";
    EXPECT_TRUE(m_boxes.shown.isEmpty()) << m_boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(widget("Button3")->isEnabled()) << "the buttons come back after the run";
}

TEST_F(Print, AGoodsPreviewSavesItsListingAsPdfAndTheGridKeepsItsRowsMeanwhile)
{
    openPrinting();
    read("Button5");
    auto* grid = widget<QTableView>("DBGrid1");
    ASSERT_EQ(grid->model()->rowCount(), kArticles);
    const QString article7 = cellText(grid, 6, 1);
    ASSERT_FALSE(article7.isEmpty());
    // The table's cursor left elsewhere than on the first record.
    ASSERT_TRUE(m_window->runJob([](exchange::EcrSession& s) { (void)s.tables.goods().last(); },
                                     TableClaims::of(TableUse::Read, {ShownTable::Goods})));
    waitIdle();
    ASSERT_EQ(goodsRecord(), kArticles);

    const QString pdf = m_folder.filePath(QStringLiteral("listings/goods.pdf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pdf).path()));
    int gridRowsMeanwhile = -1;
    bool editableMeanwhile = true;
    QString fileDialogFilter;
    Previews previews([&](QPrintPreviewDialog& preview) {
        gridRowsMeanwhile = grid->model()->rowCount();
        editableMeanwhile = grid->model()->flags(grid->model()->index(6, 1)).testFlag(Qt::ItemIsEditable);
        auto* save = preview.findChild<QAction*>(QStringLiteral("SavePdfAction"));
        ASSERT_NE(save, nullptr);
        whenModal<QFileDialog>([&](QFileDialog& files) {
            EXPECT_EQ(files.objectName(), QStringLiteral("PdfFileDialog"));
            fileDialogFilter = files.selectedNameFilter();
            files.selectFile(pdf);
            static_cast<QDialog&>(files).accept(); // as the "Save" button does
        });
        save->trigger(); // the file dialog is modal over the preview; returns once the file is written
    });
    print("Button10");
    EXPECT_EQ(previews.titles, QStringList{kGoods});
    EXPECT_EQ(gridRowsMeanwhile, kArticles) << "the grid keeps showing the table the listing only reads";
    EXPECT_FALSE(editableMeanwhile) << "but takes no edit while the run lasts";
    EXPECT_EQ(grid->model()->rowCount(), kArticles);
    EXPECT_TRUE(grid->model()->flags(grid->model()->index(6, 1)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(goodsRecord(), 1) << "the printed table is left on its first record";
    EXPECT_EQ(fileDialogFilter, QStringLiteral("PDF (*.pdf)"));

    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(kGoods)) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("стр. 1"))) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(article7)) << article7.toStdString() << "\n" << text.left(2000).toStdString();
    EXPECT_TRUE(m_boxes.shown.isEmpty()) << m_boxes.texts().join(u'|').toStdString();
}

TEST_F(Print, WithoutPreviewAndNoDefaultPrinterTheRunStopsWithAMessage)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer; the test would print on it";
    openPrinting();
    read("Button6");
    setPreview(false);
    Previews previews;
    print("Button3"); // four listings: the run stops at the first
    EXPECT_TRUE(previews.titles.isEmpty());
    ASSERT_EQ(m_boxes.shown.size(), 1) << m_boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(m_boxes.shown[0].text.startsWith(
        QStringLiteral("Принтер не найден: в системе не установлен принтер по умолчанию")))
        << m_boxes.shown[0].text.toStdString();
}

TEST_F(PrintOverPty, TheRegistersPollsGoUnansweredWhileAPreviewIsOpenAndTheLinkLivesOnAfter)
{
    openPrinting({QStringLiteral("--verbose")});
    read("Button1");
    // The emulator logs in hex what it sends ("->") and what it receives ("<-").
    QString whilePreviewed;
    Previews previews([&](QPrintPreviewDialog&) {
        m_register.output(); // what came before the preview
        // The register polls every 100 ms: several of its polls go by while the preview is open.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                whilePreviewed += m_register.output();
                return whilePreviewed.count(QStringLiteral("-> 0d")) >= 5;
            },
            10000))
            << whilePreviewed.toStdString();
    });
    print("Button4");
    ASSERT_EQ(previews.titles, QStringList{kDepartments});
    EXPECT_TRUE(whilePreviewed.contains(QStringLiteral("-> 0d"))) << whilePreviewed.toStdString();
    EXPECT_FALSE(whilePreviewed.contains(QStringLiteral("<- "))) << whilePreviewed.toStdString();

    QString afterwards;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            afterwards += m_register.output();
            return afterwards.contains(QStringLiteral("<- 0d"));
        },
        5000))
        << "the polls are answered again: " << afterwards.toStdString();
    m_boxes.answers = {true}; // the departments shown are read over
    read("Button1");
    EXPECT_EQ(widget<QStatusBar>("StatusBar1")->currentMessage(),
              QStringLiteral("Данные об отделах успешно считаны из ЭККА"))
        << m_boxes.texts().join(u'|').toStdString();
}

} // namespace tw::ui::testing
