/*
 * Asks for an article range before a goods read or write. Two editable drop-downs hold the same
 * offered articles, pre-set to the proposal's first and last. A "changed only" check box appears
 * only for a write. "Continue" passes both typed texts and the article count to
 * exchange::checkArticleRange. A good range is stored and the dialog accepted; a bad one brings a
 * message and selects the faulty field. chooseRangeInDialog runs all this modally and returns the
 * range with the write scope.
 */
#include "ui/dialogs/ArticleRangeDialog.h"
#include "ui/window/ObjectNames.h"

#include "resources/DialogTexts.h"
#include "ui/dialogs/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tw::ui {

namespace {

// At most 15 offers show in an open drop-down; longer lists scroll.
constexpr int kVisibleOffers = 15;
// The dialog stands this far below the main window's top edge, on its left edge.
constexpr int kBelowMainTop = 45;

QComboBox* articleList(const QString& objectName, const QList<int>& offered, int start, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(true);
    // What the operator types is checked, not added to the offers.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(kVisibleOffers);
    for (int article : offered)
        list->addItem(QString::number(article));
    // Adding the first item makes it current and copies it into the edit text, so the start value
    // must be set afterwards; it need not be one of the offers.
    list->setEditText(QString::number(start));
    return list;
}

} // namespace

ArticleRangeDialog::ArticleRangeDialog(const exchange::ArticleRangeProposal& proposal, int artQnt, MessageBoxes& boxes,
                     QWidget* mainWindow)
    : QDialog(mainWindow), m_artQnt(artQnt), m_boxes(boxes)
{
    setWindowTitle(texts::kArticleRangeTitle);

    auto* explanation = new QLabel(proposal.explanation, this);
    explanation->setObjectName(names::of(names::range::explanation));
    explanation->setWordWrap(true);

    m_first = articleList(QStringLiteral("ComboBox1"), proposal.offered, proposal.first, this);
    m_last = articleList(QStringLiteral("ComboBox2"), proposal.offered, proposal.last, this);
    auto* fromCaption = new QLabel(texts::kRangeFromCaption, this);
    auto* toCaption = new QLabel(texts::kRangeToCaption, this);
    fromCaption->setBuddy(m_first);
    toCaption->setBuddy(m_last);

    auto* proceed = new QPushButton(texts::kRangeContinue, this);
    proceed->setObjectName(names::of(names::range::proceedButton));
    // Enter in either drop-down confirms, as the button does.
    proceed->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(explanation, 0, 0, 1, 2);
    layout->addWidget(fromCaption, 1, 0);
    layout->addWidget(toCaption, 1, 1);
    layout->addWidget(m_first, 2, 0);
    layout->addWidget(m_last, 2, 1);
    // Without a write, m_changedOnly stays null and scope() reports All.
    if (proposal.forWriting) {
        m_changedOnly = new QCheckBox(texts::kChangedOnly, this);
        m_changedOnly->setObjectName(QStringLiteral("ChangedOnlyBox"));
        m_changedOnly->setToolTip(texts::kChangedOnlyHint);
        layout->addWidget(m_changedOnly, 3, 0, 1, 2);
    }
    // The button keeps row 4, so it stays below the check box; row 3 is simply empty when there is
    // none.
    layout->addWidget(proceed, 4, 0, 1, 2, Qt::AlignHCenter);

    connect(proceed, &QPushButton::clicked, this, &ArticleRangeDialog::continueClicked);

    if (mainWindow) {
        const QRect main = mainWindow->frameGeometry();
        // The dialog's left edge is the main frame's left edge and its top is 45 pixels lower: a
        // main window at (100, 50) puts it at (100, 95).
        move(main.left(), main.top() + kBelowMainTop);
    }
}

void ArticleRangeDialog::continueClicked()
{
    // For an editable drop-down, currentText is whatever the operator typed, not only an offered
    // item.
    const exchange::ArticleRangeCheck check =
        exchange::checkArticleRange(m_first->currentText(), m_last->currentText(), m_artQnt);
    if (check.ok) {
        // The range is stored before accept so that range() has it once exec returns.
        m_range = check.range;
        accept();
        return;
    }
    m_boxes.inform(this, QString(), check.message);
    // Only Last selects the second list; every other focus value points at the first.
    QComboBox* wrong = check.focus == exchange::ArticleRangeField::Last ? m_last : m_first;
    wrong->setFocus();
    // Selecting the whole text lets the next keystrokes replace the faulty value.
    wrong->lineEdit()->selectAll();
}

exchange::WriteScope ArticleRangeDialog::scope() const
{
    // The null check covers reads, where no check box exists.
    return m_changedOnly && m_changedOnly->isChecked() ? exchange::WriteScope::ChangedOnly : exchange::WriteScope::All;
}

RangeChoice chooseRangeInDialog(QWidget* mainWindow, const exchange::ArticleRangeProposal& proposal, int artQnt,
                                MessageBoxes& boxes)
{
    ArticleRangeDialog dialog(proposal, artQnt, boxes, mainWindow);
    dialog.exec();
    if (mainWindow)
        mainWindow->activateWindow();
    // When the dialog is closed without "Continue", range() is empty; the scope is still read from
    // the check box.
    return {dialog.range(), dialog.scope()};
}

} // namespace tw::ui
