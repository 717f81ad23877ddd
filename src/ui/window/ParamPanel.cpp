/*
 * Keeps the parameter, tax, markup and discount widgets in step with the window state, copying
 * each edit or click into it through m_host.edit as it happens. The constructor connects the
 * fields, the switches and the choices, and installs the panel as the event filter of the rate
 * fields, the service code field and the radio groups. eventFilter then magnifies a rate group
 * while one of its fields has the focus, checks a VAT or levy field when it is left, trims the
 * service code when it is entered, and turns Up and Down into focus moves. A loss of focus caused
 * by another window or a popup is ignored, so a message box does not count as leaving a field.
 */
#include "ui/window/ParamPanel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "link/VersionGroups.h"
#include "resources/ParamTexts.h"
#include "resources/WindowTexts.h"
#include "store/DecimalSeparator.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/EditMask.h"
#include "ui/window/FormHost.h"
#include "ui/window/RadioGroup.h"
#include "ui/window/SectionNavigator.h"
#include "ui/window/WidgetFactory.h"

namespace tw::ui {

namespace {

using exchange::ParamFields;
using exchange::WindowState;

// Each field keeps its height; only its width and type size change, for all four fields together.
void setGroupSize(const std::array<QLineEdit*, 4>& group, bool magnified)
{
    for (QLineEdit* field : group) {
        field->resize(magnified ? kMagnifiedRateFieldWidth : kRateFieldWidth, field->height());
        setPointSize(field, magnified ? kMagnifiedRateFieldPoints : kRateFieldPoints);
    }
}

} // namespace

ParamPanel::ParamPanel(FormHost& host, QWidget* client, const ParamWidgets& params, const MarkupOrDiscountWidgets& markups,
                       const MarkupOrDiscountWidgets& discounts)
    : QObject(client)
    , m_host(host)
    , m_client(client)
    , m_params(params)
    , m_markups(markups)
    , m_discounts(discounts)
{
    connectRateFields();
    connectSwitches();
    connectChoices();
}

void ParamPanel::connectRateFields()
{
    // g indexes the two field arrays and the state's vatField(g) and levyField(g) alike, 0 to 3.
    for (int g = 0; g < 4; ++g) {
        for (const bool isVat : {true, false}) {
            QLineEdit* field = (isVat ? m_params.vatRateFields : m_params.levyRateFields)[size_t(g)];
            field->installEventFilter(this);
            // The text as the field shows it, blanks of the mask included.
            connect(field, &QLineEdit::textEdited, this, [this, field, g, isVat] {
                const QString text = field->displayText();
                m_host.edit([text, g, isVat](WindowState& s) {
                    (isVat ? s.params.vatField(g) : s.params.levyField(g)) = text;
                });
            });
        }
    }
    // The pointer to member picks which ParamFields string each of the two rate fields writes.
    for (const auto& rate :
         {std::pair{m_markups.rateField, &ParamFields::markupRate}, std::pair{m_discounts.rateField, &ParamFields::discountRate}}) {
        QLineEdit* field = rate.first;
        QString ParamFields::*member = rate.second;
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, field, member] {
            const QString text = field->displayText();
            m_host.edit([text, member](WindowState& s) { s.params.*member = text; });
        });
    }
    m_params.serviceCodeField->installEventFilter(this);
    // Unlike the rate fields, the service code stores the text argument, not the display text.
    connect(m_params.serviceCodeField, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_host.edit([text](WindowState& s) { s.params.serviceCode = text; });
    });
}

void ParamPanel::connectSwitches()
{
    // The switches whose click only records the new state.
    const std::pair<QCheckBox*, bool ParamFields::*> switches[] = {
        {m_params.copyPrintToPcCheck, &ParamFields::copyPrintToPc},
        {m_params.powerSavingCheck, &ParamFields::powerSaving},
        {m_params.shortReceiptIntervalCheck, &ParamFields::shortReceiptInterval},
        {m_params.messagesToJournalCheck, &ParamFields::messagesToJournal},
        {m_params.onlineEventsCheck, &ParamFields::onlineEventsToPc},
        {m_params.discountsInGoodsReportCheck, &ParamFields::discountsInGoodsReport},
        {m_markups.forbiddenCheck, &ParamFields::markupsForbidden},
        {m_discounts.forbiddenCheck, &ParamFields::discountsForbidden},
    };
    for (const auto& sw : switches) {
        bool ParamFields::*member = sw.second;
        // clicked fires only for the operator, so a state that code sets on a box is not written
        // back through here.
        connect(sw.first, &QCheckBox::clicked, this, [this, member](bool checked) {
            m_host.edit([member, checked](WindowState& s) { s.params.*member = checked; });
        });
    }
    // "запрещены" hides the rate whenever it is set, by a click or by a read.
    for (const MarkupOrDiscountWidgets* group : {&m_markups, &m_discounts})
        connect(group->forbiddenCheck, &QCheckBox::toggled, this, [this, group](bool checked) { showRate(*group, !checked); });
    connect(m_params.printerOffCheck, &QCheckBox::clicked, this, &ParamPanel::printerSwitchClicked);
}

void ParamPanel::connectChoices()
{
    RadioGroup* kind = m_params.taxKindChoice;
    // The button id is stored as taxKind.
    connect(kind->buttons(), &QButtonGroup::idClicked, this, &ParamPanel::taxKindClicked);
    RadioGroup* sales = m_params.salesChoice;
    connect(sales->buttons(), &QButtonGroup::idClicked, this,
            [this](int item) { m_host.edit([item](WindowState& s) { s.params.salesBy = item; }); });
    // The choices are made with the mouse: the groups hand the focus on.
    for (RadioGroup* group : {kind, sales})
        group->installEventFilter(this);
}

void ParamPanel::showRate(const MarkupOrDiscountWidgets& group, bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{group.rateCaption, group.rateField, group.percentLabel})
        w->setVisible(shown);
    // Repaints the client area around the widgets just shown or hidden.
    m_client->update();
}

void ParamPanel::printerSwitchClicked(bool checked)
{
    // The printer of a fiscalized register stays on.
    if (checked && m_host.shown().connection.Fiscalized) {
        m_params.printerOffCheck->setChecked(false);
        checked = false;
    }
    m_host.edit([checked](WindowState& s) { s.params.printerOff = checked; });
}

void ParamPanel::taxKindClicked(int item)
{
    // Only firmware with levies couples the levy fields to the kind of taxation.
    const bool levies = link::isLevyVersion(m_host.shown().connection.EcrVersion);
    m_host.edit([item, levies](WindowState& s) {
        s.params.taxKind = item;
        // For example, item 2 on a levy firmware enables the levy fields and any other item
        // disables them; on other firmware the flag is left as it was.
        if (levies)
            s.link.levyRateFieldsEnabled = item == 2;
    });
}

void ParamPanel::serviceCodeEntered()
{
    const QString text = m_params.serviceCodeField->text();
    // Whitespace-only text becomes empty; otherwise only trailing spaces go, so "  12  " becomes "
    // 12".
    QString kept = text.trimmed().isEmpty() ? QString() : text;
    while (kept.endsWith(u' '))
        kept.chop(1);
    // Unchanged text writes nothing; setText does not fire textEdited, so a changed text is
    // recorded here.
    if (kept == text)
        return;
    m_params.serviceCodeField->setText(kept);
    m_host.edit([kept](WindowState& s) { s.params.serviceCode = kept; });
}

const ParamPanel::RateGroup* ParamPanel::groupOf(const QObject* field) const
{
    // Only the VAT and levy groups count; the markup and discount rate fields give null.
    for (const RateGroup* group : {&m_params.vatRateFields, &m_params.levyRateFields})
        if (std::find(group->begin(), group->end(), field) != group->end())
            return group;
    return nullptr;
}

void ParamPanel::rateFieldLeft(QLineEdit* field, QWidget* focusNow)
{
    // The value must have its units and both decimals; what was typed stays either way.
    const QChar separator = store::decimalSeparator();
    // The check mask is set only to test the text, and the normal mask is set back straight away.
    field->setInputMask(inputMask(texts::kTaxRateCheckMask, separator));
    const bool fits = field->hasAcceptableInput();
    field->setInputMask(inputMask(texts::kTaxRateMask, separator));
    // Told once the focus has settled where the operator sent it: a box shown while the focus is
    // moving would leave it nowhere when closed.
    if (!fits)
        QMetaObject::invokeMethod(
            this, [this] { m_host.boxes().inform(m_host.form(), QString(), exchange::param_texts::FixTheError); },
            Qt::QueuedConnection);
    // group is not null here, because the event filter calls this only for fields groupOf finds.
    const RateGroup* group = groupOf(field);
    // The group stays magnified when the focus moved inside it, for example from VAT field 0 to
    // VAT field 1.
    if (std::find(group->begin(), group->end(), focusNow) == group->end()) {
        setGroupSize(*group, false);
        m_client->update();
    }
}

bool ParamPanel::arrowKey(QWidget* field, int key)
{
    // Any key other than Up or Down returns false, so the field gets it as usual.
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    // In the markup and discount rates both arrows go back, to their "запрещены" box.
    const bool forward = key == Qt::Key_Down && field != m_markups.rateField && field != m_discounts.rateField;
    focusNeighbour(field, forward);
    return true;
}

bool ParamPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (const RateGroup* group = groupOf(watched))
            setGroupSize(*group, true);
        else if (watched == m_markups.rateField || watched == m_discounts.rateField)
            setPointSize(widget, 8);
        else if (watched == m_params.serviceCodeField)
            serviceCodeEntered();
        else if (qobject_cast<QGroupBox*>(watched))
            focusNeighbour(widget, true);
        break;
    case QEvent::FocusOut: {
        // Another window coming in front (a message box) is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (groupOf(watched))
            rateFieldLeft(static_cast<QLineEdit*>(watched), QApplication::focusWidget());
        else if (watched == m_markups.rateField || watched == m_discounts.rateField)
            setPointSize(widget, 7);
        break;
    }
    case QEvent::KeyPress:
        // For any watched line edit the filter returns arrowKey's result, so only Up and Down are
        // consumed.
        if (qobject_cast<QLineEdit*>(watched))
            return arrowKey(widget, static_cast<QKeyEvent*>(event)->key());
        break;
    default:
        break;
    }
    return false;
}

} // namespace tw::ui
