// The problem-file reader on any bytes: it never fails on its own, says why it refuses a text,
// and whatever it accepts is written back and read again to the same problem.

#include "problem/problem_json.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace dremlo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProblemRead read = problemFromJson(text);
    if (!read.problem) {
        if (read.error.empty()) {
            std::fputs("a refused problem without a reason\n", stderr);
            std::abort();
        }
        return 0;
    }
    const ProblemRead again = problemFromJson(problemToJson(*read.problem));
    if (!again.problem || !(*again.problem == *read.problem)) {
        std::fprintf(stderr, "an accepted problem does not read back: %s\n", again.error.c_str());
        std::abort();
    }
    return 0;
}
