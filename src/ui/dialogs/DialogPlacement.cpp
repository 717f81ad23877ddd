#include "ui/dialogs/DialogPlacement.h"

#include <QLayout>
#include <QWidget>

namespace tw::ui {

namespace {

// The main window's edge plus half its extent minus a part of the dialog's, to whole pixels.
int offsetBy(int mainEdge, int mainExtent, double dialogPart)
{
    return qRound(mainEdge + mainExtent / 2.0 - dialogPart);
}

} // namespace

void settleSize(QWidget& dialog, QSize preferred)
{
    // The style and fonts decide the minimum size only once the widgets are polished.
    dialog.ensurePolished();
    if (QLayout* layout = dialog.layout())
        layout->activate();
    dialog.resize(preferred.expandedTo(dialog.minimumSizeHint()));
}

QPoint centredOver(const QWidget& mainWindow, QSize dialog)
{
    const QRect main = mainWindow.frameGeometry();
    return {offsetBy(main.left(), main.width(), dialog.width() / 2.0),
            offsetBy(main.top(), main.height(), dialog.height() / 2.0)};
}

QPoint aboutBoxPlace(const QWidget& mainWindow, QSize about)
{
    const QRect main = mainWindow.frameGeometry();
    return {offsetBy(main.left(), main.width(), about.width() / 2.0),
            offsetBy(main.top(), main.height(), about.height())};
}

} // namespace tw::ui
