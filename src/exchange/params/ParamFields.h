#pragma once

#include <QString>
#include <array>

#include "ParamTexts.h"

namespace tw::exchange {

// The parameter and tax controls of the main window the operator edits: exactly what each
// control holds, texts as typed (decimal texts with the system separator). Reading the
// parameters fills it, the parameter write and its verification read it, the folder save and
// the listings use it. What the connection sets in these groups (factory number Edit1,
// bar-code width Label50, tax-row captions and visibility, which controls are shown or
// enabled) lives in link::LinkView.
struct ParamFields
{
    // "Параметры ЭККА"
    QString Edit2;          // service access code, digits expected
    bool CheckBox1 = false; // "копия печати --> ПК"
    bool CheckBox2 = false; // "отключить принтер"
    bool CheckBox3 = false; // "энергоэкономия"
    bool CheckBox24 = false; // "min межчек интервал"
    bool CheckBox25 = false; // "сообщения --> журнал"

    // "НАЛОГИ": VAT rates of groups 1..4 and levy rates of groups 1..4.
    QString MaskEdit2;
    QString MaskEdit3;
    QString MaskEdit4;
    QString MaskEdit5;
    QString MaskEdit1;
    QString MaskEdit7;
    QString MaskEdit8;
    QString MaskEdit10;
    int RadioGroup1 = -1;          // kind of taxation: item index, -1 none selected

    // Extended firmware only (hidden otherwise).
    int RadioGroup4 = 0;    // sales: 0 "Арт и коды", 1 "По кодам"
    bool CheckBox7 = false; // "OnLine-события -> ПК"
    bool CheckBox8 = false; // "скидки/наценки --> отчет по товарам"

    // "Наценки" / "Скидки"
    bool CheckBox4 = false;                    // markups forbidden
    QString MaskEdit6 = QStringLiteral("0");   // markup rate
    bool CheckBox5 = false;                    // discounts forbidden
    QString MaskEdit9 = QStringLiteral("0");   // discount rate

    // Cashiers panel: number of cashiers set up and the caption with the register's maximum.
    QString Edit26;
    QString Label70 = param_texts::CashiersMaxAtStart;

    // The controls hold meaningful values (read from the register or loaded from a data set).
    bool ParamsLoaded = false;

    // VAT and levy rate fields of group g (0..3).
    QString& vatField(int g);
    QString& levyField(int g);
    const QString& vatField(int g) const { return const_cast<ParamFields*>(this)->vatField(g); }
    const QString& levyField(int g) const { return const_cast<ParamFields*>(this)->levyField(g); }

    bool operator==(const ParamFields&) const = default;
};

inline QString& ParamFields::vatField(int g)
{
    switch (g) {
    case 0:
        return MaskEdit2;
    case 1:
        return MaskEdit3;
    case 2:
        return MaskEdit4;
    default:
        return MaskEdit5;
    }
}

inline QString& ParamFields::levyField(int g)
{
    switch (g) {
    case 0:
        return MaskEdit1;
    case 1:
        return MaskEdit7;
    case 2:
        return MaskEdit8;
    default:
        return MaskEdit10;
    }
}

} // namespace tw::exchange
