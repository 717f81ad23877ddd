/*
 * Provides a movable diagnostics panel: a sunken frame that fills its background, with a small
 * button, a maroon title and a memo that never wraps, all placed from the PanelHome it is built
 * with. place() switches between the home rectangle and a 10-pixel strip at stripLeft. Presses and
 * moves on the frame, and on the memo's viewport when memoDrags is set, go through startDrag and
 * dragTo, which share m_dragging and m_grabOffset. dragTo does nothing until startDrag has run,
 * and a release ends the drag.
 */
#include "ui/window/DiagnosticsPanelWidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "resources/WindowTexts.h"
#include "ui/window/WidgetFactory.h"

namespace tw::ui {

namespace {
// At home the button is 46 wide. In the strip it shrinks to 8 pixels inside the 10-pixel strip.
// The memo starts at y 22, below the button row that runs from y 2 to 20.
constexpr int kButtonWidth = 46;
constexpr int kStripButtonWidth = 8;
constexpr int kStripWidth = 10;
constexpr int kMemoTop = 22;
} // namespace

DiagnosticsPanelWidget::DiagnosticsPanelWidget(QWidget* parent, const char* panelName, const char* memoName,
                                               const char* buttonName, const QString& title, PanelHome home,
                                               bool memoReadOnly, bool memoDrags)
    : QFrame(parent), m_home(home)
{
    setObjectName(QLatin1StringView(panelName));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setToolTip(texts::kDragHint);
    setGeometry(home.left, home.top, home.width, home.height);

    m_button = new QPushButton(texts::kMinimize, this);
    m_button->setObjectName(QLatin1StringView(buttonName));
    m_button->setGeometry(2, 2, kButtonWidth, 18);
    m_button->setToolTip(texts::kMinimize);
    setPointSize(m_button, 7);

    m_title = new QLabel(title, this);
    // The title starts 8 pixels right of the button, at x 54, and ends 4 pixels short of the right
    // edge; for a 434-wide home it is 376 wide.
    m_title->setGeometry(kButtonWidth + 8, 3, home.width - kButtonWidth - 12, 16);
    setPointSize(m_title, 7);
    setTextColour(m_title, 128, 0, 0);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QLatin1StringView(memoName));
    m_memo->setReadOnly(memoReadOnly);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setGeometry(2, kMemoTop, home.width - 4, home.height - kMemoTop - 3);
    if (memoDrags)
        m_memo->viewport()->installEventFilter(this);
}

void DiagnosticsPanelWidget::place(bool home, bool inFront)
{
    if (home) {
        m_button->setFixedWidth(kButtonWidth);
        setGeometry(m_home.left, m_home.top, m_home.width, m_home.height);
    } else {
        m_button->setFixedWidth(kStripButtonWidth);
        setGeometry(m_home.stripLeft, m_home.top, kStripWidth, m_home.height);
    }
    // The tooltip follows the width the button now has, so the strip offers maximizing and the
    // home place offers minimizing.
    m_button->setToolTip(m_button->width() == kStripButtonWidth ? texts::kMaximize : texts::kMinimize);
    if (inFront)
        raise();
    else
        lower();
}

void DiagnosticsPanelWidget::setLines(const QStringList& lines)
{
    // Equal lines leave the memo untouched, so a repeated refresh does not reset its text and
    // scroll position.
    if (lines == m_lines)
        return;
    m_lines = lines;
    m_memo->setPlainText(lines.join(u'\n'));
}

void DiagnosticsPanelWidget::mousePressEvent(QMouseEvent* event)
{
    startDrag(event->globalPosition().toPoint());
}

void DiagnosticsPanelWidget::mouseMoveEvent(QMouseEvent* event)
{
    dragTo(event->globalPosition().toPoint());
}

void DiagnosticsPanelWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

bool DiagnosticsPanelWidget::eventFilter(QObject*, QEvent* event)
{
    // The goods memo moves its panel as the panel itself does.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        startDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // Consumed, so the memo does not also act on the press.
        return true;
    case QEvent::MouseMove:
        if (m_dragging) {
            dragTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return false;
    default:
        return false;
    }
}

void DiagnosticsPanelWidget::startDrag(const QPoint& globalPos)
{
    m_dragging = true;
    // This is the grab point within the panel, kept so the panel does not jump to the pointer. A
    // press at global (500, 300) on a panel whose corner is at (460, 280) gives (40, 20).
    m_grabOffset = globalPos - mapToGlobal(QPoint(0, 0));
    raise();
}

void DiagnosticsPanelWidget::dragTo(const QPoint& globalPos)
{
    if (!m_dragging || !parentWidget())
        return;
    // The panel follows the mouse but stays inside the window.
    QPoint topLeft = parentWidget()->mapFromGlobal(globalPos - m_grabOffset);
    const QRect area = parentWidget()->rect();
    // The upper bound is at least 0, so a panel wider or taller than the window keeps a valid
    // clamp range and sticks to the top left. In a 780-wide window, a 434-wide panel keeps x
    // within 0 to 346.
    topLeft.setX(std::clamp(topLeft.x(), 0, std::max(0, area.width() - width())));
    topLeft.setY(std::clamp(topLeft.y(), 0, std::max(0, area.height() - height())));
    move(topLeft);
}

} // namespace tw::ui
