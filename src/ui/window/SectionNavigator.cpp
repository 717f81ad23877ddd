#include "SectionNavigator.h"

#include <QApplication>
#include <QLabel>

#include "FormHost.h"
#include "WindowTexts.h"

namespace tw::ui {

namespace {

// Section controls, outer ones first: a field inside a group enters the group first.
const char* const kSectionControls[] = {"GroupBox6", "GroupBox7", "GroupBox1", "GroupBox2", "GroupBox5",
                                        "GroupBox3", "DBGrid1",   "RadioGroup5", "DBGrid3", "Edit26",
                                        "DBGrid4",   "DBGrid5",   "DBGrid2"};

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
    : QObject(client), m_host(host), m_client(client), m_caption(client->findChild<QLabel*>(QStringLiteral("Label72")))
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
    if (name == u"GroupBox6")
        setSection(1, texts::kSectionOperations);
    else if (name == u"GroupBox7")
        setSection(2, texts::kSectionLink);
    else if (name == u"GroupBox1")
        setSection(3, texts::kSectionParams);
    else if (name == u"GroupBox2")
        setSection(4, texts::kSectionTaxes);
    else if (name == u"GroupBox5" || name == u"GroupBox3")
        setSection(5, texts::kSectionMarkups);
    else if (name == u"DBGrid1")
        return open.goods ? (setSection(6, texts::kSectionGoods), true) : passOn("RadioGroup5");
    else if (name == u"RadioGroup5") {
        setSection(7, texts::kSectionLists);
        neighbourTabStop(container)->setFocus(Qt::TabFocusReason);
        return false;
    } else if (name == u"DBGrid3")
        return open.mesg ? (setSection(8, texts::kSectionMessages), true) : passOn("DBGrid2");
    else if (name == u"DBGrid4" || name == u"Edit26")
        return open.cashiers ? (setSection(8, texts::kSectionCashiers), true) : passOn("DBGrid2");
    else if (name == u"DBGrid5")
        return open.mfrParam ? (setSection(8, texts::kSectionFactory), true) : passOn("DBGrid2");
    else if (name == u"DBGrid2")
        return open.dept ? (setSection(9, texts::kSectionDepartments), true) : passOn("RadioGroup2");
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
    if (name == u"DBGrid1" || name == u"DBGrid4" || name == u"DBGrid5"
        || (name == u"DBGrid3" && m_host.shown().tables.mesg)) {
        m_caption->clear();
        statusLine(true, true);
    } else if (name == u"DBGrid2" || name == u"DBGrid3") {
        statusLine(true, false);
    } else if (name == u"GroupBox6" || name == u"GroupBox7") {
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
        target = visible("Button9") ? "Button9" : "Edit2";
        break;
    case 2:
        target = "Edit2";
        break;
    case 3:
        target = "MaskEdit2";
        break;
    case 4:
        target = "CheckBox4";
        break;
    case 5:
        target = "DBGrid1";
        break;
    case 6:
        target = "RadioGroup5";
        break;
    case 7:
        target = visible("DBGrid3") ? "DBGrid3" : visible("DBGrid5") ? "DBGrid5" : visible("DBGrid4") ? "Edit26" : nullptr;
        break;
    case 8:
        target = QApplication::focusWidget() == child("Edit26") ? "DBGrid4" : "DBGrid2";
        break;
    default: // 0 and 9
        target = "RadioGroup2";
        break;
    }
    if (target)
        child(target)->setFocus(Qt::OtherFocusReason);
}

} // namespace tw::ui
