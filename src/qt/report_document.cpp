#include "qt/report_document.h"

#include "platform/picture_svg.h"
#include "qt/qt_support.h"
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
#include <QTextTable>

#include <algorithm>

namespace dremlo {
namespace {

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
        QSizeF size = QSvgRenderer(format.property(kSvgData).toByteArray()).defaultSize();
        if (const qreal width = format.property(kSvgWidth).toReal(); width > 0 && size.width() > 0)
            size *= width / size.width();
        const QPaintDevice* device = document->documentLayout()->paintDevice();
        return device ? size * device->logicalDpiX() / 96.0 : size;
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        QSvgRenderer(format.property(kSvgData).toByteArray()).render(painter, rect);
    }
};

// Marks a page break that pagination made, so that the next pagination can undo it.
constexpr int kKeptWithNext = QTextFormat::UserProperty + 2;

// A paragraph or a table of the document's main flow, in reading order.
struct FlowItem {
    QTextBlock block;
    QTextTable* table = nullptr;
};

std::vector<FlowItem> mainFlow(const QTextDocument& document) {
    std::vector<FlowItem> items;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        auto* table = qobject_cast<QTextTable*>(it.currentFrame());
        if (table && table->rows() > 0)
            items.push_back({{}, table});
        else if (it.currentBlock().isValid())
            items.push_back({it.currentBlock(), nullptr});
    }
    return items;
}

// A block's line in document coordinates, where pages follow one another down.
QRectF lineRectAt(const QTextDocument& document, const QTextBlock& block, int index) {
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineAt(index);
    return {box.left() + line.x(), box.top() + line.y(), line.naturalTextWidth(), line.height()};
}

// A block's first or last line in document coordinates.
QRectF lineRect(const QTextDocument& document, const QTextBlock& block, bool last) {
    const int lines = block.layout()->lineCount();
    if (lines == 0) return document.documentLayout()->blockBoundingRect(block);
    return lineRectAt(document, block, last ? lines - 1 : 0);
}

// Lines and table rows never straddle a page, so a line's middle names its page.
int pageOf(const QTextDocument& document, const QRectF& line) {
    return static_cast<int>(line.center().y() / document.pageSize().height());
}

// The block an item begins with: its own, or the first cell of a table's first row below its
// head (the head alone says nothing).
QTextBlock leadingBlock(const FlowItem& item) {
    if (!item.table) return item.block;
    const int row = std::min(item.table->format().headerRowCount(), item.table->rows() - 1);
    return item.table->cellAt(row, 0).firstCursorPosition().block();
}

// A heading, or a paragraph that stands right before a table: its caption.
bool introduces(const std::vector<FlowItem>& items, std::size_t i) {
    return !items[i].table && (items[i].block.blockFormat().headingLevel() > 0 ||
                               (i + 1 < items.size() && items[i + 1].table));
}

bool startsPage(const QTextDocument& document, const QTextBlock& block) {
    const QTextBlock before = block.previous();
    return !before.isValid() || pageOf(document, lineRect(document, before, true)) <
                                    pageOf(document, lineRect(document, block, false));
}

// The page a table row ends on: where the last line of its longest cell stands.
int rowEndPage(const QTextDocument& document, QTextTable& table, int row) {
    int page = 0;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.isValid())
            page = std::max(page, pageOf(document, lineRect(document,
                                                            cell.lastCursorPosition().block(),
                                                            true)));
    }
    return page;
}

// A table this short stays on one page with its heading.
constexpr int kShortTableRows = 15;

// The page on which what a heading introduces must have begun (a paragraph, a figure, the
// first row of a long table) or ended (a short table) for the heading to share its page.
int introducedPage(const QTextDocument& document, const FlowItem& item) {
    QTextTable* table = item.table;
    if (table && table->rows() - table->format().headerRowCount() <= kShortTableRows)
        return rowEndPage(document, *table, table->rows() - 1);
    return pageOf(document, lineRect(document, leadingBlock(item), false));
}

// Breaks before the first run of headings and captions that would end a page apart from what
// it introduces; whether it broke. A run that starts a page keeps its place: it is taller than
// a page, and a break would only leave a page empty.
bool keepWithNext(QTextDocument& document) {
    const std::vector<FlowItem> items = mainFlow(document);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!introduces(items, i)) continue;
        std::size_t next = i;
        while (next < items.size() && introduces(items, next))
            ++next;
        if (next == items.size()) break;
        const QTextBlock first = items[i].block;
        if (pageOf(document, lineRect(document, first, false)) !=
                introducedPage(document, items[next]) &&
            !startsPage(document, first)) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(first.blockFormat().pageBreakPolicy() |
                                      QTextFormat::PageBreak_AlwaysBefore);
            format.setProperty(kKeptWithNext, true);
            QTextCursor(first).mergeBlockFormat(format);
            return true;
        }
        i = next;
    }
    return false;
}

void clearKeptBreaks(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (!format.hasProperty(kKeptWithNext)) continue;
        format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
        format.clearProperty(kKeptWithNext);
        QTextCursor(block).setBlockFormat(format);
    }
}

// Marks a paragraph that pagination split off the end of the one before, at a page break,
// with the bottom margin that one had; the next pagination joins them again.
constexpr int kContinues = QTextFormat::UserProperty + 3;

// The layout paints a paragraph from the last of its lines above the page, clipped away but
// still in the PDF's text; a paragraph that runs onto the next page would write the line at
// one page's foot again at the next one's head. Splits each such paragraph of the main flow
// at every break of its pages, at once. (A table's cells are left whole: a cell told to begin
// a page moves its row, and the row's other cells, with it.)
void splitAtPageBreaks(QTextDocument& document) {
    struct Split {
        QTextBlock paragraph;
        int position; // where its next page begins
        qreal bottomMargin;
    };
    std::vector<Split> splits;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (document.frameAt(block.position()) != document.rootFrame()) continue;
        for (int i = 1; i < layout->lineCount(); ++i)
            if (pageOf(document, lineRectAt(document, block, i)) >
                pageOf(document, lineRectAt(document, block, i - 1)))
                splits.push_back({block, block.position() + layout->lineAt(i).textStart(),
                                  block.blockFormat().bottomMargin()});
    }
    // From the last, so that no split moves a place still to be split. The piece split off
    // begins its page: the layout would not always move its first line down by itself.
    QTextCursor cursor(&document);
    cursor.beginEditBlock(); // one layout after all the splits, not one after each
    for (auto split = splits.rbegin(); split != splits.rend(); ++split) {
        QTextBlockFormat rest = split->paragraph.blockFormat();
        rest.setTopMargin(0);
        rest.setTextIndent(0);
        rest.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        rest.clearProperty(kKeptWithNext);
        rest.setProperty(kContinues, split->bottomMargin);
        cursor.setPosition(split->position);
        cursor.insertBlock(rest);
        QTextBlockFormat head;
        head.setBottomMargin(0);
        cursor.setPosition(split->paragraph.position());
        cursor.mergeBlockFormat(head);
    }
    cursor.endEditBlock();
}

// Joins what splitAtPageBreaks split, the last paragraph first.
void joinSplits(QTextDocument& document) {
    for (QTextBlock block = document.lastBlock(); block.isValid();) {
        const QTextBlock before = block.previous();
        if (const QVariant margin = block.blockFormat().property(kContinues); margin.isValid()) {
            QTextBlockFormat head;
            head.setBottomMargin(margin.toReal());
            QTextCursor(before).mergeBlockFormat(head);
            QTextCursor cursor(block);
            cursor.deletePreviousChar();
        }
        block = before;
    }
}

// Paints the paginated document page after page with `painter`, each page numbered halfway
// down its bottom margin, flush with the text's right edge; `printed` counts the pages the
// painter has printed, this document's included.
void paintPages(QTextDocument& document, QPagedPaintDevice& device, QPainter& painter,
                int& printed) {
    const QSizeF page = document.pageSize();
    if (page.isEmpty()) return;
    const qreal bottomMargin =
        device.pageLayout().margins(QPageLayout::Point).bottom() * device.logicalDpiY() / 72.0;
    painter.setFont(document.defaultFont());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < document.pageCount(); ++i) {
        if (printed > 0) device.newPage();
        const QRectF view(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        // The layout draws every block that touches the clip, edges included: a block that
        // begins the next page would be written, unseen but in the text, at this page's foot.
        context.clip = view.adjusted(0, 0, 0, -1);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        const QString number = QString::number(++printed);
        painter.drawText(QPointF(page.width() - painter.fontMetrics().horizontalAdvance(number),
                                 page.height() + bottomMargin / 2),
                         number);
    }
}

// How many of the table's rows from `first` on fit one page below its head (and its heading,
// on the first page): at least one, so that a row taller than a page still prints.
std::size_t rowsOnAPage(const PagedParts& parts, std::size_t first, QPagedPaintDevice& device) {
    constexpr std::size_t kMostRowsOnAPage = 100;
    const std::size_t offered = std::min(kMostRowsOnAPage, parts.rows() - first);
    const auto document = htmlDocument(parts.rowsHtml(first, offered, first == 0), {});
    paginate(*document, device);
    std::size_t fit = 0;
    for (const FlowItem& item : mainFlow(*document)) {
        if (!item.table) continue;
        for (int row = item.table->format().headerRowCount(); row < item.table->rows(); ++row) {
            if (rowEndPage(*document, *item.table, row) > 0) break;
            ++fit;
        }
        break;
    }
    document->documentLayout()->setPaintDevice(nullptr);
    return std::clamp<std::size_t>(fit, 1, offered);
}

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
    auto* handler = new SvgObject(document.get());
    document->documentLayout()->registerHandler(kSvgObject, handler);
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
            const auto index = image.name().mid(8).toULongLong();
            if (index < figures.size())
                places.push_back({it.fragment().position(), index, image.width()});
        }
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        QTextCharFormat object;
        object.setObjectType(kSvgObject);
        object.setProperty(kSvgData, QByteArray::fromStdString(pictureSvg(*figures[place->figure])));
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

QPageLayout reportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

void paginate(QTextDocument& document, QPagedPaintDevice& device) {
    if (device.width() <= 0 || device.height() <= 0) return; // no paper to lay out on
    document.setUndoRedoEnabled(false);
    joinSplits(document);
    clearKeptBreaks(document);
    // QTextDocument::print would add margins of its own inside the device's; laid out here on
    // the device's printable area, the page's margins are the only ones.
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    // Each change, and the first time the device itself, lays the whole document out again: a
    // layout updated only from the changed block loses the lines of blocks further down. Qt
    // finishes a layout lazily, from its event loop or as positions are asked for: it is
    // finished before each look at every block's lines, and at the end.
    const QSizeF page(device.width(), device.height());
    do
        document.setPageSize(page);
    while (keepWithNext(document));
    document.documentLayout()->documentSize();
    splitAtPageBreaks(document);
    document.setPageSize(page);
    document.documentLayout()->documentSize();
}

void printDocument(QTextDocument& document, QPagedPaintDevice& device) {
    paginate(document, device);
    QPainter painter(&device);
    int printed = 0;
    if (painter.isActive()) paintPages(document, device, painter, printed);
    // The device may go before the document.
    document.documentLayout()->setPaintDevice(nullptr);
}

void printParts(PagedParts& parts, QPagedPaintDevice& device) {
    if (device.width() <= 0 || device.height() <= 0) return; // no paper to lay out on
    QPainter painter(&device);
    if (!painter.isActive()) return;
    int printed = 0;
    const auto print = [&](const std::string& html, const std::vector<const PictureBox*>& figures) {
        const auto document = htmlDocument(html, figures);
        paginate(*document, device);
        paintPages(*document, device, painter, printed);
        document->documentLayout()->setPaintDevice(nullptr);
    };
    for (std::size_t i = 0; i < parts.pieces(); ++i) {
        const std::string html = parts.piece(i);
        print(html, parts.figures());
    }
    for (std::size_t first = 0; first < parts.rows();) {
        const std::size_t count = rowsOnAPage(parts, first, device);
        print(parts.rowsHtml(first, count, first == 0), {});
        first += count;
    }
}

void printPdf(QTextDocument& document, const QString& title, QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Dremlo"));
    pdf.setPageLayout(reportPageLayout());
    printDocument(document, pdf);
}

std::optional<QString> writePartsPdf(PagedParts& parts, const QString& title,
                                     const QString& path) {
    if (namesFolder(path.toStdString())) return QStringLiteral("这是一个文件夹。");
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        printPartsPdf(parts, title, buffer);
    }
    return writeBytes(path, bytes);
}

void printPartsPdf(PagedParts& parts, const QString& title, QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Dremlo"));
    pdf.setPageLayout(reportPageLayout());
    printParts(parts, pdf);
}

namespace {

class ExerciseSetParts : public PagedParts {
  public:
    explicit ExerciseSetParts(practice::ExerciseSet& set) : set_(set) {}
    std::size_t pieces() const override { return set_.studentCount(); }
    std::string piece(std::size_t i) override { return set_.studentHtml(i); }
    std::vector<const PictureBox*> figures() const override { return set_.studentFigures(); }
    std::size_t rows() const override { return set_.keyRows(); }
    std::string rowsHtml(std::size_t first, std::size_t count, bool opening) const override {
        return set_.keyHtml(first, count, opening);
    }

  private:
    practice::ExerciseSet& set_;
};

} // namespace

void printExerciseSetPdf(practice::ExerciseSet& set, QIODevice& device) {
    ExerciseSetParts parts(set);
    printPartsPdf(parts, toQString(set.title()), device);
}

std::optional<QString> writeExerciseSet(practice::ExerciseSet& set, const QString& path) {
    ExerciseSetParts parts(set);
    return writePartsPdf(parts, toQString(set.title()), path);
}

std::optional<QString> writePdf(const std::string& html,
                                const std::vector<const PictureBox*>& figures,
                                const QString& title, const QString& path) {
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
    const QSizeF pixels = QSizeF(picture.width(), picture.height()) / kTwipsPerPixel * scale;
    QImage image(pixels.toSize(), QImage::Format_RGB32);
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
        } else if (!pictureImage(picture, format == PictureFormat::PngLarge ? 6 : 3)
                        .save(&buffer, "PNG")) {
            return QStringLiteral("无法写入PNG图像。");
        }
    }
    return writeBytes(path, bytes);
}

} // namespace dremlo

#include "report_document.moc"
