/*
 * Holds the messages that the table store shows the operator, as Text constants read through
 * whatever translation is installed. Each context groups its texts for translation: DataTables,
 * TableFiles, OtherLayouts, DbaseFiles and FieldConstraints. Placeholders %1, %2 and on are filled
 * in order through Text::arg. Some texts end in a colon or in "1 - " and carry no placeholder, so
 * the caller appends the name, value or bound after them. The reasons in the OtherLayouts and
 * FieldConstraints groups are pieces that go into the last slot of a wider message in the same
 * group.
 */
#pragma once

#include "resources/Text.h"

// Texts of the local data store. Line breaks inside a message are single carriage returns.

namespace tw::texts {

// Ends in a colon with no placeholder, so the folder it refers to has to be appended by whoever
// shows it.
inline constexpr Text kNoFullAccess = TW_TEXT("DataTables", "Невозможно установить полный доступ к рабочей папке:");
inline constexpr Text kReinstall = TW_TEXT("DataTables", "Повторите инсталляцию данной программы");
// Begins in lower case, so it reads as the continuation of kReinstall and not as a message of its
// own.
inline constexpr Text kGrantWriteAccess = TW_TEXT("DataTables", "и установите доступ на запись для папки инсталляции");
// Also ends in a colon; the file's name goes after it.
inline constexpr Text kNoWriteAccessFor = TW_TEXT("DataTables", "Отсутствует доступ на запись для DBF-файла:");

// The working files as the message above lists them.
inline constexpr Text kGoodsFileLabel = TW_TEXT("DataTables", "Goods.dbf   - данные о товарах");
// Each control file shares its description with the working file above it, so only the file name
// tells the two apart. The run of three spaces before the dash is part of the source, and
// therefore part of the key its translation is found under.
inline constexpr Text kGoodsControlFileLabel = TW_TEXT("DataTables", "Goods_control.dbf   - данные о товарах");
inline constexpr Text kDeptFileLabel = TW_TEXT("DataTables", "Dept.dbf   - данные об отделах");
inline constexpr Text kDeptControlFileLabel = TW_TEXT("DataTables", "Dept_control.dbf   - данные об отделах");
inline constexpr Text kMesgFileLabel = TW_TEXT("DataTables", "Mesg.dbf   - сообщения на чеке");
inline constexpr Text kMesgControlFileLabel = TW_TEXT("DataTables", "Mesg_control.dbf   - сообщения на чеке");
inline constexpr Text kParam923FileLabel = TW_TEXT("DataTables", "Param923.dbf   - параметры ЭККА");
inline constexpr Text kParam923ControlFileLabel = TW_TEXT("DataTables", "Param923_control.dbf   - параметры ЭККА");
inline constexpr Text kCashiersFileLabel = TW_TEXT("DataTables", "cashiers.dbf   - информация о кассирах");
inline constexpr Text kCashiersControlFileLabel = TW_TEXT("DataTables", "cashiers_control.dbf   - информация о кассирах");
// MFR_param shares its description with Param923, so in a list the two pairs differ only by file
// name.
inline constexpr Text kMfrParamFileLabel = TW_TEXT("DataTables", "MFR_param.dbf   - параметры ЭККА");
inline constexpr Text kMfrParamControlFileLabel = TW_TEXT("DataTables", "MFR_param_control.dbf   - параметры ЭККА");

// The three origins are bracketed fragments with no placeholder, meant to stand beside another
// text. The + operators of Text translate a fragment before joining it.
inline constexpr Text kOriginEcr = TW_TEXT("DataTables", "(данные из ЭККА)");
inline constexpr Text kOriginFolder = TW_TEXT("DataTables", "(данные из папки)");
inline constexpr Text kOriginNew = TW_TEXT("DataTables", "(новые данные)");

// Stops at "1 - ", so the upper bound of the article is appended by the caller: with a bound of
// 500 the shown text ends in "1 - 500".
inline constexpr Text kArticleConstraintMessage = TW_TEXT("DataTables", "Допустимое значение артикула: 1 - ");
// Has the same open tail as the line above but without the word for article.
inline constexpr Text kArticleConstraintMessageLoad = TW_TEXT("DataTables", "Допустимое значение: 1 - ");
// Unlike the two above, this text carries its whole range, 0 to 9999999.99, so nothing is
// appended.
inline constexpr Text kDeptPriceConstraintMessage = TW_TEXT("DataTables", "Допустимое значение цены:   0 - 9999999.99");

// File and folder operations of the tables.
inline constexpr Text kCannotWriteFile = TW_TEXT("TableFiles", "Не удается записать файл %1: %2");
// %1 is the file and %2 the reason, filled in that order by Text::arg; the write, open and
// table-write texts around it keep the same pair.
inline constexpr Text kCannotReadFile = TW_TEXT("TableFiles", "Не удается прочитать файл %1: %2");
// Takes only the folder; there is no slot for a reason.
inline constexpr Text kCannotCreateFolder = TW_TEXT("TableFiles", "Не удается создать папку %1.");
// %1 names the table; the wording covers a file held by another user or by another program.
inline constexpr Text kTableBusy = TW_TEXT("TableFiles", "Таблица %1 уже открыта другим пользователем или другой программой.");
inline constexpr Text kTableFileNotFound = TW_TEXT("TableFiles", "Файл таблицы %1 не найден.");
inline constexpr Text kCannotOpenTableFile = TW_TEXT("TableFiles", "Не удается открыть файл таблицы %1: %2");
inline constexpr Text kCannotWriteTable = TW_TEXT("TableFiles", "Не удается записать таблицу %1: %2");

// A table file whose numbers or flags cannot be read.
inline constexpr Text kBadFieldValue = TW_TEXT("TableFiles", "Таблица %1, запись %2: поле %3 содержит недопустимое значение \"%4\".");

// A data set file in another program's layout that cannot be taken into ours: where (the file,
// the record, the field) and why.
inline constexpr Text kOtherLayoutValue = TW_TEXT("OtherLayouts", "%1, запись %2, поле %3: %4");
// Both keep the file as %1 and put the reason last, as kOtherLayoutValue does; each one leaves out
// either the record or the field.
inline constexpr Text kOtherLayoutRecord = TW_TEXT("OtherLayouts", "%1, запись %2: %3");
inline constexpr Text kOtherLayoutField = TW_TEXT("OtherLayouts", "%1, поле %2: %3");
// The reasons from here on start in lower case and end with a full stop, so they fit as the last
// argument after the colon of the three texts above.
inline constexpr Text kRequiredFieldMissing = TW_TEXT("OtherLayouts", "в файле нет этого обязательного поля.");
// %1 is the field's type as found and %2 the accepted types, already joined into one string.
inline constexpr Text kFieldTypeNotTaken = TW_TEXT("OtherLayouts", "тип \"%1\" не подходит, нужен один из: %2.");
inline constexpr Text kNotANumberIn = TW_TEXT("OtherLayouts", "не число: \"%1\".");
// %1 is the allowed count of decimals and %2 the value as read. A reason filled this way is then
// passed on as the last argument of a text above.
inline constexpr Text kDecimalsLost = TW_TEXT("OtherLayouts", "больше %1 знаков после запятой: \"%2\".");
// Asks for a whole number of zero or more.
inline constexpr Text kNotWholeNumber = TW_TEXT("OtherLayouts", "ожидается целое неотрицательное число: \"%1\".");

// Code-page conversion of a data set.
inline constexpr Text kTableNotConverted = TW_TEXT("TableFiles", "Таблица %1 не перекодируется.");

// Table files whose layout cannot be read or written.
inline constexpr Text kFileTooShort = TW_TEXT("DbaseFiles", "Файл слишком короткий для таблицы dBase (%1 байт).");
// %1 is the version byte. The 0x prefix is already in the text, so only the hex digits are filled
// in.
inline constexpr Text kNotDbase3 = TW_TEXT("DbaseFiles", "Файл не является таблицей dBase III (байт версии 0x%1).");
// %1 is the header length the file claims and %2 the size of the file in bytes.
inline constexpr Text kHeaderLengthMismatch = TW_TEXT("DbaseFiles", "Длина заголовка таблицы (%1) не соответствует файлу (%2 байт).");
inline constexpr Text kFieldsOutsideHeader = TW_TEXT("DbaseFiles", "Описание полей выходит за пределы заголовка таблицы.");
inline constexpr Text kFieldWithoutName = TW_TEXT("DbaseFiles", "Поле №%1 таблицы не имеет имени.");
// %1 is the field and %2 its type character as found.
inline constexpr Text kUnknownFieldType = TW_TEXT("DbaseFiles", "Поле %1 имеет неизвестный тип \"%2\".");
inline constexpr Text kZeroFieldLength = TW_TEXT("DbaseFiles", "Поле %1 имеет нулевую длину.");
// Also covers decimals equal to the length: a field of length 5 with 5 decimals falls under this
// text.
inline constexpr Text kTooManyDecimals = TW_TEXT("DbaseFiles", "Поле %1: число знаков после запятой не меньше длины поля.");
inline constexpr Text kFieldTwice = TW_TEXT("DbaseFiles", "Поле %1 описано дважды.");
inline constexpr Text kNoFields = TW_TEXT("DbaseFiles", "Таблица не содержит ни одного поля.");
// %1 is the record length in the header and %2 the sum of the field lengths, for example 40
// against 39.
inline constexpr Text kRecordLengthMismatch = TW_TEXT("DbaseFiles", "Длина записи в заголовке (%1) не равна сумме длин полей (%2).");
// %1 is the count the header gives and %2 the most records the file's size can hold.
inline constexpr Text kRecordCountMismatch = TW_TEXT("DbaseFiles", "В заголовке указано %1 записей, а в файле их не более %2.");
inline constexpr Text kBadDeletionFlag = TW_TEXT("DbaseFiles", "Запись %1 имеет неверный признак удаления.");
// Unlike the texts around it, this one reports a mismatch inside the program, not in the file.
inline constexpr Text kRecordLengthInternal = TW_TEXT("DbaseFiles", "Внутренняя ошибка: длина записи не совпадает с заголовком.");
inline constexpr Text kTableWriteError = TW_TEXT("DbaseFiles", "Ошибка записи таблицы: %1");

// Opening, reading and editing a table.
inline constexpr Text kFieldTypeUnfit = TW_TEXT("DataTables", "Поле %1 таблицы %2 имеет тип \"%3\", не подходящий для этой таблицы.");
inline constexpr Text kTableHasNoFile = TW_TEXT("DataTables", "Для таблицы %1 не задан файл.");
// Ends in a colon; the details of the error follow it.
inline constexpr Text kTableFileError = TW_TEXT("DataTables", "Ошибка в файле таблицы %1:");
inline constexpr Text kTableNotOpen = TW_TEXT("DataTables", "Таблица %1 не открыта.");
// Clearing needs exclusive access, so this is what is shown when the table is shared.
inline constexpr Text kClearNeedsExclusive = TW_TEXT("DataTables", "Таблицу %1 можно очистить только при монопольном доступе.");
inline constexpr Text kTableEmpty = TW_TEXT("DataTables", "В таблице %1 нет записей.");
// %1 is the table and %2 the record number.
inline constexpr Text kNoSuchRecord = TW_TEXT("DataTables", "В таблице %1 нет записи №%2.");
// Only one record is edited at a time: this asks to save or cancel the open record first.
inline constexpr Text kRecordBeingEdited = TW_TEXT("DataTables", "Запись таблицы %1 редактируется: сначала сохраните или отмените ее.");
inline constexpr Text kNoSuchField = TW_TEXT("DataTables", "В таблице %1 нет поля %2.");
inline constexpr Text kNoSuchTextField = TW_TEXT("DataTables", "В таблице %1 нет текстового поля %2.");
// %1 is the field and %2 the most characters it takes.
inline constexpr Text kValueTooLong = TW_TEXT("DataTables", "Значение поля %1 длиннее %2 символов.");
inline constexpr Text kTableNotEditing = TW_TEXT("DataTables", "Таблица %1 не в режиме редактирования.");
// Two forms of one complaint: this one with the value as %1 and the field as %2, the next with
// only the field when there is no value to show. kValueDoesNotFit and kSomeValueDoesNotFit pair up
// the same way.
inline constexpr Text kInvalidValueFor = TW_TEXT("DataTables", "\"%1\" - недопустимое значение для поля %2.");
inline constexpr Text kInvalidValue = TW_TEXT("DataTables", "Недопустимое значение для поля %1.");
inline constexpr Text kValueDoesNotFit = TW_TEXT("DataTables", "Значение %1 не помещается в поле %2.");
inline constexpr Text kSomeValueDoesNotFit = TW_TEXT("DataTables", "Значение не помещается в поле %1.");
// A field's length and its constraint can change only on a closed table. In kInvalidFieldLength,
// %1 is the length tried and %2 the field.
inline constexpr Text kResizeNeedsClosed = TW_TEXT("DataTables", "Длину поля %1 можно менять только у закрытой таблицы.");
inline constexpr Text kInvalidFieldLength = TW_TEXT("DataTables", "Недопустимая длина %1 для поля %2.");
inline constexpr Text kConstraintNeedsClosed = TW_TEXT("DataTables", "Ограничение поля %1 можно менять только у закрытой таблицы.");

// A field constraint that cannot be read; %2 is one of the reasons below, shown as it is.
inline constexpr Text kConstraintUnreadable = TW_TEXT("FieldConstraints", "Ограничение поля %1 не читается: %2");
// The reasons have English sources in the same context. With no translation installed they appear
// in English inside the Russian text of kConstraintUnreadable. %1 is a position in the constraint
// text.
inline constexpr Text kConstraintUnexpectedText = TW_TEXT("FieldConstraints", "unexpected text at position %1");
inline constexpr Text kConstraintUnknownName = TW_TEXT("FieldConstraints", "unknown name %1");
// %1 is again a position in the constraint text.
inline constexpr Text kConstraintOperandExpected = TW_TEXT("FieldConstraints", "a number or the field name expected at position %1");
// %1 is the comparison as it was written.
inline constexpr Text kConstraintUnknownComparison = TW_TEXT("FieldConstraints", "unknown comparison \"%1\"");

} // namespace tw::texts
