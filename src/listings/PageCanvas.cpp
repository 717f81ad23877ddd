/*
 * Turns millimetre layout into painting on a paged device. The constructor derives a
 * dots-per-millimetre factor from the device's vertical logical DPI and places the drawing area on
 * an A4 sheet inside the given margins, with the cursor y at its top. Measuring methods build font
 * metrics on the device, so widths and line heights match what gets painted. Painting methods set
 * the font or pen before each draw, so only y and the page count carry from call to call.
 */
#include "listings/PageCanvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace tw::listings {

namespace {

// Dividing the DPI by this gives dots per millimetre, e.g. 300 DPI gives about 11.81.
constexpr double kMmPerInch = 25.4;
// The area is always laid out on A4, whatever page size the device has.
constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;

} // namespace

// Only the vertical DPI is used, so horizontal lengths assume dots as wide as they are tall.
PageCanvas::PageCanvas(QPainter& painter, QPagedPaintDevice& device, const QMarginsF& marginsMm)
    : m_painter(painter), m_device(device), m_dotsPerMm(device.logicalDpiY() / kMmPerInch)
{
    // Example: 20 mm margins all round give an area 170 by 257 mm, starting 20 mm in from the
    // top-left corner.
    m_area = QRectF(mm(marginsMm.left()), mm(marginsMm.top()), mm(kA4WidthMm - marginsMm.left() - marginsMm.right()),
                    mm(kA4HeightMm - marginsMm.top() - marginsMm.bottom()));
    y = m_area.top();
}

QFont PageCanvas::font(double points, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

double PageCanvas::lineHeight(const QFont& font) const
{
    return QFontMetricsF(font, &m_device).lineSpacing();
}

// Chooses word wrapping unless some blank-separated word alone is wider than the width, in which
// case the text may break anywhere.
int PageCanvas::wrapping(const QString& text, const QFont& font, double width) const
{
    const QFontMetricsF metrics(font, &m_device);
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > width)
            return Qt::TextWrapAnywhere; // else the word would run out of its column
    return Qt::TextWordWrap;
}

// Measures the wrapped text in a box of near-unlimited height and divides by the line spacing,
// rounding to nearest; empty text still counts as one line.
int PageCanvas::linesFor(const QString& text, const QFont& font, double width) const
{
    const QRectF needed =
        QFontMetricsF(font, &m_device).boundingRect(QRectF(0, 0, width, 1e6), wrapping(text, font, width), text);
    return std::max(1, int(needed.height() / lineHeight(font) + 0.5));
}

double PageCanvas::widthOf(const QString& text, const QFont& font) const
{
    return QFontMetricsF(font, &m_device).horizontalAdvance(text);
}

// Scales the size by width/needed with 2% to spare, e.g. 8 pt text needing 120 units in 100
// becomes 8*100/120*0.98, about 6.53 pt.
QFont PageCanvas::fitted(const QString& text, const QFont& font, double width) const
{
    const double needed = widthOf(text, font);
    if (needed <= width || needed <= 0)
        return font;
    QFont smaller = font;
    smaller.setPointSizeF(font.pointSizeF() * width / needed * 0.98);
    return smaller;
}

void PageCanvas::text(const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align, bool wrap)
{
    m_painter.setFont(font);
    // Without wrap only the alignment is passed, so the text stays on one line.
    m_painter.drawText(box, int(align) | (wrap ? wrapping(text, font, box.width()) : 0), text);
}

void PageCanvas::frame(const QRectF& box)
{
    m_painter.setPen(QPen(Qt::black, mm(0.2)));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(box);
}

void PageCanvas::line(double x1, double y1, double x2, double y2)
{
    m_painter.setPen(QPen(Qt::black, mm(0.2)));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// Each piece has its own font and a box 1 mm wider than its text; the next starts one blank
// further on. The cursor drops by the tallest line spacing met, and not at all for no pieces.
void PageCanvas::pieces(std::initializer_list<Piece> parts, double points)
{
    double x = left();
    double height = 0;
    for (const Piece& part : parts) {
        const QFont f = font(points, part.bold);
        const QFontMetricsF metrics(f, &m_device);
        const double w = metrics.horizontalAdvance(part.text);
        text(QRectF(x, y, w + mm(1), metrics.lineSpacing()), part.text, f, Qt::AlignLeft | Qt::AlignVCenter);
        x += w + metrics.horizontalAdvance(u' ');
        height = std::max(height, metrics.lineSpacing());
    }
    y += height;
}

void PageCanvas::rightAligned(const QString& line, double points)
{
    const QFont f = font(points);
    text(QRectF(left(), y, width(), lineHeight(f)), line, f, Qt::AlignRight | Qt::AlignVCenter);
}

void PageCanvas::newPage()
{
    m_device.newPage();
    ++m_page;
    y = m_area.top();
}

} // namespace tw::listings
