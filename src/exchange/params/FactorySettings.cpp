/*
 * Turns the register configuration into rows of the mfr_param table: eight option switches, a
 * code-table row, a keyboard row, the numeric limits and the tax codes. Each row takes its caption
 * from factory_texts::Captions by position. readFactorySettings empties the table and appends one
 * row per setting. A switch row goes into ON_OFF and any other row into VALUE. Values the table
 * refuses are collected as lines for the parameters panel.
 */
#include "exchange/params/FactorySettings.h"

#include "exchange/params/MessageRecord.h"
#include "exchange/params/ParamReader.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "resources/ExchangeTexts.h"
#include "resources/FactoryTexts.h"
#include "store/CodePages.h"

namespace tw::exchange {

namespace {

QString codeTableName(char c)
{
    // An unknown code gives an empty text rather than failing.
    switch (c) {
    case '0':
        return QStringLiteral("Ukrainian");
    case '1':
        return QStringLiteral("Romanian");
    case '2':
        return QStringLiteral("English");
    default:
        return {};
    }
}

QString keyboardName(char c)
{
    switch (c) {
    case '1':
        return QStringLiteral("Velt-500");
    case '2':
        return QStringLiteral("Velt-600");
    default:
        return {};
    }
}

} // namespace

QList<FactorySetting> factorySettings(const link::EcrConfigRecord& c)
{
    QList<FactorySetting> rows;
    for (int bit = 0; bit < 8; ++bit)
        rows.append({QStringLiteral("OPTION_%1").arg(bit), {}, {}, c.option(bit), true});
    rows.append({QStringLiteral("TYPE_COD"), {}, codeTableName(c.typeCod), false, false});
    rows.append({QStringLiteral("TYPE_KBD"), {}, keyboardName(c.typeKbd), false, false});
    const QList<QPair<const char*, int>> values = {
        {"ECR_NUM_LEN", c.ecrNumLen},
        {"PRT_LEN", c.prtLen},
        {"INITIAL_LEN", c.initialLen},
        {"REG_STR_LEN", c.regStrLen},
        {"FINAL_LEN", c.finalLen},
        {"DEP_NAME_LEN", c.depNameLen},
        {"ART_NAME_LEN", c.artNameLen},
        {"PC_ART_NAME_LEN", c.pcArtNameLen},
        {"CASHIER_NAME_LEN", c.cashierNameLen},
        {"INITIAL_STR_QNT", c.initialStrQnt},
        {"REG_STR_QNT", c.regStrQnt},
        {"FINAL_QNT", c.finalQnt},
        {"FINAL_STR_QNT", c.finalStrQnt},
        {"DEC_QNT_RRICE", c.decQntPrice},
        {"DEC_QTY_QNT", c.decQtyQnt},
        {"TAX_FORM_QNT", c.taxFormQnt},
        {"TAX_QNT", c.taxQnt},
        {"PAYMENT_QNT", c.paymentQnt},
        {"DEP_QNT", c.depQnt},
        {"ART_QNT", c.artQnt},
        {"CASHIERS_QNT", c.cashiersQnt},
    };
    for (const auto& [key, value] : values)
        rows.append({QString::fromLatin1(key), {}, QString::number(value), false, false});
    // The tax codes are converted from cp1251 for display.
    rows.append({QStringLiteral("TAX_CODS"), {}, store::fromCp1251(c.taxCods), false, false});
    // Captions are matched by index, so their order must follow the rows: 8 options, TYPE_COD,
    // TYPE_KBD, 21 values and TAX_CODS, 32 in all.
    for (int i = 0; i < rows.size(); ++i)
        rows[i].caption = QString::fromUtf8(factory_texts::Captions[std::size_t(i)].source());
    return rows;
}

bool readFactorySettings(EcrSession& session)
{
    store::Table& table = session.tables.mfrParam();
    if (!openEmptied(session, table))
        return false;
    QStringList refusals;
    for (const FactorySetting& row : factorySettings(session.state.EcrConfig)) {
        Status unstored;
        const Status appended = appendInPlace(
            table,
            [&](store::Table& t) {
                RefusedValues r;
                r.check(t.setText("PARAMETER", row.parameter));
                r.check(t.setText("NAME_PARAM", row.caption));
                if (row.isSwitch)
                    r.check(t.setText("ON_OFF", onMark(row.on)));
                else
                    r.check(t.setText("VALUE", row.value));
                return r.status();
            },
            unstored);
        // A failed append ends the read, while a refused value is listed under its caption as
        // shown.
        if (!appended)
            return tableFailed(session, appended);
        if (!unstored)
            refusals += refusalLines(ownTextShown(factory_texts::CaptionsContext, row.caption),
                                     texts::gd::kValueNotStored, unstored.message());
    }
    // The table is rewound so it is shown from its first row.
    rewind(table);
    return tookEverything(session, session.window.diagnostics.parametersPanel, refusals);
}

} // namespace tw::exchange
