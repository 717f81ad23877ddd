#pragma once

#include <QHash>
#include <QPointer>
#include <optional>

#include "exchange/session/WindowState.h"

class QObject;
class QWidget;

namespace tw::ui {

// Shows the window state on the controls of the main window through the binding table: each
// control found by its object name gets the member bound to it. Only what changed since the
// last call is touched, so what the operator does in between (a dragged panel, a caret in a
// field) is left alone until the state itself changes.
class StateBinder
{
public:
    explicit StateBinder(QWidget* window);

    void show(const exchange::WindowState& state);

private:
    QObject* control(const char* objectName);
    void showStatusLine(const exchange::WindowState& state);

    QWidget* m_window;
    QHash<QString, QPointer<QObject>> m_controls;
    std::optional<exchange::WindowState> m_shown;
};

} // namespace tw::ui
