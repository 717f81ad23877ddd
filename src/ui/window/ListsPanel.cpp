#include "ui/window/ListsPanel.h"
#include "ui/window/ObjectNames.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "resources/ListTexts.h"
#include "store/WorkingTables.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/CellEditing.h"
#include "ui/window/FormHost.h"
#include "ui/window/ListModels.h"
#include "ui/window/MessagesGrid.h"
#include "ui/window/SectionNavigator.h"
#include "ui/window/WidgetFactory.h"

namespace tw::ui {

namespace {

enum Choice
{
    Messages,
    Cashiers,
    Factory,
};

// The narrowest a column may be dragged or squeezed: a mark's width.
constexpr int kNarrowestColumn = 12;

} // namespace

ListsPanel::ListsPanel(FormHost& host, QWidget* client, SectionNavigator& sections)
    : QObject(client)
    , m_host(host)
    , m_client(client)
    , m_choice(client->findChild<QGroupBox*>(names::of(names::listChoice)))
    , m_title(client->findChild<QLabel*>(names::of(names::listTitle)))
    , m_count(client->findChild<QLineEdit*>(names::of(names::cashierCountField)))
    , m_messages(new MessageTableModel(this))
    , m_cashiers(new CashierTableModel(this))
    , m_factory(new FactoryTableModel(this))
{
    for (const auto& [name, model] : {std::pair<const char*, TableModel*>{names::messagesGrid, m_messages},
                                      std::pair<const char*, TableModel*>{names::cashiersGrid, m_cashiers},
                                      std::pair<const char*, TableModel*>{names::factoryGrid, m_factory}}) {
        auto* grid = static_cast<QTableView*>(child(name));
        grid->setModel(model);
        grid->setItemDelegate(new CellEditing(grid));
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A column of no set width (the error mark) is the last one and takes what is left.
        for (int c = 0; c < int(model->columns().size()); ++c)
            grid->setColumnWidth(c, std::max(model->columns()[size_t(c)].width, kNarrowestColumn));
        model->onRefused = [this](const QString& message) { m_host.boxes().inform(m_host.form(), QString(), message); };
    }
    // The last column takes what the others leave, so that no row is lost to a scroll bar.
    for (const char* name : {names::messagesGrid, names::cashiersGrid, names::factoryGrid}) {
        QHeaderView* titles = static_cast<QTableView*>(child(name))->horizontalHeader();
        titles->setMinimumSectionSize(kNarrowestColumn);
        titles->setStretchLastSection(true);
    }
    static_cast<QTableView*>(child(names::factoryGrid))->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* messagesGrid = static_cast<QTableView*>(child(names::messagesGrid));
    m_messagesGrid = new MessagesGrid(host, messagesGrid, m_messages);
    sections.setHooks(
        messagesGrid, [this] { m_messagesGrid->entered(); }, [this] { m_messagesGrid->left(); });

    for (QAbstractButton* item : m_choice->findChildren<QAbstractButton*>())
        connect(item, &QAbstractButton::clicked, this, &ListsPanel::showChosenList);
    connect(m_count, &QLineEdit::textEdited, this, &ListsPanel::cashierCountTyped);
}

QWidget* ListsPanel::child(const char* name) const
{
    return m_client->findChild<QWidget*>(QLatin1StringView(name));
}

void ListsPanel::showChosenList()
{
    const int choice = radioIndex(m_choice);
    const QString titles[] = {texts::kMessagesListTitle, texts::kCashiersListTitle, texts::kFactoryListTitle};
    if (choice < Messages || choice > Factory)
        return;
    m_title->setText(titles[choice]);
    const auto show = [](QWidget* w, bool shown) {
        if (shown)
            w->raise();
        else
            w->lower();
        w->setVisible(shown);
    };
    // The count above the cashiers comes to the front with them.
    for (const char* name : {"CashierCountPanel", names::cashierCountCaption, names::cashierCountField, names::cashiersMaxCaption})
        show(child(name), choice == Cashiers);
    show(child(names::messagesGrid), choice == Messages);
    show(child(names::cashiersGrid), choice == Cashiers);
    show(child(names::factoryGrid), choice == Factory);
}

void ListsPanel::cashierCountTyped(const QString& text)
{
    m_host.edit([text](exchange::WindowState& s) { s.params.cashierCount = text; });
    const QString typed = text.trimmed();
    bool isNumber = true;
    const int count = typed.isEmpty() ? 0 : typed.toInt(&isNumber);
    QString refusal;
    if (!isNumber)
        refusal = texts::kCashierCountNotANumber;
    else if (count > m_host.shown().connection.EcrConfig.cashiersQnt)
        refusal = texts::kCashierCountTooLarge;
    else
        return;
    // The text stays as typed, for the operator to correct.
    m_host.boxes().inform(m_host.form(), QString(), refusal);
    m_count->setFocus(Qt::OtherFocusReason);
}

} // namespace tw::ui
