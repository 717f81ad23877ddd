/*
 * Collects the status lines, questions, error texts and parameter names used when parameters,
 * receipt messages, cashiers and factory settings are read from or written to the register, when
 * the written values are checked, and when reports are issued. Most entries are Text constants
 * made by TW_TEXT under the ParameterExchange, Reports or ParameterNames contexts; separators and
 * rules such as ListSeparator, RowEnd and Dashes41 are plain QStrings. Many entries are heads that
 * end in ": ", "= " or a blank so that a value can follow them. The two functions at the end are
 * the only code, and each fills a group letter into a rate name.
 */
#pragma once

#include "resources/Text.h"

#include <QString>

// Texts of the parameter, message, cashier, factory-settings and report operations, exactly as
// the operator sees them. Line breaks inside a message are single carriage returns.
namespace tw::exchange::param_texts {

// Reading.
inline constexpr Text ReadingParams = TW_TEXT("ParameterExchange", "из ЭККА считываются параметры");
// Ends in ": ", so whatever is placed after it stands apart from the colon; ListSeparator is ", ".
inline constexpr Text ReadErrorsHead = TW_TEXT("ParameterExchange", "Зарегистрированы ошибки при считывании из ЭККА: ");
inline constexpr Text ParamsReadOk =
    TW_TEXT("ParameterExchange", "Информация о параметрах,сообщениях и кассирах успешно считана из ЭККА");
// The four part names are all plural genitive phrases, matching the sentence that ReadErrorsHead
// opens; a new part name should keep that form.
inline constexpr Text PartMessages = TW_TEXT("ParameterExchange", "сообщений чека");
inline constexpr Text PartParams = TW_TEXT("ParameterExchange", "параметров ЭККА");
inline constexpr Text PartCashiers = TW_TEXT("ParameterExchange", "кассиров");
inline constexpr Text PartFactory = TW_TEXT("ParameterExchange", "заводских установок");
inline const QString ListSeparator = QStringLiteral(", ");
// Differs from CashiersMaxAtStart in its abbreviation and in its trailing blank, so each must be
// edited separately.
inline constexpr Text CashiersMaxHead = TW_TEXT("ParameterExchange", "Max-допустимое кол-во: ");
// The cashier count caption until the register's maximum is known.
inline constexpr Text CashiersMaxAtStart = TW_TEXT("ParameterExchange", "Max-допустимое к-во:");

// Message kinds.
inline constexpr Text TipHeader = TW_TEXT("ParameterExchange", "Начальное сообщение");
// Has the same words as kRegistrationLineText in tw::ui::texts, held in a separate constant.
inline constexpr Text TipRegistration = TW_TEXT("ParameterExchange", "Регистрационный номер ЭККА");
inline constexpr Text TipFinal = TW_TEXT("ParameterExchange", "Конечное сообщение");

// Writing.
inline constexpr Text WritingParams = TW_TEXT("ParameterExchange", "в ЭККА записываются параметры");
inline constexpr Text HeaderChangedHead = TW_TEXT("ParameterExchange", "В шапке чека изменены строки: ");
// Ends in ": " with no report number; HeaderReport501 is the same head with 501 already written
// in.
inline constexpr Text HeaderReportNeeded = TW_TEXT("ParameterExchange", "необходимо выдать отчет: ");
inline constexpr Text HeaderReport501 = TW_TEXT("ParameterExchange", "необходимо выдать отчет: 501");
inline constexpr Text ReportNotIssued = TW_TEXT("ParameterExchange", "Отчет не выдан");
inline constexpr Text OldHeaderKept = TW_TEXT("ParameterExchange", "В ЭККА сохранена старая редакция шапки чека");
inline constexpr Text RatesChangedHead = TW_TEXT("ParameterExchange", "Изменены налоговые ставки: ");
// Holds the opening words of RatesNeed510And501 and RatesNeed501 separately, and
// RatesReportsNeeded holds the rest of that sentence; changing this wording does not change those
// two full texts.
inline constexpr Text RatesReportsQuestionTail = TW_TEXT("ParameterExchange", "Для записи измененных ставок в ЭККА");
inline constexpr Text RatesReportsNeeded = TW_TEXT("ParameterExchange", "необходимо выдать отчеты:");
inline constexpr Text RatesNeed510And501 =
    TW_TEXT("ParameterExchange", "Для записи измененных ставок в ЭККА необходимо выдать отчеты: 510,501");
inline constexpr Text RatesNeed501 = TW_TEXT("ParameterExchange", "Для записи измененных ставок в ЭККА необходимо выдать отчет: 501");
inline constexpr Text ReportsNotIssued = TW_TEXT("ParameterExchange", "Отчеты не были выданы");
inline constexpr Text RatesWriteCancelled = TW_TEXT("ParameterExchange", "Запись измененных налоговых ставок в ЭККА - отменена");
inline const QString RatesRefusalEnd = QStringLiteral("----");
// A field that does not hold a number: nothing is sent.
inline constexpr Text FixTheError = TW_TEXT("ParameterExchange", "Исправте ошибку!");
// Ends with a blank, which separates it from the parameter name put after it.
inline constexpr Text BadFieldHead = TW_TEXT("ParameterExchange", "Неверное значение параметра ");
inline constexpr Text NothingWritten = TW_TEXT("ParameterExchange", "Запись параметров в ЭККА не выполнена");

// Verification.
inline const QString Dashes41 = QStringLiteral("-----------------------------------------");
// HeaderSection, RegistrationSection and FinalSection give one heading for each of the three
// message kinds TipHeader, TipRegistration and TipFinal.
inline constexpr Text HeaderSection = TW_TEXT("ParameterExchange", "Ошибка при записи заголовка чека:");
inline constexpr Text RegistrationSection = TW_TEXT("ParameterExchange", "Ошибка при записи регистрационного номера:");
inline constexpr Text FinalSection = TW_TEXT("ParameterExchange", "Ошибка при записи конечного сообщения чека:");
// These lines and the Attr texts below start with two blanks that are part of the shown text.
// AttrCashierName and AttrPassword say "параметре" where the message attributes say "реквизите".
inline constexpr Text MessageNumber = TW_TEXT("ParameterExchange", "  Номер сообщения = ");
inline constexpr Text LineNumber = TW_TEXT("ParameterExchange", "  Номер строки = ");
inline constexpr Text AttrText = TW_TEXT("ParameterExchange", "  Ошибка в реквизите \"Текст сообщения\"");
inline constexpr Text AttrDoubleHeight = TW_TEXT("ParameterExchange", "  Ошибка в реквизите \"Флаг 2h\"");
inline constexpr Text AttrOn = TW_TEXT("ParameterExchange", "  Ошибка в реквизите \"Флаг On\"");
// Six dots, one fewer than the seven of CashierRowEnd; ParamEnd and SummaryEnd are likewise dash
// rules, of three and seven dashes.
inline const QString RowEnd = QStringLiteral("......");
inline constexpr Text CashierSection = TW_TEXT("ParameterExchange", "ОШИБКИ ПРИ ЗАПИСИ ИНФОРМАЦИИ О КАССИРАХ:");
inline constexpr Text CashierLabel = TW_TEXT("ParameterExchange", "Кассир № ");
inline constexpr Text AttrCashierName = TW_TEXT("ParameterExchange", "  Ошибка в параметре \"Имя кассира\"");
inline constexpr Text AttrPassword = TW_TEXT("ParameterExchange", "  Ошибка в параметре \"Пароль\"");
inline const QString CashierRowEnd = QStringLiteral(".......");
inline constexpr Text CashierCountHeading = TW_TEXT("ParameterExchange", "Ошибка в параметре \"Установлено к-во кассиров\"");
// WrittenValue starts with two blanks and EcrValue with three; both end in "= ", so the value
// follows the sign.
inline constexpr Text WrittenValue = TW_TEXT("ParameterExchange", "  Заданное значение = ");
inline constexpr Text EcrValue = TW_TEXT("ParameterExchange", "   Значение в ЭККА = ");
inline const QString ParamEnd = QStringLiteral("---");
inline const QString SummaryEnd = QStringLiteral("-------");
// ParamsWrittenOk, CashiersWrittenOk and AllWrittenOk cover, in turn, parameters only, cashiers
// with messages, and all three together.
inline constexpr Text ParamsWrittenOk = TW_TEXT("ParameterExchange", "Данные о параметрах успешно записаны в ЭККА");
inline constexpr Text CashiersWrittenOk = TW_TEXT("ParameterExchange", "Данные о кассирах и сообщениях успешно записаны в ЭККА");
inline constexpr Text AllWrittenOk = TW_TEXT("ParameterExchange", "Данные о параметрах, кассирах и сообщениях - успешно записаны в ЭККА");
// On and Off are plain QStrings, not Texts, unlike the rest of this block.
inline const QString On = QStringLiteral("On");
inline const QString Off = QStringLiteral("Off");

// Reports.
inline constexpr Text ReportsNotIssuedCaption = TW_TEXT("Reports", "не выданы отчеты");
inline constexpr Text IssueReportsQuestion = TW_TEXT("Reports", "Выдать отчеты и продолжить запись в ЭККА?");
// Issuing502 and Issuing503 name the kind of report as well as its number; MenuIssuing502 and
// MenuIssuing503 below carry only the number.
inline constexpr Text Issuing510 = TW_TEXT("Reports", "Выдается отчет 510");
inline constexpr Text Issuing501 = TW_TEXT("Reports", "Выдается отчет 501");
inline constexpr Text Issuing502 = TW_TEXT("Reports", "Выдается отчет по отделам: 502");
inline constexpr Text Issuing503 = TW_TEXT("Reports", "Выдается отчет по товарам: 503");
// The report items of the main menu.
inline constexpr Text MenuIssuing502 = TW_TEXT("Reports", "Выдается отчет 502");
inline constexpr Text MenuIssuing503 = TW_TEXT("Reports", "Выдается отчет 503");
// The register has not reported a report as printed for a long time.
inline constexpr Text ReportWaitHead = TW_TEXT("Reports", "ЭККА не сообщил о выдаче отчета ");
inline constexpr Text ReportWaitQuestion = TW_TEXT("Reports", "Продолжить ожидание?");

// Names of the parameters in the verification's lines and in the messages about fields that
// hold no number.
inline constexpr Text TaxKindNames[3] = {TW_TEXT("ParameterNames", "НДС вложенный"), TW_TEXT("ParameterNames", "НДС наложенный"),
                                        TW_TEXT("ParameterNames", "НДС вложенный + Сборы")};
inline constexpr Text SalesByCodes = TW_TEXT("ParameterNames", "По кодам");
inline constexpr Text SalesByArticles = TW_TEXT("ParameterNames", "Арт и коды");
// Ends in an opening quote, so the text placed after it has to supply the closing quote.
inline constexpr Text ParamWriteErrorHead = TW_TEXT("ParameterNames", "Ошибка записи параметра \"");
// OrdinalSuffix, VatSuffix and LevySuffix start with a hyphen and carry no word of their own
// before it; they are suffixes only.
inline constexpr Text OrdinalSuffix = TW_TEXT("ParameterNames", "-я");
inline constexpr Text VatSuffix = TW_TEXT("ParameterNames", "-НДС");
inline constexpr Text LevySuffix = TW_TEXT("ParameterNames", "-сбор");
inline constexpr Text TaxKindName = TW_TEXT("ParameterNames", "Вид налога");
inline constexpr Text DiscountsInGoodsReportName = TW_TEXT("ParameterNames", "скидки/наценки --> отчет по товарам");
inline constexpr Text OnlineEventsName = TW_TEXT("ParameterNames", "OnLine-события --> ПК");
inline constexpr Text SalesModeName = TW_TEXT("ParameterNames", "Режим продаж");
inline constexpr Text CopyToPcName = TW_TEXT("ParameterNames", "копия печати -> ПК");
inline constexpr Text PrinterOffName = TW_TEXT("ParameterNames", "Отключить принтер");
inline constexpr Text PowerSavingName = TW_TEXT("ParameterNames", "Энергоэкономия");
inline constexpr Text DiscountsOffName = TW_TEXT("ParameterNames", "Скидки запрещены");
inline constexpr Text MarkupsOffName = TW_TEXT("ParameterNames", "Наценки запрещены");
inline constexpr Text DiscountRateName = TW_TEXT("ParameterNames", "Ставка скидки");
inline constexpr Text MarkupRateName = TW_TEXT("ParameterNames", "Ставка наценки");
inline constexpr Text ServiceCodeName = TW_TEXT("ParameterNames", "Сервисный код");
inline constexpr Text CashiersSetUpName = TW_TEXT("ParameterNames", "Установлено к-во кассиров");
inline constexpr Text CashierCountName = TW_TEXT("ParameterNames", "Кол-во кассиров");
inline constexpr Text DiscountsName = TW_TEXT("ParameterNames", "Скидки");
inline constexpr Text MarkupsName = TW_TEXT("ParameterNames", "Наценки");
// "Ставка НДС по А-группе", "Ставка сбора по А-группе": %1 is the group's letter.
inline constexpr Text VatRateName = TW_TEXT("ParameterNames", "Ставка НДС по %1-группе");
inline constexpr Text LevyRateName = TW_TEXT("ParameterNames", "Ставка сбора по %1-группе");
// Fills the %1 of VatRateName with groupLetter through the Text's arg and returns the result as a
// QString.
inline QString vatRateName(const QString& groupLetter)
{
    return VatRateName.arg(groupLetter);
}
// Does the same as vatRateName, for the levy text LevyRateName.
inline QString levyRateName(const QString& groupLetter)
{
    return LevyRateName.arg(groupLetter);
}

} // namespace tw::exchange::param_texts
