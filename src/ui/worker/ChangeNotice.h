#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <functional>
#include <mutex>

namespace tw::ui {

// How the register's thread wakes the window: an event posted (from any thread) to an object on
// the window's thread, whose delivery runs `onNotice` there. The event is made on the window's
// thread ahead of time and only handed over by the register's thread, so what the window's
// thread reads of it (its own event filters do) is its own.
class ChangeNotice : public QObject
{
public:
    ChangeNotice(std::function<void()> onNotice, QObject* parent)
        : QObject(parent), m_onNotice(std::move(onNotice)), m_next(new QEvent(QEvent::User))
    {
    }
    ~ChangeNotice() override { delete m_next; }

    // Called on any thread. A notice already on its way is enough: the window looks at
    // everything when it comes.
    void tell()
    {
        std::lock_guard lock(m_mutex);
        if (m_next)
            QCoreApplication::postEvent(this, std::exchange(m_next, nullptr));
    }

protected:
    // Only notices come to this object.
    bool event(QEvent*) override
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_next)
                m_next = new QEvent(QEvent::User);
        }
        m_onNotice();
        return true;
    }

private:
    std::function<void()> m_onNotice;
    std::mutex m_mutex;
    QEvent* m_next; // the next notice, made on the window's thread
};

} // namespace tw::ui
