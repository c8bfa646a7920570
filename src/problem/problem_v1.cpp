// Problem files of version 1: each form's controls by name, the shared tables by variable name,
// and what the combined form's diagrams were drawn from. They are read into the problem by
// meaning; what version 1 kept of the forms' entry history (buttons turned on, Tags, counters)
// and of the results (extremes, plot maxima) is checked and dropped: the calculations are made
// again.

#include "problem/problem_v1.h"

namespace dremlo::problem_json {
namespace {

// Version 1 named these lists and option arrays with their control names.
constexpr int kMaxChoices = 4;

struct FormV1 {
    const CalculatorSchema* calculator;
    bool shown;
    float left, top;
    CalculatorInputs inputs;
    std::map<std::string, bool> enabled;
};

// Reads one element of "/forms". The form name must name a calculator and must not already be in
// `seen`, so each calculator is read at most once. Texts and choices are matched by each field's
// and choice's v1Name and stored under its key.
FormV1 readForm(Reader& reader, const json& value, const std::string& path,
                std::set<std::string>& seen) {
    // The member names the form object may hold.
    reader.object(
        value, path,
        {"form", "shown", "left", "top", "texts", "choices", "enabled", "tags", "counters"});
    const std::string form = reader.text(reader.member(value, path, "form"), path + "/form");
    const CalculatorSchema* calculator = calculatorOfForm(form);
    if (!calculator) throw Refusal{"没有名为“" + form + "”的计算窗体。"};
    if (!seen.insert(form).second) throw Refusal{"窗体“" + form + "”出现了两次。"};
    // left and top are read as cells and narrowed to float; the inputs and the enabled states are
    // filled in below.
    FormV1 f{calculator,
             reader.boolean(reader.member(value, path, "shown"), path + "/shown"),
             static_cast<float>(reader.cell(reader.member(value, path, "left"), path + "/left")),
             static_cast<float>(reader.cell(reader.member(value, path, "top"), path + "/top")),
             {},
             {}};

    // The v1 names of the calculator's text fields: the names namedValues is given for "texts".
    std::vector<std::string> texts;
    for (const Field& field : calculator->fields)
        texts.push_back(field.v1Name);
    const auto typed = namedValues<std::string>(
        reader, reader.member(value, path, "texts"), path + "/texts", texts,
        [&](const json& v, const std::string& p, const std::string&) { return reader.text(v, p); });
    // Only fields found in `typed` get an input, so a field the file does not give is left out of
    // `inputs`.
    for (const Field& field : calculator->fields)
        if (auto it = typed.find(field.v1Name); it != typed.end()) f.inputs[field.key] = it->second;

    std::vector<std::string> choices;
    for (const Choice& c : calculator->choices)
        choices.push_back(c.v1Name);
    const auto chosen =
        namedValues<int>(reader, reader.member(value, path, "choices"), path + "/choices", choices,
                         [&](const json& v, const std::string& p, const std::string& key) {
                             // kMaxChoices bounds an index only when no choice of this calculator
                             // has the name `key`.
                             int count = kMaxChoices;
                             for (const Choice& c : calculator->choices)
                                 if (key == c.v1Name) count = static_cast<int>(c.names.size());
                             // -1 stands for nothing chosen. Example: a choice with three names
                             // accepts -1, 0, 1 and 2; 2 stores names[2], and -1 stores nothing
                             // (see the test below).
                             return reader.integer(v, p, -1, count - 1);
                         });
    for (const Choice& c : calculator->choices)
        if (auto it = chosen.find(c.v1Name); it != chosen.end() && it->second >= 0)
            f.inputs[c.key] = c.names[static_cast<std::size_t>(it->second)];

    // The entry history: checked as before, and only the calculation buttons' states kept, to
    // tell which calculations could have been made.
    const json& enabled = reader.member(value, path, "enabled");
    // The member must be an object; each value in it must be a boolean, and every entry is kept,
    // whatever its key.
    if (!enabled.is_object()) reader.wrongType(path + "/enabled", "对象");
    for (const auto& [key, item] : enabled.items())
        f.enabled[key] = reader.boolean(item, path + "/enabled/" + key);
    const json& tags = reader.member(value, path, "tags");
    if (!tags.is_object()) reader.wrongType(path + "/tags", "对象");
    // Each Tag is only checked to be text; the value is not kept.
    for (const auto& [key, item] : tags.items())
        reader.text(item, path + "/tags/" + key);
    const json& counters = reader.member(value, path, "counters");
    if (!counters.is_object()) reader.wrongType(path + "/counters", "对象");
    // Each counter is only checked to be an integer from 0 to LoadTable::kMaxRows; the value is
    // not kept.
    for (const auto& [key, item] : counters.items())
        reader.integer(item, path + "/counters/" + key, 0, LoadTable::kMaxRows);
    return f;
}

// A null member means the combined form drew no torsion diagram: nullopt. Otherwise the length,
// the couples and the distributed loads are read, each table with at most LoadTable::kMaxRows
// rows.
std::optional<DrawnTorsion> readTorsionCopy(Reader& reader, const json& value,
                                            const std::string& path) {
    if (value.is_null()) return std::nullopt;
    reader.object(value, path, {"length", "couples", "dists"});
    DrawnTorsion t;
    t.length = reader.number(reader.member(value, path, "length"), path + "/length");
    t.couples = reader.rows(reader.member(value, path, "couples"), path + "/couples", 2,
                            LoadTable::kMaxRows);
    t.dists =
        reader.rows(reader.member(value, path, "dists"), path + "/dists", 3, LoadTable::kMaxRows);
    return t;
}

std::optional<DrawnBending> readBendingCopy(Reader& reader, const json& value,
                                            const std::string& path) {
    if (value.is_null()) return std::nullopt;
    reader.object(value, path, {"support", "length", "points", "dists", "couples"});
    DrawnBending b;
    // The support is an integer from 0 to 2, cast straight to Support.
    b.support = static_cast<Support>(
        reader.integer(reader.member(value, path, "support"), path + "/support", 0, 2));
    b.length = reader.number(reader.member(value, path, "length"), path + "/length");
    // The loads and the two reaction rows.
    b.points = reader.rows(reader.member(value, path, "points"), path + "/points", 2,
                           LoadTable::kMaxRows + 2);
    b.dists =
        reader.rows(reader.member(value, path, "dists"), path + "/dists", 3, LoadTable::kMaxRows);
    b.couples = reader.rows(reader.member(value, path, "couples"), path + "/couples", 2,
                            LoadTable::kMaxRows);
    return b;
}

// The shared tables, flags and single values by their variable names.
void readTables(Reader& reader, json root, Problem& problem) {
    // A file written before the indeterminate beams has no group of theirs: they start empty.
    if (!root.contains("indeterminate")) root["indeterminate"] = json::object();
    // Version 1 came before the axial bars: they start empty.
    root["axial"] = json::object();
    // For each group, the names of every table, flag and single value the problem keeps there,
    // plus four names read separately below. Each group's object is then checked against its list.
    // `root` is a copy, so the groups added above do not change the caller's document.
    std::map<std::string, std::vector<std::string>> keys;
    forEachTable(problem, [&](const char* group, const char* name, LoadTable&) {
        keys[group].push_back(name);
    });
    forEachFlag(problem,
                [&](const char* group, const char* name, bool&) { keys[group].push_back(name); });
    forEachSingle(problem, [&](const char* group, const char* name, double&) {
        keys[group].push_back(name);
    });
    // nzSpeed and nzPowerFactor go to problem.nznl; xblPlane and xblAbsMax are only checked, then
    // dropped.
    keys["torsion"].push_back("nzSpeed");
    keys["torsion"].push_back("nzPowerFactor");
    keys["bending"].push_back("xblPlane");
    keys["bending"].push_back("xblAbsMax");
    for (const auto& [group, names] : keys)
        reader.object(reader.member(root, "", group.c_str()), "/" + group,
                      {names.begin(), names.end()});

    // Taken before any reading. An indeterminate group that is empty, whether added above or empty
    // in the file, leaves those tables and flags as they are. The axial group always does.
    const bool empty = root["indeterminate"].empty();
    const auto at = [&](const char* group, const char* name) -> const json& {
        return reader.member(root.at(group), std::string("/") + group, name);
    };
    const auto where = [](const char* group, const char* name) {
        return std::string("/") + group + "/" + name;
    };
    const auto absent = [&](const char* group) {
        return (empty && std::string(group) == "indeterminate") || std::string(group) == "axial";
    };
    forEachTable(problem, [&](const char* group, const char* name, LoadTable& table) {
        if (absent(group)) return;
        // The extremes are two rows when present; the load tables hold what a dialog sizes.
        const bool extremes = std::string(name).find("Ext") != std::string::npos;
        reader.table(at(group, name), where(group, name), table,
                     extremes ? 2 : LoadTable::kMaxRows);
    });
    forEachFlag(problem, [&](const char* group, const char* name, bool& flag) {
        if (!absent(group)) flag = reader.boolean(at(group, name), where(group, name));
    });
    forEachSingle(problem, [&](const char* group, const char* name, double& value) {
        value = reader.cell(at(group, name), where(group, name));
    });
    // nzSpeed is read as a number, nzPowerFactor as a cell.
    problem.nznl.nzSpeed = reader.number(at("torsion", "nzSpeed"), "/torsion/nzSpeed");
    problem.nznl.nzPowerFactor =
        reader.cell(at("torsion", "nzPowerFactor"), "/torsion/nzPowerFactor");
    // Must be 0 or 1; the value is not kept.
    reader.integer(at("bending", "xblPlane"), "/bending/xblPlane", 0, 1);
    const json& absMax = at("bending", "xblAbsMax");
    // Must be an array of exactly two values, each checked as a cell and not kept.
    if (!absMax.is_array() || absMax.size() != 2)
        throw Refusal{"“/bending/xblAbsMax”应为两个数值的数组。"};
    for (std::size_t i = 0; i < 2; ++i)
        reader.cell(absMax[i], "/bending/xblAbsMax/" + std::to_string(i));
}

} // namespace

// Version 1's top-level names. Forms are read first, then the shared tables, then the combined
// form's drawn copies. The result is what enteredOnly makes of the problem.
Problem readVersion1(Reader& reader, const json& root) {
    reader.object(
        root, "",
        {"format", "version", "forms", "torsion", "bending", "indeterminate", "combined"});
    Problem problem;
    const json& forms = reader.member(root, "", "forms");
    if (!forms.is_array()) reader.wrongType("/forms", "数组");
    std::set<std::string> seen;
    // Every form's inputs are kept, even a hidden form's; only a shown form adds a window and its
    // presses.
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const FormV1 f = readForm(reader, forms[i], "/forms/" + std::to_string(i), seen);
        problem.calculators[f.calculator->key] = f.inputs;
        if (!f.shown) continue;
        problem.windows.push_back({f.calculator->key, f.left, f.top});
        // The calculations its window offered: version 1 did not say which were made.
        for (const Press& press : f.calculator->presses) {
            if (!press.v1Button) continue; // a calculation version 1 did not have
            const auto it = f.enabled.find(press.v1Button);
            if (it == f.enabled.end() || it->second)
                problem.presses.push_back(std::string(f.calculator->key) + "." + press.key);
        }
    }
    readTables(reader, root, problem);

    const json& combined = reader.member(root, "", "combined");
    reader.object(combined, "/combined", {"torsion", "planes"});
    problem.combined.torsion = readTorsionCopy(
        reader, reader.member(combined, "/combined", "torsion"), "/combined/torsion");
    const json& planes = reader.member(combined, "/combined", "planes");
    // Exactly two planes. Each is null (nothing drawn) or a bending copy read by readBendingCopy.
    if (!planes.is_array() || planes.size() != 2)
        throw Refusal{"“/combined/planes”应为两个平面的数组。"};
    for (std::size_t i = 0; i < 2; ++i)
        problem.combined.planes[i] =
            readBendingCopy(reader, planes[i], "/combined/planes/" + std::to_string(i));
    return enteredOnly(problem);
}

} // namespace dremlo::problem_json
