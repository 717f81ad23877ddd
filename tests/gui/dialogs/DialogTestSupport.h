#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace tw::ui::testing {

// The widget of the given object name inside a dialog; fails the test when it is missing.
template <typename W> W* child(const QWidget& parent, const QString& name)
{
    W* found = parent.findChild<W*>(name);
    EXPECT_NE(found, nullptr) << "no " << name.toStdString();
    return found;
}

// Empty files (a dialog only looks whether they are there).
inline void touch(const QString& folder, const QStringList& names)
{
    QDir().mkpath(folder);
    for (const QString& name : names) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
    }
}

// Whether the widget (or the line edit inside it) is the one the window gives the focus to.
inline bool holdsFocus(const QWidget& window, const QWidget* widget)
{
    const QWidget* focus = window.focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

// The dialog on screen: the active modal one, or else any visible dialog.
inline QDialog* shownDialog()
{
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        return modal;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs the step once the next modal dialog is up (for the functions that show one and wait).
// Without a dialog on screen the test fails at once instead of waiting for ever.
inline void whenModalShown(std::function<void(QDialog&)> step)
{
    QTimer::singleShot(0, qApp, [step = std::move(step)] {
        QDialog* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr) << "no dialog on screen";
        step(*dialog);
    });
}

} // namespace tw::ui::testing
