#pragma once

#include <QColor>
#include <array>
#include <optional>

#include "ui/window/TableModel.h"

namespace tw::ui {

// The receipt messages grid over the table mesg: header lines ("S"), the registration
// line ("R") and the lines of the final messages ("F"), each kind in its own text colour. The
// double-height mark "2h" and the active final message "On" are switched, never typed.
class MessageTableModel : public TableModel
{
public:
    enum Column
    {
        N_MSG,
        MESG,
        H_MSG,
        ON_OFF,
        ERR,
    };
    enum class RowKind
    {
        Header,
        Registration,
        Final,
        Other, // a line of no kind the register knows
    };
    explicit MessageTableModel(QObject* parent);

    RowKind kindAt(int row) const;
    // The message number of a final line, the line number of a header line.
    int numberAt(int row) const;
    // Whether the mark of H_MSG or ON_OFF is set on the row.
    bool markedAt(int row, int column) const;

    // Switches the mark of H_MSG or ON_OFF on the row as the register allows it: a header
    // line's size on its own, the size of all final lines at once, one final message active
    // (all its lines) or none; the registration line takes no mark, nor does a header line
    // take "On". The table is changed row by row without a word to the grid, which is told
    // once at the end. True when the final lines were walked.
    bool switchMark(int row, int column);

    // Title colours of the columns before the error column (none: the window text colour), and
    // whether those titles lie on the light background.
    void setTitleColour(int column, std::optional<QColor> colour);
    std::optional<QColor> titleColour(int column) const;
    void setTitlesLit(bool lit);
    bool titlesLit() const { return m_titlesLit; }

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int firstFinalRow() const;

    std::array<std::optional<QColor>, ERR> m_titleColours;
    bool m_titlesLit = false;
};

// Row text colours of the messages grid.
QColor headerLineColour();
QColor registrationLineColour();
QColor finalLineColour();
// Title colours: a column the operator can change on the current row, and one he cannot.
QColor changeableTitleColour();
QColor fixedTitleColour();

// The cashiers grid over cashiers.DBF.
class CashierTableModel : public TableModel
{
public:
    enum Column
    {
        NUMBER,
        NAME,
        PASSWORD,
        ERR,
    };
    explicit CashierTableModel(QObject* parent);
};

// The register's factory settings, a grid over MFR_PARAM: nothing in it can be changed.
class FactoryTableModel : public TableModel
{
public:
    enum Column
    {
        NAME_PARAM,
        VALUE,
        ON_OFF,
    };
    explicit FactoryTableModel(QObject* parent);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

} // namespace tw::ui
