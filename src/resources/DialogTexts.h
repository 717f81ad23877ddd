#pragma once

#include <QString>
#include <array>

// Texts of the window's dialogs (folder choice, article range, About box), exactly as the
// operator sees them. Line breaks inside messages are single carriage returns.
namespace tw::ui::texts {

// Buttons shared by the folder dialogs.
inline const QString kChooseFolder = QStringLiteral("Выбрать");
inline const QString kCreateFolder = QStringLiteral("Создать");
inline const QString kCancelFolder = QStringLiteral("Отменить");

// The drive list and the folder tree of both folder dialogs.
inline const QString kDriveCaption = QStringLiteral("Диск");
inline const QString kFoldersOnDriveCaption = QStringLiteral("Папки на диске");
inline const QString kChosenFolderCaption = QStringLiteral("Выбранная папка");

// Source folder dialog.
inline const QString kSourceFolderTitle = QStringLiteral("Выбор папки с исходными данными");
inline const QString kNeededDataHeading = QStringLiteral("Необходимые данные");
inline const QString kNeededDataSubheading = QStringLiteral("для программирования ЭККА");
inline const QString kNeededDataColumn = QStringLiteral("Данные");
inline const QString kNeededFilesColumn = QStringLiteral("Файлы");

// One row of the fixed legend: the kind of data and the file that holds it.
struct NeededDataRow
{
    QString data;
    QString file;
};

inline const std::array<NeededDataRow, 6> kNeededDataRows{{
    {QStringLiteral("Товары"), QStringLiteral("C_goods.dbf")},
    {QStringLiteral("Отделы"), QStringLiteral("C_dept.dbf")},
    {QStringLiteral("Сообщения"), QStringLiteral("C_mesg.dbf")},
    {QStringLiteral("Кассиры"), QStringLiteral("C_cashiers.dbf")},
    {QStringLiteral("Заводские уст-ки"), QStringLiteral("C_MfrPar.dbf")},
    {QStringLiteral("Параметры"), QStringLiteral("C_param.dbf")},
}};

inline const QString kFilesInFolder = QStringLiteral("Файлы в выбранной папке");
inline const QString kNoDataInFolder = QStringLiteral("Нет необходимых данных в выбранной папке");
inline const QString kCannotChooseFolder = QStringLiteral(
    "Нельзя выбрать указанную папку\r\rв папке нет необходимых данных для программирования ЭККА");

// Destination folder dialog.
inline const QString kDestinationFolderTitle =
    QStringLiteral("Создание или выбор папки для сохранения данных");
inline const QString kNewFolderCaption = QStringLiteral("Новая папка");
inline const QString kNewFolderHint = QStringLiteral("можете ввести имя новой папки, указав путь");
inline const QString kCannotCreateFolder = QStringLiteral("Не удается создать папку");

// Article range dialog (its explanations and messages come with the range check).
inline const QString kArticleRangeTitle = QStringLiteral("Диапазон артикулов");
inline const QString kRangeFromCaption = QStringLiteral("с артикула");
inline const QString kRangeToCaption = QStringLiteral("по артикул");
inline const QString kRangeContinue = QStringLiteral("Продолжить");
// Beyond the register program: a goods write of only the articles that differ in the register.
inline const QString kChangedOnly = QStringLiteral("только изменённые");
inline const QString kChangedOnlyHint =
    QStringLiteral("Сначала считать диапазон из ЭККА и записать только товары, которые в ЭККА отличаются");

// About box.
inline const QString kAboutTitle = QStringLiteral("Версия программы");
inline const QString kAboutProgram = QStringLiteral("Программирование ЭККА VELT-500.xx / VELT-600.xx");
inline const QString kAboutVersion = QStringLiteral("версия  2004.4.02  от 16.09.2013");
inline const QString kAboutOk = QStringLiteral("Ok");

} // namespace tw::ui::texts
