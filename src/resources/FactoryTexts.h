#pragma once

#include <QString>
#include <array>

// Captions of the factory-settings rows, in row order, exactly as the operator sees them.
namespace tw::exchange::factory_texts {

inline const std::array<QString, 32> Captions{
    QStringLiteral("Электронный журнал"),
    QStringLiteral("Печать копии чека"),
    QStringLiteral("Программируемая запятая в цене (810)"),
    QStringLiteral("Программируемый список форм оплаты (620)"),
    QStringLiteral("Программируемый список форм налога (608)"),
    QStringLiteral("Поддержка выплат"),
    QStringLiteral("Поддержка строк-комментария"),
    QStringLiteral("Поддержка продаж по отделу"),
    QStringLiteral("Кодовая таблица"),
    QStringLiteral("Тип клавиатуры"),
    QStringLiteral("Длина номера ЭККА"),
    QStringLiteral("Длина строки принтера"),
    QStringLiteral("Длина строки начального сообщения"),
    QStringLiteral("Длина регистрационной строки"),
    QStringLiteral("Длина строки конечного сообщения"),
    QStringLiteral("Длина названия отдела"),
    QStringLiteral("Длина названия товара"),
    QStringLiteral("Длина названия товара из ПК"),
    QStringLiteral("Длина имени кассира"),
    QStringLiteral("Количество строк начального сообщения"),
    QStringLiteral("Количество регистрационных строк"),
    QStringLiteral("Количество конечных сообщений"),
    QStringLiteral("Количество строк в конечном сообщении"),
    QStringLiteral("Количество десятичных разрядов в цене"),
    QStringLiteral("Кол-во десятичных разрядов в количестве"),
    QStringLiteral("Количество форм налогообложения"),
    QStringLiteral("Количество налоговых групп"),
    QStringLiteral("Количество форм оплаты"),
    QStringLiteral("Количество отделов"),
    QStringLiteral("Количество товаров"),
    QStringLiteral("Количество кассиров"),
    QStringLiteral("Список кодов налоговых групп"),
};

} // namespace tw::exchange::factory_texts
