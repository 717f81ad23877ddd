#pragma once

#include <QString>
#include <array>

#include "resources/ParamTexts.h"

namespace tw::exchange {

// The parameter and tax controls of the main window the operator edits: exactly what each
// control holds, texts as typed (decimal texts with the system separator). Reading the
// parameters fills it, the parameter write and its verification read it, the folder save and
// the listings use it; as values they are Parameters (ParamFieldValues converts). What the
// connection sets in these groups (the factory number, the bar-code width, the tax rows'
// captions and visibility, which controls are shown or enabled) lives in link::LinkView.
struct ParamFields
{
    // "Параметры ЭККА"
    QString serviceCode;          // service access code, digits expected
    bool copyPrintToPc = false; // "копия печати --> ПК"
    bool printerOff = false; // "отключить принтер"
    bool powerSaving = false; // "энергоэкономия"
    bool shortReceiptInterval = false; // "min межчек интервал"
    bool messagesToJournal = false; // "сообщения --> журнал"

    // "НАЛОГИ": VAT rates of groups 1..4 and levy rates of groups 1..4.
    QString vatRate1;
    QString vatRate2;
    QString vatRate3;
    QString vatRate4;
    QString levyRate1;
    QString levyRate2;
    QString levyRate3;
    QString levyRate4;
    int taxKind = -1;          // kind of taxation: item index, -1 none selected

    // Extended firmware only (hidden otherwise).
    int salesBy = 0;    // sales: 0 "Арт и коды", 1 "По кодам"
    bool onlineEventsToPc = false; // "OnLine-события -> ПК"
    bool discountsInGoodsReport = false; // "скидки/наценки --> отчет по товарам"

    // "Наценки" / "Скидки"
    bool markupsForbidden = false;                    // markups forbidden
    QString markupRate = QStringLiteral("0");   // markup rate
    bool discountsForbidden = false;                    // discounts forbidden
    QString discountRate = QStringLiteral("0");   // discount rate

    // Cashiers panel: number of cashiers set up and the caption with the register's maximum.
    QString cashierCount;
    QString cashiersMaxCaption = param_texts::CashiersMaxAtStart;

    // The controls hold meaningful values (read from the register or loaded from a data set).
    bool loaded = false;

    // VAT and levy rate fields of group g (0..3).
    QString& vatField(int g);
    QString& levyField(int g);
    const QString& vatField(int g) const { return const_cast<ParamFields*>(this)->vatField(g); }
    const QString& levyField(int g) const { return const_cast<ParamFields*>(this)->levyField(g); }

    bool operator==(const ParamFields&) const = default;
};

namespace param_fields {
// Group g's field among four; the last for any g beyond the third.
inline QString& ofGroup(ParamFields& f, QString ParamFields::*const (&fields)[4], int g)
{
    return f.*fields[g >= 0 && g < 3 ? g : 3];
}
} // namespace param_fields

inline QString& ParamFields::vatField(int g)
{
    static constexpr QString ParamFields::*const kFields[4] = {&ParamFields::vatRate1, &ParamFields::vatRate2,
                                                               &ParamFields::vatRate3, &ParamFields::vatRate4};
    return param_fields::ofGroup(*this, kFields, g);
}

inline QString& ParamFields::levyField(int g)
{
    static constexpr QString ParamFields::*const kFields[4] = {&ParamFields::levyRate1, &ParamFields::levyRate2,
                                                               &ParamFields::levyRate3, &ParamFields::levyRate4};
    return param_fields::ofGroup(*this, kFields, g);
}

} // namespace tw::exchange
