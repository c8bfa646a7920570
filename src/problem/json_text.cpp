/*
 * Parses a problem file's text in one pass through the library's event interface, building the
 * value by hand so that each event can be checked as it arrives. The builder keeps a stack of
 * pointers to the arrays and objects still open; each value goes to the root, to the end of the
 * top array or under the last key read, and a new container is pushed so that what follows lands
 * inside it. The first refusal sets the error text and returns false, which ends the parse, and
 * result() then gives that error instead of a value. The size must be set before parsing, because
 * a parse error compares its byte position with it.
 */
#include "problem/json_text.h"

#include <vector>

namespace dremlo::problem_json {
namespace {

using nlohmann::json;

// Builds the value as the library's own reader would, but stops at the first thing the
// program refuses. The library's callback reader was quadratic in the size of large arrays.
class Builder : public nlohmann::json_sax<json> {
  public:
    explicit Builder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    bool number_float(number_float_t v, const string_t&) override { return put(v); }
    bool string(string_t& v) override { return put(std::move(v)); }
    bool binary(binary_t& v) override { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return open(json::object()); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    // A key event only comes inside an object, so the top of the stack is that object, and
    // contains() sees every key already placed in it.
    bool key(string_t& k) override {
        if (open_.back()->contains(k)) {
            error_ = "文件中的项“" + k + "”出现了两次。";
            return false;
        }
        key_ = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        if (e.id == 406) { // a number too large for a double ("1e444")
            error_ = "文件中有超出范围的数值。";
        } else if (done_) {
            error_ = "文件末尾有多余内容。";
        } else {
            const auto* parse = dynamic_cast<const json::parse_error*>(&e);
            const std::size_t byte = parse ? parse->byte : 0;
            // A failure reported at or past the text's size means the input ended inside a value;
            // a failure that is not a parse_error counts as byte 0 and is reported as invalid
            // JSON.
            error_ = byte >= size_ ? "文件不完整（在结尾处中断）。"
                                   : "文件不是有效的JSON（第" + std::to_string(byte) +
                                         "个字节处有误）。";
        }
        return false;
    }

    void setSize(std::size_t size) { size_ = size; }
    ParsedJson result() {
        if (!error_.empty()) return {std::nullopt, error_};
        return {std::move(root_), {}};
    }

  private:
    // Where the next value goes: the root, the end of an array or under the last key.
    json* place(json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(v));
            // This pointer goes onto the stack when the value is a container, and it stays valid:
            // nothing more is added to this array until that container closes.
            return &container.back();
        }
        // Duplicate keys are refused in key(), so this assignment always adds a new member.
        return &(container[key_] = std::move(v));
    }
    bool put(json&& v) {
        place(std::move(v));
        done_ = open_.empty();
        return true;
    }
    bool open(json&& v) {
        // The limit is checked before placing: with maxDepth 2, the third '[' of "[[[" is refused,
        // since two containers are already open.
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            error_ = "文件的嵌套层次太深，不是Dremlo的题目文件。";
            return false;
        }
        open_.push_back(place(std::move(v)));
        return true;
    }
    bool close() {
        open_.pop_back();
        done_ = open_.empty();
        return true;
    }

    int maxDepth_;
    std::size_t size_ = 0;
    json root_;
    std::vector<json*> open_;
    std::string key_, error_;
    bool done_ = false; // the root value is complete
};

} // namespace

ParsedJson parseJsonText(std::string_view text, int maxDepth) {
    Builder builder(maxDepth);
    builder.setSize(text.size());
    try {
        json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const json::exception&) {
        return {std::nullopt, "文件中有无法读取的项。"};
    }
    return builder.result();
}

} // namespace dremlo::problem_json
