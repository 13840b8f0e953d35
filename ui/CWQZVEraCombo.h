// The era part of a search date: remembers the era selected last, so that a person's
// selection is passed on to the dialog only when the era really changed. Eras are era
// numbers (1 明治 … 5 令和), 0 for none.
#pragma once

#include <string>

#include "platform/TarnView/CZVEraCombo.h"

namespace wq {

class CWQZVEraCombo : public CZVEraCombo {
public:
    explicit CWQZVEraCombo(QWidget* parent = nullptr);

    virtual void SetEra(int era);
    // The full name of the selected era ("令和"); "" for none.
    std::string GetEraName();
    // Selects the era a full name, one-character name or letter names; a text that names
    // no era changes nothing.
    void SetEraName(const std::string& text);

    int GetLastEra() const { return m_LastEra; }

    void OnSelchange() override;

private:
    int m_LastEra = 0;
};

}  // namespace wq
