#include "platform/scripted_services.h"

namespace dremlo {

void ScriptedServices::record(const std::string& line) {
    log.push_back(line);
    if (onLog) onLog(line);
}

void ScriptedServices::msgBox(const std::string& prompt, int style, const std::string& title) {
    record("msgbox " + std::to_string(style) + " " + translate(title, language) + " | " +
           translate(prompt, language));
}

std::string ScriptedServices::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
    std::string reply;
    if (!answers_.empty()) {
        reply = answers_.front();
        answers_.pop_front();
    }
    record("inputbox " + translate(title, language) + " | " + translate(prompt, language) + " | " +
           translate(defaultText, language) + " -> " + reply);
    return reply;
}

void ScriptedServices::end() {
    ended = true;
    record("end");
}

} // namespace dremlo
