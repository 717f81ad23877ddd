#pragma once

#include <QByteArray>
#include <QList>

#include "FuzzInput.h"

namespace tw::fuzz {

// A server's stream cut as it came (the pieces), decoded in one piece, piece by piece and byte
// by byte: the same data, the same commands and the same failure each time, and no
// subnegotiation longer than the decoder's bound.
void checkDecoderCuts(const QList<QByteArray>& pieces);

// The line's data escaped, with well-formed commands between its pieces, all read from the
// input: the decoder gives back the data and the commands exactly.
void checkEscapedData(FuzzInput in);

// A subnegotiation of an option and payload read from the input: taken up to its bound, refused
// at the next byte with a message naming the option.
void checkEndlessSubnegotiation(FuzzInput in);

} // namespace tw::fuzz
