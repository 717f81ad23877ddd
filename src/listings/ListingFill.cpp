#include "ListingFill.h"

#include "ListingTexts.h"
#include "exchange/session/WindowState.h"
#include "link/ConnectionState.h"

namespace tw::listings {

namespace {

// " - разрешены" with the rate, or " - запрещены" alone.
void fillAllowance(bool prohibited, const QString& rate, QString& allowance, QString& rateText)
{
    allowance = prohibited ? texts::kProhibited : texts::kAllowed;
    rateText = prohibited ? QString() : texts::kRateIs + rate.trimmed() + texts::kPercent;
}

} // namespace

ListingFill makeListingFill(const exchange::WindowState& window, const link::ConnectionState& state, const QDate& today)
{
    namespace t = texts;
    const exchange::ParamFields& p = window.params;
    ListingFill fill;
    fill.ecrNumber = window.link.Edit1.text.trimmed();
    fill.date = today;
    fill.cashiersMax = QString::number(state.EcrConfig.cashiersQnt);
    fill.cashiersAllowed = p.Edit26.trimmed();
    fill.general = {
        {t::kFactoryNumber, fill.ecrNumber},
        {t::kEcrState, state.Fiscalized ? t::kFiscalized : t::kNotFiscalized},
        {t::kAccessCode, p.Edit2.trimmed()},
        {t::kPortSpeed, window.link.Edit9.text.trimmed()},
        {t::kPrintCopy, p.CheckBox1 ? t::kPrintCopyOn : t::kPrintCopyOff},
        {t::kPrinter, p.CheckBox2 ? t::kPrinterOff : t::kPrinterOn},
        {t::kPowerSaving, p.CheckBox3 ? t::kPowerSavingOn : t::kPowerSavingOff},
        {t::kReceiptInterval, p.CheckBox24 ? t::kReceiptIntervalMin : t::kReceiptIntervalUsual},
        {t::kJournal, p.CheckBox25 ? t::kYes : t::kNo},
    };
    fill.taxKind = p.RadioGroup1 >= 0 && p.RadioGroup1 < 3 ? t::kTaxKinds[p.RadioGroup1] : QString();
    for (int g = 0; g < 4; ++g)
        fill.rates.push_back({window.link.taxGroupLabels[size_t(g)].text, p.vatField(g).trimmed()});
    fillAllowance(p.CheckBox4, p.MaskEdit6, fill.markups, fill.markupRate);
    fillAllowance(p.CheckBox5, p.MaskEdit9, fill.discounts, fill.discountRate);
    return fill;
}

} // namespace tw::listings
