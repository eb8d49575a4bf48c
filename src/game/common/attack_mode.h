#pragma once
// The attack modes a role fights under (the mode CSSetPKMode asks for and the role record's
// ACTOR_PK_MODE), and the plain name colour of a role that carries no evil.
#include <cstdint>

namespace GameEnum {
inline constexpr int ATTACK_MODE_PEACE = 0;
inline constexpr int ATTACK_MODE_TEAM = 1;
inline constexpr int ATTACK_MODE_GUILD = 2;
inline constexpr int ATTACK_MODE_CAMP = 3;
inline constexpr int ATTACK_MODE_NAMECOLOR = 4;
inline constexpr int ATTACK_MODE_ALL = 6;
}  // namespace GameEnum

// A scene role's name_color is 0 for the plain white name; a role that carries evil shows a
// colour, which counts as above white.
namespace EvilColorList {
inline constexpr uint32_t NAME_COLOR_WHITE = 0;
}  // namespace EvilColorList
