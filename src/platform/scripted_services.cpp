/*
 * Implements the scripted services: each call that needs a reply takes it from the front of the
 * answers_ queue through nextAnswer, then appends one line describing the call to log through
 * record. Titles, prompts and default texts are translated into the services' language before they
 * are logged, while typed replies and paths are logged as given. Question answers are logged as
 * their translated verdict. Answers must be queued with answer() before the calls that consume
 * them, in the order those calls happen.
 */
#include "platform/scripted_services.h"

namespace dremlo {

// Appends first, so an onLog callback already finds the line in log; an unset onLog is skipped.
void ScriptedServices::record(const std::string& line) {
    log.push_back(line);
    if (onLog) onLog(line);
}

void ScriptedServices::msgBox(const std::string& prompt, int style, const std::string& title) {
    record("msgbox " + std::to_string(style) + " " + translate(title, language) + " | " +
           translate(prompt, language));
}

// An empty queue gives an empty reply, which the callers read as cancel or no.
std::string ScriptedServices::nextAnswer() {
    std::string reply;
    if (!answers_.empty()) {
        reply = answers_.front();
        answers_.pop_front();
    }
    return reply;
}

std::string ScriptedServices::inputBox(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
    const std::string reply = nextAnswer();
    record("inputbox " + translate(title, language) + " | " + translate(prompt, language) + " | " +
           translate(defaultText, language) + " -> " + reply);
    return reply;
}

SaveAnswer ScriptedServices::askToSave(const std::string& prompt, const std::string& title) {
    const std::string reply = nextAnswer();
    // Any other reply, such as "取消" or an empty one from an exhausted queue, gives Cancel.
    const SaveAnswer answer = reply == "保存"     ? SaveAnswer::Save
                              : reply == "不保存" ? SaveAnswer::Discard
                                                  : SaveAnswer::Cancel;
    record("question " + translate(title, language) + " | " + translate(prompt, language) + " -> " +
           translate(answer == SaveAnswer::Save      ? "保存"
                     : answer == SaveAnswer::Discard ? "不保存"
                                                     : "取消",
                     language));
    return answer;
}

bool ScriptedServices::askYesNo(const std::string& prompt, const std::string& title) {
    const bool yes = nextAnswer() == "是";
    record("question " + translate(title, language) + " | " + translate(prompt, language) + " -> " +
           translate(yes ? "是" : "否", language));
    return yes;
}

std::string ScriptedServices::fileName(FileDialog, const std::string& title, const std::string&) {
    const std::string reply = nextAnswer();
    record("filedialog " + translate(title, language) + " -> " + reply);
    return reply;
}

// Sets ended before recording, so an onLog callback already sees the program as ended.
void ScriptedServices::end() {
    ended = true;
    record("end");
}

} // namespace dremlo
