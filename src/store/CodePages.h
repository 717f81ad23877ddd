#pragma once

#include <QByteArray>
#include <QString>

namespace tw::store {

// Windows-1251 (the working tables) and the Cyrillic DOS page 866 (the OEM page of data sets).

QString fromCp1251(QByteArrayView bytes);
// Characters the page lacks become "?".
QByteArray toCp1251(QStringView text);

QString fromCp866(QByteArrayView bytes);
QByteArray toCp866(QStringView text);

// One value of a text column, Windows to OEM: the Ukrainian "і" and "І" become the Latin "i" and
// "I" first; characters the OEM page lacks get their nearest look-alike, else "?".
QByteArray windowsToOem(QByteArrayView bytes);
// One value, OEM to Windows.
QByteArray oemToWindows(QByteArrayView bytes);

} // namespace tw::store
