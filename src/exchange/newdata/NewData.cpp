/*
 * Prepares fresh data for a connected register. Factory settings are read first when mfr_param is
 * not open, since the fills take depQnt and taxCods from session.state.EcrConfig. The department
 * table is refilled with one row per department, and the goods table with a single article 1. Each
 * fill asks before replacing a table that is open. newDataSet clears every error flag and runs
 * both fills. newParameters reads the parameters and marks them new whatever the read gave.
 */
#include "exchange/newdata/NewData.h"

#include "exchange/params/ParamReader.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "resources/ExchangeTexts.h"

namespace tw::exchange {

namespace tn = texts::fresh;

namespace {

bool registerConnected(EcrSession& session)
{
    if (session.state.established())
        return true;
    session.op().inform(QString(), tn::kConnectFirst);
    return false;
}

// The factory settings tell how many departments there are; read them when nobody has.
void ensureFactorySettings(EcrSession& session)
{
    if (!session.tables.mfrParam().isOpen())
        readParameters(session);
}

// Empties a working table, opening it first.
Status openEmpty(EcrSession& session, store::Table& table)
{
    // The first failing step's status is returned, so a table that cannot be opened is never
    // emptied.
    Status status = session.tables.openWorking(table);
    if (status)
        status = table.empty();
    return status;
}

bool fillNewDepartments(EcrSession& session)
{
    store::Table& dept = session.tables.dept();
    // A no leaves the open department table untouched and returns false.
    if (dept.isOpen() && !session.op().askYesNo(tn::kCaption, tn::kDeptReplace))
        return false;
    session.window.diagnostics.errors.departmentsFailed = false;
    session.window.diagnostics.departmentsPanel.restore();
    session.stateChanged();
    Status status = openEmpty(session, dept);
    const link::EcrConfigRecord& config = session.state.EcrConfig;
    // left(1) gives an empty group when taxCods is empty.
    const QByteArray firstGroup = config.taxCods.left(1);
    // At least one department, even for a register that reports none.
    const int count = std::max(config.depQnt, 1);
    // The loop stops at the first failing step, and that status is shown to the operator; depQnt 4
    // gives K_OTD 1..4, each with the first tax letter.
    for (int k = 1; k <= count && status; ++k) {
        status = dept.append();
        if (status)
            status = dept.setInteger("K_OTD", k);
        if (status)
            status = dept.setBytes("F_NLG", firstGroup);
        if (status)
            status = dept.post();
    }
    if (!status) {
        session.op().inform(QString(), status.message());
        return false;
    }
    rewind(dept);
    session.window.operations.setDeptOrigin(store::DataOrigin::New);
    session.stateChanged();
    return true;
}

bool fillNewGoods(EcrSession& session)
{
    store::Table& goods = session.tables.goods();
    if (goods.isOpen() && !session.op().askYesNo(tn::kCaption, tn::kGoodsReplace))
        return false;
    WindowState& v = session.window;
    v.diagnostics.errors.goodsFailed = false;
    v.diagnostics.goodsPanel.restore();
    session.stateChanged();
    // Both grid article texts become "1", so the range shown matches the single row.
    v.grids.firstArticleText = v.grids.lastArticleText = QStringLiteral("1");
    Status status = openEmpty(session, goods);
    // Article 1 is a stored row, which the goods grid shows for editing and the file holds.
    if (status)
        status = goods.append();
    if (status)
        status = goods.setInteger("ART", 1);
    if (status)
        status = goods.post();
    // flush writes the row out to the file before the origin is marked new.
    if (status)
        status = goods.flush();
    if (!status) {
        session.op().inform(QString(), status.message());
        return false;
    }
    v.operations.setGoodsOrigin(store::DataOrigin::New);
    session.stateChanged();
    return true;
}

} // namespace

bool newDepartments(EcrSession& session)
{
    if (!registerConnected(session))
        return false;
    ensureFactorySettings(session);
    return fillNewDepartments(session);
}

bool newGoods(EcrSession& session)
{
    if (!registerConnected(session))
        return false;
    ensureFactorySettings(session);
    return fillNewGoods(session);
}

bool newDataSet(EcrSession& session)
{
    if (!registerConnected(session))
        return false;
    WindowState& v = session.window;
    // All flags are cleared before the fills, so errors left from earlier data do not show against
    // the new set.
    v.diagnostics.errors.goodsFailed = v.diagnostics.errors.departmentsFailed = v.diagnostics.errors.parametersFailed = v.diagnostics.errors.messagesFailed = v.diagnostics.errors.cashiersFailed = false;
    ensureFactorySettings(session);
    // Both fills run even when the first returns false, and the result is true when either table
    // was prepared; the parameter origin becomes new in any case.
    const bool depts = fillNewDepartments(session);
    const bool goods = fillNewGoods(session);
    v.operations.setParamOrigin(store::DataOrigin::New);
    session.stateChanged();
    return depts || goods;
}

bool newParameters(EcrSession& session)
{
    // The read checks the link itself; the origin is new whatever came of it.
    const bool read = readParameters(session);
    session.window.operations.setParamOrigin(store::DataOrigin::New);
    session.stateChanged();
    return read;
}

} // namespace tw::exchange
