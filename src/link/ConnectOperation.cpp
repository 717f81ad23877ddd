/*
 * Runs the connect sequence. It takes ports from the command line and scans them for a register,
 * then closes the working tables. It then reads the configuration record (928), the version line,
 * the access settings, the factory number, the barcode settings on extended firmware, the model
 * and the report state. Findings go into ConnectionState and are shown through LinkView, while
 * advance moves a progress bar and paces the commands. A failed scan, configuration read or
 * version read goes through notFound back to the unconnected state. An unknown version ends early
 * with the data controls disabled. Every path after the scan starts ends in finish.
 */
#include "link/ConnectOperation.h"

#include "link/CommandText.h"
#include "link/PortArgument.h"
#include "link/PortNames.h"
#include "link/VersionGroups.h"
#include "resources/LinkTexts.h"
#include "store/DecimalSeparator.h"
#include "store/WorkingTables.h"

namespace tw::link {

namespace {
// Routine name attached to every query this operation sends.
const QString Routine = QStringLiteral("Button9Click");
// Only the first seven characters of the version line are kept as the version.
constexpr int VersionLength = 7;
constexpr int VersionSettleMs = 2500; // the register sends its version line by itself
} // namespace

ConnectOperation::ConnectOperation(EcrExchange& exchange, ConnectionState& state, store::WorkingTables& tables,
                                   LinkView& view, QStringList arguments)
    : m_exchange(exchange), m_state(state), m_tables(tables), m_view(view), m_arguments(std::move(arguments)),
      m_scanner(exchange.com(), exchange.clock(), exchange.op(), state, view),
      m_configurator(exchange, state, tables, view), m_identification(exchange, state, view)
{
}

// The steps add up to 63 (2+1+25+15+15+5), so the shown value is clamped at ProgressMaximum (60).
// The pause after each update also spaces the register commands that follow.
void ConnectOperation::advance(int steps)
{
    m_progress += steps;
    m_view.frame.progress.show(std::min(m_progress, ProgressMaximum), 0, ProgressMaximum);
    m_exchange.op().stateChanged();
    m_exchange.clock().sleepMs(EcrExchange::CommandPause);
}

bool ConnectOperation::readConfiguration()
{
    // Query 928, sent without acknowledgement; the reply must hold at least 25 of at most 40
    // bytes. No reply makes the connect give up.
    QuerySpec q;
    q.routine = Routine;
    q.text = queryText(928);
    q.maxLength = 40;
    q.accept = Acceptance::atLeast(25);
    q.ack = AckMode::None;
    const std::optional<QByteArray> reply = m_exchange.askRegister(q);
    if (!reply)
        return false;
    // A configuration that cannot be applied is only reported; the connect goes on.
    if (const Status applied = m_configurator.applyConfiguration(*reply); !applied)
        m_exchange.op().inform(QString(), applied.message());
    return true;
}

bool ConnectOperation::readVersion()
{
    // Nothing is sent here. The read waits up to 2500 ms for the line the register sends by
    // itself, acknowledges every try and needs at least 18 bytes.
    QuerySpec q;
    q.routine = Routine;
    q.send = false;
    q.settleMs = VersionSettleMs;
    q.maxLength = 40;
    q.accept = Acceptance::atLeast(18);
    q.ack = AckMode::EveryTry;
    const std::optional<QByteArray> line = m_exchange.askRegister(q);
    if (!line)
        return false;
    m_state.EcrVersion = QString::fromLatin1(line->left(VersionLength));
    m_view.versionText.text = texts::VersionPrefix + m_state.EcrVersion;
    m_view.versionText.visible = true;
    return true;
}

void ConnectOperation::computeDeptLengths()
{
    const EcrConfigRecord& c = m_state.EcrConfig;
    // Name length plus 11, plus 4 with option 7, plus 10 with option 5. For example, depNameLen 16
    // with both options gives 41 bytes, and depQnt 8 makes a table of 328.
    m_state.DeptRecordLength = c.depNameLen + 11 + (c.option(7) ? 4 : 0) + (c.option(5) ? 10 : 0);
    m_state.DeptTableLength = m_state.DeptRecordLength * c.depQnt;
}

void ConnectOperation::showVersionControls()
{
    m_view.extendedControlsVisible = isExtendedVersion(m_state.EcrVersion);
    const bool levy = isLevyVersion(m_state.EcrVersion);
    m_view.levyTaxKindOffered = m_view.levyTaxKindOffered && levy; // an item once removed stays removed
    m_view.levyRateFieldsEnabled = levy;
    m_view.deptSalesColumnsVisible = m_state.EcrConfig.option(7);
    m_view.rateMask = texts::RateMask;
    // The comma in the rate mask becomes the locale's decimal separator.
    m_view.rateMask.replace(QLatin1Char(','), store::decimalSeparator());
    m_view.usedPort.text = portFieldText(m_state.EcrPort);
    m_view.usedPort.hint = m_state.EcrDevice;
    m_view.usedSpeed.text = m_state.EcrSpeed;
}

void ConnectOperation::notFound()
{
    // Drops what was known of the link, then shows the connect button, hint and no-link notice
    // instead of the link captions.
    m_state.clearLink();
    m_view.connectButton.visible = true;
    for (WidgetState* w : {&m_view.fiscalState, &m_view.linkText, &m_view.portCaption, &m_view.speedCaption, &m_view.usedPort,
                           &m_view.usedSpeed})
        w->visible = false;
    m_view.connectHint.visible = true;
    m_view.noLinkNotice.visible = true;
    m_view.noLinkNotice.text = texts::NoLink;
}

void ConnectOperation::finish()
{
    m_view.frame.progress.hide();
    m_view.frame.processCaption.clear();
    m_exchange.op().stateChanged();
}

bool ConnectOperation::run()
{
    const PortChoice ports = choosePorts(m_arguments);
    // A bad port argument ends the connect before anything is opened or hidden.
    if (!ports.status) {
        m_exchange.op().inform(QString(), ports.status.message());
        return false;
    }

    m_view.connectButton.visible = false;
    m_view.factoryNumber.clear();
    for (WidgetState* w : {&m_view.fiscalState, &m_view.noLinkNotice, &m_view.linkText, &m_view.portCaption, &m_view.speedCaption,
                           &m_view.usedPort, &m_view.usedSpeed, &m_view.connectHint})
        w->visible = false;
    m_view.frame.processCaption = texts::Connecting;
    m_exchange.op().stateChanged();

    // An empty result means no port produced an answering register.
    if (m_scanner.findRegister(ports.ports).isEmpty()) {
        notFound();
        finish();
        return false;
    }

    Status closed;
    // Every table is closed even when an earlier one fails; the failures are gathered into one
    // status.
    for (store::Table* t : {&m_tables.goods(), &m_tables.dept(), &m_tables.param(), &m_tables.mesg(),
                            &m_tables.cashiers(), &m_tables.mfrParam()})
        closed.also(t->close());
    if (!closed) // the link goes on; what a table could not keep is said now
        m_exchange.op().inform(QString(), closed.message());
    m_view.frame.processCaption = texts::Initialising;
    m_progress = 0;
    // Shows the empty bar and pauses before the first command.
    advance(0);

    // Giving up in the connect's own steps leaves the program unconnected, with the connect
    // button back, rather than half-connected with no way to retry.
    if (!readConfiguration()) {
        notFound();
        finish();
        return false;
    }
    advance(2);
    applyTaxGroupRows(m_view, m_state.EcrConfig);
    computeDeptLengths();
    advance(1);

    if (!readVersion()) {
        notFound();
        finish();
        return false;
    }
    // Identified but unknown firmware: the connect returns true, yet no data controls are usable.
    if (!isKnownVersion(m_state.EcrVersion)) {
        m_view.linkText.text = texts::UnknownVersion;
        m_view.linkText.visible = true;
        m_view.dataControlsEnabled = false;
        finish();
        return true;
    }
    m_view.dataControlsEnabled = true;
    showVersionControls();

    advance(25);
    m_identification.readAccessSettings();
    advance(15);
    m_identification.readFactoryNumber();
    advance(15);

    if (isExtendedVersion(m_state.EcrVersion))
        m_configurator.readBarcodeSettings(Routine, AckMode::EveryTry);
    advance(5);
    // The barcode field is 18 wide with LongBarcodes set after the barcode read, otherwise 13.
    if (const Status sized = m_tables.goods().setFieldLength("SH_KOD", m_state.LongBarcodes ? 18 : 13); !sized)
        m_exchange.op().inform(QString(), sized.message());

    m_state.EcrModel = m_identification.readModel();
    m_view.linkText.text = texts::LinkEstablished + m_state.EcrModel;
    // Models 600.01 and 600.04 get the 510 report item disabled.
    const bool no510 = m_state.EcrModel == QStringLiteral("600.01") || m_state.EcrModel == QStringLiteral("600.04");
    m_view.report510Item.enabled = !no510;

    m_identification.readReportState();
    m_view.connectHint.visible = false;
    for (WidgetState* w : {&m_view.linkText, &m_view.portCaption, &m_view.speedCaption, &m_view.usedPort, &m_view.usedSpeed,
                           &m_view.fiscalState})
        w->visible = true;
    finish();
    return true;
}

} // namespace tw::link
