// The real message boxes: line breaks, the default button, the way out of the lost-link notice.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "ModalSteps.h"
#include "ui/dialogs/MessageBoxes.h"

namespace tw::ui {

namespace {

// Arms the step before the call that opens the box. The box is modal, so a step scheduled after
// the call could never run and the call would never return.
void onBox(std::function<void(QMessageBox&)> step)
{
    testing::whenModal<QMessageBox>(std::move(step));
}

} // namespace

TEST(QtMessageBoxes, AQuestionBreaksItsLinesAtCarriageReturnsAndAnswersNoByDefault)
{
    QtMessageBoxes boxes;
    QString text;
    QString caption;
    // Records what the box shows, checks that No is its default, then clicks that default button
    // as Enter would; askYesNo must therefore answer false.
    onBox([&](QMessageBox& box) {
        text = box.text();
        caption = box.windowTitle();
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        box.defaultButton()->click(); // Enter
    });
    EXPECT_FALSE(boxes.askYesNo(nullptr, QStringLiteral("Считывание данных из ЭККА"),
                                QStringLiteral("первая\rвторая\r\rтретья")));
    // Each \r becomes \n, so "первая\rвторая\r\rтретья" shows as three lines with an empty line
    // between the second and the third.
    EXPECT_EQ(text, QStringLiteral("первая\nвторая\n\nтретья"));
    EXPECT_EQ(caption, QStringLiteral("Считывание данных из ЭККА"));

    // Yes makes askYesNo true, even with an empty caption.
    onBox([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_TRUE(boxes.askYesNo(nullptr, QString(), QStringLiteral("?")));
}

TEST(QtMessageBoxes, TheLostLinkNoticeWaitsOnWithOkAndLetsTheOperatorStopWaiting)
{
    QtMessageBoxes boxes;
    onBox([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    EXPECT_TRUE(boxes.confirmLinkLost(nullptr, QStringLiteral("Обмен данными с ЭККА"), QStringLiteral("Внимание!")));
    // Clicks whichever button carries the reject role, whatever its label, so confirmLinkLost
    // gives up and returns false.
    onBox([](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::RejectRole)
                b->click();
    });
    EXPECT_FALSE(boxes.confirmLinkLost(nullptr, QStringLiteral("Обмен данными с ЭККА"), QStringLiteral("Внимание!")));
}

} // namespace tw::ui
