#pragma once

#include <litehtml/litehtml.h>

#include <cstddef>

namespace pellimo {

/// The layout engine keeps a table as a grid of rows times columns, spans included, which it allocates
/// whole and walks at each layout of the table. A short page could ask for billions of cells.
///
/// Clamps the spans of every table's cells as browsers do: a cell spans 1 to 1000 columns, and no more
/// rows than its table has from its own down. Then throws `TooCostly` if the grids of the page's tables
/// together would hold more than `kMostGridCells`. Runs on the whole document, after its styles are
/// known and before any table builds its grid.
void boundTables(const litehtml::element::ptr& root);

/// Some cells of a large advert, and a few milliseconds of layout.
inline constexpr std::size_t kMostGridCells = 10'000;

}  // namespace pellimo
