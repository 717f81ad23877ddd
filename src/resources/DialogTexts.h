#pragma once

#include "resources/Text.h"

#include <QString>
#include <array>

// Texts of the window's dialogs (folder choice, article range, About box), exactly as the
// operator sees them. Line breaks inside messages are single carriage returns.
namespace tw::ui::texts {

// Buttons shared by the folder dialogs.
inline constexpr Text kChooseFolder = TW_TEXT("FolderDialogs", "Выбрать");
inline constexpr Text kCreateFolder = TW_TEXT("FolderDialogs", "Создать");
inline constexpr Text kCancelFolder = TW_TEXT("FolderDialogs", "Отменить");

// The drive list and the folder tree of both folder dialogs.
inline constexpr Text kDriveCaption = TW_TEXT("FolderDialogs", "Диск");
inline constexpr Text kFoldersOnDriveCaption = TW_TEXT("FolderDialogs", "Папки на диске");
inline constexpr Text kChosenFolderCaption = TW_TEXT("FolderDialogs", "Выбранная папка");

// Source folder dialog.
inline constexpr Text kSourceFolderTitle = TW_TEXT("FolderDialogs", "Выбор папки с исходными данными");
inline constexpr Text kNeededDataHeading = TW_TEXT("FolderDialogs", "Необходимые данные");
inline constexpr Text kNeededDataSubheading = TW_TEXT("FolderDialogs", "для программирования ЭККА");
inline constexpr Text kNeededDataColumn = TW_TEXT("FolderDialogs", "Данные");
inline constexpr Text kNeededFilesColumn = TW_TEXT("FolderDialogs", "Файлы");

// One row of the fixed legend: the kind of data and the file that holds it.
struct NeededDataRow
{
    Text data;
    const char* file;
};

inline constexpr std::array<NeededDataRow, 6> kNeededDataRows{{
    {TW_TEXT("FolderDialogs", "Товары"), "C_goods.dbf"},
    {TW_TEXT("FolderDialogs", "Отделы"), "C_dept.dbf"},
    {TW_TEXT("FolderDialogs", "Сообщения"), "C_mesg.dbf"},
    {TW_TEXT("FolderDialogs", "Кассиры"), "C_cashiers.dbf"},
    {TW_TEXT("FolderDialogs", "Заводские уст-ки"), "C_MfrPar.dbf"},
    {TW_TEXT("FolderDialogs", "Параметры"), "C_param.dbf"},
}};

inline constexpr Text kFilesInFolder = TW_TEXT("FolderDialogs", "Файлы в выбранной папке");
inline constexpr Text kNoDataInFolder = TW_TEXT("FolderDialogs", "Нет необходимых данных в выбранной папке");
inline constexpr Text kCannotChooseFolder = TW_TEXT("FolderDialogs", "Нельзя выбрать указанную папку\r\rв папке нет необходимых данных для программирования ЭККА");

// Destination folder dialog.
inline constexpr Text kDestinationFolderTitle =
    TW_TEXT("FolderDialogs", "Создание или выбор папки для сохранения данных");
inline constexpr Text kNewFolderCaption = TW_TEXT("FolderDialogs", "Новая папка");
inline constexpr Text kNewFolderHint = TW_TEXT("FolderDialogs", "можете ввести имя новой папки, указав путь");
inline constexpr Text kCannotCreateFolder = TW_TEXT("FolderDialogs", "Не удается создать папку");

// Article range dialog (its explanations and messages come with the range check).
inline constexpr Text kArticleRangeTitle = TW_TEXT("ArticleRangeDialog", "Диапазон артикулов");
inline constexpr Text kRangeFromCaption = TW_TEXT("ArticleRangeDialog", "с артикула");
inline constexpr Text kRangeToCaption = TW_TEXT("ArticleRangeDialog", "по артикул");
inline constexpr Text kRangeContinue = TW_TEXT("ArticleRangeDialog", "Продолжить");
// Beyond the register program: a goods write of only the articles that differ in the register.
inline constexpr Text kChangedOnly = TW_TEXT("GoodsWrite", "только изменённые");
inline constexpr Text kChangedOnlyHint =
    TW_TEXT("GoodsWrite", "Сначала считать диапазон из ЭККА и записать только товары, которые в ЭККА отличаются");

// About box.
inline constexpr Text kAboutTitle = TW_TEXT("AboutBox", "Версия программы");
inline constexpr Text kAboutProgram = TW_TEXT("AboutBox", "Программирование ЭККА VELT-500.xx / VELT-600.xx");
inline constexpr Text kAboutVersion = TW_TEXT("AboutBox", "версия  2004.4.02  от 16.09.2013");
// %1: the language's name in itself.
inline constexpr Text kAboutLanguage = TW_TEXT("AboutBox", "Язык: %1");
inline constexpr Text kAboutOk = TW_TEXT("AboutBox", "Ok");

} // namespace tw::ui::texts
