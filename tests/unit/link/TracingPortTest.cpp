/*
 * Tests TracingPort, which wraps a Port and passes every byte through unchanged while a LineTrace
 * writes time-stamped lines for opens, closes, short writes and the bytes of each direction. Bytes
 * in one direction gather into a line until the other direction acts, the register pauses for
 * GapMs, or BytesPerLine is reached. Gathered output reaches the file or device often enough that
 * at most a flush interval or MaxWaitingBytes of it waits. tracedPort and
 * tracedPortFromEnvironment return the port itself, untraced, when no file is named or the file
 * cannot be written. parse cuts written lines back into columns so that tests compare labels and
 * text.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>

#include "FakeClock.h"
#include "FakePort.h"
#include "QtPrinters.h"
#include "TempFolder.h"
#include "link/TracingPort.h"

using namespace tw::link;
using namespace tw::test;

namespace {

// The trace's time of day at its start: half a second before midnight, so that the stamps of a
// short run also show the day turning over.
const QDateTime Begun(QDate(2025, 5, 14), QTime(23, 59, 59, 500));

// Columns of a line: "HH:MM:SS.mmm", the elapsed milliseconds right-aligned in 9, the label in 7.
constexpr int StampWidth = 12 + 1 + 9 + 2;
// The label's seven columns plus the two spaces that follow them.
constexpr int LabelColumn = 7 + 2;
// Each byte takes two hex digits and a space, the last one without the space. With 32 bytes per
// line, as the cutting cases show, that gives 32 * 3 - 1 = 95.
constexpr int HexWidth = LineTrace::BytesPerLine * 3 - 1;

// One line of a trace, cut into its columns (the heading lines left out).
struct Seen
{
    QByteArray label;
    QByteArray text; // the bytes as text, or what an event says
    QByteArray hex;  // empty for events
    // Stays -1 until parse fills it from the elapsed-milliseconds column.
    std::int64_t elapsedMs = -1;

    // Only label and text are compared, so expected lines built without hex or time still match
    // parsed ones.
    bool operator==(const Seen& other) const { return label == other.label && text == other.text; }
};

void PrintTo(const Seen& s, std::ostream* os)
{
    *os << s.label.toStdString() << " [" << s.text.toStdString() << "]";
}

// Skips empty lines and heading lines starting with #, then cuts each line at fixed columns. The
// elapsed time is read from column 13 for 9 characters and the label from column 24 (StampWidth).
// On byte lines the hex column follows, with the text two spaces after it; on event lines
// everything after the label is the text.
QList<Seen> parse(const QByteArray& content)
{
    QList<Seen> seen;
    for (const QByteArray& line : content.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        Seen s;
        s.elapsedMs = line.mid(13, 9).trimmed().toLongLong();
        s.label = line.mid(StampWidth, 7).trimmed();
        const QByteArray rest = line.mid(StampWidth + LabelColumn);
        if (s.label == "PC->ECR" || s.label == "ECR->PC") {
            s.hex = rest.left(HexWidth).trimmed();
            s.text = rest.mid(HexWidth + 2);
        } else {
            s.text = rest;
        }
        seen << s;
    }
    return seen;
}

// Expected lines leave hex and time empty, since the comparison ignores them.
Seen toRegister(const QByteArray& text)
{
    return {"PC->ECR", text, {}};
}
Seen fromRegister(const QByteArray& text)
{
    return {"ECR->PC", text, {}};
}
Seen event(const QByteArray& label, const QByteArray& text)
{
    return {label, text, {}};
}

// Reads until the line stays silent for the time-out.
QByteArray drain(Port& port, int timeoutMs = 1200)
{
    QByteArray got;
    // readByte returns nothing once its time-out passes without a byte, which ends the loop. On
    // the fake clock that wait also moves time forward by the time-out.
    while (const std::optional<char> c = port.readByte(timeoutMs))
        got += *c;
    return got;
}

QByteArray fileContent(const QString& path)
{
    QFile f(path);
    // A file that is missing or cannot be read counts as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A device that counts the writes it is given and can refuse every write after a number of bytes.
class CountingBuffer : public QBuffer
{
public:
    // Opens itself write-only so a LineTrace can write to it at once. The default failAfter of -1
    // never refuses a write.
    explicit CountingBuffer(qint64 failAfter = -1) : m_failAfter(failAfter) { open(QIODevice::WriteOnly); }
    int writes = 0;

protected:
    // Counts every call, refused ones included. A write that would take the buffer past failAfter
    // is refused whole with -1 and the error text "disk full", so none of it lands.
    qint64 writeData(const char* data, qint64 length) override
    {
        ++writes;
        if (m_failAfter >= 0 && size() + length > m_failAfter) {
            setErrorString(QStringLiteral("disk full"));
            return -1;
        }
        return QBuffer::writeData(data, length);
    }

private:
    qint64 m_failAfter;
};

class TracingPortTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The fake register's port traced into the test's file.
    std::unique_ptr<TracingPort> traced(const QDateTime& begun = Begun)
    {
        QString error;
        // The fake clock and start time are handed to the trace, so stamps and elapsed
        // milliseconds follow the test's time, not the system's.
        std::unique_ptr<LineTrace> trace = LineTrace::openFile(file, &error, &clock, begun);
        EXPECT_TRUE(trace) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        return std::make_unique<TracingPort>(port, std::move(trace));
    }

    // The fake register's port traced into a device the test holds.
    std::unique_ptr<TracingPort> tracedInto(CountingBuffer*& device, qint64 failAfter = -1)
    {
        // The trace takes ownership of the buffer. The raw pointer left in device stays valid only
        // while the returned port, and with it the trace, lives.
        auto buffer = std::make_unique<CountingBuffer>(failAfter);
        device = buffer.get();
        auto trace = std::make_unique<LineTrace>(std::move(buffer), &clock, Begun);
        return std::make_unique<TracingPort>(port, std::move(trace));
    }

    QList<Seen> seenInFile() const { return parse(fileContent(file)); }

    FakeClock clock;
    FakePort port{clock};
    TempFolder folder;
    // Declared after folder, whose path it needs when it is initialised.
    QString file = folder.filePath(QStringLiteral("trace.txt"));
};

// --- the text of the bytes ----------------------------------------------------------------

TEST(TraceText, CarriageReturnsAndTheStartOfAReplyByNameOthersAsDots)
{
    const struct
    {
        QByteArray bytes;
        bool startsReply;
        QByteArray text;
        QByteArray hex;
    } cases[] = {
        {"K925=47163=1=16=\r", false, "K925=47163=1=16=<CR>",
         "4B 39 32 35 3D 34 37 31 36 33 3D 31 3D 31 36 3D 0D"},
        {"\r", true, "<CR>", "0D"},
        {"A\rB\r", true, "A<CR>B<CR>", "41 0D 42 0D"},
        {QByteArray("\x1E\x05\x00", 3), true, "<RS>..", "1E 05 00"},
        {QByteArray("\x1E\x05\x00", 3), false, "...", "1E 05 00"},
        {"\x02\x04\x08", true, "<STX>..", "02 04 08"},
        {"\x03z", true, "<ETX>z", "03 7A"},
        {"\x04z", true, "<EOT>z", "04 7A"},
        {QByteArray("\x08\x00\xf5", 3), true, "<BS>..", "08 00 F5"},
        {"|\x1E\x03", true, "|..", "7C 1E 03"}, // a record's length bytes are data
        {"\n\t\x7F", true, "...", "0A 09 7F"},
        {"\x80\xC0\xFF", false, "...", "80 C0 FF"},
        {" ~", false, " ~", "20 7E"},
        {"", true, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(traceText(c.bytes, c.startsReply), c.text) << c.bytes.toHex().toStdString();
        EXPECT_EQ(traceHex(c.bytes), c.hex) << c.bytes.toHex().toStdString();
    }
}

// --- the lines of a trace -----------------------------------------------------------------

TEST_F(TracingPortTest, APollACommandAndItsReplyReadAsLinesOfTheirOwn)
{
    {
        // The traced port is destroyed at the end of the block, so the close and end lines are
        // written before the file is read.
        std::unique_ptr<TracingPort> traced = this->traced();
        ASSERT_TRUE(traced->open(QStringLiteral("/dev/ttyS0"), 9600));
        port.sendAt(100, "\r");
        port.reply("K928=", "!52-09!\r");
        ASSERT_EQ(traced->readByte(1200), '\r');
        clock.advance(5);
        ASSERT_EQ(traced->write("K928=47163=\r", 1200), 12);
        EXPECT_EQ(drain(*traced), "!52-09!\r");
        ASSERT_EQ(traced->write("\r", 1200), 1);
        traced->close();
    }
    // Pads the hex to HexWidth, so the text column starts in the same place on every byte line.
    const auto hexColumn = [](const char* hex) { return QByteArray(hex).leftJustified(HexWidth, ' '); };
    // Times traced through: the poll is read at 100 ms, and the write 5 ms later at 105 gets its
    // reply read at once. The drain's last read then times out after 1200 ms, so the final poll,
    // the close and the end are all stamped 1305, after the day has turned.
    const QByteArrayList expected = {
        "# Tillwright line trace begun 2025-05-14 23:59:59.500, process " +
            QByteArray::number(QCoreApplication::applicationPid()),
        "# time of day, ms since begun, what; bytes in hex, then as text: <CR>, and the first byte of a "
        "reply when it starts a record or noise, by name, other bytes outside printable ASCII as '.'",
        "23:59:59.500         0  open     /dev/ttyS0 at 9600 baud",
        "23:59:59.600       100  ECR->PC  " + hexColumn("0D") + "  <CR>",
        "23:59:59.605       105  PC->ECR  " + hexColumn("4B 39 32 38 3D 34 37 31 36 33 3D 0D") +
            "  K928=47163=<CR>",
        "23:59:59.605       105  ECR->PC  " + hexColumn("21 35 32 2D 30 39 21 0D") + "  !52-09!<CR>",
        "00:00:00.805      1305  PC->ECR  " + hexColumn("0D") + "  <CR>",
        "00:00:00.805      1305  close    /dev/ttyS0",
        "00:00:00.805      1305  trace    ended",
        "",
    };
    EXPECT_EQ(fileContent(file).toStdString(), expected.join('\n').toStdString());
}

// What the program does on the traced port, and the lines the trace must show for it.
struct GatherCase
{
    const char* name;
    // Receives the fake register, to script its side, and the traced port, to act on as the
    // program would.
    std::function<void(FakePort&, Port&)> run;
    QList<Seen> expected;
};

class TraceGathering : public TracingPortTest, public testing::WithParamInterface<GatherCase>
{
};

TEST_P(TraceGathering, BytesInOneDirectionGatherIntoLines)
{
    {
        std::unique_ptr<TracingPort> traced = this->traced();
        ASSERT_TRUE(traced->open(QStringLiteral("/dev/ttyS0"), 19200));
        GetParam().run(port, *traced);
    }
    QList<Seen> seen = seenInFile();
    ASSERT_GE(seen.size(), 2);
    // Every run starts with the open line and, when the traced port is destroyed, ends with the
    // trace's end line. Only the lines between them are compared with the case.
    EXPECT_EQ(seen.takeFirst(), event("open", "/dev/ttyS0 at 19200 baud"));
    EXPECT_EQ(seen.takeLast(), event("trace", "ended"));
    EXPECT_EQ(seen, GetParam().expected);
}

// 40 bytes: one full line of 32 and a second line of 8.
const QByteArray Forty = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
// 70 bytes: lines of 32, 32 and 6.
const QByteArray Seventy = Forty + "efghijklmnopqrstuvwxyz!#$%&()*";

INSTANTIATE_TEST_SUITE_P(
    Cases, TraceGathering,
    testing::Values(
        GatherCase{"AReplyArrivingAtOnceIsOneLine",
                   [](FakePort& ecr, Port& p) {
                       ecr.send("!52-09! VELT-500.02 \r");
                       drain(p);
                   },
                   {fromRegister("!52-09! VELT-500.02 <CR>")}},
        GatherCase{"APauseOfTheRegisterStartsANewLine",
                   [](FakePort& ecr, Port& p) {
                       ecr.sendAt(0, "AB");
                       // A pause of exactly GapMs starts a new line; the next case shows that one
                       // millisecond less keeps the bytes together.
                       ecr.sendAt(LineTrace::GapMs, "CD");
                       drain(p);
                   },
                   {fromRegister("AB"), fromRegister("CD")}},
        GatherCase{"BytesCloserThanAPauseStayOnOneLine",
                   [](FakePort& ecr, Port& p) {
                       ecr.sendAt(0, "AB");
                       ecr.sendAt(LineTrace::GapMs - 1, "CD");
                       drain(p);
                   },
                   {fromRegister("ABCD")}},
        GatherCase{"PollsAreLinesOfTheirOwn",
                   [](FakePort& ecr, Port& p) {
                       ecr.sendAt(100, "\r");
                       ecr.sendAt(200, "\r");
                       drain(p);
                   },
                   {fromRegister("<CR>"), fromRegister("<CR>")}},
        GatherCase{"AnUnbrokenStreamIsCutAfterBytesPerLine",
                   [](FakePort& ecr, Port& p) {
                       ecr.send(Forty);
                       drain(p);
                   },
                   {fromRegister(Forty.left(32)), fromRegister(Forty.mid(32))}},
        GatherCase{"OnlyTheFirstLineOfAReplyNamesTheByteItStartsWith",
                   [](FakePort& ecr, Port& p) {
                       // The first 32 bytes fill a line that names its leading STX. The second STX
                       // begins the continuation line but shows as a dot, because only a reply's
                       // first line names its first byte. After the pause, the next reply names
                       // its STX again.
                       ecr.sendAt(0, "\x02" + QByteArray(31, 'x') + "\x02" "abc");
                       ecr.sendAt(100, "\x02" "def");
                       drain(p);
                   },
                   {fromRegister("<STX>" + QByteArray(31, 'x')), fromRegister(".abc"),
                    fromRegister("<STX>def")}},
        GatherCase{"AWriteEndsTheRegistersLine",
                   [](FakePort& ecr, Port& p) {
                       // AB is read before the write and the write closes that line, so CD, read
                       // after it, forms a line of its own.
                       ecr.send("AB");
                       p.readByte(1200);
                       p.readByte(1200);
                       p.write("X\r", 1200);
                       ecr.send("CD");
                       drain(p);
                   },
                   {fromRegister("AB"), toRegister("X<CR>"), fromRegister("CD")}},
        GatherCase{"ALongWriteIsCutAfterBytesPerLine",
                   [](FakePort&, Port& p) { p.write(Seventy, 1200); },
                   {toRegister(Seventy.left(32)), toRegister(Seventy.mid(32, 32)),
                    toRegister(Seventy.mid(64))}},
        GatherCase{"EachWriteIsALineOfItsOwn",
                   [](FakePort&, Port& p) {
                       p.write("\r", 1200);
                       p.write("\r", 1200);
                   },
                   {toRegister("<CR>"), toRegister("<CR>")}},
        GatherCase{"AWriteThatGivesUpShowsWhatWentOut",
                   [](FakePort& ecr, Port& p) {
                       // The fake register takes only 5 of the 17 bytes. The trace shows the bytes
                       // that went out, followed by an event line giving the count.
                       ecr.setWriteLimit(5);
                       p.write("K925=47163=1=16=\r", 1200);
                   },
                   {toRegister("K925="), event("write", "only 5 of 17 bytes went out before the time-out")}},
        GatherCase{"ReadsThatTimeOutLeaveNoLine",
                   [](FakePort&, Port& p) {
                       // Reads that get nothing write no line, whatever their time-out.
                       p.readByte(1200);
                       p.readByte(555);
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TracingPortTest, TheTimeOfALineIsItsFirstByte)
{
    {
        std::unique_ptr<TracingPort> traced = this->traced();
        traced->open(QStringLiteral("/dev/ttyS0"), 4800);
        // A and B, 10 ms apart, join one line stamped 300. C, 690 ms later, starts its own line at
        // 1000. The timed-out read then ends at 2200, and 50 more ms put D at 2250.
        port.sendAt(300, "A");
        port.sendAt(310, "B");
        port.sendAt(1000, "C");
        drain(*traced);
        clock.advance(50);
        traced->write("D", 1200);
    }
    const QList<Seen> seen = seenInFile();
    // The five lines are open, AB, C, D and the trace's end.
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[1].text, "AB");
    EXPECT_EQ(seen[1].elapsedMs, 300);
    EXPECT_EQ(seen[2].text, "C");
    EXPECT_EQ(seen[2].elapsedMs, 1000);
    EXPECT_EQ(seen[3].text, "D");
    EXPECT_EQ(seen[3].elapsedMs, 1000 + 1200 + 50); // after the read that timed out
}

// --- opens, speeds and closes -------------------------------------------------------------

TEST_F(TracingPortTest, OpensAtEachSpeedFailedOpensAndClosesAreTraced)
{
    // Each open's failure is set before the open returns: /dev/locked fails with EACCES, /dev/gone
    // fails with error 0, and every other device opens.
    port.setOpenHook([](FakePort& ecr, const QString& device, int) {
        ecr.setOpenFailure({device == u"/dev/locked" ? EACCES : 0, {}, {}, false, {}, false});
        return device != u"/dev/gone" && device != u"/dev/locked";
    });
    {
        std::unique_ptr<TracingPort> traced = this->traced();
        for (const int speed : {4800, 9600}) {
            ASSERT_TRUE(traced->open(QStringLiteral("/dev/ttyS0"), speed));
            EXPECT_TRUE(traced->isOpen());
            EXPECT_EQ(traced->speed(), speed);
            traced->close();
            EXPECT_FALSE(traced->isOpen());
        }
        traced->close(); // already closed: nothing to trace
        EXPECT_FALSE(traced->open(QStringLiteral("/dev/gone"), 19200));
        EXPECT_FALSE(traced->open(QStringLiteral("/dev/locked"), 19200));
        EXPECT_EQ(traced->lastOpenFailure().error, EACCES) << "the reason reaches the scan";
        ASSERT_TRUE(traced->open(QStringLiteral("/dev/ttyS1"), 38400));
    }
    // Every call reached the register's port.
    const QList<QPair<QString, int>> opens = {{QStringLiteral("/dev/ttyS0"), 4800},
                                              {QStringLiteral("/dev/ttyS0"), 9600},
                                              {QStringLiteral("/dev/gone"), 19200},
                                              {QStringLiteral("/dev/locked"), 19200},
                                              {QStringLiteral("/dev/ttyS1"), 38400}};
    EXPECT_EQ(port.opens(), opens);
    EXPECT_TRUE(port.isOpen()) << "a port owned elsewhere stays open when the trace ends";
    // A failed open with error 0 ends in "failed" alone; with an errno, the system's text for it
    // follows.
    const QList<Seen> expected = {
        event("open", "/dev/ttyS0 at 4800 baud"),         event("close", "/dev/ttyS0"),
        event("open", "/dev/ttyS0 at 9600 baud"),         event("close", "/dev/ttyS0"),
        event("open", "/dev/gone at 19200 baud failed"),
        event("open", "/dev/locked at 19200 baud failed: Permission denied"),
        event("open", "/dev/ttyS1 at 38400 baud"),
        event("trace", "ended"),
    };
    EXPECT_EQ(seenInFile(), expected);
}

// Every byte value, written and read, reaches the other side unchanged, because the trace only
// observes.
TEST_F(TracingPortTest, BytesPassThroughUnchangedBothWays)
{
    std::unique_ptr<TracingPort> traced = this->traced();
    traced->open(QStringLiteral("/dev/ttyS0"), 9600);
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(traced->write(all, 1200), 256);
    EXPECT_EQ(port.written(), all);
    port.send(all);
    EXPECT_EQ(drain(*traced), all);
}

// --- when the trace reaches the file --------------------------------------------------------

// What the program does, and the last line the file must hold right after it, with the trace
// still running.
struct FlushCase
{
    const char* name;
    std::function<void(FakePort&, Port&)> run;
    Seen last;
};

class TraceFlushing : public TracingPortTest, public testing::WithParamInterface<FlushCase>
{
};

TEST_P(TraceFlushing, WhatHappenedIsInTheFileWhileTheProgramRuns)
{
    // The trace is still alive when the file is read, so each case checks what has already reached
    // the file, not what closing writes.
    std::unique_ptr<TracingPort> traced = this->traced();
    GetParam().run(port, *traced);
    const QList<Seen> seen = seenInFile();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TraceFlushing,
    testing::Values(
        FlushCase{"AnOpen", [](FakePort&, Port& p) { p.open(QStringLiteral("/dev/ttyS0"), 4800); },
                  event("open", "/dev/ttyS0 at 4800 baud")},
        FlushCase{"AFailedOpen",
                  [](FakePort& ecr, Port& p) {
                      ecr.setOpenHook([](FakePort&, const QString&, int) { return false; });
                      p.open(QStringLiteral("/dev/ttyS3"), 9600);
                  },
                  event("open", "/dev/ttyS3 at 9600 baud failed")},
        FlushCase{"AClose",
                  [](FakePort&, Port& p) {
                      p.open(QStringLiteral("/dev/ttyS0"), 4800);
                      p.close();
                  },
                  event("close", "/dev/ttyS0")},
        FlushCase{"AWrite",
                  [](FakePort&, Port& p) {
                      p.open(QStringLiteral("/dev/ttyS0"), 4800);
                      p.write("K928=47163=\r", 1200);
                  },
                  toRegister("K928=47163=<CR>")},
        FlushCase{"AReplyTheRegisterPausedAfter",
                  [](FakePort& ecr, Port& p) {
                      p.open(QStringLiteral("/dev/ttyS0"), 4800);
                      ecr.send("!52-09!\r");
                      drain(p, 20); // the last read waits out the pause
                  },
                  fromRegister("!52-09!<CR>")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TracingPortTest, WhatTheRegisterSaidIsInTheFileBeforeTheProgramWrites)
{
    std::unique_ptr<TracingPort> traced = this->traced();
    traced->open(QStringLiteral("/dev/ttyS0"), 4800);
    QList<Seen> seenDuringWrite;
    // The hook reads the file at the moment the register receives the write.
    port.setWriteHook([&](FakePort&, const QByteArray&) { seenDuringWrite = seenInFile(); });
    port.send("\r");
    ASSERT_TRUE(traced->readByte(1200)); // no pause yet: the poll is still being gathered
    traced->write("K928=47163=\r", 1200);
    ASSERT_FALSE(seenDuringWrite.isEmpty());
    EXPECT_EQ(seenDuringWrite.last(), fromRegister("<CR>")) << "a write that hangs leaves the poll before it";
}

// The register's bytes the trace holds, in order.
QByteArray receivedIn(const QByteArray& trace)
{
    // Rebuilds the register's bytes from the hex column of each ECR->PC line. Unlike the text
    // column, which shows some bytes as dots, the hex keeps every byte.
    QByteArray received;
    for (const Seen& s : parse(trace)) {
        if (s.label == "ECR->PC")
            received += QByteArray::fromHex(s.hex);
    }
    return received;
}

TEST_F(TracingPortTest, ReadingByteByByteCostsAWriteOnlyPerFlushInterval)
{
    CountingBuffer* device = nullptr;
    std::unique_ptr<TracingPort> traced = tracedInto(device);
    traced->open(QStringLiteral("/dev/ttyS0"), 38400);
    // Four seconds of an unbroken stream, a byte every millisecond (near 38400 baud).
    constexpr int Bytes = 4000;
    QByteArray stream;
    for (int i = 0; i < Bytes; ++i)
        stream += char('A' + i % 26);
    // Byte i arrives at i+1 ms, so each readByte moves the clock about one millisecond.
    for (int i = 0; i < Bytes; ++i)
        port.sendAt(i + 1, stream.mid(i, 1));
    const int writesBefore = device->writes;
    for (int i = 0; i < Bytes; ++i) {
        ASSERT_EQ(traced->readByte(1200), stream[i]);
        // A run that crashed now would leave all but the last flush interval in the file.
        if (i % 97 == 0) {
            const qsizetype inFile = receivedIn(device->data()).size();
            // Everything read so far must be in the buffer, less at most one flush interval's
            // worth (a byte per millisecond here) and one line still being gathered.
            EXPECT_GE(inFile, i + 1 - LineTrace::FlushIntervalMs - LineTrace::BytesPerLine)
                << "after byte " << i;
        }
    }
    const int writes = device->writes - writesBefore;
    // About 4000 ms of reading allows 4000 / FlushIntervalMs writes, plus one.
    EXPECT_LE(writes, Bytes / LineTrace::FlushIntervalMs + 1) << "a write per flush interval at most";
    traced->close(); // ends the line being gathered
    // Closing ends the gathered line, so every byte is then in the buffer, in order.
    EXPECT_TRUE(receivedIn(device->data()) == stream);
}

TEST_F(TracingPortTest, AStreamOnAClockThatStandsStillWaitsOnlyUpToALimit)
{
    CountingBuffer* device = nullptr;
    std::unique_ptr<TracingPort> traced = tracedInto(device);
    traced->open(QStringLiteral("/dev/ttyS0"), 38400);
    // All at once, and no time passes: only the size of what waits makes it written.
    const QByteArray stream(64 * 1024, 'x');
    port.send(stream);
    const int writesBefore = device->writes;
    for (int i = 0; i < stream.size(); ++i)
        ASSERT_TRUE(traced->readByte(1200));
    const qsizetype inFile = receivedIn(device->data()).size();
    // A full line of the trace is about five times the bytes it shows.
    EXPECT_GE(inFile, stream.size() - LineTrace::MaxWaitingBytes / 4);
    // The clock never moves, so writes come only when MaxWaitingBytes of text build up. A 64 KiB
    // stream shown at roughly five to six times its size keeps their count within this bound.
    EXPECT_LE(device->writes - writesBefore, 6 * stream.size() / LineTrace::MaxWaitingBytes);
}

// --- a trace that cannot be written -------------------------------------------------------

TEST_F(TracingPortTest, AFileThatCannotBeOpenedLeavesThePortUntracedWithAMessage)
{
    // A file in a missing folder and the folder itself both fail to open.
    QList<QString> names = {folder.filePath(QStringLiteral("missing/trace.txt")), folder.path()};
    if (QFile::exists(QStringLiteral("/dev/full")))
        names << QStringLiteral("/dev/full"); // opens, but the first line cannot be written
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        auto fake = std::make_unique<FakePort>(clock);
        FakePort* inner = fake.get();
        // Seeded with a stale value to show that the factory overwrites the warning.
        QString warning = QStringLiteral("stale");
        std::unique_ptr<Port> p = tracedPort(std::move(fake), name, &warning);
        EXPECT_EQ(p.get(), inner) << "the port itself, untraced";
        EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(name))) << warning.toStdString();
        EXPECT_TRUE(warning.contains(QString::fromUtf8("без протокола"))) << "runs on without it";
        // The bare port still works after the trace could not be set up.
        ASSERT_TRUE(p->open(QStringLiteral("/dev/ttyS0"), 9600));
        EXPECT_EQ(p->write("\r", 1200), 1);
    }
}

TEST_F(TracingPortTest, NoFileNameMeansNoTraceAndNoMessage)
{
    auto fake = std::make_unique<FakePort>(clock);
    FakePort* inner = fake.get();
    QString warning = QStringLiteral("stale");
    // An empty name returns the port itself and clears the warning.
    EXPECT_EQ(tracedPort(std::move(fake), QString(), &warning).get(), inner);
    EXPECT_TRUE(warning.isEmpty());
}

TEST_F(TracingPortTest, ATraceThatFailsLaterStopsAndThePortWorksOn)
{
    CountingBuffer* device = nullptr;
    std::unique_ptr<TracingPort> traced = tracedInto(device, 600); // the heading and a line or two
    ASSERT_FALSE(traced->trace().failed());
    ASSERT_TRUE(traced->open(QStringLiteral("/dev/ttyS0"), 9600));
    port.reply("K928=", "!52-09!\r", -1);
    // Twenty exchanges produce far more than 600 bytes of trace, so a trace write is refused along
    // the way, yet the port's traffic must still pass in full every time.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(traced->write("K928=47163=\r", 1200), 12);
        ASSERT_EQ(drain(*traced), "!52-09!\r");
    }
    EXPECT_TRUE(traced->trace().failed());
    EXPECT_EQ(traced->trace().errorString(), QStringLiteral("disk full"));
    // Refused writes add nothing, so the buffer never grows past its limit.
    EXPECT_LE(device->size(), 600);
    const int writesWhenFailed = device->writes;
    traced->write("\r", 1200);
    EXPECT_EQ(device->writes, writesWhenFailed) << "a failed trace writes no more";
}

// --- the factories ------------------------------------------------------------------------

TEST_F(TracingPortTest, TheEnvironmentVariableNamesTheTraceFile)
{
    // The variable's current value is kept and put back afterwards, so the test leaves the
    // environment as it found it.
    const QByteArray saved = qgetenv(TraceFileVariable);
    qputenv(TraceFileVariable, file.toLocal8Bit());
    {
        auto fake = std::make_unique<FakePort>(clock);
        QString warning = QStringLiteral("stale");
        std::unique_ptr<Port> p = tracedPortFromEnvironment(std::move(fake), &warning);
        EXPECT_TRUE(warning.isEmpty());
        ASSERT_NE(dynamic_cast<TracingPort*>(p.get()), nullptr);
        ASSERT_TRUE(p->open(QStringLiteral("/dev/ttyS0"), 9600));
        EXPECT_EQ(p->write("K928=47163=\r", 1200), 12);
    }
    qunsetenv(TraceFileVariable);
    {
        auto fake = std::make_unique<FakePort>(clock);
        FakePort* inner = fake.get();
        // Without the variable the port comes back untraced, and a null warning pointer is
        // accepted.
        EXPECT_EQ(tracedPortFromEnvironment(std::move(fake), nullptr).get(), inner);
    }
    if (!saved.isNull())
        qputenv(TraceFileVariable, saved);
    const QList<Seen> expected = {event("open", "/dev/ttyS0 at 9600 baud"), toRegister("K928=47163=<CR>"),
                                  event("close", "/dev/ttyS0"), event("trace", "ended")};
    EXPECT_EQ(seenInFile(), expected) << "the owned port is closed, traced, when the trace ends";
}

TEST_F(TracingPortTest, ASecondRunIsAppendedAfterTheFirst)
{
    // Each pass opens the same file with a new trace, and the second run is appended after the
    // first.
    for (const char* command : {"K928=47163=\r", "K929=47163=\r"}) {
        std::unique_ptr<TracingPort> traced = this->traced();
        traced->open(QStringLiteral("/dev/ttyS0"), 9600);
        traced->write(command, 1200);
        traced->close();
    }
    const QByteArray content = fileContent(file);
    EXPECT_EQ(content.count("# Tillwright line trace begun"), 2);
    EXPECT_TRUE(content.contains("ended\n\n# Tillwright line trace begun")) << "runs set apart by an empty";
    const QList<Seen> runs = parse(content);
    // Each run gives open, write, close and end, eight lines in all, so the second run's write is
    // the sixth line.
    ASSERT_EQ(runs.size(), 8);
    EXPECT_EQ(runs[1], toRegister("K928=47163=<CR>"));
    EXPECT_EQ(runs[5], toRegister("K929=47163=<CR>"));
}

} // namespace
