#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;

namespace tw::ui {

class FormHost;

// The active-section indicator: which section last took the focus (ActiveSection, shown in
// Label72), the entry rules of the sections (a grid or list whose table is closed hands the
// focus on), and F3, which moves the focus to the next section.
class SectionNavigator : public QObject
{
public:
    SectionNavigator(FormHost& host, QWidget* client);

    int ActiveSection = 1;
    // F3: the focus to the next section's first control.
    void nextSection();

private:
    void focusChanged(QWidget* old, QWidget* now);
    // Runs the entry rule of a section control; false when it handed the focus on.
    bool enter(QWidget* container);
    void leave(QWidget* container);
    void setSection(int section, const QString& caption);
    QWidget* child(const char* name) const;
    bool visible(const char* name) const;

    FormHost& m_host;
    QWidget* m_client;
    QLabel* m_caption;
    QList<QPointer<QWidget>> m_sections; // controls with entry rules, innermost last
};

// The next (or previous) tab stop from `from` that is visible and enabled.
QWidget* neighbourTabStop(QWidget* from, bool forward = true);

} // namespace tw::ui
