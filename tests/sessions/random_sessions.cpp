// dremlo-sessions: random student sessions, judged through the scenario runner.
//
// Each session is played by a seeded random student (sessions/student.h) on the headless
// program, which writes what it did as a script. The script then runs through dremlo-script (the
// sanitizer build's, in CI) and is judged: exit status 0, nothing on standard error (no sanitizer
// report), no `end` the session did not ask for, no hang, no `inf` or `nan` in any shown text,
// drawing or table. A failing session prints its seed and a script shortened to what still fails.
//
//   dremlo-sessions --runner PATH [--sessions N] [--seed S] [--actions K] [--timeout SECONDS]
//                   [--print]

#include "sessions/student.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dremlo;

namespace {

// Texts a student might type or answer: numbers of every size and spelling, and slips.
const char* const kTexts[] = {
    "",       "0",     "1",     "2",          "3",     "5",     "10",     "-1",    "-3",
    "0.5",    "2.5",   "1.5",   "100",        "1000",  "1001",  "0.05",   "0.02",  "200",
    "-200",   "1e39",  "-1e39", "3.4e38",     "1e400", "1D400", "1e-400", "1e-40", "&H100000002",
    "&HFFFF", "&O17",  "3m",    "abc",        ".",     "-",     "1,5",    " 7 ",   "1e308",
    "-1e308", "99999", "1E+20", "&H7FFFFFFF", "0.001", "1e-7",  "80",     "40",    "2.7"};

std::atomic<long> progress{0};

// A seeded random source: mostly small counts, numbers of any size, and the texts above.
class RandomChoices : public sessions::Choices {
  public:
    explicit RandomChoices(std::uint64_t seed) : rng_(seed) {}
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) override { return std::bernoulli_distribution(p)(rng_); }
    std::string text() override {
        switch (below(5)) {
        case 0:
        case 1:
            return std::to_string(below(5));
        case 2: {
            // A number of any size, with a few digits.
            std::ostringstream out;
            out << (chance(0.2) ? "-" : "") << 1 + below(9) << "." << below(100) << "e"
                << below(91) - 45;
            return out.str();
        }
        default:
            return kTexts[below(static_cast<int>(std::size(kTexts)))];
        }
    }

  private:
    std::mt19937_64 rng_;
};

// The script of one session; it stops where a handler failed, which the runner then shows.
std::vector<std::string> playSession(std::uint64_t seed, int actions,
                                     const std::string& problemFile) {
    RandomChoices choices(seed);
    sessions::Student student(choices, problemFile);
    try {
        student.play(actions, [] { ++progress; });
    } catch (const std::exception&) {
        return student.script;
    }
    if (!student.services.ended) student.showEverything();
    return student.script;
}

struct Verdict {
    std::string fault; // empty: the session passed
};

struct Options {
    std::string runner;
    int sessions = 20;
    std::uint64_t seed = 1;
    int actions = 150;
    int timeout = 60;
    bool print = false; // prints each script, to replay one by hand
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class Judge {
  public:
    explicit Judge(const Options& options) : options_(options) {
        char pattern[] = "/tmp/dremlo-sessions-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
        dir_ = pattern;
    }
    // Where the sessions save their problem and open it again mid-session.
    std::string problemFile() const { return dir_ + "/session.dremlo"; }
    // With whatever the sessions saved or exported into it.
    ~Judge() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    Verdict judge(const std::vector<std::string>& script) {
        const std::string scriptPath = dir_ + "/script.dsc", outPath = dir_ + "/out",
                          errPath = dir_ + "/err";
        {
            std::ofstream out(scriptPath);
            for (const auto& line : script)
                out << line << '\n';
        }
        // Spawned rather than forked: a sanitized process is large to copy.
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // A session that saves to a relative path writes into the temporary folder.
        posix_spawn_file_actions_addchdir_np(&files, dir_.c_str());
        std::string runner = options_.runner, scriptArg = scriptPath;
        char* const args[] = {runner.data(), scriptArg.data(), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, runner.c_str(), &files, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) return {"runner not started: " + options_.runner};
        int status = 0;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(options_.timeout);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                return {"hang: no end within " + std::to_string(options_.timeout) + " s"};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++progress; // the runner has its own deadline
        }
        const std::string out = readFile(outPath), err = readFile(errPath);
        if (!WIFEXITED(status))
            return {"runner killed by signal " + std::to_string(WTERMSIG(status)) + "\n" + err};
        if (WEXITSTATUS(status) != 0)
            return {"runner exit status " + std::to_string(WEXITSTATUS(status)) + "\n" + err};
        if (!err.empty()) return {"standard error: " + err};
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            if (line == "end") return {"the program ended unasked"};
            if (sessions::showsNonNumber(line)) return {"shown: " + line};
        }
        return {};
    }

    // Drops chunks of lines while the same kind of fault remains.
    std::vector<std::string> shorten(std::vector<std::string> script, const std::string& fault) {
        const std::string kind = fault.substr(0, fault.find_first_of(":\n"));
        auto stillFails = [&](const std::vector<std::string>& candidate) {
            const Verdict v = judge(candidate);
            return !v.fault.empty() && v.fault.substr(0, v.fault.find_first_of(":\n")) == kind;
        };
        int budget = 300;
        for (std::size_t chunk = std::max<std::size_t>(script.size() / 2, 1); chunk >= 1;
             chunk /= 2) {
            for (std::size_t start = 0; start < script.size() && budget > 0;) {
                std::vector<std::string> candidate(script.begin(),
                                                   script.begin() + static_cast<long>(start));
                const std::size_t end = std::min(script.size(), start + chunk);
                candidate.insert(candidate.end(), script.begin() + static_cast<long>(end),
                                 script.end());
                --budget;
                if (stillFails(candidate))
                    script = std::move(candidate);
                else
                    start += chunk;
            }
            if (chunk == 1 || budget <= 0) break;
        }
        return script;
    }

  private:
    const Options& options_;
    std::string dir_;
};

// A session whose own play stops moving for this long has hung inside the program.
void watch(const std::atomic<std::uint64_t>& seed, int seconds) {
    long last = -1;
    int still = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long now = progress.load();
        still = now == last ? still + 1 : 0;
        last = now;
        if (still >= seconds) {
            std::cerr << "session " << seed.load() << ": hang while playing it\n";
            std::_Exit(1);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--print") {
            options.print = true;
            --i;
            continue;
        }
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (name == "--runner")
            options.runner = std::filesystem::absolute(value).string(); // run from elsewhere
        else if (name == "--sessions")
            options.sessions = std::stoi(value);
        else if (name == "--seed")
            options.seed = std::stoull(value);
        else if (name == "--actions")
            options.actions = std::stoi(value);
        else if (name == "--timeout")
            options.timeout = std::stoi(value);
        else {
            std::cerr << "unknown option " << name << '\n';
            return 2;
        }
    }
    if (options.runner.empty()) {
        std::cerr << "usage: dremlo-sessions --runner PATH [--sessions N] [--seed S] "
                     "[--actions K] [--timeout SECONDS] [--print]\n";
        return 2;
    }
    std::atomic<std::uint64_t> current{options.seed};
    std::thread(watch, std::cref(current), options.timeout).detach();

    Judge judge(options);
    int failed = 0;
    for (int i = 0; i < options.sessions; ++i) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(i);
        current = seed;
        const std::vector<std::string> script =
            playSession(seed, options.actions, judge.problemFile());
        if (options.print)
            for (const auto& line : script)
                std::cout << line << '\n';
        const Verdict verdict = judge.judge(script);
        if (verdict.fault.empty()) continue;
        ++failed;
        std::cout << "session " << seed << " failed: " << verdict.fault << "\n"
                  << "shortened script (dremlo-sessions --seed " << seed << " --sessions 1):\n";
        for (const auto& line : judge.shorten(script, verdict.fault))
            std::cout << "  " << line << '\n';
    }
    std::cout << options.sessions - failed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
