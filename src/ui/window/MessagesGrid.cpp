#include "ui/window/MessagesGrid.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

#include "resources/ListTexts.h"
#include "ui/window/FormHost.h"
#include "ui/window/ListModels.h"

namespace tw::ui {

namespace {

using C = MessageTableModel::Column;
using Kind = MessageTableModel::RowKind;

// The rows kept in view below a line whose final messages were switched.
constexpr int kRowsAround = 3;

bool switchColumn(int column)
{
    return column == C::H_MSG || column == C::ON_OFF;
}

} // namespace

MessagesGrid::MessagesGrid(FormHost& host, QTableView* grid, MessageTableModel* model)
    : QObject(grid), m_host(host), m_grid(grid), m_model(model), m_restingTriggers(grid->editTriggers())
{
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    // Enter and Escape close the text cell; while the grid has the focus it opens again.
    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        QTimer::singleShot(0, m_grid, [this] {
            if (m_alwaysEditing && m_grid->hasFocus() && m_grid->currentIndex().isValid())
                m_grid->edit(m_grid->currentIndex());
        });
    });
}

void MessagesGrid::setAlwaysEditing(bool on)
{
    m_alwaysEditing = on;
    m_grid->setEditTriggers(on ? m_restingTriggers | QAbstractItemView::CurrentChanged
                                     | QAbstractItemView::AnyKeyPressed
                               : m_restingTriggers);
}

void MessagesGrid::entered()
{
    if (!m_model->table())
        return; // the section rules hand the focus on
    m_model->setTitlesLit(true);
    setAlwaysEditing(true);
    if (m_model->rowCount() == 0)
        return;
    const QModelIndex current = m_grid->currentIndex();
    const QModelIndex text = m_model->index(current.isValid() ? current.row() : 0, C::MESG);
    if (current != text)
        m_grid->setCurrentIndex(text); // opens the cell
    else
        m_grid->edit(text);
}

void MessagesGrid::left()
{
    // The section rules have emptied the status text; the text cell stored what was typed
    // when its editor lost the focus.
    if (!m_model->table())
        return;
    for (int column = C::N_MSG; column < C::ERR; ++column)
        m_model->setTitleColour(column, std::nullopt);
    m_model->setTitlesLit(false);
    setAlwaysEditing(false);
}

void MessagesGrid::indicatorsChanged()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!m_model->table() || !current.isValid())
        return;
    const int row = current.row();
    if (!m_model->switchMark(row, current.column()))
        return;
    // The final lines were walked: the lines below the cursor come into view with it.
    m_grid->scrollTo(m_model->index(std::min(row + kRowsAround, m_model->rowCount() - 1), current.column()));
    m_grid->scrollTo(current);
}

QString MessagesGrid::statusText(int row, int column) const
{
    namespace t = texts;
    const Kind kind = m_model->kindAt(row);
    const QString number = QString::number(m_model->numberAt(row));
    switch (column) {
    case C::MESG:
        if (kind == Kind::Header)
            return t::kHeaderLineText + t::kTwoBlanks + t::kHeaderLineNumber + number
                   + (m_host.shown().connection.Due501 ? t::kHeaderLineAfter501 : QString());
        if (kind == Kind::Registration)
            return t::kRegistrationLineText;
        if (kind == Kind::Final)
            return t::kFinalMessageText + t::kTwoBlanks + t::kFinalMessageNumber + number;
        return {};
    case C::H_MSG:
        if (kind == Kind::Header || kind == Kind::Final)
            return t::kFontSize + (m_model->markedAt(row, column) ? t::kFontLarge : t::kFontMedium) + t::kFontSizeKey;
        return {};
    case C::ON_OFF:
        if (kind == Kind::Final)
            return t::kFinalMessage + (m_model->markedAt(row, column) ? t::kFinalActive : t::kFinalPassive)
                   + t::kFinalMessageKey;
        return {};
    default:
        return {};
    }
}

void MessagesGrid::showComment()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!m_model->table() || !current.isValid())
        return;
    const QString text = statusText(current.row(), current.column());
    m_host.edit([text](exchange::WindowState& s) {
        s.frame().statusOn = true;
        if (!text.isEmpty())
            s.frame().statusText = text;
    });
}

void MessagesGrid::showTitles()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!m_model->table() || !current.isValid())
        return;
    const QColor changeable = changeableTitleColour();
    const QColor fixed = fixedTitleColour();
    m_model->setTitleColour(C::N_MSG, fixed);
    m_model->setTitleColour(C::MESG, changeable);
    switch (m_model->kindAt(current.row())) {
    case Kind::Header:
        m_model->setTitleColour(C::H_MSG, changeable);
        m_model->setTitleColour(C::ON_OFF, fixed);
        break;
    case Kind::Registration:
        m_model->setTitleColour(C::H_MSG, fixed);
        m_model->setTitleColour(C::ON_OFF, fixed);
        break;
    case Kind::Final:
        m_model->setTitleColour(C::H_MSG, changeable);
        m_model->setTitleColour(C::ON_OFF, changeable);
        break;
    case Kind::Other:
        break;
    }
}

void MessagesGrid::focusChanged()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!m_model->table() || !current.isValid())
        return;
    const Kind kind = m_model->kindAt(current.row());
    int column = current.column();
    if (kind == Kind::Registration || column == C::N_MSG)
        column = C::MESG;
    else if (kind == Kind::Header && column == C::ON_OFF)
        column = C::H_MSG;
    if (column != current.column())
        m_grid->setCurrentIndex(current.siblingAtColumn(column));
}

void MessagesGrid::released()
{
    if (!m_model->table() || !m_grid->currentIndex().isValid())
        return;
    showComment();
    showTitles();
    const QModelIndex before = m_grid->currentIndex();
    focusChanged();
    // Where the cursor was moved on, the status line speaks of the cell it is in now.
    if (m_grid->currentIndex() != before)
        showComment();
}

bool MessagesGrid::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // A cell editor: its key releases are the grid's too.
        if (watched == m_grid->viewport())
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        break;
    case QEvent::KeyPress: {
        const QModelIndex current = m_grid->currentIndex();
        if (watched != m_grid || !m_model->table() || !current.isValid() || !switchColumn(current.column()))
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            break; // moving about
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            indicatorsChanged();
        return true; // no character is typed into a mark
    }
    case QEvent::KeyRelease:
        if (watched == QApplication::focusWidget())
            released();
        break;
    case QEvent::MouseButtonDblClick: {
        if (watched != m_grid->viewport() || !m_model->table())
            break;
        const QModelIndex cell = m_grid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (cell.isValid() && switchColumn(cell.column())) {
            // The mark double clicked, even where the first click's release moved the cursor on.
            m_grid->setCurrentIndex(cell);
            indicatorsChanged();
            showComment();
            return true;
        }
        showComment();
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched != m_grid->viewport() || m_releasing)
            break;
        // The grid takes the release first (the click lands where it was aimed), then the
        // cursor is explained and moved.
        m_releasing = true;
        QCoreApplication::sendEvent(watched, event);
        m_releasing = false;
        released();
        return true;
    default:
        break;
    }
    return false;
}

} // namespace tw::ui
