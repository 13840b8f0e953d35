// The progress bar's state machine, with the common control's results.
#include "platform/VelkWnd/CVelkWndProgressCtrl.h"

#include <algorithm>

#include "platform/VelkWnd/ProcessingMsgBackend.h"

namespace wq {

// The result is truncated, so 199 of 200 gives 99 and 100 appears only at the very end of the
// range.
int32_t ProgressState::Percent() const {
    // An inverted range counts as empty as well, and the check keeps the division below from
    // dividing by zero.
    if (max <= min) {
        return 0;
    }
    // Widened before subtracting and multiplying: 30,000,000 of 50,000,000 gives a product of
    // 3,000,000,000, which an int32_t cannot hold.
    int64_t done = static_cast<int64_t>(pos) - min;
    return static_cast<int32_t>(done * 100 / (static_cast<int64_t>(max) - min));
}

namespace {

// Packs the range as PBM_SETRANGE's lParam carries it, minimum in the low word and maximum in the
// high word: 0..100 becomes 0x640000. Bounds set through PBM_SETRANGE32 keep only their low 16
// bits here.
intptr_t PackRange(const ProgressState& s) {
    return static_cast<intptr_t>((static_cast<uint32_t>(s.max & 0xFFFF) << 16) | static_cast<uint32_t>(s.min & 0xFFFF));
}

}  // namespace

intptr_t CVelkWndProgressCtrl::SendMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    intptr_t result = Apply(message, wParam, lParam);
    // The backend is told after Apply so that it sees the new state; it also hears of PBM_GETPOS
    // and of unknown messages.
    if (backend_ != nullptr) {
        backend_->OnProgressMessage(message, wParam, lParam, state_);
    }
    return result;
}

void CVelkWndProgressCtrl::SetPos(int64_t pos) {
    // std::clamp needs its low bound not above its high one, so an inverted range pins the
    // position to min. The 64-bit argument lets sums beyond int32_t be clamped before they are
    // narrowed.
    state_.pos = static_cast<int32_t>(std::clamp<int64_t>(pos, state_.min, std::max(state_.min, state_.max)));
}

intptr_t CVelkWndProgressCtrl::Apply(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    const int32_t previousPos = state_.pos;
    switch (message) {
    case PBM_SETRANGE: {
        // Both bounds are unsigned 16-bit words: a count above 65535 wraps, as it does
        // on the control the loaders were written for.
        intptr_t previous = PackRange(state_);
        auto bits = static_cast<uint32_t>(lParam);
        state_.min = static_cast<int32_t>(bits & 0xFFFF);
        state_.max = static_cast<int32_t>((bits >> 16) & 0xFFFF);
        // Pulls the position into the new range: 80 in 0..100 becomes 50 once the range is 0..50.
        SetPos(state_.pos);
        return previous;
    }
    case PBM_SETRANGE32: {
        intptr_t previous = PackRange(state_);
        state_.min = static_cast<int32_t>(wParam);
        state_.max = static_cast<int32_t>(lParam);
        SetPos(state_.pos);
        return previous;
    }
    case PBM_SETPOS:
        SetPos(static_cast<int32_t>(wParam));
        return previousPos;
    case PBM_DELTAPOS:
        // The low 32 bits of wParam are read as signed, so a negative delta moves the bar back.
        SetPos(static_cast<int64_t>(state_.pos) + static_cast<int32_t>(wParam));
        return previousPos;
    case PBM_SETSTEP: {
        int32_t previous = state_.step;
        state_.step = static_cast<int32_t>(wParam);
        return previous;
    }
    case PBM_STEPIT: {
        // Past the end the bar starts over from the beginning instead of stopping.
        int64_t next = static_cast<int64_t>(state_.pos) + state_.step;
        int64_t span = static_cast<int64_t>(state_.max) - state_.min;
        if (next > state_.max) {
            // With range 0..100 and step 10, position 95 gives 105 and wraps to 5, while 90 lands
            // on 100 and stays there until the next step. A negative step is not wrapped; SetPos
            // stops it at min.
            next = span > 0 ? state_.min + (next - state_.min) % span : state_.min;
        }
        SetPos(next);
        return previousPos;
    }
    case PBM_GETPOS:
        return state_.pos;
    default:
        return 0;
    }
}

}  // namespace wq
