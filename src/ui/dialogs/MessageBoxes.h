#pragma once

#include <QString>

class QWidget;

namespace tw::ui {

// The plain message boxes of the window and its dialogs. The program shows real boxes
// (QtMessageBoxes); window tests give a scripted one, so whole flows can be walked.
// Texts use single carriage returns as line breaks, as the program's messages are written.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Yes/No question, No being the default button; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A message with an OK button.
    virtual void inform(QWidget* parent, const QString& caption, const QString& text) = 0;
    // The lost-link notice: true to wait for the register again, false to stop waiting.
    virtual bool confirmLinkLost(QWidget* parent, const QString& caption, const QString& text) = 0;
};

// Real modal boxes (QMessageBox); carriage returns become line breaks.
class QtMessageBoxes : public MessageBoxes
{
public:
    bool askYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    void inform(QWidget* parent, const QString& caption, const QString& text) override;
    bool confirmLinkLost(QWidget* parent, const QString& caption, const QString& text) override;
};

// A message text as a box shows it: each carriage return (or CR LF) a line break.
QString boxText(const QString& text);

} // namespace tw::ui
