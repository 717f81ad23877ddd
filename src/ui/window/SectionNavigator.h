#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

#include "ui/window/FormWidgets.h"

class QLabel;
class QWidget;

namespace tw::ui {

class FormHost;

// The active-section indicator: which section last took the focus (ActiveSection, shown in
// sectionPulse), the entry rules of the sections (a grid or list whose table is closed hands the
// focus on), and F3, which moves the focus to the next section.
class SectionNavigator : public QObject
{
public:
    // client: the window's client area, which owns the navigator; the focus moving inside it
    // is what it follows.
    SectionNavigator(FormHost& host, QWidget* client, const FormWidgets& form);

    int ActiveSection = 1;
    // What a control does itself when the focus enters or leaves it, run after the section's
    // rules (and after the control left before has had its say).
    void setHooks(QWidget* control, std::function<void()> entered, std::function<void()> left);
    // F3: the focus to the next section's first control.
    void nextSection();

private:
    void focusChanged(QWidget* old, QWidget* now);
    // Runs the entry rule of a section control; false when it handed the focus on.
    bool enter(QWidget* container);
    void leave(QWidget* container);
    void setSection(int section, const QString& caption);

    FormHost& m_host;
    QWidget* m_client;
    const FormWidgets m_form;
    QLabel* m_caption;
    QList<QPointer<QWidget>> m_sections; // controls with entry rules, innermost last
    QHash<QWidget*, std::pair<std::function<void()>, std::function<void()>>> m_hooks;
};

// The next (or previous) tab stop from `from` that is visible and enabled.
QWidget* neighbourTabStop(QWidget* from, bool forward = true);
// Gives the focus to that tab stop, as Tab (or Shift+Tab) would.
void focusNeighbour(QWidget* from, bool forward);

} // namespace tw::ui
