#pragma once
// The checking reader of problem files, shared by the readers of each version: every value is
// checked for its type, range and size, and a refusal names the place as a JSON pointer.

#include "state/load_table.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dremlo::problem_json {

using nlohmann::json;

// A text box holds no more than a line edit takes.
inline constexpr std::size_t kMaxTextLength = 32767;

// Why a file is refused, naming the place in it as a JSON pointer.
struct Refusal {
    std::string text;
};

class Reader {
  public:
    const json& member(const json& object, const std::string& path, const char* key) {
        const auto it = object.find(key);
        if (it == object.end()) throw Refusal{"缺少“" + path + "/" + key + "”。"};
        return *it;
    }

    // An object with exactly these keys (`optional` ones may be missing).
    void object(const json& value, const std::string& path, std::set<std::string> keys) {
        if (!value.is_object()) wrongType(path, "对象");
        for (const auto& [key, item] : value.items())
            if (!keys.count(key)) throw Refusal{"有未知的项“" + path + "/" + key + "”。"};
    }

    bool boolean(const json& value, const std::string& path) {
        if (!value.is_boolean()) wrongType(path, "true或false");
        return value.get<bool>();
    }

    int integer(const json& value, const std::string& path, int low, int high) {
        if (!value.is_number_integer()) wrongType(path, "整数");
        // An unsigned number beyond the signed range is out of range, never wrapped.
        const bool beyond = value.is_number_unsigned() &&
                            value.get<std::uint64_t>() > static_cast<std::uint64_t>(high);
        const auto v = value.get<std::int64_t>();
        if (beyond || v < low || v > high)
            throw Refusal{"“" + path + "”须在" + std::to_string(low) + "到" + std::to_string(high) +
                          "之间。"};
        return static_cast<int>(v);
    }

    double number(const json& value, const std::string& path) {
        if (!value.is_number()) wrongType(path, "数值");
        const double v = value.get<double>();
        if (!std::isfinite(v)) throw Refusal{"“" + path + "”的数值超出范围。"};
        return v;
    }

    // A cell holds any value a load dialog takes: one within the 32-bit range.
    double cell(const json& value, const std::string& path) {
        const double v = number(value, path);
        if (std::fabs(v) > std::numeric_limits<float>::max())
            throw Refusal{"“" + path + "”的数值超出32位单精度数的范围。"};
        return v;
    }

    std::string text(const json& value, const std::string& path) {
        if (!value.is_string()) wrongType(path, "文本");
        auto s = value.get<std::string>();
        if (s.size() > kMaxTextLength) throw Refusal{"“" + path + "”的文本太长。"};
        return s;
    }

    // An array of at most `maxRows` rows.
    void rowsArray(const json& value, const std::string& path, int maxRows) {
        if (!value.is_array()) wrongType(path, "数组");
        if (value.size() > static_cast<std::size_t>(maxRows))
            throw Refusal{"“" + path + "”超过" + std::to_string(maxRows) + "行。"};
    }

    std::vector<double> rows(const json& value, const std::string& path, int columns, int maxRows) {
        rowsArray(value, path, maxRows);
        std::vector<double> cells;
        for (std::size_t r = 0; r < value.size(); ++r) {
            const std::string rowPath = path + "/" + std::to_string(r);
            const json& row = value[r];
            if (!row.is_array()) wrongType(rowPath, "数组");
            if (row.size() != static_cast<std::size_t>(columns))
                throw Refusal{"“" + rowPath + "”应有" + std::to_string(columns) + "列。"};
            for (std::size_t c = 0; c < row.size(); ++c)
                cells.push_back(cell(row[c], rowPath + "/" + std::to_string(c)));
        }
        return cells;
    }

    // Rows written as objects whose keys name the columns ({"P": 10000, "x": 0}).
    std::vector<double> namedRows(const json& value, const std::string& path,
                                  const std::vector<const char*>& columns, int maxRows) {
        rowsArray(value, path, maxRows);
        std::vector<double> cells;
        for (std::size_t r = 0; r < value.size(); ++r) {
            const std::string rowPath = path + "/" + std::to_string(r);
            object(value[r], rowPath, {columns.begin(), columns.end()});
            for (const char* c : columns)
                cells.push_back(cell(member(value[r], rowPath, c), rowPath + "/" + c));
        }
        return cells;
    }

    // Fills `table` with the cells, rows of its width.
    static void fill(LoadTable& table, const std::vector<double>& cells, int extraRows = 0) {
        const int count = static_cast<int>(cells.size()) / table.columns();
        table.size(count + extraRows);
        for (int r = 1; r <= count; ++r)
            for (int c = 1; c <= table.columns(); ++c)
                table(r, c) = cells[static_cast<std::size_t>((r - 1) * table.columns() + (c - 1))];
    }

    void table(const json& value, const std::string& path, LoadTable& table, int maxRows) {
        fill(table, rows(value, path, table.columns(), maxRows));
    }

    [[noreturn]] void wrongType(const std::string& path, const char* expected) {
        throw Refusal{"“" + (path.empty() ? std::string("/") : path) + "”应为" + expected + "。"};
    }
};

template <class T, class Read>
std::map<std::string, T> namedValues(Reader& reader, const json& value, const std::string& path,
                                     const std::vector<std::string>& names, Read read) {
    reader.object(value, path, {names.begin(), names.end()});
    std::map<std::string, T> out;
    for (const auto& [key, item] : value.items())
        out[key] = read(item, path + "/" + key, key);
    return out;
}

} // namespace dremlo::problem_json
