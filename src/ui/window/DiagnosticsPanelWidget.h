#pragma once

#include <QFrame>
#include <QPoint>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tw::ui {

// Where a diagnostics panel rests and where its strip lies (client coordinates).
struct PanelHome
{
    int left;
    int top;
    int width;
    int height;
    int stripLeft;
};

// One of the four diagnostics panels: a maroon title, the "Minimize" button in its top left
// corner and a memo below. It lies behind the grid or group it covers until it is shown; a
// mouse press on it (or on its memo, where asked) lets the operator drag it inside the window.
class DiagnosticsPanelWidget : public QFrame
{
    Q_OBJECT

public:
    DiagnosticsPanelWidget(QWidget* parent, const char* panelName, const char* memoName, const char* buttonName,
                           const QString& title, PanelHome home, bool memoReadOnly, bool memoDrags);

    // Home placement (behind or in front) or the strip at the window's edge.
    void place(bool home, bool inFront);
    bool atHomeWidth() const { return width() == m_home.width; }
    void setLines(const QStringList& lines);
    QPushButton* minimizeButton() const { return m_button; }
    QPlainTextEdit* memo() const { return m_memo; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag(const QPoint& globalPos);
    void dragTo(const QPoint& globalPos);

    PanelHome m_home;
    QLabel* m_title;
    QPushButton* m_button;
    QPlainTextEdit* m_memo;
    QStringList m_lines;
    bool m_dragging = false;
    QPoint m_grabOffset;
};

} // namespace tw::ui
