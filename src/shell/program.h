#pragma once
// The program as a whole: every form it knows, and how a run starts.

#include "platform/application.h"
#include "shell/problem_session.h"
#include "state/shared_state.h"

namespace dremlo {

// `outputs` serves the main window's export and print commands; a headless run has none.
void registerForms(Application& app, SharedState& state, Outputs* outputs = nullptr);

// Shows the welcome screen, or, when `welcome` is false, the main window as it is once the
// welcome screen has closed.
void startProgram(Application& app, bool welcome);

} // namespace dremlo
