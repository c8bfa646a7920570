// What leaves the program through Qt: a picture in each format, and the report's document
// with its diagrams as drawn objects rather than images.

#include "qt/qt_outputs.h"
#include "qt/report_document.h"
#include "platform/scripted_services.h"
#include "shell/calc_report.h"
#include "shell/problem_forms.h"
#include "shell/program.h"
#include "torsion/nznlfrm.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace dremlo {
namespace {

// Fixture that registers every form, starts the program and leaves one torque diagram in the
// picture box of nznlfrm, so each test exports the same drawing.
class ExportTest : public ::testing::Test {
  protected:
    ExportTest() {
        registerForms(app, state);
        startProgram(app, false);
        // A torque diagram: its frame, a curve and a label, as the press leaves them.
        nznlfrm& calc = app.form<nznlfrm>();
        calc.show();
        calc.zcText.setText("4");
        PictureBox& p = calc.nzPicture;
        p.scale(0, 50, 150, -50);
        // A red horizontal line along y = 0, from x = 5 to x = 145 in the picture's own scale.
        p.line(5, 0, 145, 0, kRed);
        // 101 blue points at y = 30: i = 0 gives x = 5 and i = 100 gives 5 + 140 = 145, so the
        // curve spans the same width as the red line.
        for (int i = 0; i <= 100; ++i)
            p.pset(5 + 1.4f * static_cast<float>(i), 30, kBlue);
        // This caption is the only text on the picture, so it is the one SVG text element and the
        // clipboard text that later tests expect.
        calc.Label2(4).setCaption("300");
        calc.Label2(4).setVisible(true);
    }
    PictureBox& picture() { return app.form<nznlfrm>().nzPicture; }

    ScriptedServices services;
    SharedState state;
    // Declared after services so that services is built first and can be handed to the
    // Application.
    Application app{services};
    QTemporaryDir dir;
};

TEST_F(ExportTest, EachFormatIsWrittenAtItsSize) {
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("t.png"), png2 = dir.filePath("t2.png"),
                  svg = dir.filePath("t.svg"), pdf = dir.filePath("t.pdf");
    // writePicture returns nothing on success and a message on failure, so EXPECT_FALSE means the
    // file was written.
    EXPECT_FALSE(writePicture(picture(), PictureFormat::Png, png));
    EXPECT_FALSE(writePicture(picture(), PictureFormat::PngLarge, png2));
    EXPECT_FALSE(writePicture(picture(), PictureFormat::Svg, svg));
    EXPECT_FALSE(writePicture(picture(), PictureFormat::Pdf, pdf));
    // 8003 x 4635 twips, 534 x 309 pixels on the screen: three times that, or six.
    EXPECT_EQ(QImage(png).size(), QSize(1601, 927));
    EXPECT_EQ(QImage(png2).size(), QSize(3201, 1854));
    // The curve is there: a point every 15 pixels, about 186 pixels from the top.
    const QImage image(png);
    int blue = 0;
    // A 60-pixel-wide window holds about four points at 15-pixel spacing, and rows 165 to 209
    // bracket row 186, so at least one point must fall inside.
    for (int x = 570; x < 630; ++x)
        for (int y = 165; y < 210; ++y)
            blue += image.pixelColor(x, y) == QColor(Qt::blue);
    EXPECT_GE(blue, 1);

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int paths = 0, texts = 0;
    // The ternary picks which counter to add to, and the boolean adds 1 only for path or text. Any
    // other element picks texts but adds 0.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            (xml.name() == QLatin1String("path") ? paths : texts) +=
                xml.name() == QLatin1String("path") || xml.name() == QLatin1String("text");
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Exactly two paths and one text: drawing objects, not an embedded image.
    EXPECT_EQ(paths, 2);
    EXPECT_EQ(texts, 1);
    EXPECT_TRUE(QSvgRenderer(svg).isValid());

    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    // Every PDF file begins with the bytes "%PDF-".
    EXPECT_TRUE(pdfFile.read(5) == "%PDF-");
    // Nothing written where the folder does not exist, and the reason is given.
    EXPECT_TRUE(writePicture(picture(), PictureFormat::Png, dir.filePath("no/t.png")));
    // The "no" subfolder was never created, so the folder still lists only the four files written
    // above.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(ExportTest, EveryFormatWritesThroughALinkAndNeverOverAPipe) {
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("pipe.png");
    // Creates a named pipe. Opening it for writing would wait for a reader, so the check that
    // refuses it must come before any open, or the test would hang.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (PictureFormat format :
         {PictureFormat::Png, PictureFormat::PngLarge, PictureFormat::Svg, PictureFormat::Pdf}) {
        const auto error = writePicture(picture(), format, fifo);
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains("不是普通文件"));
        // Names come from the format's number, so each pass gets its own link and a target that
        // does not exist yet.
        const QString target = dir.filePath(QString("real%1").arg(static_cast<int>(format)));
        const QString link = dir.filePath(QString("link%1").arg(static_cast<int>(format)));
        ASSERT_TRUE(QFile::link(target, link));
        EXPECT_FALSE(writePicture(picture(), format, link));
        // After the write the path is still a link, so the data went to its target and did not
        // replace the link.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_GT(QFileInfo(target).size(), 100);
    }
    const CalculationReport report(captureProblem(app, state), "轴", "2026年1月1日");
    ASSERT_EQ(::mkfifo(dir.filePath("r.pdf").toLocal8Bit().constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.filePath("r.html").toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(writeReport(report, dir.filePath("r.pdf"))->contains("不是普通文件"));
    EXPECT_TRUE(writeReport(report, dir.filePath("r.html"))->contains("不是普通文件"));
    // r.pdf is still the pipe, not a file created over it.
    EXPECT_FALSE(QFileInfo(dir.filePath("r.pdf")).isFile());
}

TEST_F(ExportTest, CopyGivesThePictureItsSvgAndItsTexts) {
    // Puts a bitmap at three times the screen size, the SVG and the picture's texts on the
    // clipboard together.
    copyPicture(picture());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(1601, 927)); // three times
    EXPECT_TRUE(data->data("image/svg+xml").startsWith("<?xml"));
    EXPECT_EQ(data->text(), "300");
}

TEST_F(ExportTest, TheReportDrawsItsDiagramsAsObjects) {
    // One couple of 300 N·m at 1 m, confirmed and drawn: the report draws the diagram again.
    state.nznl.nzCoupleTab.size(1);
    state.nznl.nzCoupleTab(1, 1) = 300;
    state.nznl.nzCoupleTab(1, 2) = 1;
    state.nznl.nzCoupleSet = true;
    app.form<nznlfrm>().jzText.setText("1");
    app.form<nznlfrm>().jsCom.setEnabled(true);
    Problem problem = captureProblem(app, state);
    // The report replays this press to draw its one figure.
    problem.presses = {"shaft.diagram"};
    const CalculationReport report(problem, "轴", "2026年1月1日");
    ASSERT_EQ(report.figures().size(), 1u);
    const auto document = reportDocument(report);
    const QString text = document->toPlainText();
    EXPECT_TRUE(text.contains("扭转内力计算"));
    EXPECT_TRUE(text.contains("最大扭矩：300 N·m"));
    // QTextDocument shows an inline object as U+FFFC in plain text. Exactly one stands for the
    // diagram.
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 1);
    EXPECT_FALSE(text.contains("diagram:"));
    EXPECT_FALSE(writeReport(report, dir.filePath("r.pdf")));
    // The same report given a .txt name is refused with a message.
    EXPECT_TRUE(writeReport(report, dir.filePath("r.txt")));
}

} // namespace
} // namespace dremlo
