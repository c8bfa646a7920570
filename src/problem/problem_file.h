#pragma once
// Files on disk: problems, and every export and report the program writes. Saving writes a
// temporary file beside the target and renames it over the target, so a crash or a full disk
// never leaves half a file behind. Only regular files are read or replaced: a folder, a device
// or a pipe is refused before anything is opened that could block.

#include "problem/problem_json.h"

#include <optional>
#include <string>
#include <string_view>

namespace dremlo {

// Whether a chosen name names a folder rather than a file in it ("", "dir/", "dir/.",
// "dir/.."): such a name gets no extension and is refused.
bool namesFolder(std::string_view path);

// Writes `content` to `path` atomically; the reason in words on failure, the target untouched.
// A symbolic link is written through to its target; a target that is not a regular file, or
// one the user may not write, is refused.
std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& content);

// The first `limit` bytes of a regular file; the reason in words when it is none or unreadable.
struct FileRead {
    std::optional<std::string> content;
    std::string error;
};
FileRead readRegularFile(const std::string& path, std::size_t limit);

std::optional<std::string> saveProblemFile(const std::string& path, const Problem& problem);
ProblemRead readProblemFile(const std::string& path);

} // namespace dremlo
