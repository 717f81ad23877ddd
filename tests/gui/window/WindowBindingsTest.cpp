/*
 * Checks the table that windowBindings() returns against the WindowState it binds and against the
 * opened window. The tests in the unnamed namespace work on a bare WindowState. They check that
 * each (object name, aspect) pair occurs once, that it resolves to a member whose variant
 * alternative suits the aspect and lies inside the state object, and that controls written from
 * two layers resolve to the lower layer's fields. A further test sets each WriteErrors flag alone.
 * The fixture tests open the window through MainWindowOnEmulator and check that each bound name
 * matches exactly one child, and that findBoundControls gives one entry per binding, in binding
 * order, null only where the name is gone.
 */
#include <QSet>
#include <gtest/gtest.h>

#include "MainWindowOnEmulator.h"
#include "ui/window/StateBinder.h"
#include "ui/window/WindowBindings.h"

using namespace tw::exchange;
using namespace tw::ui;

namespace {

// The state members a control aspect may be bound to.
bool memberFitsAspect(const StateMember& member, ControlAspect aspect)
{
    using A = ControlAspect;
    // Aspects listed together accept the same alternatives; Enabled and Items accept two each, so
    // Enabled may be bound to a plain bool or to a WriteErrors set.
    switch (aspect) {
    case A::Widget:
        return std::holds_alternative<tw::link::WidgetState*>(member);
    case A::Text:
    case A::Mask:
        return std::holds_alternative<QString*>(member);
    case A::Visible:
    case A::Editable:
    case A::Checked:
    case A::On:
    case A::Source:
        return std::holds_alternative<bool*>(member);
    case A::Enabled:
        return std::holds_alternative<bool*>(member) || std::holds_alternative<WriteErrors*>(member);
    case A::Index:
        return std::holds_alternative<int*>(member);
    case A::Items:
        return std::holds_alternative<QStringList*>(member) || std::holds_alternative<bool*>(member);
    case A::Progress:
        return std::holds_alternative<tw::link::ProgressState*>(member);
    case A::Colour:
        return std::holds_alternative<tw::link::ColourState*>(member);
    case A::Lines:
        return std::holds_alternative<QStringList*>(member);
    case A::Placement:
        return std::holds_alternative<DiagnosticsPanel*>(member);
    }
    // Reached only for an aspect value outside the cases above, so such a binding fails the fit
    // check.
    return false;
}

const void* address(const StateMember& member)
{
    // The generic lambda turns whichever pointer the variant holds into one untyped address, so
    // members of any type can be compared with the state's byte range and with field addresses.
    return std::visit([](auto* p) -> const void* { return p; }, member);
}

TEST(WindowBindings, EachControlAspectHasOneHomeInsideTheWindowState)
{
    WindowState state;
    // A half-open byte range over the state object: a member of a nested struct or an array
    // element still falls inside, while a pointer to anything outside the object does not.
    const char* begin = reinterpret_cast<const char*>(&state);
    const char* end = begin + sizeof(state);
    QSet<QString> seen;
    for (const ControlBinding& b : windowBindings()) {
        // The key joins the name and the numeric aspect, so one control may carry several aspects
        // (MaskEdit4 has Visible and Text), but a repeated aspect for one control is reported.
        const QString key = QString::fromLatin1(b.objectName) + u'/' + QString::number(int(b.aspect));
        EXPECT_FALSE(seen.contains(key)) << b.objectName << " is bound twice for one aspect";
        seen.insert(key);
        const StateMember member = b.member(state);
        EXPECT_TRUE(memberFitsAspect(member, b.aspect)) << b.objectName;
        const char* at = static_cast<const char*>(address(member));
        EXPECT_TRUE(at >= begin && at < end) << b.objectName << " is bound outside the window state";
    }
}

// The controls the engine writes from more than one layer are bound where that layer keeps them.
TEST(WindowBindings, SharedControlsAreBoundToTheLowerLayer)
{
    WindowState state;
    // Gives the address of the first matching binding, or nullptr when none matches, which then
    // fails against any real field address.
    const auto boundTo = [&](const char* name, ControlAspect aspect) -> const void* {
        for (const ControlBinding& b : windowBindings()) {
            if (qstrcmp(b.objectName, name) == 0 && b.aspect == aspect)
                return address(b.member(state));
        }
        return nullptr;
    };
    using A = ControlAspect;
    EXPECT_EQ(boundTo("Edit1", A::Text), &state.link.factoryNumber);
    EXPECT_EQ(boundTo("Label50", A::Widget), &state.link.barcodeWidth);
    // Label16's widget and MaskEdit4's visibility both resolve into the third tax-group label
    // entry (index 2), so they share one element of the state.
    EXPECT_EQ(boundTo("Label16", A::Widget), &state.link.taxGroupLabels[2]);
    EXPECT_EQ(boundTo("MaskEdit4", A::Visible), &state.link.taxGroupLabels[2].visible);
    EXPECT_EQ(boundTo("MaskEdit4", A::Text), &state.params.vatRate3);
    EXPECT_EQ(boundTo("MaskEdit7", A::Enabled), &state.link.levyRateFieldsEnabled);
    EXPECT_EQ(boundTo("CheckBox7", A::Visible), &state.link.extendedControlsVisible);
    EXPECT_EQ(boundTo("Label69", A::Text), &state.link.frame.processCaption);
    EXPECT_EQ(boundTo("StatusBar1", A::Text), &state.link.frame.statusText);
    EXPECT_EQ(boundTo("N3", A::Enabled), &state.diagnostics.errors);
}

TEST(WriteErrors, AnyFlagCountsAndClearDropsThemAll)
{
    // Pointers to members let one loop set each of the five flags alone on a fresh WriteErrors, so
    // any() must notice every flag and clear() must reset every one.
    bool WriteErrors::*const flags[] = {&WriteErrors::goodsFailed, &WriteErrors::departmentsFailed,
                                        &WriteErrors::parametersFailed, &WriteErrors::messagesFailed,
                                        &WriteErrors::cashiersFailed};
    for (bool WriteErrors::*flag : flags) {
        WriteErrors errors;
        EXPECT_FALSE(errors.any());
        errors.*flag = true;
        EXPECT_TRUE(errors.any());
        errors.clear();
        EXPECT_FALSE(errors.any());
    }
}

} // namespace

namespace tw::ui::testing {

// Every control the state is bound to is there to show it: a binding to a name the window does
// not have would drop its value without a word.
class BoundControls : public MainWindowOnEmulator
{
};

TEST_F(BoundControls, EveryOneIsInTheWindow)
{
    openWindowOnly();
    for (const ControlBinding& b : windowBindings()) {
        EXPECT_NE(m_window->findChild<QObject*>(QLatin1StringView(b.objectName)), nullptr) << b.objectName;
        // Two controls of one name would leave the binding to whichever is found first.
        EXPECT_EQ(m_window->findChildren<QObject*>(QLatin1StringView(b.objectName)).size(), 1) << b.objectName;
    }
}

// The binder finds each control once, up front: a control the window lacks is missed at the
// bindings of its name, and at no other.
TEST_F(BoundControls, AControlThatLostItsNameIsMissedWhereItIsBound)
{
    openWindowOnly();
    const char* lost = "Label31"; // the fiscal state
    // Relies on Label31 being in the window, which EveryOneIsInTheWindow checks; otherwise
    // findChild gives null here.
    m_window->findChild<QObject*>(QLatin1StringView(lost))->setObjectName(QStringLiteral("Renamed"));
    const std::vector<ControlBinding>& bindings = windowBindings();
    // One entry per binding in the same order, so found[i] is the control of bindings[i]; the size
    // check guards that indexing.
    const std::vector<QObject*> found = findBoundControls(m_window.get());
    ASSERT_EQ(found.size(), bindings.size());
    for (size_t i = 0; i < bindings.size(); ++i) {
        const char* name = bindings[i].objectName;
        // Every binding of the lost name, whatever its aspect, must come back null, while every
        // other binding keeps the very control findChild finds.
        if (qstrcmp(name, lost) == 0)
            EXPECT_EQ(found[i], nullptr);
        else
            EXPECT_EQ(found[i], m_window->findChild<QObject*>(QLatin1StringView(name))) << name;
    }
}

} // namespace tw::ui::testing
