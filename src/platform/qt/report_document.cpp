/*
 * Builds Qt text documents for calculation reports with their diagrams kept as vectors, and writes
 * reports and pictures as PDF, HTML, PNG or SVG files. htmlDocument parses the HTML, then swaps
 * each <img src="diagram:N"> for a custom text object that carries figure N's SVG; SvgObject sizes
 * that object and renders it at the paint device's resolution. Every file is first made as bytes
 * in memory and then written through writeBytes. PNG and PDF pictures are rendered from the same
 * SVG that pictureSvg produces, so every format shows the same drawing.
 */
#include "platform/qt/report_document.h"

#include "platform/picture_svg.h"
#include "platform/qt/qt_support.h"
#include "problem/problem_file.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>

namespace dremlo {
namespace {

// Offsets from Qt's user ranges, so these ids stay apart from the object types and properties Qt
// defines itself.
constexpr int kSvgObject = QTextFormat::UserObject + 1;
constexpr int kSvgData = QTextFormat::UserProperty + 1;
constexpr int kSvgWidth = QTextFormat::UserProperty + 2; // the <img>'s width, 0 for its own

// A diagram inside a text document, drawn from its SVG at whatever resolution the page has.
class SvgObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    using QObject::QObject;
    // The SVG's size is in pixels at 96 dpi; a page lays out in its own device's units.
    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        // Example: an 800-pixel-wide SVG in an <img width="400"> is halved to 400 pixels; printed
        // at 1200 dpi that is 400 × 1200 / 96 = 5000 device units.
        QSizeF size = QSvgRenderer(format.property(kSvgData).toByteArray()).defaultSize();
        if (const qreal width = format.property(kSvgWidth).toReal(); width > 0 && size.width() > 0)
            size *= width / size.width();
        const QPaintDevice* device = document->documentLayout()->paintDevice();
        // Without a paint device the size stays in SVG pixels.
        return device ? size * device->logicalDpiX() / 96.0 : size;
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        // The SVG is rendered again on every draw, scaled into rect, so the diagram stays sharp at
        // any zoom or printer resolution.
        QSvgRenderer(format.property(kSvgData).toByteArray()).render(painter, rect);
    }
};

QString errorText(const std::string& reason) {
    return toQString(reason);
}

// PDF and PNG are made in memory and written as every other file is (problem_file.h): through
// a symbolic link, never over a folder, device or read-only file, and with the same messages.
std::optional<QString> writeBytes(const QString& path, const QByteArray& bytes) {
    if (auto error = writeFileAtomically(path.toStdString(), bytes.toStdString()))
        return errorText(*error);
    return std::nullopt;
}

} // namespace

std::unique_ptr<QTextDocument> htmlDocument(const std::string& html,
                                            const std::vector<const PictureBox*>& figures) {
    auto document = std::make_unique<QTextDocument>();
    // Parented to the document, so the handler is deleted along with it.
    auto* handler = new SvgObject(document.get());
    document->documentLayout()->registerHandler(kSvgObject, handler);
    // Set before setHtml, so any text the HTML gives no font of its own is set in it.
    document->setDefaultFont(toQFont({"宋体", 10.5f, false}));
    document->setHtml(toQString(html));
    // Each <img src="diagram:N"> becomes the figure's SVG object; found first, replaced
    // from the last, so that no replacement moves a place still to be replaced.
    struct Place {
        int position;
        std::size_t figure;
        qreal width;
    };
    std::vector<Place> places;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
            if (!image.isValid() || !image.name().startsWith(QStringLiteral("diagram:"))) continue;
            // mid(8) drops "diagram:"; an index of at least the number of figures leaves that
            // image untouched.
            const auto index = image.name().mid(8).toULongLong();
            if (index < figures.size())
                places.push_back({it.fragment().position(), index, image.width()});
        }
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        QTextCharFormat object;
        object.setObjectType(kSvgObject);
        object.setProperty(kSvgData, QByteArray::fromStdString(pictureSvg(*figures[place->figure])));
        // image.width() is 0 when the <img> sets no width, and intrinsicSize then keeps the SVG's
        // own size.
        object.setProperty(kSvgWidth, place->width);
        QTextCursor cursor(document.get());
        cursor.setPosition(place->position);
        cursor.setPosition(place->position + 1, QTextCursor::KeepAnchor); // an image is one character
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }
    return document;
}

std::unique_ptr<QTextDocument> reportDocument(const CalculationReport& report) {
    return htmlDocument(report.html(CalculationReport::Figures::References), report.figures());
}

void printPdf(QTextDocument& document, const QString& title, QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Dremlo"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // A4 pages with 20 mm margins on every side; title and creator go into the PDF's metadata.
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    document.print(&pdf);
}

std::optional<QString> writePdf(const std::string& html,
                                const std::vector<const PictureBox*>& figures,
                                const QString& title, const QString& path) {
    // A folder is rejected before any rendering, with the same message writeReport gives.
    if (namesFolder(path.toStdString())) return QStringLiteral("这是一个文件夹。");
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        printPdf(*htmlDocument(html, figures), title, buffer);
    }
    return writeBytes(path, bytes);
}

std::optional<QString> writeReport(const CalculationReport& report, const QString& path) {
    if (namesFolder(path.toStdString())) return QStringLiteral("这是一个文件夹。");
    // The suffix is taken after the last '.' of the whole path, so a path with no dot is matched
    // as a whole and rejected below.
    const QString suffix = path.section('.', -1).toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return writeBytes(
            path, QByteArray::fromStdString(report.html(CalculationReport::Figures::InlineSvg)));
    if (suffix != QLatin1String("pdf")) return QStringLiteral("计算书只能导出为PDF或HTML文件。");
    return writePdf(report.html(CalculationReport::Figures::References), report.figures(),
                    QStringLiteral("计算书 — ") + toQString(report.title()), path);
}

QImage pictureImage(const PictureBox& picture, qreal scale) {
    QSvgRenderer renderer(QByteArray::fromStdString(pictureSvg(picture)));
    // Twips to pixels, times scale: a picture 6000 twips wide comes out 400 pixels wide, or 800 at
    // scale 2.
    const QSizeF pixels = QSizeF(picture.width(), picture.height()) / kTwipsPerPixel * scale;
    QImage image(pixels.toSize(), QImage::Format_RGB32);
    // White shows only where the SVG leaves gaps; its first element is a rectangle in the
    // picture's back colour.
    image.fill(Qt::white);
    QPainter painter(&image); // crisp, as the picture box shows it
    renderer.render(&painter);
    return image;
}

std::optional<QString> writePicture(const PictureBox& picture, PictureFormat format,
                                    const QString& path) {
    if (format == PictureFormat::Svg)
        return writeBytes(path, QByteArray::fromStdString(pictureSvg(picture)));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (format == PictureFormat::Pdf) {
            QSvgRenderer renderer(QByteArray::fromStdString(pictureSvg(picture)));
            QPdfWriter pdf(&buffer);
            pdf.setCreator(QStringLiteral("Dremlo"));
            // One page the size of the picture, 96 pixels to the inch.
            pdf.setPageSize(
                QPageSize(QSizeF(renderer.defaultSize()) * 72.0 / 96.0, QPageSize::Point));
            pdf.setPageMargins({});
            QPainter painter(&pdf);
            renderer.render(&painter);
        } else if (!pictureImage(picture, format == PictureFormat::Png2x ? 2 : 1)
                        .save(&buffer, "PNG")) {
            return QStringLiteral("无法写入PNG图像。");
        }
    }
    return writeBytes(path, bytes);
}

} // namespace dremlo

#include "report_document.moc"
