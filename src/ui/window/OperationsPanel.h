#pragma once

#include <QObject>

#include "ui/window/FormWidgets.h"
#include "ui/worker/TableClaims.h"

class QLineEdit;
class QWidget;

namespace tw::exchange {
class EcrSession;
}
namespace tw::listings {
enum class PrintSet;
}

namespace tw::ui {

class FormHost;
class RegisterWorker;

// The operations panel "Операции с данными": the receive and transfer choices with their
// display states, the folder path fields, and the eight buttons that start the operations.
class OperationsPanel : public QObject
{
public:
    // An operation of a button, run on the register's thread.
    using Operation = void (*)(exchange::EcrSession&, RegisterWorker&);

    // client: the window's client area, which owns the panel.
    OperationsPanel(FormHost& host, QWidget* client, const OperationsWidgets& widgets);

    // While an operation runs the buttons that would start another one are disabled.
    void setBusy(bool busy);
    // A path field received or lost the focus, or its text changed (the status line and hint).
    void pathEntered(QLineEdit* field);
    void pathLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void receiveChoiceChanged(int choice);
    void transferChoiceChanged(int choice);
    void showPathField(bool receive, bool shown);
    void chooseSource();
    void chooseDestination();
    void pathChanged(QLineEdit* field);
    void receiveClicked(int row);
    void transferClicked(int row);
    // A transfer button under "на принтер": the print run of its listings on the register's thread.
    void print(listings::PrintSet set);
    void start(Operation operation, TableClaims claims);
    void clearStatusText();

    FormHost& m_host;
    const OperationsWidgets m_widgets;
    RadioGroup* const m_receive;
    RadioGroup* const m_transfer;
    QLineEdit* const m_source;
    QLineEdit* const m_destination;
};

// The texts of a path field: its hint and the status line while it has the focus.
QString pathHint(const QString& path);
QString pathStatus(const QString& path, bool source);

} // namespace tw::ui
