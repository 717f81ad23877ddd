/*
 * Keeps the parameter window's values in the first record of a saved-parameters table and shows
 * such a record back in the window. writeSavedParameters reads every field into Parameters through
 * parametersOfFields before touching the table, adds the active final message from the messages
 * table, and storeSavedParameters writes all values in one edit and post. showSavedParameters
 * reads the first record of the session's param table, converts it with savedParameters and passes
 * it to showParameters. Rates are stored as percent numbers, and hundredths are used in memory.
 */
#include "exchange/params/SavedParams.h"

#include <cmath>

#include "exchange/params/ParamFieldValues.h"
#include "exchange/params/ParamGroups.h"
#include "exchange/session/EcrSession.h"
#include "link/Identification.h"
#include "link/VersionGroups.h"
#include "resources/ExchangeTexts.h"
#include "resources/ParamTexts.h"
#include "store/DecimalSeparator.h"

namespace tw::exchange {

namespace {

// The service code stored when the field is empty.
constexpr int kNoServiceCode = -1;
// Rates stored below this are whole percent (files of older programs), at or above it hundredths.
constexpr int kHundredthsThreshold = 100;

int taxGroupsToWrite(const EcrSession& session)
{
    // A negative group count gives 0, and more than 4 gives 4.
    return std::clamp(session.state.EcrConfig.taxQnt, 0, 4);
}

// The first switched-on final message: from the first "F" line to the end of the messages.
int activeFinalMessage(store::Table& messages)
{
    // Returns 0 when the table is closed or empty, has no "F" row, or has no row marked "v" from
    // there on. The cursor is left on the row that was found.
    if (!messages.isOpen() || !messages.first() || !messages.locate("T_MSG", QStringLiteral("F")))
        return 0;
    while (!messages.eof()) {
        if (messages.asBytes("ON_OFF") == "v")
            return messages.asInteger("N_MSG");
        if (!messages.next())
            break;
    }
    return 0;
}

const char* const kTaxFields[] = {"TAX1", "TAX2", "TAX3", "TAX4"};
const char* const kLevyFields[] = {"ADDTAX1", "ADDTAX2", "ADDTAX3", "ADDTAX4"};

// Writes the values into the record; the fields of groups beyond the values' keep theirs.
Status storeSavedParameters(store::Table& saved, const Parameters& p, bool oem, const QString& factoryNumber)
{
    // Each setter is skipped once any step has failed. On failure the edit is cancelled and the
    // first failing status is returned.
    Status status = saved.first();
    if (status)
        status = saved.edit();
    auto set = [&](const char* field, const QVariant& value) {
        if (status)
            status = saved.setValue(field, value);
    };
    const int serviceCode = p.serviceCode.value_or(kNoServiceCode);
    set("OEM", oem);
    set("NEKKA", factoryNumber);
    set("Z5", !p.shortestInterval); // the saved file holds the opposite of the window's box
    set("ZZ", p.messagesToJournal);
    set("PRN_PC", p.copyToPc);
    set("PRN_OFF", p.printerOff);
    set("EKKA_OFF", p.powerSaving);
    set("SKID_OFF", p.discountsForbidden);
    set("NAC_OFF", p.markupsForbidden);
    set("VID_NLG", p.taxKind);
    set("VID_TOV", p.salesMode);
    set("KOD_PAROL", serviceCode);
    set("FLAG_PAROL", serviceCode != link::Identification::DefaultServiceCode);
    set("NKONS", p.activeFinal);
    set("KOL_KASIR", p.cashiersSetUp);
    set("SKID_TAX", p.discountRate);
    set("NAC_TAX", p.markupRate);
    // Only p.rateGroups groups are written; for example, with 2 groups, TAX3, TAX4, ADDTAX3 and
    // ADDTAX4 keep their stored values.
    for (int g = 0; g < p.rateGroups; ++g) {
        set(kTaxFields[g], p.taxRates[std::size_t(g)] / 100.0);
        set(kLevyFields[g], p.levyRates[std::size_t(g)] / 100.0);
    }
    if (status)
        status = saved.post();
    else
        saved.cancel();
    return status;
}

// The values of the record.
Parameters savedParameters(store::Table& t)
{
    Parameters p;
    // The stored flag is inverted back, as it is when stored.
    p.shortestInterval = !t.asFlag("Z5");
    p.messagesToJournal = t.asFlag("ZZ");
    p.copyToPc = t.asFlag("PRN_PC");
    p.printerOff = t.asFlag("PRN_OFF");
    p.powerSaving = t.asFlag("EKKA_OFF");
    p.discountsForbidden = t.asFlag("SKID_OFF");
    p.markupsForbidden = t.asFlag("NAC_OFF");
    p.taxKind = t.asInteger("VID_NLG");
    p.salesMode = t.asInteger("VID_TOV");
    const int code = t.asInteger("KOD_PAROL");
    if (code != kNoServiceCode)
        p.serviceCode = code;
    p.cashiersSetUp = t.asInteger("KOL_KASIR");
    // A stored 15 means whole percent and becomes 1500, while a stored 250 is already hundredths
    // and stays 250.
    auto storedRate = [](int stored) { return stored >= kHundredthsThreshold ? stored : stored * 100; };
    p.discountRate = storedRate(t.asInteger("SKID_TAX"));
    p.markupRate = storedRate(t.asInteger("NAC_TAX"));
    // All 4 groups are read, whatever the register has.
    p.rateGroups = 4;
    for (int g = 0; g < 4; ++g) {
        // The stored numbers are percent, so 7.5 becomes 750.
        p.taxRates[std::size_t(g)] = int(std::lround(t.asNumber(kTaxFields[g]) * 100));
        p.levyRates[std::size_t(g)] = int(std::lround(t.asNumber(kLevyFields[g]) * 100));
    }
    return p;
}

} // namespace

Status writeSavedParameters(EcrSession& session, store::Table& saved, bool oem)
{
    // Every number is read before anything is written, so a bad field changes nothing.
    std::array<QString, 4> groupNames;
    for (int g = 0; g < 4; ++g)
        groupNames[std::size_t(g)] = session.window.link.taxGroupLabels[std::size_t(g)].text;
    const auto values = parametersOfFields(session.window.params, taxGroupsToWrite(session), leviesApply(session), groupNames);
    // The failure names the field and its text, and the table is not touched.
    if (const auto* bad = std::get_if<UnreadableField>(&values))
        return Status::fail(texts::folder::kNotANumber.arg(bad->name, bad->text));
    Parameters p = std::get<Parameters>(values);
    // The active final message comes from the messages table, not from a window field.
    p.activeFinal = activeFinalMessage(session.tables.mesg());
    return storeSavedParameters(saved, p, oem, session.window.link.factoryNumber);
}

void showSavedParameters(EcrSession& session)
{
    store::Table& t = session.tables.param();
    if (!t.isOpen() || !t.first())
        return;
    session.window.link.factoryNumber = t.asText("NEKKA");
    const Parameters p = savedParameters(t);
    showParameters(session, p);
    // salesBy is set from the sales mode in addition to what showParameters shows.
    session.window.params.salesBy = p.salesMode;
    session.stateChanged();
}

} // namespace tw::exchange
