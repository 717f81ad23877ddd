#pragma once

// Texts of the local data store. Line breaks inside a message are single carriage returns.

namespace tw::texts {

inline constexpr char kNoFullAccess[] = "Невозможно установить полный доступ к рабочей папке:";
inline constexpr char kReinstall[] = "Повторите инсталляцию данной программы";
inline constexpr char kGrantWriteAccess[] = "и установите доступ на запись для папки инсталляции";
inline constexpr char kNoWriteAccessFor[] = "Отсутствует доступ на запись для DBF-файла:";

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

// Code-page conversion of a data set.
inline constexpr char kTableNotConverted[] = "Таблица %1 не перекодируется.";

} // namespace tw::texts
