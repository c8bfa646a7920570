#pragma once
// The row-entry protocol that every load-entry dialog follows: opening sizes its table from the
// calculator's count box, keeping the rows entered before and showing them row by row for the
// student to review, "下一个" stores a row and advances, "确定" stores the last row, raises the
// table's flag and hands over to the calculator, "取消" puts the table back as it was when the
// dialog opened. A dialog builds its own controls and says which table, boxes and buttons take
// part.

#include "platform/application.h"
#include "platform/form.h"
#include "state/load_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class RowEntryDialog : public Form {
  public:
    using Form::Form;

    void Form_Load() override;
    void nextCom_Click();
    void okCom_Click();
    void cancel_Click();

    std::int16_t rowCounter() const { return rowCounter_; }

    ControlArray<Label> Label1; // captions and units

  protected:
    struct Entry {
        LoadTable* table;
        bool* flag;
        std::vector<TextBox*> inputs; // in the order of the table's columns
        CommandButton* nextCom;
        CommandButton* cancelCom;
        CommandButton* okCom;
        const char* sign; // the sign convention of the calculator, as the dialog shows it
        // What the messages call the count and the table.
        const char* noCount = "请先输入载荷个数（";
        const char* tableHas = "载荷表只有";
    };
    // Called by the dialog's constructor once its controls exist. Adds, in the free space
    // above the inputs and below the buttons, which row is being entered and the sign rule.
    void bindEntry(const Entry& entry);

    // The text of the calculator's count box, read afresh at every step.
    virtual std::string countText() = 0;
    // Rows the table keeps beyond the loads (the beam with overhangs: its two reactions).
    virtual int extraRows() { return 0; }
    // "确定" after the flag is set: enable the calculator's buttons.
    virtual void confirmed() = 0;
    // The button the keyboard focus goes to after "确定", so that Enter calculates and never
    // opens the dialog again.
    virtual CommandButton* calculationButton() { return nullptr; }
    // What "确定" stores; false keeps the dialog open and changes nothing.
    virtual bool storeLastRow() { return storeNextRow(); }
    // Why the dialog cannot take a row of these values, or nothing when it can.
    virtual std::optional<std::string> refusal(const std::vector<double>& /*values*/) const {
        return std::nullopt;
    }
    // The row "下一个" and "确定" store, in the table's columns: the input boxes' values unless
    // the dialog adds choices of its own.
    virtual std::vector<double> rowValues() const { return inputValues(); }
    // After "下一个" stored its row.
    virtual void afterNext() {}
    // After "取消" put the table back, before the dialog closes.
    virtual void discarded() {}

    // Building the dialog's controls. A caption label, its input box (1300 x 360) and its unit
    // label, in one row:
    struct Field {
        int captionIndex;
        const char* caption;
        float captionLeft, captionTop;
        const char* box;
        float boxLeft, boxTop;
        int unitIndex;
        const char* unit;
        float unitLeft, unitTop;
    };
    TextBox& addField(const Field& field);
    Label& addCaption(int index, const std::string& text, float left, float top, float width = 900);
    CommandButton& addButton(const char* name, const char* caption, float left, float top,
                             float width);

    // Stores the input boxes into the next row and advances the counter; false (with a
    // warning) when that row is not in the table.
    bool storeNextRow();
    LoadTable& table() const { return *entry_.table; }
    // Values of the input boxes, 64-bit.
    std::vector<double> inputValues() const;
    std::int16_t rowCounter_ = 0;

    // Whether the table held confirmed rows when the dialog opened: they are shown for review.
    bool reviewing() const { return reviewing_; }

  private:
    void showRow(); // "输入第2个，共3个", with the row's stored values in the boxes

    Entry entry_{};
    LoadTable before_{0}; // the table as the dialog found it, for "取消"
    bool reviewing_ = false;
    Label* rowLabel_ = nullptr;
};

// A row-entry dialog of one calculator, whose count box says how many rows it takes.
template <class Calculator> class CalculatorEntryDialog : public RowEntryDialog {
  protected:
    using CountBox = TextBox& (*)(Calculator&);
    CalculatorEntryDialog(Application& app, const char* name, const char* caption, float width,
                          float height, CountBox countBox)
        : RowEntryDialog(app, name, caption, width, height), countBox_(countBox) {}

    Calculator& calculator() { return app().template form<Calculator>(); }
    std::string countText() override { return countBox_(calculator()).text(); }

  private:
    CountBox countBox_;
};

} // namespace dremlo
