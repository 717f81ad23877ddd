#pragma once

#include <QApplication>
#include <QPointer>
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

// While it lives, runs `step` on every modal dialog of the kind that comes up, once each, and
// counts them; it stops looking when it goes. For a step that may find no dialog at all: a
// dialog that did not come leaves nothing behind to catch the next test's.
template <class Dialog>
class ModalWatch
{
public:
    explicit ModalWatch(std::function<void(Dialog&)> step) : m_step(std::move(step))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_current)
                return; // none, or the one being handled (its step may run an event loop)
            m_current = dialog;
            ++m_seen;
            m_step(*dialog);
        });
        m_poll.start(5);
    }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    // Dialogs seen so far.
    int seen() const { return m_seen; }

private:
    std::function<void(Dialog&)> m_step;
    QTimer m_poll;
    QPointer<Dialog> m_current;
    int m_seen = 0;
};

} // namespace tw::ui::testing
