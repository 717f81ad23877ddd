/*
 * Defines the column layouts and colours of the messages, cashiers and factory grids.
 * MessageTableModel reads a row's kind from the T_MSG field and its marks from the H_MSG and
 * ON_OFF text. switchMark writes through the table, tracks the span of rows it changed, sends one
 * dataChanged over that span and then flushes, passing any collected failure to onRefused. Title
 * colours and the lit title background are kept in the model and announced through
 * headerDataChanged. The factory model only changes the font of the value column's title.
 */
#include "ui/window/ListModels.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include "resources/FactoryTexts.h"
#include "resources/ListTexts.h"
#include "resources/WindowTexts.h"
#include "store/Table.h"

namespace tw::ui {

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
// The text written to set a mark. markedAt counts any non-blank text as set, so a mark is cleared
// by writing an empty string.
const QString kMark = QStringLiteral("v");

// Entries follow the Column enum's order, because markedAt and switchMark look up
// columns()[column].field by enum value.
std::vector<GridColumn> messageColumns()
{
    namespace t = texts;
    return {
        {"N_MSG", t::kMessageNumber, 27, true, false, kCentred},
        {"MESG", t::kMessageText, 211, false, false},
        // The marks are switched by the grid, never typed.
        {"H_MSG", t::kMessageLarge, 17, true, false},
        {"ON_OFF", t::kMessageOn, 22, true, false},
        {"ERR", t::kErrorColumn, 0, true, true},
    };
}

std::vector<GridColumn> cashierColumns()
{
    namespace t = texts;
    return {
        {"NUMBER", t::kCashierNumber, 66, true, false, kCentred},
        {"NAME", t::kCashierName, 151, false, false},
        {"PASSWORD", t::kCashierPassword, 59, false, false, kCentred},
        {"ERR", t::kErrorColumn, 0, true, true},
    };
}

std::vector<GridColumn> factoryColumns()
{
    namespace t = texts;
    return {
        {"NAME_PARAM", t::kFactoryName, 240, true, false, Qt::AlignLeft | Qt::AlignVCenter,
         exchange::factory_texts::CaptionsContext},
        {"VALUE", t::kFactoryValue, 46, true, false, kCentred},
        {"ON_OFF", t::kFactoryOn, 17, true, false},
    };
}

} // namespace

// Fixed RGB values, the same under any palette.
QColor headerLineColour()
{
    return {2, 2, 176};
}

QColor registrationLineColour()
{
    return {66, 160, 255};
}

QColor finalLineColour()
{
    return {183, 91, 0};
}

QColor changeableTitleColour()
{
    return {0, 125, 6};
}

QColor fixedTitleColour()
{
    return {255, 0, 0};
}

MessageTableModel::MessageTableModel(QObject* parent) : TableModel(messageColumns(), parent) {}

MessageTableModel::RowKind MessageTableModel::kindAt(int row) const
{
    const store::Table* t = table();
    // Trimmed and upper-cased, so " s" reads as Header. A row with no table, or with any other
    // letter, is Other.
    const QString kind = t ? t->textAt(row, "T_MSG").trimmed().toUpper() : QString();
    if (kind == u"S")
        return RowKind::Header;
    if (kind == u"R")
        return RowKind::Registration;
    if (kind == u"F")
        return RowKind::Final;
    return RowKind::Other;
}

int MessageTableModel::numberAt(int row) const
{
    const store::Table* t = table();
    // Returns 0 when no table is attached.
    return t ? int(t->numberAt(row, "N_MSG")) : 0;
}

bool MessageTableModel::markedAt(int row, int column) const
{
    const store::Table* t = table();
    // True only for H_MSG or ON_OFF holding non-blank text. Every other column is never marked.
    return t && (column == H_MSG || column == ON_OFF)
           && !t->textAt(row, columns()[size_t(column)].field).trimmed().isEmpty();
}

int MessageTableModel::firstFinalRow() const
{
    // Linear scan. Returns -1 when there are no final lines.
    for (int row = 0; row < rowCount(); ++row)
        if (kindAt(row) == RowKind::Final)
            return row;
    return -1;
}

bool MessageTableModel::switchMark(int row, int column)
{
    store::Table* t = table();
    // Each refused case returns false without writing anything.
    if (!t || readOnly() || row < 0 || row >= rowCount() || (column != H_MSG && column != ON_OFF))
        return false;
    const char* field = columns()[size_t(column)].field;
    const RowKind kind = kindAt(row);
    // Toggles the clicked mark: a marked cell gets blank, a blank cell gets "v".
    const QString switched = markedAt(row, column) ? QString() : kMark;
    // Starts inverted, so first > last means no row was written.
    int first = rowCount();
    int last = -1;
    Status done;
    // Skips rows that already hold the text, so they are neither written nor added to the span.
    // Each write's status joins done.
    const auto set = [&](int r, const QString& text) {
        if (t->textAt(r, field).trimmed() == text)
            return;
        done.also(t->setTextAt(r, field, text));
        first = std::min(first, r);
        last = std::max(last, r);
    };

    bool walked = false;
    // Walks from the first final row to the end, skipping other kinds. H_MSG gives every final
    // line the new mark. ON_OFF marks only the lines numbered like the clicked one and clears the
    // rest. For example, with message 1 on rows 5–6 and message 2 on rows 7–8, switching On at row
    // 7 marks rows 7 and 8 and clears rows 5 and 6.
    if (kind == RowKind::Final) {
        // One size for all final messages; one final message active, all of its lines.
        const int number = numberAt(row);
        for (int r = firstFinalRow(); r >= 0 && r < rowCount(); ++r) {
            if (kindAt(r) != RowKind::Final)
                continue;
            set(r, column == H_MSG || numberAt(r) == number ? switched : QString());
        }
        walked = true;
    } else if (kind == RowKind::Header) {
        set(row, column == H_MSG ? switched : QString());
    } else if (kind == RowKind::Registration) {
        set(row, QString());
    }

    // Nothing changed: no signal and no flush, but a walk over the final lines still returns true.
    if (first > last)
        return walked;
    // One signal covers every column of every row from first to last, including unchanged rows in
    // between.
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
    // The flush comes after all writes. The box appears only if some status failed and onRefused
    // is set.
    done.also(t->flush());
    if (!done && onRefused)
        onRefused(done.message());
    return walked;
}

void MessageTableModel::setTitleColour(int column, std::optional<QColor> colour)
{
    // Columns from ERR on, and an unchanged colour, are ignored without a signal.
    if (column < 0 || column >= ERR || m_titleColours[size_t(column)] == colour)
        return;
    m_titleColours[size_t(column)] = colour;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

std::optional<QColor> MessageTableModel::titleColour(int column) const
{
    return column >= 0 && column < ERR ? m_titleColours[size_t(column)] : std::nullopt;
}

void MessageTableModel::setTitlesLit(bool lit)
{
    if (lit == m_titlesLit)
        return;
    m_titlesLit = lit;
    emit headerDataChanged(Qt::Horizontal, 0, ERR - 1);
}

QVariant MessageTableModel::data(const QModelIndex& index, int role) const
{
    if (!table() || !index.isValid())
        return {};
    if (role == Qt::ForegroundRole) {
        // Applies to every column of the row. An Other row returns an empty value, so the view's
        // default colour is used.
        switch (kindAt(index.row())) {
        case RowKind::Header:
            return QBrush(headerLineColour());
        case RowKind::Registration:
            return QBrush(registrationLineColour());
        case RowKind::Final:
            return QBrush(finalLineColour());
        case RowKind::Other:
            return {};
        }
    }
    if (role == Qt::FontRole && (index.column() == H_MSG || index.column() == ON_OFF)) {
        // Starts from the base model's font for the cell and only adds bold.
        QFont font = TableModel::data(index, role).value<QFont>();
        font.setBold(true);
        return font;
    }
    return TableModel::data(index, role);
}

QVariant MessageTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The error column's title always comes from the base model.
    if (orientation == Qt::Horizontal && section >= 0 && section < ERR) {
        if (role == Qt::ForegroundRole && m_titleColours[size_t(section)])
            return QBrush(*m_titleColours[size_t(section)]);
        if (role == Qt::BackgroundRole && m_titlesLit)
            return QGuiApplication::palette().brush(QPalette::Light);
    }
    return TableModel::headerData(section, orientation, role);
}

CashierTableModel::CashierTableModel(QObject* parent) : TableModel(cashierColumns(), parent) {}

FactoryTableModel::FactoryTableModel(QObject* parent) : TableModel(factoryColumns(), parent) {}

QVariant FactoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == VALUE && role == Qt::FontRole) {
        // The application font at 7 points, for the value title only.
        QFont small = QGuiApplication::font();
        small.setPointSize(7);
        return small;
    }
    return TableModel::headerData(section, orientation, role);
}

} // namespace tw::ui
