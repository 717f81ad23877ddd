/*
 * Builds and shows the program's About box. A local helper makes a sunken, pale-blue plate that
 * holds a bold program title, a version line and a language line. The constructor fixes the box at
 * kClientWidth × kClientHeight, puts the plate above a default "Ok" button that accepts, and
 * places the box with aboutBoxPlace. showAbout runs the box modally, then hands the focus back to
 * the main window.
 */
#include "ui/dialogs/AboutDialog.h"

#include "resources/DialogTexts.h"
#include "resources/Language.h"
#include "ui/dialogs/DialogPlacement.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw::ui {

namespace {

// The panel behind the texts: a sunken pale-blue plate.
QFrame* titlePlate(QWidget* parent)
{
    auto* plate = new QFrame(parent);
    plate->setObjectName(QStringLiteral("aboutPlate"));
    plate->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without automatic background filling, the Window colour set below would not paint the plate.
    plate->setAutoFillBackground(true);
    QPalette colours = plate->palette();
    colours.setColor(QPalette::Window, QColor(0xDD, 0xE8, 0xF6));
    colours.setColor(QPalette::WindowText, QColor(0x10, 0x20, 0x60));
    plate->setPalette(colours);

    auto* program = new QLabel(texts::kAboutProgram, plate);
    program->setObjectName(QStringLiteral("programLabel"));
    program->setAlignment(Qt::AlignCenter);
    program->setWordWrap(true);
    QFont bold = program->font();
    bold.setBold(true);
    program->setFont(bold);

    auto* version = new QLabel(texts::kAboutVersion, plate);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setAlignment(Qt::AlignCenter);

    // The language the program speaks, named in itself.
    auto* language = new QLabel(texts::kAboutLanguage.arg(languageName()), plate);
    language->setObjectName(QStringLiteral("languageLabel"));
    language->setAlignment(Qt::AlignCenter);

    // The three equal stretches split the spare height: the title floats between the first two,
    // and the version and language lines stay together below it.
    auto* layout = new QVBoxLayout(plate);
    layout->addStretch(1);
    layout->addWidget(program);
    layout->addStretch(1);
    layout->addWidget(version);
    layout->addWidget(language);
    layout->addStretch(1);
    return plate;
}

} // namespace

AboutDialog::AboutDialog(QWidget* mainWindow)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(texts::kAboutTitle);
    // 250 × 218 from the header; together with the fixed-size hint the operator cannot resize the
    // box.
    setFixedSize(kClientWidth, kClientHeight);

    auto* ok = new QPushButton(texts::kAboutOk, this);
    ok->setObjectName(QStringLiteral("okButton"));
    // As the default button, Enter anywhere in the box closes it through accept.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the plate all the spare height, while the button keeps its own
    // height.
    layout->addWidget(titlePlate(this), 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // The box is placed after setFixedSize, so size() is already 218 high; for a main window with
    // top 100 and height 600 the top is 100 + 300 − 218 = 182.
    if (mainWindow)
        move(aboutBoxPlace(*mainWindow, size()));
}

void showAbout(QWidget* mainWindow)
{
    AboutDialog about(mainWindow);
    about.exec();
    if (mainWindow)
        mainWindow->activateWindow();
}

} // namespace tw::ui
