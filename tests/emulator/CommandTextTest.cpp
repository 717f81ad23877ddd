/*
 * Table-driven check of parseCommand: each case gives a raw line and whether it parses, and for
 * valid lines the kind, command number and arguments expected.
 */
#include "CommandText.h"

#include <gtest/gtest.h>

using namespace tw::emu;

namespace {

struct CommandCase
{
    const char* line;
    bool valid;
    ReceivedCommand::Kind kind;
    int number;
    // Only fields after the second count: "K925=47163=1=16=" gives number 925 and arguments {1,
    // 16}, with 47163 left out.
    std::vector<long long> arguments;
};

class CommandTextTest : public ::testing::TestWithParam<CommandCase>
{};

TEST_P(CommandTextTest, ReadsCommandLine)
{
    const CommandCase& c = GetParam();
    const std::optional<ReceivedCommand> command = parseCommand(QByteArray(c.line));
    // ASSERT rather than EXPECT, so a wrongly empty result stops the case before command is
    // dereferenced.
    ASSERT_EQ(command.has_value(), c.valid) << c.line;
    if (!c.valid)
        return;
    EXPECT_EQ(command->kind, c.kind);
    EXPECT_EQ(command->number, c.number);
    EXPECT_EQ(command->arguments, c.arguments);
}

using K = ReceivedCommand::Kind;

// Extra leading K's still give a query ("KKK922"), and "KK611=…=I" reads as programming with no
// numeric arguments; among the broken lines, a two-digit number, a letter inside a field or an
// eleven-digit argument each reject the whole line.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandTextTest,
    ::testing::Values(CommandCase{"K928=47163=", true, K::Query, 928, {}},
                      CommandCase{"K925=47163=1=16=", true, K::Query, 925, {1, 16}},
                      CommandCase{"K918=47163=256=272=", true, K::Query, 918, {256, 272}},
                      CommandCase{"KKK922=47163=", true, K::Query, 922, {}},
                      CommandCase{"KK", true, K::Control, 0, {}}, CommandCase{"KKX", true, K::Control, 0, {}},
                      CommandCase{"@", true, K::Control, 0, {}},
                      CommandCase{"KK611=12345=1=I", true, K::Programming, 611, {}},
                      // Broken lines: no closing "=", letters in numbers, short numbers, noise.
                      CommandCase{"K928=47163", false, K::Query, 0, {}},
                      CommandCase{"K92=47163=", false, K::Query, 0, {}},
                      CommandCase{"K928=4716A=", false, K::Query, 0, {}},
                      CommandCase{"K918=47163=2x6=272=", false, K::Query, 0, {}},
                      CommandCase{"K928==", false, K::Query, 0, {}}, CommandCase{"", false, K::Query, 0, {}},
                      CommandCase{"\x7f\x01", false, K::Query, 0, {}},
                      CommandCase{"K916=47163=99999999999=1=", false, K::Query, 0, {}}));

} // namespace
