// The parameter and tax groups while the operator edits them: the rate fields' masks, their
// magnifying and their check when left, the levy fields, the printer switch, prohibited markups
// and discounts, the arrow keys and the service code.

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "MainWindowOnEmulator.h"
#include "ui/window/EditMask.h"
#include "ui/window/WidgetFactory.h"

namespace tw::ui::testing {

namespace {

// The correction request's text; counting it among the recorded boxes gives the number of
// refusals.
const QString kFixTheError = QStringLiteral("Исправте ошибку!");
// The four VAT rate fields and the four levy fields, each group magnified as one.
const char* const kVatFields[] = {"MaskEdit2", "MaskEdit3", "MaskEdit4", "MaskEdit5"};
const char* const kLevyFields[] = {"MaskEdit1", "MaskEdit7", "MaskEdit8", "MaskEdit10"};

class ParamPanel : public MainWindowOnEmulator
{
protected:
    QLineEdit* field(const char* name) { return widget<QLineEdit>(name); }

    // The focus into a field, its text replaced by what the operator types.
    void typeInto(const char* name, const QString& text)
    {
        // Tab focus reason, then a wait, because the focus arrives through events.
        QLineEdit* f = field(name);
        f->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->hasFocus(); }, 2000)) << name;
        // Select-all plus Delete empties the masked text. The cursor then goes back to 0 because
        // the mask's blanks stay, so typing fills from the start.
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        f->setCursorPosition(0);
        QTest::keyClicks(f, text);
    }

    void press(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(widget(name), key, modifiers);
    }

    QString focused() const
    {
        // Empty when no widget has the focus.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    qsizetype fixTheErrorShown() const { return m_boxes.texts().count(kFixTheError); }

    // Width and type size of every field of a group of four.
    std::vector<std::pair<int, int>> sizes(const char* const (&group)[4])
    {
        std::vector<std::pair<int, int>> out;
        for (const char* name : group)
            out.emplace_back(field(name)->width(), field(name)->font().pointSize());
        return out;
    }
    // Four equal pairs, e.g. all(28, 7) for a group at rest.
    static std::vector<std::pair<int, int>> all(int width, int points) { return {4, {width, points}}; }

    void activate()
    {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
};

} // namespace

// In inputMask, 9 becomes 0 and 0 becomes 9, the comma becomes the separator, and '!' and ";1" are
// dropped; a blank fill is used even when the mask gives none. textInMask right-aligns the units,
// e.g. "5,00" gives " 5,00", and pads missing decimals on the right. It leaves text with blanks,
// non-numbers and too many units as they are.
TEST(EditMask, TurnsTheRegistersMasksIntoQtMasksAndPlacesNumbersInThem)
{
    struct Case
    {
        QString editMask;
        QChar separator;
        QString text;
        QString qtMask;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("!99,99;1; "), u',', QStringLiteral("5,00"), QStringLiteral("00,00; "), QStringLiteral(" 5,00")},
        {QStringLiteral("!99,99;1; "), u'.', QStringLiteral("20.5"), QStringLiteral("00.00; "), QStringLiteral("20.5 ")},
        {QStringLiteral("!90,00;1; "), u',', QStringLiteral("12,34"), QStringLiteral("09,99; "), QStringLiteral("12,34")},
        {QStringLiteral("!99;1; "), u',', QStringLiteral("0"), QStringLiteral("00; "), QStringLiteral(" 0")},
        {QStringLiteral("!99,99;1;"), u',', QString(), QStringLiteral("00,00; "), QStringLiteral("  ,  ")},
        // As the operator left it, and what is no number: untouched.
        {QStringLiteral("!99,99;1; "), u',', QStringLiteral("5 ,0 "), QStringLiteral("00,00; "), QStringLiteral("5 ,0 ")},
        {QStringLiteral("!99,99;1; "), u',', QStringLiteral("1x"), QStringLiteral("00,00; "), QStringLiteral("1x")},
        {QStringLiteral("!99,99;1; "), u',', QStringLiteral("123,4"), QStringLiteral("00,00; "), QStringLiteral("123,4")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inputMask(c.editMask, c.separator), c.qtMask) << c.editMask.toStdString();
        EXPECT_EQ(textInMask(c.text, c.qtMask), c.shown) << c.text.toStdString();
    }
}

TEST_F(ParamPanel, StartsWithEmptyRatesNoTaxKindNothingCheckedAndEachControlsHint)
{
    openWindowOnly();
    // An empty rate field still shows the mask's blanks around the separator.
    for (const char* const* group : {kVatFields, kLevyFields})
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(field(group[i])->displayText(), QStringLiteral("  ,  ")) << group[i];
    // -1 means that no kind of taxation is chosen.
    EXPECT_EQ(radioIndex(widget<QGroupBox>("RadioGroup1")), -1);
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox24", "CheckBox25", "CheckBox4", "CheckBox5"})
        EXPECT_FALSE(widget<QCheckBox>(name)->isChecked()) << name;
    for (const char* hidden : {"RadioGroup4", "CheckBox7", "CheckBox8", "Label31", "Label49", "Label50"})
        EXPECT_FALSE(widget(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(field("Edit1")->text().isEmpty() && field("Edit2")->text().isEmpty());
    const std::pair<const char*, QString> hints[] = {
        {"Edit1", QStringLiteral("Заводской № ЭККА")},
        {"Edit2", QStringLiteral("Сервисный код доступа к командам (если 0 - то его ввод при наборе команд не "
                                 "потребуется)")},
        {"CheckBox1", QStringLiteral("Поток печати ЭККА дублируется через Com-порт на ПК")},
        {"CheckBox2", QStringLiteral("Отключить принтер (для нефискализированного ЭККА)")},
        {"CheckBox3", QStringLiteral("Выключать ЭККА через 1 мин простоя")},
        {"CheckBox24", QStringLiteral("Установить минимальный межчековый интервал")},
        {"CheckBox25", QStringLiteral("Конечное сообщение или Х-отчеты регистрировать в эл.журнале")},
    };
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(widget(name)->toolTip(), hint) << name;
}

// At rest every rate field is 28 wide in 7 points. The group that holds the focus grows to 38 and
// 9 points, while the other group stays as it was.
TEST_F(ParamPanel, AGroupOfRateFieldsIsMagnifiedWhileOneOfItsFieldsHasTheFocus)
{
    openWindowOnly();
    activate();
    EXPECT_EQ(sizes(kVatFields), all(28, 7));
    EXPECT_EQ(sizes(kLevyFields), all(28, 7));

    struct Step
    {
        const char* what;
        std::function<void()> act;
        const char* focus;
        int vatWidth;
        int levyWidth;
    };
    const Step steps[] = {
        {"into the first VAT field", [&] { field("MaskEdit2")->setFocus(Qt::TabFocusReason); }, "MaskEdit2", 38, 28},
        {"Tab to the second VAT field", [&] { press("MaskEdit2", Qt::Key_Tab); }, "MaskEdit3", 38, 28},
        {"Tab to the third", [&] { press("MaskEdit3", Qt::Key_Tab); }, "MaskEdit4", 38, 28},
        {"Tab to the fourth", [&] { press("MaskEdit4", Qt::Key_Tab); }, "MaskEdit5", 38, 28},
        {"Tab from the fourth VAT field to the first levy field", [&] { press("MaskEdit5", Qt::Key_Tab); }, "MaskEdit1",
         28, 38},
        {"Shift+Tab back to the VAT fields", [&] { press("MaskEdit1", Qt::Key_Backtab, Qt::ShiftModifier); },
         "MaskEdit5", 38, 28},
        {"out of the group", [&] { widget("Edit2")->setFocus(Qt::TabFocusReason); }, "Edit2", 28, 28},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(focused(), QLatin1StringView(step.focus)) << step.what;
        // The point size follows from the width: 9 at 38, otherwise 7.
        EXPECT_EQ(sizes(kVatFields), all(step.vatWidth, step.vatWidth == 38 ? 9 : 7)) << step.what;
        EXPECT_EQ(sizes(kLevyFields), all(step.levyWidth, step.levyWidth == 38 ? 9 : 7)) << step.what;
    }
}

// A rate needs its units digit and both decimals. A bad one gets exactly one request, the focus
// still moves on, and the text stays as typed, blanks included.
TEST_F(ParamPanel, ARateFieldLeftWithoutItsUnitsOrBothDecimalsAsksOnceForACorrectionAndKeepsTheText)
{
    openWindowOnly();
    activate();
    struct Case
    {
        QString typed;
        QString shown;
        bool refused;
    };
    const Case cases[] = {
        {QStringLiteral(" 5,00"), QStringLiteral(" 5,00"), false},
        {QStringLiteral("12,34"), QStringLiteral("12,34"), false},
        {QStringLiteral(" 5,0"), QStringLiteral(" 5,0 "), true},  // a decimal place left empty
        {QStringLiteral("5"), QStringLiteral("5 ,  "), true},      // no units digit
        {QString(), QStringLiteral("  ,  "), true},                // emptied
    };
    for (const Case& c : cases) {
        // Taken before each case so that only the new refusals are counted.
        const qsizetype before = fixTheErrorShown();
        typeInto("MaskEdit3", c.typed);
        press("MaskEdit3", Qt::Key_Tab);
        QCoreApplication::processEvents(); // the correction is asked for once the focus has moved
        EXPECT_EQ(focused(), QStringLiteral("MaskEdit4")) << "the focus is not forced back";
        EXPECT_EQ(fixTheErrorShown() - before, c.refused ? 1 : 0) << c.typed.toStdString();
        EXPECT_EQ(field("MaskEdit3")->displayText(), c.shown) << c.typed.toStdString();
        // The parameters hold the displayed text, blanks included, e.g. " 5,0 ".
        EXPECT_EQ(shown().window.params.vatRate2, c.shown) << "what the parameter write takes";
        widget("Edit2")->setFocus(Qt::TabFocusReason); // vatRate3 (empty) is left: one more refusal
        QCoreApplication::processEvents();
    }
}

TEST_F(ParamPanel, TheRealMessageBoxAsksForTheCorrectionOnceAndTheFocusStaysWhereTheOperatorWent)
{
    // Set before the window opens, so the real boxes replace the recording ones for this window.
    QtMessageBoxes real;
    m_windowBoxes = &real;
    openWindowOnly();
    activate();
    typeInto("MaskEdit3", QStringLiteral(" 5,0"));
    int boxes = 0;
    QString text;
    // Armed before the Tab, because the box is modal and blocks the handling of the focus change.
    whenModal<QMessageBox>([&](QMessageBox& box) {
        ++boxes;
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    press("MaskEdit3", Qt::Key_Tab);
    // Waits until the single box has been answered and closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes == 1 && !QApplication::activeModalWidget(); }, 5000));
    {
        // A second request would come from what the box's closing set off: the focus coming back
        // and whatever that posts. Each pass handles what the one before left.
        ModalWatch<QMessageBox> another([&](QMessageBox& box) {
            ++boxes;
            box.button(QMessageBox::Ok)->click();
        });
        // Three passes give any follow-up request time to appear and be counted.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(text, kFixTheError);
    // The window's focus (the offscreen platform gives the window no activation back).
    ASSERT_NE(m_window->focusWidget(), nullptr);
    EXPECT_EQ(m_window->focusWidget()->objectName(), QStringLiteral("MaskEdit4"));
    EXPECT_EQ(sizes(kVatFields), all(38, 9)) << "still in the group";
    EXPECT_EQ(field("MaskEdit3")->displayText(), QStringLiteral(" 5,0 "));
}

// The test parameter is the system decimal separator.
class RateMasks : public ParamPanel, public ::testing::WithParamInterface<QChar>
{
};

TEST_P(RateMasks, UseTheSystemDecimalSeparatorFromStartUpOn)
{
    const QChar separator = GetParam();
    openWindowOnly(separator);
    activate();
    for (const char* const* group : {kVatFields, kLevyFields}) {
        for (int i = 0; i < 4; ++i) {
            QLineEdit* f = field(group[i]);
            // Both the mask and the empty display use the chosen separator, e.g. "00.00" and "  .
            // ".
            EXPECT_EQ(f->inputMask(), QStringLiteral("00") + separator + QStringLiteral("00")) << group[i];
            EXPECT_EQ(f->displayText(), QStringLiteral("  ") + separator + QStringLiteral("  ")) << group[i];
        }
    }
    typeInto("MaskEdit2", QStringLiteral(" 5") + separator + QStringLiteral("00"));
    press("MaskEdit2", Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(fixTheErrorShown(), 0);
    // The typed rate is accepted without a refusal and stored with the same separator.
    EXPECT_EQ(shown().window.params.vatRate1, QStringLiteral(" 5") + separator + QStringLiteral("00"));
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, RateMasks, ::testing::Values(QChar(u','), QChar(u'.')));

TEST_F(ParamPanel, ArrowKeysMoveTheFocusAlongTheTabOrderAndBothGoBackFromTheMarkupAndDiscountRates)
{
    openWindowOnly();
    activate();
    struct Case
    {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    // Up from the first VAT field goes back to CheckBox25, and Down from the last one reaches the
    // first levy field. Both Up and Down from the markup rate lead to CheckBox4.
    const Case cases[] = {
        {"Edit2", Qt::Key_Down, "CheckBox1"},   {"MaskEdit3", Qt::Key_Down, "MaskEdit4"},
        {"MaskEdit3", Qt::Key_Up, "MaskEdit2"}, {"MaskEdit5", Qt::Key_Down, "MaskEdit1"},
        {"MaskEdit2", Qt::Key_Up, "CheckBox25"}, {"MaskEdit6", Qt::Key_Down, "CheckBox4"},
        {"MaskEdit6", Qt::Key_Up, "CheckBox4"}, {"MaskEdit9", Qt::Key_Down, "CheckBox5"},
        {"MaskEdit10", Qt::Key_Tab, "CheckBox4"}, // the kind of taxation hands the focus on
    };
    for (const Case& c : cases) {
        widget(c.from)->setFocus(Qt::TabFocusReason);
        press(c.from, c.key);
        EXPECT_EQ(focused(), QLatin1StringView(c.to)) << c.from << " key " << c.key;
    }
}

TEST_F(ParamPanel, ProhibitedMarkupsOrDiscountsHideTheRateWhichComesBackWithItsValue)
{
    openWindowOnly();
    activate();
    struct Case
    {
        const char* box;
        const char* rate;
        const char* labels[2];
        // Member pointers pick the flag and the value that each case checks, so one loop serves
        // both markups and discounts.
        bool exchange::ParamFields::*prohibited;
        QString exchange::ParamFields::*value;
    };
    const Case cases[] = {
        {"CheckBox4", "MaskEdit6", {"Label24", "Label29"}, &exchange::ParamFields::markupsForbidden,
         &exchange::ParamFields::markupRate},
        {"CheckBox5", "MaskEdit9", {"Label18", "Label19"}, &exchange::ParamFields::discountsForbidden,
         &exchange::ParamFields::discountRate},
    };
    for (const Case& c : cases) {
        // Unlike the tax rates, these start at " 0".
        EXPECT_EQ(field(c.rate)->displayText(), QStringLiteral(" 0")) << c.rate << " at start";
        typeInto(c.rate, QStringLiteral("15"));
        // Ticking hides the rate and its two labels; unticking brings them back still holding the
        // 15 that was typed.
        click(c.box);
        for (const char* hidden : {c.rate, c.labels[0], c.labels[1]})
            EXPECT_FALSE(widget(hidden)->isVisible()) << hidden;
        EXPECT_TRUE(shown().window.params.*c.prohibited);
        click(c.box);
        for (const char* again : {c.rate, c.labels[0], c.labels[1]})
            EXPECT_TRUE(widget(again)->isVisible()) << again;
        EXPECT_EQ(field(c.rate)->displayText(), QStringLiteral("15"));
        EXPECT_FALSE(shown().window.params.*c.prohibited);
        EXPECT_EQ(shown().window.params.*c.value, QStringLiteral("15"));
    }
}

TEST_F(ParamPanel, TheServiceCodeLosesItsTrailingBlanksWhenEnteredAndIsEmptiedWhenOnlyBlanks)
{
    openWindowOnly();
    activate();
    // Only blanks give an empty code; trailing blanks go, leading ones stay.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("   "), QString()},
        {QStringLiteral(" 12  "), QStringLiteral(" 12")},
        {QStringLiteral("4711"), QStringLiteral("4711")},
    };
    for (const auto& [typed, kept] : cases) {
        typeInto("Edit2", typed);
        // The focus leaves and comes back, and the field is checked after it has been entered
        // again.
        widget("MaskEdit6")->setFocus(Qt::TabFocusReason);
        widget("Edit2")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(field("Edit2")->text(), kept) << typed.toStdString();
        EXPECT_EQ(shown().window.params.serviceCode, kept) << typed.toStdString();
    }
}

TEST_F(ParamPanel, SwitchesAndChoicesClickedAreWhatThePanelHoldsForTheWrite)
{
    openWindowOnly();
    activate();
    for (const char* name : {"CheckBox1", "CheckBox3", "CheckBox24", "CheckBox25"})
        click(name);
    choose("RadioGroup1", 1);
    const exchange::ParamFields& f = shown().window.params;
    // One click each sets all four switches, and item 1 sets taxKind to 1.
    EXPECT_TRUE(f.copyPrintToPc && f.powerSaving && f.shortReceiptInterval && f.messagesToJournal);
    EXPECT_EQ(f.taxKind, 1);
    click("CheckBox3");
    // A second click clears the switch again.
    EXPECT_FALSE(shown().window.params.powerSaving);
}

// Against a register: what connecting and reading change in the groups.
struct RegisterCase
{
    // Suffix of the test name, also used to tell the cases apart.
    const char* name;
    // Lines added to the emulator's profile.
    QStringList profile;
};

class ParamPanelOnRegister : public ParamPanel, public ::testing::WithParamInterface<RegisterCase>
{
protected:
    // Opens with the case's profile, connects, and activates the window before each test.
    void SetUp() override
    {
        open({QStringLiteral("--profile"), profile(GetParam().profile)});
        connectRegister();
        activate();
    }
    // Counts the enabled levy fields; a mix of enabled and disabled fails the test.
    bool levyFieldsEnabled()
    {
        int enabled = 0;
        for (const char* name : kLevyFields)
            enabled += field(name)->isEnabled();
        EXPECT_TRUE(enabled == 0 || enabled == 4) << "the four levy fields go together";
        return enabled == 4;
    }
};

class LevyFields : public ParamPanelOnRegister
{
};

TEST_P(LevyFields, FollowTheKindOfTaxationOnlyOnFirmwareWithLevies)
{
    const bool levyFirmware = GetParam().name == std::string("Levies");
    EXPECT_EQ(widget("RadioGroup1_item2")->isVisible(), levyFirmware) << "\"НДСвлж+Сб\" offered";
    EXPECT_EQ(levyFieldsEnabled(), levyFirmware) << "as the connection leaves them";
    // Item 2 enables the levy fields, items 0 and 1 disable them, and going back to 2 enables them
    // again; item 2 is skipped where it is not offered.
    const std::pair<int, bool> clicks[] = {{2, true}, {0, false}, {1, false}, {2, true}};
    for (const auto& [item, enabledOnLevyFirmware] : clicks) {
        if (item == 2 && !levyFirmware)
            continue; // not offered
        choose("RadioGroup1", item);
        EXPECT_EQ(levyFieldsEnabled(), levyFirmware && enabledOnLevyFirmware) << "item " << item;
        EXPECT_EQ(shown().window.params.taxKind, item);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Firmware, LevyFields,
    ::testing::Values(RegisterCase{"Levies", {QStringLiteral("version_line = !52-09! VELT-500.02 EMU")}},
                      RegisterCase{"NoLevies", {QStringLiteral("version_line = !52-02! VELT-500.02 EMU")}}),
    [](const auto& info) { return std::string(info.param.name); });

class PrinterSwitch : public ParamPanelOnRegister
{
};

TEST_P(PrinterSwitch, CannotBeSetOnAFiscalizedRegister)
{
    // A fiscalized register ignores the click, so the box stays unticked and printerOff stays
    // false.
    const bool fiscalized = GetParam().name == std::string("Fiscalized");
    ASSERT_EQ(shown().connection.Fiscalized, fiscalized);
    click("CheckBox2");
    EXPECT_EQ(widget<QCheckBox>("CheckBox2")->isChecked(), !fiscalized);
    EXPECT_EQ(shown().window.params.printerOff, !fiscalized);
}

INSTANTIATE_TEST_SUITE_P(FiscalState, PrinterSwitch,
                         ::testing::Values(RegisterCase{"Fiscalized", {QStringLiteral("fiscalized = 1")}},
                                           RegisterCase{"NotFiscalized", {QStringLiteral("fiscalized = 0")}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParamPanel, ConnectingNamesTheTaxRowsAndReadingFillsTheGroupsAndShowsTheBarCodeWidth)
{
    // Rates given in hundredths: after the read, 2000 shows as "20,00" and 700 as " 7,00".
    open({QStringLiteral("--profile"), profile({QStringLiteral("tax_rates = 2000,700,0,0")})});
    // Before connecting, the row has its fixed name; after connecting, it takes the first code of
    // the pick list followed by "-грп".
    EXPECT_EQ(widget<QLabel>("Label14")->text(), QStringLiteral("Грп1"));
    EXPECT_FALSE(widget("Label49")->isVisible()) << "\"Штрих-код:\" before a read";
    connectRegister();
    const QStringList codes = shown().window.link.deptTaxPickList;
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(widget<QLabel>("Label14")->text(), codes[0] + QStringLiteral("-грп"));
    EXPECT_EQ(field("MaskEdit6")->inputMask(), QStringLiteral("00,00")) << "two decimals once connected";

    // Button6 reads the parameters, which shows the bar code label and its width and fills the
    // rates and the serial number.
    click("Button6");
    waitIdle();
    EXPECT_TRUE(widget("Label49")->isVisible());
    EXPECT_EQ(widget<QLabel>("Label50")->text(), QStringLiteral("13 разрядов"));
    EXPECT_EQ(field("MaskEdit2")->displayText(), QStringLiteral("20,00"));
    EXPECT_EQ(field("MaskEdit3")->displayText(), QStringLiteral(" 7,00")) << "units in the units place";
    EXPECT_FALSE(field("Edit1")->text().isEmpty());
}

} // namespace tw::ui::testing
