/*
 * Runs the goods search dialog over a goods table. All three input fields start hidden.
 * goodsSearchModeFor(field) decides the case: with a mode, a GoodsSearch is built, the title and
 * prompt come from the mode, and either the single value field or the start/end pair is shown.
 * Without a mode nothing is shown and the dialog only closes. The operator's edits call
 * inputChanged and refresh the hint. Enter runs the search, writes the returned input back into
 * the fields, refreshes the hint, and then reports the found row or shows the message.
 * searchGoodsInDialog forwards each found row to onFound and returns the row to show.
 */
#include "ui/dialogs/GoodsSearchDialog.h"
#include "ui/window/ObjectNames.h"

#include "resources/SearchTexts.h"
#include "ui/dialogs/MessageBoxes.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace tw::ui {

namespace search = exchange::texts::search;
using exchange::GoodsSearchHint;
using exchange::GoodsSearchInputField;
using exchange::GoodsSearchOutcome;

namespace {

// The dialog stands this far below the main window's top edge, on its left edge.
constexpr int kBelowMainTop = 45;

// Each field starts hidden; the constructor shows only the ones the mode uses.
QLineEdit* inputField(const QString& objectName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->hide();
    return edit;
}

} // namespace

GoodsSearchDialog::GoodsSearchDialog(const store::Table& goods, const QString& field, int currentRow, QChar decimalSeparator,
               MessageBoxes& boxes, QWidget* mainWindow)
    : QDialog(mainWindow), m_boxes(boxes), m_openedRow(currentRow)
{
    setWindowTitle(search::kTitle);

    auto* prompt = new QLabel(search::kPromptInForm, this);
    prompt->setObjectName(names::of(names::search::prompt));
    m_value = inputField(names::of(names::search::valueField), this);
    m_start = inputField(names::of(names::search::rangeStartField), this);
    m_end = inputField(names::of(names::search::rangeEndField), this);
    auto* fromCaption = new QLabel(search::kFromCaption, this);
    fromCaption->setObjectName(QStringLiteral("FromLabel"));
    fromCaption->setBuddy(m_start);
    fromCaption->hide();
    auto* toCaption = new QLabel(search::kToCaption, this);
    toCaption->setObjectName(QStringLiteral("ToLabel"));
    toCaption->setBuddy(m_end);
    toCaption->hide();
    m_hint = new QLabel(search::kHintInForm, this);
    m_hint->setObjectName(names::of(names::search::hint));
    auto* cancelHint = new QLabel(search::kCancelHint, this);
    cancelHint->setObjectName(names::of(names::search::cancelHint));

    auto* layout = new QGridLayout(this);
    layout->addWidget(prompt, 0, 0, 1, 4);
    layout->addWidget(m_value, 1, 0, 1, 4);
    layout->addWidget(fromCaption, 2, 0);
    layout->addWidget(m_start, 2, 1);
    layout->addWidget(toCaption, 2, 2);
    layout->addWidget(m_end, 2, 3);
    layout->addWidget(m_hint, 3, 0, 1, 4);
    layout->addWidget(cancelHint, 4, 0, 1, 4);

    // With no mode, m_search stays empty, the default title and prompt remain, and both
    // inputEdited and enterPressed return at once.
    if (const std::optional<exchange::GoodsSearchMode> mode = exchange::goodsSearchModeFor(field)) {
        m_search.emplace(goods, *mode, currentRow, decimalSeparator);
        setWindowTitle(mode->caption);
        prompt->setText(mode->prompt);
        // A range shows both captions with the start and end fields and puts the cursor in the
        // start field; otherwise only the value field appears.
        if (mode->range) {
            for (QWidget* w : {static_cast<QWidget*>(fromCaption), static_cast<QWidget*>(m_start),
                               static_cast<QWidget*>(toCaption), static_cast<QWidget*>(m_end)})
                w->show();
            m_start->setFocus();
        } else {
            m_value->show();
            m_value->setFocus();
        }
    }

    // Only the operator's edits count as a change; the texts put back after a search are the
    // search's own business.
    for (QLineEdit* edit : {m_value, m_start, m_end}) {
        connect(edit, &QLineEdit::textEdited, this, &GoodsSearchDialog::inputEdited);
        // Enter in whichever field is visible runs the search.
        connect(edit, &QLineEdit::returnPressed, this, &GoodsSearchDialog::enterPressed);
    }

    // The dialog stands on the main window's left edge, 45 pixels below its top frame edge.
    if (mainWindow) {
        const QRect main = mainWindow->frameGeometry();
        move(main.left(), main.top() + kBelowMainTop);
    }
}

QLineEdit* GoodsSearchDialog::input(GoodsSearchInputField field) const
{
    switch (field) {
    case GoodsSearchInputField::Value: return m_value;
    case GoodsSearchInputField::Start: return m_start;
    case GoodsSearchInputField::End: return m_end;
    // None gives null, and the caller then moves no focus.
    case GoodsSearchInputField::None: break;
    }
    return nullptr;
}

void GoodsSearchDialog::inputEdited()
{
    if (!m_search)
        return;
    m_search->inputChanged();
    // The hint may change after an edit, so it is redrawn here.
    showHint();
}

void GoodsSearchDialog::showHint()
{
    // The caller must have checked m_search; it is dereferenced without a test.
    const GoodsSearchHint hint = m_search->hint();
    m_hint->setText(exchange::goodsSearchHintText(hint));
    QPalette palette = m_hint->palette();
    switch (hint) {
    // AsOpened takes a fresh label's palette, which undoes any colour from earlier hints; Start is
    // navy and Continue pure blue.
    case GoodsSearchHint::AsOpened: palette = QLabel().palette(); break;
    case GoodsSearchHint::Start: palette.setColor(QPalette::WindowText, QColor(0, 0, 128)); break; // navy
    case GoodsSearchHint::Continue: palette.setColor(QPalette::WindowText, QColor(0, 0, 255)); break;
    }
    m_hint->setPalette(palette);
}

void GoodsSearchDialog::enterPressed()
{
    if (!m_search)
        return;
    // All three texts are passed together, whichever fields the mode shows.
    const GoodsSearchOutcome outcome = m_search->search({m_value->text(), m_start->text(), m_end->text()});
    // setText does not fire textEdited, so writing the search's own input back never counts as an
    // operator edit.
    m_value->setText(outcome.input.value);
    m_start->setText(outcome.input.start);
    m_end->setText(outcome.input.end);
    showHint();
    switch (outcome.result) {
    // After a find the dialog stays open, so the next Enter continues from the found row.
    case GoodsSearchOutcome::Result::Found: emit rowFound(outcome.row); break;
    case GoodsSearchOutcome::Result::NotFound: m_boxes.inform(this, QString(), outcome.message); break;
    case GoodsSearchOutcome::Result::InputError:
        m_boxes.inform(this, QString(), outcome.message);
        // The field the outcome names gets the cursor, with its text selected for retyping.
        if (QLineEdit* wrong = input(outcome.focus)) {
            wrong->setFocus();
            wrong->selectAll();
        }
        break;
    }
}

int searchGoodsInDialog(QWidget* mainWindow, const store::Table& goods, const QString& field, int currentRow,
                        QChar decimalSeparator, MessageBoxes& boxes, const std::function<void(int)>& onFound)
{
    GoodsSearchDialog dialog(goods, field, currentRow, decimalSeparator, boxes, mainWindow);
    // The dialog is the connection's context, so the link ends with the dialog when the function
    // returns; an empty onFound is never connected.
    if (onFound)
        QObject::connect(&dialog, &GoodsSearchDialog::rowFound, &dialog, onFound);
    dialog.exec();
    if (mainWindow)
        mainWindow->activateWindow();
    // After exec this is the last row found, or the row the grid showed when no search ran.
    return dialog.currentRow();
}

} // namespace tw::ui
