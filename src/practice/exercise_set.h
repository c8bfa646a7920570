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

// The student list: UTF-8 text of "学号 name" lines (the name may be left out), blank lines
// and a byte-order mark dropped, blanks around the two fields ignored. Only a regular file is
// read (a folder, a pipe or a device is refused). It is refused whole, saying why and where,
// when it is not such text, when a 学号 is longer than kMaxStudentNumber characters or holds a
// control or direction character, or when it names more than kMaxStudents students; so is a
// set of more than kMaxTemplates templates. The bounds keep a set to pages a teacher prints.
inline constexpr std::size_t kMaxStudentListBytes = 1 << 20;
inline constexpr std::size_t kMaxStudents = 2000;
inline constexpr std::size_t kMaxStudentNumber = 32; // characters
inline constexpr std::size_t kMaxStudentName = 64;   // characters
inline constexpr std::size_t kMaxTemplates = 50;
struct Student {
    std::string number; // as typed: it chooses the variants
    std::string name;
};
struct StudentList {
    std::vector<Student> students;
    std::string error;
};
StudentList readStudentList(const std::string& path);
// The same, of the list's text.
StudentList studentListOf(std::string text);

class ExerciseSet {
  public:
    // The figures' width on the page, pixels at 96 dpi; the form shows them 440 wide.
    static constexpr int kFigureWidth = 210;

    // Written in `language`: headings, statements and the key.
    ExerciseSet(const std::vector<int>& templateNumbers, const std::vector<Student>& students,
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
        Student student;
        std::vector<Item> items;
    };
    Language language_;
    ScriptedServices services_;
    Application app_{services_};
    std::unique_ptr<Sheet> sheet_;
    std::vector<Page> pages_;
};

} // namespace dremlo::practice
