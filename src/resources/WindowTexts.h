#pragma once

#include <QString>

#include "resources/ListingTexts.h"
#include <QStringList>

// Texts of the main window, its frame, panels and menu, exactly as the operator sees them.
// Line breaks inside messages are single carriage returns.
namespace tw::ui::texts {

inline const QString kApplicationTitle = QStringLiteral("Tillwright");
inline const QString kWindowCaption = QStringLiteral(
    "Программирование ЭККА  VELT-500.xx / VELT-600.xx    ( версия  2004.4.02 от 16.09.2013)");

// Operations panel.
inline const QString kOperationsGroup = QStringLiteral("Операции с данными");
inline const QString kReceive = QStringLiteral("Прием");
inline const QString kFromEcr = QStringLiteral("из ЭККА");
inline const QString kFromFolder = QStringLiteral("из папки");
inline const QString kNewData = QStringLiteral("новые");
inline const QString kTransfer = QStringLiteral("Передача");
inline const QString kToEcr = QStringLiteral("в ЭККА");
inline const QString kToFolder = QStringLiteral("в папку");
inline const QString kToPrinter = QStringLiteral("на принтер");
inline const QString kGoodsRow = QStringLiteral("товары");
inline const QString kDeptRow = QStringLiteral("отделы");
inline const QString kParamRow = QStringLiteral("параметры");
inline const QString kAllRow = QStringLiteral("все данные");
inline const QString kFolderPathCaption = QStringLiteral("путь к папке");
inline const QString kFolderPathHint = QStringLiteral("2-й щелчок  -  выбор папки");
inline const QString kOem = QStringLiteral("OEM-код");
inline const QString kOemHint =
    QStringLiteral("Выполнять преобразование при копировании в папку    ANSI-код  -->  OEM-код");
inline const QString kOemStatus = QStringLiteral(
    "Выполнение перекодировки из \"Windows-кода\" --> в \"OEM-код\" при копировании данных в папку");
inline const QString kPreview = QStringLiteral("Просмотр");
inline const QString kEmptyPathHint = QStringLiteral("Путь к папке");
inline const QString kPathHintTail = QStringLiteral("2-й щелчок: выбор папки");
inline const QString kSourcePathStatus = QStringLiteral("Путь к папке:   ");
inline const QString kSourcePathStatusTail = QStringLiteral("       <Enter>  - выбрать папку");
inline const QString kDestinationPathStatus = QStringLiteral("Путь к папке:  ");
inline const QString kDestinationPathStatusTail = QStringLiteral("      <Enter>  - выбрать папку");
inline const QString& kNothingToPrint = listings::texts::kNothingToPrint;
inline const QString kNoDefaultPrinter =
    QStringLiteral("Принтер не найден: в системе не установлен принтер по умолчанию.\r"
                   "Отметьте \"Просмотр\", чтобы посмотреть список или сохранить его в PDF.");
inline const QString kPrintFailed = QStringLiteral("Не удалось напечатать \"%1\" на принтере \"%2\".");
inline const QString kSavePdf = QStringLiteral("PDF…");
inline const QString kSavePdfHint = QStringLiteral("Сохранить список в файл PDF");
inline const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");

// Link group.
inline const QString kLinkGroup = QStringLiteral("Связь с ЭККА");
inline const QString kConnect = QStringLiteral("Установить соединение");
inline const QString kComPort = QStringLiteral("Com-порт");
inline const QString kSpeed = QStringLiteral("Скорость");
inline const QString kNoLink = QStringLiteral("нет связи");
inline const QString kConnectInstructions =
    QStringLiteral("Подключите ЭККА к Com-порту ПК, включите его и нажмите \"Установить соединение\"");

// Parameter groups and lists (their regions; the panels fill them).
inline const QString kParamGroup = QStringLiteral("Параметры ЭККА");
inline const QString kTaxGroup = QStringLiteral("НАЛОГИ");
inline const QString kMarkups = QStringLiteral("Наценки");
inline const QString kDiscounts = QStringLiteral("Скидки");
inline const QString kProhibited = QStringLiteral("запрещены");
inline const QString kFactoryNumber = QStringLiteral("№ ЭККА");
inline const QString kServiceCode = QStringLiteral("Сервисный код");
inline const QString kBarcode = QStringLiteral("Штрих-код:");
inline const QString kVatColumn = QStringLiteral("НДС");
inline const QString kLevyColumn = QStringLiteral("Сборы");
inline const QString kVatIncluded = QStringLiteral("НДС влж");
inline const QString kVatAdded = QStringLiteral("НДС нлж");
inline const QString kVatAndLevies = QStringLiteral("НДСвлж+Сб");
inline const QString kPercent = QStringLiteral("%");
inline const QString kRate = QStringLiteral("Ставка");
inline const QString kTaxKind = QStringLiteral("Вид налога");
inline const QString kSales = QStringLiteral("Продажи");
inline const QString kSalesByArticles = QStringLiteral("Арт и коды");
inline const QString kSalesByCodes = QStringLiteral("По кодам");
inline const QString kFactoryNumberHint = QStringLiteral("Заводской № ЭККА");
inline const QString kServiceCodeHint = QStringLiteral(
    "Сервисный код доступа к командам (если 0 - то его ввод при наборе команд не потребуется)");

// The switches of "Параметры ЭККА" and the hidden ones of "НАЛОГИ": caption and hint.
inline const QString kCopyToPc = QStringLiteral("копия печати --> ПК");
inline const QString kCopyToPcHint = QStringLiteral("Поток печати ЭККА дублируется через Com-порт на ПК");
inline const QString kPrinterOff = QStringLiteral("отключить принтер");
inline const QString kPrinterOffHint = QStringLiteral("Отключить принтер (для нефискализированного ЭККА)");
inline const QString kPowerSaving = QStringLiteral("энергоэкономия");
inline const QString kPowerSavingHint = QStringLiteral("Выключать ЭККА через 1 мин простоя");
inline const QString kShortestInterval = QStringLiteral("min межчек интервал");
inline const QString kShortestIntervalHint = QStringLiteral("Установить минимальный межчековый интервал");
inline const QString kToJournal = QStringLiteral("сообщения --> журнал");
inline const QString kToJournalHint =
    QStringLiteral("Конечное сообщение или Х-отчеты регистрировать в эл.журнале");
inline const QString kOnlineEvents = QStringLiteral("OnLine-события -> ПК");
inline const QString kDiscountsInGoodsReport = QStringLiteral("скидки/наценки --> отчет по товарам");

// Edit masks of the rate fields as the register's program writes them ("," stands for the
// system decimal separator, "9" an optional digit, "0" a required one).
inline const QString kTaxRateMask = QStringLiteral("!99,99;1; ");
inline const QString kTaxRateCheckMask = QStringLiteral("!90,00;1; ");
inline const QString kWholeRateMask = QStringLiteral("!99;1; ");
inline const QString kMessagesChoice = QStringLiteral("Сообщения");
inline const QString kCashiersChoice = QStringLiteral("Кассиры");
inline const QString kFactoryChoice = QStringLiteral("ЗавУстановки");
inline const QString kMessagesTitle = QStringLiteral("СООБЩЕНИЯ на ЧЕКЕ");
inline const QString kCashierCount = QStringLiteral("Установлено к-во кассиров");

// Goods grid column titles.
inline const QString kGoodsArticle = QStringLiteral("Арт");
inline const QString kGoodsName = QStringLiteral("Наименование");
inline const QString kGoodsPrice = QStringLiteral("Цена");
inline const QString kGoodsStock = QStringLiteral("Остаток");
inline const QString kGoodsDept = QStringLiteral("Отд");
inline const QString kGoodsBarcode = QStringLiteral("Штрих-код");
inline const QString kGoodsSingleSale = QStringLiteral("1-п");
inline const QString kGoodsQuantity = QStringLiteral("Кол-во");
inline const QString kGoodsAmount = QStringLiteral("На сумму");
inline const QString kGoodsTurnoverKind = QStringLiteral("Тип");
inline const QString kErrorColumn = QStringLiteral("Ош.");

// Goods grid status texts, by column.
inline const QString kStatusArticle = QStringLiteral("Артикул");
inline const QString kStatusPrice = QStringLiteral("Цена товара (если 0 - \"свободная цена\")");
inline const QString kStatusStock = QStringLiteral(
    "ОСТАТОК (если 0 - контроль остатка при продажах не выполняется; если больше 0 - контроль будет выполняться)");
inline const QString kStatusDept = QStringLiteral("Номер отдела");
inline const QString kStatusBarcode = QStringLiteral("<Штрих-код> или <Код> товара  ");
inline const QString kStatusSingleSale = QStringLiteral("Признак одиночной продажи  (+ одиночная; пробел - нет)");
inline const QString kStatusTurnoverKind = QStringLiteral("ТИП ОПЕРАЦИИ:   Продажа или Выплата");
inline const QString kStatusSoldQuantity = QStringLiteral("Продано количество");
inline const QString kStatusPaidOutCount = QStringLiteral("Количество выплат");
inline const QString kStatusSoldAmount = QStringLiteral("Продано на сумму");
inline const QString kStatusPaidOutAmount = QStringLiteral("Выплачено на сумму");
inline const QString kStatusEquals = QStringLiteral(" = ");
inline const QString kStatusGap = QStringLiteral("    ");

// Departments grid status texts.
inline const QString kTurnoverNotice = QStringLiteral("        Изменения возможны после выдачи отчетов: 501,502,503");
inline const QString kTaxGroupChoice = QStringLiteral("Возможные значения налоговой группы:  ");
inline const QStringList kUnknownTaxCodes = {QStringLiteral("F"), QStringLiteral("R"), QStringLiteral("C"),
                                             QStringLiteral("D"), QStringLiteral("E")};

// Departments grid header captions.
inline const QString kDeptNumber = QStringLiteral("№ отд");
inline const QString kDeptName = QStringLiteral("Наименование отдела");
inline const QString kDeptPrice = QStringLiteral("Цена");
inline const QString kDeptSingleSale = QStringLiteral("  1  пр");
inline const QString kDeptTaxGroup = QStringLiteral("Нлг грп");
inline const QString kDeptSold = QStringLiteral("Продано на сумму");
inline const QString kDeptPaidOut = QStringLiteral("Выплачено на сумму");

// Frame.
inline const QString kGoodsCaption = QStringLiteral("ТОВАРЫ и УСЛУГИ");
inline const QString kFromArticle = QStringLiteral("с арт");
inline const QString kToArticle = QStringLiteral("по арт");
inline const QString kDeptCaption = QStringLiteral("ОТДЕЛЫ");
inline const QString kActiveSection = QStringLiteral("Активный раздел");
inline const QString kSectionKey = QStringLiteral("F3   Выбор раздела");
inline const QString kCancel = QStringLiteral("Cancel");
inline const QString kDragHint = QStringLiteral("Drag and drop is possible");
inline const QString kMinimize = QStringLiteral("Minimize");
inline const QString kMaximize = QStringLiteral("Maximize");
inline const QString kGoodsDiagnostics = QStringLiteral("ДИАГНОСТИКА товаров записанных в ЭККА");
inline const QString kDeptDiagnostics = QStringLiteral("ДИАГНОСТИКА записи информации об отделах в ЭККА");
inline const QString kParamDiagnostics = QStringLiteral("Диагностика записи параметров и налогов в ЭККА");
inline const QString kMessageDiagnostics = QStringLiteral("ДИАГНОСТИКА информации о кассирах и сообщениях");

// Sections, by ActiveSection.
inline const QString kSectionOperations = QStringLiteral("Операции с данными");
inline const QString kSectionLink = QStringLiteral("Связь с ЭККА");
inline const QString kSectionParams = QStringLiteral("Параметры ЭККА");
inline const QString kSectionTaxes = QStringLiteral("НАЛОГИ");
inline const QString kSectionMarkups = QStringLiteral("Наценки / Скидки");
inline const QString kSectionGoods = QStringLiteral("ТОВАРЫ и УСЛУГИ");
inline const QString kSectionLists = QStringLiteral("Сообщения/Кассиры/Заводские уст-ки");
inline const QString kSectionMessages = QStringLiteral("Сообщения на чеке");
inline const QString kSectionCashiers = QStringLiteral("ИНФОРМАЦИЯ о КАССИРАХ");
inline const QString kSectionFactory = QStringLiteral("Заводские установки в ЭККА");
inline const QString kSectionDepartments = QStringLiteral("ОТДЕЛЫ");

// Main menu.
inline const QString kSearchMenu = QStringLiteral("Поиск");
inline const QString kVersionMenu = QStringLiteral("Версия");
inline const QString kReportsMenu = QStringLiteral("Отчеты");
inline const QString kErrorsMenu = QStringLiteral("Ошибки");
inline const QString kErrorsView = QStringLiteral("Просмотр");
inline const QString kSearchByValue = QStringLiteral("Поиск по значению");
inline const QString kExitMenu = QStringLiteral("Выход");

// Ctrl+Delete in the goods and departments grids.
inline const QString kDeleteRowCaption = QStringLiteral("Удаление записи");
inline const QString kDeleteArticle = QStringLiteral("Удалить товар с артикулом %1?");
inline const QString kDeleteDepartment = QStringLiteral("Удалить отдел %1?");

// Over a grid whose table an operation is filling or changing meanwhile.
inline const QString kGridBeingFilled = QStringLiteral("Таблица заполняется…");
inline const QString kGridBeingChanged = QStringLiteral("Таблица обновляется…");

// The lost-link notice's second button: stop waiting and drop the link.
inline const QString kStopWaitingForLink = QStringLiteral("Прекратить ожидание");
// Closing while the register is busy.
inline const QString kClosingWhileBusy = QStringLiteral("Операция с ЭККА прерывается, окно закроется по её окончании ...");
// The working folder could not be prepared at start.
inline const QString kStartFailedCaption = QStringLiteral("Tillwright");

// The menu "Файл": goods and departments to and from CSV files.
inline const QString kFileMenu = QStringLiteral("Файл");
inline const QString kExportGoodsCsv = QStringLiteral("Выгрузить товары в CSV...");
inline const QString kExportDeptsCsv = QStringLiteral("Выгрузить отделы в CSV...");
inline const QString kImportGoodsCsv = QStringLiteral("Загрузить товары из CSV...");
inline const QString kImportDeptsCsv = QStringLiteral("Загрузить отделы из CSV...");
inline const QString kCsvSaveTitle = QStringLiteral("Выгрузка в CSV");
inline const QString kCsvOpenTitle = QStringLiteral("Загрузка из CSV");
inline const QString kCsvFilter = QStringLiteral("CSV (*.csv *.txt);;Все файлы (*)");

} // namespace tw::ui::texts
