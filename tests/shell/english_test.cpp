// Every text the program can show has an English entry: each string literal with Chinese in the
// sources, and every text of every form as it is built. A missing entry fails with its text.

#include "app_fixture.h"
#include "platform/language.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace dremlo {
namespace {

// Chinese literals that are names, never shown: the fonts.
bool isFontName(const std::string& literal) {
    return literal == "宋体" || literal == "隶书";
}

// The string literals of a C++ source, adjacent ones joined; comments and character literals
// are skipped. Escapes are kept as written, which is all a lookup of Chinese needs.
std::vector<std::string> stringLiterals(const std::string& source) {
    std::vector<std::string> literals;
    bool joinNext = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i);
            if (i == std::string::npos) break;
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (source.compare(i, 3, "R\"(") == 0) {
            const std::size_t end = source.find(")\"", i + 3);
            literals.push_back(source.substr(i + 3, end - i - 3));
            i = end + 1;
            joinNext = false;
        } else if (c == '"' || c == '\'') {
            std::string text;
            for (++i; i < source.size() && source[i] != c; ++i) {
                if (source[i] == '\\') text += source[i++];
                text += source[i];
            }
            if (c == '\'') continue;
            if (joinNext)
                literals.back() += text;
            else
                literals.push_back(text);
            joinNext = true;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) joinNext = false;
    }
    return literals;
}

TEST(English, EveryChineseLiteralInTheSourcesHasAnEntry) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(DREMLO_SOURCE_DIR) / "src")) {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        if (path.filename() == "english_texts.cpp") continue; // the catalogue itself
        ++files;
        std::ifstream in(path);
        std::stringstream source;
        source << in.rdbuf();
        for (const std::string& literal : stringLiterals(source.str()))
            if (!isFontName(literal))
                for (const std::string& run : untranslatedRuns(literal))
                    ADD_FAILURE() << path.filename().string() << ": no English for \"" << run
                                  << "\" in \"" << literal << '"';
    }
    EXPECT_GT(files, 0) << "no sources found under " << DREMLO_SOURCE_DIR;
}

TEST(English, ScannerFindsLiteralsOutsideComments) {
    const std::string source =
        "a(\"警告\"); // \"不算\"\n/* \"也不算\" */ b('\"', \"前\"\n  \"后\", "
        "\"x\\\"y\");";
    EXPECT_EQ(stringLiterals(source), (std::vector<std::string>{"警告", "前后", "x\\\"y"}));
}

class EnglishForms : public AppFixture {};

TEST_F(EnglishForms, EveryFormAsBuiltShowsOnlyTextsWithEntries) {
    for (const std::string& name : app.formNames()) {
        Form& form = app.form(name);
        for (const std::string& text : shownTexts(form))
            for (const std::string& run : untranslatedRuns(text))
                ADD_FAILURE() << name << ": no English for \"" << run << "\" in \"" << text << '"';
    }
}

} // namespace
} // namespace dremlo
