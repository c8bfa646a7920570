#include "platform/scripted_services.h"

namespace dremlo {

void ScriptedServices::record(const std::string& line) {
    log.push_back(line);
    if (onLog) onLog(line);
}

void ScriptedServices::msgBox(const std::string& prompt, int style, const std::string& title) {
    record("msgbox " + std::to_string(style) + " " + title + " | " + prompt);
}

std::string ScriptedServices::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
    std::string reply;
    if (!answers_.empty()) {
        reply = answers_.front();
        answers_.pop_front();
    }
    record("inputbox " + title + " | " + prompt + " | " + defaultText + " -> " + reply);
    return reply;
}

void ScriptedServices::end() {
    ended = true;
    record("end");
}

} // namespace dremlo
