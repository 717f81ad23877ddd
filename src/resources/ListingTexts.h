/*
 * Holds the fixed headings, column titles and state phrases of the printed listings (goods,
 * departments, receipt messages, cashiers, factory settings and the register's general
 * parameters), plus two messages about a print run. Each is a Text made by TW_TEXT under the
 * "Listings" context, except kPercent, which is a plain QString. Leading and inner blanks in many
 * titles are part of the printed text as it stands, so trimming or re-spacing them changes what is
 * printed. The namespace is opened twice, and both blocks add to the same tw::listings::texts.
 */
#pragma once

#include "resources/Text.h"

#include <QString>

// Texts of the printed listings, exactly as they are printed.
namespace tw::listings::texts {

// Headings common to the listings.
inline constexpr Text kEcrNumberBefore = TW_TEXT("Listings", "№ ЭККА");
// Holds the same words as kEcrNumberBefore but with the number sign after the name; the two are
// separate constants, so a heading takes whichever order it needs.
inline constexpr Text kEcrNumberAfter = TW_TEXT("Listings", "ЭККА №");
inline constexpr Text kAsOf = TW_TEXT("Listings", "по состоянию на");
inline constexpr Text kPage = TW_TEXT("Listings", "стр.");

// Goods.
inline constexpr Text kGoodsTitle = TW_TEXT("Listings", "ТОВАРЫ и УСЛУГИ");
inline constexpr Text kGoodsArticle = TW_TEXT("Listings", "Арт.");
inline constexpr Text kGoodsName = TW_TEXT("Listings", "Товары/Услуги");
inline constexpr Text kGoodsPrice = TW_TEXT("Listings", "Цена");
inline constexpr Text kGoodsStock = TW_TEXT("Listings", "Остаток");
inline constexpr Text kGoodsDept = TW_TEXT("Listings", "Отд");
inline constexpr Text kGoodsCode = TW_TEXT("Listings", "Код товара");
// The leading blanks here, as in kQuantity and the department titles, are printed as they stand,
// so removing them moves the printed words.
inline constexpr Text kGoodsSingle = TW_TEXT("Listings", "  1 прд");
inline constexpr Text kSold = TW_TEXT("Listings", "Продано");
inline constexpr Text kPaidOut = TW_TEXT("Listings", "Выплачено");
inline constexpr Text kQuantity = TW_TEXT("Listings", "    к-во");
inline constexpr Text kAmount = TW_TEXT("Listings", "на сумму");

// Departments.
inline constexpr Text kDeptTitle = TW_TEXT("Listings", "ОТДЕЛЫ");
inline constexpr Text kDeptCode = TW_TEXT("Listings", "    Код    отдела");
inline constexpr Text kDeptName = TW_TEXT("Listings", "Название отдела");
inline constexpr Text kDeptPrice = TW_TEXT("Listings", "Цена");
// The blanks inside this title, as in kDeptCode, kDeptSold and kDeptPaidOut, are part of the
// printed text and are kept exactly.
inline constexpr Text kDeptSingle = TW_TEXT("Listings", " 1 про-  дажа");
inline constexpr Text kDeptTaxGroup = TW_TEXT("Listings", "   НДС группа");
inline constexpr Text kDeptSold = TW_TEXT("Listings", "     Продано         на сумму");
inline constexpr Text kDeptPaidOut = TW_TEXT("Listings", " Выплачено    на сумму");

// Receipt messages.
inline constexpr Text kMessagesTitle = TW_TEXT("Listings", "Сообщения на чеке");
inline constexpr Text kMessageKind = TW_TEXT("Listings", "Тип сообщения");
inline constexpr Text kMessageNumber = TW_TEXT("Listings", "   № сообщ");
inline constexpr Text kMessageLine = TW_TEXT("Listings", "   № строки");
inline constexpr Text kMessageText = TW_TEXT("Listings", "Текст строки");
// Has the same words as kMessageLarge in tw::ui::texts but is a separate constant, so editing the
// panel's title leaves this printed one unchanged.
inline constexpr Text kMessageLarge = TW_TEXT("Listings", "2h");
inline constexpr Text kMessagePrinted = TW_TEXT("Listings", "Печать");

// Cashiers.
inline constexpr Text kCashiersTitle = TW_TEXT("Listings", "Информация о кассирах");
inline constexpr Text kCashiersMax = TW_TEXT("Listings", "Max-допустимое к-во кассиров");
inline constexpr Text kCashiersAllowed = TW_TEXT("Listings", "Разрешено к-во кассиров");
inline constexpr Text kCashierNumber = TW_TEXT("Listings", "№ кассира");
inline constexpr Text kCashierName = TW_TEXT("Listings", "Имя кассира");
inline constexpr Text kCashierPassword = TW_TEXT("Listings", "Пароль кассира");

// Factory settings.
inline constexpr Text kFactoryTitle = TW_TEXT("Listings", "Заводские установки");
inline constexpr Text kFactoryName = TW_TEXT("Listings", "Параметры");
inline constexpr Text kFactoryValue = TW_TEXT("Listings", "Значение");
inline constexpr Text kFactoryOn = TW_TEXT("Listings", "On-режим");

// Parameters.
inline constexpr Text kGeneralTitle = TW_TEXT("Listings", "Общие параметры ЭККА");
inline constexpr Text kParameter = TW_TEXT("Listings", "Параметр");
inline constexpr Text kValue = TW_TEXT("Listings", "Значение");
inline constexpr Text kFactoryNumber = TW_TEXT("Listings", "Заводской номер ЭККА");
inline constexpr Text kEcrState = TW_TEXT("Listings", "Состояние ЭККА");
// Kept apart from Fiscalized and NotFiscalized in tw::link::texts, which hold the same words; each
// must be edited on its own.
inline constexpr Text kFiscalized = TW_TEXT("Listings", "фискализирован");
inline constexpr Text kNotFiscalized = TW_TEXT("Listings", "не фискализирован");
inline constexpr Text kAccessCode = TW_TEXT("Listings", "Код доступа к командам ЭККА");
inline constexpr Text kPortSpeed = TW_TEXT("Listings", "Скорость работы с Com-портом");
inline constexpr Text kPrintCopy = TW_TEXT("Listings", "Копия печати на ПК");
inline constexpr Text kPrintCopyOn = TW_TEXT("Listings", "Копия печати передается на ПК");
inline constexpr Text kPrintCopyOff = TW_TEXT("Listings", "Копия печати не передается на ПК");
inline constexpr Text kPrinter = TW_TEXT("Listings", "Принтер ЭККА");
// Here the off text is declared before the on text, the reverse of the neighbouring pairs; it is
// the names, not the order, that tell them apart.
inline constexpr Text kPrinterOff = TW_TEXT("Listings", "Принтер ЭККА отключен");
inline constexpr Text kPrinterOn = TW_TEXT("Listings", "Принтер ЭККА включен");
inline constexpr Text kPowerSaving = TW_TEXT("Listings", "Энергоэкономия");
inline constexpr Text kPowerSavingOn = TW_TEXT("Listings", "ЭККА выключается через 1 мин простоя");
inline constexpr Text kPowerSavingOff = TW_TEXT("Listings", "ЭККА не выключается через 1 мин простоя");
inline constexpr Text kReceiptInterval = TW_TEXT("Listings", "Межчековый интервал");
inline constexpr Text kReceiptIntervalMin = TW_TEXT("Listings", "Минимальный межчековый интервал");
inline constexpr Text kReceiptIntervalUsual = TW_TEXT("Listings", "Обычный межчековый интервал");
inline constexpr Text kJournal = TW_TEXT("Listings", "Регистрация в эл-журнале сообщений /Х-отчетов");
inline constexpr Text kYes = TW_TEXT("Listings", "Да");
inline constexpr Text kNo = TW_TEXT("Listings", "Нет");
inline constexpr Text kTaxesTitle = TW_TEXT("Listings", "НАЛОГИ");
inline constexpr Text kTaxKind = TW_TEXT("Listings", "Вид налога  -");
// Has three entries, so any index into kTaxKinds must stay within 0..2. The third entry is worded
// differently from the third entry of TaxKindNames in tw::exchange::param_texts.
inline constexpr Text kTaxKinds[] = {TW_TEXT("Listings", "НДС вложенный"), TW_TEXT("Listings", "НДС наложенный"),
                                    TW_TEXT("Listings", "НДС влож+сборы")};
inline constexpr Text kTaxRate = TW_TEXT("Listings", "Налоговая ставка");
inline constexpr Text kRateValue = TW_TEXT("Listings", "Значение (%)");
inline constexpr Text kMarkupsTitle = TW_TEXT("Listings", "НАЦЕНКИ / СКИДКИ");
inline constexpr Text kMarkups = TW_TEXT("Listings", "Наценки");
inline constexpr Text kDiscounts = TW_TEXT("Listings", "Скидки");
// kProhibited and kAllowed begin with " - ", so placed after kMarkups or kDiscounts they read, for
// example, "Наценки - запрещены".
inline constexpr Text kProhibited = TW_TEXT("Listings", " - запрещены");
inline constexpr Text kAllowed = TW_TEXT("Listings", " - разрешены");
// Ends with a blank after the equals sign, so whatever is put after it stands apart from the sign.
inline constexpr Text kRateIs = TW_TEXT("Listings", "Ставка = ");
// A plain QString rather than a Text, so it does not go through TW_TEXT; it starts with a blank to
// stand apart from the number before it.
inline const QString kPercent = QStringLiteral(" %");

} // namespace tw::listings::texts

namespace tw::listings::texts {

// A print run whose tables are not all open.
inline constexpr Text kNothingToPrint = TW_TEXT("Listings", "Нет данных для печати");
// A PDF file that could not be written; %1 is the file, %2 what the system said.
inline constexpr Text kPdfNotWritten = TW_TEXT("Listings", "Не удалось записать файл %1: %2");

} // namespace tw::listings::texts
