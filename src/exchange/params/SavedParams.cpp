#include "exchange/params/SavedParams.h"

#include <cmath>

#include "exchange/params/RateText.h"
#include "exchange/session/EcrSession.h"
#include "link/ParameterRecord.h"
#include "link/VersionGroups.h"
#include "resources/ExchangeTexts.h"
#include "resources/ParamTexts.h"
#include "store/DecimalSeparator.h"

namespace tw::exchange {

namespace {

// The service code stored when the field is empty.
constexpr int kNoServiceCode = -1;
// The code a register without its own service code answers with.
constexpr int kDefaultServiceCode = 58064;
// Rates stored below this are whole percent (files of older programs), at or above it hundredths.
constexpr int kHundredthsThreshold = 100;

int taxGroupsToWrite(const EcrSession& session)
{
    return std::clamp(session.state.EcrConfig.taxQnt, 0, 4);
}

bool levyRatesApply(const EcrSession& session)
{
    return link::isLevyVersion(session.state.EcrVersion) && session.window.params.taxKind == link::VatAndLevies;
}

// The first switched-on final message: from the first "F" line to the end of the messages.
int activeFinalMessage(store::Table& messages)
{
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

Status notANumber(const QString& field, const QString& text)
{
    return Status::fail(texts::folder::kNotANumber.arg(field, text));
}

} // namespace

Status writeSavedParameters(EcrSession& session, store::Table& saved, bool oem)
{
    const ParamFields& f = session.window.params;
    // Every number is read before anything is written, so a bad field changes nothing.
    int serviceCode = kNoServiceCode;
    if (!f.serviceCode.trimmed().isEmpty()) {
        bool ok = false;
        serviceCode = f.serviceCode.trimmed().toInt(&ok);
        if (!ok)
            return notANumber(param_texts::ServiceCodeName, f.serviceCode);
    }
    int cashiers = 0;
    if (!f.cashierCount.trimmed().isEmpty()) {
        bool ok = false;
        cashiers = f.cashierCount.trimmed().toInt(&ok);
        if (!ok)
            return notANumber(param_texts::CashierCountName, f.cashierCount);
    }
    const std::optional<int> discount = rateHundredths(f.discountRate);
    if (!discount)
        return notANumber(param_texts::DiscountsName, f.discountRate);
    const std::optional<int> markup = rateHundredths(f.markupRate);
    if (!markup)
        return notANumber(param_texts::MarkupsName, f.markupRate);
    const int groups = taxGroupsToWrite(session);
    const bool levies = levyRatesApply(session);
    int vat[4] = {};
    int levy[4] = {};
    for (int g = 0; g < groups; ++g) {
        const std::optional<int> v = rateHundredths(f.vatField(g));
        if (!v)
            return notANumber(session.window.link.taxGroupLabels[size_t(g)].text, f.vatField(g));
        vat[g] = *v;
        if (levies) {
            const std::optional<int> l = rateHundredths(f.levyField(g));
            if (!l)
                return notANumber(session.window.link.taxGroupLabels[size_t(g)].text, f.levyField(g));
            levy[g] = *l;
        }
    }

    Status status = saved.first();
    if (status)
        status = saved.edit();
    auto set = [&](const char* field, const QVariant& value) {
        if (status)
            status = saved.setValue(field, value);
    };
    set("OEM", oem);
    set("NEKKA", session.window.link.factoryNumber.text);
    set("Z5", !f.shortReceiptInterval); // the saved file holds the opposite of the window's box
    set("ZZ", f.messagesToJournal);
    set("PRN_PC", f.copyPrintToPc);
    set("PRN_OFF", f.printerOff);
    set("EKKA_OFF", f.powerSaving);
    set("SKID_OFF", f.discountsForbidden);
    set("NAC_OFF", f.markupsForbidden);
    set("VID_NLG", std::max(f.taxKind, 0));
    set("VID_TOV", f.salesBy);
    set("KOD_PAROL", serviceCode);
    set("FLAG_PAROL", serviceCode != kDefaultServiceCode);
    set("NKONS", activeFinalMessage(session.tables.mesg()));
    set("KOL_KASIR", cashiers);
    set("SKID_TAX", *discount);
    set("NAC_TAX", *markup);
    static const char* const kTax[] = {"TAX1", "TAX2", "TAX3", "TAX4"};
    static const char* const kLevy[] = {"ADDTAX1", "ADDTAX2", "ADDTAX3", "ADDTAX4"};
    for (int g = 0; g < groups; ++g) {
        set(kTax[g], vat[g] / 100.0);
        set(kLevy[g], levy[g] / 100.0);
    }
    if (status)
        status = saved.post();
    else
        saved.cancel();
    return status;
}

void showSavedParameters(EcrSession& session)
{
    store::Table& t = session.tables.param();
    ParamFields& f = session.window.params;
    if (!t.isOpen() || !t.first())
        return;
    session.window.link.factoryNumber.text = t.asText("NEKKA");
    f.shortReceiptInterval = !t.asFlag("Z5");
    f.messagesToJournal = t.asFlag("ZZ");
    f.copyPrintToPc = t.asFlag("PRN_PC");
    f.printerOff = t.asFlag("PRN_OFF");
    f.powerSaving = t.asFlag("EKKA_OFF");
    f.discountsForbidden = t.asFlag("SKID_OFF");
    f.markupsForbidden = t.asFlag("NAC_OFF");
    f.taxKind = t.asInteger("VID_NLG");
    if (link::isLevyVersion(session.state.EcrVersion))
        session.window.link.levyRateFieldsEnabled = f.taxKind == link::VatAndLevies;
    f.salesBy = t.asInteger("VID_TOV");
    const int code = t.asInteger("KOD_PAROL");
    f.serviceCode = code == kNoServiceCode ? QString() : QString::number(code);
    f.cashierCount = QString::number(t.asInteger("KOL_KASIR"));
    auto storedRate = [](int stored) { return stored >= kHundredthsThreshold ? stored : stored * 100; };
    f.discountRate = rateFixedText(storedRate(t.asInteger("SKID_TAX")));
    f.markupRate = rateFixedText(storedRate(t.asInteger("NAC_TAX")));
    static const char* const kTax[] = {"TAX1", "TAX2", "TAX3", "TAX4"};
    static const char* const kLevy[] = {"ADDTAX1", "ADDTAX2", "ADDTAX3", "ADDTAX4"};
    for (int g = 0; g < 4; ++g) {
        f.vatField(g) = rateFixedText(int(std::lround(t.asNumber(kTax[g]) * 100)));
        f.levyField(g) = rateFixedText(int(std::lround(t.asNumber(kLevy[g]) * 100)));
    }
    session.stateChanged();
}

} // namespace tw::exchange
