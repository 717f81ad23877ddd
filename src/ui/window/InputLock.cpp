#include "ui/window/InputLock.h"
#include "ui/window/ObjectNames.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace tw::ui {

namespace {

// The groups whose every field and switch a job may take its values from.
constexpr const char* kFeedingGroups[] = {names::paramsGroup, names::taxesGroup, names::markupsGroup, names::discountsGroup, "CashierCountPanel"};
// The operations panel's choices, options and path fields.
constexpr const char* kOperationsInputs[] = {names::receiveChoice, names::transferChoice, names::oemCheck, names::previewCheck, names::sourceFolderField, names::destinationFolderField};

bool pressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

} // namespace

InputLock::InputLock(QWidget* client)
{
    for (const char* name : kFeedingGroups) {
        auto* group = client->findChild<QWidget*>(QLatin1StringView(name));
        if (!group)
            continue;
        for (QLineEdit* field : group->findChildren<QLineEdit*>())
            m_fields.insert(field, field->isReadOnly());
        for (QAbstractButton* button : group->findChildren<QAbstractButton*>())
            m_clickables.insert(button);
    }
    for (const char* name : kOperationsInputs) {
        auto* control = client->findChild<QWidget*>(QLatin1StringView(name));
        if (!control)
            continue;
        m_clickables.insert(control);
        for (QAbstractButton* item : control->findChildren<QAbstractButton*>())
            m_clickables.insert(item);
    }
}

void InputLock::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    for (auto it = m_fields.constBegin(); it != m_fields.constEnd(); ++it)
        it.key()->setReadOnly(locked || it.value());
}

bool InputLock::swallows(const QObject* watched, const QEvent* event) const
{
    if (!m_locked || !m_clickables.contains(watched))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::KeyPress:
        return pressKey(static_cast<const QKeyEvent*>(event)->key());
    default:
        return false;
    }
}

} // namespace tw::ui
