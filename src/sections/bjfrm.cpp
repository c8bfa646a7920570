/*
 * A dialog built on RowEntryDialog that enters the parts of a composite section one row at a time.
 * Each row holds the part's shape, its size or profile designation, its centroid (y, z), a turn, a
 * mirror choice and a hole choice. The shape list decides which boxes take input. rowValues packs
 * the current entries into a row of ten numbers, and refusal turns down a profile row whose
 * designation was not found. The part count comes from jmfrm's box, and confirming hands control
 * back to jmfrm.
 */
#include "sections/bjfrm.h"

#include "mechanics/profiles.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "sections/jmfrm.h"

namespace dremlo {
namespace {

// A part's row: its profile's place in the tables from 1, or 0.
double profileNumber(const std::string& designation) {
    const Profile* p = findProfile(designation);
    // The row is counted from profiles().data() plus one, so 0 stays free to mean that no profile
    // was found.
    return p ? static_cast<double>(p - profiles().data()) + 1 : 0;
}

} // namespace

bjfrm::bjfrm(Application& app, SharedState& state)
    : RowEntryDialog(app, kName, "输入部件", 5520, 4560),
      xzCombo(add<ComboBox>("xzCombo", 1080, 720, 1300, 360)),
      xhText(add<TextBox>("xhText", 3480, 720, 1300, 360)),
      bText(addField({3, "b：", 240, 1260, "bText", 1080, 1200, 4, "mm", 2430, 1260})),
      hText(addField({5, "h：", 2760, 1260, "hText", 3480, 1200, 6, "mm", 4830, 1260})),
      dText(addField({7, "D：", 240, 1740, "dText", 1080, 1680, 8, "mm", 2430, 1740})),
      zjCombo(add<ComboBox>("zjCombo", 3480, 1680, 1300, 360)),
      yText(addField({10, "y：", 240, 2220, "yText", 1080, 2160, 11, "mm", 2430, 2220})),
      zText(addField({12, "z：", 2760, 2220, "zText", 3480, 2160, 13, "mm", 4830, 2220})),
      jxCombo(add<ComboBox>("jxCombo", 1080, 2640, 1300, 360)),
      kCombo(add<ComboBox>("kCombo", 3480, 2640, 1300, 360)),
      nextCom(addButton("nextCom", "下一个", 600, 3240, 1215)),
      cancelCom(addButton("cancelCom", "取消", 1920, 3240, 975)),
      okCom(addButton("okCom", "确定", 3120, 3240, 975)) {
    icon = "icons/dremlo.png";
    addCaption(0, "部件:", 240, 240, 900);
    addCaption(1, "形状：", 240, 780);
    addCaption(2, "型号：", 2760, 780);
    addCaption(9, "转角：", 2760, 1740);
    addCaption(14, "镜像：", 240, 2700);
    addCaption(15, "孔：", 2760, 2700);
    xzCombo.items = {"矩形", "圆形", "型钢"};
    zjCombo.items = {"0°", "90°", "180°", "270°"};
    jxCombo.items = {"否", "是"};
    kCombo.items = {"否", "是"};
    xzCombo.onClick = [this] { xzCombo_Click(); };
    // The six boxes are bound in the order b, h, D, designation, y, z. rowValues reads inputValues
    // by those positions, so the two orders must match.
    bindEntry({&state.jm.jmPartTab,
               &state.jm.jmPartSet,
               {&bText, &hText, &dText, &xhText, &yText, &zText},
               &nextCom,
               &cancelCom,
               &okCom,
               "坐标：y向上，z向右，部件的形心位于(y, z)；型钢转角以逆时针为正，镜像为z→-z。",
               "请先输入部件个数（",
               "部件表只有"});
}

void bjfrm::Form_Load() {
    for (ComboBox* list : {&xzCombo, &zjCombo, &jxCombo, &kCombo})
        list->setListIndex(0);
    RowEntryDialog::Form_Load();
}

// Only the boxes of the shape chosen take input.
void bjfrm::xzCombo_Click() {
    // The indices follow xzCombo.items: 0 rectangle, 1 circle, 2 profile. A circle has no turn,
    // and only a profile can be mirrored.
    const int shape = xzCombo.listIndex();
    bText.setEnabled(shape == 0);
    hText.setEnabled(shape == 0);
    dText.setEnabled(shape == 1);
    xhText.setEnabled(shape == 2);
    zjCombo.setEnabled(shape != 1);
    jxCombo.setEnabled(shape == 2);
}

// The next part starts as a solid one of the same shape, not turned.
void bjfrm::afterNext() {
    // The shape choice is left as it was; the turn, mirror and hole choices go back to their first
    // items.
    zjCombo.setListIndex(0);
    jxCombo.setListIndex(0);
    kCombo.setListIndex(0);
}

std::string bjfrm::countText() {
    return app().form<jmfrm>().bjText.text();
}

void bjfrm::confirmed() {
    app().form<jmfrm>().partsEntered();
}

std::vector<double> bjfrm::rowValues() const {
    const auto v = inputValues(); // b, h, D, designation, y, z
    // A negative list index is treated as the first shape.
    const int shape = std::max(xzCombo.listIndex(), 0);
    // The row is shape + 1, b, h, D, profile row, y, z, turn in degrees, mirror, hole. Entries of
    // the shapes not chosen are stored as 0. A turn index of 2 gives 180. A circle always gets 0.
    return {static_cast<double>(shape + 1),
            shape == 0 ? v[0] : 0,
            shape == 0 ? v[1] : 0,
            shape == 1 ? v[2] : 0,
            shape == 2 ? profileNumber(xhText.text()) : 0,
            v[4],
            v[5],
            shape == 1 ? 0 : 90.0 * std::max(zjCombo.listIndex(), 0),
            shape == 2 && jxCombo.listIndex() == 1 ? 1.0 : 0.0,
            kCombo.listIndex() == 1 ? 1.0 : 0.0};
}

std::optional<std::string> bjfrm::refusal(const std::vector<double>& values) const {
    // Only a profile row (shape 3) whose profile number is 0 is refused. An empty designation gets
    // a prompt with examples, and any other gets the not-in-table message.
    if (values[0] != 3 || values[4] != 0) return std::nullopt;
    if (xhText.text().empty()) return "请输入型钢型号，例如I20a、[20a、L100×10或L100×80×8。";
    return "型钢型号“" + xhText.text() + "”不在GB/T 706型钢表中，请重新输入。";
}

} // namespace dremlo
