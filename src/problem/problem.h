#pragma once
// A problem as the student left it: the inputs of every open calculator and check form, the
// shared load tables and flags, and what the combined form's diagrams were drawn from. It is
// what a problem file holds; the program captures it from the forms and applies it to them.

#include "state/links.h"
#include "state/shared_state.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {

// One form's inputs, its controls named by reference ("jzText", "jtext(0)").
struct FormInputs {
    std::string form;
    bool shown = true;
    float left = 0, top = 0;                   // twips, in the main window's client area
    std::map<std::string, std::string> texts;  // text boxes
    std::map<std::string, int> choices;        // option arrays and drop-down lists: the index
    std::map<std::string, bool> enabled;       // buttons the entry history turned on or off
    std::map<std::string, std::string> tags;   // values the form keeps in Tags
    std::map<std::string, int> counters;       // the form's entry counters
    bool operator==(const FormInputs&) const = default;
};

// The combined form's copies of what its diagrams were drawn from.
struct CombinedDrawings {
    std::optional<DrawnTorsion> torsion;
    std::array<std::optional<DrawnBending>, 2> planes;
    bool operator==(const CombinedDrawings&) const = default;
};

// A practice as the student left it, so that homework can be handed in: the template by its
// stable key, the student number, and each answer box.
struct PracticeAnswer {
    std::string text;    // as typed
    std::string checked; // the text last judged
    int wrongTries = 0;
    bool right = false, closed = false;
    bool operator==(const PracticeAnswer&) const = default;
};
struct PracticeRecord {
    std::string templateKey, student;
    std::vector<PracticeAnswer> answers;
    bool operator==(const PracticeRecord&) const = default;
};
// No practice asks more answers than this.
inline constexpr int kMaxPracticeAnswers = 5;

struct Problem {
    std::vector<FormInputs> forms; // in the order they were opened
    // The shared tables and flags; the state's links belong to the running program.
    nznlModule nznl;
    xblModule xbl;
    cjlModule cjl;
    CombinedDrawings combined;
    std::optional<PracticeRecord> practice;
    bool operator==(const Problem&) const = default;
};

// What a problem keeps of one form.
struct Choice {
    const char* name; // an option array, or a drop-down list
    int count;        // its options or items
};
struct FormSchema {
    const char* form;
    std::vector<const char*> texts;
    std::vector<Choice> choices; // applied in this order, before the texts
    std::vector<const char*> switches;
    std::vector<const char*> tags;
    std::vector<const char*> counters;
};

// Every form a problem keeps, in the order the program applies them.
const std::vector<FormSchema>& problemSchema();
const FormSchema* schemaOf(const std::string& form);

} // namespace dremlo
