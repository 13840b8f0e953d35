// The check that no two rows of a table share a code.
#include "data/UniqueCodeCheck.h"

#include "text/WqFormat.h"
#include "data/CheckedColumnReader.h"

namespace wq {

namespace {

const char kDuplicate[] = "コード[%s]の行が2件以上あります。同じコードが重ならないように、どちらかのコードを直してください。";

}  // namespace

void UniqueCodeCheck::Check(const CheckedColumnReader& reader, const std::string& column, const std::string& code,
                            const std::string& shown) {
    if (!seen_.insert(code).second) reader.Refuse(column, Format(kDuplicate, shown));
}

}  // namespace wq
