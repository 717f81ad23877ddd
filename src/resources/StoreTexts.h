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

} // namespace tw::texts
