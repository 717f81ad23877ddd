#pragma once

#include <QString>
#include <QStringList>

#include "exchange/session/ParamFields.h"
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
    bool goodsFailed = false;
    bool departmentsFailed = false;
    bool parametersFailed = false;
    bool messagesFailed = false;
    bool cashiersFailed = false;

    bool any() const
    {
        return goodsFailed || departmentsFailed || parametersFailed || messagesFailed || cashiersFailed;
    }
    void clear() { *this = WriteErrors(); }
    bool operator==(const WriteErrors&) const = default;
};

// The four diagnostics panels and the flags that say which of them hold errors.
struct DiagnosticsView
{
    DiagnosticsPanel goodsPanel; // goods
    DiagnosticsPanel departmentsPanel; // departments
    DiagnosticsPanel parametersPanel; // parameters and taxes
    DiagnosticsPanel listsPanel; // cashiers and messages
    WriteErrors errors;

    bool operator==(const DiagnosticsView&) const = default;
};

// The operations panel and the origin captions of the data it moved.
struct OperationsView
{
    // Data set folders as last used: the source (sourceFolder), the destination (destinationFolder) and the
    // "OEM-код" option (oemCodePage). Shown only; the folder operations take their folder and
    // option as arguments.
    QString sourceFolder;
    QString destinationFolder;
    bool oemCodePage = false;

    // Data origins and their captions: goodsOriginCaption goods, deptOriginCaption departments, paramsOriginCaption, listsOriginCaption and
    // taxesOriginCaption parameters, messages/cashiers and taxes.
    store::DataOrigins origins;
    QString paramsOriginCaption;
    QString listsOriginCaption;
    QString taxesOriginCaption;
    QString goodsOriginCaption;
    QString deptOriginCaption;

    void setGoodsOrigin(store::DataOrigin origin)
    {
        origins.GoodsOrigin = origin;
        goodsOriginCaption = store::originCaption(origin);
    }
    void setDeptOrigin(store::DataOrigin origin)
    {
        origins.DeptOrigin = origin;
        deptOriginCaption = store::originCaption(origin);
    }
    void setParamOrigin(store::DataOrigin origin)
    {
        origins.ParamOrigin = origin;
        paramsOriginCaption = listsOriginCaption = taxesOriginCaption = store::originCaption(origin);
    }

    bool operator==(const OperationsView&) const = default;
};

// The goods and departments grids as the exchanges leave them.
struct GridsView
{
    // Article bounds of the goods table (lowest, highest; start values 9999 and 0) and the texts
    // of firstArticleText ("с арт") and lastArticleText ("по арт").
    int lowestArticle = 9999;
    int highestArticle = 0;
    QString firstArticleText;
    QString lastArticleText;

    // While a write runs: the departments grid and whether it shows dept_control; the goods
    // diagnostics title (empty: the panel's own title) and the verification progress bar.
    bool deptGridEnabled = true;
    bool deptGridShowsControl = false;
    QString goodsDiagnosticsTitle;
    link::ProgressState verificationProgress;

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
