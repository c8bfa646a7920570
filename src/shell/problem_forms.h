#pragma once
// Between the forms and a problem: what the student has entered is captured from the open
// forms and the shared state, and a problem read from a file is put back into them.

#include "platform/application.h"
#include "problem/problem.h"
#include "state/shared_state.h"

namespace dremlo {

Problem captureProblem(const Application& app, const SharedState& state);

// Whether a form's inputs differ from those it has when it opens: only then does it hold
// anything of the student's.
bool holdsInput(const FormInputs& inputs);

// The problem without the forms that hold no input: what a change or a report is about.
Problem enteredProblem(Problem problem);

// Closes every child window and empties the shared state: a new problem.
void clearProblem(Application& app, SharedState& state);

// Clears, then opens the problem's forms with their inputs and restores the shared state. The
// problem must have been read and checked completely before.
void applyProblem(Application& app, SharedState& state, const Problem& problem);

} // namespace dremlo
