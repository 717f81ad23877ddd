#pragma once

#include <QString>

// Texts of the exchange operations, exactly as the operator sees them. Line breaks inside a
// message are single carriage returns.

namespace tw::exchange::texts {

inline const QString kNoLinkForRead = QStringLiteral("Прежде чем считать из ЭККА данные");
inline const QString kNoLinkForWrite = QStringLiteral("Прежде чем записать в ЭККА данные");
inline const QString kNoLinkHint = QStringLiteral("установите с ЭККА связь");

} // namespace tw::exchange::texts

// --- goods and departments (reading, writing, verification, article range) ---------------------
// In their own namespace so that texts of other exchanges can be added beside them.
namespace tw::exchange::texts::gd {

inline const QString kReadCaption = QStringLiteral("Считывание данных из ЭККА");
inline const QString kNoDataToWrite = QStringLiteral("Нет данных для записи");

// Goods.
inline const QString kReadingGoods = QStringLiteral("из ЭККА считываются товары");
inline const QString kGoodsOverwrite = QStringLiteral(
    "    Отображаемые данные о товарах\rбудут перекрыты считываемыми данными!\r\r             Продолжить?");
inline const QString kGiveArticleRange = QStringLiteral("Укажите диапазон артикулов товаров");
inline const QString kAllowedRange = QStringLiteral("допустимый диапазон: 1 - ");
inline const QString kGoodsReadOk = QStringLiteral("Данные о товарах успешно считаны из ЭККА");
inline const QString kGoodsReadErrors = QStringLiteral("Данные о товарах считаны из ЭККА с ошибками");
inline const QString kCancelReadHint = QStringLiteral("Прекратить чтение данных из ЭККА");
inline const QString kCancelWriteHint = QStringLiteral("Прекратить запись данных в ЭККА");
inline const QString kNoGoodsInRange = QStringLiteral(
    "В таблице товаров нет данных по заданному диапазону\r\rОперация записи - отменена");
inline const QString kWritingGoods = QStringLiteral("в ЭККА записываются товары");
inline const QString kGoodsControlRunning = QStringLiteral(
    "Выполняется контроль товаров, записанных в ЭККА.  Ожидайте...");
inline const QString kGoodsDiagnosticsTitle = QStringLiteral("ДИАГНОСТИКА записи товаров в ЭККА");
inline const QString kGoodsWriteOk = QStringLiteral("Заданный диапазон товаров успешно записан в ЭККА");
inline const QString kMemoEnd = QStringLiteral("-------");
inline const QString kArticleIs = QStringLiteral("Артикул = ");
inline const QString kArticleMissingTail = QStringLiteral(".   В ЭККА нет такого артикула");
inline const QString kWrittenValue = QStringLiteral("Заданное значение = ");
inline const QString kRegisterValue = QStringLiteral("   Значение в ЭККА = ");
inline const QString kRegisterNameValue = QStringLiteral("Значение в ЭККА   = ");
inline const QString kGoodsNameError = QStringLiteral("Ошибка записи \"Наименования\"");
inline const QString kGoodsPriceError = QStringLiteral("Ошибка записи \"Цены\"");
inline const QString kGoodsStockError = QStringLiteral("Ошибка записи \"Остатка\"");
inline const QString kGoodsDeptError = QStringLiteral("Ошибка записи \"№ отдела\"");
inline const QString kGoodsBarcodeError = QStringLiteral(
    "Ошибка записи \"Штрих-кода\" (возможно заданное значение уже присвоено другому товару)");
inline const QString kGoodsSingleSaleError = QStringLiteral("Ошибка записи \"1-п\"");
inline const QString kGoodsReadDiagnosticsTitle = QStringLiteral("ДИАГНОСТИКА чтения товаров из ЭККА");
inline const QString kValueNotStored = QStringLiteral("Значение из ЭККА не сохранено в таблице:");
inline const QString kMarkNotStored = QStringLiteral("Отметка контроля не сохранена в таблице:");
inline const QString kStockNotStored = QStringLiteral("Остаток не сохранен в таблице, товар в ЭККА не записан:");
// Writing only what changed.
inline const QString kComparingGoods = QStringLiteral("Товары диапазона считываются из ЭККА для сравнения.  Ожидайте...");
inline const QString kNoGoodsChanged =
    QStringLiteral("Товары заданного диапазона в ЭККА не отличаются от таблицы:\rничего не записано");
inline const QString kGoodsChangedHead = QStringLiteral("Отличаются от ЭККА и записываются товаров: ");
inline const QString kNoDeptsChanged = QStringLiteral("Отделы в ЭККА не отличаются от таблицы:\rничего не записано");

// Departments.
inline const QString kReadingDepts = QStringLiteral("из ЭККА считываются отделы");
inline const QString kDeptOverwrite = QStringLiteral(
    "   Отображаемые данные об отделах\rбудут перекрыты считываемыми данными!\r\r             Продолжить?");
inline const QString kDeptReadOk = QStringLiteral("Данные об отделах успешно считаны из ЭККА");
inline const QString kDeptReadErrors = QStringLiteral("Данные об отделах считаны из ЭККА с ошибками");
inline const QString kWritingDepts = QStringLiteral("в ЭККА записываются отделы");
inline const QString kWritingDept = QStringLiteral("в ЭККА записывается отдел ");
inline const QString kDeptWriteOk = QStringLiteral("Данные об отделах успешно записаны в ЭККА");
inline const QString kDeptNumberIs = QStringLiteral("№ отд. = ");
inline const QString kDeptNumberError = QStringLiteral("Ошибка записи \"№ отд.\"");
inline const QString kDeptNameError = QStringLiteral("Ошибка записи \"Наименование отдела\"");
inline const QString kDeptPriceError = QStringLiteral("Ошибка записи \"Цена\"");
inline const QString kDeptSingleSaleError = QStringLiteral("Ошибка записи \"1-я продажа\"");
inline const QString kDeptTaxGroupError = QStringLiteral("Ошибка записи \"Налоговая группа\"");
inline const QString kDeptWriteStopped = QStringLiteral("Запись отделов в ЭККА - прекращена");

// Article range dialog.
inline const QString kRangeExplainRead = QStringLiteral("Для считывания товаров  из ЭККА определите диапазон артикулов");
inline const QString kRangeExplainWrite = QStringLiteral("Для записи товаров в ЭККА определите диапазон артикулов");
inline const QString kRangeNotInteger = QStringLiteral("Артикул - допустимо только целочисленное значение");
inline const QString kRangeAllowedArticle = QStringLiteral("Допустимое значение артикула");
inline const QString kRangeReversed = QStringLiteral("Некорректное значение диапазона!\rначало диапазона больше конца ?");

} // namespace tw::exchange::texts::gd

// --- data set folders ------------------------------------------------------------------------------
namespace tw::exchange::texts::folder {

inline const QString kNoDestination = QStringLiteral(
    "Не определена папка для сохранения данных\r\rОпределить папку:   2-й щелчок в поле <путь к папке>");
inline const QString kDestinationMissing = QStringLiteral(
    "Не создана папка для сохранения данных\r\rСоздать папку:   2-й щелчок в поле <путь к папке>");
inline const QString kNothingPrepared = QStringLiteral("Вы не подготовили данные для сохранения:");
inline const QString kNoGoods = QStringLiteral("- нет данных о товарах");
inline const QString kNoDepts = QStringLiteral("- нет данных об отделах");
inline const QString kNoParams = QStringLiteral("- нет данных о параметрах ЭККА");
inline const QString kNoMessages = QStringLiteral("- нет данных о сообщениях на чеке");
inline const QString kNoCashiers = QStringLiteral("- нет данных о кассирах");
inline const QString kNoFactory = QStringLiteral("- нет данных о заводских установках ЭККА");

inline const QString kSavingDepts = QStringLiteral("данные об отделах --> в папку");
inline const QString kSavingGoods = QStringLiteral("данные о товарах --> в папку");
inline const QString kSavingMessages = QStringLiteral("данные о сообщениях --> в папку");
inline const QString kSavingCashiers = QStringLiteral("данные о кассирах --> в папку");
inline const QString kSavingFactory = QStringLiteral("данные о заводских установках --> в папку");
inline const QString kSavingParams = QStringLiteral("данные о параметрах ЭККА --> в папку");

inline const QString kCannotSaveDepts = QStringLiteral("Не удается записать данные об отделах");
inline const QString kCannotSaveGoods = QStringLiteral("Не удается записать данные о товарах");
inline const QString kCannotSaveMessages = QStringLiteral("Не удается записать данные о сообщениях на чеке");
inline const QString kCannotSaveCashiers = QStringLiteral("Не удается записать информацию о кассирах");
inline const QString kCannotSaveFactory = QStringLiteral("Не удается записать информацию о заводских установках");
inline const QString kCannotSaveParams = QStringLiteral("Не удается записать данные о параметрах ЭККА");
inline const QString kToFolder = QStringLiteral("в папку ");

inline const QString kSavedOem = QStringLiteral("OEM-данные успешно записаны в папку");
inline const QString kSaved = QStringLiteral("данные успешно записаны в папку");

inline const QString kNoSource = QStringLiteral(
    "Не выбрана папка с исходными данными\r\rВыберите папку:   2-й щелчок в поле <путь к папке>");
inline const QString kSourceMissing = QStringLiteral(
    "Папка с исходными данными - не существует\r\rВыберите папку:   2-й щелчок в поле <путь к папке>");
inline const QString kFilesMissing = QStringLiteral("В папке с исходными данными нет файлов:");
// Labels of the six files when they are missing from the folder, in load order.
inline const QString kMissingLabels[6] = {
    QStringLiteral("C_goods.dbf  - данные о товарах"),       QStringLiteral("C_dept.dbf   - данные об отделах"),
    QStringLiteral("C_param.dbf   -  общие параметры ЭККА"), QStringLiteral("C_mesg.dbf    - сообщения ЭККА"),
    QStringLiteral("C_cashiers.dbf    - информация о кассирах"),
    QStringLiteral("C_MfrPar.dbf    - заводские установки ЭККА"),
};
// Labels of the six files when they cannot be read, in load order.
inline const QString kUnreadableLabels[6] = {
    QStringLiteral("C_goods.dbf  - данные о товарах"),      QStringLiteral("C_dept.dbf   - данные об отделах"),
    QStringLiteral("C_param.dbf   - общие параметры ЭККА"), QStringLiteral("C_mesg.dbf    - сообщения ЭККА"),
    QStringLiteral("C_cashiers.dbf    - кассиры ЭККА"),     QStringLiteral("C_MfrPar.dbf    - заводские установки ЭККА"),
};
inline const QString kReadingFolder = QStringLiteral("считываются данные из папки");
inline const QString kLoadingSteps[6] = {
    QStringLiteral("из папки считываются товары"),    QStringLiteral("из папки считываются отделы"),
    QStringLiteral("из папки считываются параметры"), QStringLiteral("из папки считываются сообщения"),
    QStringLiteral("из папки считываются кассиры"),   QStringLiteral("из папки считываются заводские установки"),
};
inline const QString kCannotRead = QStringLiteral("Не удалось прочитать исходные данные:");
inline const QString kLoaded = QStringLiteral("данные успешно считаны из папки");
inline const QString kMaxCashiers = QStringLiteral("Max-допустимое к-во: ");
inline const QString kConfigSourceExport = QStringLiteral("EXPORT");
inline const QString kCannotPlace = QStringLiteral("Не удается поместить файл %1 в папку %2");
inline const QString kFolderBusy = QStringLiteral("В папку сейчас сохраняет данные другая программа:\r");
inline const QString kNothingSaved = QStringLiteral("Данные в папке не изменены.");
inline const QString kNotANumber = QStringLiteral("Поле \"%1\" содержит не число: \"%2\"\r\rДанные не сохранены.");

} // namespace tw::exchange::texts::folder

// --- new data sets ---------------------------------------------------------------------------------
namespace tw::exchange::texts::fresh {

inline const QString kConnectFirst = QStringLiteral(
    "Для ввода новых данных\rнеобходимы данные о параметрах ЭККА\r\rПоэтому сначала установите с ЭККА связь");
inline const QString kCaption = QStringLiteral("Ввод новых данных");
inline const QString kDeptReplace = QStringLiteral(
    "Отображаемые данные об отделах будут аннулированы\r                           для ввода новых данных\r\r"
    "                                     Продолжить?");
inline const QString kGoodsReplace = QStringLiteral(
    "Отображаемые данные о товарах будут аннулированы\r               для ввода новых данных\r\r"
    "                       Продолжить?");

} // namespace tw::exchange::texts::fresh

// --- everything at once ----------------------------------------------------------------------------
namespace tw::exchange::texts::all {

inline const QString kReadingParams = QStringLiteral("из ЭККА считываются параметры");
inline const QString kReadErrors = QStringLiteral("Зарегистрированы ошибки при считывании из ЭККА: ");
inline const QString kAllRead = QStringLiteral("Все данные успешно считаны из ЭККА");
// The names of the parts in the error list, first without and then with a separator.
inline const QString kMessages[2] = {QStringLiteral("сообщений чека"), QStringLiteral(", сообщений чека")};
inline const QString kParams[2] = {QStringLiteral("параметров ЭККА"), QStringLiteral(", параметров ЭККА")};
inline const QString kCashiers[2] = {QStringLiteral("кассиров"), QStringLiteral(", кассиров")};
inline const QString kFactory[2] = {QStringLiteral("заводских установок"), QStringLiteral(", заводских установок")};
inline const QString kDepts[2] = {QStringLiteral("отделов"), QStringLiteral(", отделов")};
inline const QString kGoods[2] = {QStringLiteral("товаров"), QStringLiteral(", товаров")};
inline const QString kGoodsReadCaption = QStringLiteral("Считывание данных из ЭККА               ");
inline const QString kNoDataToWrite = QStringLiteral("Нет данных для записи");
inline const QString kForGoods = QStringLiteral("по товарам");
inline const QString kForDepts = QStringLiteral("по отделам");
inline const QString kWritingParams = QStringLiteral("в ЭККА записываются параметры");
inline const QString kAllWritten = QStringLiteral("Все данные успешно записаны в ЭККА");

} // namespace tw::exchange::texts::all
