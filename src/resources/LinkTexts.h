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
    "Неверный номер порта в командной строке: \"%1\"\rУкажите номер порта от 1 до 18.");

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
