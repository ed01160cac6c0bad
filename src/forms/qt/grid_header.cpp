/*
 * Paints a horizontal header whose headings can carry subscript marks. A section whose model gives
 * text under markedRole is laid out as a small rich-text document. That document is drawn centred
 * over the style's empty header frame, and the section's size hint comes from the same layout.
 * Sections without marked text fall back to Qt's plain drawing and sizing.
 */
#include "forms/qt/grid_header.h"

#include "forms/typeset.h"

#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace forms::qt {

namespace {

// The heading laid out as a one-line document in the header's font.
void layOut(QTextDocument& document, const QString& marked, const QFont& font)
{
    document.setDefaultFont(font);
    // With no margin, the document's size is the text's own, so the centring and the size hint
    // measure only the heading.
    document.setDocumentMargin(0);
    QTextCursor cursor(&document);
    for (const TextRun& run : subscriptRuns(marked.toStdString())) {
        QTextCharFormat format;
        if (run.subscript)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        cursor.insertText(QString::fromStdString(run.text), format);
    }
}

} // namespace

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionResizeMode(QHeaderView::Stretch);
    // A per-section mode needs its section to exist, so the first column is set to fit its content
    // whenever the column count becomes nonzero.
    connect(this, &QHeaderView::sectionCountChanged, this, [this](int, int count) {
        if (count > 0)
            setSectionResizeMode(0, QHeaderView::ResizeToContents);
    });
}

// The header's frame and background as the style draws them, then the heading set with its
// subscripts in the middle.
void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QString marked = model()->headerData(logicalIndex, orientation(), markedRole).toString();
    if (marked.isEmpty()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // The style draws only the frame and background here; the heading itself comes from the
    // document.
    option.text.clear();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    QTextDocument document;
    layOut(document, marked, font());
    const QSizeF size = document.size();
    painter->save();
    // The heading is centred in the section: for example, a 100-pixel section and a 40-pixel
    // heading give an offset of (100 - 40) / 2 = 30.
    painter->translate(rect.left() + (rect.width() - size.width()) / 2, rect.top() + (rect.height() - size.height()) / 2);
    painter->setClipRect(QRectF(QPointF(0, 0), size));
    document.drawContents(painter);
    painter->restore();
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QSize plain = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString marked = model()->headerData(logicalIndex, orientation(), markedRole).toString();
    if (marked.isEmpty())
        return plain;
    QTextDocument document;
    layOut(document, marked, font());
    // The section is sized for the marked heading plus 8 pixels across and 4 down, but never
    // smaller than Qt's own hint.
    return plain.expandedTo(QSize(int(std::ceil(document.size().width())) + 8, int(std::ceil(document.size().height())) + 4));
}

} // namespace forms::qt
