#pragma once

#include <QString>

// Texts of the CSV import and export of goods and departments.
namespace tw::exchange::csv_texts {

inline const QString kPlace = QStringLiteral("Строка %1, столбец %2 (%3): %4");
inline const QString kRowPlace = QStringLiteral("Строка %1: %2");
inline const QString kCannotRead = QStringLiteral("Не удалось прочитать файл %1: %2");
inline const QString kTooLarge = QStringLiteral("Файл %1 слишком велик для таблицы (больше %2 МБ)");
inline const QString kCannotWrite = QStringLiteral("Не удалось записать файл %1: %2");
inline const QString kBadBytes =
    QStringLiteral("Строка %1, столбец %2: байты не в кодировке UTF-8 и не в Windows-1251");
inline const QString kUnterminated = QStringLiteral("Строка %1, столбец %2: кавычка поля не закрыта до конца файла");
inline const QString kNoHeader = QStringLiteral("В файле нет строки заголовка с именами полей");
inline const QString kMissingColumns = QStringLiteral("В заголовке нет обязательных столбцов: %1");
inline const QString kDuplicateColumn = QStringLiteral("Столбец %1 (%2) повторяет столбец %3");
inline const QString kIgnoredColumns = QStringLiteral("Пропущены неизвестные столбцы: %1");
inline const QString kNotANumber = QStringLiteral("не число: \"%1\"");
inline const QString kTooManyDecimals = QStringLiteral("больше %1 знаков после запятой: \"%2\"");
inline const QString kNotInCodePage = QStringLiteral("символы, которых нет в кодировке ЭККА (Windows-1251): \"%1\"");
inline const QString kBarcodeDigits = QStringLiteral("штрих-код из одних цифр ожидается: \"%1\"");
inline const QString kSingleSale = QStringLiteral("ожидается \"+\" или пусто: \"%1\"");
inline const QString kDuplicate = QStringLiteral("%1 %2 уже есть в строке %3");
inline const QString kOutOfRange = QStringLiteral("%1 вне диапазона 1..%2: %3");
inline const QString kUnknownTaxGroup = QStringLiteral("налоговой группы \"%1\" нет в ЭККА (есть: %2)");
inline const QString kMoreErrors = QStringLiteral("... и еще ошибок: %1");
inline const QString kNothingChanged = QStringLiteral("Таблица не изменена.");
inline const QString kImported = QStringLiteral("Из файла %1 загружено записей: %2 (кодировка %3, разделитель %4)");
inline const QString kExported = QStringLiteral("В файл %1 выгружено записей: %2");
inline const QString kTableClosed = QStringLiteral("Таблица не открыта: нет данных для выгрузки");
inline const QString kArticle = QStringLiteral("Артикул");
inline const QString kDepartment = QStringLiteral("Отдел");
inline const QString kTab = QStringLiteral("табуляция");

} // namespace tw::exchange::csv_texts
