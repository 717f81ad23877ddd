/*
 * Shows an exchange::WindowState on the main window's controls through the binding table
 * windowBindings(). The constructor resolves each binding to a control by object name once. show()
 * walks the bindings in order, compares each bound member with the state shown last, and updates
 * only the controls whose member differs, using the binding's aspect to choose how. The status bar
 * is updated apart, after the loop, from the frame's status text and on flag. Each shown state is
 * kept as m_shown for the next comparison, so the first call updates every control.
 */
#include "ui/window/ObjectNames.h"
#include "ui/window/StateBinder.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

#include "store/DecimalSeparator.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/DiagnosticsPanelWidget.h"
#include "ui/window/EditMask.h"
#include "ui/window/RadioGroup.h"
#include "ui/window/WidgetFactory.h"
#include "ui/window/WindowBindings.h"

namespace tw::ui {

namespace {

// A field already showing the text keeps its caret: the operator may be typing in it.
void setEditText(QLineEdit* edit, const QString& text)
{
    // Without an input mask the raw text is compared. With a mask, the text is compared as the
    // mask would display it, so an equal value does not reset the field and move its caret.
    if (edit->inputMask().isEmpty()) {
        if (edit->text() != text)
            edit->setText(text);
        return;
    }
    const QString shown = textInMask(text, edit->inputMask());
    if (edit->displayText() != shown)
        edit->setText(shown);
}

// Labels, line edits and buttons take the text; any other object ignores it.
void setText(QObject* o, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(o))
        label->setText(boxText(text)); // captions break their lines with carriage returns
    else if (auto* edit = qobject_cast<QLineEdit*>(o))
        setEditText(edit, text);
    else if (auto* button = qobject_cast<QAbstractButton*>(o))
        button->setText(text);
}

// Widgets and actions are shown or hidden; other objects are left as they are.
void setVisible(QObject* o, bool visible)
{
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(visible);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setVisible(visible);
}

void setEnabled(QObject* o, bool enabled)
{
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(enabled);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(enabled);
}

// Controls whose caption is their own: the state leaves it empty and only shows or hides them.
bool keepsOwnCaption(QObject* o, const link::WidgetState& w)
{
    // An empty text still reaches a line edit, so a field can be cleared by the state, while a
    // label or button with empty state text keeps its own caption.
    return w.text.isEmpty() && !qobject_cast<QLineEdit*>(o);
}

void showWidgetState(QObject* o, const link::WidgetState& w)
{
    if (!keepsOwnCaption(o, w))
        setText(o, w.text);
    if (auto* widget = qobject_cast<QWidget*>(o))
        widget->setToolTip(w.hint.isEmpty() ? widget->toolTip() : w.hint);
    setEnabled(o, w.enabled);
    setVisible(o, w.visible);
}

void showProgress(QObject* o, const link::ProgressState& p)
{
    auto* bar = qobject_cast<QProgressBar*>(o);
    if (!bar)
        return;
    // A maximum below the minimum is raised to it: minimum 0 and maximum -5 give the range 0 to 0.
    bar->setRange(p.minimum, std::max(p.minimum, p.maximum));
    // The position is clamped into that same range: 150 in 0 to 100 shows 100, and -3 shows 0.
    bar->setValue(std::clamp(p.position, p.minimum, std::max(p.minimum, p.maximum)));
    bar->setVisible(p.visible);
}

// Whether two values of one member differ; for a panel's placement only where it lies counts.
bool differs(ControlAspect aspect, const StateMember& a, const StateMember& b)
{
    // Both values come from the same binding's member function, so they hold the same alternative,
    // which std::get relies on.
    return std::visit(
        [&](auto* x) {
            using T = std::remove_pointer_t<decltype(x)>;
            const T* y = std::get<T*>(b);
            if constexpr (std::is_same_v<T, exchange::DiagnosticsPanel>) {
                // A panel bound for placement is compared only by where it lies, so new lines do
                // not place it again and a panel the operator dragged stays put.
                if (aspect == ControlAspect::Placement)
                    return x->home != y->home || x->inFront != y->inFront;
                return x->lines != y->lines;
            } else {
                // Every other member type is compared with its own equality.
                return !(*x == *y);
            }
        },
        a);
}

} // namespace

// Each binding gets an entry in the result, even a repeated name, so the result lines up index for
// index with windowBindings().
std::vector<QObject*> findBoundControls(const QObject* window)
{
    QHash<QLatin1StringView, QObject*> byName; // a control bound for several aspects is looked for once
    std::vector<QObject*> controls;
    for (const ControlBinding& b : windowBindings()) {
        const QLatin1StringView name(b.objectName);
        // A null result is cached as well, so a missing name is looked up only once.
        auto found = byName.constFind(name);
        if (found == byName.constEnd())
            found = byName.insert(name, window->findChild<QObject*>(name));
        controls.push_back(found.value());
    }
    return controls;
}

StateBinder::StateBinder(QWidget* window)
{
    const std::vector<ControlBinding>& bindings = windowBindings();
    const std::vector<QObject*> controls = findBoundControls(window);
    for (size_t i = 0; i < bindings.size(); ++i) {
        // qFatal ends the program here; the later code relies on every stored control being found.
        if (!controls[i])
            qFatal("The window has no control named %s, which the window state is bound to", bindings[i].objectName);
        m_controls.emplace_back(controls[i]);
        // The status bar is remembered apart because it is not updated through its own binding but
        // by showStatusLine().
        if (QLatin1StringView(bindings[i].objectName) == names::of(names::statusLine))
            m_statusLine = qobject_cast<QStatusBar*>(controls[i]);
    }
}

void StateBinder::show(const exchange::WindowState& state)
{
    // The copy becomes m_shown at the end, so the next call compares against exactly what was
    // shown here.
    exchange::WindowState next = state;
    const std::vector<ControlBinding>& bindings = windowBindings();
    for (size_t i = 0; i < bindings.size(); ++i) {
        const ControlBinding& b = bindings[i];
        const StateMember now = b.member(next);
        // With no state shown yet, nothing is skipped and every control is set.
        if (m_shown && !differs(b.aspect, now, b.member(*m_shown)))
            continue;
        QObject* o = m_controls[i];
        // The control has been destroyed, so the stored QPointer is null.
        if (!o)
            continue; // gone with the window
        switch (b.aspect) {
        case ControlAspect::Widget:
            showWidgetState(o, *std::get<link::WidgetState*>(now));
            break;
        case ControlAspect::Text:
            // The status bar's text comes from showStatusLine() and is not set here.
            if (!qobject_cast<QStatusBar*>(o))
                setText(o, *std::get<QString*>(now));
            // The process caption is hidden while its text is empty and shown when the text is
            // non-empty.
            if (QLatin1StringView(b.objectName) == names::of(names::processCaption))
                setVisible(o, !std::get<QString*>(now)->isEmpty());
            break;
        case ControlAspect::Visible:
            setVisible(o, *std::get<bool*>(now));
            break;
        case ControlAspect::Enabled:
            // A write-errors member enables its control while any error flag is set.
            if (auto* flags = std::get_if<exchange::WriteErrors*>(&now))
                setEnabled(o, (*flags)->any());
            else
                setEnabled(o, *std::get<bool*>(now));
            break;
        case ControlAspect::Checked:
            if (auto* box = qobject_cast<QAbstractButton*>(o))
                box->setChecked(*std::get<bool*>(now));
            break;
        case ControlAspect::Index:
            if (auto* group = qobject_cast<RadioGroup*>(o))
                group->setIndex(*std::get<int*>(now));
            break;
        case ControlAspect::Items:
            // A bool here says whether the group's last radio button is offered.
            if (auto* offered = std::get_if<bool*>(&now)) {
                // The optional last item of a radio group.
                auto* group = qobject_cast<RadioGroup*>(o);
                const auto items = group ? group->buttons()->buttons() : QList<QAbstractButton*>();
                if (!items.isEmpty())
                    items.last()->setVisible(**offered);
            }
            break;
        case ControlAspect::Progress:
            showProgress(o, *std::get<link::ProgressState*>(now));
            break;
        case ControlAspect::Colour:
            if (auto* w = qobject_cast<QWidget*>(o)) {
                const link::ColourState& c = *std::get<link::ColourState*>(now);
                setTextColour(w, c.red, c.green, c.blue);
            }
            break;
        case ControlAspect::Lines:
            // The lines are bound to a control inside the panel, so they are handed to its parent
            // panel.
            if (auto* panel = dynamic_cast<DiagnosticsPanelWidget*>(o->parent()))
                panel->setLines(*std::get<QStringList*>(now));
            break;
        case ControlAspect::Placement:
            // A placement is bound to the panel widget itself.
            if (auto* panel = dynamic_cast<DiagnosticsPanelWidget*>(o)) {
                const exchange::DiagnosticsPanel& p = *std::get<exchange::DiagnosticsPanel*>(now);
                panel->place(p.home, p.inFront);
            }
            break;
        case ControlAspect::Mask:
            // Empty until the connection sets one: the field keeps the mask it starts with.
            if (auto* edit = qobject_cast<QLineEdit*>(o); edit && !std::get<QString*>(now)->isEmpty())
                edit->setInputMask(inputMask(*std::get<QString*>(now), store::decimalSeparator()));
            break;
        // These aspects need nothing from this loop.
        case ControlAspect::On:
        case ControlAspect::Editable:
        case ControlAspect::Source:
            break; // the status line below; the rest belongs to the panels that edit them
        }
    }
    // The status line is refreshed on each call, whether or not its members changed, and before
    // m_shown is replaced.
    showStatusLine(next);
    m_shown = std::move(next);
}

void StateBinder::showStatusLine(const exchange::WindowState& state)
{
    QStatusBar* line = m_statusLine;
    if (!line)
        return;
    // The text is kept while the line is off and shown again when it comes back on.
    const QString shown = state.frame().statusOn ? state.frame().statusText : QString();
    // showMessage() is called only on a change, so an unchanged message is not set again; an empty
    // string clears the line.
    if (line->currentMessage() != shown)
        line->showMessage(shown);
}

} // namespace tw::ui
