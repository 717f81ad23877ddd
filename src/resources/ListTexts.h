#pragma once

#include "resources/Text.h"

#include <QString>

// Texts of the lists panel of the main window: the receipt messages, the cashiers and the
// register's factory settings, exactly as the operator sees them.
namespace tw::ui::texts {

// The list caption over the three lists, by the list chosen.
inline constexpr Text kMessagesListTitle = TW_TEXT("ListsPanel", "Сообщения на чеке");
inline constexpr Text kCashiersListTitle = TW_TEXT("ListsPanel", "ИНФОРМАЦИЯ о КАССИРАХ");
inline constexpr Text kFactoryListTitle = TW_TEXT("ListsPanel", "ЗАВОДСКИЕ УСТАНОВКИ");

// Messages grid titles.
inline constexpr Text kMessageNumber = TW_TEXT("ListsPanel", "№сб");
inline constexpr Text kMessageText = TW_TEXT("ListsPanel", "Текст сообщения");
inline constexpr Text kMessageLarge = TW_TEXT("ListsPanel", "2h");
inline constexpr Text kMessageOn = TW_TEXT("ListsPanel", "On");

// Cashiers grid titles.
inline constexpr Text kCashierNumber = TW_TEXT("ListsPanel", "№ кассира");
inline constexpr Text kCashierName = TW_TEXT("ListsPanel", "Имя кассира");
inline constexpr Text kCashierPassword = TW_TEXT("ListsPanel", "   Пароль");

// Factory settings grid titles.
inline constexpr Text kFactoryName = TW_TEXT("ListsPanel", "Наименование параметра");
inline constexpr Text kFactoryValue = TW_TEXT("ListsPanel", "Значение");
inline constexpr Text kFactoryOn = TW_TEXT("ListsPanel", "On");

inline constexpr Text kCashierCountNotANumber = TW_TEXT("ListsPanel", "Введено неверное значенние !");
inline constexpr Text kCashierCountTooLarge = TW_TEXT("ListsPanel", "Введенное значенние больше допустимого!");

// Status line of the messages grid.
inline constexpr Text kHeaderLineText = TW_TEXT("ListsPanel", "Текст начального сообщения на чеке.");
inline constexpr Text kHeaderLineNumber = TW_TEXT("ListsPanel", "Строка № ");
inline constexpr Text kHeaderLineAfter501 =
    TW_TEXT("ListsPanel", ".    Запись изменений в ЭККА, будет возможна после выдачи отчета 501");
inline constexpr Text kRegistrationLineText = TW_TEXT("ListsPanel", "Регистрационный номер ЭККА");
inline constexpr Text kFinalMessageText = TW_TEXT("ListsPanel", "Текст конечного сообщения на чеке");
inline constexpr Text kFinalMessageNumber = TW_TEXT("ListsPanel", "Сообщение № ");
inline const QString kTwoBlanks = QStringLiteral("  ");
inline constexpr Text kFontSize = TW_TEXT("ListsPanel", "Размер шрифта");
inline constexpr Text kFontLarge = TW_TEXT("ListsPanel", " - КРУПНЫЙ");
inline constexpr Text kFontMedium = TW_TEXT("ListsPanel", " - СРЕДНИЙ");
inline constexpr Text kFontSizeKey = TW_TEXT("ListsPanel", "                     ENTER  -  изменить размер");
inline constexpr Text kFinalMessage = TW_TEXT("ListsPanel", "Конечное сообщение");
inline constexpr Text kFinalActive = TW_TEXT("ListsPanel", " - АКТИВНО");
inline constexpr Text kFinalPassive = TW_TEXT("ListsPanel", " - ПАССИВНО");
inline constexpr Text kFinalMessageKey = TW_TEXT("ListsPanel", "                     ENTER  -  изменить состояние");

} // namespace tw::ui::texts
