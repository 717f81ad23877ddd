/*
 * Formats a number under a picture by counting its parts: the places after the point give the
 * decimals, and the "0" characters on each side give the digits always shown. The absolute value
 * is printed with those decimals, optional trailing fraction zeros and a lone optional leading
 * zero are dropped, required integer zeros are padded in, and a minus is added only when a nonzero
 * digit remains.
 */
#include "store/PictureFormat.h"

#include <algorithm>
#include <cmath>

namespace tw::store {

QString formatPicture(double value, const QString& picture, QChar separator)
{
    // No picture: up to 15 significant digits, with the point replaced by the separator.
    if (picture.isEmpty())
        return QString::number(value, 'g', 15).replace(u'.', separator);
    const qsizetype point = picture.indexOf(u'.');
    const QStringView integerPart = point < 0 ? QStringView(picture) : QStringView(picture).left(point);
    const QStringView fractionPart = point < 0 ? QStringView() : QStringView(picture).mid(point + 1);
    const int decimals = int(fractionPart.size());
    const int minFractionDigits = int(fractionPart.count(u'0'));
    const int minIntegerDigits = int(integerPart.count(u'0'));

    // The sign is handled apart, so rounding and padding work on the digits alone.
    QString text = QString::number(std::fabs(value), 'f', decimals);
    QString whole = text.section(u'.', 0, 0);
    QString fraction = decimals > 0 ? text.section(u'.', 1, 1) : QString();

    // Optional fraction digits drop trailing zeros.
    while (fraction.size() > minFractionDigits && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Optional integer digits drop a leading zero.
    if (whole == u"0" && minIntegerDigits == 0)
        whole.clear();
    // Required integer zeros pad on the left: 5 under "000" gives "005".
    while (whole.size() < minIntegerDigits)
        whole.prepend(u'0');

    QString out = whole;
    if (!fraction.isEmpty())
        out += separator + fraction;
    const bool anyDigit = std::any_of(out.cbegin(), out.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    // Without a nonzero digit no minus is shown: -0.004 under "0.00" prints "0.00", as 0.00 and
    // not -0.00; and 0 under "#####" prints empty.
    if (value < 0 && anyDigit)
        out.prepend(u'-');
    return out;
}

} // namespace tw::store
