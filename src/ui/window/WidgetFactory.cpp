/*
 * Builds Qt controls as children of a parent, each with an object name and a fixed geometry,
 * through one template that sets both and hands the widget back with the type it was made as. The
 * radio-group builder lays out one radio per item in columns, registers each in the group's button
 * set with its position as id, and chooses the first. radioIndex reads that choice back, and two
 * helpers change a widget's font and text colour.
 */
#include "ui/window/WidgetFactory.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/window/RadioGroup.h"

namespace tw::ui {

namespace {

template <class W>
W* place(W* widget, const char* name, const QRect& where)
{
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(where);
    return widget;
}

} // namespace

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& where)
{
    return place(new QLabel(text, parent), name, where);
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& where)
{
    return place(new QLineEdit(parent), name, where);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& where)
{
    return place(new QPushButton(text, parent), name, where);
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& text, const QRect& where)
{
    return place(new QCheckBox(text, parent), name, where);
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& title, const QRect& where)
{
    return place(new QGroupBox(title, parent), name, where);
}

RadioGroup* makeRadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                           const QRect& where, int columns)
{
    RadioGroup* group = place(new RadioGroup(title, parent), name, where);
    group->setFocusPolicy(Qt::TabFocus);
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows; columns must be positive.
    const int rows = (int(items.size()) + columns - 1) / columns;
    const int columnWidth = (where.width() - 8) / columns;
    // With no items rows is 0, so the divisor is clamped to 1; rows never get shorter than 14
    // pixels.
    const int rowHeight = std::max(14, (where.height() - 18) / std::max(rows, 1));
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], group);
        radio->setObjectName(QLatin1StringView(name) + QStringLiteral("_item") + QString::number(i));
        // Only the group takes tab focus, so tabbing stops once on the group rather than on each
        // radio.
        radio->setFocusPolicy(Qt::NoFocus);
        // Fills column by column: with 3 rows, item 4 goes to column 4 / 3 = 1, row 4 % 3 = 1.
        radio->setGeometry(6 + (i / rows) * columnWidth, 15 + (i % rows) * rowHeight, columnWidth - 4, rowHeight);
        group->buttons()->addButton(radio, i);
    }
    if (!items.isEmpty())
        group->setIndex(0);
    return group;
}

int radioIndex(const QGroupBox* group)
{
    const auto* radios = qobject_cast<const RadioGroup*>(group);
    // Any box not made as a RadioGroup reads as -1.
    return radios ? radios->index() : -1;
}

void setPointSize(QWidget* widget, int points, bool bold)
{
    QFont f = widget->font();
    f.setPointSize(points);
    f.setBold(bold);
    widget->setFont(f);
}

void setTextColour(QWidget* widget, int red, int green, int blue)
{
    QPalette p = widget->palette();
    // Both roles are set so that plain text and button captions alike take the colour.
    p.setColor(QPalette::WindowText, QColor(red, green, blue));
    p.setColor(QPalette::ButtonText, QColor(red, green, blue));
    widget->setPalette(p);
}

} // namespace tw::ui
