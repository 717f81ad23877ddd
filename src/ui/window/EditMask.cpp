/*
 * Translates the register program's edit masks into Qt input masks, and pads plain number texts
 * into the slot layout such a mask shows. textInMask reads the output of inputMask and takes the
 * first character that is neither "0" nor "9" as the decimal separator.
 */
#include "ui/window/EditMask.h"

#include <QStringList>

namespace tw::ui {

namespace {

bool isDigitSlot(QChar c)
{
    // Only these two characters are digit slots; any other character counts as the separator.
    return c == u'0' || c == u'9';
}

} // namespace

QString inputMask(const QString& editMask, QChar separator)
{
    const QStringList parts = editMask.split(u';');
    QString mask;
    for (QChar c : parts.value(0)) {
        if (c == u'!')
            continue; // blanks lead: the default of a Qt mask whose digits are optional
        if (c == u'9')
            mask += u'0';
        else if (c == u'0')
            mask += u'9';
        else if (c == u',')
            mask += separator;
        else
            mask += c;
    }
    const QString blank = parts.value(2);
    // The literals flag in the second part is dropped. Example: "!99,99;1; " with '.' gives
    // "00.00; ", which is optional digits, the separator and a space as blank.
    return mask + u';' + (blank.isEmpty() ? QChar(u' ') : blank.at(0));
}

QString textInMask(const QString& text, const QString& qtInputMask)
{
    const QString places = qtInputMask.section(u';', 0, 0);
    const QString blankPart = qtInputMask.section(u';', 1);
    const QChar blank = blankPart.isEmpty() ? QChar(u' ') : blankPart.at(0);
    int separatorAt = -1;
    for (int i = 0; i < places.size(); ++i)
        if (!isDigitSlot(places[i]))
            separatorAt = separatorAt < 0 ? i : separatorAt;
    const QChar separator = separatorAt >= 0 ? places[separatorAt] : QChar();
    if (text.size() == places.size() && (separatorAt < 0 || text[separatorAt] == separator))
        return text; // already in the mask's shape, as the operator left it
    const QString trimmed = text.trimmed();
    QString whole = separatorAt >= 0 ? trimmed.section(separator, 0, 0) : trimmed;
    QString decimals = separatorAt >= 0 ? trimmed.section(separator, 1) : QString();
    const int wholeSlots = separatorAt >= 0 ? separatorAt : int(places.size());
    const int decimalSlots = separatorAt >= 0 ? int(places.size()) - separatorAt - 1 : 0;
    for (QChar c : whole + decimals)
        if (!c.isDigit())
            return text;
    if (whole.size() > wholeSlots || decimals.size() > decimalSlots)
        return text;
    // Example: "5,00" in "00,00; " splits into whole "5" and decimals "00", with two slots each.
    // One blank goes before the 5 and none after the decimals, giving " 5,00". An empty text gives
    // only blanks around the separator.
    QString shown = QString(wholeSlots - whole.size(), blank) + whole;
    if (separatorAt >= 0)
        shown += separator + decimals + QString(decimalSlots - decimals.size(), blank);
    return shown;
}

} // namespace tw::ui
