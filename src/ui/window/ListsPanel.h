#pragma once

#include <QObject>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace tw::ui {

class CashierTableModel;
class FactoryTableModel;
class FormHost;
class MessageTableModel;
class MessagesGrid;
class SectionNavigator;

// The lists under the parameter groups: the receipt messages, the cashiers (with
// the number of cashiers set up) and the register's factory settings, one of them shown at a
// time as the list choice says.
class ListsPanel : public QObject
{
public:
    ListsPanel(FormHost& host, QWidget* client, SectionNavigator& sections);

    // The grids' models, which the window attaches to the tables.
    MessageTableModel* messagesModel() const { return m_messages; }
    CashierTableModel* cashiersModel() const { return m_cashiers; }
    FactoryTableModel* factoryModel() const { return m_factory; }

    // The list chosen is shown, the others hidden.
    void showChosenList();
    // The number of cashiers the operator typed: into the window state, and checked against
    // the register's maximum.
    void cashierCountTyped(const QString& text);

    MessagesGrid& messages() { return *m_messagesGrid; }

private:
    QWidget* child(const char* name) const;

    FormHost& m_host;
    QWidget* m_client;
    QGroupBox* m_choice;
    QLabel* m_title;
    QLineEdit* m_count;
    MessageTableModel* m_messages;
    CashierTableModel* m_cashiers;
    FactoryTableModel* m_factory;
    MessagesGrid* m_messagesGrid;
};

} // namespace tw::ui
