/*
 * Qt side of the program's outputs: save dialogs that choose a path and a format, the clipboard,
 * and printing. exportPicture turns the chosen filter and the typed extension into a PictureFormat
 * and passes the work to writePicture; copyPicture puts a double-resolution image, the SVG and the
 * picture's texts on the clipboard. The QtOutputs methods choose which picture to export, or build
 * a CalculationReport and send it to writeReport or to a print dialog. Any error that comes back
 * is shown through warn as a modal warning with Chinese captions.
 */
#include "platform/qt/qt_outputs.h"

#include "platform/form.h"
#include "platform/qt/qt_support.h"
#include "platform/qt/report_document.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "platform/picture_svg.h"

#include <array>

namespace dremlo {
namespace {

void warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("警告"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // The Ok button's text is set explicitly, matching the Chinese caption.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

// A chosen name without an extension gets the one of its format.
QString withSuffix(QString path, const QString& suffix) {
    // Only the last path component is checked: "a.b/report" becomes "a.b/report.pdf", while
    // "report.v2" is kept as it is.
    if (!path.section('/', -1).contains('.')) path += '.' + suffix;
    return path;
}

} // namespace

void exportPicture(const PictureBox& picture, QWidget* parent) {
    struct Choice {
        const char* filter;
        PictureFormat format;
        const char* suffix;
    };
    // The filters are looked up by position, so this order is also their order in the dialog, and
    // the first entry is the default.
    static const std::array<Choice, 4> kChoices{{
        {"PNG 图像 (*.png)", PictureFormat::Png, "png"},
        {"PNG 图像，两倍分辨率 (*.png)", PictureFormat::Png2x, "png"},
        {"SVG 矢量图 (*.svg)", PictureFormat::Svg, "svg"},
        {"PDF 文档 (*.pdf)", PictureFormat::Pdf, "pdf"},
    }};
    QStringList filters;
    for (const Choice& c : kChoices)
        filters << QString::fromUtf8(c.filter);
    QString selected = filters.front();
    const QString chosen = QFileDialog::getSaveFileName(
        parent, QStringLiteral("导出图形"), {}, filters.join(QStringLiteral(";;")), &selected);
    if (chosen.isEmpty()) return;
    // The name's extension chooses the format; a name without a known one gets the filter's.
    const Choice* choice =
        &kChoices[static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(selected)))];
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    // With the SVG filter, "plot.png" switches to the first PNG entry (single resolution), "plot"
    // becomes "plot.svg" and "plot.txt" becomes "plot.txt.svg". With the two-times PNG filter,
    // "plot.png" keeps two times, because its suffix already matches.
    if (suffix != QLatin1String(choice->suffix))
        for (const Choice& c : kChoices)
            if (suffix == QLatin1String(c.suffix)) {
                choice = &c;
                break;
            }
    const QString path = suffix == QLatin1String(choice->suffix)
                             ? chosen
                             : chosen + '.' + QString::fromUtf8(choice->suffix);
    if (auto error = writePicture(picture, choice->format, path))
        warn(QStringLiteral("无法导出图形“%1”：%2").arg(path.section('/', -1), *error));
}

void copyPicture(const PictureBox& picture) {
    // The clipboard takes ownership of the mime data once setMimeData is called.
    auto* data = new QMimeData;
    data->setImageData(pictureImage(picture, 2));
    data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(pictureSvg(picture)));
    // The texts the picture shows: its labels and what was printed on it.
    QStringList texts;
    // Any visible control with a caption inside the picture counts here, whatever its kind.
    for (const auto& control : picture.form().controls())
        if (control->container() == &picture && control->visible() && !control->caption().empty())
            texts << toQString(control->caption());
    for (const DrawOp& op : picture.displayList())
        if (op.kind == DrawOp::Kind::Text) texts << toQString(picture.textOf(op));
    data->setText(texts.join('\n'));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string reportDate() {
    // Year, month and day without leading zeros, in Chinese date form.
    return QDate::currentDate().toString(QStringLiteral("yyyy年M月d日")).toStdString();
}

void QtOutputs::exportPictures(const std::vector<const PictureBox*>& pictures,
                               const std::vector<std::string>& shown) {
    // pictures must hold at least one entry; with just one, no choice is offered.
    const PictureBox* picture = pictures.front();
    if (pictures.size() > 1) {
        QStringList names;
        for (const std::string& name : shown)
            names << toQString(name);
        bool ok = false;
        const QString name =
            QInputDialog::getItem(QApplication::activeWindow(), QStringLiteral("导出图形"),
                                  QStringLiteral("选择要导出的图形："), names, 0, false, &ok);
        if (!ok) return;
        // shown must match pictures position by position. The list cannot be edited, so the answer
        // is always one of names; if two names are equal, the first one's picture is taken.
        picture = pictures[static_cast<std::size_t>(names.indexOf(name))];
    }
    exportPicture(*picture, QApplication::activeWindow());
}

void QtOutputs::exportReport(const Problem& problem, const std::string& title, Language language) {
    QString selected;
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), QStringLiteral("导出计算书"), {},
        QStringLiteral("PDF 文档 (*.pdf);;HTML 网页 (*.html)"), &selected);
    if (chosen.isEmpty()) return;
    // The selected filter decides the extension only when the name has none; writeReport then goes
    // by the path's final suffix.
    const QString path = withSuffix(chosen, selected.contains("html") ? "html" : "pdf");
    const CalculationReport report(problem, title, reportDate(), language);
    if (auto error = writeReport(report, path))
        warn(QStringLiteral("无法导出计算书“%1”：%2").arg(path.section('/', -1), *error));
}

void QtOutputs::printReport(const Problem& problem, const std::string& title, bool preview,
                            Language language) {
    const CalculationReport report(problem, title, reportDate(), language);
    const auto document = reportDocument(report);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("计算书"));
    if (preview) {
        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(QStringLiteral("打印预览"));
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&document](QPrinter* p) { document->print(p); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("打印"));
    if (dialog.exec() == QDialog::Accepted) document->print(&printer);
}

} // namespace dremlo
