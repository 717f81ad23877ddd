#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "link/EcrConfig.h"

namespace tw::link {

// What the program knows about the connected register; lives for the whole run and is handed
// to every operation that talks to the register.
struct ConnectionState
{
    QString EcrPort;         // "COM1".."COM9", "\\.\COM10".."\\.\COM18"
    QString EcrSpeed;        // "4800", "9600", "19200" or "38400"
    int EcrSpeedValue = 0;   // the same speed as a number
    QString EcrDevice;       // the device actually opened for EcrPort
    QString EcrVersion;      // 7 characters such as "!52-02!"
    QString EcrModel = QStringLiteral("500.??");
    QString EcrNumber;       // factory number, Windows-1251 text
    bool Fiscalized = false;
    bool Due501 = false;
    bool Due502 = false;
    bool Due503 = false;
    bool Due510 = false;
    QByteArray ServiceCodeSuffix; // empty, or the service code in decimal followed by "="
    EcrConfigRecord EcrConfig;
    QString ConfigSource;         // "ECR" after reading command 928
    bool LongBarcodes = false;
    std::uint8_t OptionBits = 0;  // high nibble of the parameter record's options byte
    bool PrinterOff = true;       // printer-off bit of the mode byte, as last read
    int DeptRecordLength = 0;
    int DeptTableLength = 0;

    bool established() const { return !EcrPort.isEmpty() && !EcrSpeed.isEmpty(); }
    void clearLink()
    {
        EcrPort.clear();
        EcrSpeed.clear();
        EcrSpeedValue = 0;
        EcrDevice.clear();
    }

    bool operator==(const ConnectionState&) const = default;
};

} // namespace tw::link
