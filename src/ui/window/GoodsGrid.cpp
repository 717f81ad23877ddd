/*
 * Drives the goods grid on top of its table model: it filters the grid's key presses, follows the
 * current cell, and writes status text and article bounds into the window state through
 * FormHost::edit. When the cursor changes column, the column left goes back to its width in
 * m_remembered and the column entered grows by its kWidening entry with a larger cell font.
 * m_remembered is filled in kRemembered order by rememberWidths, at construction and again on each
 * entered(). Adding and deleting rows belong to GridRows, which sees every key first, and model
 * resets or display changes raise the remembered widths to what the values need.
 */
#include "ui/window/GoodsGrid.h"

#include <QAction>
#include <QKeyEvent>
#include <QTableView>

#include "exchange/goods/ArticleRange.h"
#include "resources/WindowTexts.h"
#include "store/DecimalSeparator.h"
#include "store/Table.h"
#include "ui/window/CellWidths.h"
#include "ui/window/FormHost.h"
#include "ui/window/GridRows.h"
#include "ui/window/TableModel.h"

namespace tw::ui {

namespace {

using C = GoodsTableModel::Column;

// Pixels a column grows by while it is magnified; -1: it is not magnified at all.
constexpr int kWidening[] = {7, 20, 20, 20, 0, 30, 0, 20, 20, -1, -1};
// The columns whose widths are remembered and restored.
constexpr int kRemembered[] = {C::ART, C::IM_TOV, C::CENA_TOV, C::OSTATOK, C::KOD_OTD, C::SH_KOD, C::KOL_VO, C::SUMMA};
// The columns that never show a number or a bar code in part.
const QList<int> kFitted = {C::ART, C::CENA_TOV, C::OSTATOK, C::KOD_OTD, C::SH_KOD, C::KOL_VO, C::SUMMA};

// Gives the fewest digits that read back as the same double, with the point swapped for the
// store's separator: 2.5 gives "2.5", or "2,5" if the separator is a comma.
QString shortest(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return text.replace(u'.', store::decimalSeparator());
}

// Keys that move the cursor or start or finish editing; in the single-sale column eventFilter
// leaves these to the view instead of taking them as a typed value.
bool navigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
        return true;
    default:
        return false;
    }
}

} // namespace

GoodsGrid::GoodsGrid(FormHost& host, QTableView* grid, TableModel* model, QAction* searchMenu)
    : QObject(grid), m_host(host), m_grid(grid), m_model(model), m_search(searchMenu)
{
    // The filter sees each key press before the view, so GridRows and the single-sale column can
    // swallow it.
    grid->installEventFilter(this);
    // The first base widths are taken before any column has been widened.
    rememberWidths();
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // Cursor moves made while the grid lacks focus are ignored; entered() takes care
                // of the column when the focus arrives.
                if (!m_grid->hasFocus())
                    return;
                // Moving from row 3, column 1 to row 3, column 2 leaves column 1 and enters column
                // 2; moving to row 4, column 1 only reaches rowChanged.
                if (before.isValid() && before.column() != now.column())
                    columnLeft(before.column(), before.row());
                if (now.isValid() && (!before.isValid() || before.column() != now.column()))
                    columnEntered(now.column());
                else if (now.isValid())
                    rowChanged();
            });
    // Rows may be added here, and the delete question names the trimmed article of the row.
    m_rows = new GridRows(host, grid, model,
                          {true, [this](int row) {
                               return texts::kDeleteArticle.arg(m_model->table()->displayTextAt(row, "ART").trimmed());
                           }});
    model->onRowsChanged = [this] { showArticleBounds(); };
    // Number and bar code columns widen to what the table holds, and to a value stored.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { fitToValues(); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                // Qt sends an empty role list when every role changed.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    fitToValues(from.row(), to.row());
            });
}

void GoodsGrid::fitToValues(int firstRow, int lastRow)
{
    // needed holds one width per kFitted column, in kFitted order.
    const QList<int> needed = widenToValues(m_grid, *m_model, kFitted, kOpeningPoints, firstRow, lastRow);
    // Undoing the magnifying never narrows a column below what its values need.
    for (qsizetype i = 0; i < needed.size(); ++i) {
        const auto* remembered = std::find(std::begin(kRemembered), std::end(kRemembered), kFitted[i]);
        if (remembered != std::end(kRemembered)) {
            // If ART's remembered width is 40 and its values need 55, it becomes 55, so columnLeft
            // restores 55.
            int& width = m_remembered[int(remembered - std::begin(kRemembered))];
            width = std::max(width, needed[i]);
        }
    }
}

void GoodsGrid::showArticleBounds()
{
    const store::Table* t = m_model->table();
    if (!t)
        return;
    // As a fill of the table shows them: an empty table gives 0 and 0.
    int low = 0;
    int high = 0;
    // The first row seeds both bounds; for articles 12, 5 and 30 this gives 5 and 30.
    for (int row = 0; row < t->recordCount(); ++row) {
        const int article = int(t->numberAt(row, "ART"));
        low = row == 0 ? article : std::min(low, article);
        high = row == 0 ? article : std::max(high, article);
    }
    // Both the numbers and the texts are overwritten, replacing any bound the operator widened to
    // by typing.
    m_host.edit([low, high](exchange::WindowState& s) {
        exchange::GridsView& g = s.grids;
        g.lowestArticle = low;
        g.highestArticle = high;
        g.firstArticleText = QString::number(low);
        g.lastArticleText = QString::number(high);
    });
}

bool GoodsGrid::magnifies(int column) const
{
    // Columns past the end of kWidening, or marked -1 there, are never magnified.
    return column >= 0 && column < int(std::size(kWidening)) && kWidening[column] >= 0;
}

void GoodsGrid::rememberWidths()
{
    // Index i of m_remembered belongs to column kRemembered[i].
    m_remembered.clear();
    for (int column : kRemembered)
        m_remembered << m_grid->columnWidth(column);
}

QString GoodsGrid::statusText(int column, int row) const
{
    const store::Table* t = m_model->table();
    if (!t)
        return {};
    const QString type = t->textAt(row, "TIP_PROD").trimmed();
    // With "П+В" both counts are shown: sold 3 and paid 1.5 give the sold caption, "3", the gap,
    // the paid caption and "1.5"; "В" gives only the paid caption and any other type only the sold
    // one.
    const auto turnover = [&](const QString& sold, const QString& paid, const char* soldField, const char* paidField) {
        if (type == u"П+В")
            return sold + texts::kStatusEquals + shortest(t->numberAt(row, soldField)) + texts::kStatusGap + paid
                   + texts::kStatusEquals + shortest(t->numberAt(row, paidField));
        return type == u"В" ? paid : sold;
    };
    switch (column) {
    case C::ART:
        return texts::kStatusArticle;
    case C::IM_TOV:
        return t->textAt(row, "IM_TOV");
    case C::CENA_TOV:
        return texts::kStatusPrice;
    case C::OSTATOK:
        return texts::kStatusStock;
    case C::KOD_OTD:
        return texts::kStatusDept;
    case C::SH_KOD:
        return texts::kStatusBarcode + t->textAt(row, "SH_KOD");
    case C::F_ODIN:
        return texts::kStatusSingleSale;
    case C::KOL_VO:
        return turnover(texts::kStatusSoldQuantity, texts::kStatusPaidOutCount, "KOL_PROD", "KOL_VIPLAT");
    case C::SUMMA:
        return turnover(texts::kStatusSoldAmount, texts::kStatusPaidOutAmount, "SUM_PROD", "SUM_VIPLAT");
    case C::TIP_PROD:
        return texts::kStatusTurnoverKind;
    default:
        return {};
    }
}

void GoodsGrid::entered()
{
    if (!m_model->table())
        return; // the section rules hand the focus on
    rememberWidths(); // widths the operator dragged become the base
    m_search->setEnabled(true);
    QModelIndex current = m_grid->currentIndex();
    // Setting the first cell fires currentChanged, and the lambda enters its column; returning
    // here keeps it from being entered twice.
    if (!current.isValid() && m_model->rowCount() > 0) {
        current = m_model->index(0, 0);
        m_grid->setCurrentIndex(current); // enters its column
        return;
    }
    if (current.isValid())
        columnEntered(current.column());
}

void GoodsGrid::left()
{
    const QModelIndex current = m_grid->currentIndex();
    if (current.isValid())
        columnLeft(current.column(), current.row());
    // Every column goes back to the resting font, whichever one was magnified.
    m_model->setCellFonts(-1, kMagnifiedPoints, kRestingPoints);
    m_rows->left();
    m_search->setEnabled(false);
    m_host.edit([](exchange::WindowState& s) {
        s.frame().statusText.clear();
        s.frame().statusOn = false;
    });
}

void GoodsGrid::columnEntered(int column)
{
    const int row = m_grid->currentIndex().row();
    const QString text = statusText(column, row);
    // The error column turns the status line on but keeps the text already there.
    const bool keepsText = column == C::ERR;
    m_host.edit([text, keepsText](exchange::WindowState& s) {
        s.frame().statusOn = true;
        if (!keepsText)
            s.frame().statusText = text;
    });
    m_search->setEnabled(column != C::KOL_VO && column != C::SUMMA && column != C::TIP_PROD);
    if (!magnifies(column))
        return;
    m_column = column;
    m_model->setCellFonts(column, kMagnifiedPoints, kRestingPoints);
    // A column missing from kRemembered gives index 8, past the end, so value() falls back to its
    // current width.
    const int remembered = m_remembered.value(int(std::find(std::begin(kRemembered), std::end(kRemembered), column)
                                                  - std::begin(kRemembered)),
                                              m_grid->columnWidth(column));
    // A remembered width of 60 and a widening of 20 give 80, unless the widest value at the
    // magnified size needs more.
    int width = remembered + kWidening[column];
    // A number or a bar code is read whole here, however narrow the column was made.
    if (kFitted.contains(column))
        width = std::max(width, widthForAnyValue(m_grid, *m_model, column, kMagnifiedPoints));
    m_grid->setColumnWidth(column, width);
}

void GoodsGrid::columnLeft(int column, int row)
{
    const auto* remembered = std::find(std::begin(kRemembered), std::end(kRemembered), column);
    // Only remembered columns get their width back.
    if (remembered != std::end(kRemembered))
        m_grid->setColumnWidth(column, m_remembered.value(int(remembered - std::begin(kRemembered))));
    if (m_column == column) {
        m_column = -1;
        m_model->setCellFonts(-1, kMagnifiedPoints, kRestingPoints);
    }
    // "с арт" and "по арт" only widen to an article typed here.
    const store::Table* t = m_model->table();
    // Rows outside the table, or no table at all, leave the bounds as they are.
    if (!t || row < 0 || row >= t->recordCount())
        return;
    const int article = int(t->numberAt(row, "ART"));
    m_host.edit([article](exchange::WindowState& s) {
        exchange::GridsView& g = s.grids;
        // With "с арт" reading 100, article 80 makes it "80"; with "по арт" reading 120, article
        // 150 makes it "150"; an article between them changes nothing.
        if (article < exchange::articleFromText(g.firstArticleText))
            g.firstArticleText = QString::number(article);
        if (article > exchange::articleFromText(g.lastArticleText))
            g.lastArticleText = QString::number(article);
    });
}

void GoodsGrid::rowChanged()
{
    const QModelIndex current = m_grid->currentIndex();
    const int column = current.column();
    // Only these four columns have status text that depends on the row, so for the others the text
    // stays when the row changes.
    if (column != C::IM_TOV && column != C::SH_KOD && column != C::KOL_VO && column != C::SUMMA)
        return;
    const QString text = statusText(column, current.row());
    m_host.edit([text](exchange::WindowState& s) { s.frame().statusText = text; });
}

bool GoodsGrid::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_rows->keyPressed(key))
            return true;
        const QModelIndex current = m_grid->currentIndex();
        // Only plain typing in the single-sale column is taken over; navigation keys, and keys in
        // other columns, reach the view.
        if (current.column() != C::F_ODIN || !current.isValid() || navigationKey(key->key()))
            break;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            break;
        const QChar typed = singleSaleKey(key->key(), key->text());
        // A key that maps to nothing, or to a carriage return, is still swallowed but sets no
        // value.
        if (!typed.isNull() && typed != u'\r')
            m_model->setData(current, QString(typed), Qt::EditRole);
        return true; // the cell editor never sees it
    }
    default:
        break;
    }
    return false;
}

} // namespace tw::ui
