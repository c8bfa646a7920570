/*
 * Formats a load table's rows as numbered lines for display, leaving out rows whose cells are all
 * 0. listRows gathers the rows the count takes and passes each remaining row number to a formatter
 * that reads that row's cells, one formatter for point loads and one for stretches.
 */
#include "entry/load_list.h"

#include "platform/convert.h"

#include <functional>

namespace dremlo {
namespace {

std::string listRows(const LoadTable& table, bool entered, double count,
                     const std::function<std::string(int)>& row) {
    // Until rows have been entered, the list is empty.
    if (!entered) return "";
    const auto cells = table.firstRows(count);
    // The cells come as one flat list, so their number divided by the column count gives the rows;
    // a table of no columns gives none.
    const int rows = table.columns() > 0 ? static_cast<int>(cells.size()) / table.columns() : 0;
    std::string text;
    for (int r = 1; r <= rows; ++r) {
        bool zero = true; // a row never filled in, or a support's place
        for (int c = 1; c <= table.columns(); ++c)
            zero = zero && table(r, c) == 0;
        // Rows keep their table number, so a skipped zero row leaves a gap: rows 1 and 3 list as
        // "1:" and "3:".
        if (!zero) text += (text.empty() ? "" : "\n") + std::to_string(r) + ": " + row(r);
    }
    return text;
}

} // namespace

std::string pointLoadList(const LoadTable& table, bool entered, double count, const char* unit) {
    return listRows(table, entered, count, [&](int r) {
        return plainText(table(r, 1)) + " " + unit + ", x = " + plainText(table(r, 2)) + " m";
    });
}

std::string stretchLoadList(const LoadTable& table, bool entered, double count, const char* unit) {
    return listRows(table, entered, count, [&](int r) {
        // The end is start plus length: start 1 and length 2 read "x = 1 m … 3 m".
        return plainText(table(r, 1)) + " " + unit + ", x = " + plainText(table(r, 2)) + " m … " +
               plainText(table(r, 2) + table(r, 3)) + " m";
    });
}

} // namespace dremlo
