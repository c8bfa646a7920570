#pragma once
// Layouts of load-entry dialogs that several calculators share, each over the dialog base of
// its calculator.

#include "entry/row_entry_dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace dremlo {

// Why a row of a distributed load (intensity, start, length) is not stored: a stretch needs a
// positive length.
std::optional<std::string> stretchRefusal(const std::vector<double>& values);

// A distributed load's intensity, start and length: the layout of the distributed-load dialogs
// of every calculator, over the dialog base of each, with the calculator's sign rule.
template <class Base> class StretchLoadDialog : public Base {
  public:
    TextBox& szText;
    TextBox& qswzText;
    TextBox& cdText;
    CommandButton& nextCom;
    CommandButton& cancelCom;
    CommandButton& okCom;

  protected:
    static constexpr float kWidth = 5565, kHeight = 3330;
    // `sign`: the rule the dialog shows; `base`: the base dialog's arguments, with kWidth and kHeight for its size.
    template <class... BaseArgs>
    StretchLoadDialog(LoadTable& table, bool& flag, const char* sign, BaseArgs&&... base)
        : Base(std::forward<BaseArgs>(base)...),
          szText(this->addField({0, "数值：", 120, 870, "szText", 840, 810, 4, "N/m", 2310, 840})),
          qswzText(this->addField(
              {3, "起始位置：", 120, 1470, "qswzText", 1200, 1410, 5, "m", 2670, 1440})),
          cdText(this->addField({2, "长度：", 3120, 1470, "cdText", 3840, 1410, 6, "m", 5280, 1440})),
          nextCom(this->addButton("nextCom", "下一个", 1080, 2160, 1215)),
          cancelCom(this->addButton("cancelCom", "取消", 2400, 2160, 975)),
          okCom(this->addButton("okCom", "确定", 3600, 2160, 975)) {
        this->addCaption(1, "均布载荷:", 240, 240, 1290);
        this->bindEntry({&table, &flag, {&szText, &qswzText, &cdText}, &nextCom, &cancelCom,
                         &okCom, sign});
    }

    // A stretch needs a positive length.
    std::optional<std::string> refusal(const std::vector<double>& values) const override {
        return stretchRefusal(values);
    }
};

// A value and its position, with the value's unit and the calculator's sign rule.
template <class Base> class PointLoadLayout : public Base {
  public:
    TextBox& szText;
    TextBox& wzText;
    CommandButton& nextCom;
    CommandButton& cancelCom;
    CommandButton& okCom;

  protected:
    static constexpr float kWidth = 4680, kHeight = 3195;
    template <class... BaseArgs>
    PointLoadLayout(LoadTable& table, bool& flag, const char* caption, const char* unit,
                    const char* sign, BaseArgs&&... base)
        : Base(std::forward<BaseArgs>(base)...),
          szText(this->addField({2, "数值：", 480, 840, "szText", 1200, 810, 1, unit, 2670, 840})),
          wzText(this->addField({3, "位置：", 480, 1470, "wzText", 1200, 1410, 4, "m", 2670, 1440})),
          nextCom(this->addButton("nextCom", "下一个", 720, 2040, 1215)),
          cancelCom(this->addButton("cancelCom", "取消", 2040, 2040, 975)),
          okCom(this->addButton("okCom", "确定", 3240, 2040, 975)) {
        this->addCaption(0, std::string(caption) + ":", 600, 240, 1290);
        this->bindEntry({&table, &flag, {&szText, &wzText}, &nextCom, &cancelCom, &okCom, sign});
    }
};

} // namespace dremlo
