#pragma once

// Texts of the local data store. Line breaks inside a message are single carriage returns.

namespace tw::texts {

inline constexpr char kNoFullAccess[] = "Невозможно установить полный доступ к рабочей папке:";
inline constexpr char kReinstall[] = "Повторите инсталляцию данной программы";
inline constexpr char kGrantWriteAccess[] = "и установите доступ на запись для папки инсталляции";
inline constexpr char kNoWriteAccessFor[] = "Отсутствует доступ на запись для DBF-файла:";

// The working files as the message above lists them.
inline constexpr char kGoodsFileLabel[] = "Goods.dbf   - данные о товарах";
inline constexpr char kGoodsControlFileLabel[] = "Goods_control.dbf   - данные о товарах";
inline constexpr char kDeptFileLabel[] = "Dept.dbf   - данные об отделах";
inline constexpr char kDeptControlFileLabel[] = "Dept_control.dbf   - данные об отделах";
inline constexpr char kMesgFileLabel[] = "Mesg.dbf   - сообщения на чеке";
inline constexpr char kMesgControlFileLabel[] = "Mesg_control.dbf   - сообщения на чеке";
inline constexpr char kParam923FileLabel[] = "Param923.dbf   - параметры ЭККА";
inline constexpr char kParam923ControlFileLabel[] = "Param923_control.dbf   - параметры ЭККА";
inline constexpr char kCashiersFileLabel[] = "cashiers.dbf   - информация о кассирах";
inline constexpr char kCashiersControlFileLabel[] = "cashiers_control.dbf   - информация о кассирах";
inline constexpr char kMfrParamFileLabel[] = "MFR_param.dbf   - параметры ЭККА";
inline constexpr char kMfrParamControlFileLabel[] = "MFR_param_control.dbf   - параметры ЭККА";

inline constexpr char kOriginEcr[] = "(данные из ЭККА)";
inline constexpr char kOriginFolder[] = "(данные из папки)";
inline constexpr char kOriginNew[] = "(новые данные)";

inline constexpr char kArticleConstraintMessage[] = "Допустимое значение артикула: 1 - ";
inline constexpr char kArticleConstraintMessageLoad[] = "Допустимое значение: 1 - ";
inline constexpr char kDeptPriceConstraintMessage[] = "Допустимое значение цены:   0 - 9999999.99";

// File and folder operations of the tables.
inline constexpr char kCannotWriteFile[] = "Не удается записать файл %1: %2";
inline constexpr char kCannotReadFile[] = "Не удается прочитать файл %1: %2";
inline constexpr char kCannotCreateFolder[] = "Не удается создать папку %1.";
inline constexpr char kTableBusy[] = "Таблица %1 уже открыта другим пользователем или другой программой.";
inline constexpr char kTableFileNotFound[] = "Файл таблицы %1 не найден.";
inline constexpr char kCannotOpenTableFile[] = "Не удается открыть файл таблицы %1: %2";
inline constexpr char kCannotWriteTable[] = "Не удается записать таблицу %1: %2";

// A table file whose numbers or flags cannot be read.
inline constexpr char kBadFieldValue[] = "Таблица %1, запись %2: поле %3 содержит недопустимое значение \"%4\".";

// A data set file in another program's layout that cannot be taken into ours: where (the file,
// the record, the field) and why.
inline constexpr char kOtherLayoutValue[] = "%1, запись %2, поле %3: %4";
inline constexpr char kOtherLayoutRecord[] = "%1, запись %2: %3";
inline constexpr char kOtherLayoutField[] = "%1, поле %2: %3";
inline constexpr char kRequiredFieldMissing[] = "в файле нет этого обязательного поля.";
inline constexpr char kFieldTypeNotTaken[] = "тип \"%1\" не подходит, нужен один из: %2.";
inline constexpr char kNotANumberIn[] = "не число: \"%1\".";
inline constexpr char kDecimalsLost[] = "больше %1 знаков после запятой: \"%2\".";
inline constexpr char kNotWholeNumber[] = "ожидается целое неотрицательное число: \"%1\".";

// Code-page conversion of a data set.
inline constexpr char kTableNotConverted[] = "Таблица %1 не перекодируется.";

// Table files whose layout cannot be read or written.
inline constexpr char kFileTooShort[] = "Файл слишком короткий для таблицы dBase (%1 байт).";
inline constexpr char kNotDbase3[] = "Файл не является таблицей dBase III (байт версии 0x%1).";
inline constexpr char kHeaderLengthMismatch[] = "Длина заголовка таблицы (%1) не соответствует файлу (%2 байт).";
inline constexpr char kFieldsOutsideHeader[] = "Описание полей выходит за пределы заголовка таблицы.";
inline constexpr char kFieldWithoutName[] = "Поле №%1 таблицы не имеет имени.";
inline constexpr char kUnknownFieldType[] = "Поле %1 имеет неизвестный тип \"%2\".";
inline constexpr char kZeroFieldLength[] = "Поле %1 имеет нулевую длину.";
inline constexpr char kTooManyDecimals[] = "Поле %1: число знаков после запятой не меньше длины поля.";
inline constexpr char kFieldTwice[] = "Поле %1 описано дважды.";
inline constexpr char kNoFields[] = "Таблица не содержит ни одного поля.";
inline constexpr char kRecordLengthMismatch[] = "Длина записи в заголовке (%1) не равна сумме длин полей (%2).";
inline constexpr char kRecordCountMismatch[] = "В заголовке указано %1 записей, а в файле их не более %2.";
inline constexpr char kBadDeletionFlag[] = "Запись %1 имеет неверный признак удаления.";
inline constexpr char kRecordLengthInternal[] = "Внутренняя ошибка: длина записи не совпадает с заголовком.";
inline constexpr char kTableWriteError[] = "Ошибка записи таблицы: %1";

// Opening, reading and editing a table.
inline constexpr char kFieldTypeUnfit[] = "Поле %1 таблицы %2 имеет тип \"%3\", не подходящий для этой таблицы.";
inline constexpr char kTableHasNoFile[] = "Для таблицы %1 не задан файл.";
inline constexpr char kTableFileError[] = "Ошибка в файле таблицы %1:";
inline constexpr char kTableNotOpen[] = "Таблица %1 не открыта.";
inline constexpr char kClearNeedsExclusive[] = "Таблицу %1 можно очистить только при монопольном доступе.";
inline constexpr char kTableEmpty[] = "В таблице %1 нет записей.";
inline constexpr char kNoSuchRecord[] = "В таблице %1 нет записи №%2.";
inline constexpr char kRecordBeingEdited[] = "Запись таблицы %1 редактируется: сначала сохраните или отмените ее.";
inline constexpr char kNoSuchField[] = "В таблице %1 нет поля %2.";
inline constexpr char kNoSuchTextField[] = "В таблице %1 нет текстового поля %2.";
inline constexpr char kValueTooLong[] = "Значение поля %1 длиннее %2 символов.";
inline constexpr char kTableNotEditing[] = "Таблица %1 не в режиме редактирования.";
inline constexpr char kInvalidValueFor[] = "\"%1\" - недопустимое значение для поля %2.";
inline constexpr char kInvalidValue[] = "Недопустимое значение для поля %1.";
inline constexpr char kValueDoesNotFit[] = "Значение %1 не помещается в поле %2.";
inline constexpr char kSomeValueDoesNotFit[] = "Значение не помещается в поле %1.";
inline constexpr char kResizeNeedsClosed[] = "Длину поля %1 можно менять только у закрытой таблицы.";
inline constexpr char kInvalidFieldLength[] = "Недопустимая длина %1 для поля %2.";
inline constexpr char kConstraintNeedsClosed[] = "Ограничение поля %1 можно менять только у закрытой таблицы.";

// A field constraint that cannot be read; %2 is one of the reasons below, shown as it is.
inline constexpr char kConstraintUnreadable[] = "Ограничение поля %1 не читается: %2";
inline constexpr char kConstraintUnexpectedText[] = "unexpected text at position %1";
inline constexpr char kConstraintUnknownName[] = "unknown name %1";
inline constexpr char kConstraintOperandExpected[] = "a number or the field name expected at position %1";
inline constexpr char kConstraintUnknownComparison[] = "unknown comparison \"%1\"";

} // namespace tw::texts
