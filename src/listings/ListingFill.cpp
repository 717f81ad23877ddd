/*
 * Collects into a ListingFill the values the listings take from the window's parameter fields and
 * the connection state. Text fields are trimmed, and each flag is turned into one of two fixed
 * texts.
 */
#include "link/ParameterRecord.h"
#include "listings/ListingFill.h"

#include "exchange/session/WindowState.h"
#include "link/ConnectionState.h"
#include "resources/ListingTexts.h"

namespace tw::listings {

namespace {

// " - разрешены" with the rate, or " - запрещены" alone.
void fillAllowance(bool prohibited, const QString& rate, QString& allowance, QString& rateText)
{
    // A prohibited rate leaves rateText empty, whatever the rate field holds; an allowed one wraps
    // the trimmed rate in the rate and percent texts.
    allowance = prohibited ? texts::kProhibited : texts::kAllowed;
    rateText = prohibited ? QString() : texts::kRateIs + rate.trimmed() + texts::kPercent;
}

} // namespace

ListingFill makeListingFill(const exchange::WindowState& window, const link::ConnectionState& state, const QDate& today)
{
    namespace t = texts;
    const exchange::ParamFields& p = window.params;
    ListingFill fill;
    fill.ecrNumber = window.link.factoryNumber.trimmed();
    fill.date = today;
    fill.cashiersMax = QString::number(state.EcrConfig.cashiersQnt);
    fill.cashiersAllowed = p.cashierCount.trimmed();
    fill.general = {
        {t::kFactoryNumber, fill.ecrNumber},
        {t::kEcrState, state.Fiscalized ? t::kFiscalized : t::kNotFiscalized},
        {t::kAccessCode, p.serviceCode.trimmed()},
        {t::kPortSpeed, window.link.usedSpeed.text.trimmed()},
        {t::kPrintCopy, p.copyPrintToPc ? t::kPrintCopyOn : t::kPrintCopyOff},
        {t::kPrinter, p.printerOff ? t::kPrinterOff : t::kPrinterOn},
        {t::kPowerSaving, p.powerSaving ? t::kPowerSavingOn : t::kPowerSavingOff},
        {t::kReceiptInterval, p.shortReceiptInterval ? t::kReceiptIntervalMin : t::kReceiptIntervalUsual},
        {t::kJournal, p.messagesToJournal ? t::kYes : t::kNo},
    };
    // A taxKind outside VatIncluded to VatAndLevies leaves the kind empty rather than indexing
    // kTaxKinds out of range.
    fill.taxKind = p.taxKind >= link::VatIncluded && p.taxKind <= link::VatAndLevies ? t::kTaxKinds[p.taxKind] : QString();
    // Adds one row per tax group, with the group's label beside its trimmed rate field.
    for (int g = 0; g < 4; ++g)
        fill.rates.push_back({window.link.taxGroupLabels[size_t(g)].text, p.vatField(g).trimmed()});
    fillAllowance(p.markupsForbidden, p.markupRate, fill.markups, fill.markupRate);
    fillAllowance(p.discountsForbidden, p.discountRate, fill.discounts, fill.discountRate);
    return fill;
}

} // namespace tw::listings
