#pragma once
// Bits of an object's state word (CREATURE_STATE): bit n set means the state is on.
namespace EntityState {
inline constexpr int StateSing = 3;          // singing: a gather or a cast under way
inline constexpr int StateNotUseSkill = 6;   // silenced: no skills
inline constexpr int StatePassengger = 12;   // riding as a passenger of a double ride
}  // namespace EntityState

inline bool HasEntityState(long long state, int bit) { return bit >= 0 && bit < 63 && ((state >> bit) & 1) != 0; }
