/*
 * Carries whole-register reads and writes over an EcrSession. readAll and readParts both go
 * through readData, which takes the parameters, then the departments, then the goods, and gathers
 * the names of failed parts into one status line. writeAll sends the parameters, the departments
 * and the goods of a range, moving a progress bar by fixed steps, and judges success by the write
 * errors left in the window's diagnostics. Every exchange with the register runs inside a
 * SupervisionPause block, and showLinkBack is called only after that block has ended the pause.
 */
#include "exchange/AllData.h"

#include "exchange/goods/ArticleRange.h"
#include "exchange/goods/ReadDepartments.h"
#include "exchange/goods/ReadGoods.h"
#include "exchange/goods/WriteDepartments.h"
#include "exchange/goods/WriteGoods.h"
#include "exchange/params/CashierReader.h"
#include "exchange/params/FactorySettings.h"
#include "exchange/params/MessageReader.h"
#include "exchange/params/ParamReader.h"
#include "exchange/params/ParamWriter.h"
#include "exchange/session/EcrSession.h"
#include "link/EcrConfigurator.h"
#include "link/VersionGroups.h"
#include "resources/ExchangeTexts.h"

namespace tw::exchange {

namespace ta = texts::all;

namespace {

// The failed parts of a read, named in the order of reading.
class ErrorList
{
public:
    // Each Text pair holds one form for the first failed part and another for every later one, so
    // the appended names read as one list.
    void add(const Text (&names)[2]) { m_text += names[m_text.isEmpty() ? 0 : 1]; }
    bool isEmpty() const { return m_text.isEmpty(); }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// Reads the register's configuration again into the session's state and tables; it runs only on
// extended versions, before a parameter read and after parameters are sent.
void rereadConfiguration(EcrSession& session)
{
    link::EcrConfigurator(session.exchange, session.state, session.tables, session.window.link).readConfiguration();
}

// Clears every write error flag, restores all four diagnostics panels and reports the change
// through stateChanged.
void clearWriteErrors(EcrSession& session)
{
    WindowState& v = session.window;
    v.diagnostics.errors.clear();
    for (DiagnosticsPanel* panel : {&v.diagnostics.goodsPanel, &v.diagnostics.departmentsPanel, &v.diagnostics.parametersPanel, &v.diagnostics.listsPanel})
        panel->restore();
    session.stateChanged();
}

// The reading of readAll and readParts; with `confirm` a part whose table holds data is read
// only when the operator agrees to overwrite it.
bool readData(EcrSession& session, DataParts parts, bool confirm)
{
    // When checkLink refuses, nothing is read and neither the caption nor the status line changes;
    // writeAll makes the same check with true.
    if (!session.checkLink(false))
        return false;
    WindowState& v = session.window;
    ErrorList errors;
    if (parts.params) {
        startParamReadListing(v.diagnostics);
        session.setProcessCaption(ta::kReadingParams);
        {
            // The pause lives in its own block so that supervision is running again when
            // showLinkBack is called.
            link::SupervisionPause pause(session.supervisor);
            if (link::isExtendedVersion(session.state.EcrVersion))
                rereadConfiguration(session);
            // The four reads run one after another even when an earlier one fails; each failure
            // only adds its name to the list.
            if (!readMessages(session))
                errors.add(ta::kMessages);
            if (!readParametersAndTaxes(session))
                errors.add(ta::kParams);
            if (!readCashiers(session))
                errors.add(ta::kCashiers);
            if (!readFactorySettings(session))
                errors.add(ta::kFactory);
        }
        session.supervisor.showLinkBack();
        // These flags are reset whatever the reads returned, so failure marks from an earlier
        // write no longer show.
        v.diagnostics.errors.parametersFailed = v.diagnostics.errors.messagesFailed =
            v.diagnostics.errors.cashiersFailed = false;
    }
    // A part is read when it was asked for and either no confirmation is wanted, its table is not
    // open, or the operator agrees; readAll with an open department table asks, readParts never
    // asks.
    auto wanted = [&](bool part, store::Table& table, const QString& caption, const QString& question) {
        return part && (!confirm || !table.isOpen() || session.op().askYesNo(caption, question));
    };

    // The caption is set even when the departments are skipped, and the goods caption replaces it
    // right after.
    session.setProcessCaption(texts::gd::kReadingDepts);
    if (wanted(parts.departments, session.tables.dept(), texts::gd::kReadCaption, texts::gd::kDeptOverwrite)) {
        v.diagnostics.errors.departmentsFailed = false;
        {
            link::SupervisionPause pause(session.supervisor);
            if (!readDepartmentTable(session))
                errors.add(ta::kDepts);
        }
        session.supervisor.showLinkBack();
    }

    session.setProcessCaption(texts::gd::kReadingGoods);
    if (wanted(parts.goods, session.tables.goods(), ta::kGoodsReadCaption, texts::gd::kGoodsOverwrite)) {
        v.diagnostics.errors.goodsFailed = false;
        // All goods from article 1 to the register's artQnt are read, and the grid's range texts
        // are set to match: artQnt 500 gives "1" and "500".
        const int last = session.state.EcrConfig.artQnt;
        v.grids.firstArticleText = QStringLiteral("1");
        v.grids.lastArticleText = QString::number(last);
        {
            link::SupervisionPause pause(session.supervisor);
            if (!readGoodsRange(session, 1, last))
                errors.add(ta::kGoods);
        }
        session.supervisor.showLinkBack();
    }
    session.setStatus(errors.isEmpty() ? ta::kAllRead : ta::kReadErrors + errors.text());
    session.setProcessCaption(QString());
    // Parts that were skipped count as no failure, so declining every overwrite still returns
    // true.
    return errors.isEmpty();
}

} // namespace

bool readAll(EcrSession& session)
{
    // A default DataParts has all three parts set, and confirm is on.
    return readData(session, DataParts{}, true);
}

bool readParts(EcrSession& session, DataParts parts)
{
    return readData(session, parts, false);
}

bool writeAll(EcrSession& session, ArticleRange goodsRange)
{
    if (!session.checkLink(true))
        return false;
    store::WorkingTables& tables = session.tables;
    // Both tables must be open; the message names each closed one on its own line, joined by
    // single carriage returns.
    if (!tables.goods().isOpen() || !tables.dept().isOpen()) {
        QString message = ta::kNoDataToWrite;
        if (!tables.goods().isOpen())
            message += u'\r' + ta::kForGoods;
        if (!tables.dept().isOpen())
            message += u'\r' + ta::kForDepts;
        session.op().inform(QString(), message);
        return false;
    }
    // Errors are cleared first so that what stands after the write comes only from this write.
    clearWriteErrors(session);
    WindowState& v = session.window;
    // An edit the operator left in the goods grid is posted here; one the table refuses stops
    // the write before anything goes to the register.
    if (const Status posted = tables.goods().first(); !posted) {
        session.op().inform(QString(), posted.message());
        return false;
    }
    // The bar spans the width of the goods range plus 150, the sum of the fixed steps 25, 25, 50
    // and 50 taken around parameters and departments: the range 1..500 gives 499 + 150 = 649, and
    // a reversed range is clamped to 0, giving 150.
    const int span = std::max(0, goodsRange.last - goodsRange.first) + 150;
    int progress = 0;
    // Progress only grows: each call adds its steps and reports the total against 0..span.
    auto advance = [&](int steps) {
        progress += steps;
        session.setProgress(progress, 0, span);
    };
    advance(0);

    session.setProcessCaption(ta::kWritingParams);
    advance(25);
    {
        link::SupervisionPause pause(session.supervisor);
        sendParameters(session);
        if (link::isExtendedVersion(session.state.EcrVersion)) {
            // After parameters are sent to an extended version, its configuration and factory
            // settings are read back into the session.
            rereadConfiguration(session);
            readFactorySettings(session);
        }
    }
    advance(25);
    session.supervisor.showLinkBack();

    session.setProcessCaption(texts::gd::kWritingDepts);
    advance(50);
    {
        link::SupervisionPause pause(session.supervisor);
        sendAndVerifyDepartments(session);
    }
    advance(50);
    session.supervisor.showLinkBack();

    session.setProcessCaption(texts::gd::kWritingGoods);
    {
        link::SupervisionPause pause(session.supervisor);
        sendAndVerifyGoods(session, goodsRange);
    }
    // The bar is hidden and the caption cleared before the link is shown again.
    session.hideProgress();
    session.setProcessCaption(QString());
    session.supervisor.showLinkBack();

    // Success is decided by the error flags the send-and-verify steps leave in the diagnostics,
    // not by return values.
    if (v.diagnostics.errors.any())
        return false;
    session.setStatus(ta::kAllWritten);
    // After a clean write the panels are restored once more.
    clearWriteErrors(session);
    return true;
}

} // namespace tw::exchange
