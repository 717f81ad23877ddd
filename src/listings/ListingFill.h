#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace tw::exchange {
struct WindowState;
}
namespace tw::link {
struct ConnectionState;
}

namespace tw::listings {

// A row of a boxed two-column table of the parameters listing.
struct ParamRow
{
    QString name;
    QString value;
};

// Everything the listings take from the window rather than from a table, as it stood when the
// print run began.
struct ListingFill
{
    QString ecrNumber; // the factory number field
    QDate date;        // "по состоянию на"
    QString dateText() const { return date.toString(QStringLiteral("dd.MM.yyyy")); }
    QString cashiersMax;
    QString cashiersAllowed;
    std::vector<ParamRow> general; // "Общие параметры ЭККА"
    QString taxKind;               // "Вид налога  -" and the kind, or empty when none is chosen
    std::vector<ParamRow> rates;   // the four tax rows
    QString markups;               // " - запрещены" or " - разрешены"
    QString markupRate;            // "Ставка = 5 %", empty when prohibited
    QString discounts;
    QString discountRate;
};

ListingFill makeListingFill(const exchange::WindowState& window, const link::ConnectionState& state, const QDate& today);

} // namespace tw::listings
