// One value on its way to SQLite: null, integer, real or text.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace wq {

struct VelkDBAValue {
    enum class Kind { Null, Integer, Real, Text } kind = Kind::Null;
    int64_t integer = 0;
    double real = 0.0;
    std::string text;

    static VelkDBAValue Int(int64_t v) { return {Kind::Integer, v, 0.0, {}}; }
    static VelkDBAValue Real(double v) { return {Kind::Real, 0, v, {}}; }
    static VelkDBAValue Text(std::string v) { return {Kind::Text, 0, 0.0, std::move(v)}; }

    // SQLite's result code of the bind.
    int BindTo(sqlite3_stmt* st, int index) const;
};

}  // namespace wq
