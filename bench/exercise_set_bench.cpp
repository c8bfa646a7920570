// The teacher's set for 40 and 400 students × 3 templates written as a PDF into memory, beside
// its floor, which lays out and writes the same pages from HTML made beforehand, without the
// practice logic: the set should grow with the class as its floor does.

#include "floors.h"
#include "qt/report_document.h"
#include "practice/exercise_set.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace dremlo::bench {
namespace {

const std::vector<int> kTemplates{0, 7, 20};

std::vector<practice::Student> students(std::int64_t count) {
    std::vector<practice::Student> out;
    for (std::int64_t n = 1; n <= count; ++n)
        out.push_back({"2024" + std::to_string(1000 + n), {}});
    return out;
}

// The same pages from text made once: every student's sheet, the key's rows, and the first
// student's figures, which cost the same to draw as anyone's.
class PreparedParts : public PagedParts {
  public:
    explicit PreparedParts(practice::ExerciseSet& set) {
        for (std::size_t i = 0; i < set.studentCount(); ++i)
            sheets_.push_back(set.studentHtml(i));
        set.studentHtml(0);
        figures_ = set.studentFigures();
        const std::string one = set.keyHtml(0, 1, false);
        const auto head = one.find("<tr><td>");
        opening_ = set.keyHtml(0, 0, true);
        plainHead_ = set.keyHtml(0, 0, false);
        for (std::size_t r = 0; r < set.keyRows(); ++r) {
            const std::string row = set.keyHtml(r, 1, false);
            rows_.push_back(row.substr(head, row.rfind("</tr>") + 5 - head));
        }
    }
    std::size_t pieces() const override { return sheets_.size(); }
    std::string piece(std::size_t i) override { return sheets_[i]; }
    std::vector<const PictureBox*> figures() const override { return figures_; }
    std::size_t rows() const override { return rows_.size(); }
    std::string rowsHtml(std::size_t first, std::size_t count, bool opening) const override {
        std::string html = opening ? opening_ : plainHead_;
        const auto end = html.rfind("</table>");
        std::string body;
        for (std::size_t r = first; r < first + count && r < rows_.size(); ++r)
            body += rows_[r];
        return html.insert(end, body);
    }

  private:
    std::vector<std::string> sheets_, rows_;
    std::vector<const PictureBox*> figures_;
    std::string opening_, plainHead_;
};

void BM_ExerciseSet(benchmark::State& st) {
    const auto list = students(st.range(0));
    for (auto _ : st) {
        practice::ExerciseSet set(kTemplates, list);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        printExerciseSetPdf(set, pdf);
        benchmark::DoNotOptimize(pdf.size());
    }
}

void BM_ExerciseSetFloor(benchmark::State& st) {
    const auto list = students(st.range(0));
    practice::ExerciseSet set(kTemplates, list);
    PreparedParts parts(set);
    for (auto _ : st) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        printPartsPdf(parts, QStringLiteral("练习题"), pdf);
        benchmark::DoNotOptimize(pdf.size());
    }
}

const bool setCases = registerWithFloor("BM_ExerciseSet", BM_ExerciseSet, BM_ExerciseSetFloor,
                                        {"students"}, {{1}, {10}, {40}, {400}});

} // namespace
} // namespace dremlo::bench
