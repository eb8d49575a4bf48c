#pragma once
// The claim states of reward rows that the activity builders compare the server's flags with and
// set for the pages, one set of values for the whole client (GameEnum is the shared enumeration
// that other headers extend too: colours, items). A value the server sends must match the server;
// where it says so below the number is ours until the server's documentation fixes it.
namespace GameEnum {

// ---- the operation activities' and the recharge pages' states
// A row's state as the pages read it: not reached yet, reached and claimable, claimed.
inline constexpr int COMMON_UNRECEIVED = 0;
inline constexpr int COMMON_RECEIVED = 1;
inline constexpr int COMMON_ALREADYRECEIVED = 2;
// The server's flag of a row it has paid out (ours: distinct from the three above, which the same
// flag field also carries).
inline constexpr int COMMON_SERVER_ALREADYRECEIVED = 3;

}  // namespace GameEnum
