// A grid's row of column headings on Qt: each heading set with its subscripts (forms/typeset.h),
// which a plain header cannot show, the number column as narrow as its content and the others
// sharing the rest of the width.
#pragma once

#include <QHeaderView>

namespace forms::qt {

class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent);
    // The role of a heading's text with its marks; the display role holds the plain text, which
    // assistive technology reads.
    static constexpr int markedRole = Qt::UserRole + 1;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace forms::qt
