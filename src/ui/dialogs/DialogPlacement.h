#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace tw::ui {

// Where the window's dialogs appear over the main window. Positions are of the outer frames,
// as the main window reports its own; halves of odd sizes round up.

// Gives a dialog the size it will have on screen (at least the preferred one), so that it can
// be placed before it is shown.
void settleSize(QWidget& dialog, QSize preferred);

// Centred over the main window: top = main top + main height / 2 - dialog height / 2, left likewise.
QPoint centredOver(const QWidget& mainWindow, QSize dialog);

// The About box: its bottom edge on the main window's middle line, centred across.
QPoint aboutBoxPlace(const QWidget& mainWindow, QSize about);

} // namespace tw::ui
