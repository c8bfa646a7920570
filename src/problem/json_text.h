#pragma once
// Parsing a problem file's text into JSON in one pass, in time linear in its size: the depth is
// limited as the parser goes, a key written twice in an object is refused (the library would
// keep the last one silently), and text after the value is told apart from a file cut short.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace dremlo::problem_json {

struct ParsedJson {
    std::optional<nlohmann::json> value;
    std::string error; // in the program's words, when there is no value
};

// `maxDepth` arrays or objects may nest; one more is refused.
ParsedJson parseJsonText(std::string_view text, int maxDepth);

} // namespace dremlo::problem_json
