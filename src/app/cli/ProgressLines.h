#pragma once

#include <QString>
#include <vector>

#include "cli/ProgressBoard.h"

namespace tw::cli {

// The registers' progress as text for standard error. On a terminal, one line per register,
// redrawn in place (cursor up, clear line); elsewhere plain lines, one whenever a register's
// step changes and one when it finishes, with no escape codes.
class ProgressLines
{
public:
    enum class Mode
    {
        InPlace,
        Plain,
    };

    // width: the terminal's columns, which no line may fill (a wrapped line would spoil the
    // redraw); ignored for plain lines.
    ProgressLines(Mode mode, int width) : m_mode(mode), m_width(width) {}

    // What brings standard error up to date with the rows (empty when nothing is to be said).
    QString update(const std::vector<RegisterProgress>& rows);

private:
    QString redraw(const std::vector<RegisterProgress>& rows);
    QString news(const std::vector<RegisterProgress>& rows);

    Mode m_mode;
    int m_width;
    int m_drawn = 0;                     // in place: the lines drawn last time
    std::vector<RegisterProgress> m_said; // plain: each register as last told
};

// The line of one register on a terminal, its port and number in columns of the given widths.
QString progressLine(const RegisterProgress& row, qsizetype portWidth, qsizetype numberWidth);

} // namespace tw::cli
