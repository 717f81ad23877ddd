#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "EmulatedRegister.h"
#include "exchange/session/EcrSession.h"
#include "ModalSteps.h"
#include "RecordingMessageBoxes.h"
#include "store/DecimalSeparator.h"
#include "store/Startup.h"
#include "TempFolder.h"
#include "ui/dialogs/FolderPicker.h"
#include "ui/window/MainWindow.h"

namespace tw::ui::testing {

// The main window over the register emulator, which is COM3: in process in virtual time, unless
// the test chose the pseudo-terminal (onPty()) before opening. Message boxes are recorded and
// answered from a script.
class MainWindowOnEmulator : public ::testing::Test
{
protected:
    // The register runs on a pseudo-terminal with the real clock: for what depends on real time
    // passing beside the window, or on the serial device itself.
    void onPty() { m_register.setKind(test::RegisterLineKind::Pty); }

    void TearDown() override
    {
        if (m_window) {
            m_window->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); }, 15000)) << "the window did not close";
            m_window.reset();
        }
        qunsetenv("TILLWRIGHT_COM3");
    }

    // Starts the register (speed and further emulator options) and opens the window on COM3.
    void open(const QStringList& emulatorArgs = {}, const QString& speed = QStringLiteral("4800"))
    {
        const QString link = m_registerLink.isEmpty() ? m_folder.filePath(QStringLiteral("ttyECR")) : m_registerLink;
        ASSERT_TRUE(m_register.start(link, QStringList{QStringLiteral("--speed"), speed, QStringLiteral("--state"),
                                                       m_folder.filePath(QStringLiteral("memory.txt"))}
                                               + emulatorArgs))
            << m_register.output().toStdString();
        qputenv("TILLWRIGHT_COM3", link.toLocal8Bit());
        openWindowOnly();
    }

    // The window without a register behind COM3, with the system decimal separator given.
    void openWindowOnly(QChar decimalSeparator = u',')
    {
        store::StartupOptions options;
        options.programDir = test::programDir();
        options.homeOverride = m_folder.path();
        const store::StartupResult prepared = store::prepareWorkingFolder(options);
        ASSERT_TRUE(prepared.status.isOk()) << prepared.status.message().toStdString();
        store::setDecimalSeparator(decimalSeparator);
        m_window = std::make_unique<MainWindow>(prepared.workingDir, QStringList{m_portArgument},
                                            m_windowBoxes ? *m_windowBoxes : m_boxes, m_register.line());
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QString profile(const QStringList& lines)
    {
        return test::writeProfile(m_folder.filePath(QStringLiteral("profile.txt")), lines);
    }

    // Before open(): the window's port argument, and where the register answers (in virtual time a
    // register answers on any device name, a network address too).
    QString m_portArgument = QStringLiteral("3");
    QString m_registerLink;

    template <class W = QWidget>
    W* widget(const char* name)
    {
        W* w = m_window->findChild<W*>(QLatin1StringView(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void click(const char* name) { QTest::mouseClick(widget<QAbstractButton>(name), Qt::LeftButton); }
    void choose(const char* radioGroup, int item)
    {
        const QString name = QLatin1StringView(radioGroup) + QStringLiteral("_item") + QString::number(item);
        QTest::mouseClick(m_window->findChild<QAbstractButton*>(name), Qt::LeftButton);
    }

    // Waits until the operation posted last has ended (the window shows its outcome).
    void waitIdle(int timeoutMs = 60000)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->busy(); }, timeoutMs)) << "the operation did not end";
        QCoreApplication::processEvents(); // what showing the outcome posted
    }

    void connectRegister()
    {
        click("Button9");
        ASSERT_TRUE(m_window->busy());
        waitIdle();
        ASSERT_TRUE(m_window->shown().connection.established()) << m_boxes.texts().join(u'|').toStdString();
    }

    // Runs `step` on the next modal dialog once it is up.
    void whenDialog(std::function<void(QDialog&)> step) { whenModal<QDialog>(std::move(step)); }

    // Confirms the article range dialog, when it comes up, with first..last.
    void whenRangeAsked(int first, int last)
    {
        whenDialog([first, last](QDialog& range) {
            range.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QString::number(first));
            range.findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setEditText(QString::number(last));
            QTest::mouseClick(range.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        });
    }

    // "в папку" / "из папки": the folder dialog the choice opens answered with the folder, which
    // the path field then shows.
    void chooseDestination(const QString& folder)
    {
        whenDialog([folder](QDialog& destination) {
            destination.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(folder);
            QTest::mouseClick(destination.findChild<QPushButton*>(QStringLiteral("chooseButton")), Qt::LeftButton);
        });
        choose("RadioGroup3", 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget<QLineEdit>("Edit5")->text() == folder; }, 5000));
        // The window takes the focus back when it is active again; a click before that would
        // reach its control only then, perhaps after the next operation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
    void chooseSource(const QString& folder)
    {
        whenDialog([folder](QDialog& source) {
            source.findChild<FolderPicker*>()->setFolder(folder);
            QTest::mouseClick(source.findChild<QPushButton*>(QStringLiteral("chooseButton")), Qt::LeftButton);
        });
        choose("RadioGroup2", 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget<QLineEdit>("Edit4")->text() == folder; }, 5000));
        // The window takes the focus back when it is active again; a click before that would
        // reach its control only then, perhaps after the next operation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // A grid's cell: the focus to the grid and the cursor to the cell; its text as edited.
    static void enterCell(QTableView* grid, int row, int column)
    {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
    }
    static QString cellText(const QTableView* grid, int row, int column)
    {
        return grid->model()->index(row, column).data(Qt::EditRole).toString();
    }

    const WindowSnapshot& shown() const { return m_window->shown(); }

    // The window state as the register's thread keeps it, once it has taken every edit the
    // window posted before: copied there by a job of its own.
    exchange::WindowState registerThreadState()
    {
        exchange::WindowState state;
        EXPECT_TRUE(m_window->runJob([&state](exchange::EcrSession& s) { state = s.window; }, TableClaims::none()));
        waitIdle();
        return state;
    }

    // Closes the window, stops the register and gives what its memory file holds.
    QString closeAndReadRegisterMemory()
    {
        m_window->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); }, 15000)) << "the window did not close";
        m_window.reset();
        m_register.stop();
        QFile memory(m_folder.filePath(QStringLiteral("memory.txt")));
        EXPECT_TRUE(memory.open(QIODevice::ReadOnly));
        return QString::fromUtf8(memory.readAll());
    }

    // A .dbf file as JSON, as the independent reader dbfread sees it.
    static QString readWithDbfread(const QString& file)
    {
        QProcess dbfread;
        dbfread.start(QStringLiteral("/usr/bin/python3"), // the Debian one, with python3-dbfread
                      {QStringLiteral(INTEROP_SCRIPTS "/read_with_dbfread.py"), file});
        EXPECT_TRUE(dbfread.waitForFinished(30000));
        EXPECT_EQ(dbfread.exitCode(), 0) << dbfread.readAllStandardError().toStdString();
        return QString::fromUtf8(dbfread.readAllStandardOutput());
    }

    test::TempFolder m_folder;
    test::EmulatedRegister m_register;
    RecordingMessageBoxes m_boxes;
    MessageBoxes* m_windowBoxes = nullptr; // other boxes than the recorded ones, set before opening
    std::unique_ptr<MainWindow> m_window;
};

} // namespace tw::ui::testing
