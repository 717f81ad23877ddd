#pragma once

#include <QRect>
#include <QString>

class QWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QGroupBox;

namespace tw::ui {

class RadioGroup;

// Small builders for controls placed at fixed client coordinates, each with its object name.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place);
QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& place);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& place);
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& text, const QRect& place);
QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& title, const QRect& place);
// A radio group with one radio button per item (named after the group: "<name>_item<i>"), the
// first chosen, laid out in columns.
RadioGroup* makeRadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                           const QRect& place, int columns = 1);
// The chosen item of a box made by makeRadioGroup, -1 when none (or when the box is no radio group).
int radioIndex(const QGroupBox* group);

void setPointSize(QWidget* widget, int points, bool bold = false);
void setTextColour(QWidget* widget, int red, int green, int blue);

} // namespace tw::ui
