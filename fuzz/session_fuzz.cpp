// A student session driven by the fuzzer's bytes: which control, which list item, and the very
// texts typed and answered. Whatever they are, no handler fails, the program does not end,
// no table holds a value that is not finite, and nothing shown or drawn is inf or nan.

#include "sessions/student.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace dremlo;

namespace {

// Answers each choice the session asks for from the fuzzer's bytes, so the same input replays the
// same session.
class FuzzChoices : public sessions::Choices {
  public:
    explicit FuzzChoices(FuzzedDataProvider& data) : data_(data) {}
    // n must be at least 1: the range 0 to n - 1 is otherwise empty.
    int below(int n) override { return data_.ConsumeIntegralInRange(0, n - 1); }
    // The probability drawn lies in 0 to 1, so a p of 0 is never taken.
    bool chance(double p) override { return data_.ConsumeProbability<double>() < p; }
    std::string text() override {
        // About half the texts are raw bytes of up to 24 characters; the rest are numbers.
        if (data_.ConsumeBool()) return data_.ConsumeRandomLengthString(24);
        // A number of any size, in its shortest text.
        char buf[32];
        const double v = data_.ConsumeFloatingPoint<double>();
        // to_chars writes the shortest text that reads back to v, which fits in 32 characters.
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    bool exhausted() const { return data_.remaining_bytes() == 0; }

  private:
    FuzzedDataProvider& data_;
};

// On failure prints the student's script, the steps taken so far, then aborts so the fuzzer keeps
// this input.
void require(bool ok, const std::string& what, const sessions::Student& student) {
    if (ok) return;
    std::fprintf(stderr, "%s\nafter:\n", what.c_str());
    for (const auto& line : student.script)
        std::fprintf(stderr, "  %s\n", line.c_str());
    std::abort();
}

void checkShown(const sessions::Student& student) {
    for (Form* form : student.app.loadedForms())
        for (const auto& c : form->controls()) {
            // Text boxes are skipped because a typed "inf" is allowed there; only what the program
            // itself shows is checked.
            if (c->kind() != ControlKind::TextBox) // a text box holds what was typed
                require(!sessions::showsNonNumber(c->caption()), "shown: " + c->caption(), student);
            if (c->kind() != ControlKind::PictureBox) continue;
            const auto& picture = static_cast<const PictureBox&>(*c);
            for (const DrawOp& op : picture.displayList()) {
                // Every drawing operation's end points must be finite, not only its text.
                require(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                            std::isfinite(op.y2),
                        "drawn at a place out of range in " + c->ref(), student);
                if (op.kind == DrawOp::Kind::Text)
                    require(!sessions::showsNonNumber(picture.textOf(op)),
                            "drawn: " + picture.textOf(op), student);
            }
        }
    for (const auto& line : student.services.log)
        if (line.rfind("msgbox", 0) == 0)
            require(!sessions::showsNonNumber(line), "shown: " + line, student);
}

void checkTables(const sessions::Student& student) {
    const SharedState& state = student.state;
    forEachTable(state, [&](const char*, const char*, const LoadTable& table) {
        for (int r = 1; r <= table.rows(); ++r)
            for (int c = 1; c <= table.columns(); ++c)
                require(std::isfinite(table(r, c)), "a table holds a value out of range", student);
    });
    const auto record = [&](float v) {
        require(std::isfinite(v), "a record holds a value out of range", student);
    };
    // The absolute maxima record is checked here beside the single values that forEachSingle
    // visits.
    for (float v : state.xbl.xblAbsMax)
        record(v);
    forEachSingle(state, [&](const char*, const char*, float v) { record(v); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    FuzzChoices choices(provider);
    sessions::Student student(choices);
    try {
        // The callback throws once the bytes are spent, ending the session early; its message
        // marks it apart from a handler's own out_of_range.
        student.play(60, [&] {
            if (choices.exhausted()) throw std::out_of_range("no more input");
        });
    } catch (const std::out_of_range& e) {
        if (std::string(e.what()) != "no more input")
            require(false, std::string("a handler failed: ") + e.what(), student);
    } catch (const std::exception& e) {
        require(false, std::string("a handler failed: ") + e.what(), student);
    }
    // Ending the program counts as a failure, whatever the input typed.
    require(!student.services.ended, "the program ended", student);
    checkShown(student);
    checkTables(student);
    return 0;
}
