// The calculation report of a beam on two supports with 1 to 998 point loads (the table's
// size), written as a PDF into memory: its cost should grow with its pages, 900 loads at most
// about ten times 90.

#include "qt/report_document.h"
#include "shell/calc_report.h"

#include <QBuffer>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace dremlo::bench {
namespace {

Problem pointLoads(int loads) {
    Problem problem;
    const std::string count = std::to_string(loads);
    problem.calculators["beam"] = {{"support", "overhanging"}, {"mode", "diagrams"},
                                   {"length", "10"},           {"a", "1"},
                                   {"l", "8"},                 {"b", "1"},
                                   {"pointCount", count},      {"distributedCount", "0"},
                                   {"coupleCount", "0"}};
    LoadTable& forces = problem.xbl.xblLoadTab;
    forces.size(loads + 2);
    for (int r = 1; r <= loads; ++r) {
        forces(r, 1) = 100.0 + r;
        forces(r, 2) = 10.0 * r / (loads + 1);
    }
    problem.xbl.xblLoadSet = true;
    problem.presses = {"beam.diagrams"};
    return problem;
}

void BM_BeamReport(benchmark::State& st) {
    const Problem problem = pointLoads(static_cast<int>(st.range(0)));
    int pages = 0;
    for (auto _ : st) {
        const CalculationReport report(problem, "梁", "2026年1月1日");
        const auto document = reportDocument(report);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        printPdf(*document, QStringLiteral("计算书"), pdf);
        pages = document->pageCount();
        benchmark::DoNotOptimize(pdf.size());
    }
    st.counters["pages"] = pages;
}
BENCHMARK(BM_BeamReport)
    ->ArgName("loads")
    ->Arg(1)
    ->Arg(10)
    ->Arg(90)
    ->Arg(100)
    ->Arg(900)
    ->Arg(998)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dremlo::bench
