/*
 * Tests for problem files: problemToJson and problemFromJson must round-trip every part exactly,
 * write only inputs under names of the mechanics, and refuse each kind of broken text with a
 * message that says why. fullProblem fills every part, and the refused-file cases are made by
 * editing its JSON one substring at a time. ProblemFileTest works in a fresh temporary folder for
 * each test and checks that saveProblemFile replaces only regular files, through links, via a
 * temporary name it cleans up, and that readProblemFile names what is wrong.
 */
#include "problem/problem_file.h"
#include "problem/problem_json.h"
#include "problem/section_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace dremlo {
namespace {

// A problem with every part filled in, values chosen to test the 32-bit texts.
Problem fullProblem() {
    // Calculator boxes are maps from key to text, as typed; the writer decides whether a text goes
    // out as a number.
    Problem p;
    p.calculators["shaft"] = {{"input", "couples"},
                              {"mode", "diagram"},
                              {"pointCount", "2"},
                              {"distributedCount", "0"},
                              {"length", "5.5"}};
    // Quotes, an ampersand and angle brackets in a box test that the JSON writer escapes text.
    p.calculators["steppedShaft"] = {{"segmentCount", "1"}, {"allowedShear", "“40” & <60>"}};
    p.calculators["beam"] = {
        {"support", "overhanging"}, {"pointCount", "1"}, {"a", "1"}, {"l", "4"}, {"b", "1"}};
    auto& t = p.nznl;
    t.nzCoupleTab.size(2);
    t.nzCoupleTab(1, 1) = 0.1;
    // 3.4e38 is near the float maximum, -1e-45 is a denormal, and 16777217 is 2^24 + 1, which a
    // float cannot hold, so it is stored as 16777216.
    t.nzCoupleTab(1, 2) = 3.4e38f;
    t.nzCoupleTab(2, 1) = -1e-45f;
    t.nzCoupleTab(2, 2) = 16777217.0f;
    t.nzSegTab.size(1);
    t.nzSegTab(1, 2) = 0.05f;
    // The tables count as set only when their flag is set.
    t.nzCoupleSet = true;
    auto& b = p.xbl;
    // Three rows: row 1 holds the 10000 load, and rows 2 and 3 are the reaction rows, which the
    // next test shows are never written.
    b.xblLoadTab.size(3); // one load and the two reaction rows
    b.xblLoadTab(1, 1) = 10000;
    b.xblLoadSet = true;
    // A length just above 5, which needs all of a double's digits to read back equal.
    p.combined.torsion = DrawnTorsion{5.000000000000001, {100, 1}, {}};
    // 10 kN at 1 m on supports at 0 and 6 m: the reactions are worked out again.
    p.combined.planes[1] =
        DrawnBending{Support::Overhanging, 6, {10, 1, -25.0 / 3, 0, -5.0 / 3, 6}, {}, {}};
    // A section of a plate with a hole and a turned, mirrored angle.
    p.calculators["section"] = {{"partCount", "3"}};
    // The fields run shape, b, h, D, profile, y, z, rotation, mirror and hole, as the reads in
    // PartsWrittenByHandAreReadByMeaning confirm for D, b, profile, z, rotation, mirror and hole.
    SectionPart plate{PartShape::Rectangle, 120, 10.5, 0, nullptr, 5, 0, 90, false, false};
    SectionPart hole{PartShape::Circle, 0, 0, 8, nullptr, 5, 20, 0, false, true};
    SectionPart angle{PartShape::Profile, 0, 0, 0, findProfile("L100×80×8"), -40, 3, 270, true, false};
    p.jm.jmPartTab.size(3);
    int row = 1;
    // Each part becomes kPartColumns cells by rowOfPart, copied into the 1-based table row by row.
    for (const SectionPart& part : {plate, hole, angle}) {
        const auto cells = rowOfPart(part);
        for (int c = 0; c < kPartColumns; ++c)
            p.jm.jmPartTab(row, c + 1) = cells[static_cast<std::size_t>(c)];
        ++row;
    }
    p.jm.jmPartSet = true;
    p.windows = {{"shaft", 0, 0}, {"beam", 4170.5f, 2235}};
    p.presses = {"shaft.diagram", "beam.diagrams", "steppedShaft.strength", "section.solve"};
    return p;
}

TEST(ProblemJson, EveryPartReadsBackExactly) {
    const Problem p = fullProblem();
    // Each part is compared on its own first, so a failure names the part; the final check that
    // writing again gives the same text makes the output stable.
    const std::string text = problemToJson(p);
    const ProblemRead read = problemFromJson(text);
    ASSERT_TRUE(read.problem) << read.error;
    EXPECT_EQ(read.problem->calculators, p.calculators);
    EXPECT_EQ(read.problem->nznl, p.nznl);
    EXPECT_EQ(read.problem->xbl, p.xbl);
    EXPECT_EQ(read.problem->jm, p.jm);
    EXPECT_EQ(read.problem->combined, p.combined);
    EXPECT_EQ(read.problem->windows, p.windows);
    EXPECT_EQ(read.problem->presses, p.presses);
    EXPECT_EQ(problemToJson(*read.problem), text);
}

TEST(ProblemJson, TheLargestAndSmallestValuesReadBack) {
    Problem p;
    p.nznl.nzCoupleTab.size(2);
    p.nznl.nzCoupleSet = true;
    // The float maximum of both signs, the smallest denormal and the negated smallest normal fill
    // the 2×2 table; i/2 + 1 and i%2 + 1 map i = 0..3 to rows 1 and 2 and columns 1 and 2.
    const float extremes[] = {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::denorm_min(),
                              -std::numeric_limits<float>::min()};
    for (int i = 0; i < 4; ++i)
        p.nznl.nzCoupleTab(i / 2 + 1, i % 2 + 1) = extremes[i];
    const ProblemRead read = problemFromJson(problemToJson(p));
    ASSERT_TRUE(read.problem) << read.error;
    EXPECT_EQ(*read.problem, p);
}

TEST(ProblemJson, KeysNameTheMechanicsAndNothingDerivedIsWritten) {
    Problem p = fullProblem();
    // Derived values are set here so the test can show they are left out: a reaction row, shear
    // extremes and plot maxima.
    p.xbl.xblLoadTab(2, 1) = -7500; // a reaction row of an earlier press
    p.xbl.xblShearExt.size(2);
    p.xbl.xblAbsMax = {2.5, 7.125};
    p.xbl.xblMomentPlotMax = 50;
    // A box the student typed as "1.50" is written as that text, while "1" in box a is written as
    // the number 1.
    p.calculators["beam"]["b"] = "1.50"; // a number, in the student's spelling
    const std::string text = problemToJson(p);
    EXPECT_NE(text.find("\"b\": \"1.50\""), std::string::npos) << text;
    for (const char* key : {"\"version\": 2", "\"beam\": {", "\"support\": \"overhanging\"",
                            "\"a\": 1,", "\"length\": 5.5", "\"pointLoads\"", "\"P\": 10000",
                            "\"allowedShear\": \"“40” & <60>\"", "\"presses\""})
        EXPECT_NE(text.find(key), std::string::npos) << key << " in\n" << text;
    // No internal member-name fragments, no derived reaction and no text-quoted number may appear.
    for (const char* key :
         {"Text", "Tab", "Ext", "AbsMax", "PlotMax", "-7500", "Tag", "enabled", "\"a\": \"1\""})
        EXPECT_EQ(text.find(key), std::string::npos) << key << " in\n" << text;
    // The second plane's supports by place, not by their reactions.
    EXPECT_NE(text.find("\"xB\": 6"), std::string::npos) << text;
    // The second plane's reaction -25/3 would print starting "-8.33"; only the support places are
    // written.
    EXPECT_EQ(text.find("-8.33"), std::string::npos) << text;
}

TEST(ProblemJson, AVersion1FileOpensByMeaning) {
    // Reads a version-1 fixture from the source tree; a missing file gives empty text and fails
    // the parse.
    std::ifstream in(std::string(DREMLO_SOURCE_DIR) + "/tests/problem/version1_beam.dremlo");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const ProblemRead read = problemFromJson(text);
    ASSERT_TRUE(read.problem) << read.error;
    const Problem& p = *read.problem;
    EXPECT_EQ(p.calculators.at("beam").at("support"), "overhanging");
    EXPECT_EQ(p.calculators.at("beam").at("l"), "4");
    EXPECT_EQ(p.calculators.at("sectionCheck").at("shape"), "ring");
    EXPECT_EQ(p.calculators.at("sectionCheck").at("D"), "80");
    EXPECT_EQ(p.xbl.xblLoadTab(1, 1), 1000);
    EXPECT_TRUE(p.xbl.xblDistSet);
    ASSERT_EQ(p.windows.size(), 2u);
    EXPECT_EQ(p.windows[1].calculator, "sectionCheck");
    // Version 1 did not say which calculations were made: those the open windows offered.
    EXPECT_EQ(p.presses, (std::vector<std::string>{"beam.diagrams", "sectionCheck.check"}));
    // The upgraded problem must then survive a version-2 round trip unchanged.
    const ProblemRead again = problemFromJson(problemToJson(p));
    ASSERT_TRUE(again.problem) << again.error;
    EXPECT_EQ(*again.problem, p);
}

TEST(ProblemJson, EmptyProblemReadsBack) {
    // An empty problem must round-trip to an empty problem.
    const ProblemRead read = problemFromJson(problemToJson(Problem{}));
    ASSERT_TRUE(read.problem) << read.error;
    EXPECT_EQ(*read.problem, Problem{});
}

// Replaces the first occurrence of `from`; it throws if the good file lacks it, so a change to the
// writer breaks the case loudly instead of testing an unbroken file.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::invalid_argument("fixture lacks " + from);
    return text.replace(at, from.size(), to);
}

// One broken-file case: a name, which becomes the test name, a function that breaks the good text,
// and a fragment the error must contain.
struct Broken {
    const char* name;
    std::function<std::string(const std::string& good)> make;
    const char* says; // a part of the message
};

// Builds a JSON array of count copies of row, joined with commas.
std::string rows(int count, const char* row) {
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + std::string(row);
    return out + "]";
}

class RefusedFile : public ::testing::TestWithParam<Broken> {};

// Every case starts from the JSON of fullProblem, so only the broken part differs from a file that
// reads.
TEST_P(RefusedFile, IsRefusedWithItsReason) {
    const std::string good = problemToJson(fullProblem());
    const ProblemRead read = problemFromJson(GetParam().make(good));
    EXPECT_FALSE(read.problem);
    EXPECT_NE(read.error.find(GetParam().says), std::string::npos) << read.error;
}

// Each case breaks one thing; the expected fragment is matched as a substring of the error.
const Broken kBroken[] = {
    {"Empty", [](auto&) { return std::string(); }, "空"},
    {"Blank", [](auto&) { return std::string(" \n\t"); }, "空"},
    {"NotJson", [](auto&) { return std::string("题目: 梁"); }, "不是有效的JSON"},
    {"Truncated", [](auto& g) { return g.substr(0, g.size() / 2); }, "不完整"},
    {"TopLevelArray", [](auto&) { return std::string("[1, 2]"); }, "不是Dremlo的题目文件"},
    {"OtherFormat", [](auto& g) { return replaced(g, "dremlo-problem", "dremlo-settings"); },
     "不是Dremlo的题目文件"},
    {"NewerVersion", [](auto& g) { return replaced(g, "\"version\": 2", "\"version\": 3"); },
     "不支持的文件版本（3）：文件比本程序新"},
    {"VersionText", [](auto& g) { return replaced(g, "\"version\": 2", "\"version\": \"2\""); },
     "不支持的文件版本"},
    {"VersionBeyondAnyInteger",
     [](auto& g) { return replaced(g, "\"version\": 2", "\"version\": 99999999999999999999"); },
     "不支持的文件版本"},
    {"VersionMissing", [](auto& g) { return replaced(g, "\"version\": 2,", ""); }, "没有版本号"},
    {"KeyTwice",
     [](auto& g) { return replaced(g, "\"version\": 2", "\"version\": 3, \"version\": 2"); },
     "“version”出现了两次"},
    {"KeyTwiceInARow", [](auto& g) { return replaced(g, "\"P\": 10000", "\"P\": 1, \"P\": 2"); },
     "“P”出现了两次"},
    {"BytesAfterTheJson", [](auto& g) { return g + "{}"; }, "文件末尾有多余内容"},
    {"WordAfterTheJson", [](auto& g) { return g + " x"; }, "文件末尾有多余内容"},
    {"BoxNeitherNumberNorText",
     [](auto& g) { return replaced(g, "\"length\": 5.5", "\"length\": true"); },
     "/shaft/length”应为数值"},
    {"ChoiceUnknown", [](auto& g) { return replaced(g, "\"overhanging\"", "\"floating\""); },
     "/beam/support”须为"},
    {"CellBeyond32Bits", [](auto& g) { return replaced(g, "\"P\": 10000", "\"P\": 1e39"); },
     "32位"},
    {"NumberBeyondDouble",
     [](auto& g) { return replaced(g, "\"P\": 10000", "\"P\": 4444444444444444e444"); },
     "超出范围的数值"},
    {"TableTooLong",
     [](auto& g) {
         // 1001 distributed rows are inserted before pointLoads, one over the 1000-row limit the
         // message names.
         return replaced(
             g, "\"pointLoads\": [",
             "\"distributedLoads\": " + rows(1001, "{\"q\":1,\"start\":2,\"length\":3}") +
                 ", \"pointLoads\": [");
     },
     "超过1000行"},
    {"RowLacksAColumn", [](auto& g) { return replaced(g, "\"P\": 10000,", ""); },
     "缺少“/beam/pointLoads/0/P”"},
    {"UnknownCalculator", [](auto& g) { return replaced(g, "\"beam\": {", "\"beams\": {"); },
     "beams"},
    {"UnknownKey", [](auto& g) { return replaced(g, "\"pointCount\": 2", "\"pointCont\": 2"); },
     "pointCont"},
    {"UnknownPress", [](auto& g) { return replaced(g, "\"beam.diagrams\"", "\"beam.explode\""); },
     "beam.explode"},
    {"PressTwice", [](auto& g) { return replaced(g, "\"beam.diagrams\"", "\"shaft.diagram\""); },
     "两次"},
    {"WindowTwice",
     [](auto& g) { return replaced(g, "\"calculator\": \"beam\"", "\"calculator\": \"shaft\""); },
     "两次"},
    {"PlanesNotTwo", [](auto& g) { return replaced(g, "\"planes\": [", "\"planes\": [null,"); },
     "两个平面"},
    {"DeepNesting", [](auto&) { return std::string(100000, '[') + std::string(100000, ']'); },
     "嵌套"},
    {"BadUtf8", [](auto& g) { return replaced(g, "5.5", "5\xff"); }, "不是有效的JSON"},
    // The parser would stop at a NUL and take the problem before it.
    {"BytesAfterNul", [](auto& g) { return g + std::string(1, '\0') + "{}"; }, "不是有效的JSON"},
    // Version 2 names its choices; a version-1 file still gives them as indices.
    {"ChoiceBeyond64Bits",
     [](auto&) {
         // The case starts from the version-1 fixture, because only version 1 gives choices as
         // indices.
         std::ifstream in(std::string(DREMLO_SOURCE_DIR) + "/tests/problem/version1_beam.dremlo");
         const std::string v1((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
         // 18446744073709551615 is 2^64 − 1, so the index must be range-checked as a whole number,
         // not wrapped into range.
         return replaced(v1, "\"gdOption\": 2", "\"gdOption\": 18446744073709551615");
     },
     "须在-1到2之间"},
    {"VersionBeyond64Bits",
     [](auto& g) { return replaced(g, "\"version\": 2", "\"version\": 18446744073709551615"); },
     "比本程序新"},
    {"VersionBelowOne", [](auto& g) { return replaced(g, "\"version\": 2", "\"version\": 0"); },
     "不支持的文件版本（0）。"},
    {"PartOfUnknownProfile", [](auto& g) { return replaced(g, "\"L100×80×8\"", "\"L101×80×8\""); },
     "“/section/parts/2/profile”：型钢型号“L101×80×8”不在"},
    {"PartOfUnknownShape", [](auto& g) { return replaced(g, "\"circle\"", "\"ellipse\""); },
     "/section/parts/1/shape”须为"},
    {"PartWithoutItsSize", [](auto& g) { return replaced(g, "\"D\": 8,", ""); },
     "缺少“/section/parts/1/D”"},
    {"HoleNotTrueOrFalse", [](auto& g) { return replaced(g, "\"hole\": true", "\"hole\": 1"); },
     "/section/parts/1/hole”应为true或false"},
};

// Parts written by hand: a designation however it is spelt, the keys of another shape not
// read, what the shape does not need left out.
TEST(ProblemJson, PartsWrittenByHandAreReadByMeaning) {
    // A hand-written file: a profile designation with a space and an upper-case letter, and a
    // circle with b and rotation it has no use for.
    const ProblemRead read = problemFromJson(R"({"format": "dremlo-problem", "version": 2,
        "section": {"parts": [{"shape": "profile", "profile": "[ 20A", "y": 0, "z": -20},
                              {"shape": "circle", "D": 30, "b": 99, "y": 1, "z": 2, "rotation": 90}]},
        "windows": [{"calculator": "section", "left": 0, "top": 0}], "presses": ["section.solve"]})");
    ASSERT_TRUE(read.problem) << read.error;
    const jmModule& jm = read.problem->jm;
    ASSERT_TRUE(jm.jmPartSet);
    ASSERT_EQ(jm.jmPartTab.rows(), 2);
    const auto cells = jm.jmPartTab.firstRows(2);
    const SectionPart channel = partOfRow(cells.first(kPartColumns));
    const SectionPart circle = partOfRow(cells.subspan(kPartColumns));
    ASSERT_TRUE(channel.profile);
    // The designation is matched however it is spelt: "[ 20A" is found as "[20a".
    EXPECT_EQ(channel.profile->designation, "[20a");
    EXPECT_EQ(channel.z, -20);
    EXPECT_FALSE(channel.mirror || channel.hole);
    EXPECT_EQ(circle.shape, PartShape::Circle);
    EXPECT_EQ(circle.D, 30);
    // Keys a circle does not use are dropped: b = 99 and rotation = 90 read as 0.
    EXPECT_EQ(circle.b, 0);
    EXPECT_EQ(circle.rotation, 0);
    // Without a partCount, no "section" calculator entry is made; only the parts table is filled.
    EXPECT_FALSE(read.problem->calculators.count("section")); // no count given
}

// Each case runs under its own name from Broken::name.
INSTANTIATE_TEST_SUITE_P(Problem, RefusedFile, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// A big file is refused in time that grows with its size, not with its square: the reader
// once took 25 s for 3.6 MB of small rows.
TEST(ProblemJson, ABigFileIsRefusedInLinearTime) {
    // Builds a file of about `bytes` bytes of small point-load rows, which must be refused.
    const auto fileOf = [](std::size_t bytes) {
        const std::string row = "{\"P\": 1, \"x\": 2},";
        std::string text = "{\"format\": \"dremlo-problem\", \"version\": 2, \"beam\": {\"pointLoads\": [";
        while (text.size() + row.size() < bytes - 16)
            text += row;
        return text + "{\"P\": 1, \"x\": 2}]}}";
    };
    // Keeps the faster of two runs to cut timing noise; both runs must refuse the file.
    const auto fastest = [](const std::string& text) {
        auto best = std::chrono::steady_clock::duration::max();
        for (int run = 0; run < 2; ++run) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(problemFromJson(text).problem);
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return best;
    };
    // The big file is four times the small one, both below kMaxProblemBytes.
    const std::string small = fileOf(kMaxProblemBytes / 16), big = fileOf(kMaxProblemBytes / 4);
    const auto once = fastest(small), fourTimes = fastest(big);
    // Four times the bytes: four times the time when linear, sixteen when quadratic.
    EXPECT_LT(fourTimes, 10 * once);
}

class ProblemFileTest : public ::testing::Test {
  protected:
    // The folder name joins the process id and the test name, so concurrent runs and tests never
    // share a folder; leftovers from an earlier run are removed first.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("dremlo-file-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            out.push_back(entry.path().filename().string());
        return out;
    }
    std::filesystem::path folder;
};

TEST_F(ProblemFileTest, SavingTwiceLeavesOneCompleteFileAndNothingElse) {
    // A non-ASCII file name checks that paths are passed through as UTF-8.
    const std::string path = (folder / "梁.dremlo").string();
    Problem p = fullProblem();
    // saveProblemFile returns an error message when it fails; an empty result means success.
    ASSERT_FALSE(saveProblemFile(path, Problem{}));
    ASSERT_FALSE(saveProblemFile(path, p));
    EXPECT_EQ(names(), std::vector<std::string>{"梁.dremlo"});
    const ProblemRead read = readProblemFile(path);
    ASSERT_TRUE(read.problem) << read.error;
    EXPECT_EQ(*read.problem, p);
}

TEST_F(ProblemFileTest, AFailedSaveKeepsTheTargetAndLeavesNoTemporaryFile) {
    const auto missing = saveProblemFile((folder / "没有" / "a.dremlo").string(), Problem{});
    // A missing folder fails before anything is written.
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, "文件夹不存在。");
    // A folder in the target's place: the rename fails after the temporary file was written.
    std::filesystem::create_directory(folder / "b.dremlo");
    std::ofstream(folder / "b.dremlo" / "inside") << "kept";
    // The save must fail, leave only the folder and its content in place, and remove the temporary
    // file it wrote.
    EXPECT_TRUE(saveProblemFile((folder / "b.dremlo").string(), fullProblem()));
    EXPECT_EQ(names(), std::vector<std::string>{"b.dremlo"});
    EXPECT_TRUE(std::filesystem::exists(folder / "b.dremlo" / "inside"));
}

TEST_F(ProblemFileTest, OnlyRegularFilesAreReadOrReplacedAndNothingBlocks) {
    const auto fifo = folder / "pipe.dremlo";
    // A named pipe, a folder and /dev/null and /dev/zero stand for targets that are not regular
    // files.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "dir.dremlo");
    const std::string notRegular = "这不是普通文件（而是设备、管道或套接字）。";
    // Opened as a file, a pipe without a writer would wait for ever.
    EXPECT_EQ(readProblemFile(fifo.string()).error, notRegular);
    // /dev/zero would never end if it were read; it is refused like the pipe.
    EXPECT_EQ(readProblemFile("/dev/zero").error, notRegular);
    EXPECT_EQ(readProblemFile((folder / "dir.dremlo").string()).error, "这是一个文件夹。");
    // A trailing "/", "/." or "/.." on the folder's path must still be refused as a folder, not
    // written inside it.
    const struct {
        std::string path;
        const char* says;
    } targets[] = {
        {fifo.string(), notRegular.c_str()},
        {"/dev/null", notRegular.c_str()},
        {(folder / "dir.dremlo").string(), "这是一个文件夹。"},
        {(folder / "dir.dremlo").string() + "/", "这是一个文件夹。"},
        {(folder / "dir.dremlo").string() + "/.", "这是一个文件夹。"},
        {(folder / "dir.dremlo").string() + "/..", "这是一个文件夹。"},
    };
    for (const auto& t : targets) {
        const auto error = saveProblemFile(t.path, Problem{});
        ASSERT_TRUE(error) << t.path;
        EXPECT_EQ(*error, t.says) << t.path;
    }
    // The pipe and the folder are left as they were, and no temporary file remains: the folder
    // still holds two entries.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "dir.dremlo"));
    EXPECT_EQ(names().size(), 2u);
    // namesFolder is true for a path ending in "/", "/.", "..", and for the empty path; a name
    // merely containing dots is not a folder.
    EXPECT_TRUE(namesFolder("a/") && namesFolder("a/.") && namesFolder("..") && namesFolder(""));
    EXPECT_FALSE(namesFolder("a/.b") || namesFolder("a/b..") || namesFolder("b"));
}

TEST_F(ProblemFileTest, ALinkIsWrittenThroughToItsTarget) {
    std::filesystem::create_directory(folder / "real");
    std::ofstream(folder / "real" / "a.dremlo") << "old";
    // A relative link to an existing file and an absolute link to a file not yet there.
    std::filesystem::create_symlink("real/a.dremlo", folder / "link.dremlo");
    std::filesystem::create_symlink(folder / "real" / "new.dremlo", folder / "dangling.dremlo");
    // Both saves go through the links: the links stay links, and the data lands in their targets.
    ASSERT_FALSE(saveProblemFile((folder / "link.dremlo").string(), fullProblem()));
    ASSERT_FALSE(saveProblemFile((folder / "dangling.dremlo").string(), Problem{}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.dremlo"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.dremlo"));
    // The old text of the target is replaced by the full problem, and the dangling link's target
    // is created.
    EXPECT_EQ(*readProblemFile((folder / "real" / "a.dremlo").string()).problem, fullProblem());
    EXPECT_EQ(*readProblemFile((folder / "real" / "new.dremlo").string()).problem, Problem{});
    std::vector<std::string> real;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "real"))
        real.push_back(entry.path().filename().string());
    std::sort(real.begin(), real.end());
    EXPECT_EQ(real, (std::vector<std::string>{"a.dremlo", "new.dremlo"}));
}

TEST_F(ProblemFileTest, AnyValidNameIsSavedAndAKilledSaveIsTakenOver) {
    // 250 bytes: the temporary name must not grow past the folder's limit of 255.
    std::string name;
    // "梁" is three bytes in UTF-8, so 81 of them make 243 bytes, and ".dremlo" brings the name to
    // 250. The temporary name adds a leading dot and ".dremlo-save", 263 bytes, so it cannot be
    // the plain temporary name.
    while (name.size() < 243)
        name += "梁";
    name += ".dremlo";
    ASSERT_LE(name.size(), 255u);
    const auto path = folder / name;
    ASSERT_FALSE(saveProblemFile(path.string(), fullProblem())) << name.size();
    // What a save killed after writing half its temporary file leaves behind.
    std::ofstream(folder / ".a.dremlo.dremlo-save") << "{\"format\": ";
    // The half-written file at a.dremlo's temporary name is taken over, and nothing of it remains
    // after the save.
    ASSERT_FALSE(saveProblemFile((folder / "a.dremlo").string(), Problem{}));
    std::vector<std::string> all = names();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"a.dremlo", name}));
}

// Something else left at the temporary name is taken away, never followed: a link's target
// stays as it was. A folder there is named as the reason.
TEST_F(ProblemFileTest, ALeftoverAtTheTemporaryNameIsRemovedNotFollowed) {
    std::ofstream(folder / "elsewhere") << "kept";
    // A link to a kept file, a pipe and a dangling link occupy the temporary names of a, b and c.
    std::filesystem::create_symlink(folder / "elsewhere", folder / ".a.dremlo.dremlo-save");
    ASSERT_EQ(::mkfifo((folder / ".b.dremlo.dremlo-save").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "missing", folder / ".c.dremlo.dremlo-save");
    for (const char* name : {"a.dremlo", "b.dremlo", "c.dremlo"}) {
        // Each save must succeed and write a complete file, without writing into the link's target
        // or blocking on the pipe.
        EXPECT_FALSE(saveProblemFile((folder / name).string(), fullProblem())) << name;
        EXPECT_EQ(*readProblemFile((folder / name).string()).problem, fullProblem()) << name;
    }
    std::vector<std::string> all = names();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"a.dremlo", "b.dremlo", "c.dremlo", "elsewhere"}));
    std::ifstream kept(folder / "elsewhere");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    // A folder at the temporary name is not removed; the save fails and names it.
    std::filesystem::create_directory(folder / ".d.dremlo.dremlo-save");
    EXPECT_EQ(saveProblemFile((folder / "d.dremlo").string(), Problem{}),
              "保存用的临时文件名被一个文件夹占用。");
}

TEST_F(ProblemFileTest, AFileTheUserMayNotWriteIsNotReplaced) {
    // The test is skipped for root, since root can write the file anyway.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file, so none is unwritable";
    const auto path = folder / "ro.dremlo";
    std::ofstream(path) << "kept";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // The refused save leaves the read-only file's content untouched.
    EXPECT_EQ(saveProblemFile(path.string(), Problem{}), "没有写入的权限。");
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

TEST_F(ProblemFileTest, ReadingSaysWhatIsMissing) {
    // Each failure to read has its own message: no such file, a folder, and a file over
    // kMaxProblemBytes.
    EXPECT_EQ(readProblemFile((folder / "none.dremlo").string()).error, "文件不存在。");
    EXPECT_EQ(readProblemFile(folder.string()).error, "这是一个文件夹。");
    // Ten bytes over kMaxProblemBytes must be refused for its size alone.
    std::ofstream(folder / "big.dremlo") << std::string(kMaxProblemBytes + 10, ' ');
    EXPECT_NE(readProblemFile((folder / "big.dremlo").string()).error.find("太大"),
              std::string::npos);
}

} // namespace
} // namespace dremlo
