#pragma once
// The program as a whole: every form it knows, and how a run starts.

#include "platform/application.h"
#include "state/shared_state.h"

namespace dremlo {

void registerForms(Application& app, SharedState& state);

// Shows the welcome screen, or, when `welcome` is false, the main window as it is once the
// welcome screen has closed.
void startProgram(Application& app, bool welcome);

} // namespace dremlo
