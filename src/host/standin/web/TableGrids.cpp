#include "host/standin/web/TableGrids.h"

#include <litehtml/iterators.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "host/standin/web/PageBudget.h"

namespace pellimo {
namespace {

using litehtml::element;

constexpr long kWidestSpan = 1000;

using Rows = std::vector<std::vector<element::ptr>>;

/// The cells of each row of a table, found as the layout engine finds them.
Rows rowsOf(const element::ptr& table) {
    litehtml::go_inside_table groups;
    litehtml::table_rows_selector rowSelector;
    litehtml::table_cells_selector cellSelector;
    Rows rows;
    litehtml::elements_iterator rowIterator(table, &groups, &rowSelector);
    for (auto row = rowIterator.next(false); row; row = rowIterator.next(false)) {
        auto& cells = rows.emplace_back();
        litehtml::elements_iterator cellIterator(row, &groups, &cellSelector);
        for (auto cell = cellIterator.next(); cell; cell = cellIterator.next(false)) cells.push_back(cell);
    }
    return rows;
}

/// A span as browsers read it: the digits at the start of the text, within bounds, or else 1. A span of
/// no rows reaches the end of the table.
long spanOf(std::string_view text, long most, bool noneIsRest) {
    const auto start = text.find_first_not_of(" \t\n\r\f");
    if (start == std::string_view::npos) return 1;
    text.remove_prefix(start + (text[start] == '+'));
    long span = 1;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), span).ec;
    if (error == std::errc::result_out_of_range) return text.starts_with('-') ? 1 : most;
    if (error != std::errc{}) return 1;
    return span == 0 && noneIsRest ? most : std::clamp(span, 1L, most);
}

/// Writes the span back as the engine should read it.
long clampSpan(element& cell, const char* name, long most, bool noneIsRest = false) {
    const char* text = cell.get_attr(name);
    if (!text) return 1;
    const long span = spanOf(text, most, noneIsRest);
    const std::string written = std::to_string(span);
    if (written != text) cell.set_attr(name, written.c_str());
    return span;
}

/// The cells of the table's grid, once its spans are clamped; throws when they are more than `left`.
std::size_t gridOf(const element::ptr& table, std::size_t left) {
    const Rows rows = rowsOf(table);
    const std::size_t height = rows.size();
    // For each column, the first row that the cells which begin in it no longer reach. The engine puts a
    // cell past each column that a cell above, which begins in that column, still reaches into.
    std::vector<std::size_t> heldUntil;
    std::size_t width = 0;
    for (std::size_t row = 0; row < height; ++row) {
        std::size_t column = 0;
        for (const element::ptr& cell : rows[row]) {
            while (column < heldUntil.size() && heldUntil[column] > row) ++column;
            const long across = clampSpan(*cell, "colspan", kWidestSpan);
            const long down = clampSpan(*cell, "rowspan", long(height - row), true);
            if (column >= heldUntil.size()) heldUntil.resize(column + 1, 0);
            heldUntil[column] = std::max(heldUntil[column], row + std::size_t(down));
            column += std::size_t(across);
            if (column * height > left) throw TooCostly("a table has too many cells");
        }
        width = std::max(width, column);
    }
    return width * height;
}

void boundTablesWithin(const element::ptr& element, std::size_t& left) {
    const auto display = element->get_display();
    if (display == litehtml::display_table || display == litehtml::display_inline_table)
        left -= gridOf(element, left);
    for (std::size_t i = 0, count = element->get_children_count(); i < count; ++i)
        boundTablesWithin(element->get_child(int(i)), left);
}

}  // namespace

void boundTables(const litehtml::element::ptr& root) {
    std::size_t left = kMostGridCells;
    boundTablesWithin(root, left);
}

}  // namespace pellimo
