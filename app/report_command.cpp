/*
 * Writes one problem's calculation report to a PDF or HTML file without a window. It finds
 * "--report", takes the next two arguments as the input and the output, and ignores any that
 * follow them. The problem is read and checked by reportRefusal before Qt starts offscreen. Usage
 * errors return 2, other failures 1, and success 0.
 */
#include "report_command.h"

#include "platform/language.h"
#include "qt/qt_outputs.h"
#include "qt/qt_support.h"
#include "qt/report_document.h"
#include "problem/problem_file.h"
#include "shell/calc_report.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>
#include <string>

namespace dremlo {

std::optional<int> reportCommand(int argc, char* argv[], Language language) {
    int at = 1;
    while (at < argc && std::string(argv[at]) != "--report")
        ++at;
    if (at == argc) return std::nullopt;
    // Fewer than two arguments after the flag is a usage error: with argc 3 and at 1, 3 >= 3.
    if (at + 2 >= argc) {
        std::cerr << "dremlo: usage: dremlo --report PROBLEM.dremlo OUT.pdf|OUT.html\n";
        return 2;
    }
    const std::string in = argv[at + 1], out = argv[at + 2];
    const ProblemRead read = readProblemFile(in);
    // A read that fails leaves the problem empty and gives a translatable error key.
    if (!read.problem) {
        std::cerr << "dremlo: " << in << ": " << translate(read.error, language) << '\n';
        return 1;
    }
    if (const auto refused = reportRefusal(*read.problem)) {
        std::cerr << "dremlo: " << in << ": " << translate(*refused, language) << '\n';
        return 1;
    }
    // Text layout and PDF need fonts, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    installFontSubstitutes();
    // The report is titled by the file's stem, so "beams/q1.dremlo" gives "q1".
    const CalculationReport report(*read.problem, std::filesystem::path(in).stem().string(),
                                   reportDate(), language);
    if (const auto error = writeReport(report, QString::fromStdString(out))) {
        std::cerr << "dremlo: " << out << ": " << error->toStdString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace dremlo
