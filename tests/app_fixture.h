#pragma once
// A headless run of the program: the main window shown, scripted services recording every
// message box and answering input boxes from a queue.

#include "platform/application.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "state/shared_state.h"

#include <gtest/gtest.h>

namespace dremlo {

class AppFixture : public ::testing::Test {
  protected:
    AppFixture() {
        registerForms(app, state);
        startProgram(app, false);
    }
    void TearDown() override { app.collect(); }

    // A user's click or typing, followed by what the toolkit does between events.
    void click(Control& control) {
        control.click();
        app.collect();
    }
    void type(TextBox& box, const std::string& text) {
        box.setText(text);
        app.collect();
    }

    ScriptedServices services;
    SharedState state;
    Application app{services};
};

} // namespace dremlo
