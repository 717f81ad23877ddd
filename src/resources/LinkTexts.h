#pragma once

#include <QString>

// Every text of the register link that the operator sees, exactly as the program shows it.
// Line breaks inside messages are single carriage returns.
namespace tw::link::texts {

// Question when the register stops answering; the caption is the routine name + EcrGoCaptionTail.
inline const QString EcrGoText = QStringLiteral(
    "Нет связи с ЭККА!\rпосле устранения причины\r\r       Продолжить?");
inline const QString EcrGoCaptionTail = QStringLiteral(" - обмен данными с ЭККА");

// Lost link during supervision.
inline const QString LostLinkText = QStringLiteral("Внимание!\rПотеряна связь с ЭККА");
inline const QString LostLinkCaption = QStringLiteral("Обмен данными с ЭККА");

// Connection.
inline const QString Connecting = QStringLiteral("Устанавливается связь с ЭККА");
inline const QString Initialising = QStringLiteral("Инициализация связи, подождите ...");
inline const QString NoLink = QStringLiteral("нет связи");
inline const QString ComPrefix = QStringLiteral("Com-");
inline const QString VersionPrefix = QStringLiteral("версия = ");
inline const QString UnknownVersion = QStringLiteral("Неизвестная версия ЭККА");
inline const QString LinkEstablished = QStringLiteral("Установлена связь с VELT -");
inline const QString Fiscalized = QStringLiteral("фискализирован");
inline const QString NotFiscalized = QStringLiteral("не фискализирован");
inline const QString ReportsOwed = QStringLiteral("не выданы отчеты");
inline const QString TaxGroupSuffix = QStringLiteral("-грп");
inline const QString LevySalesItem = QStringLiteral("НДСвлж+Сб");
inline const QString RateMask = QStringLiteral("!99,99;1;");
inline const QString Barcodes18 = QStringLiteral("18 разрядов");
inline const QString Barcodes13 = QStringLiteral("13 разрядов");

// Configuration source after reading command 928.
inline const QString ConfigSourceEcr = QStringLiteral("ECR");

// Command-line port argument that is not a port number (our own wording; the start stops
// before any port is opened).
inline const QString BadPortArgument = QStringLiteral(
    "Неверный номер порта в командной строке: \"%1\"\r"
    "Укажите номер порта от 1 до 18 или сетевой адрес rfc2217://УЗЕЛ:ПОРТ, tcp://УЗЕЛ:ПОРТ.");

// A network address that cannot be used (our own wording): the address, then what is wrong.
inline const QString BadNetworkAddress = QStringLiteral("Неверный адрес порта: \"%1\"\r%2");
inline const QString AddressForm = QStringLiteral(
    "Адрес порта пишется так: rfc2217://УЗЕЛ:ПОРТ или tcp://УЗЕЛ:ПОРТ?speed=СКОРОСТЬ.");
inline const QString NoHost = QStringLiteral("Не указан узел (имя или адрес сервера).");
inline const QString BadHost = QStringLiteral("Неверное имя узла: \"%1\".");
inline const QString NoTcpPort = QStringLiteral("Не указан номер TCP-порта: УЗЕЛ:ПОРТ.");
inline const QString BadTcpPort = QStringLiteral("Неверный номер TCP-порта: \"%1\" (от 1 до 65535).");
inline const QString SpeedOnlyForRawTcp = QStringLiteral(
    "Скорость в адресе указывается только для tcp://: через rfc2217:// она устанавливается на сервере.");
inline const QString UnknownAddressPart = QStringLiteral("Непонятная часть адреса: \"%1\" (ожидается speed=СКОРОСТЬ).");
inline const QString BadAddressSpeed = QStringLiteral("Неверная скорость: \"%1\" (4800, 9600, 19200 или 38400).");

// A network serial server that cannot be used or stopped serving the line (our own wording):
// NetworkFault names the server's address, then the reason.
inline const QString NetworkFault = QStringLiteral("Сервер последовательного порта %1: %2");
inline const QString ServerConnectFailed = QStringLiteral("не удалось подключиться (%1).");
inline const QString ServerConnectTimedOut = QStringLiteral("не удалось подключиться за %1 мс.");
inline const QString ServerClosed = QStringLiteral("сервер закрыл соединение.");
inline const QString ServerNoSpeedAnswer = QStringLiteral("сервер не ответил на установку скорости %1 за %2 мс.");
inline const QString ServerDataFlood = QStringLiteral(
    "сервер присылает данные быстрее, чем их может передать последовательная линия (%1 байт за %2 мс).");
inline const QString RawTcpSpeedFixed = QStringLiteral(
    "линия сервера работает на %1 бит/с, а не на %2 (её скорость указывается в адресе: ?speed=).");
inline const QString ComPortNotSupported = QStringLiteral(
    "сервер не поддерживает управление линией по RFC 2217 (COM-PORT-OPTION).");
inline const QString TelnetBadCommand = QStringLiteral("сервер прислал неверную команду Telnet (%1).");
inline const QString TelnetEndlessOption = QStringLiteral(
    "сервер прислал слишком длинное согласование параметра %1 (больше %2 байт).");
inline const QString TelnetBrokenOption = QStringLiteral("согласование параметра %1 прервано байтом %2.");
inline const QString TelnetNegotiationFlood = QStringLiteral(
    "сервер не прекращает согласование параметров Telnet (больше %1 команд).");
inline const QString ComPortBadAnswer = QStringLiteral("неверный ответ сервера на %1.");
inline const QString ComPortWrongSetting = QStringLiteral("сервер установил %1 = %2 вместо %3.");
inline const QString ComPortUnaskedSpeed = QStringLiteral("сервер сообщил скорость %1, которую у него не просили.");
inline const QString ComPortOtherSpeed = QStringLiteral("сервер установил скорость %1 вместо %2.");

// Ports that exist but that this user may not open (our own wording): the devices with the
// groups that own them, then how the user gets the right to open them.
inline const QString PortDeniedOne = QStringLiteral("Нет прав на открытие порта:");
inline const QString PortDeniedMany = QStringLiteral("Нет прав на открытие портов:");
inline const QString PortDeniedDevice = QStringLiteral("%1 (%2), группа \"%3\"");
inline const QString JoinGroup = QStringLiteral(
    "Пользователь %1 должен входить в группу %2, которой принадлежит устройство.\r"
    "Добавьте его в группу от имени root:\r    usermod -a -G %3 %1\rи войдите в систему заново.");
inline const QString JoinGroups = QStringLiteral(
    "Пользователь %1 должен входить в группы %2, которым принадлежат устройства.\r"
    "Добавьте его в группы от имени root:\r    usermod -a -G %3 %1\rи войдите в систему заново.");
inline const QString GroupMayNotOpen = QStringLiteral(
    "Группе \"%2\" чтение и запись %1 не разрешены:\r"
    "доступ к устройству должен открыть администратор.");

} // namespace tw::link::texts
