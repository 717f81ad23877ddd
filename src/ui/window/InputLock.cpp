/*
 * Collects, when built, the line edits and clickable controls of the parameter, tax, markup,
 * discount and cashier-count groups, and the operations panel's choices, checks and path fields.
 * setLocked makes each collected field read-only while locked, and on unlocking puts back the
 * read-only state the field had when collected. swallows is for an event filter: while locked, it
 * names mouse presses, double clicks and activation keys aimed at a collected control, so the
 * caller can drop them.
 */
#include "ui/window/InputLock.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/window/FormWidgets.h"
#include "ui/window/RadioGroup.h"

namespace tw::ui {

namespace {

// Only the keys that press or toggle a focused control. Other keys, such as Tab, still pass, so
// the focus can leave a locked control.
bool pressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

} // namespace

InputLock::InputLock(const FormWidgets& form)
{
    // The groups whose every field and switch a job may take its values from.
    for (QWidget* group : std::initializer_list<QWidget*>{form.params.paramsGroup, form.params.taxesGroup, form.markups.group,
                                                          form.discounts.group, form.lists.cashierCountPanel}) {
        // The value is the field's read-only state at construction. A field that was read-only
        // then stays read-only after unlocking.
        for (QLineEdit* field : group->findChildren<QLineEdit*>())
            m_fields.insert(field, field->isReadOnly());
        for (QAbstractButton* button : group->findChildren<QAbstractButton*>())
            m_clickables.insert(button);
    }
    // The operations panel's choices, options and path fields.
    const OperationsWidgets& o = form.operations;
    for (QWidget* control : std::initializer_list<QWidget*>{o.receiveChoice, o.transferChoice, o.oemCheck, o.previewCheck,
                                                            o.sourceFolderField, o.destinationFolderField}) {
        // The control itself is watched as well as any buttons inside it, so a click on a path
        // field or on a choice's container is dropped along with clicks on its items.
        m_clickables.insert(control);
        for (QAbstractButton* item : control->findChildren<QAbstractButton*>())
            m_clickables.insert(item);
    }
}

void InputLock::setLocked(bool locked)
{
    // A repeated call with the same value rewrites nothing.
    if (locked == m_locked)
        return;
    m_locked = locked;
    for (auto it = m_fields.constBegin(); it != m_fields.constEnd(); ++it)
        it.key()->setReadOnly(locked || it.value());
}

bool InputLock::swallows(const QObject* watched, const QEvent* event) const
{
    // Only the collected objects themselves are matched. An event aimed at any other widget
    // passes, even one inside a locked group.
    if (!m_locked || !m_clickables.contains(watched))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
        // A KeyPress event is a QKeyEvent, so the cast holds.
        return pressKey(static_cast<const QKeyEvent*>(event)->key());
    default:
        return false;
    }
}

} // namespace tw::ui
