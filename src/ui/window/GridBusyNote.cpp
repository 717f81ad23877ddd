/*
 * Shows a centered, word-wrapped note over a grid's viewport while a job fills or changes its
 * table; mouse events pass through it to the grid, and an event filter keeps it the viewport's
 * size.
 */
#include "ui/window/GridBusyNote.h"

#include <QEvent>
#include <QTableView>

#include "resources/WindowTexts.h"

namespace tw::ui {

GridBusyNote::GridBusyNote(QTableView* grid) : QLabel(grid->viewport()), m_viewport(grid->viewport())
{
    setObjectName(grid->objectName() + QStringLiteral("Busy"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(m_viewport->rect());
    m_viewport->installEventFilter(this);
    hide();
}

void GridBusyNote::showFor(TableUse use)
{
    // Any use other than Fill and Change hides the note and leaves its last text.
    const bool owned = use == TableUse::Fill || use == TableUse::Change;
    if (owned)
        setText(use == TableUse::Fill ? texts::kGridBeingFilled : texts::kGridBeingChanged);
    setVisible(owned);
}

bool GridBusyNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize)
        setGeometry(m_viewport->rect());
    return false;
}

} // namespace tw::ui
