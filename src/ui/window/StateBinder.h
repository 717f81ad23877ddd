#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "exchange/session/WindowState.h"

class QObject;
class QStatusBar;
class QWidget;

namespace tw::ui {

// The control of each binding of windowBindings(), in its order, found under the window by its
// object name; null where no control carries the name.
std::vector<QObject*> findBoundControls(const QObject* window);

// Shows the window state on the controls of the main window through the binding table: each
// control gets the member bound to it. Only what changed since the last call is touched, so
// what the operator does in between (a dragged panel, a caret in a field) is left alone until
// the state itself changes.
class StateBinder
{
public:
    // Finds every bound control once. A bound name that no control of the window carries stops
    // the program: its value would be dropped without a word.
    explicit StateBinder(QWidget* window);

    void show(const exchange::WindowState& state);

private:
    void showStatusLine(const exchange::WindowState& state);

    std::vector<QPointer<QObject>> m_controls; // by binding
    QPointer<QStatusBar> m_statusLine;
    std::optional<exchange::WindowState> m_shown;
};

} // namespace tw::ui
