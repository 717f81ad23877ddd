#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "store/Status.h"

namespace tw::store {
class Table;
}

namespace tw::ui {

// One column of a grid over a working table.
struct GridColumn
{
    const char* field;
    QString title;
    int width;          // pixels; 0 for the grid's default
    bool readOnly;
    bool maroonTitle;   // the turnover and error columns
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The field holds the program's own texts of this translation context (kept in Russian):
    // shown in the program's language.
    const char* ownTextsContext = nullptr;
};

// A grid's view of a working table: it reads the table's records in place, row by row (no copy
// of the table), and writes an edit through the table layer, which checks it. While a job runs
// the model is read-only; when the job owns the table, the model is detached and shows no rows,
// and it is attached again, showing the table as it is, when the job has ended.
class TableModel : public QAbstractTableModel
{
public:
    TableModel(std::vector<GridColumn> columns, QObject* parent);

    // The table to show, or none (closed, or the register's thread is working on it).
    void attach(store::Table* table);
    store::Table* table() const { return m_table; }
    const std::vector<GridColumn>& columns() const { return m_columns; }

    // Cell type sizes: the magnified column's (-1 none) and every other column's.
    void setCellFonts(int magnifiedColumn, int magnifiedPoints, int otherPoints);
    int magnifiedColumn() const { return m_magnified; }

    // A column locked for editing by the grid's own rules (a department with turnover).
    void setLocked(int column, bool locked);

    // While an operation runs, the grid shows its table and changes nothing in it: no edit, no
    // row added or deleted (an added row still untouched is dropped first).
    void setReadOnly(bool readOnly);
    bool readOnly() const { return m_readOnly; }

    // Rows the operator adds: insertRows() puts records of the field defaults into the table.
    // Such a row stays "untouched" until a value is stored in it; an untouched row is dropped
    // again by dropUntouchedRow() (the cursor or the focus left it) and before the table is
    // given to the register's thread. A row is in the working file once a value is stored in
    // it; a removed row at once.
    int untouchedRow() const { return m_untouched; }
    void dropUntouchedRow();

    // Told when the table refuses an edit: the table's own message.
    std::function<void(const QString& message)> onRefused;
    // Told when a row was deleted or an added row got its first value.
    std::function<void()> onRowsChanged;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

protected:
    // The text a column stores for what was typed; by default as typed.
    virtual QString stored(int column, const QString& typed) const;

private:
    QString shownText(int row, const GridColumn& column) const;
    void flushToFile();
    bool rowsChangeable() const;
    void resetAfterRefusal(const Status& refusal);

    std::vector<GridColumn> m_columns;
    store::Table* m_table = nullptr;
    QList<int> m_locked;
    int m_untouched = -1;
    bool m_readOnly = false;
    int m_magnified = -1;
    int m_magnifiedPoints = 10;
    int m_otherPoints = 8;
};

// The goods grid over the table goods, and the departments grid over Dept.
class GoodsTableModel : public TableModel
{
public:
    enum Column
    {
        ART,
        IM_TOV,
        CENA_TOV,
        OSTATOK,
        KOD_OTD,
        SH_KOD,
        F_ODIN,
        KOL_VO,
        SUMMA,
        TIP_PROD,
        ERR,
    };
    explicit GoodsTableModel(QObject* parent);

protected:
    QString stored(int column, const QString& typed) const override;
};

// The single-sale flag for what was typed: blank stays blank (or empty), anything else is "+".
QString singleSaleFlag(const QString& typed);
// The character a single-sale column takes for a key: Tab is dropped (null), blank, "+" and
// Enter pass, anything else (Backspace and Escape too) becomes "+".
QChar singleSaleKey(int key, const QString& text);

class DeptTableModel : public TableModel
{
public:
    enum Column
    {
        K_OTD,
        IM_OTD,
        CENA_OTD,
        F_ODIN,
        F_NLG,
        SUM_PROD,
        SUM_VIPLAT,
        ERR,
    };
    explicit DeptTableModel(QObject* parent);

protected:
    QString stored(int column, const QString& typed) const override;
};

} // namespace tw::ui
