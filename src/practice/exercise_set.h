#pragma once
// The teacher's set: for each student of a list the exercises of the chosen templates, one
// page a student with the statements, figures and blank answer lines, then the answer key.
// Written as HTML whose figures a renderer draws itself, so that it needs no display.

#include "platform/application.h"
#include "platform/picture_box.h"
#include "platform/scripted_services.h"
#include "practice/exercise.h"

#include <memory>
#include <string>
#include <vector>

namespace dremlo::practice {

// "0,3,7": places in the template list. `error` says why the text cannot be used.
struct TemplateNumbers {
    std::vector<int> numbers;
    std::string error;
};
TemplateNumbers parseTemplateNumbers(const std::string& text);

// The student numbers of a text file, one a line: spaces around a number, blank lines and a
// byte-order mark are dropped. Only a regular file is read (a folder, a pipe or a device is
// refused), and at most kMaxStudentListBytes of it.
inline constexpr std::size_t kMaxStudentListBytes = 1 << 20;
struct StudentList {
    std::vector<std::string> students;
    std::string error;
};
StudentList readStudentList(const std::string& path);

class ExerciseSet {
  public:
    // The figures' width on the page, pixels at 96 dpi; the form shows them 440 wide.
    static constexpr int kFigureWidth = 210;

    // Written in `language`: headings, statements and the key.
    ExerciseSet(const std::vector<int>& templateNumbers, const std::vector<std::string>& students,
                Language language = Language::Chinese);
    ExerciseSet(const ExerciseSet&) = delete;
    ExerciseSet& operator=(const ExerciseSet&) = delete;
    ~ExerciseSet();

    // The figures as <img src="diagram:N">, numbered in reading order (see figures()).
    std::string html() const;
    std::vector<const PictureBox*> figures() const;
    // The document's title: "练习题" in its language.
    std::string title() const;

  private:
    struct Sheet;
    struct Item {
        int number; // in the template list
        Exercise exercise;
        const PictureBox* figure;
    };
    struct Page {
        std::string student;
        std::vector<Item> items;
    };
    Language language_;
    ScriptedServices services_;
    Application app_{services_};
    std::unique_ptr<Sheet> sheet_;
    std::vector<Page> pages_;
};

} // namespace dremlo::practice
