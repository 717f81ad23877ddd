#include "ui/window/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace tw::ui {

RadioGroup::RadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this))
{
}

QAbstractButton* RadioGroup::item(int index) const
{
    return m_buttons->button(index);
}

int RadioGroup::index() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setIndex(int index)
{
    if (QAbstractButton* b = m_buttons->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = m_buttons->checkedButton()) {
        // An exclusive group keeps one button checked: let go of that rule to clear it.
        m_buttons->setExclusive(false);
        checked->setChecked(false);
        m_buttons->setExclusive(true);
    }
}

} // namespace tw::ui
