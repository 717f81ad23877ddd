#pragma once

#include <QDialog>

namespace tw::ui {

// The About box "Версия программы": the program's title, version and language over an "Ok"
// button.
// Fixed size, no title-bar buttons.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* mainWindow);

    static constexpr int kClientWidth = 250;
    static constexpr int kClientHeight = 218;
};

// Shows the About box modally and gives the focus back to the main window.
void showAbout(QWidget* mainWindow);

} // namespace tw::ui
