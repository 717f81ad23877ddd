#pragma once

#include <QObject>

class QMenu;
class QMenuBar;

namespace tw::ui {

class FormHost;

// The menu "Файл": goods and departments out to CSV files and in from them. The file is chosen
// here; the export or import runs on the register's thread, which owns the working tables, and
// what it did is told in a message box.
class CsvMenu : public QObject
{
public:
    CsvMenu(FormHost& host, QMenuBar* bar);

    // The menu is closed while an operation runs.
    void setBusy(bool busy);

private:
    void exportTable(bool goods);
    void importTable(bool goods);
    // The file the operator picks; empty when he cancels.
    QString chooseFile(bool forSaving, const QString& suggested);

    FormHost& m_host;
    QMenu* m_menu;
};

} // namespace tw::ui
