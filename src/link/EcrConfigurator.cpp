/*
 * Turns the register's configuration and parameter replies into program state. Command 928 is
 * decoded and stored, and it yields the tax pick list and the per-field length limits. A working
 * table is closed, changed and reopened only when its current limits differ from these. Command
 * 923 then supplies the option bits that choose 13- or 18-digit bar codes. That reply is decoded
 * against the EcrConfig already held, so it must come after the configuration.
 */
#include "link/EcrConfigurator.h"

#include <algorithm>
#include <vector>

#include "link/CommandText.h"
#include "link/ParameterRecord.h"
#include "link/VersionGroups.h"
#include "resources/LinkTexts.h"
#include "store/CodePages.h"
#include "store/DataOrigin.h"
#include "store/Schemas.h"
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
    // With tolerance 0, the readiness check gives up at its second time-out. A reply needs 25
    // bytes or more, and each read that got one is answered.
    q.tolerance = 0;
    q.maxLength = 40;
    q.accept = Acceptance::atLeast(25);
    q.ack = AckMode::EveryTry;
    return q;
}

// A length never widens a column beyond its width in the file; a configuration that gives none
// (0, as factory settings without that row) leaves the column as it is.
int limitedLength(const store::Table& table, QByteArrayView field, int length)
{
    if (length <= 0)
        return 0;
    const store::FieldProperties* props = table.fieldProperties(field);
    // For example, length 30 on a column 24 wide gives 24. A column with no properties, or with
    // width 0, takes 30.
    return props && props->width > 0 ? std::min(length, props->width) : length;
}

// The run-time limits a configuration gives the working tables.
struct FieldLimit
{
    store::Table* table;
    const char* field;
    int length; // 0: as it is
};

std::vector<FieldLimit> fieldLimits(store::WorkingTables& tables, const EcrConfigRecord& config, bool longBarcodes)
{
    // SH_KOD is the only limit not taken from the configuration: it is 18 with long bar codes,
    // else 13.
    const std::vector<FieldLimit> given = {{&tables.goods(), "IM_TOV", config.artNameLen},
                                           {&tables.goods(), "SH_KOD", longBarcodes ? LongBarcode : ShortBarcode},
                                           {&tables.dept(), "IM_OTD", config.depNameLen},
                                           {&tables.mesg(), "MESG", config.initialLen},
                                           {&tables.cashiers(), "NAME", config.cashierNameLen}};
    std::vector<FieldLimit> limits;
    for (const FieldLimit& l : given)
        limits.push_back({l.table, l.field, limitedLength(*l.table, l.field, l.length)});
    return limits;
}

// Whether the table already has the limits (and, for the goods, the article constraint).
bool limitsHold(const store::Table& table, const std::vector<FieldLimit>& limits, const EcrConfigRecord& config)
{
    for (const FieldLimit& l : limits) {
        // Limits of other tables and zero lengths are skipped, so a configuration that lacks a row
        // never forces a reopen.
        if (l.table == &table && l.length > 0 && table.fieldLength(l.field) != l.length)
            return false;
    }
    // Only the goods table is checked for the ART constraint, and both its expression and its
    // message must match artQnt.
    if (table.schema().fileName == store::goodsSchema().fileName)
        return table.constraint("ART") == store::articleConstraint(config.artQnt)
               && table.constraintMessage("ART") == store::articleConstraintMessage(config.artQnt);
    return true;
}

Status applyLimits(store::Table& table, const std::vector<FieldLimit>& limits, const EcrConfigRecord& config)
{
    for (const FieldLimit& l : limits) {
        // The first failing length stops this table, and the goods constraint is set only after
        // all its lengths took.
        if (l.table != &table || l.length <= 0)
            continue;
        if (const Status s = table.setFieldLength(l.field, l.length); !s)
            return s;
    }
    if (table.schema().fileName == store::goodsSchema().fileName)
        return table.setConstraint("ART", store::articleConstraint(config.artQnt),
                                   store::articleConstraintMessage(config.artQnt));
    return Status::ok();
}

// The working tables whose limits a configuration sets.
std::vector<store::Table*> limitedTables(store::WorkingTables& tables)
{
    return {&tables.goods(), &tables.dept(), &tables.mesg(), &tables.cashiers()};
}

} // namespace

Status applyTableLimits(store::WorkingTables& tables, const EcrConfigRecord& config, bool longBarcodes)
{
    const std::vector<FieldLimit> limits = fieldLimits(tables, config, longBarcodes);
    // Returns at the first table that fails, leaving the later tables unchanged.
    for (store::Table* t : limitedTables(tables)) {
        if (const Status s = applyLimits(*t, limits, config); !s)
            return s;
    }
    return Status::ok();
}

void applyTaxGroupRows(LinkView& view, const EcrConfigRecord& config)
{
    const int groups = int(view.taxGroupLabels.size());
    // Captions the first min(taxQnt, rows) rows with their tax code. Rows are hidden only when
    // taxQnt is 2 or less. With four rows, taxQnt 2 captions rows 0 and 1 and hides rows 2 and 3,
    // while taxQnt 3 captions three rows and leaves the fourth row's visibility as it was. Nothing
    // here makes a row visible.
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

    // The pick list is rebuilt with one entry per tax-code character.
    m_view.deptTaxPickList.clear();
    for (const char code : m_state.EcrConfig.taxCods)
        m_view.deptTaxPickList.append(store::fromCp1251(QByteArray(1, code)));

    // A table is closed and reopened only when its limits change: the same register connected
    // again leaves every table (and the grid showing it) alone.
    Status applied;
    const std::vector<FieldLimit> limits = fieldLimits(m_tables, m_state.EcrConfig, m_state.LongBarcodes);
    for (store::Table* t : limitedTables(m_tables)) {
        if (limitsHold(*t, limits, m_state.EcrConfig))
            continue;
        m_tables.announceChange(*t);
        // No step returns early: a failure on one table still lets the other tables be updated,
        // and each result is added to applied. A table that was closed stays closed after its
        // limits change.
        const bool wasOpen = t->isOpen();
        if (wasOpen)
            applied.also(t->close());
        applied.also(applyLimits(*t, limits, m_state.EcrConfig));
        if (wasOpen)
            applied.also(m_tables.openWorking(*t));
    }
    return applied;
}

void EcrConfigurator::takeBarcodeSettings(const QByteArray& parameterReply)
{
    // Only the high nibble of the options byte is kept. decodeParameters reads the reply using the
    // EcrConfig and EcrVersion already held.
    const std::uint8_t options = decodeParameters(parameterReply, m_state.EcrConfig, m_state.EcrVersion).options;
    m_state.OptionBits = options & 0xF0;
    takeLongBarcodes(m_state, m_view);
}

bool longBarcodesFor(const QString& version, std::uint8_t optionBits)
{
    // For example, option bits 0x80 on a long-code version give true, while 0x70, or any bits on
    // another version, give false.
    return isLongCodeVersion(version) && (optionBits & 0x80) != 0;
}

void takeLongBarcodes(ConnectionState& state, LinkView& view)
{
    state.LongBarcodes = longBarcodesFor(state.EcrVersion, state.OptionBits);
    view.barcodeWidth.text = state.LongBarcodes ? texts::Barcodes18 : texts::Barcodes13;
    view.barcodeWidth.visible = true;
}

bool EcrConfigurator::readBarcodeSettings(const QString& routine, AckMode ack)
{
    QuerySpec q;
    q.routine = routine;
    q.text = queryText(923);
    // Because frameCheck is set, askRegister resets the reply delay first and treats any reply not
    // starting with "|" as empty. "More than 25" means 26 bytes or more.
    q.tolerance = 5;
    q.maxLength = 60;
    q.accept = Acceptance::moreThan(25);
    q.frameCheck = true;
    q.ack = ack;
    const std::optional<QByteArray> reply = m_exchange.askRegister(q);
    // Returns false only when the operator abandoned the query.
    if (!reply)
        return false;
    takeBarcodeSettings(*reply);
    return true;
}

void EcrConfigurator::readConfiguration()
{
    const std::optional<QByteArray> reply = m_exchange.askRegister(configQuery());
    // An abandoned 928 query leaves the state untouched and skips the bar-code read as well.
    if (!reply)
        return;
    // The register's configuration is taken either way; tables that could not follow it are
    // the operator's to know about.
    if (const Status applied = applyConfiguration(*reply); !applied)
        m_exchange.op().inform(QString(), applied.message());
    // Runs after applyConfiguration so that decodeParameters sees the new EcrConfig. Its result is
    // not checked here.
    readBarcodeSettings(QStringLiteral("Get928"), AckMode::EveryTry);
}

} // namespace tw::link
