#pragma once

#include <QChar>
#include <QString>

namespace tw::ui {

// Edit masks as the register's program writes them: "!99,99;1; " is an optional digit ("9"),
// a required one ("0"), "," the system decimal separator, then whether literals are kept and
// the blank character. Qt's input masks have "0" and "9" the other way round.
QString inputMask(const QString& editMask, QChar separator);

// A text as a field with that input mask shows it: a number's whole part right-aligned in the
// mask's digits before the separator, its decimals left-aligned after it ("5,00" in "!99,99"
// shows " 5,00"). A text that already has the mask's shape, or is no number, is left as it is.
QString textInMask(const QString& text, const QString& qtInputMask);

} // namespace tw::ui
