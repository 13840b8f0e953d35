/*
 * Composes the refusal of a bad rounding kind from the shared message, the settings table's name
 * and the caller's column.
 */
#include "core/SettingsRounding.h"

#include "model/KANYOSAKI.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

const char kWhere[] = "\nテーブル[%s]　列[%s]：端数処理の区分は1（切り捨て）・2（切り上げ）・3（四捨五入）のいずれかです。";

}  // namespace

std::string BadSettingsRoundingKind(const char* column) {
    return std::string(kBadRoundingKind) + Format(kWhere, KanyosakiColumns().table, column);
}

}  // namespace wq
