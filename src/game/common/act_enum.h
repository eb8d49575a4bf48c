#pragma once
// ACT_ENUM: the button state of a claimable row or award of the activity pages, set by the
// builders and compared by the red-dot counters and the pages (the operation pages and the
// recharge panels). Never sent to the server nor compared with a server value, so the numbers are
// ours; they only need to differ.
namespace ACT_ENUM {
inline constexpr int BTN_STATE_CAN = 1;  // the target is reached and the reward not taken yet
inline constexpr int BTN_STATE_NO = 2;   // the target is still ahead
inline constexpr int BTN_STATE_END = 3;  // the reward has been taken
}  // namespace ACT_ENUM
