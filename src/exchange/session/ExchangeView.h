#pragma once

#include <QString>
#include <QStringList>
#include <atomic>

#include "store/DataOrigin.h"

namespace tw::exchange {

// One diagnostics panel of the main window: its memo lines and where it lies. The verifications
// fill the memo; the window mirrors placement and lines.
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
};

// The parts of the main window that the exchange operations (reading, writing, verifying,
// folders, reports) change. The window binds its widgets to these; the command line prints
// what it needs; tests read them.
struct ExchangeView
{
    // Status line: a text and an on/off state; the text is kept while the line is off.
    QString statusText;
    bool statusOn = false;

    QString Label69; // process caption; empty when hidden

    // Progress bars of the goods read and write; maximum 0 means hidden.
    int progressMinimum = 0;
    int progressMaximum = 0;
    int progressPosition = 0;

    // Diagnostics panels and their memos.
    DiagnosticsPanel Memo1; // goods (Panel14)
    DiagnosticsPanel Memo2; // departments (Panel19)
    DiagnosticsPanel Memo3; // parameters and taxes (Panel21)
    DiagnosticsPanel Memo4; // cashiers and messages (Panel20)

    // Write-error flags.
    bool GoodsWriteErrors = false;
    bool DeptWriteErrors = false;
    bool ParamWriteErrors = false;
    bool MsgWriteErrors = false;
    bool CashierWriteErrors = false;

    // The cancel button BitBtn1 and the flag it sets; set from the window while an operation
    // runs on the worker, so it is atomic.
    bool BitBtn1Visible = false;
    QString BitBtn1Hint;
    std::atomic<bool> CancelRequested{false};

    // Article bounds of the goods table (lowest, highest; start values 9999 and 0) and the texts
    // of Edit7 ("с арт") and Edit8 ("по арт").
    int ArticleLow = 9999;
    int ArticleHigh = 0;
    QString Edit7;
    QString Edit8;

    // The article range chosen in the range dialog, as decimal texts.
    QString RangeFirst = QStringLiteral("0");
    QString RangeLast = QStringLiteral("0");

    // Data origins and their captions: Label47 goods, Label48 departments, Label43, Label44 and
    // Label46 parameters, messages/cashiers and taxes.
    store::DataOrigins origins;
    QString Label43;
    QString Label44;
    QString Label46;
    QString Label47;
    QString Label48;

    // Data set folders: the source path (Edit4), the destination path (Edit5) and the
    // "OEM-код" option (CheckBox26).
    QString Edit4;
    QString Edit5;
    bool CheckBox26 = false;

    // False where nobody watches the window (command line, tests): the pauses that only leave a
    // text on screen for the operator to read are skipped.
    bool operatorPauses = true;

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

    // Goods and departments exchange: the grids' data sources while a write runs, the goods
    // diagnostics title Label76 (empty: the panel's own title), the verification progress bar
    // ProgressBar3 (maximum 0: hidden) and the departments grid showing dept_control.
    bool DataSource1Enabled = true;
    bool DBGrid2Enabled = true;
    bool DBGrid2ShowsControl = false;
    QString Label76;
    int progress3Minimum = 0;
    int progress3Maximum = 0;
    int progress3Position = 0;
};

} // namespace tw::exchange
