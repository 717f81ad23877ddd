/*
 * Gathers the captions, hints, status texts and prompts of the main window, its panels, grids and
 * menus. Most are Text constants whose context names where they appear, and they are translated at
 * each use. A few are plain QStrings and are never translated: the title, the percent sign, the
 * PDF filter, the edit masks, the status joints and a list of letters. The same words under two
 * contexts, such as a group title and its section name, are separate translation entries and can
 * be translated differently. Placeholders are filled through Text::arg, and the + operators of
 * Text turn any mix of these into one QString.
 */
#pragma once

#include "resources/Text.h"

#include <QString>

#include "resources/ListingTexts.h"
#include <QStringList>

// Texts of the main window, its frame, panels and menu, exactly as the operator sees them.
// Line breaks inside messages are single carriage returns.
namespace tw::ui::texts {

// A plain QString, so the title is the same in every language; kStartFailedCaption below repeats
// the literal on its own.
inline const QString kApplicationTitle = QStringLiteral("Tillwright");
// The caption carries its version inside the source, so changing that part also changes the key
// its translation is found under.
inline constexpr Text kWindowCaption = TW_TEXT("MainWindow", "Программирование ЭККА  VELT-500.xx / VELT-600.xx    ( версия  2004.4.02 от 16.09.2013)");

// Operations panel.
inline constexpr Text kOperationsGroup = TW_TEXT("OperationsPanel", "Операции с данными");
// kReceive and kTransfer are the verbs. The lower-case texts after each read as their sources and
// destinations.
inline constexpr Text kReceive = TW_TEXT("OperationsPanel", "Прием");
inline constexpr Text kFromEcr = TW_TEXT("OperationsPanel", "из ЭККА");
inline constexpr Text kFromFolder = TW_TEXT("OperationsPanel", "из папки");
inline constexpr Text kNewData = TW_TEXT("OperationsPanel", "новые");
inline constexpr Text kTransfer = TW_TEXT("OperationsPanel", "Передача");
inline constexpr Text kToEcr = TW_TEXT("OperationsPanel", "в ЭККА");
inline constexpr Text kToFolder = TW_TEXT("OperationsPanel", "в папку");
inline constexpr Text kToPrinter = TW_TEXT("OperationsPanel", "на принтер");
// Row captions: one for each kind of data and one for all of it.
inline constexpr Text kGoodsRow = TW_TEXT("OperationsPanel", "товары");
inline constexpr Text kDeptRow = TW_TEXT("OperationsPanel", "отделы");
inline constexpr Text kParamRow = TW_TEXT("OperationsPanel", "параметры");
inline constexpr Text kAllRow = TW_TEXT("OperationsPanel", "все данные");
// kEmptyPathHint and kPathHintTail repeat this pair in another wording, with a capital letter and
// a colon in place of a dash. Each of the four is its own translation entry.
inline constexpr Text kFolderPathCaption = TW_TEXT("OperationsPanel", "путь к папке");
inline constexpr Text kFolderPathHint = TW_TEXT("OperationsPanel", "2-й щелчок  -  выбор папки");
inline constexpr Text kOem = TW_TEXT("OperationsPanel", "OEM-код");
// Both this hint and kOemStatus describe the same conversion from the Windows code page to OEM
// when copying to a folder.
inline constexpr Text kOemHint =
    TW_TEXT("OperationsPanel", "Выполнять преобразование при копировании в папку    ANSI-код  -->  OEM-код");
inline constexpr Text kOemStatus = TW_TEXT("OperationsPanel", "Выполнение перекодировки из \"Windows-кода\" --> в \"OEM-код\" при копировании данных в папку");
inline constexpr Text kPreview = TW_TEXT("OperationsPanel", "Просмотр");
inline constexpr Text kEmptyPathHint = TW_TEXT("OperationsPanel", "Путь к папке");
inline constexpr Text kPathHintTail = TW_TEXT("OperationsPanel", "2-й щелчок: выбор папки");
// Each status text is a head and a tail to be joined around the path. The source and destination
// versions differ only in their counts of spaces, which belong to the sources and so to the
// translation keys.
inline constexpr Text kSourcePathStatus = TW_TEXT("OperationsPanel", "Путь к папке:   ");
inline constexpr Text kSourcePathStatusTail = TW_TEXT("OperationsPanel", "       <Enter>  - выбрать папку");
inline constexpr Text kDestinationPathStatus = TW_TEXT("OperationsPanel", "Путь к папке:  ");
inline constexpr Text kDestinationPathStatusTail = TW_TEXT("OperationsPanel", "      <Enter>  - выбрать папку");
// Copies the listing's own constant, so both keep that file's context and source and share one
// translation entry.
inline constexpr Text kNothingToPrint = listings::texts::kNothingToPrint;
// Two lines, split by the carriage return inside the source.
inline constexpr Text kNoDefaultPrinter =
    TW_TEXT("OperationsPanel", "Принтер не найден: в системе не установлен принтер по умолчанию.\r"
                   "Отметьте \"Просмотр\", чтобы посмотреть список или сохранить его в PDF.");
// %1 is what was to be printed and %2 the printer's name.
inline constexpr Text kPrintFailed = TW_TEXT("OperationsPanel", "Не удалось напечатать \"%1\" на принтере \"%2\".");
// The ellipsis is a single character in the source, not three dots.
inline constexpr Text kSavePdf = TW_TEXT("OperationsPanel", "PDF…");
inline constexpr Text kSavePdfHint = TW_TEXT("OperationsPanel", "Сохранить список в файл PDF");
// A file-dialog filter, left untranslated.
inline const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");

// Link group.
inline constexpr Text kLinkGroup = TW_TEXT("LinkGroup", "Связь с ЭККА");
inline constexpr Text kConnect = TW_TEXT("LinkGroup", "Установить соединение");
inline constexpr Text kComPort = TW_TEXT("LinkGroup", "Com-порт");
inline constexpr Text kSpeed = TW_TEXT("LinkGroup", "Скорость");
inline constexpr Text kNoLink = TW_TEXT("LinkGroup", "нет связи");
// Names the button by its caption kConnect in quotes, so a change to one has to be carried over to
// the other by hand.
inline constexpr Text kConnectInstructions =
    TW_TEXT("LinkGroup", "Подключите ЭККА к Com-порту ПК, включите его и нажмите \"Установить соединение\"");

// Parameter groups and lists (their regions; the panels fill them).
inline constexpr Text kParamGroup = TW_TEXT("ParameterPanel", "Параметры ЭККА");
inline constexpr Text kTaxGroup = TW_TEXT("ParameterPanel", "НАЛОГИ");
inline constexpr Text kMarkups = TW_TEXT("ParameterPanel", "Наценки");
inline constexpr Text kDiscounts = TW_TEXT("ParameterPanel", "Скидки");
inline constexpr Text kProhibited = TW_TEXT("ParameterPanel", "запрещены");
inline constexpr Text kFactoryNumber = TW_TEXT("ParameterPanel", "№ ЭККА");
inline constexpr Text kServiceCode = TW_TEXT("ParameterPanel", "Сервисный код");
inline constexpr Text kBarcode = TW_TEXT("ParameterPanel", "Штрих-код:");
// Short column and choice labels; kPercent next to them is a plain string and is never translated.
inline constexpr Text kVatColumn = TW_TEXT("ParameterPanel", "НДС");
inline constexpr Text kLevyColumn = TW_TEXT("ParameterPanel", "Сборы");
inline constexpr Text kVatIncluded = TW_TEXT("ParameterPanel", "НДС влж");
inline constexpr Text kVatAdded = TW_TEXT("ParameterPanel", "НДС нлж");
inline constexpr Text kVatAndLevies = TW_TEXT("ParameterPanel", "НДСвлж+Сб");
inline const QString kPercent = QStringLiteral("%");
inline constexpr Text kRate = TW_TEXT("ParameterPanel", "Ставка");
inline constexpr Text kTaxKind = TW_TEXT("ParameterPanel", "Вид налога");
inline constexpr Text kSales = TW_TEXT("ParameterPanel", "Продажи");
inline constexpr Text kSalesByArticles = TW_TEXT("ParameterPanel", "Арт и коды");
inline constexpr Text kSalesByCodes = TW_TEXT("ParameterPanel", "По кодам");
// Longer forms of kFactoryNumber and kServiceCode.
inline constexpr Text kFactoryNumberHint = TW_TEXT("ParameterPanel", "Заводской № ЭККА");
// The text states that a code of 0 means none is asked for.
inline constexpr Text kServiceCodeHint = TW_TEXT("ParameterPanel", "Сервисный код доступа к командам (если 0 - то его ввод при наборе команд не потребуется)");

// The switches of "Параметры ЭККА" and the hidden ones of "НАЛОГИ": caption and hint.
inline constexpr Text kCopyToPc = TW_TEXT("ParameterSwitches", "копия печати --> ПК");
// Each switch has a short caption and a longer hint. Most captions write the arrow as "-->",
// kOnlineEvents writes "->", and neither kOnlineEvents nor kDiscountsInGoodsReport has a hint
// here.
inline constexpr Text kCopyToPcHint = TW_TEXT("ParameterSwitches", "Поток печати ЭККА дублируется через Com-порт на ПК");
inline constexpr Text kPrinterOff = TW_TEXT("ParameterSwitches", "отключить принтер");
inline constexpr Text kPrinterOffHint = TW_TEXT("ParameterSwitches", "Отключить принтер (для нефискализированного ЭККА)");
inline constexpr Text kPowerSaving = TW_TEXT("ParameterSwitches", "энергоэкономия");
// The one-minute idle time lives only in the wording; nothing in this file sets it.
inline constexpr Text kPowerSavingHint = TW_TEXT("ParameterSwitches", "Выключать ЭККА через 1 мин простоя");
inline constexpr Text kShortestInterval = TW_TEXT("ParameterSwitches", "min межчек интервал");
inline constexpr Text kShortestIntervalHint = TW_TEXT("ParameterSwitches", "Установить минимальный межчековый интервал");
inline constexpr Text kToJournal = TW_TEXT("ParameterSwitches", "сообщения --> журнал");
inline constexpr Text kToJournalHint =
    TW_TEXT("ParameterSwitches", "Конечное сообщение или Х-отчеты регистрировать в эл.журнале");
inline constexpr Text kOnlineEvents = TW_TEXT("ParameterSwitches", "OnLine-события -> ПК");
inline constexpr Text kDiscountsInGoodsReport = TW_TEXT("ParameterSwitches", "скидки/наценки --> отчет по товарам");

// Edit masks of the rate fields as the register's program writes them ("," stands for the
// system decimal separator, "9" an optional digit, "0" a required one).
inline const QString kTaxRateMask = QStringLiteral("!99,99;1; ");
// Following the legend above, the check mask requires a units digit and both decimals, while the
// edit mask leaves all four digits optional. So "5,5" fits the edit mask, but only "5,50" fits the
// check mask.
inline const QString kTaxRateCheckMask = QStringLiteral("!90,00;1; ");
// Two optional digits and no separator, for whole-number rates.
inline const QString kWholeRateMask = QStringLiteral("!99;1; ");
// Choice captions of the lists panel; kMessagesTitle is in capitals in its source and appears that
// way.
inline constexpr Text kMessagesChoice = TW_TEXT("ListsPanel", "Сообщения");
inline constexpr Text kCashiersChoice = TW_TEXT("ListsPanel", "Кассиры");
inline constexpr Text kFactoryChoice = TW_TEXT("ListsPanel", "ЗавУстановки");
inline constexpr Text kMessagesTitle = TW_TEXT("ListsPanel", "СООБЩЕНИЯ на ЧЕКЕ");
inline constexpr Text kCashierCount = TW_TEXT("ListsPanel", "Установлено к-во кассиров");

// Goods grid column titles.
inline constexpr Text kGoodsArticle = TW_TEXT("GoodsGrid", "Арт");
inline constexpr Text kGoodsName = TW_TEXT("GoodsGrid", "Наименование");
inline constexpr Text kGoodsPrice = TW_TEXT("GoodsGrid", "Цена");
inline constexpr Text kGoodsStock = TW_TEXT("GoodsGrid", "Остаток");
inline constexpr Text kGoodsDept = TW_TEXT("GoodsGrid", "Отд");
inline constexpr Text kGoodsBarcode = TW_TEXT("GoodsGrid", "Штрих-код");
inline constexpr Text kGoodsSingleSale = TW_TEXT("GoodsGrid", "1-п");
inline constexpr Text kGoodsQuantity = TW_TEXT("GoodsGrid", "Кол-во");
inline constexpr Text kGoodsAmount = TW_TEXT("GoodsGrid", "На сумму");
inline constexpr Text kGoodsTurnoverKind = TW_TEXT("GoodsGrid", "Тип");
// A short abbreviation, like the other column titles above it.
inline constexpr Text kErrorColumn = TW_TEXT("GoodsGrid", "Ош.");

// Goods grid status texts, by column.
inline constexpr Text kStatusArticle = TW_TEXT("GoodsGrid", "Артикул");
// The price and stock texts also state what 0 means: a free price, and no stock check.
inline constexpr Text kStatusPrice = TW_TEXT("GoodsGrid", "Цена товара (если 0 - \"свободная цена\")");
inline constexpr Text kStatusStock = TW_TEXT("GoodsGrid", "ОСТАТОК (если 0 - контроль остатка при продажах не выполняется; если больше 0 - контроль будет выполняться)");
inline constexpr Text kStatusDept = TW_TEXT("GoodsGrid", "Номер отдела");
inline constexpr Text kStatusBarcode = TW_TEXT("GoodsGrid", "<Штрих-код> или <Код> товара  ");
// The text spells out the flag's two values, a plus sign or a space.
inline constexpr Text kStatusSingleSale = TW_TEXT("GoodsGrid", "Признак одиночной продажи  (+ одиночная; пробел - нет)");
inline constexpr Text kStatusTurnoverKind = TW_TEXT("GoodsGrid", "ТИП ОПЕРАЦИИ:   Продажа или Выплата");
// Sold and paid-out texts come in pairs: one pair for quantity and one for amount.
inline constexpr Text kStatusSoldQuantity = TW_TEXT("GoodsGrid", "Продано количество");
inline constexpr Text kStatusPaidOutCount = TW_TEXT("GoodsGrid", "Количество выплат");
inline constexpr Text kStatusSoldAmount = TW_TEXT("GoodsGrid", "Продано на сумму");
inline constexpr Text kStatusPaidOutAmount = TW_TEXT("GoodsGrid", "Выплачено на сумму");
// Untranslated pieces joined with the texts above through the + operators; a Text followed by
// kStatusEquals becomes one QString ending in " = ".
inline const QString kStatusEquals = QStringLiteral(" = ");
inline const QString kStatusGap = QStringLiteral("    ");

// Departments grid status texts.
inline constexpr Text kTurnoverNotice = TW_TEXT("DepartmentsGrid", "        Изменения возможны после выдачи отчетов: 501,502,503");
// Ends with a colon and two spaces, so the possible values are appended after it.
inline constexpr Text kTaxGroupChoice = TW_TEXT("DepartmentsGrid", "Возможные значения налоговой группы:  ");
// Five single letters kept as a plain list, never translated.
inline const QStringList kUnknownTaxCodes = {QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("C"),
                                             QStringLiteral("D"), QStringLiteral("E")};

// Departments grid header captions.
inline constexpr Text kDeptNumber = TW_TEXT("DepartmentsGrid", "№ отд");
inline constexpr Text kDeptName = TW_TEXT("DepartmentsGrid", "Наименование отдела");
inline constexpr Text kDeptPrice = TW_TEXT("DepartmentsGrid", "Цена");
// The spaces inside the source are kept as written.
inline constexpr Text kDeptSingleSale = TW_TEXT("DepartmentsGrid", "  1  пр");
inline constexpr Text kDeptTaxGroup = TW_TEXT("DepartmentsGrid", "Нлг грп");
inline constexpr Text kDeptSold = TW_TEXT("DepartmentsGrid", "Продано на сумму");
inline constexpr Text kDeptPaidOut = TW_TEXT("DepartmentsGrid", "Выплачено на сумму");

// Frame.
inline constexpr Text kGoodsCaption = TW_TEXT("MainWindow", "ТОВАРЫ и УСЛУГИ");
inline constexpr Text kFromArticle = TW_TEXT("MainWindow", "с арт");
inline constexpr Text kToArticle = TW_TEXT("MainWindow", "по арт");
inline constexpr Text kDeptCaption = TW_TEXT("MainWindow", "ОТДЕЛЫ");
inline constexpr Text kActiveSection = TW_TEXT("MainWindow", "Активный раздел");
inline constexpr Text kSectionKey = TW_TEXT("MainWindow", "F3   Выбор раздела");
// These four have English sources, so with no translation installed they appear in English.
inline constexpr Text kCancel = TW_TEXT("MainWindow", "Cancel");
inline constexpr Text kDragHint = TW_TEXT("MainWindow", "Drag and drop is possible");
inline constexpr Text kMinimize = TW_TEXT("MainWindow", "Minimize");
inline constexpr Text kMaximize = TW_TEXT("MainWindow", "Maximize");
// The four diagnostics titles, one for each kind of data written to the register.
inline constexpr Text kGoodsDiagnostics = TW_TEXT("MainWindow", "ДИАГНОСТИКА товаров записанных в ЭККА");
inline constexpr Text kDeptDiagnostics = TW_TEXT("MainWindow", "ДИАГНОСТИКА записи информации об отделах в ЭККА");
inline constexpr Text kParamDiagnostics = TW_TEXT("MainWindow", "Диагностика записи параметров и налогов в ЭККА");
inline constexpr Text kMessageDiagnostics = TW_TEXT("MainWindow", "ДИАГНОСТИКА информации о кассирах и сообщениях");

// Sections, by ActiveSection.
inline constexpr Text kSectionOperations = TW_TEXT("ActiveSection", "Операции с данными");
inline constexpr Text kSectionLink = TW_TEXT("ActiveSection", "Связь с ЭККА");
inline constexpr Text kSectionParams = TW_TEXT("ActiveSection", "Параметры ЭККА");
inline constexpr Text kSectionTaxes = TW_TEXT("ActiveSection", "НАЛОГИ");
inline constexpr Text kSectionMarkups = TW_TEXT("ActiveSection", "Наценки / Скидки");
inline constexpr Text kSectionGoods = TW_TEXT("ActiveSection", "ТОВАРЫ и УСЛУГИ");
// Names the section that kSectionMessages, kSectionCashiers and kSectionFactory split further.
inline constexpr Text kSectionLists = TW_TEXT("ActiveSection", "Сообщения/Кассиры/Заводские уст-ки");
inline constexpr Text kSectionMessages = TW_TEXT("ActiveSection", "Сообщения на чеке");
inline constexpr Text kSectionCashiers = TW_TEXT("ActiveSection", "ИНФОРМАЦИЯ о КАССИРАХ");
inline constexpr Text kSectionFactory = TW_TEXT("ActiveSection", "Заводские установки в ЭККА");
inline constexpr Text kSectionDepartments = TW_TEXT("ActiveSection", "ОТДЕЛЫ");

// Main menu.
inline constexpr Text kSearchMenu = TW_TEXT("MainMenu", "Поиск");
inline constexpr Text kVersionMenu = TW_TEXT("MainMenu", "Версия");
inline constexpr Text kReportsMenu = TW_TEXT("MainMenu", "Отчеты");
inline constexpr Text kErrorsMenu = TW_TEXT("MainMenu", "Ошибки");
inline constexpr Text kErrorsView = TW_TEXT("MainMenu", "Просмотр");
inline constexpr Text kSearchByValue = TW_TEXT("MainMenu", "Поиск по значению");
inline constexpr Text kExitMenu = TW_TEXT("MainMenu", "Выход");

// Ctrl+Delete in the goods and departments grids.
inline constexpr Text kDeleteRowCaption = TW_TEXT("Grids", "Удаление записи");
// %1 is the article for goods and the department number for departments; both texts go with
// kDeleteRowCaption.
inline constexpr Text kDeleteArticle = TW_TEXT("Grids", "Удалить товар с артикулом %1?");
inline constexpr Text kDeleteDepartment = TW_TEXT("Grids", "Удалить отдел %1?");

// Over a grid whose table an operation is filling or changing meanwhile.
inline constexpr Text kGridBeingFilled = TW_TEXT("Grids", "Таблица заполняется…");
inline constexpr Text kGridBeingChanged = TW_TEXT("Grids", "Таблица обновляется…");

// The lost-link notice's second button: stop waiting and drop the link.
inline constexpr Text kStopWaitingForLink = TW_TEXT("MainWindow", "Прекратить ожидание");
// Closing while the register is busy.
inline constexpr Text kClosingWhileBusy = TW_TEXT("MainWindow", "Операция с ЭККА прерывается, окно закроется по её окончании ...");
// The working folder could not be prepared at start.
inline const QString kStartFailedCaption = QStringLiteral("Tillwright");

// The menu "Файл": goods and departments to and from CSV files.
inline constexpr Text kFileMenu = TW_TEXT("FileMenu", "Файл");
// These captions write three dots, unlike the single ellipsis character of kSavePdf.
inline constexpr Text kExportGoodsCsv = TW_TEXT("FileMenu", "Выгрузить товары в CSV...");
inline constexpr Text kExportDeptsCsv = TW_TEXT("FileMenu", "Выгрузить отделы в CSV...");
inline constexpr Text kImportGoodsCsv = TW_TEXT("FileMenu", "Загрузить товары из CSV...");
inline constexpr Text kImportDeptsCsv = TW_TEXT("FileMenu", "Загрузить отделы из CSV...");
inline constexpr Text kCsvSaveTitle = TW_TEXT("FileMenu", "Выгрузка в CSV");
inline constexpr Text kCsvOpenTitle = TW_TEXT("FileMenu", "Загрузка из CSV");
// Holds two filter entries split by ";;". Because it is a Text, the filter goes through
// translation, and any translation has to keep the patterns intact.
inline constexpr Text kCsvFilter = TW_TEXT("FileMenu", "CSV (*.csv *.txt);;Все файлы (*)");

} // namespace tw::ui::texts
