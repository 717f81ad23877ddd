// The controls the layout hands the window's code: each one is there, and each is the control
// that the tests, the screenshot tool and the binding of the window state find by its name.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "ui/window/DiagnosticsPanelWidget.h"
#include "ui/window/FormLayout.h"
#include "ui/window/RadioGroup.h"

namespace tw::ui::testing {

namespace {

// One member of FormWidgets and the object name of the control it must hold.
struct NamedMember
{
    const void* address; // of the member inside the struct
    QWidget* control;
    const char* name;
};

// Taking the member by reference to a const pointer makes &control the member's own address inside
// the form, so two entries for the same member share an address; W may be any widget type.
template <class W>
NamedMember member(W* const& control, const char* name)
{
    // The pointer is converted to QWidget*, so W must derive from QWidget; the control is read
    // now, after the form is built.
    return {&control, control, name};
}

// Entry order does not matter to the test: the addresses are sorted before they are compared.
std::vector<NamedMember> namedMembers(const FormWidgets& form)
{
    // These references bind to the form's own sub-structs, so every address taken below lies
    // inside the object passed in.
    const OperationsWidgets& o = form.operations;
    const ParamWidgets& p = form.params;
    const MarkupOrDiscountWidgets& m = form.markups;
    const MarkupOrDiscountWidgets& d = form.discounts;
    const ListWidgets& l = form.lists;
    const DiagnosticsWidgets& g = form.diagnostics;
    return {
        member(o.group, "GroupBox6"),
        member(o.receiveChoice, "RadioGroup2"),
        member(o.transferChoice, "RadioGroup3"),
        member(o.receiveButtons[0], "Button5"),
        member(o.receiveButtons[1], "Button1"),
        member(o.receiveButtons[2], "Button6"),
        member(o.receiveButtons[3], "Button7"),
        member(o.receiveLabels[0], "Label58"),
        member(o.receiveLabels[1], "Label57"),
        member(o.receiveLabels[2], "Label56"),
        member(o.receiveLabels[3], "Label59"),
        member(o.transferButtons[0], "Button10"),
        member(o.transferButtons[1], "Button4"),
        member(o.transferButtons[2], "Button3"),
        member(o.transferButtons[3], "Button8"),
        member(o.transferLabels[0], "Label66"),
        member(o.transferLabels[1], "Label65"),
        member(o.transferLabels[2], "Label64"),
        member(o.transferLabels[3], "Label60"),
        member(o.sourceFolderCaption, "Label2"),
        member(o.sourceFolderField, "Edit4"),
        member(o.destinationFolderCaption, "Label5"),
        member(o.destinationFolderField, "Edit5"),
        member(o.oemCheck, "CheckBox26"),
        member(o.previewCheck, "CheckBox6"),
        member(form.link.group, "GroupBox7"),
        member(form.link.connectButton, "Button9"),
        member(p.paramsGroup, "GroupBox1"),
        member(p.serviceCodeField, "Edit2"),
        member(p.copyPrintToPcCheck, "CheckBox1"),
        member(p.printerOffCheck, "CheckBox2"),
        member(p.powerSavingCheck, "CheckBox3"),
        member(p.shortReceiptIntervalCheck, "CheckBox24"),
        member(p.messagesToJournalCheck, "CheckBox25"),
        member(p.taxesGroup, "GroupBox2"),
        member(p.vatRateFields[0], "MaskEdit2"),
        member(p.vatRateFields[1], "MaskEdit3"),
        member(p.vatRateFields[2], "MaskEdit4"),
        member(p.vatRateFields[3], "MaskEdit5"),
        member(p.levyRateFields[0], "MaskEdit1"),
        member(p.levyRateFields[1], "MaskEdit7"),
        member(p.levyRateFields[2], "MaskEdit8"),
        member(p.levyRateFields[3], "MaskEdit10"),
        member(p.taxKindChoice, "RadioGroup1"),
        member(p.salesChoice, "RadioGroup4"),
        member(p.onlineEventsCheck, "CheckBox7"),
        member(p.discountsInGoodsReportCheck, "CheckBox8"),
        member(m.panel, "Panel8"),
        member(m.group, "GroupBox5"),
        member(m.forbiddenCheck, "CheckBox4"),
        member(m.rateCaption, "Label24"),
        member(m.rateField, "MaskEdit6"),
        member(m.percentLabel, "Label29"),
        member(d.panel, "Panel9"),
        member(d.group, "GroupBox3"),
        member(d.forbiddenCheck, "CheckBox5"),
        member(d.rateCaption, "Label18"),
        member(d.rateField, "MaskEdit9"),
        member(d.percentLabel, "Label19"),
        member(l.choice, "RadioGroup5"),
        member(l.titlePanel, "Panel23"),
        member(l.title, "Label45"),
        member(l.messagesGrid, "DBGrid3"),
        member(l.cashierCountPanel, "CashierCountPanel"),
        member(l.cashierCountCaption, "Label21"),
        member(l.cashierCountField, "Edit26"),
        member(l.cashiersMaxCaption, "Label70"),
        member(l.cashiersGrid, "DBGrid4"),
        member(l.factoryGrid, "DBGrid5"),
        member(form.grids.goodsGrid, "DBGrid1"),
        member(form.grids.departmentsGrid, "DBGrid2"),
        member(g.goods, "Panel14"),
        member(g.departments, "Panel19"),
        member(g.params, "Panel21"),
        member(g.lists, "Panel20"),
        member(form.frame.activeSection, "Label72"),
        member(form.frame.cancelButton, "BitBtn1"),
    };
}

TEST(FormWidgets, EachMemberHoldsTheOneControlOfItsName)
{
    QWidget client;
    // Only controls under client are searched by name below; they go when client goes out of scope
    // at the end of the test.
    const FormWidgets form = buildForm(&client);
    const std::vector<NamedMember> members = namedMembers(form);
    for (const NamedMember& m : members) {
        // ASSERT, not EXPECT, because the next two lines dereference the control.
        ASSERT_NE(m.control, nullptr) << m.name;
        EXPECT_EQ(m.control->objectName().toStdString(), m.name);
        // findChildren searches client's whole tree, not just its direct children, so a count of 1
        // means no other control anywhere under client shares the name. QLatin1StringView takes
        // the name as Latin-1, which holds for every name in the table.
        EXPECT_EQ(client.findChildren<QWidget*>(QLatin1StringView(m.name)).size(), 1) << m.name << " names one control";
    }
    // Every member is in the table above, once: a member added to the struct and left out would
    // go unchecked.
    std::vector<const char*> addresses;
    // Compared as char pointers, which gives a plain ordering of addresses within the one form
    // object.
    for (const NamedMember& m : members)
        addresses.push_back(static_cast<const char*>(m.address));
    std::sort(addresses.begin(), addresses.end());
    // Sorting makes equal addresses neighbours, and adjacent_find returns end only when no two are
    // equal. For example, o.group listed twice gives two equal addresses side by side.
    EXPECT_EQ(std::adjacent_find(addresses.begin(), addresses.end()), addresses.end()) << "a member is listed twice";
    // This holds only while every field of FormWidgets and its nested structs is one widget
    // pointer with no padding. The table has 77 entries, so with 8-byte pointers
    // sizeof(FormWidgets) must be 616. A field of any other type breaks the equality even with
    // nothing left out.
    EXPECT_EQ(addresses.size() * sizeof(QWidget*), sizeof(FormWidgets)) << "a member of FormWidgets is not listed";
}

} // namespace

} // namespace tw::ui::testing
