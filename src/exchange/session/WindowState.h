#pragma once

#include <QString>
#include <QStringList>

#include "ParamFields.h"
#include "link/LinkView.h"
#include "store/DataOrigin.h"

namespace tw::exchange {

// One diagnostics panel of the main window: its memo lines and where it lies. The verifications
// fill the memo; the window shows placement and lines.
struct DiagnosticsPanel
{
    QStringList lines;     // the memo, one entry per line
    bool inFront = false;  // brought in front of the grid or group it covers
    bool home = true;      // at its home placement (not shrunk to a strip)

    // Back to the resting place, behind the other controls.
    void restore()
    {
        home = true;
        inFront = false;
    }
    // Home placement, in front: the verification found errors.
    void show()
    {
        home = true;
        inFront = true;
    }

    bool operator==(const DiagnosticsPanel&) const = default;
};

// The write-error flags, one per kind of data; the menu "Ошибки" is enabled while any is set.
struct WriteErrors
{
    bool GoodsWriteErrors = false;
    bool DeptWriteErrors = false;
    bool ParamWriteErrors = false;
    bool MsgWriteErrors = false;
    bool CashierWriteErrors = false;

    bool any() const
    {
        return GoodsWriteErrors || DeptWriteErrors || ParamWriteErrors || MsgWriteErrors || CashierWriteErrors;
    }
    void clear() { *this = WriteErrors(); }
    bool operator==(const WriteErrors&) const = default;
};

// The four diagnostics panels and the flags that say which of them hold errors.
struct DiagnosticsView
{
    DiagnosticsPanel Memo1; // goods (Panel14)
    DiagnosticsPanel Memo2; // departments (Panel19)
    DiagnosticsPanel Memo3; // parameters and taxes (Panel21)
    DiagnosticsPanel Memo4; // cashiers and messages (Panel20)
    WriteErrors errors;

    bool operator==(const DiagnosticsView&) const = default;
};

// The operations panel and the origin captions of the data it moved.
struct OperationsView
{
    // Data set folders as last used: the source (Edit4), the destination (Edit5) and the
    // "OEM-код" option (CheckBox26). Shown only; the folder operations take their folder and
    // option as arguments.
    QString Edit4;
    QString Edit5;
    bool CheckBox26 = false;

    // Data origins and their captions: Label47 goods, Label48 departments, Label43, Label44 and
    // Label46 parameters, messages/cashiers and taxes.
    store::DataOrigins origins;
    QString Label43;
    QString Label44;
    QString Label46;
    QString Label47;
    QString Label48;

    void setGoodsOrigin(store::DataOrigin origin)
    {
        origins.GoodsOrigin = origin;
        Label47 = store::originCaption(origin);
    }
    void setDeptOrigin(store::DataOrigin origin)
    {
        origins.DeptOrigin = origin;
        Label48 = store::originCaption(origin);
    }
    void setParamOrigin(store::DataOrigin origin)
    {
        origins.ParamOrigin = origin;
        Label43 = Label44 = Label46 = store::originCaption(origin);
    }

    bool operator==(const OperationsView&) const = default;
};

// The goods and departments grids as the exchanges leave them.
struct GridsView
{
    // Article bounds of the goods table (lowest, highest; start values 9999 and 0) and the texts
    // of Edit7 ("с арт") and Edit8 ("по арт").
    int ArticleLow = 9999;
    int ArticleHigh = 0;
    QString Edit7;
    QString Edit8;

    // While a write runs: the goods grid's data source, the departments grid and whether it
    // shows dept_control; the goods diagnostics title Label76 (empty: the panel's own title) and
    // the verification progress bar ProgressBar3.
    bool DataSource1Enabled = true;
    bool DBGrid2Enabled = true;
    bool DBGrid2ShowsControl = false;
    QString Label76;
    link::ProgressState ProgressBar3;

    bool operator==(const GridsView&) const = default;
};

// Every control state the main window shows, each in exactly one place. The session owns it;
// the connection, the operations, the command line and the window read and write it here, and
// the window shows it through the binding table (WindowBindings). What the link layer also
// uses lives in its own part, `link`.
struct WindowState
{
    link::LinkView link;          // link group, frame, and what the connection sets elsewhere
    ParamFields params;           // parameters and taxes, cashier count
    OperationsView operations;    // data set folders, origin captions
    GridsView grids;              // goods and departments grids
    DiagnosticsView diagnostics;  // diagnostics panels and write-error flags

    link::FrameView& frame() { return link.frame; }
    const link::FrameView& frame() const { return link.frame; }

    bool operator==(const WindowState&) const = default;
};

} // namespace tw::exchange
