/*
 * Gives picture controls the diagram names used in reports and the export list. diagramName
 * matches the form's name and the picture's ref() against a fixed table, and some table refs carry
 * an array index, as in wjpicture(0). An unlisted picture falls back to the form's caption joined
 * to its ref. diagramList names a batch this way, then marks names that occur more than once with
 * the owning form's caption.
 */
#include "shell/diagram_names.h"

#include "platform/form.h"

#include <algorithm>

namespace dremlo {

std::string diagramName(const PictureBox& picture) {
    struct Entry {
        const char *form, *picture, *name;
    };
    static constexpr Entry kNames[] = {
        {"nznlfrm", "nzPicture", "扭矩图"},
        {"njfrm", "njPicture", "扭转角图"},
        {"xblnlfrm", "jlPicture", "剪力图"},
        {"xblnlfrm", "wjPicture", "弯矩图"},
        {"ndfrm", "zjPicture", "转角图"},
        {"ndfrm", "ndPicture", "挠度图"},
        {"cjlfrm", "jlPicture", "剪力图"},
        {"cjlfrm", "wjPicture", "弯矩图"},
        {"cjlfrm", "ndPicture", "挠度图"},
        {"wnfrm", "nzPicture", "扭矩图"},
        {"wnfrm", "wjpicture(0)", "弯矩图 (平面1)"},
        {"wnfrm", "wjpicture(1)", "弯矩图 (平面2)"},
        {"ljtfrm", "ljPicture", "临界应力总图"},
        {"ylfrm", "mrPicture", "应力圆"},
        {"ylfrm", "dyPicture", "主单元体"},
        {"lxfrm", "tmPicture", "题图"},
        {"lyfrm", "zlPicture", "轴力图"},
        {"lyfrm", "wyPicture", "位移图"},
        {"jqfrm", "jtPicture", "连接件示意图"},
        {"jmfrm", "jmPicture", "截面图"},
        {"jmfrm", "mrPicture", "惯性圆"},
    };
    const std::string ref = picture.ref();
    for (const Entry& e : kNames)
        if (picture.form().name() == e.form && ref == e.picture) return e.name;
    // An unlisted picture gets a name like "Caption · Picture2", built from the form's caption and
    // the ref.
    return picture.form().caption() + " · " + ref;
}

std::vector<std::string> diagramList(const std::vector<const PictureBox*>& pictures) {
    std::vector<std::string> names;
    for (const PictureBox* p : pictures)
        names.push_back(diagramName(*p));
    // Counting runs over `names`, not `out`, so a caption added to one entry does not change the
    // count for the next.
    std::vector<std::string> out = names;
    // A name counted more than once, such as 剪力图 from both xblnlfrm and cjlfrm, gets " — " plus
    // its form's caption.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (std::count(names.begin(), names.end(), names[i]) > 1)
            out[i] += " — " + pictures[i]->form().caption();
    return out;
}

} // namespace dremlo
