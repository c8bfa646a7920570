#pragma once
// A problem as the student entered it, by meaning: every calculator's boxes and choices, the
// loads of the shared tables, what the combined form's diagrams were drawn from, the windows
// that were open and the calculations that were made. It holds no results: the program
// recomputes them from the inputs. A problem file holds it; the program fills the forms from it
// and keeps it as the student types.

#include "state/links.h"
#include "state/shared_state.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {

// One calculator's inputs by meaning ("l" -> "4", "support" -> "overhanging"): a box's text as
// typed, or the name of the option or list entry chosen. A box not in the map is empty.
using CalculatorInputs = std::map<std::string, std::string>;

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
// A window that was open, in the main window's client area (twips).
struct OpenWindow {
    std::string calculator;
    float left = 0, top = 0;
    bool operator==(const OpenWindow&) const = default;
};

struct Problem {
    // By calculator ("shaft", "beam", ...): only those the student entered something into.
    std::map<std::string, CalculatorInputs> calculators;
    // The loads of the shared tables. Only what a student enters counts: the derived members
    // (extremes, plot maxima, the overhanging beam's reaction rows) are not part of a problem.
    nznlModule nznl;
    xblModule xbl;
    cjlModule cjl;
    lyModule ly;
    jmModule jm;
    CombinedDrawings combined;
    std::vector<OpenWindow> windows; // in the order they were opened
    // The calculations made, as "calculator.press" keys, in the order they were last made.
    std::vector<std::string> presses;
    std::optional<PracticeRecord> practice;
    bool operator==(const Problem&) const = default;
};

// The program reaches a calculator's boxes, choices and buttons by these keys, through the
// typed members its shell binds to them (src/shell/calculator_bindings.h); the problem knows
// no forms. Version 1 of the file named them by their controls: `v1Name`, `v1Button`, `form`
// are those names, for reading such a file.

// A box of a calculator: its key in the problem and version 1's name of it.
struct Field {
    const char* key;
    const char* v1Name; // "jzText" or "jtext(0)"
};
// An option array or a drop-down list: its key, version 1's name of it and the names of its
// entries.
struct Choice {
    const char* key;
    const char* v1Name;
    std::vector<const char*> names;
};
// A calculation: its key and version 1's name of the button that makes it (nullptr for one
// version 1 did not have).
struct Press {
    const char* key;
    const char* v1Button;
};
struct CalculatorSchema {
    const char* key;             // "shaft"
    const char* form;            // "nznlfrm", as version 1 names it
    std::vector<Choice> choices; // applied in this order, before the fields
    std::vector<Field> fields;
    std::vector<Press> presses;
};

// The shared state's tables and flags that a problem holds (loads, segments, parts), copied
// between a problem and the shared state.
template <class From, class To> void copyLoads(const From& from, To& to) {
    to.nznl = from.nznl;
    to.xbl = from.xbl;
    to.cjl = from.cjl;
    to.ly = from.ly;
    to.jm = from.jm;
}

// Every calculator a problem keeps, in the order the program applies them and the report
// prints them.
const std::vector<CalculatorSchema>& problemSchema();
const CalculatorSchema* calculatorOf(const std::string& key);
const CalculatorSchema* calculatorOfForm(const std::string& form); // version 1's form name
const Press* pressOf(const std::string& key);                      // "beam.diagrams"

// The problem with the derived members of its tables cleared and the overhanging beam's
// reaction rows left as zeros: what a student entered, to save or compare.
Problem enteredOnly(Problem problem);

// The beam table's rows that follow the point loads: the two reaction rows of the beam with
// overhangs, none for a cantilever.
int rowsAfterPointLoads(const Problem& problem);

} // namespace dremlo
