/*
 * Shows the program's plain message boxes through QMessageBox. Every box passes its caption
 * through captionOrTitle and its text through boxText, so an empty caption and carriage-return
 * line breaks are handled in one place for all three kinds.
 */
#include "ui/dialogs/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "resources/LineBreaks.h"
#include "resources/WindowTexts.h"

namespace tw::ui {

QString boxText(const QString& text)
{
    return withLineBreaks(text);
}

namespace {

QString captionOrTitle(const QString& caption)
{
    // An empty caption falls back to the application's name, so a box never appears with a blank
    // title.
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}

} // namespace

bool QtMessageBoxes::askYesNo(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Question, captionOrTitle(caption), boxText(text), QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Making No both the default and the escape button means that Enter or Esc, pressed without
    // thought, always answers No.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtMessageBoxes::inform(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, captionOrTitle(caption), boxText(text), QMessageBox::Ok, parent);
    box.exec();
}

bool QtMessageBoxes::confirmLinkLost(QWidget* parent, const QString& caption, const QString& text)
{
    // OK waits for the register again; the second button gives the operator a way out while
    // the register stays silent.
    QMessageBox box(QMessageBox::Warning, captionOrTitle(caption), boxText(text), QMessageBox::Ok, parent);
    // The RejectRole button is kept so the answer can be told apart after exec by which button was
    // clicked.
    QPushButton* stop = box.addButton(texts::kStopWaitingForLink, QMessageBox::RejectRole);
    // Keeps the notice above the other windows so that it stays visible while the register is
    // silent.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    // Returns true unless the stop button was the one clicked.
    return box.clickedButton() != stop;
}

} // namespace tw::ui
