/*
 * Sends pictures, reports and exercise sets out through Qt save dialogs, files, the clipboard and
 * the printer. A file name the user chose passes through chosenFile, which refuses a folder and
 * adds a missing extension. When a writer returns an error text, warn shows it in a translated
 * message box. QtOutputs implements Outputs: its dialogs speak the language it keeps by reference,
 * while a report is built in the language passed in.
 */
#include "qt/qt_outputs.h"

#include "platform/form.h"
#include "qt/qt_support.h"
#include "qt/report_document.h"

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
#include "problem/problem_file.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace dremlo {
namespace {

QString shown(const std::string& text, Language language) {
    return toQString(translate(text, language));
}

// A modal warning over the active window; the OK button's caption is translated as well.
void warn(const std::string& text, Language language) {
    QMessageBox box(QMessageBox::Warning, shown("警告", language), shown(text, language),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(shown("确定", language));
    box.exec();
}

// The file the user chose, with the extension of its format when it has none; nullopt (and
// a warning) for a name that names a folder.
std::optional<QString> chosenFile(const QString& chosen, const QString& suffix,
                                  const std::string& failure, Language language) {
    if (namesFolder(chosen.toStdString())) {
        warn(failure + "“" + chosen.toStdString() + "”：" + std::string("这是一个文件夹。"),
             language);
        return std::nullopt;
    }
    QString path = chosen;
    // Only the last path section is checked, so "/a.b/plot" still gets ".png" and "/tmp/plot.v2"
    // gets nothing added.
    if (!path.section('/', -1).contains('.')) path += '.' + suffix;
    return path;
}

// The file dialog's filter list in the student's language.
QString filterList(std::initializer_list<const char*> filters, Language language) {
    QStringList list;
    for (const char* filter : filters)
        list << shown(filter, language);
    return list.join(QStringLiteral(";;"));
}

} // namespace

void exportPicture(const PictureBox& picture, QWidget* parent, Language language) {
    struct Choice {
        const char* filter;
        PictureFormat format;
        const char* suffix;
    };
    static const std::array<Choice, 4> kChoices{{
        {"PNG 图像 (*.png)", PictureFormat::Png, "png"},
        {"PNG 图像，六倍大小 (*.png)", PictureFormat::PngLarge, "png"},
        {"SVG 矢量图 (*.svg)", PictureFormat::Svg, "svg"},
        {"PDF 文档 (*.pdf)", PictureFormat::Pdf, "pdf"},
    }};
    QStringList filters;
    for (const Choice& c : kChoices)
        filters << shown(c.filter, language);
    QString selected = filters.front();
    const QString chosen = QFileDialog::getSaveFileName(
        parent, shown("导出图形", language), {}, filters.join(QStringLiteral(";;")), &selected);
    if (chosen.isEmpty()) return;
    // The name's extension chooses the format; a name without a known one gets the filter's.
    const Choice* choice =
        &kChoices[static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(selected)))];
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    // A known extension overrides the filter. Example: the SVG filter with "x.PDF" gives suffix
    // "pdf" and the PDF choice. With the large-PNG filter, "x.png" matches and keeps the large
    // format.
    if (suffix != QLatin1String(choice->suffix))
        for (const Choice& c : kChoices)
            if (suffix == QLatin1String(c.suffix)) {
                choice = &c;
                break;
            }
    const auto path =
        chosenFile(chosen, QString::fromUtf8(choice->suffix), "无法导出图形", language);
    if (!path) return;
    if (auto error = writePicture(picture, choice->format, *path))
        warn("无法导出图形“" + path->section('/', -1).toStdString() + "”：" + error->toStdString(),
             language);
}

void copyPicture(const PictureBox& picture) {
    // The clipboard takes the QMimeData over, so it is created with new and not deleted here.
    auto* data = new QMimeData;
    data->setImageData(pictureImage(picture, 3));
    data->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(pictureSvg(picture)));
    // The texts the picture shows: its labels and what was printed on it.
    QStringList texts;
    // First the non-empty captions of the visible controls inside this picture, then each printed
    // text, joined line by line.
    for (const auto& control : picture.form().controls())
        if (control->container() == &picture && control->visible() && !control->caption().empty())
            texts << toQString(control->caption());
    for (const DrawOp& op : picture.displayList())
        if (op.kind == DrawOp::Kind::Text) texts << toQString(picture.textOf(op));
    data->setText(texts.join('\n'));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string reportDate() {
    return QDate::currentDate().toString(QStringLiteral("yyyy年M月d日")).toStdString();
}

// `pictures` must not be empty. With more than one, the user picks by translated name, and
// `diagramNames` must run parallel to `pictures`. Cancelling exports nothing.
void QtOutputs::exportPictures(const std::vector<const PictureBox*>& pictures,
                               const std::vector<std::string>& diagramNames) {
    const PictureBox* picture = pictures.front();
    if (pictures.size() > 1) {
        QStringList names;
        for (const std::string& name : diagramNames)
            names << shown(name, language_);
        bool ok = false;
        const QString name =
            QInputDialog::getItem(QApplication::activeWindow(), shown("导出图形", language_),
                                  shown("选择要导出的图形：", language_), names, 0, false, &ok);
        if (!ok) return;
        picture = pictures[static_cast<std::size_t>(names.indexOf(name))];
    }
    exportPicture(*picture, QApplication::activeWindow(), language_);
}

void QtOutputs::exportReport(const Problem& problem, const std::string& title, Language language) {
    QString selected;
    const QString chosen = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), shown("导出计算书", language_), {},
        filterList({"PDF 文档 (*.pdf)", "HTML 网页 (*.html)"}, language_), &selected);
    if (chosen.isEmpty()) return;
    const auto path =
        chosenFile(chosen, selected.contains("html") ? "html" : "pdf", "无法导出计算书", language_);
    if (!path) return;
    // The report is built in `language`, while the dialogs above use language_.
    const CalculationReport report(problem, title, reportDate(), language);
    if (auto error = writeReport(report, *path))
        warn("无法导出计算书“" + path->section('/', -1).toStdString() + "”：" +
                 error->toStdString(),
             language_);
}

// No dialog: the given path is written, and a failure only warns.
void QtOutputs::exportExercises(practice::ExerciseSet& set, const std::string& path) {
    const QString file = toQString(path);
    if (auto error = writeExerciseSet(set, file))
        warn("无法导出练习题“" + file.section('/', -1).toStdString() + "”：" + error->toStdString(),
             language_);
}

void QtOutputs::printReport(const Problem& problem, const std::string& title, bool preview,
                            Language language) {
    const CalculationReport report(problem, title, reportDate(), language);
    const auto document = reportDocument(report);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("计算书"));
    printer.setPageLayout(reportPageLayout());
    if (preview) {
        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(shown("打印预览", language_));
        // The preview asks for pages again whenever it repaints. The lambda holds `document` by
        // reference, which lives until exec returns.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&document](QPrinter* p) { printDocument(*document, *p); });
        dialog.exec();
        return;
    }
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(shown("打印", language_));
    // Printing happens only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) printDocument(*document, printer);
}

} // namespace dremlo
