/*
 * Sends one listing either to a print preview or straight to the default printer, on the caller's
 * thread and returning only when done. Both paths share preparePrinter, which sets the page up,
 * and paintOn, which paints the listing and tells the operator when the printer cannot be opened.
 * The preview adds a PDF action to its toolbar that writes the same listing to a file. The tables
 * and fill are only read here and passed on to the listings code.
 */
#include "ui/dialogs/ListingOutput.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolBar>

#include "listings/ListingPainter.h"
#include "resources/WindowTexts.h"
#include "ui/dialogs/MessageBoxes.h"

namespace tw::ui {

namespace {

using listings::ListingKind;

// A4 from the paper's corner: the listing keeps its margins itself, so the printer's own
// unprintable edges must not move it.
void preparePrinter(QPrinter& printer, ListingKind kind)
{
    // The page setup comes first, so that the full-page switch and the document name are applied
    // on top of it.
    listings::preparePage(printer);
    printer.setFullPage(true);
    printer.setDocName(listings::listingName(kind));
}

// Returns false only when QPainter cannot begin on the printer, for example an offline or
// unreachable device. In that case the operator has already been told, naming both the listing and
// the printer.
bool paintOn(QPrinter& printer, QWidget* parent, MessageBoxes& boxes, ListingKind kind,
             const store::WorkingTables& tables, const listings::ListingFill& fill)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        boxes.inform(parent, QString(), texts::kPrintFailed.arg(listings::listingName(kind), printer.printerName()));
        return false;
    }
    // The painting is bracketed by begin and end, so the print job is closed once paintListing
    // returns.
    listings::paintListing(painter, printer, kind, tables, fill);
    painter.end();
    return true;
}

// "PDF…" of the preview: the listing alone into a file the operator names.
void saveAsPdf(QWidget* parent, MessageBoxes& boxes, ListingKind kind, const store::WorkingTables& tables,
               const listings::ListingFill& fill)
{
    const QString name = listings::listingName(kind);
    // The suggested file lies in the home folder and is named after the listing, so a listing
    // called X is offered as X.pdf.
    QFileDialog dialog(parent, texts::kSavePdfHint, QDir::home().filePath(name + QStringLiteral(".pdf")),
                       texts::kPdfFilter);
    dialog.setObjectName(QStringLiteral("PdfFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog); // the same dialog everywhere, and one tests can drive
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Cancelling the dialog, or accepting it with no file, ends the action without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Only this one listing kind goes into the file, painted from the same tables and fill as the
    // preview.
    const Status written = listings::writePdf(dialog.selectedFiles().constFirst(), {kind}, tables, fill);
    if (!written)
        boxes.inform(parent, QString(), written.message());
}

void showPreview(QWidget* parent, MessageBoxes& boxes, ListingKind kind, const store::WorkingTables& tables,
                 const listings::ListingFill& fill)
{
    // HighResolution makes the printer work at the device's full resolution rather than screen
    // resolution.
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, kind);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("ListingPreview"));
    dialog.setWindowTitle(listings::listingName(kind));
    // Painted for the preview, and again for the printer when the operator prints from it.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        (void)paintOn(*target, &dialog, boxes, kind, tables, fill);
    });
    // The action is parented to the dialog, so it is deleted together with the dialog. The lambdas
    // capture locals by reference, which holds because exec below blocks until the dialog closes.
    auto* pdf = new QAction(texts::kSavePdf, &dialog);
    pdf->setObjectName(QStringLiteral("SavePdfAction"));
    pdf->setToolTip(texts::kSavePdfHint);
    QObject::connect(pdf, &QAction::triggered, &dialog, [&] { saveAsPdf(&dialog, boxes, kind, tables, fill); });
    // The action is only added when the preview has a toolbar; findChild returns the first
    // QToolBar it finds.
    if (auto* toolBar = dialog.findChild<QToolBar*>()) {
        toolBar->addSeparator();
        toolBar->addAction(pdf);
    }
    dialog.exec();
}

bool printOnDefaultPrinter(QWidget* parent, MessageBoxes& boxes, ListingKind kind, const store::WorkingTables& tables,
                           const listings::ListingFill& fill)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        boxes.inform(parent, QString(), texts::kNoDefaultPrinter);
        return false;
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    preparePrinter(printer, kind);
    return paintOn(printer, parent, boxes, kind, tables, fill);
}

} // namespace

// With preview the result is always true: a failed print from inside the preview has already been
// reported there and does not stop the run.
bool outputListing(QWidget* parent, MessageBoxes& boxes, ListingKind kind, const store::WorkingTables& tables,
                   const listings::ListingFill& fill, bool preview)
{
    if (!preview)
        return printOnDefaultPrinter(parent, boxes, kind, tables, fill);
    showPreview(parent, boxes, kind, tables, fill);
    return true;
}

} // namespace tw::ui
