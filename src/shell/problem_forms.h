#pragma once
// Between the forms and a problem: a calculator's inputs are taken from its form by meaning and
// put back into it through its binding (shell/calculator_bindings.h), the loads from the
// shared state, and the calculations made are made again.

#include "platform/application.h"
#include "problem/problem.h"
#include "state/shared_state.h"

#include <array>
#include <string>

namespace dremlo {

class wnfrm;

// `kept` with the inputs of every loaded calculator, the windows open now and the shared
// state's loads: the problem as the student sees it.
Problem captureProblem(const Application& app, const SharedState& state, Problem kept = {});

// Whether a calculator's inputs differ from those its form has when it opens.
bool holdsInput(const std::string& calculator, const CalculatorInputs& inputs);

// What the student entered: the calculators that hold input and the loads, with nothing
// derived; where a window stands is no part of it.
Problem enteredProblem(Problem problem);

// The combined form's pictures as drawn, with the labels inside its torque picture, to show
// again in a new instance.
struct KeptLabel {
    std::string caption;
    float left, top;
    bool visible;
};
struct CombinedPictures {
    PictureBox::Drawing torque;
    std::array<KeptLabel, 6> labels; // Label2
    std::array<PictureBox::Drawing, 2> moments;
};
CombinedPictures keepPictures(const wnfrm& form);
void showPictures(wnfrm& form, const CombinedPictures& pictures);

// Draws the combined form's diagrams again from what they were drawn from, as the linked
// calculators drew them into its pictures; a diagram not drawn stays as it is.
void drawCombinedDiagrams(wnfrm& form, const CombinedDrawings& drawings);

// Closes every child window and empties the shared state: a new problem.
void clearProblem(Application& app, SharedState& state);

// Restores the shared state's loads from `problem` and what the entry of those loads turned on
// in the calculators that are loaded.
void restoreLoads(Application& app, SharedState& state, const Problem& problem);

// Makes a recorded calculation ("beam.diagrams") again, as the student pressed it; false when
// its form is not loaded or its button cannot be pressed. Between events it collects the forms
// the press unloaded; from inside a handler (`betweenEvents` false) it leaves them.
bool redoPress(Application& app, const std::string& press, bool betweenEvents = true);

// Clears, then opens the problem's windows with their inputs, loads the calculators that their
// checks read with theirs but without a window, restores the shared state, draws the combined
// form's diagrams and makes the recorded calculations again. The problem must have been read
// and checked completely before.
void applyProblem(Application& app, SharedState& state, const Problem& problem);

// Opens the windows of `exercise` filled with its inputs and loads, beside what is open, and
// makes its calculations: a practice's calculator. The loads of calculators it does not name
// stay. When that replaces inputs or loads the student entered, asks first; "否" changes
// nothing.
void openFilled(Application& app, SharedState& state, const Problem& exercise);

} // namespace dremlo
