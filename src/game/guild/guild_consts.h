#pragma once
// The guild's constant tables, one definition for every feature that names them.
#include <array>
#include <cstdint>

namespace GUILD_RELATIONSHIP {
inline constexpr int32_t NULL_ = 0;  // `NULL` is a macro in C++
inline constexpr int32_t UNION = 1;
inline constexpr int32_t ENEMY = 2;
}  // namespace GUILD_RELATIONSHIP

// The relationship operations a request sends.
namespace GUILD_RELATIONSHIP_OPT {
inline constexpr int32_t UNION = 1;
inline constexpr int32_t CANCEL_UNION = 3;
}  // namespace GUILD_RELATIONSHIP_OPT

namespace GUILD_DONATE_OPT {
inline constexpr int32_t GET_REWARD = 0;
inline constexpr int32_t BIND_COIN = 1;
inline constexpr int32_t GOLD = 2;
}  // namespace GUILD_DONATE_OPT

namespace GUILD_FLAG_CFG {
inline constexpr int32_t INIT_LEVEL = 1;
inline constexpr int32_t LEVEL_UP_STEP = 5;
}  // namespace GUILD_FLAG_CFG

// Guild boss team requests.
namespace GuildBossAskType {
inline constexpr int32_t CreateTeamAsk = 1;
inline constexpr int32_t FastMatchAsk = 2;
inline constexpr int32_t IntoTeamAsk = 3;
inline constexpr int32_t DataAsk = 4;
inline constexpr int32_t TimeCountAsk = 5;
inline constexpr int32_t TakeOutTeam = 6;
}  // namespace GuildBossAskType

// The four depot filter boxes.
namespace GUILD_STORAGE_CHOICE {
inline constexpr int32_t GUILD_PRO_ID = 1;
inline constexpr int32_t GUILD_LEVEL_ID = 2;
inline constexpr int32_t BAG_PRO_ID = 3;
inline constexpr int32_t BAG_LEVEL_ID = 4;
}  // namespace GUILD_STORAGE_CHOICE

// Guild voice channel operations.
namespace GUILD_SPEECH_TYPE {
inline constexpr int32_t START_VC = 0;
inline constexpr int32_t STOP_VC = 1;
inline constexpr int32_t JION_VC = 2;
inline constexpr int32_t QUIT_VC = 3;
}  // namespace GUILD_SPEECH_TYPE

namespace GUILD_ACTIVITY_STATUS {
inline constexpr int32_t CLOSE = 0;
inline constexpr int32_t OPEN = 1;
}  // namespace GUILD_ACTIVITY_STATUS

namespace GUILD_ACTIVITY_TYPE {
inline constexpr int32_t enGuildDefenseAct = 1;
inline constexpr int32_t enGuildSpeedAct = 2;
inline constexpr int32_t enGuildTreasureAct = 3;
}  // namespace GUILD_ACTIVITY_TYPE

// The number of guild activity types.
inline constexpr int32_t GUILD_ACTIVITY_NUM = 3;

// The activity tab's index (2, 3, 4) → its activity type; 0 for any other index.
namespace GUILD_ACTIVITY_INDEX_TYPE {
inline constexpr int32_t FIRST_INDEX = 2;
inline constexpr std::array<int32_t, GUILD_ACTIVITY_NUM> TYPES = {
    GUILD_ACTIVITY_TYPE::enGuildDefenseAct, GUILD_ACTIVITY_TYPE::enGuildSpeedAct,
    GUILD_ACTIVITY_TYPE::enGuildTreasureAct};
constexpr int32_t Of(int32_t tab_index) {
  const int32_t i = tab_index - FIRST_INDEX;
  return i >= 0 && i < GUILD_ACTIVITY_NUM ? TYPES[static_cast<size_t>(i)] : 0;
}
}  // namespace GUILD_ACTIVITY_INDEX_TYPE
