#pragma once

#include <QString>

// Texts of the goods search "Поиск", exactly as the operator sees them.
namespace tw::exchange::texts::search {

// The dialog and its fixed captions.
inline const QString kTitle = QStringLiteral("Поиск");
inline const QString kPromptInForm = QStringLiteral("Введите");
inline const QString kFromCaption = QStringLiteral("с");
inline const QString kToCaption = QStringLiteral("по");
inline const QString kCancelHint = QStringLiteral("ESC       -    отменить поиск");

// The hint line: as the dialog opens, after the input changed, after a search ran.
inline const QString kHintInForm = QStringLiteral("Enter     -    выполнить поиск");
inline const QString kHintStart = QStringLiteral("ENTER  -  выполнить поиск");
inline const QString kHintContinue = QStringLiteral("ENTER - продолжить поиск");

// By article.
inline const QString kArticleTitle = QStringLiteral("Поиск по артикулу");
inline const QString kArticlePrompt = QStringLiteral("Введите артикул");
inline const QString kBadArticle = QStringLiteral("Введен неверный артикул");
inline const QString kArticleNotFound = QStringLiteral("артикул не найден");

// By name.
inline const QString kNameTitle = QStringLiteral("Поиск по наименованию");
inline const QString kNamePrompt = QStringLiteral("Фрагмент наименования");
inline const QString kNameTooLong = QStringLiteral("Длина наименования больше допустимой");
inline const QString kNameNotFound = QStringLiteral("наименование не найдено");
inline const QString kNameNoMore = QStringLiteral("больше нет товаров с заданным наименованием");

// By price.
inline const QString kPriceTitle = QStringLiteral("Поиск по цене");
inline const QString kPricePrompt = QStringLiteral("Введите диапазон цены");
inline const QString kBadPriceStart = QStringLiteral("Неверный формат начальной цены");
inline const QString kBadPriceEnd = QStringLiteral("Неверный формат конечной цены");
inline const QString kPriceStartAboveEnd = QStringLiteral("Начальная цена больше конечной?");
inline const QString kPriceNotFound = QStringLiteral("нет товаров с заданной ценой");
inline const QString kPriceNoMore = QStringLiteral("больше нет товаров с заданной ценой");

// By stock.
inline const QString kStockTitle = QStringLiteral("Поиск по остатку");
inline const QString kStockPrompt = QStringLiteral("Введите диапазон остатков");
inline const QString kBadStockStart = QStringLiteral("Неверный формат начала диапазона");
inline const QString kBadStockEnd = QStringLiteral("Неверный формат конца диапазона");
inline const QString kStockStartAboveEnd = QStringLiteral("Начало диапазона больше окончания?");
inline const QString kStockNotFound = QStringLiteral("нет товаров с заданным остатком");
inline const QString kStockNoMore = QStringLiteral("больше нет товаров с заданным остатком");

// By department.
inline const QString kDeptTitle = QStringLiteral("Поиск по отделу");
inline const QString kDeptPrompt = QStringLiteral("Введите № отдела");
inline const QString kBadDept = QStringLiteral("Введен неверный № отдела");
inline const QString kDeptNotFound = QStringLiteral("нет товаров с заданным отделом");
inline const QString kDeptNoMore = QStringLiteral("нет больше товаров с заданным отделом");

// By bar code.
inline const QString kBarcodeTitle = QStringLiteral("Поиск по штрих-коду");
inline const QString kBarcodePrompt = QStringLiteral("Введите фрагмент штрих-кода");
inline const QString kBadBarcode = QStringLiteral("Введен неверный штрих-код");
inline const QString kBarcodeNotFound = QStringLiteral("Нет товаров с заданным шрифт-кодом");
inline const QString kBarcodeNoMore = QStringLiteral("больше нет товаров с заданным шрифт-кодом");

// Single sales.
inline const QString kSingleTitle = QStringLiteral("Поиск одиночных продаж");
inline const QString kSinglePrompt = QStringLiteral("Введите \"+\" для одиночных");
inline const QString kSingleNotFound = QStringLiteral("нет товаров с заданным значением");
inline const QString kSingleNoMore = QStringLiteral("больше нет товаров с заданным значением");

} // namespace tw::exchange::texts::search
