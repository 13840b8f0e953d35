// The column tables of the annex-16 asset rows: each layout says of every printed column
// its kind, its width (CP932 bytes with the terminator) and whether total rows sum it; a
// writer puts values into a row by printed column number, texts cut to their columns.
// Amounts are yen as double.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/BeppyouTexts.h"
#include "forms/CWQBeppyouAssetCopy.h"
#include "model/YMDDATA.h"

namespace wq::beppyou {

enum class ColumnKind : uint8_t { None, Text, Date, Count, Amount };

struct ColumnShape {
    ColumnKind kind = ColumnKind::None;
    uint8_t width = 0;
    bool summed = false;
};

inline constexpr ColumnShape Text(uint8_t width) { return {ColumnKind::Text, width, false}; }
inline constexpr ColumnShape Date() { return {ColumnKind::Date, 0, false}; }
inline constexpr ColumnShape Count() { return {ColumnKind::Count, 0, false}; }
inline constexpr ColumnShape Amount(bool summed = true) { return {ColumnKind::Amount, 0, summed}; }

// Column 0 is unused, so that index and printed number agree.
template <size_t N>
using ColumnLayout = std::array<ColumnShape, N + 1>;

// Writes a row's columns by number, each into the field its layout gives it: columns 1 and
// 2 are the row's type name and structure, the others live in the row's arrays.
template <size_t N>
class ColumnWriter {
public:
    ColumnWriter(SISANCOLUMNLINE<N>& line, const ColumnLayout<N>& layout) : m_Line(line), m_Layout(layout) {}

    void Text(size_t column, const std::string& text) {
        const std::string cut = ColumnText(text, ShapeOf(column, ColumnKind::Text).width);
        if (column == 1)
            m_Line.SyuruiName = cut;
        else if (column == 2)
            m_Line.Kouzou = cut;
        else
            m_Line.Moji[column] = cut;
    }
    void Amount(size_t column, double amount) { m_Line.Kingaku[Index(column, ColumnKind::Amount)] = amount; }
    void Date(size_t column, const YMDDATA& date) { m_Line.Hiduke[Index(column, ColumnKind::Date)] = date; }
    void Count(size_t column, int32_t count) { m_Line.Suuti[Index(column, ColumnKind::Count)] = count; }

private:
    // A column written as another kind than its layout's is a slip in a filler's table;
    // it must never pass silently into a printed form.
    const ColumnShape& ShapeOf(size_t column, ColumnKind kind) const {
        if (column == 0 || column > N || m_Layout[column].kind != kind)
            throw std::logic_error("annex-16 column written as another kind");
        return m_Layout[column];
    }
    size_t Index(size_t column, ColumnKind kind) const {
        ShapeOf(column, kind);
        return column;
    }

    SISANCOLUMNLINE<N>& m_Line;
    const ColumnLayout<N>& m_Layout;
};

// Adds the summed amount columns of a row into a total row.
template <size_t N>
void AddSummedColumns(SISANCOLUMNLINE<N>& total, const SISANCOLUMNLINE<N>& row, const ColumnLayout<N>& layout) {
    for (size_t c = 1; c <= N; ++c)
        if (layout[c].kind == ColumnKind::Amount && layout[c].summed) total.Kingaku[c] += row.Kingaku[c];
}

}  // namespace wq::beppyou
