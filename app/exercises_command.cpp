/*
 * Writes the practice exercise set to a PDF from the command line, with no window. It looks for
 * "--exercises" anywhere in the arguments and returns nothing when the flag is absent. It returns
 * 2 for a wrong argument shape and 1 for a bad template list, an unreadable student list or an
 * output name not ending in .pdf. Qt is started offscreen only after all of these checks pass.
 */
#include "exercises_command.h"

#include "qt/qt_support.h"
#include "qt/report_document.h"
#include "practice/exercise_set.h"

#include <QGuiApplication>

#include <iostream>
#include <string>

namespace dremlo {

std::optional<int> exercisesCommand(int argc, char* argv[], Language language) {
    int at = 1;
    while (at < argc && std::string(argv[at]) != "--exercises")
        ++at;
    if (at == argc) return std::nullopt;
    // The flag and its four arguments must end the command line: for "dremlo --exercises 0,3
    // --students s.txt o.pdf", argc is 6 and at is 1, so 1 + 5 matches.
    if (at + 5 != argc || std::string(argv[at + 2]) != "--students") {
        std::cerr << "dremlo: usage: dremlo --exercises N,N,... --students FILE OUT.pdf\n";
        return 2;
    }
    const std::string list = argv[at + 1], students = argv[at + 3], out = argv[at + 4];
    const practice::TemplateNumbers numbers = practice::parseTemplateNumbers(list);
    // A non-empty error means the list was rejected, and its message is a translatable key.
    if (!numbers.error.empty()) {
        std::cerr << "dremlo: " << translate(numbers.error, language) << '\n';
        return 1;
    }
    const practice::StudentList read = practice::readStudentList(students);
    if (!read.error.empty()) {
        std::cerr << "dremlo: " << students << ": " << translate(read.error, language) << '\n';
        return 1;
    }
    const auto dot = out.rfind('.');
    // The extension is compared case-insensitively, so "SET.PDF" passes, while a name with no dot
    // fails.
    if (dot == std::string::npos || QString::fromStdString(out.substr(dot)).toLower() != ".pdf") {
        std::cerr << "dremlo: " << out << ": " << translate("练习题只能导出为PDF文件。", language) << '\n';
        return 1;
    }
    // Text layout and PDF need fonts, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt exists only from here, so fonts and the PDF writer must come after it.
    QGuiApplication qapp(argc, argv);
    installFontSubstitutes();
    practice::ExerciseSet set(numbers.numbers, read.students, language);
    // An empty optional means the file was written.
    if (const auto error = writeExerciseSet(set, QString::fromStdString(out))) {
        std::cerr << "dremlo: " << out << ": " << translate(error->toStdString(), language) << '\n';
        return 1;
    }
    return 0;
}

} // namespace dremlo
