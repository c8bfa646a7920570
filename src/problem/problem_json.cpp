/*
 * Converts a Problem to and from its JSON file text. Writing walks problemSchema() in order and
 * puts each calculator's group into one ordered object. A group holds the entered choices and
 * fields, the load tables reached through forEachLoadTable, and the shaft speed, the section parts
 * and the combined form's drawings; windows, presses and practice follow the groups. Reading
 * checks the format name and the version, turns a version-1 file into version-2 text first, and
 * then checks every group through one Reader into a fresh Problem. The Reader throws Refusal with
 * a message at the first fault, and problemFromJson catches it and returns the message instead of
 * a problem.
 */
#include "problem/problem_json.h"

#include "mechanics/member_sections.h"
#include "problem/json_reader.h"
#include "problem/json_text.h"
#include "problem/problem_v1.h"
#include "problem/section_parts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dremlo {
namespace {

using namespace problem_json;
// Written in the order a reader expects: the format name and version first.
using ordered = nlohmann::ordered_json;

// Our deepest value is a load of a plane of the combined form: six levels.
constexpr int kMaxDepth = 8;
// The shaft's power factor is set when a file gives a speed: the HP one when the shaft's "input"
// choice reads "powerHP", and the kW one otherwise, including when that choice is absent.
constexpr double kPowerFactorKW = 9549, kPowerFactorHP = 7024;

// A load table of the problem under its name in a calculator's group, its columns named, and
// the rows its calculator keeps after the loads for the support chosen: the table takes
// LoadTable::maxLoads(rowsAfter) loads. Every table kind states it, also one that keeps none.
template <class P, class Visit> void forEachLoadTable(P& problem, Visit visit) {
    // Each visit receives the owner group, the JSON key, the column names, the table, a pointer to
    // its set flag and rowsAfter. The pointer is null when the table has no flag, and then
    // emptiness decides instead. P may be const or not, so one list serves writing, reading and
    // counting.
    auto& t = problem.nznl;
    auto& x = problem.xbl;
    auto& c = problem.cjl;
    auto& a = problem.ly;
    const std::vector<const char*> force{"P", "x"}, couple{"M", "x"},
        stretch{"q", "start", "length"};
    visit("shaft", "couples", std::vector<const char*>{"T", "x"}, t.nzCoupleTab, &t.nzCoupleSet, 0);
    visit("shaft", "distributed", std::vector<const char*>{"t", "start", "length"}, t.nzDistTab,
          &t.nzDistSet, 0);
    visit("shaft", "powers", std::vector<const char*>{"P", "x"}, t.nzPowerTab, nullptr, 0);
    visit("steppedShaft", "segments", std::vector<const char*>{"length", "D", "d"}, t.nzSegTab,
          nullptr, 0);
    // This is the only table with a nonzero rowsAfter. Because rowsAfterPointLoads reads the
    // problem at the moment of the call, the result depends on what has already been stored in it.
    visit("beam", "pointLoads", force, x.xblLoadTab, &x.xblLoadSet, rowsAfterPointLoads(problem));
    visit("beam", "distributedLoads", stretch, x.xblDistTab, &x.xblDistSet, 0);
    visit("beam", "couples", couple, x.xblCoupleTab, &x.xblCoupleSet, 0);
    visit("indeterminate", "pointLoads", force, c.cjlLoadTab, &c.cjlLoadSet, 0);
    visit("indeterminate", "distributedLoads", stretch, c.cjlDistTab, &c.cjlDistSet, 0);
    visit("indeterminate", "couples", couple, c.cjlCoupleTab, &c.cjlCoupleSet, 0);
    visit("axial", "segments", std::vector<const char*>{"length", "A", "E"}, a.lySegTab,
          &a.lySegSet, 0);
    visit("axial", "pointLoads", std::vector<const char*>{"F", "x"}, a.lyLoadTab, &a.lyLoadSet, 0);
    visit("axial", "distributedLoads", std::vector<const char*>{"p", "start", "length"},
          a.lyDistTab, &a.lyDistSet, 0);
}

// A value, whole numbers without a fraction.
ordered numberJson(double value) {
    // A whole number below 1e15 in size is written as an integer, so 3.0 appears as 3. Larger
    // values stay doubles, which keeps the int64 cast in range, and -0.0 stays a double so its
    // sign survives.
    if (value == std::trunc(value) && std::fabs(value) < 1e15 &&
        !(value == 0 && std::signbit(value)))
        return static_cast<std::int64_t>(value);
    return value;
}

// The shortest text of a number, as a box shows it when the file is read.
std::string numberText(double value) {
    char text[32];
    // With no format given, std::to_chars writes the shortest text that reads back as the same
    // double, for example "0.1" for 0.1 and "2" for 2.0.
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// A typed text as a JSON number when it is one, whole numbers without a fraction; otherwise
// the text itself.
ordered entryJson(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A text becomes a number only if all of it parses, the value is finite, and printing the
    // value gives the same text back. "2.5" becomes 2.5, but "2.50" and "1e3" print as "2.5" and
    // "1000", so they stay strings and the box's exact text survives a round trip.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        numberText(value) != text)
        return text;
    return numberJson(value);
}

ordered rowsJson(std::span<const double> cells, const std::vector<const char*>& columns) {
    ordered rows = ordered::array();
    const std::size_t width = columns.size();
    // Cells are row-major, `width` to a row, and a trailing partial row is dropped. For example,
    // five cells in two columns give two rows.
    for (std::size_t i = 0; i + width <= cells.size(); i += width) {
        ordered row = ordered::object();
        for (std::size_t c = 0; c < width; ++c)
            row[columns[c]] = numberJson(cells[i + c]);
        rows.push_back(row);
    }
    return rows;
}

const std::vector<const char*> kTorque{"T", "x"}, kTorqueStretch{"t", "start", "length"},
    kForce{"P", "x"}, kStretch{"q", "start", "length"}, kCouple{"M", "x"};
// This list is indexed by the Support value here and searched by position in readPlane, so its
// order must follow Support's.
const std::vector<const char*> kSupports{"leftFixed", "rightFixed", "overhanging"};

ordered shaftDrawnJson(const DrawnTorsion& t) {
    return {{"length", numberJson(t.length)},
            {"couples", rowsJson(t.couples, kTorque)},
            {"distributed", rowsJson(t.dists, kTorqueStretch)}};
}

// A plane as drawn; the beam with overhangs gives its supports' places (those of the last two
// rows), not their reactions.
ordered planeJson(const std::optional<DrawnBending>& b) {
    if (!b) return nullptr;
    std::span<const double> points = b->points;
    ordered plane = {{"support", kSupports[static_cast<std::size_t>(b->support)]},
                     {"length", numberJson(b->length)}};
    // An overhanging plane's point cells end in two reaction rows, -ra at xA and then -rb at xB,
    // as readPlane appends them. For six cells [P, x, -ra, xA, -rb, xB], xA is cell 3, xB is cell
    // 5, and only the first two cells are written as loads.
    if (b->support == Support::Overhanging && points.size() >= 4) {
        plane["xA"] = numberJson(points[points.size() - 3]);
        plane["xB"] = numberJson(points[points.size() - 1]);
        points = points.first(points.size() - 4);
    }
    plane["pointLoads"] = rowsJson(points, kForce);
    plane["distributedLoads"] = rowsJson(b->dists, kStretch);
    plane["couples"] = rowsJson(b->couples, kCouple);
    return plane;
}

// The section's parts by meaning: the shape's name, its own sizes (a profile by its
// designation), the centroid, then the turn, the mirror and the hole where the shape has them.
const std::vector<const char*> kPartShapes{"rectangle", "circle", "profile"};

ordered partsJson(const LoadTable& table) {
    ordered rows = ordered::array();
    // Every row of the parts table is written, whatever its set flag says. Each row is
    // kPartColumns cells wide and is decoded by partOfRow.
    const auto cells = table.firstRows(table.rows());
    for (std::size_t i = 0; i + kPartColumns <= cells.size(); i += kPartColumns) {
        const SectionPart p = partOfRow(cells.subspan(i, kPartColumns));
        // The shape's name comes from kPartShapes by enum position, and readParts maps it back the
        // same way, so the list must follow PartShape's order.
        ordered row = {{"shape", kPartShapes[static_cast<std::size_t>(p.shape)]}};
        if (p.shape == PartShape::Rectangle) {
            row["b"] = numberJson(p.b);
            row["h"] = numberJson(p.h);
        } else if (p.shape == PartShape::Circle) {
            row["D"] = numberJson(p.D);
        } else {
            // A profile part with no profile attached is written with an empty designation.
            row["profile"] = p.profile ? p.profile->designation : "";
        }
        row["y"] = numberJson(p.y);
        row["z"] = numberJson(p.z);
        // A circle gets no rotation key and only a profile gets mirror, which mirrors what
        // readParts accepts for each shape.
        if (p.shape != PartShape::Circle) row["rotation"] = numberJson(p.rotation);
        if (p.shape == PartShape::Profile) row["mirror"] = p.mirror;
        row["hole"] = p.hole;
        rows.push_back(row);
    }
    return rows;
}

// The calculators' groups: their inputs, then their loads.
void writeCalculators(const Problem& problem, ordered& root) {
    // Groups come out in schema order. Only the choices and fields present in the problem's inputs
    // are written: choices as their text, fields through entryJson.
    for (const CalculatorSchema& calculator : problemSchema()) {
        ordered group = ordered::object();
        if (auto it = problem.calculators.find(calculator.key); it != problem.calculators.end()) {
            for (const Choice& c : calculator.choices)
                if (auto v = it->second.find(c.key); v != it->second.end())
                    group[c.key] = v->second;
            for (const Field& f : calculator.fields)
                if (auto v = it->second.find(f.key); v != it->second.end())
                    group[f.key] = entryJson(v->second);
        }
        forEachLoadTable(problem, [&](const char* owner, const char* key,
                                      const std::vector<const char*>& columns,
                                      const LoadTable& table, const bool* set, int rowsAfter) {
            // A table is skipped if another calculator owns it, or if it is unset; a table with no
            // flag is skipped when it is empty.
            if (calculator.key != std::string(owner) || (set ? !*set : table.empty())) return;
            // The rows a calculator keeps after its loads are dropped. For example, five rows with
            // rowsAfter 2 write three. A table shorter than rowsAfter is written whole.
            const int rows = table.rows() >= rowsAfter ? table.rows() - rowsAfter : table.rows();
            group[key] = rowsJson(table.firstRows(rows), columns);
        });
        // A zero speed is left out, so reading such a file leaves nzSpeed and the power factor as
        // a fresh Problem has them.
        if (calculator.key == std::string("shaft") && problem.nznl.nzSpeed != 0)
            group["speed"] = numberJson(problem.nznl.nzSpeed);
        if (calculator.key == std::string("section") && problem.jm.jmPartSet)
            group["parts"] = partsJson(problem.jm.jmPartTab);
        if (calculator.key == std::string("combined")) {
            if (problem.combined.torsion)
                group["shaft"] = shaftDrawnJson(*problem.combined.torsion);
            const auto& planes = problem.combined.planes;
            // When either plane exists, both slots are written, and a missing plane becomes null
            // so that positions 0 and 1 keep their meaning.
            if (planes[0] || planes[1])
                group["planes"] = {planeJson(planes[0]), planeJson(planes[1])};
        }
        // A calculator with nothing entered gets no group at all.
        if (!group.empty()) root[calculator.key] = group;
    }
}

// A number read back as the text a box shows: whole numbers without a fraction.
std::string entryText(Reader& reader, const json& value, const std::string& path) {
    // A string is kept as typed. A number becomes its shortest text, so 2.0 reads back as "2",
    // which is what entryJson would have written as the number 2.
    if (value.is_string()) return reader.text(value, path);
    return numberText(reader.number(value, path));
}

// The text must be one of `names`; otherwise the refusal lists every allowed name in order.
std::string nameOf(Reader& reader, const json& value, const std::string& path,
                   const std::vector<const char*>& names) {
    const std::string name = reader.text(value, path);
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        std::string list;
        for (const char* n : names)
            list += (list.empty() ? "“" : "、“") + std::string(n) + "”";
        throw Refusal{"“" + path + "”须为" + list + "之一。"};
    }
    return name;
}

// The keys a shape does not use are read as the parts dialog reads its boxes that are off:
// not at all. A designation is found however it is spelt; one not in the tables is refused.
void readParts(Reader& reader, const json& value, const std::string& path, jmModule& jm) {
    // The array may hold at most LoadTable::maxLoads(0) rows, since the parts table keeps no rows
    // after its entries.
    reader.rowsArray(value, path, LoadTable::maxLoads(0));
    std::vector<double> cells;
    for (std::size_t r = 0; r < value.size(); ++r) {
        const std::string at = path + "/" + std::to_string(r);
        const json& row = value[r];
        reader.object(row, at, {"shape", "b", "h", "D", "profile", "y", "z", "rotation", "mirror", "hole"});
        const auto number = [&](const char* key) {
            return reader.cell(reader.member(row, at, key), at + "/" + key);
        };
        const std::string shape = nameOf(reader, reader.member(row, at, "shape"), at + "/shape", kPartShapes);
        SectionPart p;
        // The shape's index is its position in kPartShapes, which nameOf has already confirmed the
        // text holds.
        p.shape = static_cast<PartShape>(std::find(kPartShapes.begin(), kPartShapes.end(), shape) -
                                         kPartShapes.begin());
        if (p.shape == PartShape::Rectangle) {
            p.b = number("b");
            p.h = number("h");
        } else if (p.shape == PartShape::Circle) {
            p.D = number("D");
        } else {
            const std::string name = reader.text(reader.member(row, at, "profile"), at + "/profile");
            // findProfile looks the designation up, and a name it does not know refuses the whole
            // file.
            p.profile = findProfile(name);
            if (!p.profile)
                throw Refusal{"“" + at + "/profile”：型钢型号“" + name + "”不在GB/T 706型钢表中。"};
        }
        p.y = number("y");
        p.z = number("z");
        // Rotation, mirror and hole are optional. When absent, they keep SectionPart's own values.
        if (p.shape != PartShape::Circle && row.contains("rotation")) p.rotation = number("rotation");
        if (p.shape == PartShape::Profile && row.contains("mirror"))
            p.mirror = reader.boolean(row.at("mirror"), at + "/mirror");
        if (row.contains("hole")) p.hole = reader.boolean(row.at("hole"), at + "/hole");
        // rowOfPart encodes the part back into cells of the table's row layout, and the rows are
        // appended in file order.
        const auto cellsOfPart = rowOfPart(p);
        cells.insert(cells.end(), cellsOfPart.begin(), cellsOfPart.end());
    }
    // The flag is set even for an empty array, so an empty parts list survives a round trip
    // through writeCalculators.
    Reader::fill(jm.jmPartTab, cells);
    jm.jmPartSet = true;
}

// Couples are read two columns wide and distributed loads three, each capped at
// LoadTable::kMaxRows rows.
DrawnTorsion readShaftDrawn(Reader& reader, const json& value, const std::string& path) {
    reader.object(value, path, {"length", "couples", "distributed"});
    DrawnTorsion t;
    t.length = reader.number(reader.member(value, path, "length"), path + "/length");
    t.couples = reader.namedRows(reader.member(value, path, "couples"), path + "/couples", kTorque,
                                 LoadTable::kMaxRows);
    t.dists = reader.namedRows(reader.member(value, path, "distributed"), path + "/distributed",
                               kTorqueStretch, LoadTable::kMaxRows);
    return t;
}

std::optional<DrawnBending> readPlane(Reader& reader, const json& value, const std::string& path) {
    // A null slot is a missing plane, matching the null that planeJson writes.
    if (value.is_null()) return std::nullopt;
    reader.object(value, path,
                  {"support", "length", "xA", "xB", "pointLoads", "distributedLoads", "couples"});
    DrawnBending b;
    const std::string support =
        nameOf(reader, reader.member(value, path, "support"), path + "/support", kSupports);
    b.support = static_cast<Support>(std::find(kSupports.begin(), kSupports.end(), support) -
                                     kSupports.begin());
    b.length = reader.number(reader.member(value, path, "length"), path + "/length");
    // Drawn from the beam's table: its reaction rows follow the loads there.
    const bool overhanging = b.support == Support::Overhanging;
    // An overhanging plane allows fewer loads because two reaction rows will be appended after
    // them below.
    b.points = reader.namedRows(reader.member(value, path, "pointLoads"), path + "/pointLoads",
                                kForce, LoadTable::maxLoads(overhanging ? 2 : 0));
    b.dists = reader.namedRows(reader.member(value, path, "distributedLoads"),
                               path + "/distributedLoads", kStretch, LoadTable::kMaxRows);
    b.couples = reader.namedRows(reader.member(value, path, "couples"), path + "/couples", kCouple,
                                 LoadTable::kMaxRows);
    if (!overhanging) return b;
    // The reactions, worked out from the loads as the calculator drew them.
    const double xA = reader.cell(reader.member(value, path, "xA"), path + "/xA");
    const double xB = reader.cell(reader.member(value, path, "xB"), path + "/xB");
    // The model spans from xA, with its second support xB - xA further along. The loads are
    // regrouped from flat cells into pairs and triples as rowsJson wrote them.
    BeamModel model{BeamKind::Overhanging, b.length, xA, xB - xA, {}};
    for (std::size_t i = 0; i + 2 <= b.points.size(); i += 2)
        model.loads.forces.push_back({b.points[i], b.points[i + 1]});
    for (std::size_t i = 0; i + 3 <= b.dists.size(); i += 3)
        model.loads.stretches.push_back({b.dists[i], b.dists[i + 1], b.dists[i + 2]});
    for (std::size_t i = 0; i + 2 <= b.couples.size(); i += 2)
        model.loads.couples.push_back({b.couples[i], b.couples[i + 1]});
    // The reactions are not stored in the file but worked out again. If there is no solution, or
    // the values are not finite, the file is refused.
    const auto r = exactReactions(model);
    if (!r || !std::isfinite(r->ra) || !std::isfinite(r->rb))
        throw Refusal{"“" + path + "”的支座反力无法求出。"};
    // The reactions are appended negated, in the order planeJson reads them off. For example, ra =
    // 3 at xA = 1 and rb = 5 at xB = 4 give the cells -3, 1, -5, 4.
    b.points.insert(b.points.end(), {-r->ra, xA, -r->rb, xB});
    return b;
}

void readCalculator(Reader& reader, const json& group, const CalculatorSchema& calculator,
                    Problem& problem) {
    // The group's path, such as "/beam", prefixes every key named in a refusal.
    const std::string path = std::string("/") + calculator.key;
    std::set<std::string> keys;
    for (const Choice& c : calculator.choices)
        keys.insert(c.key);
    for (const Field& f : calculator.fields)
        keys.insert(f.key);
    // This first walk only collects the table keys the group may hold, so that reader.object can
    // refuse any other key.
    forEachLoadTable(problem, [&](const char* owner, const char* key, const auto&, auto&, auto, int) {
        if (calculator.key == std::string(owner)) keys.insert(key);
    });
    if (calculator.key == std::string("shaft")) keys.insert("speed");
    if (calculator.key == std::string("combined")) keys.insert({"shaft", "planes"});
    const bool section = calculator.key == std::string("section");
    if (section) keys.insert("parts");
    reader.object(group, path, keys);

    CalculatorInputs inputs;
    for (const Choice& c : calculator.choices)
        if (group.contains(c.key))
            inputs[c.key] = nameOf(reader, group.at(c.key), path + "/" + c.key, c.names);
    for (const Field& f : calculator.fields)
        if (group.contains(f.key))
            inputs[f.key] = entryText(reader, group.at(f.key), path + "/" + f.key);
    // A group with no choices or fields leaves the problem's calculators without an entry for it.
    if (!inputs.empty()) problem.calculators[calculator.key] = inputs;
    // This runs after the inputs are stored, so that for the beam rowsAfterPointLoads already sees
    // the support read just above.
    forEachLoadTable(problem, [&](const char* owner, const char* key,
                                  const std::vector<const char*>& columns, LoadTable& table,
                                  bool* set, int rowsAfter) {
        if (calculator.key != std::string(owner) || !group.contains(key)) return;
        const auto cells = reader.namedRows(group.at(key), path + "/" + key, columns,
                                            LoadTable::maxLoads(rowsAfter));
        // The calculator's own rows follow the loads (the reactions, zero until the next
        // calculation).
        Reader::fill(table, cells, cells.empty() ? 0 : rowsAfter);
        // The flag is set even for an empty array, so the table is marked set even when the file
        // gave it no rows.
        if (set) *set = true;
    });
    // "speed", "shaft" and "planes" are the shaft's and the combined form's own: another
    // calculator's box may share the name.
    const bool shaft = calculator.key == std::string("shaft");
    const bool combined = calculator.key == std::string("combined");
    if (shaft && group.contains("speed")) {
        problem.nznl.nzSpeed = reader.cell(group.at("speed"), path + "/speed");
        problem.nznl.nzPowerFactor = inputs.count("input") && inputs.at("input") == "powerHP"
                                         ? kPowerFactorHP
                                         : kPowerFactorKW;
    }
    if (section && group.contains("parts")) readParts(reader, group.at("parts"), path + "/parts", problem.jm);
    if (combined && group.contains("shaft"))
        problem.combined.torsion = readShaftDrawn(reader, group.at("shaft"), path + "/shaft");
    if (combined && group.contains("planes")) {
        const json& planes = group.at("planes");
        // The planes value must be an array of exactly two slots, each a plane or null.
        if (!planes.is_array() || planes.size() != 2)
            throw Refusal{"“" + path + "/planes”应为两个平面的数组。"};
        for (std::size_t i = 0; i < 2; ++i)
            problem.combined.planes[i] =
                readPlane(reader, planes[i], path + "/planes/" + std::to_string(i));
    }
}

ordered practiceJson(const PracticeRecord& p) {
    ordered answers = ordered::array();
    for (const PracticeAnswer& a : p.answers)
        answers.push_back({{"text", a.text},
                           {"checked", a.checked},
                           {"wrongTries", a.wrongTries},
                           {"right", a.right},
                           {"closed", a.closed}});
    // The answers keep their order. Each one holds its text, the checked text, the count of wrong
    // tries and the right and closed flags.
    return {{"template", p.templateKey}, {"student", p.student}, {"answers", answers}};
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
    // The size is refused before any row is read, so an oversized array costs no row parsing.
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

Problem readVersion2(Reader& reader, const json& root) {
    // The top-level keys the file may hold are these five plus one for each calculator in the
    // schema.
    std::set<std::string> keys{"format", "version", "windows", "presses", "practice"};
    for (const CalculatorSchema& c : problemSchema())
        keys.insert(c.key);
    reader.object(root, "", keys);
    Problem problem;
    // The beam's support first: it tells which rows of its table follow the point loads.
    for (const CalculatorSchema& calculator : problemSchema())
        if (root.contains(calculator.key))
            readCalculator(reader, root.at(calculator.key), calculator, problem);

    if (root.contains("windows")) {
        const json& windows = root.at("windows");
        if (!windows.is_array()) reader.wrongType("/windows", "数组");
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const std::string path = "/windows/" + std::to_string(i);
            reader.object(windows[i], path, {"calculator", "left", "top"});
            const std::string key =
                reader.text(reader.member(windows[i], path, "calculator"), path + "/calculator");
            // A window must name a calculator, and each calculator may have only one window.
            if (!calculatorOf(key)) throw Refusal{"“" + path + "”没有名为“" + key + "”的计算器。"};
            if (std::any_of(problem.windows.begin(), problem.windows.end(),
                            [&](const OpenWindow& w) { return w.calculator == key; }))
                throw Refusal{"窗口“" + key + "”出现了两次。"};
            // Window positions are read as doubles and narrowed to float.
            problem.windows.push_back(
                {key,
                 static_cast<float>(
                     reader.cell(reader.member(windows[i], path, "left"), path + "/left")),
                 static_cast<float>(
                     reader.cell(reader.member(windows[i], path, "top"), path + "/top"))});
        }
    }
    if (root.contains("presses")) {
        const json& presses = root.at("presses");
        if (!presses.is_array()) reader.wrongType("/presses", "数组");
        for (std::size_t i = 0; i < presses.size(); ++i) {
            const std::string path = "/presses/" + std::to_string(i);
            const std::string key = reader.text(presses[i], path);
            // A press must be a known calculation, and each one may appear only once, in file
            // order.
            if (!pressOf(key)) throw Refusal{"“" + path + "”不是一项计算（“" + key + "”）。"};
            if (std::find(problem.presses.begin(), problem.presses.end(), key) !=
                problem.presses.end())
                throw Refusal{"计算“" + key + "”出现了两次。"};
            problem.presses.push_back(key);
        }
    }
    // A missing or null practice group leaves the problem without practice.
    problem.practice = readPractice(reader, root);
    return problem;
}

Problem readProblem(const json& root) {
    Reader reader;
    // A root that is not an object cannot hold a format name and is refused here.
    const auto format = root.is_object() ? root.find("format") : root.end();
    if (format == root.end() || !format->is_string() || *format != kProblemFormat)
        throw Refusal{"这不是Dremlo的题目文件（格式名不是“" + std::string(kProblemFormat) +
                      "”）。"};
    const auto version = root.find("version");
    if (version == root.end()) throw Refusal{"文件没有版本号。"};
    // The number is taken only when the value is numeric; any other type is refused on the next
    // line.
    const double number = version->is_number() ? version->get<double>() : 0;
    if (!version->is_number()) throw Refusal{"不支持的文件版本。"};
    // A larger number is most likely a file of a later version of the program.
    if (!version->is_number_integer() || number < 1 || number > kProblemVersion)
        throw Refusal{"不支持的文件版本（" + version->dump() +
                      (number > kProblemVersion ? "）：文件比本程序新，请用新版的Dremlo打开。"
                                                : "）。")};
    // A version-2 file is read directly. Version 1 goes through readVersion1, is written out
    // again, and is read as version-2 text.
    if (version->get<std::int64_t>() > 1) return readVersion2(reader, root);
    // A file of version 1 is read as its version-2 text would be: one problem, one reading.
    return readVersion2(reader, json::parse(problemToJson(readVersion1(reader, root))));
}

} // namespace

// Every table counts its rows minus rowsAfter, never below zero; the parts table's rows are added
// in full. Drawn rows are counted from their cells, two to a couple or point load and three to a
// distributed load.
int loadRowCount(const Problem& problem) {
    int rows = 0;
    forEachLoadTable(problem, [&](const char*, const char*, const std::vector<const char*>&,
                                  const LoadTable& table, const bool*, int rowsAfter) {
        rows += std::max(table.rows() - rowsAfter, 0);
    });
    rows += problem.jm.jmPartTab.rows();
    const auto& drawn = problem.combined;
    if (drawn.torsion)
        rows += static_cast<int>(drawn.torsion->couples.size() / 2 + drawn.torsion->dists.size() / 3);
    for (const auto& plane : drawn.planes)
        if (plane)
            rows += static_cast<int>(plane->points.size() / 2 + plane->dists.size() / 3 +
                                     plane->couples.size() / 2);
    return rows;
}

std::string problemToJson(const Problem& problem) {
    // The file is written from the copy that enteredOnly returns, not from the problem passed in.
    const Problem entered = enteredOnly(problem);
    // ordered_json keeps insertion order, so the format name and version come first, then the
    // groups, windows, presses and practice.
    ordered root = {{"format", kProblemFormat}, {"version", kProblemVersion}};
    writeCalculators(entered, root);
    ordered windows = ordered::array();
    for (const OpenWindow& w : entered.windows)
        windows.push_back({{"calculator", w.calculator},
                           {"left", numberJson(w.left)},
                           {"top", numberJson(w.top)}});
    // The windows and presses arrays are always written, even when empty, while practice appears
    // only when the problem has one.
    root["windows"] = windows;
    root["presses"] = entered.presses;
    if (entered.practice) root["practice"] = practiceJson(*entered.practice);
    // A text typed from a script may hold bytes that are not UTF-8; they are replaced.
    return root.dump(1, '\t', false, ordered::error_handler_t::replace) + "\n";
}

ProblemRead problemFromJson(std::string_view text) {
    // The size is checked before any parsing, so a huge file is refused without being read.
    if (text.size() > kMaxProblemBytes) return {std::nullopt, "文件太大，不是Dremlo的题目文件。"};
    // Text holding only spaces, tabs and line ends counts as empty.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {std::nullopt, "文件是空的。"};
    // No JSON text holds a NUL byte; the parser would take one as the end and ignore the rest.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        return {std::nullopt,
                "文件不是有效的JSON（第" + std::to_string(nul + 1) + "个字节处有误）。"};
    // The depth is capped at kMaxDepth, two levels above the deepest value the format uses.
    ParsedJson parsed = parseJsonText(text, kMaxDepth);
    if (!parsed.value) return {std::nullopt, parsed.error};
    const json& root = *parsed.value;
    try {
        return {readProblem(root), {}};
    } catch (const Refusal& r) {
        return {std::nullopt, r.text};
    } catch (const json::exception&) {
        return {std::nullopt, "文件中有无法读取的项。"};
    }
}

} // namespace dremlo
