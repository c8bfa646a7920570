// The teacher's set: 40 students × 3 templates written as a PDF into memory, beside its floor,
// which draws the same variants and figures and writes the same HTML but lays out and prints
// nothing, so that their ratio is what the PDF costs.

#include "qt/report_document.h"
#include "practice/exercise_set.h"

#include <QBuffer>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace dremlo::bench {
namespace {

const std::vector<int> kTemplates{0, 7, 20};

std::vector<practice::Student> students() {
    std::vector<practice::Student> out;
    for (int n = 1; n <= 40; ++n)
        out.push_back({"2024" + std::to_string(1000 + n), {}});
    return out;
}

void BM_ExerciseSet(benchmark::State& st) {
    const auto list = students();
    for (auto _ : st) {
        const practice::ExerciseSet set(kTemplates, list);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        printPdf(*htmlDocument(set.html(), set.figures()), QStringLiteral("练习题"), pdf);
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_ExerciseSet)->Unit(benchmark::kMillisecond);

void BM_ExerciseSetFloor(benchmark::State& st) {
    const auto list = students();
    for (auto _ : st) {
        const practice::ExerciseSet set(kTemplates, list);
        benchmark::DoNotOptimize(set.html().size());
    }
}
BENCHMARK(BM_ExerciseSetFloor)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dremlo::bench
