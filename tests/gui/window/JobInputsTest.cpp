// While an operation runs, what feeds it takes no input, and what the operator does meanwhile
// does not reach what the operation programs or compares.

#include <QCheckBox>
#include <QLineEdit>
#include <future>

#include "exchange/session/EcrSession.h"
#include "MainWindowOnEmulator.h"

namespace tw::ui::testing {

namespace {

// A register whose VAT rates are 20 and 7, connected, everything read.
class JobInputs : public MainWindowOnEmulator
{
protected:
    void SetUp() override
    {
        open({QStringLiteral("--profile"), profile({QStringLiteral("tax_rates = 2000,700,0,0")})});
        connectRegister();
        click("Button7");
        waitIdle();
        ASSERT_TRUE(shown().tables.all()) << m_boxes.texts().join(u'|').toStdString();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
};

// A job that holds the register's thread until released (always, even when a check fails).
class HeldJob
{
public:
    explicit HeldJob(MainWindow& window)
    {
        std::shared_future<void> released = m_release.get_future().share();
        m_posted = window.runJob([released](exchange::EcrSession&) { released.wait(); }, TableClaims::none());
    }
    ~HeldJob() { release(); }
    bool posted() const { return m_posted; }
    void release()
    {
        if (!m_released)
            m_release.set_value();
        m_released = true;
    }

private:
    std::promise<void> m_release;
    bool m_posted = false;
    bool m_released = false;
};

} // namespace

TEST_F(JobInputs, WhatFeedsAnOperationIsLockedWhileItRunsAndFreeAfter)
{
    auto* rate = widget<QLineEdit>("MaskEdit2");
    auto* count = widget<QLineEdit>("Edit26");
    auto* copyToPc = widget<QCheckBox>("CheckBox1");
    auto* number = widget<QLineEdit>("Edit1"); // read only by itself
    ASSERT_TRUE(number->isReadOnly());
    ModalWatch<QDialog> folderDialogs([](QDialog& dialog) { dialog.reject(); });
    const auto trySwitchAndChoice = [&] {
        const bool before = copyToPc->isChecked();
        QTest::mouseClick(copyToPc, Qt::LeftButton);
        copyToPc->setFocus();
        QTest::keyClick(copyToPc, Qt::Key_Space);
        choose("RadioGroup3", 1); // "в папку" opens its folder dialog at once when it is taken
        QCoreApplication::processEvents();
        return copyToPc->isChecked() != before || folderDialogs.seen() > 0;
    };

    {
        HeldJob job(*m_window);
        ASSERT_TRUE(job.posted());
        EXPECT_TRUE(rate->isReadOnly());
        EXPECT_TRUE(count->isReadOnly());
        EXPECT_FALSE(trySwitchAndChoice()) << "a switch or a data set choice took input during the job";
        EXPECT_EQ(shown().window.operations.destinationFolder, QString());
        job.release();
        waitIdle();
    }
    EXPECT_FALSE(rate->isReadOnly());
    EXPECT_FALSE(count->isReadOnly());
    EXPECT_TRUE(number->isReadOnly()) << "a field read only by itself stays so";
    EXPECT_TRUE(trySwitchAndChoice()) << "free after the job";
}

TEST_F(JobInputs, ARateChangedDuringAParametersWriteReachesNeitherTheRegisterNorItsComparison)
{
    // The operator's changes from the window state's side, as any control would make them, the
    // moment the write has been posted.
    click("Button3");
    ASSERT_TRUE(m_window->busy());
    EXPECT_TRUE(widget<QLineEdit>("MaskEdit2")->isReadOnly());
    m_window->edit([](exchange::WindowState& s) {
        s.params.vatRate1 = QStringLiteral("25,00");
        s.params.powerSaving = !s.params.powerSaving;
    });
    const bool powerSaving = shown().window.params.powerSaving;
    waitIdle(120000);
    const exchange::WriteErrors& errors = shown().window.diagnostics.errors;
    EXPECT_FALSE(errors.parametersFailed) << shown().window.diagnostics.parametersPanel.lines.join(u'\n').toStdString();
    // The window keeps what the operator typed, for a later write.
    EXPECT_EQ(shown().window.params.vatRate1, QStringLiteral("25,00"));
    EXPECT_EQ(shown().window.params.powerSaving, powerSaving);

    const QString memory = closeAndReadRegisterMemory();
    EXPECT_TRUE(memory.contains(QStringLiteral("tax_rates = 2000,700,"))) << memory.toStdString();
}

} // namespace tw::ui::testing
