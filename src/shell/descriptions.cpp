/*
 * Sets the description that a screen reader uses for picture controls and picture buttons, from
 * one fixed table. describeControls scans every row. For each row whose form name matches the
 * given form, it looks up the named control at that index and writes the row's text into its
 * description. Rows naming a control the form lacks are skipped, so the table may list more than
 * any one form holds.
 */
#include "shell/descriptions.h"

namespace dremlo {
namespace {

// One row: the form by name, the control and its array index, and the text to set.
struct Description {
    const char* form;
    const char* control;
    int index; // -1: not in a control array
    const char* text;
};

constexpr Description kDescriptions[] = {
    {"nznlfrm", "nzPicture", -1, "扭矩图"},        {"njfrm", "njPicture", -1, "扭转角图"},
    {"xblnlfrm", "Picture1", 0, "支座形式"},       {"xblnlfrm", "Picture1", 1, "梁长"},
    {"xblnlfrm", "Picture1", 2, "外伸梁各段长度"}, {"xblnlfrm", "jlPicture", -1, "剪力图"},
    {"xblnlfrm", "wjPicture", -1, "弯矩图"},       {"ndfrm", "zjPicture", -1, "转角图"},
    {"ndfrm", "ndPicture", -1, "挠度图"},          {"qdxblfrm", "Option1", 0, "箱形截面"},
    {"qdxblfrm", "Option1", 1, "圆环截面"},        {"qdxblfrm", "Option1", 2, "三块矩形组合截面"},
    {"wnfrm", "nzPicture", -1, "扭矩图"},          {"wnfrm", "wjpicture", 0, "第一平面弯矩图"},
    {"wnfrm", "wjpicture", 1, "第二平面弯矩图"},   {"ljtfrm", "ljPicture", -1, "临界应力总图"},
    {"cjlfrm", "jlPicture", -1, "剪力图"},         {"cjlfrm", "wjPicture", -1, "弯矩图"},
    {"cjlfrm", "ndPicture", -1, "挠度图"},         {"ylfrm", "mrPicture", -1, "应力圆"},
    {"ylfrm", "dyPicture", -1, "主应力单元体"},
    {"lyfrm", "zlPicture", -1, "轴力图"},          {"lyfrm", "wyPicture", -1, "位移图"},
    {"jqfrm", "jtPicture", -1, "连接件示意图"},
};

} // namespace

// Only assigns texts, so calling it again on the same form sets the same descriptions again.
void describeControls(Form& form) {
    // Several rows may match one form, as with xblnlfrm's three Picture1 buttons and its two
    // diagrams.
    for (const Description& d : kDescriptions)
        if (form.name() == d.form)
            if (Control* control = form.find(d.control, d.index)) control->description = d.text;
}

} // namespace dremlo
