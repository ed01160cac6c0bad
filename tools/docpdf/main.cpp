// docpdf: renders a course document written in Markdown to an A4 PDF.
//
// Usage: docpdf <input.md> <output.pdf> <fonts-dir> [image-search-dir]
//        docpdf <input.md> <output.html> <fonts-dir> [image-search-dir]
//
// An output named .html is the same document as a web page for a screen reader (writeHtml).
//
// The fonts directory must hold the bundled LiberationSerif-*.ttf files.
// They are registered with the application and the system fonts are
// hidden, so that the Cyrillic text is typeset with the same font on every
// machine; a character that font lacks is an error.
//
// The Markdown is read with Qt's GitHub dialect (tables, inline <sub> and
// <sup>).  Block quotes are used for displayed formulas and are centred.
// Relative image paths are looked up next to the input file and in the
// optional image search directory; an image that cannot be found is left
// out with a warning.  Pages are numbered at the foot.
//
// Exit status: 0 on success, 1 for wrong usage, 2 when the input cannot be
// read, 3 when the fonts are missing, 4 when the output cannot be written,
// 5 for characters outside the font.  The PDF is written atomically: on any
// failure no partial output is left behind.

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTemporaryDir>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

enum ExitCode {
    ExitOk = 0,
    ExitUsage = 1,
    ExitInput = 2,
    ExitFonts = 3,
    ExitOutput = 4,
    ExitGlyphs = 5,
};

const char *const kFontFamily = "Liberation Serif";
constexpr qreal kBodyPointSize = 11.0;
constexpr int kResolution = 300; // dots per inch of the PDF's device space

// Page margins, millimetres.
constexpr qreal kMarginLeft = 22.0;
constexpr qreal kMarginRight = 18.0;
constexpr qreal kMarginTop = 18.0;
constexpr qreal kMarginBottom = 14.0;
// Space reserved at the bottom of the text area for the page number, mm.
constexpr qreal kFooterHeight = 9.0;

void warn(const QString &message)
{
    std::fprintf(stderr, "docpdf: %s\n", qPrintable(message));
}

qreal mmToDevice(qreal mm)
{
    return mm / 25.4 * kResolution;
}

// Lengths in text formats (borders, padding, image sizes) are given in
// 96 dpi pixels; the layout scales them to the paint device.
qreal mmToCss(qreal mm)
{
    return mm / 25.4 * 96.0;
}

bool registerFonts(const QString &fontsDir)
{
    const QDir dir(fontsDir);
    const QStringList files =
        dir.entryList({QStringLiteral("LiberationSerif-*.ttf")}, QDir::Files, QDir::Name);
    bool regular = false;
    for (const QString &file : files) {
        const QString path = dir.filePath(file);
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            warn(QStringLiteral("cannot load font %1").arg(path));
            continue;
        }
        if (file.compare(QStringLiteral("LiberationSerif-Regular.ttf"), Qt::CaseInsensitive) == 0
            && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(kFontFamily)))
            regular = true;
    }
    if (!regular)
        warn(QStringLiteral("no usable LiberationSerif-Regular.ttf in %1").arg(fontsDir));
    return regular;
}

bool readUtf8(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder decode(QStringDecoder::Utf8);
    *text = decode(bytes);
    if (decode.hasError()) {
        warn(QStringLiteral("%1 is not valid UTF-8").arg(path));
        return false;
    }
    return true;
}

QString resolveImage(const QString &name, const QStringList &searchDirs)
{
    const QUrl url(name);
    QString path = url.isLocalFile() ? url.toLocalFile() : name;
    if (QFileInfo(path).isAbsolute())
        return QFileInfo::exists(path) ? path : QString();
    for (const QString &dir : searchDirs) {
        const QString candidate = QDir(dir).filePath(path);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

// Loads every image of the document from the search directories and fits
// it into the text width.  Images that cannot be found or decoded are
// removed from the document.
void placeImages(QTextDocument *doc, const QStringList &searchDirs, qreal textWidthCss,
                 qreal maxHeightCss)
{
    struct Found {
        int position;
        QTextImageFormat format;
    };
    QList<Found> images;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            // An image fragment may hold several object characters.
            for (int i = 0; i < fragment.length(); ++i)
                images.append({fragment.position() + i, format});
        }
    }

    // Walk backwards so that removing an image does not shift the others.
    for (qsizetype i = images.size() - 1; i >= 0; --i) {
        const Found &found = images.at(i);
        QTextCursor cursor(doc);
        cursor.setPosition(found.position);
        cursor.setPosition(found.position + 1, QTextCursor::KeepAnchor);

        const QString name = found.format.name();
        const QString path = resolveImage(name, searchDirs);
        QImage image;
        if (!path.isEmpty())
            image.load(path);
        if (image.isNull()) {
            warn(QStringLiteral("image %1 not found or unreadable, left out").arg(name));
            cursor.removeSelectedText();
            // Drop the paragraph the picture stood in if nothing else is left.
            if (cursor.block().length() == 1 && cursor.block().previous().isValid()) {
                cursor.movePosition(QTextCursor::StartOfBlock);
                cursor.deletePreviousChar();
            }
            continue;
        }

        // Show the picture at its natural size for 96 dpi, but never wider
        // than the text area nor taller than most of a page.
        qreal width = image.width();
        qreal height = image.height();
        const qreal scale = std::min({1.0, textWidthCss / width, maxHeightCss / height});
        width *= scale;
        height *= scale;
        doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format = found.format;
        format.setWidth(width);
        format.setHeight(height);
        cursor.setCharFormat(format);
    }
}

void styleHeadings(QTextDocument *doc)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0)
            continue;

        qreal size = kBodyPointSize;
        qreal top = 6.0, bottom = 3.0; // points
        QColor color(0x1b, 0x36, 0x5d);
        switch (level) {
        case 1:
            size = 17.0;
            top = 0.0;
            bottom = 8.0;
            break;
        case 2:
            size = 13.5;
            top = 12.0;
            bottom = 4.0;
            break;
        case 3:
            size = 12.0;
            top = 8.0;
            bottom = 3.0;
            break;
        default:
            size = kBodyPointSize;
            color = Qt::black;
            break;
        }

        QTextBlockFormat blockFormat = block.blockFormat();
        // Margins in text formats are 96 dpi pixels; 1 pt = 4/3 px.
        blockFormat.setTopMargin(top * 4.0 / 3.0);
        blockFormat.setBottomMargin(bottom * 4.0 / 3.0);
        if (level == 1)
            blockFormat.setAlignment(Qt::AlignHCenter);
        QTextCursor(block).setBlockFormat(blockFormat);

        // The Markdown reader sizes headings with a relative size
        // adjustment, which would override an explicit point size: it is
        // removed fragment by fragment.
        struct Span {
            int position;
            int length;
            QTextCharFormat format;
        };
        QList<Span> spans;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            spans.append({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
        for (Span &span : spans) {
            span.format.clearProperty(QTextFormat::FontSizeAdjustment);
            span.format.setFontPointSize(size);
            span.format.setFontWeight(QFont::Bold);
            span.format.setForeground(color);
            QTextCursor cursor(doc);
            cursor.setPosition(span.position);
            cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(span.format);
        }
    }
}

void styleTables(QTextDocument *doc)
{
    QList<QTextFrame *> pending{doc->rootFrame()};
    while (!pending.isEmpty()) {
        QTextFrame *frame = pending.takeLast();
        const QList<QTextFrame *> children = frame->childFrames();
        for (QTextFrame *child : children)
            pending.append(child);

        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.75);
        format.setBorderBrush(Qt::black);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(mmToCss(1.2));
        format.setTopMargin(mmToCss(1.5));
        format.setBottomMargin(mmToCss(2.5));
        format.setHeaderRowCount(1);
        // Wide tables (tables of readings) span the text area; narrow ones
        // (text in columns) keep their natural width.
        const bool wide = table->columns() >= 5;
        if (wide)
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);

        // With collapsed borders every cell draws its own grid lines.
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setBorder(0.75);
                cellFormat.setBorderBrush(Qt::black);
                cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                if (row == 0)
                    cellFormat.setBackground(QColor(0xe8, 0xec, 0xf2));
                cell.setFormat(cellFormat);
                if (wide) {
                    // Columns of numbers read best centred.
                    QTextCursor cursor = cell.firstCursorPosition();
                    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    QTextBlockFormat centred;
                    centred.setAlignment(Qt::AlignHCenter);
                    cursor.mergeBlockFormat(centred);
                }
                if (row == 0) {
                    QTextCursor cursor = cell.firstCursorPosition();
                    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    QTextCharFormat bold;
                    bold.setFontWeight(QFont::Bold);
                    cursor.mergeCharFormat(bold);
                }
            }
        }
    }
}

bool holdsImage(const QTextBlock &block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            return true;
    }
    return false;
}

// Body paragraphs get a little air between them.  Block quotes hold the
// displayed formulas of the documents: they are centred on the page
// instead of being indented.  Pictures are centred as well.
void styleParagraphs(QTextDocument *doc)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0 || block.textList() != nullptr
            || QTextCursor(block).currentTable() != nullptr)
            continue;
        if (holdsImage(block)) {
            format.setAlignment(Qt::AlignHCenter);
            format.setTopMargin(mmToCss(2.0));
            format.setBottomMargin(mmToCss(3.0));
        } else if (format.intProperty(QTextFormat::BlockQuoteLevel) > 0) {
            format.setLeftMargin(0);
            format.setRightMargin(0);
            format.setIndent(0);
            format.setAlignment(Qt::AlignHCenter);
            format.setTopMargin(mmToCss(1.0));
            format.setBottomMargin(mmToCss(2.0));
            format.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
        } else {
            format.setBottomMargin(qMax(format.bottomMargin(), 4.0));
            format.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
        }
        QTextCursor(block).setBlockFormat(format);
    }
}

// A heading must not stay alone at the foot of a page: if the text that
// follows it starts on the next page, the heading is moved there too, and
// so are the headings right above it (a section's title over the title of
// its first subsection), which would otherwise be left behind alone.
void keepHeadingsWithText(QTextDocument *doc, qreal pageHeight)
{
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    for (int pass = 0; pass < 8; ++pass) {
        bool changed = false;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            if (format.headingLevel() <= 0
                || (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
                continue;
            const QTextBlock next = block.next();
            if (!next.isValid())
                continue;
            const QRectF headingRect = layout->blockBoundingRect(block);
            const QRectF nextRect = layout->blockBoundingRect(next);
            qreal nextFirstLine = nextRect.height();
            if (const QTextLayout *textLayout = next.layout(); textLayout && textLayout->lineCount() > 1)
                nextFirstLine = textLayout->lineAt(1).y() + textLayout->lineAt(1).height();
            const int headingPage = int(headingRect.top() / pageHeight);
            const int nextPage = int((nextRect.top() + nextFirstLine - 1) / pageHeight);
            if (nextPage > headingPage) {
                QTextBlock first = block;
                while (first.previous().isValid() && first.previous().blockFormat().headingLevel() > 0
                       && !(first.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
                    first = first.previous();
                format = first.blockFormat();
                format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(first).setBlockFormat(format);
                changed = true;
                break; // positions below have moved; measure again
            }
        }
        if (!changed)
            return;
        // Lay the whole document out afresh: moving a block to the next
        // page after a table otherwise leaves later blocks without lines.
        doc->markContentsDirty(0, doc->characterCount());
    }
}

// A page is drawn with every paragraph that reaches into it, the lines on
// the pages before and after included: cut off by the page's clip they are
// not seen, but they stay in the PDF's text, where a screen reader or a
// copy reads them twice. So no paragraph may reach across a page break: one
// whose lines run on to the next page is split where the page breaks (the
// part on the next page without the first line's indent, a list item's
// part without a second number), and one laid out wholly on the next page
// but still reaching back is moved there.
void keepParagraphsOnTheirPages(QTextDocument *doc, qreal pageHeight)
{
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    const auto pageOf = [pageHeight](qreal y) { return int(y / pageHeight); };
    for (int pass = 0; pass < 200; ++pass) {
        bool changed = false;
        for (QTextBlock block = doc->begin(); block.isValid() && !changed; block = block.next()) {
            const QRectF rect = layout->blockBoundingRect(block);
            const QTextLayout *text = block.layout();
            if (!text || text->lineCount() == 0 || pageOf(rect.top() + 0.5) == pageOf(rect.bottom() - 0.5))
                continue;
            int nextPageLine = 0;
            while (nextPageLine < text->lineCount()
                   && pageOf(rect.top() + text->lineAt(nextPageLine).y() + 0.5) == pageOf(rect.top() + 0.5))
                ++nextPageLine;
            QTextBlockFormat format = block.blockFormat();
            const qreal bottomMargin = format.bottomMargin();
            if (nextPageLine == 0) {
                if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                    continue;
                format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(block).setBlockFormat(format);
            } else if (nextPageLine < text->lineCount()) {
                QTextCursor split(block);
                split.setPosition(block.position() + text->lineAt(nextPageLine).textStart());
                format.setBottomMargin(0);
                split.setBlockFormat(format);
                split.insertBlock();
                QTextBlockFormat rest = format;
                rest.setTopMargin(0);
                rest.setBottomMargin(bottomMargin);
                rest.setTextIndent(0);
                rest.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                if (QTextList *list = split.block().textList()) {
                    rest.setIndent(rest.indent() + list->format().indent());
                    rest.setObjectIndex(-1);
                    list->remove(split.block());
                }
                split.setBlockFormat(rest);
            } else {
                continue; // its lines are on one page; only its spacing reaches on
            }
            changed = true;
        }
        if (!changed)
            return;
        doc->markContentsDirty(0, doc->characterCount());
    }
}

// Every character of the document must be in the bundled font: with the
// system fonts hidden, a missing one would leave a hole in the page.
bool checkGlyphs(const QTextDocument &doc)
{
    const QRawFont raw = QRawFont::fromFont(QFont{QString::fromLatin1(kFontFamily)});
    if (!raw.isValid()) {
        warn(QStringLiteral("cannot open the font %1").arg(QLatin1String(kFontFamily)));
        return false;
    }
    const QString text = doc.toPlainText();
    QList<char32_t> missing;
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (c < 0x20 || c == 0xa0 || c == 0xfffc || c == 0x2028 || c == 0x2029)
            continue;
        if (!raw.supportsCharacter(c) && !missing.contains(c))
            missing.append(c);
    }
    for (const char32_t c : missing)
        warn(QStringLiteral("character U+%1 (%2) is not in %3")
                 .arg(uint(c), 4, 16, QLatin1Char('0'))
                 .arg(QString::fromUcs4(&c, 1), QLatin1String(kFontFamily)));
    return missing.isEmpty();
}

// Confines fontconfig to the bundled fonts.  A system may carry another
// release of Liberation Serif under the same family name (older ones lack,
// for instance, the subscript digits in the bold face); which of the two
// Qt would pick is not defined, so the system fonts are hidden altogether.
// The configuration lives in a temporary directory that must outlive the
// application object.
void isolateFontconfig(const QTemporaryDir &tmp, const QString &fontsDir)
{
    if (!tmp.isValid())
        return;
    const QString confPath = tmp.filePath(QStringLiteral("fonts.conf"));
    QFile conf(confPath);
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig>\n"
                       "  <dir>%1</dir>\n"
                       "  <cachedir>%2</cachedir>\n"
                       "</fontconfig>\n")
            .arg(QDir(fontsDir).absolutePath().toHtmlEscaped(),
                 tmp.filePath(QStringLiteral("fontconfig-cache")).toHtmlEscaped());
    conf.write(xml.toUtf8());
    conf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(confPath));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.path()));
}

QString documentTitle(const QTextDocument &doc, const QString &fallback)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1)
            return block.text().simplified();
    }
    return fallback;
}

// The document as a web page, for a screen reader (a PDF made by Qt has no tags: no headings,
// lists or tables a reader can move by): its headings, lists and tables as HTML elements, the
// same text, in the language of its source (spravka1.en.md: English; spravka1.md: Russian), its
// pictures written into the page so that it stands alone.
bool writeHtml(QTextDocument *doc, const QString &inputPath, const QString &outputPath,
               const QStringList &imageDirs)
{
    doc->setMetaInformation(QTextDocument::DocumentTitle,
                            documentTitle(*doc, QFileInfo(inputPath).completeBaseName()));
    const QStringList suffixes = QFileInfo(inputPath).completeSuffix().split(QLatin1Char('.'));
    const QString language = suffixes.size() > 1 ? suffixes.first() : QStringLiteral("ru");
    QString html = doc->toHtml();
    html.replace(QStringLiteral("<html>"), QStringLiteral("<html lang=\"%1\">").arg(language));
    // A table's first row is its header (a Markdown table always has one): its cells are
    // header cells, which a screen reader names each cell of a column by.
    for (qsizetype table = html.indexOf(QLatin1String("<table")); table >= 0;
         table = html.indexOf(QLatin1String("<table"), table + 1)) {
        const qsizetype rowEnd = html.indexOf(QLatin1String("</tr>"), table);
        QString header = html.mid(table, rowEnd - table);
        header.replace(QLatin1String("<td"), QLatin1String("<th")).replace(QLatin1String("</td>"), QLatin1String("</th>"));
        html.replace(table, rowEnd - table, header);
    }
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            const QString name = it.fragment().charFormat().toImageFormat().name();
            QFile image(resolveImage(name, imageDirs));
            if (!image.open(QIODevice::ReadOnly)) {
                warn(QStringLiteral("image %1 not found or unreadable, left out").arg(name));
                continue;
            }
            html.replace(QStringLiteral("src=\"%1\"").arg(name),
                         QStringLiteral("src=\"data:image/%1;base64,%2\"")
                             .arg(QFileInfo(name).suffix().toLower(),
                                  QString::fromLatin1(image.readAll().toBase64())));
        }
    }
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(html.toUtf8()) < 0 || !output.commit()) {
        warn(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir fontconfigDir;
    if (argc >= 4)
        isolateFontconfig(fontconfigDir, QFile::decodeName(argv[3]));

    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || args.size() > 5) {
        std::fprintf(stderr,
                     "usage: docpdf <input.md> <output.pdf|output.html> <fonts-dir> [image-search-dir]\n");
        return ExitUsage;
    }
    const QString inputPath = args.at(1);
    const QString outputPath = args.at(2);
    const QString fontsDir = args.at(3);

    QString markdown;
    if (!readUtf8(inputPath, &markdown))
        return ExitInput;
    if (!registerFonts(fontsDir))
        return ExitFonts;

    QStringList imageDirs{QFileInfo(inputPath).absolutePath()};
    if (args.size() == 5)
        imageDirs.append(args.at(4));

    if (outputPath.endsWith(QLatin1String(".html"))) {
        QTextDocument doc;
        QFont font{QString::fromLatin1(kFontFamily)};
        font.setPointSizeF(kBodyPointSize + 1);
        doc.setDefaultFont(font);
        doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
        return writeHtml(&doc, inputPath, outputPath, imageDirs) ? ExitOk : ExitOutput;
    }

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) {
        warn(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
        return ExitOutput;
    }

    QPdfWriter writer(&output);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("docpdf"));

    QTextDocument doc;
    QFont bodyFont{QString::fromLatin1(kFontFamily)};
    bodyFont.setPointSizeF(kBodyPointSize);
    bodyFont.setStyleStrategy(QFont::PreferOutline);
    doc.setDefaultFont(bodyFont);
    doc.setDocumentMargin(0);
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    doc.documentLayout()->setPaintDevice(&writer);

    const QRect body = writer.pageLayout().paintRectPixels(kResolution);
    const qreal pageWidth = body.width();
    const qreal pageHeight = body.height() - mmToDevice(kFooterHeight);
    const qreal textWidthCss = mmToCss(210.0 - kMarginLeft - kMarginRight);
    const qreal maxImageHeightCss =
        0.75 * mmToCss(297.0 - kMarginTop - kMarginBottom - kFooterHeight);

    placeImages(&doc, imageDirs, textWidthCss, maxImageHeightCss);
    styleParagraphs(&doc);
    styleHeadings(&doc);
    styleTables(&doc);
    if (!checkGlyphs(doc))
        return ExitGlyphs;

    const QString title = documentTitle(doc, QFileInfo(inputPath).completeBaseName());
    doc.setMetaInformation(QTextDocument::DocumentTitle, title);
    writer.setTitle(title);

    doc.setPageSize(QSizeF(pageWidth, pageHeight));
    keepHeadingsWithText(&doc, pageHeight);
    keepParagraphsOnTheirPages(&doc, pageHeight);

    QPainter painter;
    if (!painter.begin(&writer)) {
        warn(QStringLiteral("cannot start a PDF in %1").arg(outputPath));
        return ExitOutput;
    }
    QFont footerFont{QString::fromLatin1(kFontFamily)};
    footerFont.setPointSizeF(9.5);

    const int pages = doc.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -page * pageHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        const QRectF pageRect(0, page * pageHeight, pageWidth, pageHeight);
        // Paragraphs end and begin exactly at a page break: the one that
        // only touches this page from the one before or after is not drawn.
        context.clip = pageRect.adjusted(0, 1, 0, -1);
        painter.setClipRect(pageRect);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        const QRectF footer(0, body.height() - mmToDevice(kFooterHeight) * 0.6, pageWidth,
                            mmToDevice(kFooterHeight) * 0.6);
        painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    }
    if (!painter.end()) {
        warn(QStringLiteral("cannot finish the PDF %1").arg(outputPath));
        return ExitOutput;
    }
    if (!output.commit()) {
        warn(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
        return ExitOutput;
    }
    return ExitOk;
}
