#pragma once
// The beam calculator's load-entry dialogs: concentrated loads, distributed loads and
// concentrated couples.

#include "entry/row_entry_dialog.h"
#include "state/shared_state.h"

namespace dremlo {

class xblnlfrm;

// The sign rules the beam dialogs show, those of the beam calculators.
inline constexpr const char* kForceSign = "符号：集中力以向下为正。";
inline constexpr const char* kCoupleSign = "符号：力偶以逆时针为正。";
inline constexpr const char* kIntensitySign = "符号：载荷集度以向下为正。";

// Why a row of a distributed load (intensity, start, length) is not stored: a stretch needs a
// positive length.
std::optional<std::string> stretchRefusal(const std::vector<double>& values);

// A distributed load's intensity, start and length: the layout of both beam calculators'
// distributed-load dialogs, over the dialog base of either.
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
    // `base`: the base dialog's arguments, with kWidth and kHeight for its size.
    template <class... BaseArgs>
    StretchLoadDialog(LoadTable& table, bool& flag, BaseArgs&&... base)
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
                         &okCom, kIntensitySign});
    }

    // A stretch needs a positive length.
    std::optional<std::string> refusal(const std::vector<double>& values) const override {
        return stretchRefusal(values);
    }
};

// What the three dialogs share: the calculator they serve, the count box they read, and what a
// confirmed or discarded table tells the calculator.
class BeamLoadDialog : public RowEntryDialog {
  public:
    void Form_Load() override;

  protected:
    using CountBox = TextBox& (*)(xblnlfrm&);
    BeamLoadDialog(Application& app, SharedState& state, const char* name, const char* caption,
                   float width, float height, CountBox countBox);

    xblnlfrm& calculator();
    std::string countText() override;
    void confirmed() override;
    CommandButton* calculationButton() override;
    void afterNext() override;
    void discarded() override;

    SharedState& state_;

  private:
    // Whatever changes a table the reactions were computed from makes them stale.
    void markReactionsStale();
    CountBox countBox_;
};

// A value and its position: the layout of the concentrated-load and the couple dialogs.
class PointLoadDialog : public BeamLoadDialog {
  public:
    TextBox& szText;
    TextBox& wzText;
    CommandButton& nextCom;
    CommandButton& cancelcom;
    CommandButton& okCom;

  protected:
    PointLoadDialog(Application& app, SharedState& state, const char* name, const char* caption,
                    const char* unit, CountBox countBox, LoadTable& table, bool& flag,
                    const char* sign);
};

class jzzhfrm : public PointLoadDialog {
  public:
    static constexpr const char* kName = "jzzhfrm";
    jzzhfrm(Application& app, SharedState& state);

  protected:
    // The beam with overhangs keeps two more rows for its support reactions.
    int extraRows() override;
};

class jzlfrm : public PointLoadDialog {
  public:
    static constexpr const char* kName = "jzlfrm";
    jzlfrm(Application& app, SharedState& state);
};

class jbzhfrm : public StretchLoadDialog<BeamLoadDialog> {
  public:
    static constexpr const char* kName = "jbzhfrm";
    jbzhfrm(Application& app, SharedState& state);
};

} // namespace dremlo
