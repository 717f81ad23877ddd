#pragma once

#include <QString>

// Texts of the parameter, message, cashier, factory-settings and report operations, exactly as
// the operator sees them. Line breaks inside a message are single carriage returns.
namespace tw::exchange::param_texts {

// Reading.
inline const QString ReadingParams = QStringLiteral("из ЭККА считываются параметры");
inline const QString ReadErrorsHead = QStringLiteral("Зарегистрированы ошибки при считывании из ЭККА: ");
inline const QString ParamsReadOk =
    QStringLiteral("Информация о параметрах,сообщениях и кассирах успешно считана из ЭККА");
inline const QString PartMessages = QStringLiteral("сообщений чека");
inline const QString PartParams = QStringLiteral("параметров ЭККА");
inline const QString PartCashiers = QStringLiteral("кассиров");
inline const QString PartFactory = QStringLiteral("заводских установок");
inline const QString ListSeparator = QStringLiteral(", ");
inline const QString CashiersMaxHead = QStringLiteral("Max-допустимое кол-во: ");
// The cashier count caption until the register's maximum is known.
inline const QString CashiersMaxAtStart = QStringLiteral("Max-допустимое к-во:");

// Message kinds.
inline const QString TipHeader = QStringLiteral("Начальное сообщение");
inline const QString TipRegistration = QStringLiteral("Регистрационный номер ЭККА");
inline const QString TipFinal = QStringLiteral("Конечное сообщение");

// Writing.
inline const QString WritingParams = QStringLiteral("в ЭККА записываются параметры");
inline const QString HeaderChangedHead = QStringLiteral("В шапке чека изменены строки: ");
inline const QString HeaderReportNeeded = QStringLiteral("необходимо выдать отчет: ");
inline const QString HeaderReport501 = QStringLiteral("необходимо выдать отчет: 501");
inline const QString ReportNotIssued = QStringLiteral("Отчет не выдан");
inline const QString OldHeaderKept = QStringLiteral("В ЭККА сохранена старая редакция шапки чека");
inline const QString RatesChangedHead = QStringLiteral("Изменены налоговые ставки: ");
inline const QString RatesReportsQuestionTail = QStringLiteral("Для записи измененных ставок в ЭККА");
inline const QString RatesReportsNeeded = QStringLiteral("необходимо выдать отчеты:");
inline const QString RatesNeed510And501 =
    QStringLiteral("Для записи измененных ставок в ЭККА необходимо выдать отчеты: 510,501");
inline const QString RatesNeed501 = QStringLiteral("Для записи измененных ставок в ЭККА необходимо выдать отчет: 501");
inline const QString ReportsNotIssued = QStringLiteral("Отчеты не были выданы");
inline const QString RatesWriteCancelled = QStringLiteral("Запись измененных налоговых ставок в ЭККА - отменена");
inline const QString RatesRefusalEnd = QStringLiteral("----");
// A field that does not hold a number: nothing is sent.
inline const QString FixTheError = QStringLiteral("Исправте ошибку!");
inline const QString BadFieldHead = QStringLiteral("Неверное значение параметра ");
inline const QString NothingWritten = QStringLiteral("Запись параметров в ЭККА не выполнена");

// Verification.
inline const QString Dashes41 = QStringLiteral("-----------------------------------------");
inline const QString HeaderSection = QStringLiteral("Ошибка при записи заголовка чека:");
inline const QString RegistrationSection = QStringLiteral("Ошибка при записи регистрационного номера:");
inline const QString FinalSection = QStringLiteral("Ошибка при записи конечного сообщения чека:");
inline const QString MessageNumber = QStringLiteral("  Номер сообщения = ");
inline const QString LineNumber = QStringLiteral("  Номер строки = ");
inline const QString AttrText = QStringLiteral("  Ошибка в реквизите \"Текст сообщения\"");
inline const QString AttrDoubleHeight = QStringLiteral("  Ошибка в реквизите \"Флаг 2h\"");
inline const QString AttrOn = QStringLiteral("  Ошибка в реквизите \"Флаг On\"");
inline const QString RowEnd = QStringLiteral("......");
inline const QString CashierSection = QStringLiteral("ОШИБКИ ПРИ ЗАПИСИ ИНФОРМАЦИИ О КАССИРАХ:");
inline const QString CashierLabel = QStringLiteral("Кассир № ");
inline const QString AttrCashierName = QStringLiteral("  Ошибка в параметре \"Имя кассира\"");
inline const QString AttrPassword = QStringLiteral("  Ошибка в параметре \"Пароль\"");
inline const QString CashierRowEnd = QStringLiteral(".......");
inline const QString CashierCountHeading = QStringLiteral("Ошибка в параметре \"Установлено к-во кассиров\"");
inline const QString WrittenValue = QStringLiteral("  Заданное значение = ");
inline const QString EcrValue = QStringLiteral("   Значение в ЭККА = ");
inline const QString ParamEnd = QStringLiteral("---");
inline const QString SummaryEnd = QStringLiteral("-------");
inline const QString ParamsWrittenOk = QStringLiteral("Данные о параметрах успешно записаны в ЭККА");
inline const QString CashiersWrittenOk = QStringLiteral("Данные о кассирах и сообщениях успешно записаны в ЭККА");
inline const QString AllWrittenOk = QStringLiteral("Данные о параметрах, кассирах и сообщениях - успешно записаны в ЭККА");
inline const QString On = QStringLiteral("On");
inline const QString Off = QStringLiteral("Off");

// Reports.
inline const QString ReportsNotIssuedCaption = QStringLiteral("не выданы отчеты");
inline const QString IssueReportsQuestion = QStringLiteral("Выдать отчеты и продолжить запись в ЭККА?");
inline const QString Issuing510 = QStringLiteral("Выдается отчет 510");
inline const QString Issuing501 = QStringLiteral("Выдается отчет 501");
inline const QString Issuing502 = QStringLiteral("Выдается отчет по отделам: 502");
inline const QString Issuing503 = QStringLiteral("Выдается отчет по товарам: 503");
// The report items of the main menu.
inline const QString MenuIssuing502 = QStringLiteral("Выдается отчет 502");
inline const QString MenuIssuing503 = QStringLiteral("Выдается отчет 503");
// The register has not reported a report as printed for a long time.
inline const QString ReportWaitHead = QStringLiteral("ЭККА не сообщил о выдаче отчета ");
inline const QString ReportWaitQuestion = QStringLiteral("Продолжить ожидание?");

// Names of the parameters in the verification's lines and in the messages about fields that
// hold no number.
inline const QString TaxKindNames[3] = {QStringLiteral("НДС вложенный"), QStringLiteral("НДС наложенный"),
                                        QStringLiteral("НДС вложенный + Сборы")};
inline const QString SalesByCodes = QStringLiteral("По кодам");
inline const QString SalesByArticles = QStringLiteral("Арт и коды");
inline const QString ParamWriteErrorHead = QStringLiteral("Ошибка записи параметра \"");
inline const QString OrdinalSuffix = QStringLiteral("-я");
inline const QString VatSuffix = QStringLiteral("-НДС");
inline const QString LevySuffix = QStringLiteral("-сбор");
inline const QString TaxKindName = QStringLiteral("Вид налога");
inline const QString DiscountsInGoodsReportName = QStringLiteral("скидки/наценки --> отчет по товарам");
inline const QString OnlineEventsName = QStringLiteral("OnLine-события --> ПК");
inline const QString SalesModeName = QStringLiteral("Режим продаж");
inline const QString CopyToPcName = QStringLiteral("копия печати -> ПК");
inline const QString PrinterOffName = QStringLiteral("Отключить принтер");
inline const QString PowerSavingName = QStringLiteral("Энергоэкономия");
inline const QString DiscountsOffName = QStringLiteral("Скидки запрещены");
inline const QString MarkupsOffName = QStringLiteral("Наценки запрещены");
inline const QString DiscountRateName = QStringLiteral("Ставка скидки");
inline const QString MarkupRateName = QStringLiteral("Ставка наценки");
inline const QString ServiceCodeName = QStringLiteral("Сервисный код");
inline const QString CashiersSetUpName = QStringLiteral("Установлено к-во кассиров");
inline const QString CashierCountName = QStringLiteral("Кол-во кассиров");
inline const QString DiscountsName = QStringLiteral("Скидки");
inline const QString MarkupsName = QStringLiteral("Наценки");
// "Ставка НДС по А-группе", "Ставка сбора по А-группе".
inline QString vatRateName(const QString& groupLetter)
{
    return QStringLiteral("Ставка НДС по ") + groupLetter + QStringLiteral("-группе");
}
inline QString levyRateName(const QString& groupLetter)
{
    return QStringLiteral("Ставка сбора по ") + groupLetter + QStringLiteral("-группе");
}

} // namespace tw::exchange::param_texts
