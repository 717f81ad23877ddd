/*
 * Follows every focus change of the application that touches the client area and turns it into
 * section moves. For each move, leave() runs first for the sections the focus quits, updating the
 * status line through the host, and then the left hook runs. Next, enter() runs for the sections
 * it reaches, setting ActiveSection and the caption or handing the focus on when the section's
 * table is closed, and then the entered hook runs. nextSection() reads ActiveSection to pick the
 * first control of the following section for F3.
 */
#include "ui/window/SectionNavigator.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "resources/WindowTexts.h"
#include "ui/window/FormHost.h"
#include "ui/window/RadioGroup.h"

namespace tw::ui {

namespace {

// A null widget lies in no container, so a focus coming from nowhere or going nowhere neither
// leaves nor enters any section.
bool contains(QWidget* container, QWidget* w)
{
    return w && (container == w || container->isAncestorOf(w));
}

} // namespace

// Walks the focus chain one widget at a time in the chosen direction until it meets one that is
// visible, enabled and takes Tab focus; after a full circle with no such widget it stops at `from`
// itself.
QWidget* neighbourTabStop(QWidget* from, bool forward)
{
    QWidget* w = from;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w != from && !(w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)));
    return w;
}

void focusNeighbour(QWidget* from, bool forward)
{
    // The reason given matches the direction, so the widget reacts as it would to a real Tab or
    // Shift+Tab.
    neighbourTabStop(from, forward)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The client is the QObject parent, so the navigator is deleted with the client area; m_caption is
// the form's active-section label.
SectionNavigator::SectionNavigator(FormHost& host, QWidget* client, const FormWidgets& form)
    : QObject(client), m_host(host), m_client(client), m_form(form), m_caption(form.frame.activeSection)
{
    // Outer ones first: a field inside a group enters the group first.
    for (QWidget* w : std::initializer_list<QWidget*>{
             form.operations.group, form.link.group, form.params.paramsGroup, form.params.taxesGroup, form.markups.group,
             form.discounts.group, form.grids.goodsGrid, form.lists.choice, form.lists.messagesGrid,
             form.lists.cashierCountField, form.lists.cashiersGrid, form.lists.factoryGrid, form.grids.departmentsGrid})
        m_sections << w;
    // The application-wide signal reports every focus move in every window; focusChanged() drops
    // the ones outside the client.
    connect(qApp, &QApplication::focusChanged, this, &SectionNavigator::focusChanged);
}

void SectionNavigator::setSection(int section, const QString& caption)
{
    // ActiveSection is the value nextSection() switches on, so it must be set even when the
    // caption is empty.
    ActiveSection = section;
    m_caption->setText(caption);
}

void SectionNavigator::setHooks(QWidget* control, std::function<void()> entered, std::function<void()> left)
{
    // QHash::insert replaces earlier hooks of the same control; first is run on entry, second on
    // leaving.
    m_hooks.insert(control, {std::move(entered), std::move(left)});
}

void SectionNavigator::focusChanged(QWidget* old, QWidget* now)
{
    // Only moves where the old or the new focus widget lies under the client area are followed.
    if (!m_client->isAncestorOf(now) && !m_client->isAncestorOf(old))
        return;
    // Every leave runs before any entry, so a control's left hook runs before the next control's
    // entered hook. A move between two fields of one group is inside the group both times, so the
    // group is neither left nor entered.
    for (const QPointer<QWidget>& section : m_sections) {
        if (section && contains(section, old) && !contains(section, now)) {
            leave(section);
            if (auto hook = m_hooks.find(section); hook != m_hooks.end() && hook->second)
                hook->second();
        }
    }
    for (const QPointer<QWidget>& section : m_sections) {
        if (section && contains(section, now) && !contains(section, old)) {
            // When enter() has moved the focus itself, the sections after this one and this
            // section's entered hook are skipped; the new focus change starts the whole check
            // again.
            if (!enter(section))
                return; // the focus went on; the next change runs the rules again
            if (auto hook = m_hooks.find(section); hook != m_hooks.end() && hook->first)
                hook->first();
        }
    }
}

bool SectionNavigator::enter(QWidget* container)
{
    // The open tables as the host currently shows them decide whether a list or grid may keep the
    // focus.
    const OpenTables& open = m_host.shown().tables;
    const FormWidgets& f = m_form;
    // A list whose table is closed passes the focus on and clears the section.
    auto passOn = [this](QWidget* next) {
        // Section 0 with no caption makes a later F3 go to the receive choice, as nextSection()
        // treats 0 like 9.
        setSection(0, QString());
        next->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // Markups and discounts share section 5, and messages, cashiers and factory share section 8,
    // so F3 treats each group as one section.
    if (container == f.operations.group)
        setSection(1, texts::kSectionOperations);
    else if (container == f.link.group)
        setSection(2, texts::kSectionLink);
    else if (container == f.params.paramsGroup)
        setSection(3, texts::kSectionParams);
    else if (container == f.params.taxesGroup)
        setSection(4, texts::kSectionTaxes);
    else if (container == f.markups.group || container == f.discounts.group)
        setSection(5, texts::kSectionMarkups);
    else if (container == f.grids.goodsGrid)
        return open.goods ? (setSection(6, texts::kSectionGoods), true) : passOn(f.lists.choice);
    else if (container == f.lists.choice) {
        // Entering the lists choice can be a chain: with goods closed, the goods grid passes the
        // focus here, and this box then passes it on again.
        setSection(7, texts::kSectionLists);
        // The box itself only hands the focus to its next tab stop and keeps none, so it returns
        // false and its entered hook never runs.
        neighbourTabStop(container)->setFocus(Qt::TabFocusReason);
        return false;
    } else if (container == f.lists.messagesGrid)
        return open.mesg ? (setSection(8, texts::kSectionMessages), true) : passOn(f.grids.departmentsGrid);
    else if (container == f.lists.cashiersGrid || container == f.lists.cashierCountField)
        return open.cashiers ? (setSection(8, texts::kSectionCashiers), true) : passOn(f.grids.departmentsGrid);
    else if (container == f.lists.factoryGrid)
        return open.mfrParam ? (setSection(8, texts::kSectionFactory), true) : passOn(f.grids.departmentsGrid);
    else if (container == f.grids.departmentsGrid)
        return open.dept ? (setSection(9, texts::kSectionDepartments), true) : passOn(f.operations.receiveChoice);
    // Any other control in the section list keeps the focus, and its hooks run.
    return true;
}

void SectionNavigator::leave(QWidget* container)
{
    const FormWidgets& f = m_form;
    // Edits the shared window state through the host: emptyText clears the status text, off turns
    // the status line off.
    const auto statusLine = [this](bool emptyText, bool off) {
        m_host.edit([emptyText, off](exchange::WindowState& s) {
            if (emptyText)
                s.frame().statusText.clear();
            if (off)
                s.frame().statusOn = false;
        });
    };
    // The messages grid clears the caption and turns the line off only while its table is open;
    // when it is closed, only the text is cleared in the next branch.
    if (container == f.grids.goodsGrid || container == f.lists.cashiersGrid || container == f.lists.factoryGrid
        || (container == f.lists.messagesGrid && m_host.shown().tables.mesg)) {
        m_caption->clear();
        statusLine(true, true);
    } else if (container == f.grids.departmentsGrid || container == f.lists.messagesGrid) {
        statusLine(true, false);
    } else if (container == f.operations.group || container == f.link.group) {
        // Operations and link keep their status text but switch the line off, so the text comes
        // back when the line is turned on again.
        statusLine(false, true);
    } else if (container == f.params.paramsGroup || container == f.params.taxesGroup || container == f.markups.group
               || container == f.discounts.group) {
        statusLine(true, true);
    }
}

void SectionNavigator::nextSection()
{
    const FormWidgets& f = m_form;
    QWidget* target = nullptr;
    // The switch runs on the section last entered, not on where the focus is now.
    switch (ActiveSection) {
    case 1:
        // With the connect button hidden, section 1 goes straight to the service code field,
        // skipping section 2.
        target = f.link.connectButton->isVisible() ? static_cast<QWidget*>(f.link.connectButton) : f.params.serviceCodeField;
        break;
    case 2:
        target = f.params.serviceCodeField;
        break;
    case 3:
        target = f.params.vatRateFields[0];
        break;
    case 4:
        target = f.markups.forbiddenCheck;
        break;
    case 5:
        target = f.grids.goodsGrid;
        break;
    case 6:
        target = f.lists.choice;
        break;
    case 7:
        // The first visible of the messages, factory and cashiers grids is chosen; the cashiers
        // take their count field first. When none is visible, target stays null and the focus does
        // not move.
        target = f.lists.messagesGrid->isVisible() ? f.lists.messagesGrid
                 : f.lists.factoryGrid->isVisible() ? f.lists.factoryGrid
                 : f.lists.cashiersGrid->isVisible() ? static_cast<QWidget*>(f.lists.cashierCountField)
                                                     : nullptr;
        break;
    case 8:
        // Inside section 8, F3 goes from the cashier count field to the cashiers grid, and from
        // anywhere else to the departments grid.
        target = QApplication::focusWidget() == f.lists.cashierCountField ? static_cast<QWidget*>(f.lists.cashiersGrid)
                                                                          : f.grids.departmentsGrid;
        break;
    // Any value outside 1 to 8 wraps round to the receive choice, the first control.
    default: // 0 and 9
        target = f.operations.receiveChoice;
        break;
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

} // namespace tw::ui
