#pragma once
// The claim states of reward rows as the server sends them in flag lists: one header, and one
// value per name, for every reward feature of the client (the festival, operation and recharge
// pages). Each framework keeps its states in a block of its own.
//
// The values are ours until the server's protocol fixes them: confirm them with the server and
// change them only here.

// ---- festival pages ----

namespace GameEnum {
// A festival reward row: its target not met (or met and not yet claimable), claimable, claimed.
inline constexpr int SERVER_UNRECEIVED = 0;
inline constexpr int SERVER_CANRECEIVED = 1;
inline constexpr int SERVER_ALREADYRECEIVED = 2;
// A row that the server's flag list does not mark at all.
inline constexpr int COMMON_SERVER_UNRECEIVED = 0;
}  // namespace GameEnum

// The claim flag of a row of the shared activity templates: the recharge gift page reads 1 as
// "not claimed" and 2 as "claimed".
namespace ComTemplateActConfig {
inline constexpr int NotDraw = 1;
inline constexpr int AlreadyDraw = 2;
}  // namespace ComTemplateActConfig

// ---- operation activities and recharge pages ----

namespace GameEnum {
// A row's state as the pages read it: not reached yet, reached and claimable, claimed.
inline constexpr int COMMON_UNRECEIVED = 0;
inline constexpr int COMMON_RECEIVED = 1;
inline constexpr int COMMON_ALREADYRECEIVED = 2;
// The server's flag of a row it has paid out (ours: distinct from the three above, which the same
// flag field also carries).
inline constexpr int COMMON_SERVER_ALREADYRECEIVED = 3;
}  // namespace GameEnum
