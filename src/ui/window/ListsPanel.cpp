/*
 * Sets up the three list grids, each with its model, a CellEditing delegate, left-aligned titles
 * and column widths, and sends model refusals to an information box. The messages grid also gets
 * MessagesGrid behaviour, run when section navigation enters or leaves it. Clicking any list
 * choice calls showChosenList, which shows one grid and hides the others. Edits to the cashier
 * count go into the window state first and are checked afterwards.
 */
#include "ui/window/ListsPanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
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
#include "ui/window/RadioGroup.h"
#include "ui/window/SectionNavigator.h"

namespace tw::ui {

namespace {

// Values match the choice's index and the order of the titles array in showChosenList.
enum Choice
{
    Messages,
    Cashiers,
    Factory,
};

// The narrowest a column may be dragged or squeezed: a mark's width.
constexpr int kNarrowestColumn = 12;

} // namespace

ListsPanel::ListsPanel(FormHost& host, QWidget* client, const ListWidgets& widgets, SectionNavigator& sections)
    : QObject(client)
    , m_host(host)
    , m_widgets(widgets)
    , m_messages(new MessageTableModel(this))
    , m_cashiers(new CashierTableModel(this))
    , m_factory(new FactoryTableModel(this))
{
    // Each grid is paired with the model the panel owns.
    for (const auto& [grid, model] : {std::pair<QTableView*, TableModel*>{widgets.messagesGrid, m_messages},
                                      std::pair<QTableView*, TableModel*>{widgets.cashiersGrid, m_cashiers},
                                      std::pair<QTableView*, TableModel*>{widgets.factoryGrid, m_factory}}) {
        grid->setModel(model);
        grid->setItemDelegate(new CellEditing(grid));
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A column of no set width (the error mark) is the last one and takes what is left.
        for (int c = 0; c < int(model->columns().size()); ++c)
            grid->setColumnWidth(c, std::max(model->columns()[size_t(c)].width, kNarrowestColumn));
        // The refusal is shown with an empty title over the host's form.
        model->onRefused = [this](const QString& message) { m_host.boxes().inform(m_host.form(), QString(), message); };
    }
    // The last column takes what the others leave, so that no row is lost to a scroll bar.
    for (QTableView* grid : {widgets.messagesGrid, widgets.cashiersGrid, widgets.factoryGrid}) {
        QHeaderView* titles = grid->horizontalHeader();
        // Keeps a drag from narrowing any column below a mark's width.
        titles->setMinimumSectionSize(kNarrowestColumn);
        titles->setStretchLastSection(true);
    }
    // The factory grid never opens a cell editor.
    widgets.factoryGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The section navigator calls entered and left as the focus moves into and out of the messages
    // grid.
    m_messagesGrid = new MessagesGrid(host, widgets.messagesGrid, m_messages);
    sections.setHooks(
        widgets.messagesGrid, [this] { m_messagesGrid->entered(); }, [this] { m_messagesGrid->left(); });

    // The choice's index is read when the click arrives, so any button re-shows the list it
    // selects.
    for (QAbstractButton* item : widgets.choice->buttons()->buttons())
        connect(item, &QAbstractButton::clicked, this, &ListsPanel::showChosenList);
    connect(widgets.cashierCountField, &QLineEdit::textEdited, this, &ListsPanel::cashierCountTyped);
}

void ListsPanel::showChosenList()
{
    const int choice = m_widgets.choice->index();
    const QString titles[] = {texts::kMessagesListTitle, texts::kCashiersListTitle, texts::kFactoryListTitle};
    // An index outside the three choices leaves both the title and the grids as they are.
    if (choice < Messages || choice > Factory)
        return;
    m_widgets.title->setText(titles[choice]);
    // Raising before showing and lowering before hiding keeps the shown widget above the others
    // placed in the same spot.
    const auto show = [](QWidget* w, bool shown) {
        if (shown)
            w->raise();
        else
            w->lower();
        w->setVisible(shown);
    };
    // The count above the cashiers comes to the front with them.
    const ListWidgets& w = m_widgets;
    // All four count widgets are shown only while the cashiers list is chosen.
    for (QWidget* count : std::initializer_list<QWidget*>{w.cashierCountPanel, w.cashierCountCaption, w.cashierCountField,
                                                          w.cashiersMaxCaption})
        show(count, choice == Cashiers);
    show(w.messagesGrid, choice == Messages);
    show(w.cashiersGrid, choice == Cashiers);
    show(w.factoryGrid, choice == Factory);
}

void ListsPanel::cashierCountTyped(const QString& text)
{
    // The raw text goes into the state even when it is refused, so the state matches the field.
    m_host.edit([text](exchange::WindowState& s) { s.params.cashierCount = text; });
    const QString typed = text.trimmed();
    bool isNumber = true;
    // A blank field counts as 0 and passes. "12a" fails as not a number. With a register maximum
    // of 8, "9" is refused as too large.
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
    // The focus returns to the field after the box, so the operator can correct the text.
    m_widgets.cashierCountField->setFocus(Qt::OtherFocusReason);
}

} // namespace tw::ui
