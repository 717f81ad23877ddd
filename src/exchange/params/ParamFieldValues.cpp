/*
 * Moves parameter values between Parameters and the window's ParamFields. kSwitches pairs each
 * check box with its value, so both directions copy the same seven switches. Rates go through
 * rateFixedText one way and rateHundredths the other. parametersOfFields stops at the first field
 * it cannot read and names it, so the caller gets either complete values or one complaint.
 */
#include "exchange/params/ParamFieldValues.h"

#include "exchange/params/RateText.h"
#include "exchange/session/EcrSession.h"
#include "link/VersionGroups.h"
#include "resources/ParamTexts.h"

namespace tw::exchange {

namespace {

// The switches: a box of the window and the value it shows.
struct Switch
{
    // Member pointers, applied with .* so a single table serves both copy directions.
    bool ParamFields::*field;
    bool Parameters::*value;
};
// A pair added here is picked up by both showParameters and parametersOfFields.
constexpr Switch kSwitches[] = {
    {&ParamFields::shortReceiptInterval, &Parameters::shortestInterval},
    {&ParamFields::messagesToJournal, &Parameters::messagesToJournal},
    {&ParamFields::copyPrintToPc, &Parameters::copyToPc},
    {&ParamFields::printerOff, &Parameters::printerOff},
    {&ParamFields::powerSaving, &Parameters::powerSaving},
    {&ParamFields::discountsForbidden, &Parameters::discountsForbidden},
    {&ParamFields::markupsForbidden, &Parameters::markupsForbidden},
};

} // namespace

void showParameters(EcrSession& session, const Parameters& p)
{
    ParamFields& f = session.window.params;
    for (const Switch& s : kSwitches)
        f.*s.field = p.*s.value;
    f.taxKind = p.taxKind;
    // Only levy firmware has its levy fields switched on or off here, and they are on only for
    // VatAndLevies.
    if (link::isLevyVersion(session.state.EcrVersion))
        session.window.link.levyRateFieldsEnabled = p.taxKind == link::VatAndLevies;
    f.cashierCount = QString::number(p.cashiersSetUp);
    f.discountRate = rateFixedText(p.discountRate);
    f.markupRate = rateFixedText(p.markupRate);
    // Only the groups the values have, at most four, are written; the fields of other groups keep
    // their text.
    for (int g = 0; g < p.rateGroups && g < 4; ++g) {
        f.vatField(g) = rateFixedText(p.taxRates[std::size_t(g)]);
        f.levyField(g) = rateFixedText(p.levyRates[std::size_t(g)]);
    }
    // No service code shows as an empty field.
    f.serviceCode = p.serviceCode ? QString::number(*p.serviceCode) : QString();
}

std::variant<Parameters, UnreadableField> parametersOfFields(const ParamFields& f, int groups, bool levies,
                                                             const std::array<QString, 4>& groupNames)
{
    Parameters p;
    // An empty or blank field leaves serviceCode unset. Text such as "12a" fails toInt and is
    // reported with the untrimmed text.
    if (!f.serviceCode.trimmed().isEmpty()) {
        bool ok = false;
        p.serviceCode = f.serviceCode.trimmed().toInt(&ok);
        if (!ok)
            return UnreadableField{param_texts::ServiceCodeName, f.serviceCode};
    }
    if (!f.cashierCount.trimmed().isEmpty()) {
        bool ok = false;
        p.cashiersSetUp = f.cashierCount.trimmed().toInt(&ok);
        if (!ok)
            return UnreadableField{param_texts::CashierCountName, f.cashierCount};
    }
    // Fields are read in order (discount, markup, then each group's VAT and levy), and the first
    // unreadable one is returned.
    const std::optional<int> discount = rateHundredths(f.discountRate);
    if (!discount)
        return UnreadableField{param_texts::DiscountsName, f.discountRate};
    p.discountRate = *discount;
    const std::optional<int> markup = rateHundredths(f.markupRate);
    if (!markup)
        return UnreadableField{param_texts::MarkupsName, f.markupRate};
    p.markupRate = *markup;
    // Example: 6 groups give 4, and -1 gives 0.
    p.rateGroups = std::clamp(groups, 0, 4);
    for (int g = 0; g < p.rateGroups; ++g) {
        const std::optional<int> vat = rateHundredths(f.vatField(g));
        if (!vat)
            return UnreadableField{groupNames[std::size_t(g)], f.vatField(g)};
        p.taxRates[std::size_t(g)] = *vat;
        // Without levies the levy fields are not read, and levyRates keep their constructed
        // values.
        if (levies) {
            const std::optional<int> levy = rateHundredths(f.levyField(g));
            if (!levy)
                return UnreadableField{groupNames[std::size_t(g)], f.levyField(g)};
            p.levyRates[std::size_t(g)] = *levy;
        }
    }
    for (const Switch& s : kSwitches)
        p.*s.value = f.*s.field;
    // -1, meaning no item selected, becomes 0, the first kind.
    p.taxKind = std::max(f.taxKind, 0);
    p.salesMode = f.salesBy;
    p.onlineEvents = f.onlineEventsToPc;
    p.discountsInGoodsReport = f.discountsInGoodsReport;
    return p;
}

} // namespace tw::exchange
