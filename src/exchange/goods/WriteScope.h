#pragma once

namespace tw::exchange {

// What a goods or department write programs: every record of its range, or only those whose
// record in the register differs from the table (read first, compared by the rules of the
// write verification), and then verifies only those.
enum class WriteScope
{
    All,
    ChangedOnly,
};

} // namespace tw::exchange
