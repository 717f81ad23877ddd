#pragma once

#include <QStringList>
#include <variant>
#include <vector>

#include "exchange/session/WindowState.h"

namespace tw::ui {

using exchange::DiagnosticsPanel;
using exchange::WindowState;
using exchange::WriteErrors;

// What of a control a state member drives.
enum class ControlAspect
{
    Widget,    // a link::WidgetState: visible, enabled, text and hint together
    Text,      // QString
    Visible,   // bool
    Enabled,   // bool, or WriteErrors (enabled while any flag is set)
    Editable,  // bool: the grid takes edits
    Checked,   // bool
    Index,     // int: the chosen item of a radio group, -1 none
    Items,     // QStringList: a pick list; bool: whether an optional item is offered
    Mask,      // QString: the edit mask
    On,        // bool: the status line shows its text
    Source,    // bool: the departments grid shows dept_control instead of Dept
    Progress,  // link::ProgressState
    Colour,    // link::ColourState
    Lines,     // QStringList: a memo
    Placement, // DiagnosticsPanel: home or strip, in front or behind
};

using StateMember = std::variant<link::WidgetState*, QString*, bool*, int*, QStringList*, link::ProgressState*,
                                 link::ColourState*, DiagnosticsPanel*, WriteErrors*>;

// One control of the main window, by object name, and the member of the window state it shows.
struct ControlBinding
{
    const char* objectName;
    ControlAspect aspect;
    StateMember (*member)(WindowState&);
};

// Every control of the main window whose state the engine keeps. A control appears once per
// aspect; several controls may show one member (a tax row's label, field and "%" sign).
const std::vector<ControlBinding>& windowBindings();

} // namespace tw::ui
