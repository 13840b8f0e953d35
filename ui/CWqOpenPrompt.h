// The open prompts on the person's screen: the platform's password dialog for a protected
// data set and the data-state confirmation (CDWQ0030) before a notable one opens.
#pragma once

#include "core/IWqOpenPrompt.h"

namespace wq {

class CWqOpenPrompt : public IWqOpenPrompt {
public:
    int32_t ConfirmPassword(const std::string& server, const std::string& database, int32_t dataKey) override;
    int32_t ConfirmDataState(const DATAPROPERTY& property) override;
};

}  // namespace wq
