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

// Small builders for controls placed at fixed client coordinates, each with its object name.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place);
QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& place);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& place);
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& text, const QRect& place);
QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& title, const QRect& place);
// A radio group: a titled box with one radio button per item, the first chosen. The box takes
// the focus (and hands it on); its choices are made with the mouse.
QGroupBox* makeRadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                          const QRect& place, int columns = 1);
// The chosen item of a radio group made by makeRadioGroup, -1 when none.
int radioIndex(const QGroupBox* group);
void setRadioIndex(QGroupBox* group, int index);

void setPointSize(QWidget* widget, int points, bool bold = false);
void setTextColour(QWidget* widget, int red, int green, int blue);

} // namespace tw::ui
