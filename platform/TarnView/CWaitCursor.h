// The wait cursor for the life of the object; nesting is allowed, each object takes
// back its own. Without a graphical application it does nothing.
#pragma once

namespace wq {

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool set_ = false;
};

}  // namespace wq
