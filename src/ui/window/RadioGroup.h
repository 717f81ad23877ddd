#pragma once

#include <QGroupBox>

class QAbstractButton;
class QButtonGroup;

namespace tw::ui {

// A titled box of radio buttons, one per item, numbered from 0 in their button group. The box
// takes the focus (and hands it on); its choices are made with the mouse.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString& title, QWidget* parent);

    QButtonGroup* buttons() const { return m_buttons; }
    // The radio button of an item, null when there is no such item.
    QAbstractButton* item(int index) const;
    // The chosen item, -1 when none.
    int index() const;
    // Chooses an item; an index with no item clears the choice.
    void setIndex(int index);

private:
    QButtonGroup* m_buttons;
};

} // namespace tw::ui
