// The printed columns of an annex-16 asset row, numbered as on the form: each layout is a
// table of its columns' kinds, widths (CP932 bytes with the terminator) and whether total
// rows sum them; a row keeps its values by column number behind the copy of its asset.
// Amounts are yen as double.
#pragma once

#include <array>
#include <span>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/BEPPYOULINE.h"
#include "forms/BeppyouText.h"
#include "model/SISAN.h"
#include "model/YMDDATA.h"

namespace wq::beppyou {

enum class ColumnKind : uint8_t { None, Text, Date, Count, Amount };

struct ColumnSpec {
    ColumnKind kind = ColumnKind::None;
    uint8_t width = 0;
    bool summed = false;
};

inline constexpr ColumnSpec Text(uint8_t width) { return {ColumnKind::Text, width, false}; }
inline constexpr ColumnSpec Date() { return {ColumnKind::Date, 0, false}; }
inline constexpr ColumnSpec Count() { return {ColumnKind::Count, 0, false}; }
inline constexpr ColumnSpec Amount(bool summed = true) { return {ColumnKind::Amount, 0, summed}; }

// Column 0 is unused, so that index and printed number agree.
template <size_t N>
using ColumnLayout = std::array<ColumnSpec, N + 1>;
using ColumnTable = std::span<const ColumnSpec>;

// One row of an asset form: the copy of its asset and its columns by printed number.
struct SISANLINE : BEPPYOULINE {
    explicit SISANLINE(size_t columns) : Moji(columns + 1), Kingaku(columns + 1), Hizuke(columns + 1), Suu(columns + 1) {}

    // The asset as the builder recalculated it; zero on total and blank rows.
    SISAN MotoData;
    // 1 on a method subtotal row.
    int32_t HouhouGoukeiFlag = 0;
    std::vector<std::string> Moji;
    std::vector<double> Kingaku;
    std::vector<YMDDATA> Hizuke;
    std::vector<int32_t> Suu;
};

// Writes a row's columns by number, each into the field its layout gives it, texts cut to
// the column.
class ColumnWriter {
public:
    ColumnWriter(SISANLINE& line, ColumnTable layout) : m_Line(line), m_Layout(layout) {}

    void Text(size_t column, std::string_view text) {
        m_Line.Moji.at(column) = FitColumn(text, Spec(column, ColumnKind::Text).width);
    }
    void Amount(size_t column, double amount) {
        Spec(column, ColumnKind::Amount);
        m_Line.Kingaku.at(column) = amount;
    }
    void Date(size_t column, const YMDDATA& date) {
        Spec(column, ColumnKind::Date);
        m_Line.Hizuke.at(column) = date;
    }
    void Count(size_t column, int32_t count) {
        Spec(column, ColumnKind::Count);
        m_Line.Suu.at(column) = count;
    }

private:
    // A column written as another kind than its layout's is a slip in a filler's table;
    // it must never pass silently into a printed form.
    const ColumnSpec& Spec(size_t column, ColumnKind kind) const {
        if (column >= m_Layout.size() || m_Layout[column].kind != kind)
            throw std::logic_error("annex-16 column written as another kind");
        return m_Layout[column];
    }

    SISANLINE& m_Line;
    ColumnTable m_Layout;
};

// Adds the summed amount columns of a row into a total row.
inline void AddSummedColumns(SISANLINE& total, const SISANLINE& row, ColumnTable layout) {
    for (size_t c = 1; c < layout.size(); ++c)
        if (layout[c].kind == ColumnKind::Amount && layout[c].summed) total.Kingaku.at(c) += row.Kingaku.at(c);
}

}  // namespace wq::beppyou
