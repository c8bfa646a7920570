/*
 * Implements the row-entry protocol. bindEntry wires the three buttons, sets the default and
 * cancel buttons and adds the row and sign labels. Form_Load sizes the table from the count box
 * and closes at once when the table is empty. Each "下一个" stores the input boxes into the next row
 * through storeNextRow and clears them. "确定" stores through storeLastRow, sets the flag and calls
 * confirmed, and "取消" erases the table and calls discarded.
 */
#include "entry/row_entry_dialog.h"

#include "platform/application.h"
#include "platform/convert.h"

#include <algorithm>
#include <cmath>

namespace dremlo {

void RowEntryDialog::bindEntry(const Entry& entry) {
    entry_ = entry;
    entry_.nextCom->onClick = [this] { nextCom_Click(); };
    entry_.okCom->onClick = [this] { okCom_Click(); };
    entry_.cancelCom->onClick = [this] { cancel_Click(); };
    defaultButtons = {entry_.nextCom, entry_.okCom};
    cancelButton = entry_.cancelCom;
    // The row label starts 2160 left of the form's right edge and is 1920 wide, so it ends 240
    // short of that edge.
    rowLabel_ = &add<Label>("rowLabel", width() - 2160, 240, 1920, 285);
    rowLabel_->alignment = Align::Right;
    // The sign label fills the space under the buttons, from 30 below okCom's bottom to the form's
    // bottom, 240 in from each side. With okCom at 2160 and 615 high, it starts at 2805; a form
    // 3330 high leaves it 525.
    const float buttonsEnd = entry_.okCom->top() + entry_.okCom->height();
    auto& sign =
        add<Label>("signLabel", 240, buttonsEnd + 30, width() - 480, height() - buttonsEnd - 30);
    sign.setFont({"宋体", 9, false});
    sign.wordWrap = true;
    // A null sign shows as an empty caption.
    sign.setCaption(entry_.sign ? entry_.sign : "");
}

void RowEntryDialog::showRow() {
    // Only loads are counted: a table of 5 rows with 2 extra rows reads as 3 loads.
    const int loads = table().rows() - extraRows();
    // The row shown is one past the rows stored, capped at the load count, so after the third of 3
    // is stored it still reads 3 of 3.
    rowLabel_->setCaption("输入第" + std::to_string(std::min(rowCounter_ + 1, loads)) + "个，共" +
                          std::to_string(loads) + "个");
}

Label& RowEntryDialog::addCaption(int index, const std::string& text, float left, float top,
                                  float width) {
    // Every caption joins the Label1 control array under its index and sizes itself to its text.
    auto& label = add<Label>("Label1", index, left, top, width, 285);
    label.setCaption(text);
    label.autoSize = true;
    Label1.add(label);
    return label;
}

TextBox& RowEntryDialog::addField(const Field& f) {
    addCaption(f.captionIndex, f.caption, f.captionLeft, f.captionTop);
    auto& box = add<TextBox>(f.box, f.boxLeft, f.boxTop, 1300, 360);
    addCaption(f.unitIndex, f.unit, f.unitLeft, f.unitTop);
    return box;
}

CommandButton& RowEntryDialog::addButton(const char* name, const char* caption, float left,
                                         float top, float width) {
    // Buttons are 615 high; bindEntry places the sign label by okCom's bottom.
    auto& button = add<CommandButton>(name, left, top, width, 615);
    button.setCaption(caption);
    return button;
}

void RowEntryDialog::Form_Load() {
    // Each opening restarts the counter, so entry begins again at row 1.
    rowCounter_ = 0;
    // The table gets the count, a whole number rounded, and the extra rows.
    const int extra = extraRows();
    const auto count = strictNumber(countText());
    // The extra rows are added before rounding: a count of 3 with 2 extra rows asks for 5 rows.
    // When strictNumber yields no value, the table gets 0 rows.
    table().size(count ? roundHalfEven(*count + extra) : 0);
    if (table().empty()) {
        // Nothing can be entered into a table of no rows: say so, with the counts that fit
        // the table, and close again.
        const int least = std::max(1 - extra, 0), most = LoadTable::maxLoads(extra);
        app().services().msgBox(entry_.noCount + std::to_string(least) + "到" +
                                    std::to_string(most) + "之间的整数）！",
                                kMsgOk, "警告");
        // The dialog closes before showRow, so no row of an empty table is shown.
        unload();
        return;
    }
    // With a single row to enter, "下一个" is off from the start and "确定" stores that row.
    if (leadingValue(countText()) == 1 || table().rows() == 1) entry_.nextCom->setEnabled(false);
    showRow();
}

std::vector<double> RowEntryDialog::inputValues() const {
    std::vector<double> values;
    for (const TextBox* box : entry_.inputs)
        values.push_back(leadingValue(box->text()));
    return values;
}

bool RowEntryDialog::storeNextRow() {
    // k is the 1-based row to store: the rows stored so far plus one.
    const int k = rowCounter_ + 1;
    if (!table().hasRow(k)) {
        // The count was changed (or the table resized) while the dialog was open.
        app().services().msgBox(entry_.tableHas + std::to_string(table().rows()) +
                                    "行，本行没有保存，请重新打开对话框输入！",
                                kMsgOk, "警告");
        return false;
    }
    const auto values = rowValues();
    // Each value must stay finite after single; one that does not refuses the whole row.
    for (double v : values)
        if (!std::isfinite(single(v))) {
            app().services().msgBox("输入的数值太大，本行没有保存！", kMsgOk, "警告");
            return false;
        }
    // The dialog's own refusal is asked only after the range check; any refusal leaves counter and
    // table unchanged.
    if (const auto why = refusal(values)) {
        app().services().msgBox(*why, kMsgOk, "警告");
        return false;
    }
    rowCounter_ = static_cast<std::int16_t>(k);
    // Value c goes to column c + 1, in the order of the input boxes.
    for (std::size_t c = 0; c < values.size(); ++c)
        table()(k, static_cast<int>(c) + 1) = values[c];
    return true;
}

void RowEntryDialog::nextCom_Click() {
    // A refused row keeps the boxes as typed, for correction.
    if (!storeNextRow()) return;
    afterNext();
    for (TextBox* box : entry_.inputs)
        box->setText("");
    entry_.inputs.front()->setFocus(); // the next row starts with its first box
    showRow();
    // With a count of 3, storing row 2 makes k 2, and 3 − 1 == 2 turns "下一个" off, leaving row 3
    // for "确定".
    const int k = rowCounter_;
    // The last row is stored by "确定"; never step past the table either.
    if (leadingValue(countText()) - 1 == k || k + 1 >= table().rows())
        entry_.nextCom->setEnabled(false);
}

void RowEntryDialog::okCom_Click() {
    // A refused last row leaves the flag unset and the dialog open.
    if (!storeLastRow()) return;
    *entry_.flag = true;
    // confirmed runs after the flag is set, so the calculator already sees it raised.
    confirmed();
    unload();
}

void RowEntryDialog::cancel_Click() {
    // discarded runs on the erased table, before the dialog closes.
    table().erase();
    discarded();
    unload();
}

} // namespace dremlo
