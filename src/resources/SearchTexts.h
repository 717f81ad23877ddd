/*
 * Holds the texts of the goods search dialog: its caption and fixed labels, the hint line and, for
 * each way of searching (article, name, price, stock, department, bar code and single sales), a
 * title, a prompt and the messages for bad input, no match and no further match. All are Text
 * constants made by TW_TEXT under the GoodsSearch context. The groups are not uniform: only
 * article has no "no more" text, name has a too-long text instead of a bad-input one, and single
 * sales has no bad-input text.
 */
#pragma once

#include "resources/Text.h"

#include <QString>

// Texts of the goods search "Поиск", exactly as the operator sees them.
namespace tw::exchange::texts::search {

// The dialog and its fixed captions.
inline constexpr Text kTitle = TW_TEXT("GoodsSearch", "Поиск");
inline constexpr Text kPromptInForm = TW_TEXT("GoodsSearch", "Введите");
// kFromCaption and kToCaption label the two ends of a range; the price and stock groups are the
// ones with separate start and end texts.
inline constexpr Text kFromCaption = TW_TEXT("GoodsSearch", "с");
inline constexpr Text kToCaption = TW_TEXT("GoodsSearch", "по");
inline constexpr Text kCancelHint = TW_TEXT("GoodsSearch", "ESC       -    отменить поиск");

// The hint line: as the dialog opens, after the input changed, after a search ran.
inline constexpr Text kHintInForm = TW_TEXT("GoodsSearch", "Enter     -    выполнить поиск");
inline constexpr Text kHintStart = TW_TEXT("GoodsSearch", "ENTER  -  выполнить поиск");
inline constexpr Text kHintContinue = TW_TEXT("GoodsSearch", "ENTER - продолжить поиск");

// By article.
inline constexpr Text kArticleTitle = TW_TEXT("GoodsSearch", "Поиск по артикулу");
inline constexpr Text kArticlePrompt = TW_TEXT("GoodsSearch", "Введите артикул");
inline constexpr Text kBadArticle = TW_TEXT("GoodsSearch", "Введен неверный артикул");
inline constexpr Text kArticleNotFound = TW_TEXT("GoodsSearch", "артикул не найден");

// By name.
inline constexpr Text kNameTitle = TW_TEXT("GoodsSearch", "Поиск по наименованию");
inline constexpr Text kNamePrompt = TW_TEXT("GoodsSearch", "Фрагмент наименования");
inline constexpr Text kNameTooLong = TW_TEXT("GoodsSearch", "Длина наименования больше допустимой");
inline constexpr Text kNameNotFound = TW_TEXT("GoodsSearch", "наименование не найдено");
inline constexpr Text kNameNoMore = TW_TEXT("GoodsSearch", "больше нет товаров с заданным наименованием");

// By price.
inline constexpr Text kPriceTitle = TW_TEXT("GoodsSearch", "Поиск по цене");
inline constexpr Text kPricePrompt = TW_TEXT("GoodsSearch", "Введите диапазон цены");
// Price and stock each have texts for a bad start, a bad end and a start above the end; the
// start-above-end texts end in a question mark.
inline constexpr Text kBadPriceStart = TW_TEXT("GoodsSearch", "Неверный формат начальной цены");
inline constexpr Text kBadPriceEnd = TW_TEXT("GoodsSearch", "Неверный формат конечной цены");
inline constexpr Text kPriceStartAboveEnd = TW_TEXT("GoodsSearch", "Начальная цена больше конечной?");
inline constexpr Text kPriceNotFound = TW_TEXT("GoodsSearch", "нет товаров с заданной ценой");
inline constexpr Text kPriceNoMore = TW_TEXT("GoodsSearch", "больше нет товаров с заданной ценой");

// By stock.
inline constexpr Text kStockTitle = TW_TEXT("GoodsSearch", "Поиск по остатку");
inline constexpr Text kStockPrompt = TW_TEXT("GoodsSearch", "Введите диапазон остатков");
inline constexpr Text kBadStockStart = TW_TEXT("GoodsSearch", "Неверный формат начала диапазона");
inline constexpr Text kBadStockEnd = TW_TEXT("GoodsSearch", "Неверный формат конца диапазона");
inline constexpr Text kStockStartAboveEnd = TW_TEXT("GoodsSearch", "Начало диапазона больше окончания?");
inline constexpr Text kStockNotFound = TW_TEXT("GoodsSearch", "нет товаров с заданным остатком");
inline constexpr Text kStockNoMore = TW_TEXT("GoodsSearch", "больше нет товаров с заданным остатком");

// By department.
inline constexpr Text kDeptTitle = TW_TEXT("GoodsSearch", "Поиск по отделу");
inline constexpr Text kDeptPrompt = TW_TEXT("GoodsSearch", "Введите № отдела");
inline constexpr Text kBadDept = TW_TEXT("GoodsSearch", "Введен неверный № отдела");
inline constexpr Text kDeptNotFound = TW_TEXT("GoodsSearch", "нет товаров с заданным отделом");
// The words run "нет больше" here, unlike the "больше нет" order of the other no-more texts.
inline constexpr Text kDeptNoMore = TW_TEXT("GoodsSearch", "нет больше товаров с заданным отделом");

// By bar code.
inline constexpr Text kBarcodeTitle = TW_TEXT("GoodsSearch", "Поиск по штрих-коду");
inline constexpr Text kBarcodePrompt = TW_TEXT("GoodsSearch", "Введите фрагмент штрих-кода");
inline constexpr Text kBadBarcode = TW_TEXT("GoodsSearch", "Введен неверный штрих-код");
// kBarcodeNotFound is the only not-found text that starts with a capital letter; all the others
// start in lower case.
inline constexpr Text kBarcodeNotFound = TW_TEXT("GoodsSearch", "Нет товаров с заданным шрифт-кодом");
inline constexpr Text kBarcodeNoMore = TW_TEXT("GoodsSearch", "больше нет товаров с заданным шрифт-кодом");

// Single sales.
inline constexpr Text kSingleTitle = TW_TEXT("GoodsSearch", "Поиск одиночных продаж");
// Asks for a plus sign; this group has no bad-input text.
inline constexpr Text kSinglePrompt = TW_TEXT("GoodsSearch", "Введите \"+\" для одиночных");
inline constexpr Text kSingleNotFound = TW_TEXT("GoodsSearch", "нет товаров с заданным значением");
inline constexpr Text kSingleNoMore = TW_TEXT("GoodsSearch", "больше нет товаров с заданным значением");

} // namespace tw::exchange::texts::search
