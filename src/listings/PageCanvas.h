#pragma once

#include <QFont>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <initializer_list>

class QPainter;
class QPagedPaintDevice;

namespace tw::listings {

// A piece of a heading line: bold or not.
struct Piece
{
    QString text;
    bool bold = false;
};

// The page a listing paints on: lengths in millimetres turned into device units, the area
// inside the listing's margins, the line being painted and the page number.
class PageCanvas
{
public:
    PageCanvas(QPainter& painter, QPagedPaintDevice& device, const QMarginsF& marginsMm);

    double mm(double length) const { return length * m_dotsPerMm; }
    double left() const { return m_area.left(); }
    double right() const { return m_area.right(); }
    double width() const { return m_area.width(); }
    double bottom() const { return m_area.bottom(); }
    int page() const { return m_page; }

    // Arial, as metric-compatible Liberation Sans.
    static QFont font(double points, bool bold = false);
    double lineHeight(const QFont& font) const;
    // Lines the text takes in the width when it wraps at blanks (and inside a word too long for
    // a line of its own).
    int linesFor(const QString& text, const QFont& font, double width) const;
    double widthOf(const QString& text, const QFont& font) const;
    // The font, made smaller when it needs to be for the text to fit the width on one line.
    QFont fitted(const QString& text, const QFont& font, double width) const;

    void text(const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align, bool wrap = false);
    void frame(const QRectF& box);
    void line(double x1, double y1, double x2, double y2);
    // Pieces side by side from the left edge at the current line, a blank apart; the line
    // then moves down by one line of the font.
    void pieces(std::initializer_list<Piece> parts, double points);
    // Text on the current line at the right edge, without moving down.
    void rightAligned(const QString& text, double points);

    double y = 0; // top of the next line
    void skip(double lengthMm) { y += mm(lengthMm); }
    // The next page; its first line at the top margin.
    void newPage();

private:
    int wrapping(const QString& text, const QFont& font, double width) const;

    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    double m_dotsPerMm;
    QRectF m_area;
    int m_page = 1;
};

} // namespace tw::listings
