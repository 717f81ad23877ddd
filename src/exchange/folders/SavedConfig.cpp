/*
 * Rebuilds a register configuration record from the rows of a factory settings table, where each
 * row's PARAMETER decides how its VALUE or ON_OFF field changes the record. Option bits, the
 * language and keyboard codes and the tax code string each have their own branch. Counts and
 * lengths go through one static key-to-setter table, so a new numeric entry needs only one line
 * there. The walk moves the table's cursor, starting from its first record.
 */
#include "exchange/folders/SavedConfig.h"

#include <QHash>
#include <functional>

#include "store/CodePages.h"
#include "store/Table.h"

namespace tw::exchange {

namespace {

using Setter = std::function<void(link::EcrConfigRecord&, int)>;

// The numeric entries, by their key in the factory settings.
const QHash<QByteArray, Setter>& numericEntries()
{
    // Built once, on the first call, as a function-local static. Each lambda writes one int field.
    // Keys are compared byte for byte and are not trimmed, so a PARAMETER with a trailing space
    // finds no entry.
    static const QHash<QByteArray, Setter> entries = {
        {"ECR_NUM_LEN", [](link::EcrConfigRecord& c, int v) { c.ecrNumLen = v; }},
        {"PRT_LEN", [](link::EcrConfigRecord& c, int v) { c.prtLen = v; }},
        {"INITIAL_LEN", [](link::EcrConfigRecord& c, int v) { c.initialLen = v; }},
        {"REG_STR_LEN", [](link::EcrConfigRecord& c, int v) { c.regStrLen = v; }},
        {"FINAL_LEN", [](link::EcrConfigRecord& c, int v) { c.finalLen = v; }},
        {"DEP_NAME_LEN", [](link::EcrConfigRecord& c, int v) { c.depNameLen = v; }},
        {"ART_NAME_LEN", [](link::EcrConfigRecord& c, int v) { c.artNameLen = v; }},
        {"PC_ART_NAME_LEN", [](link::EcrConfigRecord& c, int v) { c.pcArtNameLen = v; }},
        {"CASHIER_NAME_LEN", [](link::EcrConfigRecord& c, int v) { c.cashierNameLen = v; }},
        {"INITIAL_STR_QNT", [](link::EcrConfigRecord& c, int v) { c.initialStrQnt = v; }},
        {"REG_STR_QNT", [](link::EcrConfigRecord& c, int v) { c.regStrQnt = v; }},
        {"FINAL_QNT", [](link::EcrConfigRecord& c, int v) { c.finalQnt = v; }},
        {"FINAL_STR_QNT", [](link::EcrConfigRecord& c, int v) { c.finalStrQnt = v; }},
        {"DEC_QNT_RRICE", [](link::EcrConfigRecord& c, int v) { c.decQntPrice = v; }},
        {"DEC_QTY_QNT", [](link::EcrConfigRecord& c, int v) { c.decQtyQnt = v; }},
        {"TAX_FORM_QNT", [](link::EcrConfigRecord& c, int v) { c.taxFormQnt = v; }},
        {"TAX_QNT", [](link::EcrConfigRecord& c, int v) { c.taxQnt = v; }},
        {"PAYMENT_QNT", [](link::EcrConfigRecord& c, int v) { c.paymentQnt = v; }},
        {"DEP_QNT", [](link::EcrConfigRecord& c, int v) { c.depQnt = v; }},
        {"ART_QNT", [](link::EcrConfigRecord& c, int v) { c.artQnt = v; }},
        {"CASHIERS_QNT", [](link::EcrConfigRecord& c, int v) { c.cashiersQnt = v; }},
    };
    return entries;
}

// The register's own limits: a saved value outside them is not taken.
constexpr int kLargestCount = 32767;

} // namespace

link::EcrConfigRecord configFromFactorySettings(store::Table& factorySettings, const link::EcrConfigRecord& start,
                                                bool taxCodesAreOem)
{
    // The copy lets every entry the table lacks keep its start value. Options are cleared so that
    // only rows marked "v" set bits. For example, OPTION_3 with "v" gives 0x08.
    link::EcrConfigRecord config = start;
    config.present = true;
    config.options = 0;
    // With an empty table the result is the start values with present set and no options.
    if (!factorySettings.first())
        return config;
    while (!factorySettings.eof()) {
        const QByteArray key = factorySettings.asBytes("PARAMETER");
        const QByteArray value = factorySettings.asBytes("VALUE").trimmed();
        // Only "OPTION_" plus one digit 0..7 counts. "OPTION_8" or "OPTION_10" fall through to the
        // numeric lookup, match nothing and are ignored.
        if (key.startsWith("OPTION_") && key.size() == 8 && key[7] >= '0' && key[7] <= '7') {
            if (factorySettings.asBytes("ON_OFF") == "v")
                config.options |= std::uint8_t(1u << (key[7] - '0'));
        } else if (key == "TYPE_COD") {
            // A value not listed leaves typeCod as it was in start. The same holds for typeKbd
            // below.
            if (value == "Ukrainian")
                config.typeCod = '0';
            else if (value == "Romanian")
                config.typeCod = '1';
            else if (value == "English")
                config.typeCod = '2';
        } else if (key == "TYPE_KBD") {
            if (value == "Velt-500")
                config.typeKbd = '1';
            else if (value == "Velt-600")
                config.typeKbd = '2';
        } else if (key == "TAX_CODS") {
            // The trimmed value is converted to the Windows page only when the data set's text is
            // in the OEM page.
            config.taxCods = taxCodesAreOem ? store::oemToWindows(value) : value;
        } else if (const auto it = numericEntries().constFind(key); it != numericEntries().cend()) {
            bool ok = false;
            // "12abc" fails to parse. "-1" and "40000" parse but fall outside 0..32767. In each
            // case the entry keeps its start value.
            const int number = value.toInt(&ok);
            if (ok && number >= 0 && number <= kLargestCount)
                (*it)(config, number);
        }
        // A failed next() ends the walk even when eof() has not yet reported the end.
        if (!factorySettings.next())
            break;
    }
    return config;
}

} // namespace tw::exchange
