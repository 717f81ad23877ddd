/*
 * Builds the main window's client area by hand, placing every control at fixed pixel coordinates.
 * buildForm fixes the client size and fills a raised, light top panel with the operations and link
 * groups. It then calls one builder per area, and each returns a struct of the widgets callers
 * keep; many other controls are created hidden and kept only under their object names. Stacking
 * depends on order: the diagnostics panels are lowered behind what they cover, makeOpaque makes
 * the covering groups paint their backgrounds, and the markup and discount panels are raised last.
 * chainTabOrder runs at the end, once every struct field is set.
 */
#include "ui/window/FormLayout.h"
#include "ui/window/ObjectNames.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include "resources/LinkTexts.h"
#include "resources/WindowTexts.h"
#include "store/DecimalSeparator.h"
#include "ui/window/DiagnosticsPanelWidget.h"
#include "ui/window/EditMask.h"
#include "ui/window/RadioGroup.h"
#include "ui/window/WidgetFactory.h"

namespace tw::ui {

namespace {

namespace t = texts;

// Operations panel: two columns, "Прием" and "Передача", each a radio group over four rows
// of small buttons; the path field overlays the middle rows of its column.
OperationsWidgets buildOperations(QWidget* panel)
{
    OperationsWidgets w;
    // The group sits at the top panel's left. Both radio groups share its top strip, receive at x
    // 4 and transfer at x 92, each 84 pixels wide.
    QGroupBox* group = w.group = makeGroup(panel, names::operationsGroup, t::kOperationsGroup, {4, 1, 180, 150});
    w.receiveChoice = makeRadioGroup(group, names::receiveChoice, t::kReceive, {t::kFromEcr, t::kFromFolder, t::kNewData}, {4, 14, 84, 56});
    w.transferChoice = makeRadioGroup(group, names::transferChoice, t::kTransfer, {t::kToEcr, t::kToFolder, t::kToPrinter}, {92, 14, 84, 56});
    // findChildren searches recursively, so every widget inside both radio groups gets 7-point
    // type, not only their direct children.
    for (RadioGroup* choice : {w.receiveChoice, w.transferChoice})
        for (QWidget* item : choice->findChildren<QWidget*>())
            setPointSize(item, 7);
    // Each row names a button and its label, and refers to one caption text that serves both as
    // the label's text and as part of the button's accessible name.
    struct Row
    {
        const char* button;
        const char* label;
        const QString& caption;
    };
    const Row receive[] = {{names::receiveGoodsButton, names::receiveGoodsLabel, t::kGoodsRow},
                           {names::receiveDepartmentsButton, names::receiveDepartmentsLabel, t::kDeptRow},
                           {names::receiveParamsButton, names::receiveParamsLabel, t::kParamRow},
                           {names::receiveAllButton, names::receiveAllLabel, t::kAllRow}};
    const Row transfer[] = {{names::transferGoodsButton, names::transferGoodsLabel, t::kGoodsRow},
                            {names::transferDepartmentsButton, names::transferDepartmentsLabel, t::kDeptRow},
                            {names::transferParamsButton, names::transferParamsLabel, t::kParamRow},
                            {names::transferAllButton, names::transferAllLabel, t::kAllRow}};
    for (int column = 0; column < 2; ++column) {
        const int left = column == 0 ? 6 : 94;
        const Row* rows = column == 0 ? receive : transfer;
        // These are references into w, so the loop fills the receive arrays in column 0 and the
        // transfer arrays in column 1.
        auto& buttons = column == 0 ? w.receiveButtons : w.transferButtons;
        auto& labels = column == 0 ? w.receiveLabels : w.transferLabels;
        for (int i = 0; i < 4; ++i) {
            // Rows start at y 75 and step 15, giving tops 75, 90, 105 and 120. Each 12 by 10
            // button sits 2 pixels lower than its label, and the label starts 16 pixels to its
            // right.
            const int top = 75 + i * 15;
            QPushButton* b = buttons[size_t(i)] = makeButton(group, rows[i].button, QString(), {left, top + 2, 12, 10});
            // Without strong focus a captionless button would not take keyboard focus; here it is
            // part of the chain set by chainTabOrder.
            b->setFocusPolicy(Qt::StrongFocus);
            // The button has no caption: its column and row name it for screen readers.
            b->setAccessibleName((column == 0 ? t::kReceive : t::kTransfer) + QStringLiteral(": ") + rows[i].caption);
            QLabel* label = labels[size_t(i)] = makeLabel(group, rows[i].label, rows[i].caption, {left + 16, top, 66, 14});
            // The buddy ties the label to the button, so a shortcut in the caption, if it has one,
            // moves focus to the button.
            label->setBuddy(b);
        }
    }
    // Each tuple holds pointers to the two struct fields to fill, their object names and the
    // column's left edge. A left of 6 also picks the receive prefix for the accessible name.
    for (const auto& [caption, field, label, edit, left] :
         {std::tuple{&w.sourceFolderCaption, &w.sourceFolderField, names::sourceFolderCaption, names::sourceFolderField, 6},
          std::tuple{&w.destinationFolderCaption, &w.destinationFolderField, names::destinationFolderCaption, names::destinationFolderField, 94}}) {
        *caption = makeLabel(group, label, t::kFolderPathCaption, {left, 88, 80, 13});
        (*caption)->hide();
        QLineEdit* path = *field = makeEdit(group, edit, {left, 101, 82, 17});
        // The path cannot be typed; the pointing-hand cursor and the hint tooltip set it apart
        // from an ordinary field.
        path->setReadOnly(true);
        path->setCursor(Qt::PointingHandCursor);
        path->setToolTip(t::kFolderPathHint);
        path->setAccessibleName((left == 6 ? t::kReceive : t::kTransfer) + QStringLiteral(": ") + t::kFolderPathCaption);
        path->hide();
    }
    // The OEM and preview checks take the same rectangle at the bottom of the transfer column and
    // both start hidden. Preview starts checked.
    QCheckBox* oem = w.oemCheck = makeCheckBox(group, names::oemCheck, t::kOem, {94, 133, 82, 15});
    oem->setToolTip(t::kOemHint);
    oem->hide();
    QCheckBox* preview = w.previewCheck = makeCheckBox(group, names::previewCheck, t::kPreview, {94, 133, 82, 15});
    preview->setChecked(true);
    preview->hide();
    return w;
}

LinkWidgets buildLinkGroup(QWidget* panel)
{
    LinkWidgets w;
    // The link group sits right of the operations group, at x 243 in the top panel.
    QGroupBox* group = w.group = makeGroup(panel, names::linkGroup, t::kLinkGroup, {243, 1, 190, 150});
    w.connectButton = makeButton(group, names::connectButton, t::kConnect, {10, 22, 170, 25});
    QLabel* instructions = makeLabel(group, names::connectHint, t::kConnectInstructions, {10, 52, 170, 48});
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The link text, port, speed, version, notice, scan and process controls share the group's
    // area with the connect button and its instructions, so each of them starts hidden.
    QLabel* link = makeLabel(group, names::linkText, QString(), {6, 18, 178, 16});
    setPointSize(link, 7, true);
    setTextColour(link, 0, 0, 128);
    link->hide();
    // Only the group and the connect button go into LinkWidgets; the other controls made here are
    // reachable only through their object names.
    makeLabel(group, names::portCaption, t::kComPort, {8, 40, 60, 16})->hide();
    QLineEdit* port = makeEdit(group, names::portField, {70, 38, 110, 19});
    port->hide();
    makeLabel(group, names::speedCaption, t::kSpeed, {8, 62, 60, 16})->hide();
    QLineEdit* speed = makeEdit(group, names::speedField, {70, 60, 60, 19});
    speed->hide();
    for (QLineEdit* e : {port, speed}) {
        // Port and speed only display values, so they are read-only and skipped by focus.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    makeLabel(group, names::versionText, QString(), {8, 84, 176, 16})->hide();
    QLabel* noLink = makeLabel(group, names::noLinkNotice, t::kNoLink, {10, 104, 170, 16});
    setPointSize(noLink, 9, true);
    setTextColour(noLink, 255, 0, 0);
    noLink->setAlignment(Qt::AlignCenter);
    noLink->hide();
    // The scan port and scan speed labels split the row at y 104 that the no-link notice also
    // spans.
    makeLabel(group, names::scanPort, QString(), {10, 104, 80, 16})->hide();
    makeLabel(group, names::scanSpeed, QString(), {100, 104, 80, 16})->hide();
    QLabel* process = makeLabel(group, names::processCaption, QString(), {6, 116, 178, 14});
    setTextColour(process, 128, 0, 0);
    process->hide();
    // A progress bar without text runs along the group's bottom, from x 6 to 184 and y 132 to 144,
    // and starts hidden.
    auto* progress = new QProgressBar(group);
    progress->setObjectName(names::of(names::progressBar));
    progress->setGeometry(6, 132, 178, 12);
    progress->setTextVisible(false);
    progress->hide();
    return w;
}

// A rate field at rest: 28 pixels wide, 7-point type, its edit mask from start-up on.
QLineEdit* makeRateField(QWidget* parent, const char* name, const QRect& place, const QString& editMask)
{
    QLineEdit* field = makeEdit(parent, name, place);
    setPointSize(field, 7);
    field->setMaxLength(5);
    // The register program's "," becomes the separator that store::decimalSeparator returns when
    // the field is built.
    field->setInputMask(inputMask(editMask, store::decimalSeparator()));
    return field;
}

// A field or group with the 3D-light background.
void lightBackground(QWidget* w, QPalette::ColorGroup group = QPalette::All)
{
    // Base colours edit fields and Window colours group boxes, so one helper serves both. Each is
    // set to the palette's Light colour only in the given colour group.
    QPalette p = w->palette();
    p.setColor(group, QPalette::Base, p.color(QPalette::Light));
    p.setColor(group, QPalette::Window, p.color(QPalette::Light));
    w->setPalette(p);
}

void buildParamSwitches(QGroupBox* params, ParamWidgets& w)
{
    struct Switch
    {
        QCheckBox** box;
        const char* name;
        const QString& caption;
        const QString& hint;
    };
    const Switch switches[] = {{&w.copyPrintToPcCheck, names::copyPrintToPcCheck, t::kCopyToPc, t::kCopyToPcHint},
                               {&w.printerOffCheck, names::printerOffCheck, t::kPrinterOff, t::kPrinterOffHint},
                               {&w.powerSavingCheck, names::powerSavingCheck, t::kPowerSaving, t::kPowerSavingHint},
                               {&w.shortReceiptIntervalCheck, names::shortReceiptIntervalCheck, t::kShortestInterval, t::kShortestIntervalHint},
                               {&w.messagesToJournalCheck, names::messagesToJournalCheck, t::kToJournal, t::kToJournalHint}};
    // Five switches sit at y 57, 69, 81, 93 and 105. Each box is 13 tall and they step 12, so
    // neighbours overlap by one pixel.
    int top = 57;
    for (const Switch& s : switches) {
        // Assigns through s.box, which fills the matching field of w.
        QCheckBox* box = *s.box = makeCheckBox(params, s.name, s.caption, {4, top, 119, 13});
        box->setToolTip(s.hint);
        setPointSize(box, 7);
        top += 12;
    }
}

ParamWidgets buildParamGroups(QWidget* client)
{
    ParamWidgets w;
    QGroupBox* params = w.paramsGroup = makeGroup(client, names::paramsGroup, t::kParamGroup, {452, 9, 126, 140});
    lightBackground(params);
    makeLabel(params, names::paramsOrigin, QString(), {5, 12, 117, 11});
    makeLabel(params, names::factoryNumberCaption, t::kFactoryNumber, {5, 25, 40, 14});
    // The factory number only shows a value: it is read-only, out of the tab chain, and on the
    // same light background as its group.
    QLineEdit* number = makeEdit(params, names::factoryNumberField, {44, 23, 78, 16});
    number->setReadOnly(true);
    number->setFocusPolicy(Qt::NoFocus);
    number->setToolTip(t::kFactoryNumberHint);
    lightBackground(number);
    makeLabel(params, names::serviceCodeCaption, t::kServiceCode, {5, 42, 72, 14});
    w.serviceCodeField = makeEdit(params, names::serviceCodeField, {78, 40, 44, 16});
    w.serviceCodeField->setToolTip(t::kServiceCodeHint);
    buildParamSwitches(params, w);
    QLabel* fiscal = makeLabel(params, names::fiscalState, QString(), {5, 115, 117, 12});
    setTextColour(fiscal, 255, 0, 0);
    fiscal->hide();
    makeLabel(params, names::barcodeCaption, t::kBarcode, {5, 126, 50, 12})->hide();
    makeLabel(params, names::barcodeWidth, QString(), {56, 126, 66, 12})->hide();
    // Runs after every label of the group exists. The switches are check boxes and already got
    // their size in buildParamSwitches.
    for (QLabel* l : params->findChildren<QLabel*>())
        setPointSize(l, 7);

    QGroupBox* taxes = w.taxesGroup = makeGroup(client, names::taxesGroup, t::kTaxGroup, {578, 8, 202, 141});
    setPointSize(makeLabel(taxes, names::taxesOrigin, QString(), {100, 0, 98, 13}), 7);
    // These two column headings, and the levy percent labels below, take literal object names
    // rather than ones from ObjectNames.
    setPointSize(makeLabel(taxes, "VatColumnLabel", t::kVatColumn, {38, 12, 40, 12}), 7);
    setPointSize(makeLabel(taxes, "LevyColumnLabel", t::kLevyColumn, {86, 12, 40, 12}), 7);
    const char* rowLabels[] = {names::taxGroup1Label, names::taxGroup2Label, names::taxGroup3Label, names::taxGroup4Label};
    const char* vat[] = {names::vatRate1Field, names::vatRate2Field, names::vatRate3Field, names::vatRate4Field};
    const char* percent[] = {names::percent1Label, names::percent2Label, names::percent3Label, names::percent4Label};
    const char* levy[] = {names::levyRate1Field, names::levyRate2Field, names::levyRate3Field, names::levyRate4Field};
    const char* levyPercent[] = {"LevyPercent1", "LevyPercent2", "LevyPercent3", "LevyPercent4"};
    for (int i = 0; i < 4; ++i) {
        // Tax rows sit at y 23, 38, 53 and 68. Each row has its label, the VAT field at x 36, "%"
        // at 66, the levy field at 84 and "%" at 114.
        const int top = 23 + i * 15;
        // TaxGroupLabel is filled with the group number, 1 to 4.
        setPointSize(makeLabel(taxes, rowLabels[i], link::texts::TaxGroupLabel.arg(i + 1), {4, top + 2, 32, 13}), 7);
        w.vatRateFields[size_t(i)] = makeRateField(taxes, vat[i], {36, top, 28, 15}, t::kTaxRateMask);
        setPointSize(makeLabel(taxes, percent[i], t::kPercent, {66, top + 2, 12, 13}), 7);
        QLineEdit* levyField = w.levyRateFields[size_t(i)] = makeRateField(taxes, levy[i], {84, top, 28, 15}, t::kTaxRateMask);
        // Only the disabled look of a levy field gets the light background; when enabled it keeps
        // its normal base colour.
        lightBackground(levyField, QPalette::Disabled);
        setPointSize(makeLabel(taxes, levyPercent[i], t::kPercent, {114, top + 2, 12, 13}), 7);
    }
    // The wide fields of a magnified group lie over their "%" signs.
    for (const auto* fields : {&w.vatRateFields, &w.levyRateFields})
        for (QLineEdit* field : *fields)
            field->raise();
    RadioGroup* kind = w.taxKindChoice = makeRadioGroup(taxes, names::taxKindChoice, t::kTaxKind,
                                                        {t::kVatIncluded, t::kVatAdded, t::kVatAndLevies}, {4, 84, 194, 30}, 3);
    // The choice starts at index -1 rather than at its first kind.
    kind->setIndex(-1);
    // "НДСвлж+Сб" takes the rest of the row.
    QAbstractButton* levyKind = kind->item(2);
    // Stretches the third item from its own x to 2 pixels short of the group's right edge. For an
    // item at x 130 in the 194-pixel group, that makes it 62 pixels wide.
    levyKind->resize(kind->width() - levyKind->x() - 2, levyKind->height());
    // The sales choice sits at the top right of the taxes group, right of the levy column, and
    // starts hidden.
    RadioGroup* sales = w.salesChoice = makeRadioGroup(taxes, names::salesChoice, t::kSales, {t::kSalesByArticles, t::kSalesByCodes},
                                                       {126, 12, 74, 44});
    // Both groups, and every widget inside them, get 7-point type.
    for (RadioGroup* group : {kind, sales}) {
        setPointSize(group, 7);
        for (QWidget* item : group->findChildren<QWidget*>())
            setPointSize(item, 7);
    }
    sales->hide();
    // Two more switches lie under the tax kind choice, at y 115 and 127, and both start hidden.
    for (const auto& [box, name, caption, top] :
         {std::tuple{&w.onlineEventsCheck, names::onlineEventsCheck, t::kOnlineEvents, 115},
          std::tuple{&w.discountsInGoodsReportCheck, names::discountsInGoodsReportCheck, t::kDiscountsInGoodsReport, 127}}) {
        *box = makeCheckBox(taxes, name, caption, {6, top, 192, 12});
        setPointSize(*box, 7);
        (*box)->hide();
    }
    return w;
}

// The object names of the controls of "Наценки" or "Скидки".
struct MarkupOrDiscountNames
{
    const char* panel;
    const char* group;
    const char* forbiddenCheck;
    const char* rateField;
    const char* rateCaption;
    const char* percentLabel;
};

MarkupOrDiscountWidgets buildMarkupOrDiscountGroup(QWidget* client, const MarkupOrDiscountNames& objectNames, const QString& title, const QRect& place)
{
    MarkupOrDiscountWidgets w;
    // The raised frame takes the given place in client coordinates. The group inside is inset 2
    // pixels at the sides and 2 at the bottom, so a 171 by 41 place gives a 167 by 39 group.
    auto* raised = w.panel = new QFrame(client);
    raised->setObjectName(QLatin1StringView(objectNames.panel));
    raised->setFrameStyle(QFrame::Panel | QFrame::Raised);
    raised->setGeometry(place);
    QGroupBox* group = w.group = makeGroup(raised, objectNames.group, title, {2, 0, place.width() - 4, place.height() - 2});
    w.forbiddenCheck = makeCheckBox(group, objectNames.forbiddenCheck, t::kProhibited, {4, 17, 72, 16});
    // The percent sign, rate field and rate caption are laid out leftwards from 4 pixels inside
    // the group's right edge. For the 167-wide markups group, right is 163: the sign starts at
    // 153, the field spans 119 to 151 and the caption 88 to 119.
    const int right = group->width() - 4;
    w.percentLabel = makeLabel(group, objectNames.percentLabel, t::kPercent, {right - 10, 19, 10, 13});
    QLineEdit* rate = w.rateField = makeEdit(group, objectNames.rateField, {right - 44, 16, 32, 17});
    setPointSize(rate, 7);
    rate->setInputMask(inputMask(t::kWholeRateMask, store::decimalSeparator()));
    // The field starts with "0" laid out in the mask's shape, the digit right-aligned among the
    // whole-number slots, rather than with an empty mask.
    rate->setText(textInMask(QStringLiteral("0"), rate->inputMask()));
    w.rateCaption = makeLabel(group, objectNames.rateCaption, t::kRate, {right - 75, 19, 31, 13});
    setPointSize(w.rateCaption, 7);
    return w;
}

// The parameter groups are dense: their switches and choices have small marks.
void useSmallMarks(std::initializer_list<QWidget*> groups)
{
    // The rule styles only the indicator subcontrols, so other buttons in these groups keep their
    // look.
    const QString smallMarks = QStringLiteral("QCheckBox::indicator, QRadioButton::indicator { width: 9px; height: 9px; }");
    for (QWidget* group : groups)
        for (QAbstractButton* mark : group->findChildren<QAbstractButton*>())
            mark->setStyleSheet(smallMarks);
}

// Groups that cover a diagnostics panel paint their whole background.
void makeOpaque(std::initializer_list<QWidget*> groups)
{
    for (QWidget* w : groups)
        w->setAutoFillBackground(true);
}

QTableView* makeGrid(QWidget* parent, const char* name, const QRect& place)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1StringView(name));
    grid->setGeometry(place);
    // There is no row number column.
    grid->verticalHeader()->hide();
    // Rows as tall as a line of the grid's text, as the register's lists are dense.
    grid->verticalHeader()->setMinimumSectionSize(1);
    // Rows are the font height plus 3 pixels. Lowering the minimum section size to 1 first lets
    // them be shorter than the header's default minimum.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 3);
    grid->setFocusPolicy(Qt::StrongFocus);
    // A value too wide for its cell is clipped, not replaced by an ellipsis (which would hide
    // the digits that tell prices apart); the cell's tooltip gives it whole.
    grid->setTextElideMode(Qt::ElideNone);
    // Each row stays one line high, however long its text.
    grid->setWordWrap(false);
    return grid;
}

ListWidgets buildLists(QWidget* client)
{
    ListWidgets w;
    // The list choice heads the list area; the title panel below starts at y 208, where the
    // choice's 38 pixels end.
    w.choice = makeRadioGroup(client, names::listChoice, QString(), {t::kMessagesChoice, t::kCashiersChoice, t::kFactoryChoice},
                              {453, 170, 327, 38}, 3);
    setPointSize(w.choice, 8, true);
    auto* title = w.titlePanel = new QFrame(client);
    title->setObjectName(names::of(names::listTitlePanel));
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setGeometry(454, 208, 325, 15);
    QLabel* caption = w.title = makeLabel(title, names::listTitle, t::kMessagesTitle, {4, 0, 180, 14});
    setPointSize(caption, 8, true);
    makeLabel(title, names::listsOrigin, QString(), {190, 0, 130, 14});
    // The messages and factory grids share one rectangle. The cashier strip takes its top 22
    // pixels and the cashiers grid the 98 below. At start only the messages grid is shown.
    w.messagesGrid = makeGrid(client, names::messagesGrid, {453, 223, 327, 120});
    w.messagesGrid->setAccessibleName(t::kSectionMessages);
    // The number of cashiers lies on its own strip above the cashiers grid, over whatever
    // lies behind the lists.
    auto* countStrip = w.cashierCountPanel = new QFrame(client);
    countStrip->setObjectName(QStringLiteral("CashierCountPanel"));
    countStrip->setGeometry(453, 223, 327, 22);
    countStrip->setAutoFillBackground(true);
    w.cashierCountCaption = makeLabel(countStrip, names::cashierCountCaption, t::kCashierCount, {3, 3, 150, 14});
    w.cashierCountCaption->hide();
    QLineEdit* count = w.cashierCountField = makeEdit(countStrip, names::cashierCountField, {157, 1, 24, 18});
    // Takes up to two characters, right-aligned.
    count->setMaxLength(2);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    count->hide();
    w.cashiersMaxCaption = makeLabel(countStrip, names::cashiersMaxCaption, QString(), {187, 3, 138, 14});
    w.cashiersMaxCaption->hide();
    // The strip itself is hidden as well, so its filled background does not cover the messages
    // grid at start.
    countStrip->hide();
    QTableView* cashiers = w.cashiersGrid = makeGrid(client, names::cashiersGrid, {454, 245, 325, 98});
    cashiers->setAccessibleName(t::kSectionCashiers);
    cashiers->hide();
    // The factory settings are only looked at: their grid lies on the light background.
    QTableView* factory = w.factoryGrid = makeGrid(client, names::factoryGrid, {453, 223, 327, 120});
    factory->setAccessibleName(t::kSectionFactory);
    // Only Base, the cell background, changes; the rest of the palette stays.
    QPalette light = factory->palette();
    light.setColor(QPalette::Base, light.color(QPalette::Light));
    factory->setPalette(light);
    factory->hide();
    return w;
}

GridWidgets buildGrids(QWidget* client)
{
    GridWidgets w;
    QLabel* goods = makeLabel(client, names::goodsCaption, t::kGoodsCaption, {9, 185, 120, 14});
    setPointSize(goods, 8, true);
    makeLabel(client, names::goodsOrigin, QString(), {135, 185, 150, 14});
    makeLabel(client, names::firstArticleCaption, t::kFromArticle, {298, 183, 30, 14});
    QLineEdit* first = makeEdit(client, names::firstArticleField, {330, 181, 31, 19});
    first->setReadOnly(true);
    makeLabel(client, names::lastArticleCaption, t::kToArticle, {368, 183, 34, 14});
    QLineEdit* last = makeEdit(client, names::lastArticleField, {403, 181, 31, 19});
    last->setReadOnly(true);
    // The article bounds only show values and take their accessible names from the captions beside
    // them.
    for (const auto& [bound, caption] : {std::pair{first, &t::kFromArticle}, std::pair{last, &t::kToArticle}}) {
        bound->setFocusPolicy(Qt::NoFocus);
        bound->setAccessibleName(*caption);
    }
    w.goodsGrid = makeGrid(client, names::goodsGrid, {6, 206, 436, 271});
    w.goodsGrid->setAccessibleName(t::kGoodsCaption);
    // A vertical progress bar lies over the right 18 pixels of the goods grid, from y 223 down to
    // the grid's bottom at 477, and starts hidden.
    auto* bar = new QProgressBar(client);
    bar->setObjectName(names::of(names::goodsProgressBar));
    bar->setOrientation(Qt::Vertical);
    bar->setGeometry(424, 223, 18, 254);
    bar->setTextVisible(false);
    bar->hide();

    QLabel* depts = makeLabel(client, names::departmentsCaption, t::kDeptCaption, {453, 348, 60, 14});
    setPointSize(depts, 8, true);
    makeLabel(client, names::departmentsOrigin, QString(), {520, 348, 150, 14});
    w.departmentsGrid = makeGrid(client, names::departmentsGrid, {452, 365, 327, 137});
    w.departmentsGrid->setAccessibleName(t::kDeptCaption);
    return w;
}

DiagnosticsWidgets buildDiagnostics(QWidget* client)
{
    DiagnosticsWidgets w;
    // PanelHome is left, top, width, height and strip left. The goods panel covers the goods grid
    // and minimizes to a strip at the window's left edge, while the others minimize to one at x
    // 444. Only the goods memo drags its panel, and the goods and departments memos are read-only.
    auto* goods = w.goods = new DiagnosticsPanelWidget(client, names::goodsDiagnostics, names::goodsDiagnosticsMemo, names::goodsDiagnosticsButton, t::kGoodsDiagnostics,
                                             {6, 208, 434, 272, 0}, true, true);
    // A hidden progress bar sits in the goods panel's title row, from x 300 to 428.
    auto* bar = new QProgressBar(goods);
    bar->setObjectName(names::of(names::verificationProgressBar));
    bar->setGeometry(300, 4, 128, 12);
    bar->setTextVisible(false);
    bar->hide();
    // A second, hidden title sits at x 54, where the panel's own title also starts.
    auto* title = makeLabel(goods, names::goodsDiagnosticsTitle, QString(), {54, 3, 240, 16});
    title->hide();
    w.departments = new DiagnosticsPanelWidget(client, names::departmentsDiagnostics, names::departmentsDiagnosticsMemo, names::departmentsDiagnosticsButton, t::kDeptDiagnostics, {454, 365, 323, 135, 444},
                               true, false);
    w.params = new DiagnosticsPanelWidget(client, names::paramsDiagnostics, names::paramsDiagnosticsMemo, names::paramsDiagnosticsButton, t::kParamDiagnostics, {451, 20, 328, 157, 444},
                               false, false);
    w.lists = new DiagnosticsPanelWidget(client, names::listsDiagnostics, names::listsDiagnosticsMemo, names::listsDiagnosticsButton, t::kMessageDiagnostics,
                               {453, 208, 324, 134, 444}, false, false);
    // Each panel is lowered below its siblings, so it starts behind the grid or group it covers.
    // Its button stays out of the tab chain and its memo takes focus only by a click.
    for (DiagnosticsPanelWidget* panel : {w.goods, w.departments, w.params, w.lists}) {
        panel->minimizeButton()->setFocusPolicy(Qt::NoFocus);
        panel->memo()->setFocusPolicy(Qt::ClickFocus);
        panel->lower();
    }
    return w;
}

FrameWidgets buildFrame(QWidget* client)
{
    FrameWidgets w;
    QLabel* active = makeLabel(client, names::activeSectionCaption, t::kActiveSection, {4, 483, 108, 16});
    setTextColour(active, 0, 0, 128);
    QLabel* section = w.activeSection = makeLabel(client, names::activeSection, t::kSectionOperations, {115, 483, 225, 16});
    QFont f = section->font();
    // A fixed pixel size rather than a point size, in bold.
    f.setPixelSize(12);
    f.setBold(true);
    section->setFont(f);
    setTextColour(section, 245, 0, 0);
    QLabel* key = makeLabel(client, names::sectionKeyCaption, t::kSectionKey, {344, 484, 100, 16});
    setTextColour(key, 0, 0, 128);
    // The cancel button lies at x 344 over the section key caption, stays out of the tab chain and
    // starts hidden.
    QPushButton* cancel = w.cancelButton = makeButton(client, names::cancelButton, t::kCancel, {344, 486, 99, 19});
    setPointSize(cancel, 8, true);
    setTextColour(cancel, 255, 0, 0);
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->hide();
    auto* status = new QStatusBar(client);
    status->setObjectName(names::of(names::statusLine));
    status->setSizeGripEnabled(false);
    // The status line spans the whole client width along the bottom.
    status->setGeometry(0, 506, kClientWidth, 21);
    QFont bold = status->font();
    bold.setBold(true);
    status->setFont(bold);
    return w;
}

// The window's tab order: the operations panel first, then the link group, the parameter
// groups, the goods grid, the lists and the departments grid.
void chainTabOrder(const FormWidgets& form)
{
    const OperationsWidgets& o = form.operations;
    const ParamWidgets& p = form.params;
    const ListWidgets& l = form.lists;
    // Each folder field comes after the third button of its column and before the fourth. Hidden
    // widgets stay in the array, and Qt's tab navigation passes over any that are hidden.
    QWidget* const order[] = {o.receiveChoice, o.transferChoice, o.receiveButtons[0], o.receiveButtons[1], o.receiveButtons[2],
                              o.sourceFolderField, o.receiveButtons[3], o.transferButtons[0], o.transferButtons[1],
                              o.transferButtons[2], o.destinationFolderField, o.transferButtons[3], o.oemCheck, o.previewCheck,
                              form.link.connectButton, p.serviceCodeField, p.copyPrintToPcCheck, p.printerOffCheck,
                              p.powerSavingCheck, p.shortReceiptIntervalCheck, p.messagesToJournalCheck, p.vatRateFields[0],
                              p.vatRateFields[1], p.vatRateFields[2], p.vatRateFields[3], p.levyRateFields[0],
                              p.levyRateFields[1], p.levyRateFields[2], p.levyRateFields[3], p.taxKindChoice, p.salesChoice,
                              p.onlineEventsCheck, p.discountsInGoodsReportCheck, form.markups.forbiddenCheck,
                              form.markups.rateField, form.discounts.forbiddenCheck, form.discounts.rateField,
                              form.grids.goodsGrid, l.choice, l.messagesGrid, l.cashierCountField, l.cashiersGrid,
                              l.factoryGrid, form.grids.departmentsGrid};
    // Links each widget to the next, pair by pair, so the chain runs in array order.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

FormWidgets buildForm(QWidget* client)
{
    // The client area has a fixed size, and every position below is absolute within it.
    client->setFixedSize(kClientWidth, kClientHeight);
    auto* top = new QFrame(client);
    top->setObjectName(names::of(names::topPanel));
    top->setFrameStyle(QFrame::Panel | QFrame::Raised);
    top->setGeometry(7, 7, 436, 154);
    top->setAutoFillBackground(true);
    // Only the Window role changes, which gives the top panel the Light background.
    QPalette light = top->palette();
    light.setColor(QPalette::Window, light.color(QPalette::Light));
    top->setPalette(light);
    FormWidgets form;
    form.operations = buildOperations(top);
    form.link = buildLinkGroup(top);
    // A hidden red notice sits in the narrow column between the operations and link groups.
    QLabel* owed = makeLabel(top, names::reportsOwed, QString(), {192, 14, 56, 140});
    owed->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    owed->setWordWrap(true); // "не выданы отчеты" takes three lines in its narrow column
    setTextColour(owed, 255, 0, 0);
    owed->hide();

    form.params = buildParamGroups(client);
    form.markups = buildMarkupOrDiscountGroup(client,
                                  {names::markupsPanel, names::markupsGroup, names::markupsForbiddenCheck, names::markupRateField,
                                   names::markupRateCaption, names::markupPercentLabel},
                                  t::kMarkups, {452, 146, 171, 41});
    form.discounts = buildMarkupOrDiscountGroup(client,
                                    {names::discountsPanel, names::discountsGroup, names::discountsForbiddenCheck,
                                     names::discountRateField, names::discountRateCaption, names::discountPercentLabel},
                                    t::kDiscounts, {619, 146, 162, 41});
    // Must run after the groups and panels, with their switches and choices, have been built.
    useSmallMarks({form.params.paramsGroup, form.params.taxesGroup, form.markups.panel, form.discounts.panel});
    form.grids = buildGrids(client);
    form.lists = buildLists(client);
    form.diagnostics = buildDiagnostics(client);
    form.frame = buildFrame(client);
    makeOpaque({form.params.paramsGroup, form.params.taxesGroup, form.markups.panel, form.discounts.panel, form.lists.choice,
                form.lists.titlePanel});
    // The markup and discount panels lie over the top edge of the list choice.
    for (QFrame* panel : {form.markups.panel, form.discounts.panel})
        panel->raise();
    // Runs last, since it reads fields from every part of form.
    chainTabOrder(form);
    return form;
}

} // namespace tw::ui
