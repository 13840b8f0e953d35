// A text made into a literal of a LIKE pattern written between single quotes. Quotes are
// doubled, so the text cannot end the literal; the pattern characters "%" and "_" and the
// escape character "\" get a "\" before them, which only holds when the statement says
// ESCAPE '\' after the pattern (the database has no other way to take them literally).
// Texts are UTF-8; multi-byte characters pass unchanged.
#pragma once

#include <string>
#include <string_view>

namespace wq {

// needsEscapeClause (when given) becomes true when a "\" was added, false otherwise.
std::string TarnBpSQLLikeLiteralEscape(std::string_view text, bool* needsEscapeClause = nullptr);

}  // namespace wq
