#pragma once

#include <QString>

// Texts of the lists panel of the main window: the receipt messages, the cashiers and the
// register's factory settings, exactly as the operator sees them.
namespace tw::ui::texts {

// The list caption over the three lists, by the list chosen.
inline const QString kMessagesListTitle = QStringLiteral("Сообщения на чеке");
inline const QString kCashiersListTitle = QStringLiteral("ИНФОРМАЦИЯ о КАССИРАХ");
inline const QString kFactoryListTitle = QStringLiteral("ЗАВОДСКИЕ УСТАНОВКИ");

// Messages grid titles.
inline const QString kMessageNumber = QStringLiteral("№сб");
inline const QString kMessageText = QStringLiteral("Текст сообщения");
inline const QString kMessageLarge = QStringLiteral("2h");
inline const QString kMessageOn = QStringLiteral("On");

// Cashiers grid titles.
inline const QString kCashierNumber = QStringLiteral("№ кассира");
inline const QString kCashierName = QStringLiteral("Имя кассира");
inline const QString kCashierPassword = QStringLiteral("   Пароль");

// Factory settings grid titles.
inline const QString kFactoryName = QStringLiteral("Наименование параметра");
inline const QString kFactoryValue = QStringLiteral("Значение");
inline const QString kFactoryOn = QStringLiteral("On");

inline const QString kCashierCountNotANumber = QStringLiteral("Введено неверное значенние !");
inline const QString kCashierCountTooLarge = QStringLiteral("Введенное значенние больше допустимого!");

// Status line of the messages grid.
inline const QString kHeaderLineText = QStringLiteral("Текст начального сообщения на чеке.");
inline const QString kHeaderLineNumber = QStringLiteral("Строка № ");
inline const QString kHeaderLineAfter501 =
    QStringLiteral(".    Запись изменений в ЭККА, будет возможна после выдачи отчета 501");
inline const QString kRegistrationLineText = QStringLiteral("Регистрационный номер ЭККА");
inline const QString kFinalMessageText = QStringLiteral("Текст конечного сообщения на чеке");
inline const QString kFinalMessageNumber = QStringLiteral("Сообщение № ");
inline const QString kTwoBlanks = QStringLiteral("  ");
inline const QString kFontSize = QStringLiteral("Размер шрифта");
inline const QString kFontLarge = QStringLiteral(" - КРУПНЫЙ");
inline const QString kFontMedium = QStringLiteral(" - СРЕДНИЙ");
inline const QString kFontSizeKey = QStringLiteral("                     ENTER  -  изменить размер");
inline const QString kFinalMessage = QStringLiteral("Конечное сообщение");
inline const QString kFinalActive = QStringLiteral(" - АКТИВНО");
inline const QString kFinalPassive = QStringLiteral(" - ПАССИВНО");
inline const QString kFinalMessageKey = QStringLiteral("                     ENTER  -  изменить состояние");

} // namespace tw::ui::texts
