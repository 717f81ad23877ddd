#include "EcrConfigurator.h"

#include <algorithm>
#include <vector>

#include "CommandText.h"
#include "LinkTexts.h"
#include "store/DataOrigin.h"
#include "ParameterRecord.h"
#include "VersionGroups.h"
#include "store/CodePages.h"
#include "store/WorkingTables.h"

namespace tw::link {

namespace {

constexpr int ShortBarcode = 13;
constexpr int LongBarcode = 18;

QuerySpec configQuery()
{
    QuerySpec q;
    q.routine = QStringLiteral("Get928");
    q.text = queryText(928);
    q.tolerance = 0;
    q.maxLength = 40;
    q.accept = Acceptance::atLeast(25);
    q.ack = AckMode::EveryTry;
    return q;
}

// A length never widens a column beyond its width in the file; a configuration that gives none
// (0, as factory settings without that row) leaves the column as it is.
Status setLength(store::Table& table, QByteArrayView field, int length)
{
    if (length <= 0)
        return Status::ok();
    const store::FieldProperties* props = table.fieldProperties(field);
    if (props && props->width > 0)
        length = std::min(length, props->width);
    return table.setFieldLength(field, length);
}

} // namespace

Status applyTableLimits(store::WorkingTables& tables, const EcrConfigRecord& config, bool longBarcodes)
{
    const QString constraint = store::articleConstraint(config.artQnt);
    const QString message = store::articleConstraintMessage(config.artQnt);
    for (Status s : {setLength(tables.goods(), "IM_TOV", config.artNameLen),
                     setLength(tables.goods(), "SH_KOD", longBarcodes ? LongBarcode : ShortBarcode),
                     tables.goods().setConstraint("ART", constraint, message),
                     setLength(tables.dept(), "IM_OTD", config.depNameLen),
                     setLength(tables.mesg(), "MESG", config.initialLen),
                     setLength(tables.cashiers(), "NAME", config.cashierNameLen)}) {
        if (!s)
            return s;
    }
    return Status::ok();
}

void applyTaxGroupRows(LinkView& view, const EcrConfigRecord& config)
{
    const int groups = int(view.taxGroupLabels.size());
    for (int i = 0; i < std::min(config.taxQnt, groups); ++i) {
        const QString code = store::fromCp1251(config.taxCods.mid(i, 1));
        view.taxGroupLabels[size_t(i)].text = code + texts::TaxGroupSuffix;
    }
    if (config.taxQnt > 2)
        return;
    for (int i = std::max(config.taxQnt, 0); i < groups; ++i) {
        view.taxGroupLabels[size_t(i)].visible = false;
    }
}

Status EcrConfigurator::applyConfiguration(const QByteArray& reply)
{
    m_state.ConfigSource = texts::ConfigSourceEcr;
    m_state.EcrConfig = decodeEcrConfig(reply);

    m_view.DBGrid2TaxPickList.clear();
    for (const char code : m_state.EcrConfig.taxCods)
        m_view.DBGrid2TaxPickList.append(store::fromCp1251(QByteArray(1, code)));

    Status applied;
    std::vector<store::Table*> wereOpen;
    for (store::Table* t : {&m_tables.goods(), &m_tables.dept(), &m_tables.mesg(), &m_tables.cashiers()}) {
        if (t->isOpen()) {
            wereOpen.push_back(t);
            applied.also(t->close());
        }
    }
    applied.also(applyTableLimits(m_tables, m_state.EcrConfig, m_state.LongBarcodes));
    for (store::Table* t : wereOpen)
        applied.also(m_tables.openWorking(*t));
    return applied;
}

void EcrConfigurator::takeBarcodeSettings(const QByteArray& parameterReply)
{
    const std::uint8_t options = decodeParameters(parameterReply, m_state.EcrConfig, m_state.EcrVersion).options;
    m_state.OptionBits = options & 0xF0;
    takeLongBarcodes(m_state, m_view);
}

bool longBarcodesFor(const QString& version, std::uint8_t optionBits)
{
    return isLongCodeVersion(version) && (optionBits & 0x80) != 0;
}

void takeLongBarcodes(ConnectionState& state, LinkView& view)
{
    state.LongBarcodes = longBarcodesFor(state.EcrVersion, state.OptionBits);
    view.Label50.text = state.LongBarcodes ? texts::Barcodes18 : texts::Barcodes13;
    view.Label50.visible = true;
}

bool EcrConfigurator::readBarcodeSettings(const QString& routine, AckMode ack)
{
    QuerySpec q;
    q.routine = routine;
    q.text = queryText(923);
    q.tolerance = 5;
    q.maxLength = 60;
    q.accept = Acceptance::moreThan(25);
    q.frameCheck = true;
    q.ack = ack;
    const std::optional<QByteArray> reply = m_exchange.EcrQuery(q);
    if (!reply)
        return false;
    takeBarcodeSettings(*reply);
    return true;
}

void EcrConfigurator::Get928()
{
    const std::optional<QByteArray> reply = m_exchange.EcrQuery(configQuery());
    if (!reply)
        return;
    // The register's configuration is taken either way; tables that could not follow it are
    // the operator's to know about.
    if (const Status applied = applyConfiguration(*reply); !applied)
        m_exchange.op().inform(QString(), applied.message());
    readBarcodeSettings(QStringLiteral("Get928"), AckMode::EveryTry);
}

} // namespace tw::link
