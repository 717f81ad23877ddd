// The window sleeps until the register's thread tells it something changed: no notice may be
// lost, also one that comes while a question of that thread is on screen.

#include <QDialog>
#include <atomic>
#include <future>

#include "exchange/session/EcrSession.h"
#include "MainWindowOnEmulator.h"
#include "ModalSteps.h"

namespace tw::ui::testing {

namespace {

class WakeUps : public MainWindowOnEmulator
{
};

} // namespace

TEST_F(WakeUps, ANoticeThatComesWhileAQuestionIsOnScreenIsNotLost)
{
    open();
    connectRegister();
    RegisterWorker& worker = m_window->worker();
    // While the question is up, the state changes and the register's side publishes it: the
    // notice reaches the window inside the dialog's own event loop.
    ModalWatch<QDialog> answer([&](QDialog& dialog) {
        m_window->edit([](exchange::WindowState& s) { s.frame().setStatus(QStringLiteral("meanwhile")); });
        worker.publish();
        QCoreApplication::processEvents();
        dialog.accept();
    });
    std::atomic<bool> accepted{false};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_TRUE(m_window->runJob(
        [&worker, &accepted, released](exchange::EcrSession&) {
            accepted = worker.ask<bool>(
                [](GuiContext& c) {
                    QDialog question(c.window);
                    return question.exec() == QDialog::Accepted;
                },
                false);
            released.wait(); // ends only once the window has looked at everything after the answer
        },
        TableClaims::none()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.seen() == 1 && !QApplication::activeModalWidget(); }, 10000));
    QCoreApplication::processEvents();
    release.set_value();
    waitIdle(10000); // the end of the job wakes the window
    EXPECT_EQ(answer.seen(), 1);
    EXPECT_TRUE(accepted);
}

} // namespace tw::ui::testing
