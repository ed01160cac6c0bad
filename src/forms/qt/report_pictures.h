// The printed report's pictures on Qt: each <svg> element of a report's HTML is drawn as vector
// shapes through the painter the report is printed with, at the printer's own resolution, where
// Qt's rich text would take only a picture of pixels. The pictures a report has are drawings of
// lines, circles and words (<line>, <circle>, <text> with its text-anchor); the words stay words
// on the page, which a PDF reader finds and copies.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTextObjectInterface>

#include <vector>

class QTextDocument;

namespace forms::qt {

class ReportPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Gives `document` the report `html`, its <svg> elements (each with its width and height in
    // points) as pictures that this object draws while it lives.
    void setReport(QTextDocument& document, const QString& html);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    std::vector<QByteArray> pictures_;
};

} // namespace forms::qt
