#pragma once

#include <QObject>
#include <array>

#include "ui/window/FormWidgets.h"

class QLineEdit;
class QWidget;

namespace tw::ui {

class FormHost;

// The groups "Параметры ЭККА", "НАЛОГИ", "Наценки" and "Скидки" while the operator edits them.
// What the operator types or clicks goes into the window state at once (the parameter write,
// the data set save and the listings read it there). Beyond that, the groups' own rules: a
// group of four rate fields is magnified while one of them has the focus and each is checked
// when left, the levy fields follow the kind of taxation, the printer of a fiscalized register
// cannot be switched off, "запрещены" hides the rate, and the arrow keys move the focus.
class ParamPanel : public QObject
{
public:
    // client: the window's client area, which owns the panel.
    ParamPanel(FormHost& host, QWidget* client, const ParamWidgets& params, const MarkupOrDiscountWidgets& markups,
               const MarkupOrDiscountWidgets& discounts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using RateGroup = std::array<QLineEdit*, 4>;

    void connectRateFields();
    void connectSwitches();
    void connectChoices();
    const RateGroup* groupOf(const QObject* field) const;
    void rateFieldLeft(QLineEdit* field, QWidget* focusNow);
    void serviceCodeEntered();
    void printerSwitchClicked(bool checked);
    void taxKindClicked(int item);
    void showRate(const MarkupOrDiscountWidgets& group, bool shown);
    bool arrowKey(QWidget* field, int key);

    FormHost& m_host;
    QWidget* m_client;
    const ParamWidgets m_params;
    const MarkupOrDiscountWidgets m_markups;
    const MarkupOrDiscountWidgets m_discounts;
};

// Widths and type sizes of the rate fields: a group at rest and magnified.
inline constexpr int kRateFieldWidth = 28;
inline constexpr int kRateFieldPoints = 7;
inline constexpr int kMagnifiedRateFieldWidth = 38;
inline constexpr int kMagnifiedRateFieldPoints = 9;

} // namespace tw::ui
