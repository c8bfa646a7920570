#pragma once
// A headless run of the program: the main window shown, scripted services recording every
// message box and answering input boxes from a queue.

#include "platform/application.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "state/shared_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Every text a form shows as it stands: its caption and menus, its controls' captions, texts
// and list items, and the texts printed into its picture boxes.
inline std::vector<std::string> shownTexts(const Form& form) {
    std::vector<std::string> texts{form.caption()};
    const auto addMenu = [&texts](const auto& self, const std::vector<MenuItem>& items) -> void {
        for (const MenuItem& item : items) {
            texts.push_back(item.caption);
            self(self, item.items);
        }
    };
    addMenu(addMenu, form.menu);
    for (const auto& control : form.controls()) {
        texts.push_back(control->caption());
        if (control->kind() == ControlKind::TextBox)
            texts.push_back(static_cast<const TextBox&>(*control).text());
        if (control->kind() == ControlKind::RichTextBox)
            texts.push_back(static_cast<const RichTextBox&>(*control).text());
        if (control->kind() == ControlKind::ComboBox) {
            const auto& list = static_cast<const ComboBox&>(*control);
            texts.insert(texts.end(), list.items.begin(), list.items.end());
        }
        if (control->kind() == ControlKind::PictureBox) {
            const auto& picture = static_cast<const PictureBox&>(*control);
            for (const DrawOp& op : picture.displayList())
                if (op.kind == DrawOp::Kind::Text) texts.push_back(picture.textOf(op));
        }
    }
    return texts;
}

} // namespace dremlo
