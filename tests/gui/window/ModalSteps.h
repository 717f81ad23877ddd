#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace tw::ui::testing {

// Runs `step` on the next modal dialog of the kind once it is up. Dialogs the register's thread
// asks for come up a moment later, so this looks for it every few milliseconds.
template <class Dialog>
void whenModal(std::function<void(Dialog&)> step)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            step(*dialog);
        }
    });
    poll->start(5);
}

} // namespace tw::ui::testing
