/*
 * Holds the Russian captions of the 32 factory-settings rows, one Text per row in row order, so
 * Captions[i] belongs to row i. The table stores them untranslated, and the grid and the listing
 * show them translated. CaptionsContext holds the group name given to every caption.
 */
#pragma once

#include "resources/Text.h"

#include <QString>
#include <array>

// Captions of the factory-settings rows, in row order, exactly as the operator sees them. The
// factory-settings table keeps them in Russian (its NAME_PARAM field), whatever language the
// program speaks; the grid and the listing show them translated.
namespace tw::exchange::factory_texts {

// Equals the first TW_TEXT argument of every caption below, so the two have to be changed
// together.
inline constexpr char CaptionsContext[] = "FactorySettings";
// The array is fixed at 32 entries, so a 33rd entry fails to compile. Inserting an entry shifts
// the caption of every later row. The figures in parentheses are part of the captions.
inline constexpr std::array<Text, 32> Captions{
    TW_TEXT("FactorySettings", "Электронный журнал"),
    TW_TEXT("FactorySettings", "Печать копии чека"),
    TW_TEXT("FactorySettings", "Программируемая запятая в цене (810)"),
    TW_TEXT("FactorySettings", "Программируемый список форм оплаты (620)"),
    TW_TEXT("FactorySettings", "Программируемый список форм налога (608)"),
    TW_TEXT("FactorySettings", "Поддержка выплат"),
    TW_TEXT("FactorySettings", "Поддержка строк-комментария"),
    TW_TEXT("FactorySettings", "Поддержка продаж по отделу"),
    TW_TEXT("FactorySettings", "Кодовая таблица"),
    TW_TEXT("FactorySettings", "Тип клавиатуры"),
    TW_TEXT("FactorySettings", "Длина номера ЭККА"),
    TW_TEXT("FactorySettings", "Длина строки принтера"),
    TW_TEXT("FactorySettings", "Длина строки начального сообщения"),
    TW_TEXT("FactorySettings", "Длина регистрационной строки"),
    TW_TEXT("FactorySettings", "Длина строки конечного сообщения"),
    TW_TEXT("FactorySettings", "Длина названия отдела"),
    TW_TEXT("FactorySettings", "Длина названия товара"),
    TW_TEXT("FactorySettings", "Длина названия товара из ПК"),
    TW_TEXT("FactorySettings", "Длина имени кассира"),
    TW_TEXT("FactorySettings", "Количество строк начального сообщения"),
    TW_TEXT("FactorySettings", "Количество регистрационных строк"),
    TW_TEXT("FactorySettings", "Количество конечных сообщений"),
    TW_TEXT("FactorySettings", "Количество строк в конечном сообщении"),
    TW_TEXT("FactorySettings", "Количество десятичных разрядов в цене"),
    TW_TEXT("FactorySettings", "Кол-во десятичных разрядов в количестве"),
    TW_TEXT("FactorySettings", "Количество форм налогообложения"),
    TW_TEXT("FactorySettings", "Количество налоговых групп"),
    TW_TEXT("FactorySettings", "Количество форм оплаты"),
    TW_TEXT("FactorySettings", "Количество отделов"),
    TW_TEXT("FactorySettings", "Количество товаров"),
    TW_TEXT("FactorySettings", "Количество кассиров"),
    TW_TEXT("FactorySettings", "Список кодов налоговых групп"),
};

} // namespace tw::exchange::factory_texts
