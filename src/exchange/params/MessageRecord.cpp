/*
 * Decodes the receipt-message block of command 922 into table rows, using the line counts and
 * widths of the register configuration. messageBlockLength gives the byte count the configuration
 * implies. decodeMessageBlock cuts the reply into fixed-width slices, gives each its kind and
 * numbers, and passes the text through decodeEcrText.
 */
#include "exchange/params/MessageRecord.h"

#include "link/EcrCharset.h"
#include "link/ReplyPayload.h"
#include "resources/ParamTexts.h"
#include "store/CodePages.h"

namespace tw::exchange {

int messageBlockLength(const link::EcrConfigRecord& config)
{
    // Example: 4 header lines of 20, 2 registration lines of 20 and 3 final messages of 2 lines of
    // 20 give 80 + 40 + 120 = 240 bytes.
    return config.initialStrQnt * config.initialLen + config.regStrQnt * config.regStrLen +
           config.finalQnt * config.finalStrQnt * config.finalLen;
}

QString messageKindText(char kind)
{
    switch (kind) {
    case 'S':
        return param_texts::TipHeader;
    case 'R':
        return param_texts::TipRegistration;
    default:
        // Any kind other than 'S' or 'R' gets the final text.
        return param_texts::TipFinal;
    }
}

QString decodeEcrText(const QByteArray& ecr)
{
    return store::fromCp1251(link::ecrToText(ecr));
}

QList<MessageRow> decodeMessageBlock(const QByteArray& reply, const link::EcrConfigRecord& config)
{
    const int h = config.initialStrQnt;
    const int g = config.regStrQnt;
    const int f = config.finalStrQnt;
    const int rows = h + g + config.finalQnt * f;
    const int count = int(reply.size());
    QList<MessageRow> out;
    int position = 0;
    for (int i = 1; i <= rows; ++i) {
        MessageRow row;
        int length = 0;
        // The 1-based index i falls into three ranges: 1..h header, h+1..h+g registration, the
        // rest final.
        if (i <= h) {
            row.kind = 'S';
            row.nMsg = i;
            row.nStr = 1;
            length = config.initialLen;
        } else if (i <= h + g) {
            row.kind = 'R';
            row.nMsg = 1;
            row.nStr = i - h;
            length = config.regStrLen;
        } else {
            row.kind = 'F';
            row.nMsg = (i - h - g - 1) / f + 1;
            row.nStr = (i - h - g - 1) % f + 1;
            length = config.finalLen;
        }
        QByteArray line = link::payload::bytesAt(reply, position, length);
        // Zero bytes become blanks only outside the header lines; header lines are decoded as
        // received.
        if (row.kind != 'S')
            line.replace('\0', ' ');
        row.text = decodeEcrText(line);
        out.append(row);
        position += length;
        // The check comes after the row is appended, so the first row is always taken. With a
        // 100-byte reply and 20-byte lines, the fifth row ends at 100 ≥ 95 and stops the walk. A
        // width of 0 or less stops it too.
        if (position >= count - 5 || length <= 0)
            break;
    }
    return out;
}

} // namespace tw::exchange
