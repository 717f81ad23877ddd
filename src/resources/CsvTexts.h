/*
 * The CSV import and export of goods and departments reports its problems and results with these
 * messages. Each is a Text built by TW_TEXT under the group "CsvFiles", and its %n marks are
 * filled in order. The lower-case cell messages, from kNotANumber to kUnknownTaxGroup, fit the %4
 * of kPlace or the %2 of kRowPlace.
 */
#pragma once

#include "resources/Text.h"

#include <QString>

// Texts of the CSV import and export of goods and departments.
namespace tw::exchange::csv_texts {

// Row %1 and column %2, then %3 in parentheses, then the message itself as %4.
inline constexpr Text kPlace = TW_TEXT("CsvFiles", "Строка %1, столбец %2 (%3): %4");
inline constexpr Text kRowPlace = TW_TEXT("CsvFiles", "Строка %1: %2");
inline constexpr Text kCannotRead = TW_TEXT("CsvFiles", "Не удалось прочитать файл %1: %2");
// %1 is the file, and %2 is the size limit in megabytes.
inline constexpr Text kTooLarge = TW_TEXT("CsvFiles", "Файл %1 слишком велик для таблицы (больше %2 МБ)");
inline constexpr Text kCannotWrite = TW_TEXT("CsvFiles", "Не удалось записать файл %1: %2");
// Used when a cell's bytes decode neither as UTF-8 nor as Windows-1251.
inline constexpr Text kBadBytes =
    TW_TEXT("CsvFiles", "Строка %1, столбец %2: байты не в кодировке UTF-8 и не в Windows-1251");
inline constexpr Text kUnterminated = TW_TEXT("CsvFiles", "Строка %1, столбец %2: кавычка поля не закрыта до конца файла");
inline constexpr Text kNoHeader = TW_TEXT("CsvFiles", "В файле нет строки заголовка с именами полей");
inline constexpr Text kMissingColumns = TW_TEXT("CsvFiles", "В заголовке нет обязательных столбцов: %1");
inline constexpr Text kDuplicateColumn = TW_TEXT("CsvFiles", "Столбец %1 (%2) повторяет столбец %3");
inline constexpr Text kIgnoredColumns = TW_TEXT("CsvFiles", "Пропущены неизвестные столбцы: %1");
inline constexpr Text kNotANumber = TW_TEXT("CsvFiles", "не число: \"%1\"");
inline constexpr Text kTooManyDecimals = TW_TEXT("CsvFiles", "больше %1 знаков после запятой: \"%2\"");
// %1 is the cell text that holds characters outside Windows-1251.
inline constexpr Text kNotInCodePage = TW_TEXT("CsvFiles", "символы, которых нет в кодировке ЭККА (Windows-1251): \"%1\"");
inline constexpr Text kBarcodeDigits = TW_TEXT("CsvFiles", "штрих-код из одних цифр ожидается: \"%1\"");
inline constexpr Text kSingleSale = TW_TEXT("CsvFiles", "ожидается \"+\" или пусто: \"%1\"");
// %1 and %2 name the repeated value, and %3 is the earlier row that already holds it.
inline constexpr Text kDuplicate = TW_TEXT("CsvFiles", "%1 %2 уже есть в строке %3");
// %1 names the field, %2 is the upper bound and %3 is the value. The lower bound is fixed at 1 in
// the text.
inline constexpr Text kOutOfRange = TW_TEXT("CsvFiles", "%1 вне диапазона 1..%2: %3");
inline constexpr Text kUnknownTaxGroup = TW_TEXT("CsvFiles", "налоговой группы \"%1\" нет в ЭККА (есть: %2)");
inline constexpr Text kMoreErrors = TW_TEXT("CsvFiles", "... и еще ошибок: %1");
inline constexpr Text kNothingChanged = TW_TEXT("CsvFiles", "Таблица не изменена.");
// %1 is the file, %2 the record count, %3 the encoding and %4 the separator. kTab gives a tab
// separator a readable name for %4.
inline constexpr Text kImported = TW_TEXT("CsvFiles", "Из файла %1 загружено записей: %2 (кодировка %3, разделитель %4)");
inline constexpr Text kExported = TW_TEXT("CsvFiles", "В файл %1 выгружено записей: %2");
inline constexpr Text kTableClosed = TW_TEXT("CsvFiles", "Таблица не открыта: нет данных для выгрузки");
inline constexpr Text kArticle = TW_TEXT("CsvFiles", "Артикул");
inline constexpr Text kDepartment = TW_TEXT("CsvFiles", "Отдел");
inline constexpr Text kTab = TW_TEXT("CsvFiles", "табуляция");

} // namespace tw::exchange::csv_texts
