// The calculation report on paper: a beam with many loads, whose tables and worked solution run
// over many pages, laid out on the PDF's pages as it is printed.

#include "qt/report_document.h"
#include "shell/calc_report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace dremlo {
namespace {

// An overhanging beam with 40 forces and 12 distributed loads, its diagrams drawn.
Problem longBeam() {
    Problem problem;
    problem.calculators["beam"] = {{"support", "overhanging"},
                                   {"mode", "diagrams"},
                                   {"length", "10"},
                                   {"a", "1"},
                                   {"l", "8"},
                                   {"b", "1"},
                                   {"pointCount", "40"},
                                   {"distributedCount", "12"},
                                   {"coupleCount", "0"}};
    LoadTable& forces = problem.xbl.xblLoadTab;
    forces.size(42);
    for (int r = 1; r <= 40; ++r) {
        forces(r, 1) = 100.0 * r;
        forces(r, 2) = 0.1 + 0.01 * r;
    }
    LoadTable& spread = problem.xbl.xblDistTab;
    spread.size(12);
    for (int r = 1; r <= 12; ++r) {
        spread(r, 1) = 50.0 * r;
        spread(r, 2) = 0.1 * r;
        spread(r, 3) = 1;
    }
    problem.xbl.xblLoadSet = problem.xbl.xblDistSet = true;
    problem.presses = {"beam.diagrams"};
    return problem;
}

// A paragraph or a table of the report's main flow.
struct Item {
    QTextBlock block;
    QTextTable* table = nullptr;
};

class ReportLayoutTest : public ::testing::Test {
  protected:
    ReportLayoutTest() {
        buffer.open(QIODevice::WriteOnly);
        pdf.setPageLayout(reportPageLayout());
        paginate(*document, pdf);
        for (auto it = document->rootFrame()->begin(); !it.atEnd(); ++it)
            items.push_back({it.currentBlock(), qobject_cast<QTextTable*>(it.currentFrame())});
    }
    // The page a block's first line stands on; -1 for a block the layout has lost.
    int pageOf(const QTextBlock& block) const {
        if (block.layout()->lineCount() == 0) return -1;
        const QRectF box = document->documentLayout()->blockBoundingRect(block);
        const QTextLine l = block.layout()->lineAt(0);
        return static_cast<int>((box.top() + l.y() + l.height() / 2) /
                                document->pageSize().height());
    }
    int rowPage(QTextTable* table, int row) const {
        return pageOf(table->cellAt(row, 0).firstCursorPosition().block());
    }

    CalculationReport report{longBeam(), "梁", "2026年1月1日"};
    std::unique_ptr<QTextDocument> document = reportDocument(report);
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QPdfWriter pdf{&buffer};
    std::vector<Item> items;
};

TEST_F(ReportLayoutTest, MarginsAreThePagesOwn) {
    const QPageLayout page = reportPageLayout();
    EXPECT_EQ(page.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(page.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    // The document fills the printable area and adds no margin inside it: 210 - 2 × 20 mm wide.
    EXPECT_EQ(document->documentMargin(), 0);
    EXPECT_EQ(document->pageSize(), QSizeF(pdf.width(), pdf.height()));
    EXPECT_NEAR(pdf.width() * 25.4 / pdf.resolution(), 170, 0.5);
    EXPECT_NEAR(pdf.height() * 25.4 / pdf.resolution(), 257, 0.5);
}

TEST_F(ReportLayoutTest, TablesThatRunOntoAnotherPageRepeatTheirHead) {
    int spanning = 0, headed = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        QTextTable* table = items[i].table;
        if (!table) continue;
        // The givens are a list of names and values; every other table has a head row.
        const bool givens = i > 0 && items[i - 1].block.text() == "已知条件";
        EXPECT_EQ(table->format().headerRowCount(), givens ? 0 : 1) << i;
        headed += !givens;
        spanning += rowPage(table, 0) != rowPage(table, table->rows() - 1);
    }
    EXPECT_GE(headed, 4); // the loads, and again in the worked solution, and its sections
    EXPECT_GE(spanning, 2);
}

TEST_F(ReportLayoutTest, NoHeadingOrCaptionEndsAPage) {
    int checked = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QTextBlock block = items[i].block;
        const bool caption = i + 1 < items.size() && items[i + 1].table;
        if (items[i].table || (block.blockFormat().headingLevel() == 0 && !caption)) continue;
        // What the heading or caption introduces: the next paragraph's first line, figure or
        // table row below the head.
        std::size_t next = i + 1;
        while (next < items.size() && !items[next].table &&
               items[next].block.blockFormat().headingLevel() > 0)
            ++next;
        if (next == items.size()) continue;
        const Item& body = items[next];
        const int bodyPage =
            body.table ? rowPage(body.table, std::min(body.table->format().headerRowCount(),
                                                      body.table->rows() - 1))
                       : pageOf(body.block);
        EXPECT_EQ(pageOf(block), bodyPage) << block.text().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 15);
    EXPECT_GT(document->pageCount(), 10);
}

TEST_F(ReportLayoutTest, ShortTablesStayOnOnePageWithTheirHeading) {
    int checked = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
        QTextTable* table = items[i].table;
        if (!table || table->rows() - table->format().headerRowCount() > 15) continue;
        const int page = pageOf(items[i - 1].block);
        EXPECT_EQ(rowPage(table, 0), page) << items[i - 1].block.text().toStdString();
        EXPECT_EQ(rowPage(table, table->rows() - 1), page) << items[i - 1].block.text().toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

TEST_F(ReportLayoutTest, HeadingsAreSizedByLevel) {
    // The solution's own headings stand below the report's "解题过程", each level no larger
    // than the one above it and none smaller than the text.
    std::map<int, qreal> sizes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (const int level = block.blockFormat().headingLevel(); level > 0)
            sizes[level] = block.begin().fragment().charFormat().fontPointSize();
    ASSERT_GE(sizes.size(), 5u);
    qreal above = 1000;
    for (const auto& [level, size] : sizes) {
        EXPECT_LE(size, above) << level;
        EXPECT_GT(size, 10.5) << level;
        above = size;
    }
}

TEST_F(ReportLayoutTest, NoLineBreaksBetweenAValueAndItsUnit) {
    // A line that ends in a value or inside a unit, and the next that begins with a unit.
    const QRegularExpression value(QStringLiteral("[0-9²³⁴)x]\\s*$"));
    const QRegularExpression unit(QStringLiteral("^\\s*(k?N(·m)?|[MG]?Pa|c?m|mm|rad)(?![A-Za-z])"));
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (int k = 0; k + 1 < block.layout()->lineCount(); ++k) {
            const QTextLine end = block.layout()->lineAt(k), start = block.layout()->lineAt(k + 1);
            const QString ending = text.mid(end.textStart(), end.textLength());
            EXPECT_FALSE((value.match(ending).hasMatch() || ending.endsWith('/')) &&
                         unit.match(text.mid(start.textStart(), start.textLength())).hasMatch())
                << text.toStdString();
            ++lines;
        }
    }
    EXPECT_GT(lines, 30); // the reactions' sums over every load wrap many times
}

// The page each line of a block stands on, first to last.
std::vector<int> linePages(const QTextDocument& document, const QTextBlock& block) {
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    std::vector<int> pages;
    for (int k = 0; k < block.layout()->lineCount(); ++k) {
        const QTextLine line = block.layout()->lineAt(k);
        const qreal top = box.top() + line.y(), bottom = top + line.height();
        const qreal page = document.pageSize().height();
        // A line across a page's edge is written on both pages.
        pages.push_back(static_cast<int>(top / page) == static_cast<int>((bottom - 0.01) / page)
                            ? static_cast<int>(top / page)
                            : -1);
    }
    return pages;
}

// The layout paints a paragraph from its last line above the page: a paragraph across a page
// break would write that line, clipped, at the next page's head as well.
TEST_F(ReportLayoutTest, EveryParagraphAndEveryLineStandsOnOnePage) {
    const auto check = [](const QTextDocument& laidOut) {
        int lines = 0;
        for (QTextBlock block = laidOut.begin(); block.isValid(); block = block.next()) {
            const std::vector<int> pages = linePages(laidOut, block);
            lines += static_cast<int>(pages.size());
            if (pages.empty()) continue;
            EXPECT_TRUE(pages.front() >= 0 &&
                        std::count(pages.begin(), pages.end(), pages.front()) ==
                            static_cast<std::ptrdiff_t>(pages.size()))
                << block.text().left(60).toStdString();
        }
        EXPECT_GT(lines, 500);
    };
    check(*document);
    // Paginated again on other paper, as a print preview does, the splits of the first
    // pagination are undone and made again where this paper breaks; the text stays whole.
    const auto fresh = reportDocument(report);
    QByteArray otherBytes;
    QBuffer otherBuffer(&otherBytes);
    otherBuffer.open(QIODevice::WriteOnly);
    QPdfWriter other(&otherBuffer);
    other.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    paginate(*document, other);
    paginate(*fresh, other);
    check(*document);
    EXPECT_EQ(document->toHtml(), fresh->toHtml());
    EXPECT_GT(document->blockCount(), reportDocument(report)->blockCount());
    document->documentLayout()->setPaintDevice(nullptr);
    fresh->documentLayout()->setPaintDevice(nullptr);
}

} // namespace
} // namespace dremlo
