/*
 * Keeps a table of uneven rows in flat arrays: each row records where its cells start and how many
 * it has, so rows of 2 and 3 cells take indices 0..1 and 2..4.
 */
#include "shared/table.hpp"

namespace pibbleton {

void Table::build(std::initializer_list<RowDef> rows) {
    build(std::span<const RowDef>(rows.begin(), rows.size()));
}

// Only views of the row and column names are kept, so their text must outlive the table's use.
void Table::build(std::span<const RowDef> rows) {
    rows_.clear();
    values_.clear();
    names_.clear();
    for (const RowDef& r : rows) {
        // Must come before the row's cells are appended, while values_.size() is still the index
        // of its first cell.
        rows_.push_back(Row{r.name, values_.size(), r.cells.size()});
        for (const Cell& c : r.cells) {
            values_.push_back(c.value);
            names_.push_back(c.name);
        }
    }
    // Set even for an empty row list, which then dumps as an empty object, not null.
    built_ = true;
}

void Table::drop() {
    built_ = false;
    rows_.clear();
    values_.clear();
    names_.clear();
}

int Table::columns(int row) const {
    if (!built_ || row < 0 || row >= rows()) return 0;
    return static_cast<int>(rows_[static_cast<std::size_t>(row)].count);
}

std::string_view Table::row_name(int row) const {
    if (!built_ || row < 0 || row >= rows()) return {};
    return rows_[static_cast<std::size_t>(row)].name;
}

void Table::dump(engine::JsonWriter& w) const {
    if (!built_) {
        w.null();
        return;
    }
    w.begin_object();
    for (const Row& r : rows_) {
        w.key(r.name).begin_object();
        for (std::size_t i = 0; i < r.count; ++i) {
            // Spare cells share a name; the column number keeps them apart.
            w.field(names_[r.first + i], values_[r.first + i]);
        }
        w.end_object();
    }
    w.end_object();
}

}  // namespace pibbleton
