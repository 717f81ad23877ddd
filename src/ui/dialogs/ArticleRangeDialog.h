#pragma once

#include "exchange/goods/ArticleRange.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;

namespace tw::ui {

class MessageBoxes;

// "Диапазон артикулов": asks for the first and the last article a goods read or write works on,
// offering ready values in two editable drop-downs (ComboBox1 "с артикула", ComboBox2
// "по артикул"), and checks them against the register's number of articles.
class ArticleRangeDialog : public QDialog
{
    Q_OBJECT

public:
    ArticleRangeDialog(const exchange::ArticleRangeProposal& proposal, int artQnt, MessageBoxes& boxes,
              QWidget* mainWindow);

    // The range confirmed with "Продолжить"; nothing while the dialog is open or after it was
    // closed otherwise.
    std::optional<exchange::ArticleRange> range() const { return m_range; }
    // For a write: "только изменённые" ticked.
    exchange::WriteScope scope() const;

private:
    void continueClicked();

    int m_artQnt = 0;
    MessageBoxes& m_boxes;
    QComboBox* m_first = nullptr;
    QComboBox* m_last = nullptr;
    QCheckBox* m_changedOnly = nullptr; // only when the range is chosen for a write
    std::optional<exchange::ArticleRange> m_range;
};

struct RangeChoice
{
    std::optional<exchange::ArticleRange> range;
    exchange::WriteScope scope = exchange::WriteScope::All;
};

// Shows the range dialog modally and gives the focus back to the main window. Returns the
// checked range, or nothing when the dialog was closed without "Продолжить".
RangeChoice chooseRangeInDialog(QWidget* mainWindow, const exchange::ArticleRangeProposal& proposal, int artQnt,
                                MessageBoxes& boxes);

} // namespace tw::ui
