#pragma once

#include "resources/LinkTexts.h"

#include <QString>
#include <QStringList>
#include <array>

namespace tw::link {

// One control of the main window as the link leaves it; the window mirrors it onto the widget
// of the same object name.
struct WidgetState
{
    bool visible = true;
    bool enabled = true;
    QString text;
    QString hint; // tool tip

    static WidgetState hidden()
    {
        WidgetState w;
        w.visible = false;
        return w;
    }
    static WidgetState disabled()
    {
        WidgetState w;
        w.enabled = false;
        return w;
    }
    static WidgetState labelled(const QString& text)
    {
        WidgetState w;
        w.text = text;
        return w;
    }
    bool operator==(const WidgetState&) const = default;
};

struct ColourState
{
    int red = 245;
    int green = 0;
    int blue = 0;
    bool operator==(const ColourState&) const = default;
};

// A progress bar: its range and position, and whether it is shown.
struct ProgressState
{
    bool visible = false;
    int minimum = 0;
    int maximum = 0;
    int position = 0;

    void show(int position_, int minimum_, int maximum_)
    {
        visible = true;
        position = position_;
        minimum = minimum_;
        maximum = maximum_;
    }
    void hide() { *this = ProgressState(); }
    bool operator==(const ProgressState&) const = default;
};

// The frame of the main window that every operation writes to: the status line, the process
// caption, the progress bars and the cancel button.
struct FrameView
{
    // Status line StatusBar1: a text and an on/off state; the text is kept while the line is off.
    QString statusText;
    bool statusOn = false;
    QString processCaption;             // process caption; empty when hidden
    ProgressState progress;  // the progress of the operation running
    ProgressState goodsProgress;  // the goods read and write, beside the goods grid
    WidgetState cancelButton = WidgetState::hidden(); // "Cancel"

    void setStatus(const QString& text)
    {
        statusText = text;
        statusOn = true;
    }

    bool operator==(const FrameView&) const = default;
};

// The parts of the main window that connecting, configuring and supervising the link change,
// and the frame every layer writes to. This is their only home: the parameter panel, the data
// set save and the listings read the factory number, the bar-code width and the tax rows here.
// Start values are those of a window before the first connection.
struct LinkView
{
    FrameView frame;

    // Connection group and labels.
    WidgetState connectButton;                        // "Установить соединение"
    // The factory number of the register connected or of the data set loaded; its field only shows it.
    QString factoryNumber;
    WidgetState fiscalState = WidgetState::hidden();       // fiscal state
    WidgetState noLinkNotice = WidgetState::hidden();       // "нет связи"
    WidgetState linkText = WidgetState::hidden();        // link text
    WidgetState portCaption = WidgetState::hidden();       // "Com-порт"
    WidgetState speedCaption = WidgetState::hidden();       // "Скорость"
    WidgetState usedPort = WidgetState::hidden();         // port (device actually used)
    WidgetState usedSpeed = WidgetState::hidden();         // speed
    WidgetState connectHint;                         // instructions
    WidgetState scanPort = WidgetState::hidden();       // port being scanned
    WidgetState scanSpeed = WidgetState::hidden();       // speed being scanned
    WidgetState versionText = WidgetState::hidden();        // "версия = ..."
    WidgetState reportsOwed = WidgetState::hidden();        // reports owed
    WidgetState reportsMenu = WidgetState::disabled();// menu "Отчеты"
    WidgetState report510Item;                          // report menu item "510"
    WidgetState barcodeWidth = WidgetState::hidden();       // bar-code width, with "Штрих-код:"

    // Tax groups: the row captions; each caption's visibility is its whole row's (caption, VAT
    // rate field, "%" sign), shown or hidden as one.
    std::array<WidgetState, 4> taxGroupLabels{{WidgetState::labelled(texts::TaxGroupLabel.arg(1)),
                                                WidgetState::labelled(texts::TaxGroupLabel.arg(2)),
                                                WidgetState::labelled(texts::TaxGroupLabel.arg(3)),
                                                WidgetState::labelled(texts::TaxGroupLabel.arg(4))}};

    // Version-dependent controls; the extended ones stay hidden until a register shows it has them.
    bool extendedControlsVisible = false; // salesBy, onlineEventsToPc, discountsInGoodsReport
    bool levyTaxKindOffered = true;       // third item "НДСвлж+Сб" of taxKind
    bool levyRateFieldsEnabled = true;    // levyRate1, levyRate2, levyRate3, levyRate4; by firmware
                                          // and the kind of taxation
    bool deptSalesColumnsVisible = true;  // the departments grid's sold and paid-out columns
    bool dataControlsEnabled = true;      // the lists, parameter groups, grids, goods
                                          // diagnostics and the data buttons
    QString rateMask;                     // markupRate and discountRate
    QStringList deptTaxPickList;       // column 4 of the departments grid

    // Supervision: the pulsing section caption and whether the register is heard.
    ColourState sectionPulse;

    bool operator==(const LinkView&) const = default;
};

} // namespace tw::link
