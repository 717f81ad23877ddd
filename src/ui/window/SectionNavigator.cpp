#include "ui/window/ObjectNames.h"
#include "ui/window/SectionNavigator.h"

#include <QApplication>
#include <QLabel>

#include "resources/WindowTexts.h"
#include "ui/window/FormHost.h"

namespace tw::ui {

namespace {

// Section controls, outer ones first: a field inside a group enters the group first.
const char* const kSectionControls[] = {names::operationsGroup, names::linkGroup, names::paramsGroup, names::taxesGroup, names::markupsGroup,
                                        names::discountsGroup, names::goodsGrid,   names::listChoice, names::messagesGrid, names::cashierCountField,
                                        names::cashiersGrid,   names::factoryGrid,   names::departmentsGrid};

bool contains(QWidget* container, QWidget* w)
{
    return w && (container == w || container->isAncestorOf(w));
}

} // namespace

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
    neighbourTabStop(from, forward)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

SectionNavigator::SectionNavigator(FormHost& host, QWidget* client)
    : QObject(client), m_host(host), m_client(client), m_caption(client->findChild<QLabel*>(names::of(names::activeSection)))
{
    for (const char* name : kSectionControls)
        if (QWidget* w = child(name))
            m_sections << w;
    connect(qApp, &QApplication::focusChanged, this, &SectionNavigator::focusChanged);
}

QWidget* SectionNavigator::child(const char* name) const
{
    return m_client->findChild<QWidget*>(QLatin1StringView(name));
}

bool SectionNavigator::visible(const char* name) const
{
    QWidget* w = child(name);
    return w && w->isVisible();
}

void SectionNavigator::setSection(int section, const QString& caption)
{
    ActiveSection = section;
    m_caption->setText(caption);
}

void SectionNavigator::setHooks(QWidget* control, std::function<void()> entered, std::function<void()> left)
{
    m_hooks.insert(control, {std::move(entered), std::move(left)});
}

void SectionNavigator::focusChanged(QWidget* old, QWidget* now)
{
    if (!m_client->isAncestorOf(now) && !m_client->isAncestorOf(old))
        return;
    for (const QPointer<QWidget>& section : m_sections) {
        if (section && contains(section, old) && !contains(section, now)) {
            leave(section);
            if (auto hook = m_hooks.find(section); hook != m_hooks.end() && hook->second)
                hook->second();
        }
    }
    for (const QPointer<QWidget>& section : m_sections) {
        if (section && contains(section, now) && !contains(section, old)) {
            if (!enter(section))
                return; // the focus went on; the next change runs the rules again
            if (auto hook = m_hooks.find(section); hook != m_hooks.end() && hook->first)
                hook->first();
        }
    }
}

bool SectionNavigator::enter(QWidget* container)
{
    const OpenTables& open = m_host.shown().tables;
    const QString name = container->objectName();
    // A list whose table is closed passes the focus on and clears the section.
    auto passOn = [this](const char* next) {
        setSection(0, QString());
        child(next)->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (name == names::of(names::operationsGroup))
        setSection(1, texts::kSectionOperations);
    else if (name == names::of(names::linkGroup))
        setSection(2, texts::kSectionLink);
    else if (name == names::of(names::paramsGroup))
        setSection(3, texts::kSectionParams);
    else if (name == names::of(names::taxesGroup))
        setSection(4, texts::kSectionTaxes);
    else if (name == names::of(names::markupsGroup) || name == names::of(names::discountsGroup))
        setSection(5, texts::kSectionMarkups);
    else if (name == names::of(names::goodsGrid))
        return open.goods ? (setSection(6, texts::kSectionGoods), true) : passOn(names::listChoice);
    else if (name == names::of(names::listChoice)) {
        setSection(7, texts::kSectionLists);
        neighbourTabStop(container)->setFocus(Qt::TabFocusReason);
        return false;
    } else if (name == names::of(names::messagesGrid))
        return open.mesg ? (setSection(8, texts::kSectionMessages), true) : passOn(names::departmentsGrid);
    else if (name == names::of(names::cashiersGrid) || name == names::of(names::cashierCountField))
        return open.cashiers ? (setSection(8, texts::kSectionCashiers), true) : passOn(names::departmentsGrid);
    else if (name == names::of(names::factoryGrid))
        return open.mfrParam ? (setSection(8, texts::kSectionFactory), true) : passOn(names::departmentsGrid);
    else if (name == names::of(names::departmentsGrid))
        return open.dept ? (setSection(9, texts::kSectionDepartments), true) : passOn(names::receiveChoice);
    return true;
}

void SectionNavigator::leave(QWidget* container)
{
    const QString name = container->objectName();
    const auto statusLine = [this](bool emptyText, bool off) {
        m_host.edit([emptyText, off](exchange::WindowState& s) {
            if (emptyText)
                s.frame().statusText.clear();
            if (off)
                s.frame().statusOn = false;
        });
    };
    if (name == names::of(names::goodsGrid) || name == names::of(names::cashiersGrid) || name == names::of(names::factoryGrid)
        || (name == names::of(names::messagesGrid) && m_host.shown().tables.mesg)) {
        m_caption->clear();
        statusLine(true, true);
    } else if (name == names::of(names::departmentsGrid) || name == names::of(names::messagesGrid)) {
        statusLine(true, false);
    } else if (name == names::of(names::operationsGroup) || name == names::of(names::linkGroup)) {
        statusLine(false, true);
    } else if (name.startsWith(u"GroupBox")) {
        statusLine(true, true);
    }
}

void SectionNavigator::nextSection()
{
    const char* target = nullptr;
    switch (ActiveSection) {
    case 1:
        target = visible(names::connectButton) ? names::connectButton : names::serviceCodeField;
        break;
    case 2:
        target = names::serviceCodeField;
        break;
    case 3:
        target = names::vatRate1Field;
        break;
    case 4:
        target = names::markupsForbiddenCheck;
        break;
    case 5:
        target = names::goodsGrid;
        break;
    case 6:
        target = names::listChoice;
        break;
    case 7:
        target = visible(names::messagesGrid) ? names::messagesGrid : visible(names::factoryGrid) ? names::factoryGrid : visible(names::cashiersGrid) ? names::cashierCountField : nullptr;
        break;
    case 8:
        target = QApplication::focusWidget() == child(names::cashierCountField) ? names::cashiersGrid : names::departmentsGrid;
        break;
    default: // 0 and 9
        target = names::receiveChoice;
        break;
    }
    if (target)
        child(target)->setFocus(Qt::OtherFocusReason);
}

} // namespace tw::ui
