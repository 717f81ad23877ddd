#pragma once

#include <QLatin1StringView>

// The object names of the main window's widgets and menu items, as the form has always called
// them: the layout gives them, and whoever finds a control by name (the binding of the window
// state, the tests, screen readers' scripts) takes it from here, so a misspelt name does not
// compile. The window's own code reaches its controls through FormWidgets and names things by
// what they are.
namespace tw::ui::names {

inline constexpr char mainWindow[] = "TForm1"; // the main window
inline constexpr char mainMenu[] = "MainMenu1"; // the menu bar
inline constexpr char searchMenu[] = "N5"; // "Поиск"
inline constexpr char searchItem[] = "N6"; // "Поиск" (F2)
inline constexpr char searchByValueItem[] = "N1"; // the goods grid's "Поиск по значению"
inline constexpr char versionItem[] = "N4"; // "Версия"
inline constexpr char reportsMenu[] = "N2"; // "Отчеты"
inline constexpr char report501Item[] = "N5011"; // report 501
inline constexpr char report502Item[] = "N5021"; // report 502
inline constexpr char report503Item[] = "N5031"; // report 503
inline constexpr char report510Item[] = "N5101"; // report 510
inline constexpr char errorsMenu[] = "N3"; // "Ошибки"
inline constexpr char errorsViewItem[] = "N7"; // "Просмотр" (F4)
inline constexpr char exitItem[] = "N9"; // "Выход"
inline constexpr char topPanel[] = "Panel5"; // the raised panel of operations and link
inline constexpr char operationsGroup[] = "GroupBox6"; // "Операции с данными"
inline constexpr char receiveChoice[] = "RadioGroup2"; // "Прием": from the register, a folder or new
inline constexpr char transferChoice[] = "RadioGroup3"; // "Передача": to the register, a folder or the printer
inline constexpr char receiveGoodsButton[] = "Button5";
inline constexpr char receiveGoodsLabel[] = "Label58";
inline constexpr char receiveDepartmentsButton[] = "Button1";
inline constexpr char receiveDepartmentsLabel[] = "Label57";
inline constexpr char receiveParamsButton[] = "Button6";
inline constexpr char receiveParamsLabel[] = "Label56";
inline constexpr char receiveAllButton[] = "Button7";
inline constexpr char receiveAllLabel[] = "Label59";
inline constexpr char transferGoodsButton[] = "Button10";
inline constexpr char transferGoodsLabel[] = "Label66";
inline constexpr char transferDepartmentsButton[] = "Button4";
inline constexpr char transferDepartmentsLabel[] = "Label65";
inline constexpr char transferParamsButton[] = "Button3";
inline constexpr char transferParamsLabel[] = "Label64";
inline constexpr char transferAllButton[] = "Button8";
inline constexpr char transferAllLabel[] = "Label60";
inline constexpr char sourceFolderCaption[] = "Label2";
inline constexpr char sourceFolderField[] = "Edit4";
inline constexpr char destinationFolderCaption[] = "Label5";
inline constexpr char destinationFolderField[] = "Edit5";
inline constexpr char oemCheck[] = "CheckBox26"; // "OEM-код"
inline constexpr char previewCheck[] = "CheckBox6"; // "просмотр"
inline constexpr char linkGroup[] = "GroupBox7"; // "Связь с ЭККА"
inline constexpr char connectButton[] = "Button9"; // "Установить соединение"
inline constexpr char connectHint[] = "Label3"; // the instructions until a register is found
inline constexpr char linkText[] = "Label4";
inline constexpr char portCaption[] = "Label35";
inline constexpr char portField[] = "Edit6";
inline constexpr char speedCaption[] = "Label36";
inline constexpr char speedField[] = "Edit9";
inline constexpr char versionText[] = "Label7";
inline constexpr char noLinkNotice[] = "Label20";
inline constexpr char scanPort[] = "Label32";
inline constexpr char scanSpeed[] = "Label33";
inline constexpr char processCaption[] = "Label69";
inline constexpr char progressBar[] = "ProgressBar2"; // the progress of the operation running
inline constexpr char reportsOwed[] = "Label6";
inline constexpr char paramsGroup[] = "GroupBox1"; // "Параметры ЭККА"
inline constexpr char paramsOrigin[] = "Label43";
inline constexpr char factoryNumberCaption[] = "Label8";
inline constexpr char factoryNumberField[] = "Edit1";
inline constexpr char serviceCodeCaption[] = "Label9";
inline constexpr char serviceCodeField[] = "Edit2";
inline constexpr char copyPrintToPcCheck[] = "CheckBox1";
inline constexpr char printerOffCheck[] = "CheckBox2";
inline constexpr char powerSavingCheck[] = "CheckBox3";
inline constexpr char shortReceiptIntervalCheck[] = "CheckBox24";
inline constexpr char messagesToJournalCheck[] = "CheckBox25";
inline constexpr char fiscalState[] = "Label31";
inline constexpr char barcodeCaption[] = "Label49";
inline constexpr char barcodeWidth[] = "Label50";
inline constexpr char taxesGroup[] = "GroupBox2"; // "НАЛОГИ"
inline constexpr char taxesOrigin[] = "Label46";
inline constexpr char taxGroup1Label[] = "Label14";
inline constexpr char taxGroup2Label[] = "Label15";
inline constexpr char taxGroup3Label[] = "Label16";
inline constexpr char taxGroup4Label[] = "Label17";
inline constexpr char vatRate1Field[] = "MaskEdit2";
inline constexpr char vatRate2Field[] = "MaskEdit3";
inline constexpr char vatRate3Field[] = "MaskEdit4";
inline constexpr char vatRate4Field[] = "MaskEdit5";
inline constexpr char percent1Label[] = "Label25";
inline constexpr char percent2Label[] = "Label26";
inline constexpr char percent3Label[] = "Label27";
inline constexpr char percent4Label[] = "Label28";
inline constexpr char levyRate1Field[] = "MaskEdit1";
inline constexpr char levyRate2Field[] = "MaskEdit7";
inline constexpr char levyRate3Field[] = "MaskEdit8";
inline constexpr char levyRate4Field[] = "MaskEdit10";
inline constexpr char taxKindChoice[] = "RadioGroup1";
inline constexpr char salesChoice[] = "RadioGroup4";
inline constexpr char onlineEventsCheck[] = "CheckBox7";
inline constexpr char discountsInGoodsReportCheck[] = "CheckBox8";
inline constexpr char markupsPanel[] = "Panel8";
inline constexpr char markupsGroup[] = "GroupBox5"; // "Наценки"
inline constexpr char markupsForbiddenCheck[] = "CheckBox4";
inline constexpr char markupRateField[] = "MaskEdit6";
inline constexpr char markupRateCaption[] = "Label24";
inline constexpr char markupPercentLabel[] = "Label29";
inline constexpr char discountsPanel[] = "Panel9";
inline constexpr char discountsGroup[] = "GroupBox3"; // "Скидки"
inline constexpr char discountsForbiddenCheck[] = "CheckBox5";
inline constexpr char discountRateField[] = "MaskEdit9";
inline constexpr char discountRateCaption[] = "Label18";
inline constexpr char discountPercentLabel[] = "Label19";
inline constexpr char listChoice[] = "RadioGroup5"; // messages, cashiers or factory settings
inline constexpr char listTitlePanel[] = "Panel23";
inline constexpr char listTitle[] = "Label45";
inline constexpr char listsOrigin[] = "Label44";
inline constexpr char messagesGrid[] = "DBGrid3";
inline constexpr char cashierCountCaption[] = "Label21";
inline constexpr char cashierCountField[] = "Edit26";
inline constexpr char cashiersMaxCaption[] = "Label70";
inline constexpr char cashiersGrid[] = "DBGrid4";
inline constexpr char factoryGrid[] = "DBGrid5";
inline constexpr char goodsCaption[] = "Label12";
inline constexpr char goodsOrigin[] = "Label47";
inline constexpr char firstArticleCaption[] = "Label61";
inline constexpr char firstArticleField[] = "Edit7";
inline constexpr char lastArticleCaption[] = "Label62";
inline constexpr char lastArticleField[] = "Edit8";
inline constexpr char goodsGrid[] = "DBGrid1";
inline constexpr char goodsProgressBar[] = "ProgressBar1";
inline constexpr char departmentsCaption[] = "Label13";
inline constexpr char departmentsOrigin[] = "Label48";
inline constexpr char departmentsGrid[] = "DBGrid2";
inline constexpr char goodsDiagnostics[] = "Panel14";
inline constexpr char goodsDiagnosticsMemo[] = "Memo1";
inline constexpr char goodsDiagnosticsButton[] = "Button11";
inline constexpr char verificationProgressBar[] = "ProgressBar3";
inline constexpr char goodsDiagnosticsTitle[] = "Label76";
inline constexpr char departmentsDiagnostics[] = "Panel19";
inline constexpr char departmentsDiagnosticsMemo[] = "Memo2";
inline constexpr char departmentsDiagnosticsButton[] = "Button12";
inline constexpr char paramsDiagnostics[] = "Panel21";
inline constexpr char paramsDiagnosticsMemo[] = "Memo3";
inline constexpr char paramsDiagnosticsButton[] = "Button2";
inline constexpr char listsDiagnostics[] = "Panel20";
inline constexpr char listsDiagnosticsMemo[] = "Memo4";
inline constexpr char listsDiagnosticsButton[] = "Button13";
inline constexpr char activeSectionCaption[] = "Label71";
inline constexpr char activeSection[] = "Label72";
inline constexpr char sectionKeyCaption[] = "Label73";
inline constexpr char cancelButton[] = "BitBtn1";
inline constexpr char statusLine[] = "StatusBar1";

// The dialogs' own controls.
namespace range {
inline constexpr char explanation[] = "Label1";
inline constexpr char proceedButton[] = "Button1";
} // namespace range
namespace destination {
inline constexpr char pathField[] = "Edit1";
} // namespace destination
namespace search {
inline constexpr char prompt[] = "Label3";
inline constexpr char valueField[] = "Edit1";
inline constexpr char rangeStartField[] = "Edit2";
inline constexpr char rangeEndField[] = "Edit3";
inline constexpr char hint[] = "Label1";
inline constexpr char cancelHint[] = "Label2";
} // namespace search

// A name as a string, for setObjectName() and findChild().
inline QLatin1StringView of(const char* name)
{
    return QLatin1StringView(name);
}

} // namespace tw::ui::names
