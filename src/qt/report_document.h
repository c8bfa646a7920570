#pragma once
// The calculation report and single pictures as Qt renders them: the report as a text
// document whose diagrams are drawn as vectors from their SVG (PDF, printing, preview), and a
// picture as PNG at the screen's or twice its resolution, SVG or PDF.

#include "platform/picture_box.h"
#include "practice/exercise_set.h"
#include "shell/calc_report.h"

#include <QImage>
#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QTextDocument;

namespace dremlo {

// A text document of `html` in which each <img src="diagram:N"> is figures[N], drawn as
// vectors from its SVG.
std::unique_ptr<QTextDocument> htmlDocument(const std::string& html,
                                            const std::vector<const PictureBox*>& figures);
std::unique_ptr<QTextDocument> reportDocument(const CalculationReport& report);

// A4 with margins of 20 mm: the page of every report and exercise set.
QPageLayout reportPageLayout();

// Lays the document out on the pages of `device`, in the device's own units, filling the
// page's printable area: the page's margins are the only margins. A heading, or a paragraph
// that introduces a table, never ends a page: it starts the next page when what it introduces
// (the first line, figure or row after the table's head) would begin there. Breaks from an
// earlier layout are undone first, so that a preview may lay the document out again on other
// paper.
void paginate(QTextDocument& document, QPagedPaintDevice& device);
// Paginates the document for `device` and prints it page after page, each page numbered in
// its bottom margin.
void printDocument(QTextDocument& document, QPagedPaintDevice& device);

// The document as an A4 PDF into `device`.
void printPdf(QTextDocument& document, const QString& title, QIODevice& device);
// Writes `html` with its figures as an A4 PDF to `path`; the reason on failure.
std::optional<QString> writePdf(const std::string& html,
                                const std::vector<const PictureBox*>& figures,
                                const QString& title, const QString& path);

// A document printed piece after piece onto the same pages, each piece laid out alone, so that
// time grows with the pieces and memory with the largest of them: pieces that each begin a
// page, then a table that runs on over pages, laid out a page of rows at a time, so that no
// row splits and every page repeats the table's head.
class PagedParts {
  public:
    virtual ~PagedParts() = default;
    virtual std::size_t pieces() const = 0;
    // Piece i as HTML whose <img src="diagram:N"> are figures()[N], valid until the next piece.
    virtual std::string piece(std::size_t i) = 0;
    virtual std::vector<const PictureBox*> figures() const = 0;
    virtual std::size_t rows() const = 0;
    // The rows [first, first + count) under the table's head, and its heading when `opening`.
    virtual std::string rowsHtml(std::size_t first, std::size_t count, bool opening) const = 0;
};
void printParts(PagedParts& parts, QPagedPaintDevice& device);
void printPartsPdf(PagedParts& parts, const QString& title, QIODevice& device);
std::optional<QString> writePartsPdf(PagedParts& parts, const QString& title,
                                     const QString& path);

// The teacher's set as an A4 PDF: each student's sheet, then the key.
void printExerciseSetPdf(practice::ExerciseSet& set, QIODevice& device);
std::optional<QString> writeExerciseSet(practice::ExerciseSet& set, const QString& path);

// Writes the report as PDF or HTML by the path's extension; the reason on failure.
std::optional<QString> writeReport(const CalculationReport& report, const QString& path);

// PNG at three times the picture's size on screen, sharp on paper and on a projector, or six
// times for a poster.
enum class PictureFormat { Png, PngLarge, Svg, Pdf };
QImage pictureImage(const PictureBox& picture, qreal scale);
std::optional<QString> writePicture(const PictureBox& picture, PictureFormat format,
                                    const QString& path);

} // namespace dremlo
