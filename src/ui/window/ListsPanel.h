#pragma once

#include <QObject>

#include "ui/window/FormWidgets.h"

class QWidget;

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
    // client: the window's client area, which owns the panel.
    ListsPanel(FormHost& host, QWidget* client, const ListWidgets& widgets, SectionNavigator& sections);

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
    FormHost& m_host;
    const ListWidgets m_widgets;
    MessageTableModel* m_messages;
    CashierTableModel* m_cashiers;
    FactoryTableModel* m_factory;
    MessagesGrid* m_messagesGrid;
};

} // namespace tw::ui
