#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

class QEvent;
class QLineEdit;
class QObject;

namespace tw::ui {

struct FormWidgets;

// What feeds an operation takes no input while one runs, the way a modal operation would have
// it: the parameter and tax fields and switches, the cashier count, the data set choices and
// path fields. Their text can still be read, selected and copied; the cancel button, the lists'
// choice and the grids' scrolling are not locked.
class InputLock
{
public:
    explicit InputLock(const FormWidgets& form);

    void setLocked(bool locked);
    bool locked() const { return m_locked; }
    // Whether the event is input to a locked control (to be dropped).
    bool swallows(const QObject* watched, const QEvent* event) const;

private:
    QHash<QLineEdit*, bool> m_fields; // with their own read-only state
    QSet<const QObject*> m_clickables; // switches, choices, and the path fields' double click
    bool m_locked = false;
};

} // namespace tw::ui
