// The window's fixed layout in every language the program speaks: each caption, label, button,
// group title and column title is measured in the font it is drawn in against its control.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <map>

#include "MainWindowOnEmulator.h"
#include "resources/ExchangeTexts.h"
#include "resources/Language.h"
#include "resources/ParamTexts.h"
#include "resources/WindowTexts.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/window/ObjectNames.h"

namespace tw::ui::testing {

namespace {

// A text in a control: how wide it is drawn and how wide the control lets it be.
struct Measure
{
    QString text;
    int needed = 0;
    int available = 0;
    bool fits() const { return needed <= available; }
};

// Keyed by where the text is: the object's name, and the column for a grid's title.
using Measures = std::map<QString, Measure>;

// The widest line of a text, as the font draws it; a button's "&" marks are not drawn.
int drawnWidth(const QFont& font, QString text, bool mnemonics)
{
    if (mnemonics)
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString nameOf(const QWidget* w)
{
    QString name = w->objectName();
    for (const QWidget* p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        name = p->objectName() + QStringLiteral("/") + QString::fromLatin1(w->metaObject()->className());
    return name;
}

// Every text the window (or a dialog) draws in a fixed place, measured.
Measures measure(const QWidget& root)
{
    Measures found;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        // The status line's labels and word-wrapped plates are laid out by Qt, not placed.
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText
            || qobject_cast<const QStatusBar*>(label->parentWidget()))
            continue;
        const QMargins margins = label->contentsMargins();
        const int indent = label->indent() > 0 ? label->indent() : 0;
        found[nameOf(label)] = {label->text(), drawnWidth(label->font(), label->text(), false) + indent,
                                label->width() - margins.left() - margins.right()};
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        // Where the style draws the button's text: its contents, inside the frame or beside the
        // indicator.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton*>(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        option.text = button->text();
        const QRect drawn = button->style()->subElementRect(contents, &option, button);
        found[nameOf(button)] = {button->text(), drawnWidth(button->font(), button->text(), true),
                                 std::min(drawn.right(), button->rect().right()) - drawn.left() + 1};
    }
    for (const QGroupBox* group : root.findChildren<QGroupBox*>()) {
        if (group->title().isEmpty())
            continue;
        // The title sits on the frame where the style puts it, as wide as its text.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.rect = group->rect();
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        found[nameOf(group) + QStringLiteral(" title")] = {group->title(), title.right() + 1, group->width()};
    }
    for (const QTableView* grid : root.findChildren<QTableView*>()) {
        const QHeaderView* header = grid->horizontalHeader();
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const bool wraps = (int(header->defaultAlignment()) & int(Qt::TextWordWrap)) != 0;
        const QFontMetrics metrics(header->font());
        for (int section = 0; section < header->count(); ++section) {
            const QString title = grid->model()->headerData(section, Qt::Horizontal).toString().trimmed();
            if (title.isEmpty() || header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const int available = header->sectionSize(section) - margin;
            Measure m{title, drawnWidth(header->font(), title, false), available};
            // A wrapping title fits when its lines do, and as many lines as the header is high.
            if (wraps) {
                const QRect lines = metrics.boundingRect(QRect(0, 0, std::max(available, 1), 1000), Qt::TextWordWrap, title);
                m.needed = lines.height() > header->height() - 2 ? available + 1 : lines.width();
            }
            found[nameOf(grid) + QStringLiteral(" column ") + QString::number(section)] = m;
        }
    }
    return found;
}

// The texts an operation shows in the process caption of the operations panel while it runs
// (measured in that label, since the window shows each only for a moment).
std::vector<QString> processCaptions()
{
    namespace gd = exchange::texts::gd;
    namespace folder = exchange::texts::folder;
    namespace all = exchange::texts::all;
    namespace pt = exchange::param_texts;
    std::vector<QString> texts = {
        gd::kReadingGoods, gd::kReadingDepts, gd::kWritingGoods, gd::kWritingDepts, gd::kWritingDept + QStringLiteral("24"),
        pt::ReadingParams, pt::WritingParams, all::kReadingParams, all::kWritingParams,
        folder::kReadingFolder, folder::kLoaded, folder::kSaved, folder::kSavedOem,
        folder::kSavingDepts, folder::kSavingGoods, folder::kSavingMessages, folder::kSavingCashiers,
        folder::kSavingFactory, folder::kSavingParams,
        pt::Issuing510, pt::Issuing501, pt::Issuing502, pt::Issuing503, pt::MenuIssuing502, pt::MenuIssuing503,
    };
    for (const Text& step : folder::kLoadingSteps)
        texts.push_back(step);
    return texts;
}

// The section names the status line shows as F3 moves the focus (measured in that label).
std::vector<QString> sectionNames()
{
    namespace t = texts;
    return {t::kSectionOperations, t::kSectionLink,     t::kSectionParams,   t::kSectionTaxes,
            t::kSectionMarkups,    t::kSectionGoods,    t::kSectionLists,    t::kSectionMessages,
            t::kSectionCashiers,   t::kSectionFactory,  t::kSectionDepartments};
}

// The Russian texts that the register program's form holds narrower than our fonts draw them,
// by a few pixels (its layout and its Russian texts are kept as they are).
const QStringList kRussianOverflows = {
    QStringLiteral("CheckBox4"),          QStringLiteral("CheckBox5"),          // "запрещены"
    QStringLiteral("DBGrid1 column 1"),   QStringLiteral("DBGrid1 column 6"),   // "Наименование", "1-п"
    QStringLiteral("DBGrid2 column 7"),   QStringLiteral("DBGrid3 column 0"),   // "Ош.", "№сб"
    QStringLiteral("DBGrid5 column 1"),   QStringLiteral("RadioGroup1_item2"), // "Значение", "НДСвлж+Сб"
    // "OEM-данные успешно записаны в папку", "данные о заводских установках --> в папку",
    // "данные о параметрах ЭККА --> в папку", "из папки считываются заводские установки"
    QStringLiteral("Label69 caption 12"), QStringLiteral("Label69 caption 17"),
    QStringLiteral("Label69 caption 18"), QStringLiteral("Label69 caption 30"),
    QStringLiteral("Label72 section 6"), // "Сообщения/Кассиры/Заводские уст-ки"
};

// What does not fit. Where the Russian itself is wider than its control, a translation may be
// as wide as the Russian and no wider (the translation is shortened, never the layout changed).
QStringList misfits(const Measures& shown, const Measures& russian, Language language)
{
    QStringList lines;
    for (const auto& [where, m] : shown) {
        if (m.fits())
            continue;
        if (language == Language::Russian && kRussianOverflows.contains(where))
            continue;
        const auto reference = russian.find(where);
        if (language != Language::Russian && reference != russian.end() && !reference->second.fits()
            && m.needed <= reference->second.needed)
            continue;
        lines << QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(where, m.text).arg(m.needed).arg(m.available);
    }
    return lines;
}

class TranslatedLayout : public MainWindowOnEmulator, public ::testing::WithParamInterface<Language>
{
protected:
    void TearDown() override
    {
        MainWindowOnEmulator::TearDown();
        installLanguage(Language::Russian);
    }

    // The window in a language: as it opens, and connected with everything read (the link group's
    // and the lists' captions then show), merged.
    Measures windowIn(Language language)
    {
        EXPECT_TRUE(installLanguage(language));
        if (m_window) {
            m_window->close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); }, 15000));
            m_window.reset();
        }
        if (!m_register.line())
            open();
        else
            openWindowOnly();
        Measures seen = measure(*m_window);
        connectRegister();
        click(names::receiveAllButton);
        waitIdle();
        for (auto& [where, m] : measure(*m_window))
            seen[where] = m;
        const auto* process = widget<QLabel>(names::processCaption);
        const std::vector<QString> captions = processCaptions();
        for (std::size_t i = 0; i < captions.size(); ++i)
            seen[QStringLiteral("%1 caption %2").arg(QLatin1StringView(names::processCaption)).arg(i)] = {
                captions[i], drawnWidth(process->font(), captions[i], false), process->contentsRect().width()};
        const auto* section = widget<QLabel>(names::activeSection);
        const std::vector<QString> sections = sectionNames();
        for (std::size_t i = 0; i < sections.size(); ++i)
            seen[QStringLiteral("%1 section %2").arg(QLatin1StringView(names::activeSection)).arg(i)] = {
                sections[i], drawnWidth(section->font(), sections[i], false), section->contentsRect().width()};
        AboutDialog about(m_window.get());
        about.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
        for (auto& [where, m] : measure(about))
            seen[QStringLiteral("About/") + where] = m;
        return seen;
    }
};

} // namespace

TEST_P(TranslatedLayout, EveryTextFitsItsControl)
{
    const Measures russian = windowIn(Language::Russian);
    ASSERT_GT(russian.size(), 100u) << "the window's texts were not found";
    const Measures shown = GetParam() == Language::Russian ? russian : windowIn(GetParam());
    ASSERT_EQ(installedLanguage(), GetParam());
    // The same controls carry a text in every language, and the language is the one installed.
    EXPECT_EQ(shown.size(), russian.size());
    if (GetParam() != Language::Russian) {
        EXPECT_NE(shown.at(QStringLiteral("Button9")).text, russian.at(QStringLiteral("Button9")).text);
    }
    const QStringList wrong = misfits(shown, russian, GetParam());
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " texts do not fit:\n" << wrong.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedLayout,
                         ::testing::Values(Language::Russian, Language::Ukrainian, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return languageCode(info.param).toStdString();
                         });

} // namespace tw::ui::testing
