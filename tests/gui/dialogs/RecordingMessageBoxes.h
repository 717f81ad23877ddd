#pragma once

#include "ui/dialogs/MessageBoxes.h"

#include <QList>
#include <QString>

namespace tw::ui::testing {

// Message boxes that show nothing: every box is recorded as (caption, text) and questions are
// answered from a script (No once the script runs out).
class RecordingMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        QString caption;
        QString text;
        bool operator==(const Shown&) const = default;
    };

    QList<Shown> shown;
    QList<bool> answers;

    bool askYesNo(QWidget*, const QString& caption, const QString& text) override
    {
        return record(caption, text);
    }
    void inform(QWidget*, const QString& caption, const QString& text) override { record(caption, text); }
    bool confirmLinkLost(QWidget*, const QString& caption, const QString& text) override
    {
        return record(caption, text);
    }

    // The texts shown so far, in order.
    QStringList texts() const
    {
        QStringList all;
        for (const Shown& box : shown)
            all << box.text;
        return all;
    }

private:
    bool record(const QString& caption, const QString& text)
    {
        shown.append({caption, text});
        return answers.isEmpty() ? false : answers.takeFirst();
    }
};

} // namespace tw::ui::testing
