#pragma once

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace tw::emu {

// Faults of the register's memory: programming commands it refuses or silently drops.
struct ProgrammingFaults
{
    // Article -> how many tries are refused (0: every try, as long as it is listed).
    std::map<int, int> refusedArticles;
    // Accepted with a lone CR but not stored, so the read-back differs.
    std::set<int> ignoredArticles;
    std::set<int> ignoredDepartments;
    std::set<int> ignoredCashierNames;
    std::set<int> ignoredPasswords;
    std::set<int> ignoredHeaderLines;
    std::set<std::pair<int, int>> ignoredFinalLines; // (message, line)
    // Whole parameter and report commands by number (400..410 each by its own number); an
    // ignored report is never printed, so its owed flag stays.
    std::set<int> ignoredCommands;
};

// "--refuse-articles 5,7:2,10-12": articles or ranges, each optionally ":N" for the first N
// tries only. Returns an error text, or nothing when `faults` was filled.
QString parseRefusedArticles(const QString& text, ProgrammingFaults& faults);

// "--ignore-changes art:7,dept:3,art:10-12,cashier:3,password:1-2,msg:S2,msg:F2.1,cmd:607".
// Returns an error text, or nothing.
QString parseIgnoredChanges(const QString& text, ProgrammingFaults& faults);

} // namespace tw::emu
