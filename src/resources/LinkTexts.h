#pragma once

#include "resources/Text.h"

#include <QString>

// Every text of the register link that the operator sees, exactly as the program shows it.
// Line breaks inside messages are single carriage returns.
namespace tw::link::texts {

// Question when the register stops answering; the caption is the routine name + EcrGoCaptionTail.
inline constexpr Text EcrGoText = TW_TEXT("RegisterLink", "Нет связи с ЭККА!\rпосле устранения причины\r\r       Продолжить?");
inline constexpr Text EcrGoCaptionTail = TW_TEXT("RegisterLink", " - обмен данными с ЭККА");

// Lost link during supervision.
inline constexpr Text LostLinkText = TW_TEXT("RegisterLink", "Внимание!\rПотеряна связь с ЭККА");
inline constexpr Text LostLinkCaption = TW_TEXT("RegisterLink", "Обмен данными с ЭККА");

// Connection.
inline constexpr Text Connecting = TW_TEXT("RegisterLink", "Устанавливается связь с ЭККА");
inline constexpr Text Initialising = TW_TEXT("RegisterLink", "Инициализация связи, подождите ...");
inline constexpr Text NoLink = TW_TEXT("RegisterLink", "нет связи");
inline const QString ComPrefix = QStringLiteral("Com-");
inline constexpr Text VersionPrefix = TW_TEXT("RegisterLink", "версия = ");
inline constexpr Text UnknownVersion = TW_TEXT("RegisterLink", "Неизвестная версия ЭККА");
inline constexpr Text LinkEstablished = TW_TEXT("RegisterLink", "Установлена связь с VELT -");
inline constexpr Text Fiscalized = TW_TEXT("RegisterLink", "фискализирован");
inline constexpr Text NotFiscalized = TW_TEXT("RegisterLink", "не фискализирован");
inline constexpr Text ReportsOwed = TW_TEXT("RegisterLink", "не выданы отчеты");
// The caption of a tax group's rate field: %1 is the group's number.
inline constexpr Text TaxGroupLabel = TW_TEXT("RegisterLink", "Грп%1");
inline constexpr Text TaxGroupSuffix = TW_TEXT("RegisterLink", "-грп");
inline constexpr Text LevySalesItem = TW_TEXT("RegisterLink", "НДСвлж+Сб");
inline const QString RateMask = QStringLiteral("!99,99;1;");
inline constexpr Text Barcodes18 = TW_TEXT("RegisterLink", "18 разрядов");
inline constexpr Text Barcodes13 = TW_TEXT("RegisterLink", "13 разрядов");

// Configuration source after reading command 928.
inline const QString ConfigSourceEcr = QStringLiteral("ECR");

// Command-line port argument that is not a port number (our own wording; the start stops
// before any port is opened).
inline constexpr Text BadPortArgument = TW_TEXT("PortArgument", "Неверный номер порта в командной строке: \"%1\"\r"
    "Укажите номер порта от 1 до 18 или сетевой адрес rfc2217://УЗЕЛ:ПОРТ, tcp://УЗЕЛ:ПОРТ.");

// A network address that cannot be used (our own wording): the address, then what is wrong.
inline constexpr Text BadNetworkAddress = TW_TEXT("NetworkAddress", "Неверный адрес порта: \"%1\"\r%2");
inline constexpr Text AddressForm = TW_TEXT("NetworkAddress", "Адрес порта пишется так: rfc2217://УЗЕЛ:ПОРТ или tcp://УЗЕЛ:ПОРТ?speed=СКОРОСТЬ.");
inline constexpr Text NoHost = TW_TEXT("NetworkAddress", "Не указан узел (имя или адрес сервера).");
inline constexpr Text BadHost = TW_TEXT("NetworkAddress", "Неверное имя узла: \"%1\".");
inline constexpr Text NoTcpPort = TW_TEXT("NetworkAddress", "Не указан номер TCP-порта: УЗЕЛ:ПОРТ.");
inline constexpr Text BadTcpPort = TW_TEXT("NetworkAddress", "Неверный номер TCP-порта: \"%1\" (от 1 до 65535).");
inline constexpr Text SpeedOnlyForRawTcp = TW_TEXT("NetworkAddress", "Скорость в адресе указывается только для tcp://: через rfc2217:// она устанавливается на сервере.");
inline constexpr Text UnknownAddressPart = TW_TEXT("NetworkAddress", "Непонятная часть адреса: \"%1\" (ожидается speed=СКОРОСТЬ).");
inline constexpr Text BadAddressSpeed = TW_TEXT("NetworkAddress", "Неверная скорость: \"%1\" (4800, 9600, 19200 или 38400).");

// A network serial server that cannot be used or stopped serving the line (our own wording):
// NetworkFault names the server's address, then the reason.
inline constexpr Text NetworkFault = TW_TEXT("NetworkServer", "Сервер последовательного порта %1: %2");
inline constexpr Text ServerConnectFailed = TW_TEXT("NetworkServer", "не удалось подключиться (%1).");
inline constexpr Text ServerConnectTimedOut = TW_TEXT("NetworkServer", "не удалось подключиться за %1 мс.");
inline constexpr Text ServerClosed = TW_TEXT("NetworkServer", "сервер закрыл соединение.");
inline constexpr Text ServerNoSpeedAnswer = TW_TEXT("NetworkServer", "сервер не ответил на установку скорости %1 за %2 мс.");
inline constexpr Text ServerDataFlood = TW_TEXT("NetworkServer", "сервер присылает данные быстрее, чем их может передать последовательная линия (%1 байт за %2 мс).");
inline constexpr Text RawTcpSpeedFixed = TW_TEXT("NetworkServer", "линия сервера работает на %1 бит/с, а не на %2 (её скорость указывается в адресе: ?speed=).");
inline constexpr Text ComPortNotSupported = TW_TEXT("NetworkServer", "сервер не поддерживает управление линией по RFC 2217 (COM-PORT-OPTION).");
inline constexpr Text TelnetBadCommand = TW_TEXT("NetworkServer", "сервер прислал неверную команду Telnet (%1).");
inline constexpr Text TelnetEndlessOption = TW_TEXT("NetworkServer", "сервер прислал слишком длинное согласование параметра %1 (больше %2 байт).");
inline constexpr Text TelnetBrokenOption = TW_TEXT("NetworkServer", "согласование параметра %1 прервано байтом %2.");
inline constexpr Text TelnetNegotiationFlood = TW_TEXT("NetworkServer", "сервер не прекращает согласование параметров Telnet (больше %1 команд).");
inline constexpr Text ComPortBadAnswer = TW_TEXT("NetworkServer", "неверный ответ сервера на %1.");
inline constexpr Text ComPortWrongSetting = TW_TEXT("NetworkServer", "сервер установил %1 = %2 вместо %3.");
inline constexpr Text ComPortUnaskedSpeed = TW_TEXT("NetworkServer", "сервер сообщил скорость %1, которую у него не просили.");
inline constexpr Text ComPortOtherSpeed = TW_TEXT("NetworkServer", "сервер установил скорость %1 вместо %2.");

// Ports that exist but that this user may not open (our own wording): the devices with the
// groups that own them, then how the user gets the right to open them.
inline constexpr Text PortDeniedOne = TW_TEXT("PortAccess", "Нет прав на открытие порта:");
inline constexpr Text PortDeniedMany = TW_TEXT("PortAccess", "Нет прав на открытие портов:");
inline constexpr Text PortDeniedDevice = TW_TEXT("PortAccess", "%1 (%2), группа \"%3\"");
inline constexpr Text JoinGroup = TW_TEXT("PortAccess", "Пользователь %1 должен входить в группу %2, которой принадлежит устройство.\r"
    "Добавьте его в группу от имени root:\r    usermod -a -G %3 %1\rи войдите в систему заново.");
inline constexpr Text JoinGroups = TW_TEXT("PortAccess", "Пользователь %1 должен входить в группы %2, которым принадлежат устройства.\r"
    "Добавьте его в группы от имени root:\r    usermod -a -G %3 %1\rи войдите в систему заново.");
inline constexpr Text GroupMayNotOpen = TW_TEXT("PortAccess", "Группе \"%2\" чтение и запись %1 не разрешены:\r"
    "доступ к устройству должен открыть администратор.");

} // namespace tw::link::texts
