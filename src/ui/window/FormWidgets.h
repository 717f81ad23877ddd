#pragma once

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tw::ui {

class DiagnosticsPanelWidget;
class RadioGroup;

// The controls of the main window's client area that its code works with, as the layout made
// them. The window and its panels reach a control through these, never by its object name.

// "Операции с данными". Its rows run goods, departments, parameters, all data.
struct OperationsWidgets
{
    QGroupBox* group = nullptr;
    RadioGroup* receiveChoice = nullptr;
    RadioGroup* transferChoice = nullptr;
    std::array<QPushButton*, 4> receiveButtons{};
    std::array<QLabel*, 4> receiveLabels{};
    std::array<QPushButton*, 4> transferButtons{};
    std::array<QLabel*, 4> transferLabels{};
    QLabel* sourceFolderCaption = nullptr;
    QLineEdit* sourceFolderField = nullptr;
    QLabel* destinationFolderCaption = nullptr;
    QLineEdit* destinationFolderField = nullptr;
    QCheckBox* oemCheck = nullptr;
    QCheckBox* previewCheck = nullptr;
};

// "Связь с ЭККА".
struct LinkWidgets
{
    QGroupBox* group = nullptr;
    QPushButton* connectButton = nullptr;
};

// "Параметры ЭККА" and "НАЛОГИ".
struct ParamWidgets
{
    QGroupBox* paramsGroup = nullptr;
    QLineEdit* serviceCodeField = nullptr;
    QCheckBox* copyPrintToPcCheck = nullptr;
    QCheckBox* printerOffCheck = nullptr;
    QCheckBox* powerSavingCheck = nullptr;
    QCheckBox* shortReceiptIntervalCheck = nullptr;
    QCheckBox* messagesToJournalCheck = nullptr;
    QGroupBox* taxesGroup = nullptr;
    // By tax group, first to fourth.
    std::array<QLineEdit*, 4> vatRateFields{};
    std::array<QLineEdit*, 4> levyRateFields{};
    RadioGroup* taxKindChoice = nullptr;
    RadioGroup* salesChoice = nullptr;
    QCheckBox* onlineEventsCheck = nullptr;
    QCheckBox* discountsInGoodsReportCheck = nullptr;
};

// "Наценки" or "Скидки": a group on its own raised panel.
struct MarkupOrDiscountWidgets
{
    QFrame* panel = nullptr;
    QGroupBox* group = nullptr;
    QCheckBox* forbiddenCheck = nullptr;
    QLabel* rateCaption = nullptr;
    QLineEdit* rateField = nullptr;
    QLabel* percentLabel = nullptr;
};

// The messages, cashiers and factory settings lists, one shown at a time.
struct ListWidgets
{
    RadioGroup* choice = nullptr;
    QFrame* titlePanel = nullptr;
    QLabel* title = nullptr;
    QTableView* messagesGrid = nullptr;
    // The strip with the number of cashiers above the cashiers grid.
    QFrame* cashierCountPanel = nullptr;
    QLabel* cashierCountCaption = nullptr;
    QLineEdit* cashierCountField = nullptr;
    QLabel* cashiersMaxCaption = nullptr;
    QTableView* cashiersGrid = nullptr;
    QTableView* factoryGrid = nullptr;
};

// The goods and departments grids.
struct GridWidgets
{
    QTableView* goodsGrid = nullptr;
    QTableView* departmentsGrid = nullptr;
};

// The diagnostics panels over the goods, the departments, the parameters and the lists.
struct DiagnosticsWidgets
{
    DiagnosticsPanelWidget* goods = nullptr;
    DiagnosticsPanelWidget* departments = nullptr;
    DiagnosticsPanelWidget* params = nullptr;
    DiagnosticsPanelWidget* lists = nullptr;
};

// The line under the grids: the active section and the cancel button.
struct FrameWidgets
{
    QLabel* activeSection = nullptr;
    QPushButton* cancelButton = nullptr;
};

struct FormWidgets
{
    OperationsWidgets operations;
    LinkWidgets link;
    ParamWidgets params;
    MarkupOrDiscountWidgets markups;
    MarkupOrDiscountWidgets discounts;
    ListWidgets lists;
    GridWidgets grids;
    DiagnosticsWidgets diagnostics;
    FrameWidgets frame;
};

} // namespace tw::ui
