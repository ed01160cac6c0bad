/*
 * Carries a report's <svg> pictures through Qt's rich text as objects this class draws. setReport
 * swaps each <svg> element for a private-use placeholder character, keeping its bytes in pictures_
 * and its size. It then sets the HTML and replaces each placeholder with an object replacement
 * character whose format holds the picture's index and size. Layout asks intrinsicSize for that
 * size. drawObject re-reads the stored SVG and paints its lines, circles and text.
 */
#include "forms/qt/report_pictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QFontMetricsF>
#include <QXmlStreamReader>
#include <QTextCursor>
#include <QTextDocument>

namespace forms::qt {

namespace {

// setReport writes this object type and these two properties on each replacement character;
// intrinsicSize and drawObject read them back.
constexpr int pictureObject = QTextFormat::UserObject + 1;
constexpr int pictureIndex = QTextFormat::UserProperty + 1;
constexpr int pictureSize = QTextFormat::UserProperty + 2;

// A character of the private use area that stands for picture `index` while the HTML is read.
QChar placeholder(int index)
{
    // Picture 3, for example, stands in as U+E003.
    return QChar(0xE000 + index);
}

// The picture's size in points, from its width="…pt" and height="…pt".
QSizeF sizeOf(const QString& svg)
{
    static const QRegularExpression width(QStringLiteral("\\swidth=\"([0-9.]+)pt\""));
    static const QRegularExpression height(QStringLiteral("\\sheight=\"([0-9.]+)pt\""));
    // Only the opening tag, up to the first '>', is searched, so nested elements' widths are never
    // read; a missing attribute yields 0.
    const QString head = svg.left(svg.indexOf('>'));
    return {width.match(head).captured(1).toDouble(), height.match(head).captured(1).toDouble()};
}

} // namespace

void ReportPictures::setReport(QTextDocument& document, const QString& html)
{
    // The lazy match ends each element at the nearest </svg>, and the option lets it span line
    // breaks.
    static const QRegularExpression svgElement(QStringLiteral("<svg\\b.*?</svg>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QString text;
    std::vector<QSizeF> sizes;
    qsizetype from = 0;
    for (auto match = svgElement.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // Copies the HTML between the previous element's end and this one's start.
        text += html.mid(from, found.capturedStart() - from);
        text += placeholder(int(pictures_.size()));
        pictures_.push_back(found.captured().toUtf8());
        sizes.push_back(sizeOf(found.captured()));
        from = found.capturedEnd();
    }
    text += html.mid(from);
    // From here the layout sends objects of type pictureObject to this object's intrinsicSize and
    // drawObject.
    document.documentLayout()->registerHandler(pictureObject, this);
    document.setHtml(text);
    for (int index = 0; index < int(pictures_.size()); ++index) {
        QTextCursor at = document.find(QString(placeholder(index)));
        // A placeholder that does not survive as document text is not found, and its picture is
        // left out.
        if (at.isNull())
            continue;
        QTextCharFormat picture;
        picture.setObjectType(pictureObject);
        picture.setProperty(pictureIndex, index);
        picture.setProperty(pictureSize, sizes[std::size_t(index)]);
        // The cursor selects the placeholder, so inserting replaces it with the object character.
        at.insertText(QString(QChar::ObjectReplacementCharacter), picture);
    }
}

QSizeF ReportPictures::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    return format.property(pictureSize).toSizeF();
}

void ReportPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format)
{
    const int index = format.property(pictureIndex).toInt();
    // An index that pictures_ does not hold draws nothing.
    if (index < 0 || index >= int(pictures_.size()))
        return;
    QXmlStreamReader svg(pictures_[std::size_t(index)]);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("sans-serif"));
    const auto number = [&svg](const char* name) { return svg.attributes().value(QLatin1String(name)).toDouble(); };
    const auto colour = [&svg](const char* name) { return QColor(svg.attributes().value(QLatin1String(name))); };
    // The loop reads on past end elements until the whole stream is consumed, acting only on start
    // elements.
    while (svg.readNextStartElement() || !svg.atEnd()) {
        if (!svg.isStartElement())
            continue;
        const auto name = svg.name();
        if (name == QLatin1String("svg")) {
            const QStringList box = svg.attributes().value(QLatin1String("viewBox")).toString().split(' ');
            // Maps the box's width and height onto rect with the origin at rect's top-left: a box
            // 100 wide in a rect 200 wide scales by 2.
            if (box.size() == 4 && box[2].toDouble() > 0 && box[3].toDouble() > 0) {
                painter->translate(rect.topLeft());
                painter->scale(rect.width() / box[2].toDouble(), rect.height() / box[3].toDouble());
            }
            // The font size comes from the <svg> element and is at least 1 pixel.
            font.setPixelSize(std::max(1, int(number("font-size"))));
            painter->setFont(font);
        } else if (name == QLatin1String("line")) {
            painter->setPen(QPen(colour("stroke"), number("stroke-width"), Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(QPointF(number("x1"), number("y1")), QPointF(number("x2"), number("y2")));
        } else if (name == QLatin1String("circle")) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour("fill"));
            const double r = number("r");
            painter->drawEllipse(QPointF(number("cx"), number("cy")), r, r);
        } else if (name == QLatin1String("text")) {
            const QString anchor = svg.attributes().value(QLatin1String("text-anchor")).toString();
            const QPointF at(number("x"), number("y"));
            // This consumes the element up to its end tag.
            const QString words = svg.readElementText();
            const double width = QFontMetricsF(font).horizontalAdvance(words);
            // A word 40 units wide with anchor "middle" starts 20 units left of x.
            const double shift = anchor == QLatin1String("middle") ? width / 2 : anchor == QLatin1String("end") ? width : 0;
            painter->setPen(Qt::black);
            painter->drawText(at - QPointF(shift, 0), words);
        }
    }
    painter->restore();
}

} // namespace forms::qt
