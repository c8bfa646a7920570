#pragma once
// The calculation report and single pictures as Qt renders them: the report as a text
// document whose diagrams are drawn as vectors from their SVG (PDF, printing, preview), and a
// picture as PNG at the screen's or twice its resolution, SVG or PDF.

#include "platform/picture_box.h"
#include "shell/calc_report.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QIODevice;
class QTextDocument;

namespace dremlo {

// A text document of `html` in which each <img src="diagram:N"> is figures[N], drawn as
// vectors from its SVG.
std::unique_ptr<QTextDocument> htmlDocument(const std::string& html,
                                            const std::vector<const PictureBox*>& figures);
std::unique_ptr<QTextDocument> reportDocument(const CalculationReport& report);

// The document as an A4 PDF into `device`.
void printPdf(QTextDocument& document, const QString& title, QIODevice& device);
// Writes `html` with its figures as an A4 PDF to `path`; the reason on failure.
std::optional<QString> writePdf(const std::string& html,
                                const std::vector<const PictureBox*>& figures,
                                const QString& title, const QString& path);

// Writes the report as PDF or HTML by the path's extension; the reason on failure.
std::optional<QString> writeReport(const CalculationReport& report, const QString& path);

enum class PictureFormat { Png, Png2x, Svg, Pdf };
QImage pictureImage(const PictureBox& picture, qreal scale);
std::optional<QString> writePicture(const PictureBox& picture, PictureFormat format,
                                    const QString& path);

} // namespace dremlo
