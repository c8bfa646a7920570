/*
 * Builds the teacher's printable set from two checked inputs: a comma list of template numbers and
 * a student list file. The student list is decoded and validated line by line, refused whole at
 * the first bad line or when a bound is passed. For each student and each chosen template, the
 * constructor draws that student's exercise and its figure into a hidden form's picture box.
 * html() then lays the pages and the answer key out in the same student-then-template order, so
 * the Nth image reference matches the Nth box that figures() returns.
 */
#include "practice/exercise_set.h"

#include "platform/form.h"
#include "platform/markup.h"
#include "practice/figure.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

namespace dremlo::practice {
namespace {

// Returns an empty string when the text is all blanks, so an item of only spaces reads as empty.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

// Accepts only whole, non-negative integers below the template count, with blanks around each item
// ignored; for example, "0, 3,7" gives {0, 3, 7}. An empty item anywhere fails, whether from empty
// text, "1,,2" or a trailing comma. On any error the numbers are cleared, so a caller sees either
// a full list or none.
TemplateNumbers parseTemplateNumbers(const std::string& text) {
    TemplateNumbers out;
    const int count = static_cast<int>(templates().size());
    std::size_t start = 0;
    while (true) {
        // Turns a missing comma (npos) into the end of the text, so the last item is read the same
        // way as the others.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = trimmed(std::string_view(text).substr(start, comma - start));
        int number = -1;
        // from_chars accepts a leading '-', which the range test below refuses. A '+' or any
        // trailing text fails the check that the parse ended at the item's end.
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), number);
        if (item.empty() || ec != std::errc() || end != item.data() + item.size() || number < 0 ||
            number >= count) {
            out.numbers.clear();
            out.error = "题目编号“" + item + "”无效，应为0到" + std::to_string(count - 1) +
                        "之间的整数。";
            return out;
        }
        // The count is tested before the push, so the item after the kMaxTemplates-th is refused.
        if (out.numbers.size() == kMaxTemplates) {
            out.numbers.clear();
            out.error = "一次最多导出" + std::to_string(kMaxTemplates) + "道题目。";
            return out;
        }
        out.numbers.push_back(number);
        if (comma == text.size()) return out;
        start = comma + 1;
    }
}

StudentList readStudentList(const std::string& path) {
    StudentList out;
    std::error_code ec;
    // The error_code overload does not throw, and a path whose status cannot be read is reported
    // as not existing.
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        out.error = "文件不存在。";
        return out;
    }
    if (!std::filesystem::is_regular_file(status)) {
        out.error = "不是普通文件。";
        return out;
    }
    std::ifstream in(path, std::ios::binary);
    // Reading one byte past the limit shows an oversized file without reading all of it.
    std::string text(kMaxStudentListBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A short read at the end of the file sets both failbit and eofbit, so it counts as an error
    // only when eof is not set.
    if (!in && !in.eof()) {
        out.error = "无法读取文件。";
        return out;
    }
    if (text.size() > kMaxStudentListBytes) {
        out.error = "文件太大。";
        return out;
    }
    return studentListOf(std::move(text));
}

namespace {

// The code points of a line of UTF-8, or nothing when it is not UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<std::u32string> decoded(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Lead bytes 0xC0 and 0xC1 (always overlong), 0xF5 and above (past U+10FFFF) and stray
        // continuation bytes all give length 0 and are refused.
        const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2
                                           : lead >= 0xE0 && lead < 0xF0 ? 3
                                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                         : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
        // Keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 or 4. For
        // example, C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // The least code point each length may encode is indexed by length; for example, E0 80 80
        // decodes to 0, which is below 0x800, so the overlong form is refused.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        out += code;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Characters that print nothing or turn the text around them: they have no place in a
// heading (a right-to-left override reversed one).
bool hidden(char32_t c) {
    // Covers C0 controls (tab and newline included), DEL and the C1 range, the Arabic letter mark,
    // the left-to-right and right-to-left marks, and the embedding, override and isolate controls.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool blankChar(char32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == 0x3000; // the ideographic space too
}

std::string utf8(std::u32string_view codes) {
    std::string out;
    for (char32_t c : codes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // The lead prefix is 0xF00 >> length; the char cast keeps its low byte, giving 0xC0, 0xE0
        // or 0xF0. For U+00E9 this yields 0x3C3, which becomes 0xC3, followed by 0xA9.
        const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        out += static_cast<char>((0xF00 >> length) | (c >> (6 * (length - 1))));
        for (int k = length - 2; k >= 0; --k)
            out += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
    }
    return out;
}

std::u32string_view trimmedCodes(std::u32string_view line) {
    while (!line.empty() && blankChar(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blankChar(line.back()))
        line.remove_suffix(1);
    return line;
}

} // namespace

StudentList studentListOf(std::string text) {
    StudentList out;
    // The byte-order mark is dropped only at the very start of the text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::size_t number = 0;
    // Captures the line number by reference, so each message names the line being read; blank
    // lines are counted too.
    const auto refuse = [&](const std::string& why) {
        out.students.clear();
        out.error = "名单第" + std::to_string(number) + why;
        return out;
    };
    for (std::size_t start = 0; start < text.size();) {
        // Lines split on '\n' only; a CRLF line's '\r' is a blank character and is trimmed away.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++number;
        const auto codes = decoded(std::string_view(text).substr(start, end - start));
        // The next start is set before any check. A text ending in '\n' stops the loop there, with
        // no extra empty line.
        start = end + 1;
        if (!codes) return refuse("行：不是UTF-8文本。");
        const std::u32string_view line = trimmedCodes(*codes);
        if (line.empty()) continue;
        const auto gap = std::find_if(line.begin(), line.end(), blankChar);
        // The 学号 runs up to the first blank; its size is counted in code points, so the limits are
        // in characters rather than bytes.
        const std::u32string_view id(line.data(), static_cast<std::size_t>(gap - line.begin()));
        const std::u32string_view name = trimmedCodes(line.substr(id.size()));
        if (std::any_of(id.begin(), id.end(), hidden))
            return refuse("行：学号含有控制字符或文字方向字符。");
        if (id.size() > kMaxStudentNumber)
            return refuse("行：学号超过" + std::to_string(kMaxStudentNumber) + "个字符。");
        // A tab inside the name is allowed because tabs are blanks that may separate words there,
        // though hidden() counts them.
        if (std::any_of(name.begin(), name.end(), [](char32_t c) { return c != '\t' && hidden(c); }))
            return refuse("行：姓名含有控制字符或文字方向字符。");
        if (name.size() > kMaxStudentName)
            return refuse("行：姓名超过" + std::to_string(kMaxStudentName) + "个字符。");
        // Tested before the push, so the student after the kMaxStudents-th makes the whole list
        // fail.
        if (out.students.size() == kMaxStudents) {
            out.students.clear();
            out.error = "名单超过" + std::to_string(kMaxStudents) + "个学号。";
            return out;
        }
        out.students.push_back({utf8(id), utf8(name)});
    }
    if (out.students.empty()) out.error = "名单中没有学号。";
    return out;
}

// The form the figures are drawn on, never shown; each figure the size the practice form
// gives it, so that its labels stand as they do there.
struct ExerciseSet::Sheet : Form {
    // The form is the practice form's size, so each figure's labels are laid out as they are on
    // screen.
    explicit Sheet(Application& app) : Form(app, "lxsheet", "练习", 6600, 3300) {}
    PictureBox& picture(int index) {
        // Each exercise gets a new box at its own index, so earlier figures stay drawn.
        auto& box = add<PictureBox>("tmPicture", index, 0, 0, 6600, 3300);
        box.setBackColor(kWhite);
        box.setForeColor(kBlack);
        return box;
    }
};

ExerciseSet::ExerciseSet(const std::vector<int>& templateNumbers,
                         const std::vector<Student>& students, Language language)
    : language_(language), sheet_(std::make_unique<Sheet>(app_)) {
    int drawn = 0;
    for (const Student& student : students) {
        Page page{student, {}};
        for (int number : templateNumbers) {
            Exercise exercise =
                exerciseFor(templates()[static_cast<std::size_t>(number)], student.number);
            // Boxes are numbered student by student, then template by template; html's figure
            // counter and figures() walk the same order.
            PictureBox& picture = sheet_->picture(drawn++);
            drawFigure(picture, exercise.figure);
            // The pointer stays valid as long as sheet_ owns the box, which is the set's lifetime.
            page.items.push_back({number, std::move(exercise), &picture});
        }
        pages_.push_back(std::move(page));
    }
}

ExerciseSet::~ExerciseSet() = default;

std::vector<const PictureBox*> ExerciseSet::figures() const {
    std::vector<const PictureBox*> out;
    for (const Page& page : pages_)
        for (const Item& item : page.items)
            out.push_back(item.figure);
    return out;
}

std::string ExerciseSet::html() const {
    // One page a student: the heading, then each exercise as its title, its statement, its
    // figure, narrower than on the form, and the answer lines two a row, so that three
    // exercises fit an A4 page. The key starts a page of its own.
    const std::string tight = " style=\"margin-top: 0; margin-bottom: 0\"";
    const std::string pageBreak = " style=\"page-break-before: always; margin-top: 0\"";
    std::string out = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>练习题</title>\n</head>\n<body>\n";
    int figure = 0;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        const Page& page = pages_[p];
        // Only the first student's heading omits the page break, so no blank page comes first.
        out += "<h2" + (p == 0 ? tight : pageBreak) + ">学号：" +
               markupEscaped(page.student.number) +
               (page.student.name.empty() ? "" : " " + markupEscaped(page.student.name)) +
               "</h2>\n";
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            const Item& item = page.items[i];
            const Template& t = templates()[static_cast<std::size_t>(item.number)];
            out += "<h3" + tight + ">" + std::to_string(i + 1) + ". " +
                   markupEscaped(templateCaption(t)) + "</h3>\n";
            for (const std::string& line : item.exercise.statement)
                out += "<p" + tight + ">" + markupEscaped(line) + "</p>\n";
            out += "<p" + tight + "><img src=\"diagram:" + std::to_string(figure++) +
                   "\" width=\"" + std::to_string(kFigureWidth) + "\"></p>\n";
            // The answer lines two a row.
            out += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">";
            const auto& asked = item.exercise.asked;
            // An even k opens a row, and a row closes after an odd k or the last answer; for
            // example, three answers give <tr>a b</tr><tr>c</tr>.
            for (std::size_t k = 0; k < asked.size(); ++k)
                out += std::string(k % 2 ? "" : "<tr>") + "<td width=\"50%\">" +
                       markupEscaped(answerLabel(asked[k])) + " ________________</td>" +
                       (k % 2 || k + 1 == asked.size() ? "</tr>" : "");
            out += "</table>\n";
        }
    }
    // With no pages, the key needs no page break of its own.
    out += "<h2" + (pages_.empty() ? std::string() : pageBreak) +
           ">答案</h2>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
           "<thead><tr><th>学号</th><th>题目</th><th>答案</th></tr></thead>\n";
    for (const Page& page : pages_)
        for (const Item& item : page.items) {
            out += "<tr><td>" + markupEscaped(page.student.number) + "</td><td>" +
                   markupEscaped(templateCaption(templates()[static_cast<std::size_t>(item.number)])) +
                   "</td><td>";
            for (std::size_t k = 0; k < item.exercise.asked.size(); ++k)
                out += (k ? "<br>" : "") + markupEscaped(keyLine(item.exercise.asked[k]));
            out += "</td></tr>\n";
        }
    // The whole markup passes through documentIn with the set's language before it is returned.
    return documentIn(out + "</table>\n</body>\n</html>\n", language_);
}

std::string ExerciseSet::title() const {
    return translate("练习题", language_);
}

} // namespace dremlo::practice
