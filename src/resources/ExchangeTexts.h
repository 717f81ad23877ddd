/*
 * Gives the operator-facing texts of the exchanges with the register and with data-set folders,
 * grouped by namespace: goods and departments (gd), folders (folder), new data sets (fresh) and
 * everything at once (all). Many are fragments rather than whole messages. A trailing "= ", ": "
 * or space leaves room for a value appended after it, runs of leading spaces centre the lines of a
 * message box, and \r starts a new line. The three six-entry folder arrays share one index order,
 * and the part names in all come in pairs chosen by position in a list. kMemoEnd and
 * kConfigSourceExport are built with QStringLiteral instead of TW_TEXT.
 */
#pragma once

#include "resources/Text.h"

#include <QString>

// Texts of the exchange operations, exactly as the operator sees them. Line breaks inside a
// message are single carriage returns.

namespace tw::exchange::texts {

// Both are unfinished clauses, one for reading and one for writing, and the phrase in kNoLinkHint
// completes either of them.
inline constexpr Text kNoLinkForRead = TW_TEXT("Exchange", "Прежде чем считать из ЭККА данные");
inline constexpr Text kNoLinkForWrite = TW_TEXT("Exchange", "Прежде чем записать в ЭККА данные");
inline constexpr Text kNoLinkHint = TW_TEXT("Exchange", "установите с ЭККА связь");

} // namespace tw::exchange::texts

// --- goods and departments (reading, writing, verification, article range) ---------------------
// In their own namespace so that texts of other exchanges can be added beside them.
namespace tw::exchange::texts::gd {

inline constexpr Text kReadCaption = TW_TEXT("GoodsExchange", "Считывание данных из ЭККА");
inline constexpr Text kNoDataToWrite = TW_TEXT("GoodsExchange", "Нет данных для записи");

// Goods.
inline constexpr Text kReadingGoods = TW_TEXT("GoodsExchange", "из ЭККА считываются товары");
// Leading spaces centre each \r-separated line, and the doubled \r puts an empty line before the
// closing question.
inline constexpr Text kGoodsOverwrite = TW_TEXT("GoodsExchange", "    Отображаемые данные о товарах\rбудут перекрыты считываемыми данными!\r\r             Продолжить?");
inline constexpr Text kGiveArticleRange = TW_TEXT("GoodsExchange", "Укажите диапазон артикулов товаров");
// Ends in "1 - " so that the upper article limit is appended: a limit of 5000 reads as "... 1 -
// 5000".
inline constexpr Text kAllowedRange = TW_TEXT("GoodsExchange", "допустимый диапазон: 1 - ");
inline constexpr Text kGoodsReadOk = TW_TEXT("GoodsExchange", "Данные о товарах успешно считаны из ЭККА");
inline constexpr Text kGoodsReadErrors = TW_TEXT("GoodsExchange", "Данные о товарах считаны из ЭККА с ошибками");
inline constexpr Text kCancelReadHint = TW_TEXT("GoodsExchange", "Прекратить чтение данных из ЭККА");
inline constexpr Text kCancelWriteHint = TW_TEXT("GoodsExchange", "Прекратить запись данных в ЭККА");
// Two \r leave an empty line between the finding and the notice that the write is cancelled.
inline constexpr Text kNoGoodsInRange = TW_TEXT("GoodsExchange", "В таблице товаров нет данных по заданному диапазону\r\rОперация записи - отменена");
inline constexpr Text kWritingGoods = TW_TEXT("GoodsExchange", "в ЭККА записываются товары");
inline constexpr Text kGoodsControlRunning = TW_TEXT("GoodsExchange", "Выполняется контроль товаров, записанных в ЭККА.  Ожидайте...");
inline constexpr Text kGoodsDiagnosticsTitle = TW_TEXT("GoodsExchange", "ДИАГНОСТИКА записи товаров в ЭККА");
inline constexpr Text kGoodsWriteOk = TW_TEXT("GoodsExchange", "Заданный диапазон товаров успешно записан в ЭККА");
// A line of seven dashes built with QStringLiteral, so it is the same in every language.
inline const QString kMemoEnd = QStringLiteral("-------");
// kArticleIs and kArticleMissingTail bracket an article number: for article 12 the line reads
// "Артикул = 12" followed by kArticleMissingTail.
inline constexpr Text kArticleIs = TW_TEXT("GoodsExchange", "Артикул = ");
inline constexpr Text kArticleMissingTail = TW_TEXT("GoodsExchange", ".   В ЭККА нет такого артикула");
// kWrittenValue and kRegisterNameValue are both 20 characters long up to the value, so values
// printed after them on consecutive lines start in the same column. kRegisterValue starts with
// three spaces so that it can follow a written value on the same line.
inline constexpr Text kWrittenValue = TW_TEXT("GoodsExchange", "Заданное значение = ");
inline constexpr Text kRegisterValue = TW_TEXT("GoodsExchange", "   Значение в ЭККА = ");
inline constexpr Text kRegisterNameValue = TW_TEXT("GoodsExchange", "Значение в ЭККА   = ");
// There is one error caption per goods field: name, price, stock, department, barcode and single
// sale. The barcode caption adds that the value may already belong to another article.
inline constexpr Text kGoodsNameError = TW_TEXT("GoodsExchange", "Ошибка записи \"Наименования\"");
inline constexpr Text kGoodsPriceError = TW_TEXT("GoodsExchange", "Ошибка записи \"Цены\"");
inline constexpr Text kGoodsStockError = TW_TEXT("GoodsExchange", "Ошибка записи \"Остатка\"");
inline constexpr Text kGoodsDeptError = TW_TEXT("GoodsExchange", "Ошибка записи \"№ отдела\"");
inline constexpr Text kGoodsBarcodeError = TW_TEXT("GoodsExchange", "Ошибка записи \"Штрих-кода\" (возможно заданное значение уже присвоено другому товару)");
inline constexpr Text kGoodsSingleSaleError = TW_TEXT("GoodsExchange", "Ошибка записи \"1-п\"");
inline constexpr Text kGoodsReadDiagnosticsTitle = TW_TEXT("GoodsExchange", "ДИАГНОСТИКА чтения товаров из ЭККА");
// These three captions head values that did not reach the table. The stock caption also says that
// the article was not written to the register.
inline constexpr Text kValueNotStored = TW_TEXT("GoodsExchange", "Значение из ЭККА не сохранено в таблице:");
inline constexpr Text kMarkNotStored = TW_TEXT("GoodsExchange", "Отметка контроля не сохранена в таблице:");
inline constexpr Text kStockNotStored = TW_TEXT("GoodsExchange", "Остаток не сохранен в таблице, товар в ЭККА не записан:");
// Writing only what changed.
inline constexpr Text kComparingGoods = TW_TEXT("GoodsExchange", "Товары диапазона считываются из ЭККА для сравнения.  Ожидайте...");
// \r splits the finding from the note that nothing was written.
inline constexpr Text kNoGoodsChanged =
    TW_TEXT("GoodsExchange", "Товары заданного диапазона в ЭККА не отличаются от таблицы:\rничего не записано");
// Ends in ": " so that the number of changed articles follows.
inline constexpr Text kGoodsChangedHead = TW_TEXT("GoodsExchange", "Отличаются от ЭККА и записываются товаров: ");
inline constexpr Text kNoDeptsChanged = TW_TEXT("GoodsExchange", "Отделы в ЭККА не отличаются от таблицы:\rничего не записано");

// Departments.
inline constexpr Text kReadingDepts = TW_TEXT("DepartmentsExchange", "из ЭККА считываются отделы");
// Leading spaces centre the lines, as in kGoodsOverwrite.
inline constexpr Text kDeptOverwrite = TW_TEXT("DepartmentsExchange", "   Отображаемые данные об отделах\rбудут перекрыты считываемыми данными!\r\r             Продолжить?");
inline constexpr Text kDeptReadOk = TW_TEXT("DepartmentsExchange", "Данные об отделах успешно считаны из ЭККА");
inline constexpr Text kDeptReadErrors = TW_TEXT("DepartmentsExchange", "Данные об отделах считаны из ЭККА с ошибками");
inline constexpr Text kWritingDepts = TW_TEXT("DepartmentsExchange", "в ЭККА записываются отделы");
// The singular of kWritingDepts; its trailing space takes the department number.
inline constexpr Text kWritingDept = TW_TEXT("DepartmentsExchange", "в ЭККА записывается отдел ");
inline constexpr Text kDeptWriteOk = TW_TEXT("DepartmentsExchange", "Данные об отделах успешно записаны в ЭККА");
// A prefix placed before a department number.
inline constexpr Text kDeptNumberIs = TW_TEXT("DepartmentsExchange", "№ отд. = ");
inline constexpr Text kDeptNumberError = TW_TEXT("DepartmentsExchange", "Ошибка записи \"№ отд.\"");
inline constexpr Text kDeptNameError = TW_TEXT("DepartmentsExchange", "Ошибка записи \"Наименование отдела\"");
inline constexpr Text kDeptPriceError = TW_TEXT("DepartmentsExchange", "Ошибка записи \"Цена\"");
inline constexpr Text kDeptSingleSaleError = TW_TEXT("DepartmentsExchange", "Ошибка записи \"1-я продажа\"");
inline constexpr Text kDeptTaxGroupError = TW_TEXT("DepartmentsExchange", "Ошибка записи \"Налоговая группа\"");
inline constexpr Text kDeptWriteStopped = TW_TEXT("DepartmentsExchange", "Запись отделов в ЭККА - прекращена");

// Article range dialog.
inline constexpr Text kRangeExplainRead = TW_TEXT("ArticleRangeDialog", "Для считывания товаров  из ЭККА определите диапазон артикулов");
inline constexpr Text kRangeExplainWrite = TW_TEXT("ArticleRangeDialog", "Для записи товаров в ЭККА определите диапазон артикулов");
inline constexpr Text kRangeNotInteger = TW_TEXT("ArticleRangeDialog", "Артикул - допустимо только целочисленное значение");
inline constexpr Text kRangeAllowedArticle = TW_TEXT("ArticleRangeDialog", "Допустимое значение артикула");
// \r puts the question about a start that exceeds the end on its own line.
inline constexpr Text kRangeReversed = TW_TEXT("ArticleRangeDialog", "Некорректное значение диапазона!\rначало диапазона больше конца ?");

} // namespace tw::exchange::texts::gd

// --- data set folders ------------------------------------------------------------------------------
namespace tw::exchange::texts::folder {

// Both messages give a double-click in the path field as the way to set the folder, with an empty
// line from \r\r before that instruction.
inline constexpr Text kNoDestination = TW_TEXT("DataSetFolders", "Не определена папка для сохранения данных\r\rОпределить папку:   2-й щелчок в поле <путь к папке>");
inline constexpr Text kDestinationMissing = TW_TEXT("DataSetFolders", "Не создана папка для сохранения данных\r\rСоздать папку:   2-й щелчок в поле <путь к папке>");
// kNoGoods to kNoFactory each begin with "- " so that they read as lines under this heading.
inline constexpr Text kNothingPrepared = TW_TEXT("DataSetFolders", "Вы не подготовили данные для сохранения:");
inline constexpr Text kNoGoods = TW_TEXT("DataSetFolders", "- нет данных о товарах");
inline constexpr Text kNoDepts = TW_TEXT("DataSetFolders", "- нет данных об отделах");
inline constexpr Text kNoParams = TW_TEXT("DataSetFolders", "- нет данных о параметрах ЭККА");
inline constexpr Text kNoMessages = TW_TEXT("DataSetFolders", "- нет данных о сообщениях на чеке");
inline constexpr Text kNoCashiers = TW_TEXT("DataSetFolders", "- нет данных о кассирах");
inline constexpr Text kNoFactory = TW_TEXT("DataSetFolders", "- нет данных о заводских установках ЭККА");

// The six saving texts end in "в папку", leaving the folder path to follow.
inline constexpr Text kSavingDepts = TW_TEXT("DataSetFolders", "данные об отделах --> в папку");
inline constexpr Text kSavingGoods = TW_TEXT("DataSetFolders", "данные о товарах --> в папку");
inline constexpr Text kSavingMessages = TW_TEXT("DataSetFolders", "данные о сообщениях --> в папку");
inline constexpr Text kSavingCashiers = TW_TEXT("DataSetFolders", "данные о кассирах --> в папку");
inline constexpr Text kSavingFactory = TW_TEXT("DataSetFolders", "данные о заводских установках --> в папку");
inline constexpr Text kSavingParams = TW_TEXT("DataSetFolders", "данные о параметрах ЭККА --> в папку");

inline constexpr Text kCannotSaveDepts = TW_TEXT("DataSetFolders", "Не удается записать данные об отделах");
inline constexpr Text kCannotSaveGoods = TW_TEXT("DataSetFolders", "Не удается записать данные о товарах");
inline constexpr Text kCannotSaveMessages = TW_TEXT("DataSetFolders", "Не удается записать данные о сообщениях на чеке");
inline constexpr Text kCannotSaveCashiers = TW_TEXT("DataSetFolders", "Не удается записать информацию о кассирах");
inline constexpr Text kCannotSaveFactory = TW_TEXT("DataSetFolders", "Не удается записать информацию о заводских установках");
inline constexpr Text kCannotSaveParams = TW_TEXT("DataSetFolders", "Не удается записать данные о параметрах ЭККА");
// The trailing space leaves room for the folder path.
inline constexpr Text kToFolder = TW_TEXT("DataSetFolders", "в папку ");

inline constexpr Text kSavedOem = TW_TEXT("DataSetFolders", "OEM-данные успешно записаны в папку");
inline constexpr Text kSaved = TW_TEXT("DataSetFolders", "данные успешно записаны в папку");

inline constexpr Text kNoSource = TW_TEXT("DataSetFolders", "Не выбрана папка с исходными данными\r\rВыберите папку:   2-й щелчок в поле <путь к папке>");
inline constexpr Text kSourceMissing = TW_TEXT("DataSetFolders", "Папка с исходными данными - не существует\r\rВыберите папку:   2-й щелчок в поле <путь к папке>");
// A heading for labels taken from kMissingLabels.
inline constexpr Text kFilesMissing = TW_TEXT("DataSetFolders", "В папке с исходными данными нет файлов:");
// Labels of the six files when they are missing from the folder, in load order.
inline constexpr Text kMissingLabels[6] = {
    TW_TEXT("DataSetFolders", "C_goods.dbf  - данные о товарах"),       TW_TEXT("DataSetFolders", "C_dept.dbf   - данные об отделах"),
    TW_TEXT("DataSetFolders", "C_param.dbf   -  общие параметры ЭККА"), TW_TEXT("DataSetFolders", "C_mesg.dbf    - сообщения ЭККА"),
    TW_TEXT("DataSetFolders", "C_cashiers.dbf    - информация о кассирах"),
    TW_TEXT("DataSetFolders", "C_MfrPar.dbf    - заводские установки ЭККА"),
};
// Labels of the six files when they cannot be read, in load order.
inline constexpr Text kUnreadableLabels[6] = {
    TW_TEXT("DataSetFolders", "C_goods.dbf  - данные о товарах"),      TW_TEXT("DataSetFolders", "C_dept.dbf   - данные об отделах"),
    TW_TEXT("DataSetFolders", "C_param.dbf   - общие параметры ЭККА"), TW_TEXT("DataSetFolders", "C_mesg.dbf    - сообщения ЭККА"),
    TW_TEXT("DataSetFolders", "C_cashiers.dbf    - кассиры ЭККА"),     TW_TEXT("DataSetFolders", "C_MfrPar.dbf    - заводские установки ЭККА"),
};
inline constexpr Text kReadingFolder = TW_TEXT("DataSetFolders", "считываются данные из папки");
// The order is the same as in kMissingLabels and kUnreadableLabels: goods, departments,
// parameters, messages, cashiers, factory settings. Index 4 is the cashiers in all three arrays,
// and only that entry's wording differs between the two label arrays.
inline constexpr Text kLoadingSteps[6] = {
    TW_TEXT("DataSetFolders", "из папки считываются товары"),    TW_TEXT("DataSetFolders", "из папки считываются отделы"),
    TW_TEXT("DataSetFolders", "из папки считываются параметры"), TW_TEXT("DataSetFolders", "из папки считываются сообщения"),
    TW_TEXT("DataSetFolders", "из папки считываются кассиры"),   TW_TEXT("DataSetFolders", "из папки считываются заводские установки"),
};
inline constexpr Text kCannotRead = TW_TEXT("DataSetFolders", "Не удалось прочитать исходные данные:");
inline constexpr Text kLoaded = TW_TEXT("DataSetFolders", "данные успешно считаны из папки");
// Ends in ": " so that the cashier limit follows.
inline constexpr Text kMaxCashiers = TW_TEXT("DataSetFolders", "Max-допустимое к-во: ");
// Built with QStringLiteral, so it stays "EXPORT" whatever language is installed.
inline const QString kConfigSourceExport = QStringLiteral("EXPORT");
// %1 is the file name and %2 the folder.
inline constexpr Text kCannotPlace = TW_TEXT("DataSetFolders", "Не удается поместить файл %1 в папку %2");
// Ends in \r so that whatever is appended starts a new line.
inline constexpr Text kFolderBusy = TW_TEXT("DataSetFolders", "В папку сейчас сохраняет данные другая программа:\r");
inline constexpr Text kNothingSaved = TW_TEXT("DataSetFolders", "Данные в папке не изменены.");
// %1 is the field and %2 its content; the last line after \r\r says that nothing was saved.
inline constexpr Text kNotANumber = TW_TEXT("DataSetFolders", "Поле \"%1\" содержит не число: \"%2\"\r\rДанные не сохранены.");

} // namespace tw::exchange::texts::folder

// --- new data sets ---------------------------------------------------------------------------------
namespace tw::exchange::texts::fresh {

inline constexpr Text kConnectFirst = TW_TEXT("NewDataSets", "Для ввода новых данных\rнеобходимы данные о параметрах ЭККА\r\rПоэтому сначала установите с ЭККА связь");
inline constexpr Text kCaption = TW_TEXT("NewDataSets", "Ввод новых данных");
// The two adjacent literals inside TW_TEXT join into one text, and the runs of spaces centre its
// three lines.
inline constexpr Text kDeptReplace = TW_TEXT("NewDataSets", "Отображаемые данные об отделах будут аннулированы\r                           для ввода новых данных\r\r"
    "                                     Продолжить?");
inline constexpr Text kGoodsReplace = TW_TEXT("NewDataSets", "Отображаемые данные о товарах будут аннулированы\r               для ввода новых данных\r\r"
    "                       Продолжить?");

} // namespace tw::exchange::texts::fresh

// --- everything at once ----------------------------------------------------------------------------
namespace tw::exchange::texts::all {

inline constexpr Text kReadingParams = TW_TEXT("AllData", "из ЭККА считываются параметры");
// Ends in ": " so that the names of the failed parts follow it.
inline constexpr Text kReadErrors = TW_TEXT("AllData", "Зарегистрированы ошибки при считывании из ЭККА: ");
inline constexpr Text kAllRead = TW_TEXT("AllData", "Все данные успешно считаны из ЭККА");
// The names of the parts in the error list, first without and then with a separator.
inline constexpr Text kMessages[2] = {TW_TEXT("AllData", "сообщений чека"), TW_TEXT("AllData", ", сообщений чека")};
// Index 0 is for the first failed part and index 1, with its leading ", ", for each later one.
// Failed parameters and goods thus read "параметров ЭККА, товаров".
inline constexpr Text kParams[2] = {TW_TEXT("AllData", "параметров ЭККА"), TW_TEXT("AllData", ", параметров ЭККА")};
inline constexpr Text kCashiers[2] = {TW_TEXT("AllData", "кассиров"), TW_TEXT("AllData", ", кассиров")};
inline constexpr Text kFactory[2] = {TW_TEXT("AllData", "заводских установок"), TW_TEXT("AllData", ", заводских установок")};
inline constexpr Text kDepts[2] = {TW_TEXT("AllData", "отделов"), TW_TEXT("AllData", ", отделов")};
inline constexpr Text kGoods[2] = {TW_TEXT("AllData", "товаров"), TW_TEXT("AllData", ", товаров")};
inline constexpr Text kGoodsReadCaption = TW_TEXT("AllData", "Считывание данных из ЭККА               ");
inline constexpr Text kNoDataToWrite = TW_TEXT("AllData", "Нет данных для записи");
// Short qualifiers that name the goods or the department table.
inline constexpr Text kForGoods = TW_TEXT("AllData", "по товарам");
inline constexpr Text kForDepts = TW_TEXT("AllData", "по отделам");
inline constexpr Text kWritingParams = TW_TEXT("AllData", "в ЭККА записываются параметры");
inline constexpr Text kAllWritten = TW_TEXT("AllData", "Все данные успешно записаны в ЭККА");

} // namespace tw::exchange::texts::all
