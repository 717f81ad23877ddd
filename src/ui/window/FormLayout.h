#pragma once

#include "ui/window/FormWidgets.h"

class QWidget;

namespace tw::ui {

// Creates every control of the main window's client area at its place, with its object name,
// caption, hint and initial state, and chains the tab order. Returns the controls the window's
// code works with.
FormWidgets buildForm(QWidget* client);

// Client area size (the window adds its title bar and menu).
inline constexpr int kClientWidth = 786;
inline constexpr int kClientHeight = 527;

} // namespace tw::ui
