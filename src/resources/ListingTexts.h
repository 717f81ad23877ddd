#pragma once

#include <QString>

// Texts of the printed listings, exactly as they are printed.
namespace tw::listings::texts {

// Headings common to the listings.
inline const QString kEcrNumberBefore = QStringLiteral("№ ЭККА");
inline const QString kEcrNumberAfter = QStringLiteral("ЭККА №");
inline const QString kAsOf = QStringLiteral("по состоянию на");
inline const QString kPage = QStringLiteral("стр.");

// Goods.
inline const QString kGoodsTitle = QStringLiteral("ТОВАРЫ и УСЛУГИ");
inline const QString kGoodsArticle = QStringLiteral("Арт.");
inline const QString kGoodsName = QStringLiteral("Товары/Услуги");
inline const QString kGoodsPrice = QStringLiteral("Цена");
inline const QString kGoodsStock = QStringLiteral("Остаток");
inline const QString kGoodsDept = QStringLiteral("Отд");
inline const QString kGoodsCode = QStringLiteral("Код товара");
inline const QString kGoodsSingle = QStringLiteral("  1 прд");
inline const QString kSold = QStringLiteral("Продано");
inline const QString kPaidOut = QStringLiteral("Выплачено");
inline const QString kQuantity = QStringLiteral("    к-во");
inline const QString kAmount = QStringLiteral("на сумму");

// Departments.
inline const QString kDeptTitle = QStringLiteral("ОТДЕЛЫ");
inline const QString kDeptCode = QStringLiteral("    Код    отдела");
inline const QString kDeptName = QStringLiteral("Название отдела");
inline const QString kDeptPrice = QStringLiteral("Цена");
inline const QString kDeptSingle = QStringLiteral(" 1 про-  дажа");
inline const QString kDeptTaxGroup = QStringLiteral("   НДС группа");
inline const QString kDeptSold = QStringLiteral("     Продано         на сумму");
inline const QString kDeptPaidOut = QStringLiteral(" Выплачено    на сумму");

// Receipt messages.
inline const QString kMessagesTitle = QStringLiteral("Сообщения на чеке");
inline const QString kMessageKind = QStringLiteral("Тип сообщения");
inline const QString kMessageNumber = QStringLiteral("   № сообщ");
inline const QString kMessageLine = QStringLiteral("   № строки");
inline const QString kMessageText = QStringLiteral("Текст строки");
inline const QString kMessageLarge = QStringLiteral("2h");
inline const QString kMessagePrinted = QStringLiteral("Печать");

// Cashiers.
inline const QString kCashiersTitle = QStringLiteral("Информация о кассирах");
inline const QString kCashiersMax = QStringLiteral("Max-допустимое к-во кассиров");
inline const QString kCashiersAllowed = QStringLiteral("Разрешено к-во кассиров");
inline const QString kCashierNumber = QStringLiteral("№ кассира");
inline const QString kCashierName = QStringLiteral("Имя кассира");
inline const QString kCashierPassword = QStringLiteral("Пароль кассира");

// Factory settings.
inline const QString kFactoryTitle = QStringLiteral("Заводские установки");
inline const QString kFactoryName = QStringLiteral("Параметры");
inline const QString kFactoryValue = QStringLiteral("Значение");
inline const QString kFactoryOn = QStringLiteral("On-режим");

// Parameters.
inline const QString kGeneralTitle = QStringLiteral("Общие параметры ЭККА");
inline const QString kParameter = QStringLiteral("Параметр");
inline const QString kValue = QStringLiteral("Значение");
inline const QString kFactoryNumber = QStringLiteral("Заводской номер ЭККА");
inline const QString kEcrState = QStringLiteral("Состояние ЭККА");
inline const QString kFiscalized = QStringLiteral("фискализирован");
inline const QString kNotFiscalized = QStringLiteral("не фискализирован");
inline const QString kAccessCode = QStringLiteral("Код доступа к командам ЭККА");
inline const QString kPortSpeed = QStringLiteral("Скорость работы с Com-портом");
inline const QString kPrintCopy = QStringLiteral("Копия печати на ПК");
inline const QString kPrintCopyOn = QStringLiteral("Копия печати передается на ПК");
inline const QString kPrintCopyOff = QStringLiteral("Копия печати не передается на ПК");
inline const QString kPrinter = QStringLiteral("Принтер ЭККА");
inline const QString kPrinterOff = QStringLiteral("Принтер ЭККА отключен");
inline const QString kPrinterOn = QStringLiteral("Принтер ЭККА включен");
inline const QString kPowerSaving = QStringLiteral("Энергоэкономия");
inline const QString kPowerSavingOn = QStringLiteral("ЭККА выключается через 1 мин простоя");
inline const QString kPowerSavingOff = QStringLiteral("ЭККА не выключается через 1 мин простоя");
inline const QString kReceiptInterval = QStringLiteral("Межчековый интервал");
inline const QString kReceiptIntervalMin = QStringLiteral("Минимальный межчековый интервал");
inline const QString kReceiptIntervalUsual = QStringLiteral("Обычный межчековый интервал");
inline const QString kJournal = QStringLiteral("Регистрация в эл-журнале сообщений /Х-отчетов");
inline const QString kYes = QStringLiteral("Да");
inline const QString kNo = QStringLiteral("Нет");
inline const QString kTaxesTitle = QStringLiteral("НАЛОГИ");
inline const QString kTaxKind = QStringLiteral("Вид налога  -");
inline const QString kTaxKinds[] = {QStringLiteral("НДС вложенный"), QStringLiteral("НДС наложенный"),
                                    QStringLiteral("НДС влож+сборы")};
inline const QString kTaxRate = QStringLiteral("Налоговая ставка");
inline const QString kRateValue = QStringLiteral("Значение (%)");
inline const QString kMarkupsTitle = QStringLiteral("НАЦЕНКИ / СКИДКИ");
inline const QString kMarkups = QStringLiteral("Наценки");
inline const QString kDiscounts = QStringLiteral("Скидки");
inline const QString kProhibited = QStringLiteral(" - запрещены");
inline const QString kAllowed = QStringLiteral(" - разрешены");
inline const QString kRateIs = QStringLiteral("Ставка = ");
inline const QString kPercent = QStringLiteral(" %");

} // namespace tw::listings::texts

namespace tw::listings::texts {

// A print run whose tables are not all open.
inline const QString kNothingToPrint = QStringLiteral("Нет данных для печати");
// A PDF file that could not be written; %1 is the file, %2 what the system said.
inline const QString kPdfNotWritten = QStringLiteral("Не удалось записать файл %1: %2");

} // namespace tw::listings::texts
