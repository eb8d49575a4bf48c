#pragma once
// SpecialUseItemId: the item ids the game gives a fixed use, shared by the features that count
// or spend them.
namespace SpecialUseItemId {
// The treasure key: pays for the treasure hunt's draws instead of gold.
inline constexpr int ExploreKeyId = 29;
}  // namespace SpecialUseItemId
