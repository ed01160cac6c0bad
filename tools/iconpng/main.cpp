// iconpng: renders the program's SVG icon to a square PNG of a given size, for the
// desktop's icon theme.
//
// Usage: iconpng <icon.svg> <output.png> <size>
//
// Exit status: 0 on success, 1 for wrong usage, 2 when the SVG cannot be read,
// 3 when the PNG cannot be written.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

// Renders the icon over a transparent square of the asked size and saves it as PNG.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool sizeOk = false;
    const int size = arguments.size() == 4 ? arguments.at(3).toInt(&sizeOk) : 0;
    if (!sizeOk || size <= 0) {
        std::fprintf(stderr, "usage: iconpng <icon.svg> <output.png> <size>\n");
        return 1;
    }

    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "iconpng: cannot read %s\n", qPrintable(arguments.at(1)));
        return 2;
    }

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();

    if (!image.save(arguments.at(2), "PNG")) {
        std::fprintf(stderr, "iconpng: cannot write %s\n", qPrintable(arguments.at(2)));
        return 3;
    }
    return 0;
}
