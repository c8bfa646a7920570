#include "problem/problem_json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace dremlo {
namespace {

using nlohmann::json;
// Written in the order a reader expects: the format name and version first.
using ordered = nlohmann::ordered_json;

// Our deepest value is a row of a table in a plane of the combined form: six levels.
constexpr int kMaxDepth = 8;
// A text box holds no more than a line edit takes.
constexpr std::size_t kMaxTextLength = 32767;

// A cell as the shortest decimal that reads back to the same 64-bit value.
ordered cellJson(double value) {
    return value;
}

ordered rowsJson(std::span<const double> cells, int columns) {
    ordered rows = ordered::array();
    for (std::size_t i = 0; i + static_cast<std::size_t>(columns) <= cells.size();
         i += static_cast<std::size_t>(columns)) {
        ordered row = ordered::array();
        for (int c = 0; c < columns; ++c)
            row.push_back(cellJson(cells[i + static_cast<std::size_t>(c)]));
        rows.push_back(row);
    }
    return rows;
}

ordered tableJson(const LoadTable& table) {
    return rowsJson(table.firstRows(table.rows()), table.columns());
}

ordered formJson(const FormInputs& f) {
    return {{"form", f.form},       {"shown", f.shown}, {"left", f.left}, {"top", f.top},
            {"texts", f.texts},
            {"choices", f.choices}, {"enabled", f.enabled}, {"tags", f.tags},
            {"counters", f.counters}};
}

ordered torsionCopyJson(const std::optional<DrawnTorsion>& t) {
    if (!t) return nullptr;
    return {{"length", t->length}, {"couples", rowsJson(t->couples, 2)},
            {"dists", rowsJson(t->dists, 3)}};
}

ordered bendingCopyJson(const std::optional<DrawnBending>& b) {
    if (!b) return nullptr;
    return {{"support", static_cast<int>(b->support)},
            {"length", b->length},
            {"points", rowsJson(b->points, 2)},
            {"dists", rowsJson(b->dists, 3)},
            {"couples", rowsJson(b->couples, 2)}};
}

ordered practiceJson(const std::optional<PracticeRecord>& p) {
    if (!p) return nullptr;
    ordered answers = ordered::array();
    for (const PracticeAnswer& a : p->answers)
        answers.push_back({{"text", a.text},
                           {"checked", a.checked},
                           {"wrongTries", a.wrongTries},
                           {"right", a.right},
                           {"closed", a.closed}});
    return {{"template", p->templateKey}, {"student", p->student}, {"answers", answers}};
}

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
            throw Refusal{"“" + path + "”须在" + std::to_string(low) + "到" +
                          std::to_string(high) + "之间。"};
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

    std::vector<double> rows(const json& value, const std::string& path, int columns,
                            int maxRows) {
        if (!value.is_array()) wrongType(path, "数组");
        if (value.size() > static_cast<std::size_t>(maxRows))
            throw Refusal{"“" + path + "”超过" + std::to_string(maxRows) + "行。"};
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

    void table(const json& value, const std::string& path, LoadTable& table, int maxRows) {
        const std::vector<double> cells = rows(value, path, table.columns(), maxRows);
        const int count = static_cast<int>(cells.size()) / table.columns();
        table.size(count);
        for (int r = 1; r <= count; ++r)
            for (int c = 1; c <= table.columns(); ++c)
                table(r, c) =
                    cells[static_cast<std::size_t>((r - 1) * table.columns() + (c - 1))];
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

FormInputs readForm(Reader& reader, const json& value, const std::string& path,
                    std::set<std::string>& seen) {
    reader.object(value, path,
                  {"form", "shown", "left", "top", "texts", "choices", "enabled", "tags",
                   "counters"});
    FormInputs f;
    f.form = reader.text(reader.member(value, path, "form"), path + "/form");
    const FormSchema* schema = schemaOf(f.form);
    if (!schema) throw Refusal{"没有名为“" + f.form + "”的计算窗体。"};
    if (!seen.insert(f.form).second) throw Refusal{"窗体“" + f.form + "”出现了两次。"};
    f.shown = reader.boolean(reader.member(value, path, "shown"), path + "/shown");
    f.left = reader.cell(reader.member(value, path, "left"), path + "/left");
    f.top = reader.cell(reader.member(value, path, "top"), path + "/top");
    const auto names = [](const std::vector<const char*>& list) {
        return std::vector<std::string>(list.begin(), list.end());
    };
    f.texts = namedValues<std::string>(
        reader, reader.member(value, path, "texts"), path + "/texts", names(schema->texts),
        [&](const json& v, const std::string& p, const std::string&) { return reader.text(v, p); });
    std::vector<std::string> choiceNames;
    for (const Choice& c : schema->choices)
        choiceNames.push_back(c.name);
    f.choices = namedValues<int>(reader, reader.member(value, path, "choices"),
                                 path + "/choices", choiceNames,
                                 [&](const json& v, const std::string& p, const std::string& key) {
                                     int count = 0;
                                     for (const Choice& c : schema->choices)
                                         if (key == c.name) count = c.count;
                                     return reader.integer(v, p, -1, count - 1);
                                 });
    f.enabled = namedValues<bool>(
        reader, reader.member(value, path, "enabled"), path + "/enabled", names(schema->switches),
        [&](const json& v, const std::string& p, const std::string&) {
            return reader.boolean(v, p);
        });
    f.tags = namedValues<std::string>(
        reader, reader.member(value, path, "tags"), path + "/tags", names(schema->tags),
        [&](const json& v, const std::string& p, const std::string&) { return reader.text(v, p); });
    f.counters = namedValues<int>(
        reader, reader.member(value, path, "counters"), path + "/counters",
        names(schema->counters), [&](const json& v, const std::string& p, const std::string&) {
            return reader.integer(v, p, 0, LoadTable::kMaxRows);
        });
    return f;
}

std::optional<DrawnTorsion> readTorsionCopy(Reader& reader, const json& value,
                                            const std::string& path) {
    if (value.is_null()) return std::nullopt;
    reader.object(value, path, {"length", "couples", "dists"});
    DrawnTorsion t;
    t.length = reader.number(reader.member(value, path, "length"), path + "/length");
    t.couples = reader.rows(reader.member(value, path, "couples"), path + "/couples", 2,
                            LoadTable::kMaxRows);
    t.dists = reader.rows(reader.member(value, path, "dists"), path + "/dists", 3,
                          LoadTable::kMaxRows);
    return t;
}

std::optional<DrawnBending> readBendingCopy(Reader& reader, const json& value,
                                            const std::string& path) {
    if (value.is_null()) return std::nullopt;
    reader.object(value, path, {"support", "length", "points", "dists", "couples"});
    DrawnBending b;
    b.support = static_cast<Support>(
        reader.integer(reader.member(value, path, "support"), path + "/support", 0, 2));
    b.length = reader.number(reader.member(value, path, "length"), path + "/length");
    // The loads and the two reaction rows.
    b.points = reader.rows(reader.member(value, path, "points"), path + "/points", 2,
                           LoadTable::kMaxRows + 2);
    b.dists = reader.rows(reader.member(value, path, "dists"), path + "/dists", 3,
                          LoadTable::kMaxRows);
    b.couples = reader.rows(reader.member(value, path, "couples"), path + "/couples", 2,
                            LoadTable::kMaxRows);
    return b;
}

// The practice group; a file without one (or with null) has no practice.
std::optional<PracticeRecord> readPractice(Reader& reader, const json& root) {
    const auto it = root.find("practice");
    if (it == root.end() || it->is_null()) return std::nullopt;
    const std::string path = "/practice";
    reader.object(*it, path, {"template", "student", "answers"});
    PracticeRecord p{reader.text(reader.member(*it, path, "template"), path + "/template"),
                     reader.text(reader.member(*it, path, "student"), path + "/student"),
                     {}};
    const json& answers = reader.member(*it, path, "answers");
    if (!answers.is_array()) reader.wrongType(path + "/answers", "数组");
    if (answers.size() > static_cast<std::size_t>(kMaxPracticeAnswers))
        throw Refusal{"“" + path + "/answers”超过" + std::to_string(kMaxPracticeAnswers) + "行。"};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string at = path + "/answers/" + std::to_string(i);
        reader.object(answers[i], at, {"text", "checked", "wrongTries", "right", "closed"});
        p.answers.push_back({reader.text(reader.member(answers[i], at, "text"), at + "/text"),
                             reader.text(reader.member(answers[i], at, "checked"), at + "/checked"),
                             reader.integer(reader.member(answers[i], at, "wrongTries"),
                                            at + "/wrongTries", 0, 3),
                             reader.boolean(reader.member(answers[i], at, "right"), at + "/right"),
                             reader.boolean(reader.member(answers[i], at, "closed"),
                                            at + "/closed")});
    }
    return p;
}

Problem readProblem(const json& root) {
    Reader reader;
    const auto format = root.is_object() ? root.find("format") : root.end();
    if (format == root.end() || !format->is_string() || *format != kProblemFormat)
        throw Refusal{"这不是Dremlo的题目文件（格式名不是“" + std::string(kProblemFormat) +
                      "”）。"};
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer())
        throw Refusal{"文件没有版本号。"};
    if (version->is_number_unsigned() ? version->get<std::uint64_t>() > kProblemVersion
                                      : version->get<std::int64_t>() > kProblemVersion)
        throw Refusal{"文件的版本（" + version->dump() +
                      "）比本程序新，请用新版的Dremlo打开。"};
    if (version->get<std::int64_t>() < 1) throw Refusal{"文件的版本号无效。"};
    reader.object(root, "",
                  {"format", "version", "forms", "torsion", "bending", "indeterminate", "combined",
                   "practice"});

    Problem problem;
    const json& forms = reader.member(root, "", "forms");
    if (!forms.is_array()) reader.wrongType("/forms", "数组");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < forms.size(); ++i)
        problem.forms.push_back(readForm(reader, forms[i], "/forms/" + std::to_string(i), seen));

    std::map<std::string, std::vector<std::string>> keys;
    forEachTable(problem, [&](const char* group, const char* name, LoadTable&) {
        keys[group].push_back(name);
    });
    forEachFlag(problem,
                [&](const char* group, const char* name, bool&) { keys[group].push_back(name); });
    forEachSingle(problem, [&](const char* group, const char* name, double&) {
        keys[group].push_back(name);
    });
    keys["torsion"].push_back("nzSpeed");
    keys["torsion"].push_back("nzPowerFactor");
    keys["bending"].push_back("xblPlane");
    keys["bending"].push_back("xblAbsMax");
    for (const auto& [group, names] : keys)
        reader.object(reader.member(root, "", group.c_str()), "/" + group,
                      {names.begin(), names.end()});

    const auto at = [&](const char* group, const char* name) -> const json& {
        return reader.member(root.at(group), std::string("/") + group, name);
    };
    const auto where = [](const char* group, const char* name) {
        return std::string("/") + group + "/" + name;
    };
    forEachTable(problem, [&](const char* group, const char* name, LoadTable& table) {
        // The extremes are two rows when present; the load tables hold what a dialog sizes.
        const bool extremes = std::string(name).find("Ext") != std::string::npos;
        reader.table(at(group, name), where(group, name), table,
                     extremes ? 2 : LoadTable::kMaxRows);
    });
    forEachFlag(problem, [&](const char* group, const char* name, bool& flag) {
        flag = reader.boolean(at(group, name), where(group, name));
    });
    forEachSingle(problem, [&](const char* group, const char* name, double& value) {
        value = reader.cell(at(group, name), where(group, name));
    });
    problem.nznl.nzSpeed = reader.number(at("torsion", "nzSpeed"), "/torsion/nzSpeed");
    problem.nznl.nzPowerFactor = reader.cell(at("torsion", "nzPowerFactor"), "/torsion/nzPowerFactor");
    problem.xbl.xblPlane = static_cast<std::int16_t>(
        reader.integer(at("bending", "xblPlane"), "/bending/xblPlane", 0, 1));
    const json& absMax = at("bending", "xblAbsMax");
    if (!absMax.is_array() || absMax.size() != 2)
        throw Refusal{"“/bending/xblAbsMax”应为两个数值的数组。"};
    for (std::size_t i = 0; i < 2; ++i)
        problem.xbl.xblAbsMax[i] =
            reader.cell(absMax[i], "/bending/xblAbsMax/" + std::to_string(i));

    const json& combined = reader.member(root, "", "combined");
    reader.object(combined, "/combined", {"torsion", "planes"});
    problem.combined.torsion =
        readTorsionCopy(reader, reader.member(combined, "/combined", "torsion"),
                        "/combined/torsion");
    const json& planes = reader.member(combined, "/combined", "planes");
    if (!planes.is_array() || planes.size() != 2)
        throw Refusal{"“/combined/planes”应为两个平面的数组。"};
    for (std::size_t i = 0; i < 2; ++i)
        problem.combined.planes[i] =
            readBendingCopy(reader, planes[i], "/combined/planes/" + std::to_string(i));
    problem.practice = readPractice(reader, root);
    return problem;
}

} // namespace

std::string problemToJson(const Problem& problem) {
    ordered root = {{"format", kProblemFormat}, {"version", kProblemVersion}};
    ordered forms = ordered::array();
    for (const FormInputs& f : problem.forms)
        forms.push_back(formJson(f));
    root["forms"] = forms;
    forEachTable(problem, [&](const char* group, const char* name, const LoadTable& table) {
        root[group][name] = tableJson(table);
    });
    forEachFlag(problem,
                [&](const char* group, const char* name, bool flag) { root[group][name] = flag; });
    forEachSingle(problem, [&](const char* group, const char* name, double value) {
        root[group][name] = cellJson(value);
    });
    root["torsion"]["nzSpeed"] = problem.nznl.nzSpeed;
    root["torsion"]["nzPowerFactor"] = cellJson(problem.nznl.nzPowerFactor);
    root["bending"]["xblPlane"] = problem.xbl.xblPlane;
    root["bending"]["xblAbsMax"] = {cellJson(problem.xbl.xblAbsMax[0]),
                                    cellJson(problem.xbl.xblAbsMax[1])};
    root["combined"] = {{"torsion", torsionCopyJson(problem.combined.torsion)},
                        {"planes",
                         {bendingCopyJson(problem.combined.planes[0]),
                          bendingCopyJson(problem.combined.planes[1])}}};
    if (problem.practice) root["practice"] = practiceJson(problem.practice);
    // A text typed from a script may hold bytes that are not UTF-8; they are replaced.
    return root.dump(1, '\t', false, ordered::error_handler_t::replace) + "\n";
}

ProblemRead problemFromJson(std::string_view text) {
    if (text.size() > kMaxProblemBytes) return {std::nullopt, "文件太大，不是Dremlo的题目文件。"};
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {std::nullopt, "文件是空的。"};
    // No JSON text holds a NUL byte; the parser would take one as the end and ignore the rest.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        return {std::nullopt,
                "文件不是有效的JSON（第" + std::to_string(nul + 1) + "个字节处有误）。"};
    bool tooDeep = false;
    const json::parser_callback_t limitDepth = [&](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start ||
             event == json::parse_event_t::array_start) &&
            depth >= kMaxDepth) {
            tooDeep = true;
            return false; // not kept
        }
        return true;
    };
    json root;
    try {
        root = json::parse(text.begin(), text.end(), limitDepth);
    } catch (const json::parse_error& e) {
        if (e.byte >= text.size())
            return {std::nullopt, "文件不完整（在结尾处中断）。"};
        return {std::nullopt,
                "文件不是有效的JSON（第" + std::to_string(e.byte) + "个字节处有误）。"};
    } catch (const json::exception&) {
        // A number too large for a double ("1e444") is valid JSON the library cannot hold.
        return {std::nullopt, "文件中有超出范围的数值。"};
    }
    if (tooDeep) return {std::nullopt, "文件的嵌套层次太深，不是Dremlo的题目文件。"};
    // A file written before the indeterminate beams has no group of theirs: they start empty.
    if (root.is_object() && !root.contains("indeterminate"))
        root["indeterminate"] = json::parse(problemToJson(Problem{}))["indeterminate"];
    try {
        return {readProblem(root), {}};
    } catch (const Refusal& r) {
        return {std::nullopt, r.text};
    } catch (const json::exception&) {
        return {std::nullopt, "文件中有无法读取的项。"};
    }
}

} // namespace dremlo
