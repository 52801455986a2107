#pragma once
// A global table of numbers with named rows and, per row, named columns: the train room's state
// table GLB_event and the sound table GLB_sounds.
//
// Rows and columns are addressed by enums (each row family has its own column enum) with
// bounds-checked access. A table that has been dropped, or was never built, reads as 0 and
// ignores writes, so no handler can crash on a table its room has already dropped.
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/json.hpp"

namespace pibbleton {

class Table {
public:
    struct Cell {
        std::string_view name;  // the column's role, as in snd_gain
        double value;           // the set-up value
    };
    struct RowDef {
        std::string_view name;
        std::vector<Cell> cells;  // owned: a row list may be kept and built from later
    };

    // Builds the table from its rows, in row order; every cell takes its set-up value.
    void build(std::initializer_list<RowDef> rows);
    void build(std::span<const RowDef> rows);
    void drop();
    bool built() const { return built_; }
    int rows() const { return static_cast<int>(rows_.size()); }
    int columns(int row) const;
    std::string_view row_name(int row) const;

    double get(int row, int col) const {
        const double* c = cell(row, col);
        return c ? *c : 0;
    }
    void set(int row, int col, double v) {
        if (double* c = const_cast<double*>(cell(row, col))) *c = v;
    }
    void add(int row, int col, double v) { set(row, col, get(row, col) + v); }

    template <class Row, class Col>
    double operator()(Row r, Col c) const {
        return get(static_cast<int>(r), static_cast<int>(c));
    }
    template <class Row, class Col>
    void set(Row r, Col c, double v) {
        set(static_cast<int>(r), static_cast<int>(c), v);
    }
    template <class Row, class Col>
    void add(Row r, Col c, double v) {
        add(static_cast<int>(r), static_cast<int>(c), v);
    }

    // {"row": {"column": value, ...}, ...}, or null once dropped.
    void dump(engine::JsonWriter& w) const;

private:
    const double* cell(int row, int col) const {
        if (!built_ || row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
        const Row& r = rows_[static_cast<std::size_t>(row)];
        if (col < 0 || col >= static_cast<int>(r.count)) return nullptr;
        return &values_[r.first + static_cast<std::size_t>(col)];
    }
    struct Row {
        std::string_view name;
        std::size_t first = 0, count = 0;  // its cells in values_ and names_
    };
    bool built_ = false;
    std::vector<Row> rows_;
    std::vector<double> values_;
    std::vector<std::string_view> names_;
};

}  // namespace pibbleton
