// The bench pictures as the program loads them from its resources: each one parses cleanly,
// has the proportions the layout stretches it to, fills its rectangle, leaves the bench showing
// around an instrument's outline, and has something solid under every point a wire is drawn to.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>
#include <memory>
#include <utility>

namespace {

using Points = QList<QPointF>;

// Messages Qt prints while a picture is parsed and drawn (unsupported elements and the like).
QStringList capturedMessages;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages << message;
}

struct Loaded {
    std::unique_ptr<QSvgRenderer> renderer;
    QStringList messages;
};

Loaded load(const QString& file)
{
    capturedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    Loaded loaded;
    loaded.renderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/images/") + file);
    if (loaded.renderer->isValid()) {
        QImage probe(64, 64, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        QPainter painter(&probe);
        loaded.renderer->render(&painter);
    }
    qInstallMessageHandler(previous);
    loaded.messages = capturedMessages;
    return loaded;
}

QImage render(QSvgRenderer& renderer, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

double opaqueShare(const QImage& image)
{
    qint64 opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128)
                ++opaque;
    return double(opaque) / (qint64(image.width()) * image.height());
}

// The pixel under a point given in picture units (the viewBox), for a picture of `box` units.
QPoint pixelAt(const QImage& image, const QSizeF& box, const QPointF& unit)
{
    const int x = int(std::floor(unit.x() * image.width() / box.width()));
    const int y = int(std::floor(unit.y() * image.height() / box.height()));
    return {qBound(0, x, image.width() - 1), qBound(0, y, image.height() - 1)};
}

int alphaAt(const QImage& image, const QSizeF& box, const QPointF& unit)
{
    return qAlpha(image.pixel(pixelAt(image, box, unit)));
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void drawnWithWhatQtSvgSupports_data();
    void drawnWithWhatQtSvgSupports();
    void switchThrowsDifferOnlyInTheBlades();
    void voltammeterLeavesAPlainDarkRecessForTheReadout();
    void lampSurroundIsTheSourcePanelColour();
};

void TestArtwork::picture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("transparentSurround");
    QTest::addColumn<double>("minCover");
    QTest::addColumn<Points>("terminals"); // fractions of width and height
    QTest::addColumn<QStringList>("posts"); // the element drawn as the post of each terminal
    QTest::addColumn<Points>("outside");   // picture units that must stay see-through

    const Points switchPosts{{0.45, 0.15}, {0.47, 0.85}, {0.95, 0.15}, {0.95, 0.85}};
    const QStringList switchPostIds{"terminal-supply-1", "terminal-supply-2", "terminal-coil-1", "terminal-coil-2"};
    // Corners, and the open strip at x = 190 where the coil-circuit wire passes the switch.
    const Points switchOutside{{0.5, 0.5}, {199.5, 0.5}, {199.5, 129.5}, {0.5, 129.5}, {190, 65}};

    // The instruments with words on them come twice: as drawn, and as the build makes them
    // anew with the words in English.
    for (const auto& [language, suffix] : {std::pair{"", ".svg"}, std::pair{", English", ".en.svg"}}) {
        QTest::newRow(qPrintable(QStringLiteral("power source") + language))
            << QStringLiteral("source") + suffix << 200 << 96 << true << 0.95 << Points{{0.77, 0.78}, {0.84, 0.78}}
            << QStringList{"terminal-minus", "terminal-plus"}
            << Points{{0.5, 0.5}, {199.5, 0.5}, {199.5, 95.5}, {0.5, 95.5}};
        QTest::newRow(qPrintable(QStringLiteral("voltammeter") + language))
            << QStringLiteral("voltammeter") + suffix << 300 << 386 << true << 0.95
            << Points{{0.08, 0.08}, {0.88, 0.08}} << QStringList{"terminal-minus", "terminal-plus"}
            << Points{{0.5, 0.5}, {299.5, 0.5}, {299.5, 385.5}, {0.5, 385.5}};
    }
    QTest::newRow("rheostat") << "rheostat.svg" << 200 << 76 << true << 0.55
                              << Points{{0.04, 0.13}, {0.14, 0.78}}
                              << QStringList{"terminal-rail", "terminal-winding"}
                              << Points{{0.5, 0.5}, {199.5, 75.5}, {100, 65}, {60, 75}};
    QTest::newRow("switch thrown right") << "switch-right.svg" << 200 << 130 << true << 0.8 << switchPosts
                                         << switchPostIds << switchOutside;
    QTest::newRow("switch thrown left") << "switch-left.svg" << 200 << 130 << true << 0.8 << switchPosts
                                        << switchPostIds << switchOutside;
    QTest::newRow("pilot lamp") << "lamp.svg" << 20 << 20 << false << 0.99 << Points{} << QStringList{}
                                << Points{};
    QTest::newRow("icon") << "icon.svg" << 256 << 256 << false << 0.85 << Points{} << QStringList{} << Points{};
    QTest::newRow("authors emblem") << "authors.svg" << 150 << 180 << false << 0.9 << Points{} << QStringList{}
                                    << Points{};
}

void TestArtwork::picture()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, transparentSurround);
    QFETCH(double, minCover);
    QFETCH(Points, terminals);
    QFETCH(QStringList, posts);
    QFETCH(Points, outside);
    QCOMPARE(posts.size(), terminals.size());

    Loaded loaded = load(file);
    QSvgRenderer& renderer = *loaded.renderer;
    QVERIFY2(renderer.isValid(), qPrintable(file));
    QVERIFY2(loaded.messages.isEmpty(), qPrintable(loaded.messages.join(QLatin1Char('\n'))));
    QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, width, height));
    // Pictures drawn unstretched (the authors window) come out at this size.
    QCOMPARE(renderer.defaultSize(), QSize(width, height));

    // Each post is drawn centred on its wire end, whatever the picture around it.
    for (qsizetype i = 0; i < posts.size(); ++i) {
        QVERIFY2(renderer.elementExists(posts[i]), qPrintable(file + QLatin1Char(' ') + posts[i]));
        const QRectF bounds = renderer.transformForElement(posts[i]).mapRect(renderer.boundsOnElement(posts[i]));
        const QPointF wireEnd(terminals[i].x() * width, terminals[i].y() * height);
        const QPointF offset = bounds.center() - wireEnd;
        QVERIFY2(std::hypot(offset.x(), offset.y()) < 0.25,
                 qPrintable(QStringLiteral("%1 %2 is centred on %3,%4, the wire ends at %5,%6")
                                .arg(file, posts[i])
                                .arg(bounds.center().x())
                                .arg(bounds.center().y())
                                .arg(wireEnd.x())
                                .arg(wireEnd.y())));
        QVERIFY2(bounds.width() >= 6 && bounds.height() >= 6, qPrintable(posts[i] + QStringLiteral(" is too small")));
    }

    const QSizeF box(width, height);
    const QList<QSize> sizes{QSize(qRound(width * 0.8), qRound(height * 0.8)), QSize(width * 2, height * 2)};
    for (const QSize& size : sizes) {
        const QImage image = render(renderer, size);
        const QByteArray where = QStringLiteral("%1 at %2x%3").arg(file).arg(size.width()).arg(size.height()).toUtf8();

        const double cover = opaqueShare(image);
        QVERIFY2(cover > minCover, (where + " covers only " + QByteArray::number(cover, 'f', 3)).constData());

        if (transparentSurround) {
            for (const QPointF& unit : outside)
                QVERIFY2(alphaAt(image, box, unit) == 0,
                         (where + " is not see-through at " + QByteArray::number(unit.x()) + ","
                          + QByteArray::number(unit.y()))
                             .constData());
        }

        // A wire end lands on a post: solid at the point and all round it.
        for (const QPointF& fraction : terminals) {
            const QPointF centre(fraction.x() * width, fraction.y() * height);
            const Points around{centre,
                                centre + QPointF(2.5, 0),
                                centre - QPointF(2.5, 0),
                                centre + QPointF(0, 2.5),
                                centre - QPointF(0, 2.5)};
            for (const QPointF& unit : around)
                QVERIFY2(alphaAt(image, box, unit) == 255,
                         (where + " has no post under " + QByteArray::number(unit.x()) + ","
                          + QByteArray::number(unit.y()))
                             .constData());
        }
    }
}

void TestArtwork::drawnWithWhatQtSvgSupports_data()
{
    QTest::addColumn<QString>("file");
    for (const char* file : {"source.svg", "rheostat.svg", "voltammeter.svg", "switch-right.svg", "switch-left.svg",
                             "lamp.svg", "icon.svg", "authors.svg", "source.en.svg", "voltammeter.en.svg"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// SVG Tiny as QtSvg draws it: presentation attributes rather than style sheets, nothing that
// QtSvg leaves out or draws differently (filters, masks, patterns, embedded pictures), and
// only the Liberation faces, which the program carries or every desktop with it has.
void TestArtwork::drawnWithWhatQtSvgSupports()
{
    QFETCH(QString, file);
    QFile source(QStringLiteral(":/images/") + file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(source.readAll());
    for (const char* banned : {"<style", " style=", "<filter", "filter=", "<mask", "mask=", "<pattern", "<image",
                               "<foreignObject", "<script", "<clipPath", "<symbol"})
        QVERIFY2(!text.contains(QLatin1String(banned)), banned);

    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    for (auto match = family.globalMatch(text); match.hasNext();) {
        const QString face = match.next().captured(1);
        QVERIFY2(face == QLatin1String("Liberation Serif") || face == QLatin1String("Liberation Sans"),
                 qPrintable(face));
    }
}

// The two throws are one drawing: only the blade group may move, so the posts, clips and base
// stay put on the bench when the student throws the switch.
void TestArtwork::switchThrowsDifferOnlyInTheBlades()
{
    Loaded right = load(QStringLiteral("switch-right.svg"));
    Loaded left = load(QStringLiteral("switch-left.svg"));
    QVERIFY(right.renderer->isValid());
    QVERIFY(left.renderer->isValid());

    const QSize size(400, 260);
    const QImage a = render(*right.renderer, size);
    const QImage b = render(*left.renderer, size);
    // Where the blades, their cross-bar, handle and shadows can be, in picture units.
    const QRectF bladeZone(24, 32, 140, 70);
    const double scale = size.width() / 200.0;

    int differInside = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inside = bladeZone.contains(QPointF((x + 0.5) / scale, (y + 0.5) / scale));
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            QVERIFY2(inside, qPrintable(QStringLiteral("the throws differ outside the blades at pixel %1,%2")
                                            .arg(x)
                                            .arg(y)));
            ++differInside;
        }
    }
    QVERIFY2(differInside > 1000, "the two throws look the same");

    // Each throw has its handle on its own side: dark knob over the clips it closes.
    const auto luminance = [](QRgb p) { return qGray(p); };
    QVERIFY(luminance(a.pixel(int(134 * scale), int(65 * scale))) < 80);
    QVERIFY(luminance(b.pixel(int(50 * scale), int(65 * scale))) < 80);
    QVERIFY(luminance(a.pixel(int(50 * scale), int(65 * scale))) > 80);
    QVERIFY(luminance(b.pixel(int(134 * scale), int(65 * scale))) > 80);
}

// The digital ammeter box is laid over the voltammeter's face: the picture keeps that place
// flat and dark so the box looks built in, with nothing drawn there to peep out round it.
void TestArtwork::voltammeterLeavesAPlainDarkRecessForTheReadout()
{
    Loaded loaded = load(QStringLiteral("voltammeter.svg"));
    QVERIFY(loaded.renderer->isValid());
    const QSize size(300, 386);
    const QImage image = render(*loaded.renderer, size);

    const double top = 0.60 * 386;
    const double bottom = top + 25.0 / 205.0 * 386;
    const double halfWidth = 30.0 / 160.0 * 300;
    int darkest = 255;
    int lightest = 0;
    for (int y = int(std::ceil(top)); y < int(bottom); ++y) {
        for (int x = int(std::ceil(150 - halfWidth)); x < int(150 + halfWidth); ++x) {
            const QRgb p = image.pixel(x, y);
            QCOMPARE(qAlpha(p), 255);
            darkest = qMin(darkest, qGray(p));
            lightest = qMax(lightest, qGray(p));
        }
    }
    QVERIFY2(lightest < 70, qPrintable(QStringLiteral("recess too light: %1").arg(lightest)));
    QVERIFY2(lightest - darkest <= 12, qPrintable(QStringLiteral("recess not plain: %1..%2").arg(darkest).arg(lightest)));
}

// The lit lamp is laid on the source's panel: its surround must be the panel's own khaki.
void TestArtwork::lampSurroundIsTheSourcePanelColour()
{
    Loaded lamp = load(QStringLiteral("lamp.svg"));
    Loaded source = load(QStringLiteral("source.svg"));
    QVERIFY(lamp.renderer->isValid());
    QVERIFY(source.renderer->isValid());

    const QImage lampImage = render(*lamp.renderer, QSize(20, 20));
    const QImage sourceImage = render(*source.renderer, QSize(200, 96));
    // The place on the panel the window gives the lamp (the picture units of 40…60, 19…39).
    const QColor panel = sourceImage.pixelColor(42, 21);
    const QColor surround = lampImage.pixelColor(0, 0);
    QCOMPARE(panel.alpha(), 255);
    QCOMPARE(surround.alpha(), 255);
    QVERIFY2(qAbs(panel.red() - surround.red()) <= 3 && qAbs(panel.green() - surround.green()) <= 3
                 && qAbs(panel.blue() - surround.blue()) <= 3,
             qPrintable(QStringLiteral("panel %1, lamp surround %2").arg(panel.name(), surround.name())));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
