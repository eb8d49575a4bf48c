#pragma once
// AttrDataTypes: how an attribute type's value is meant, by type number. Kind 5 is a value shown
// as it is (life, attack); the other kinds are rates, shown times 100 with a percent sign. A
// type without an entry is not of kind 5. Features add the types their tables use.
#include <utility>

namespace AttrDataTypes {

inline constexpr int kPlainValue = 5;  // shown as it is
inline constexpr int kRate = 2;        // a fraction, shown as a percentage

inline constexpr std::pair<int, int> kTypes[] = {
    {5, kPlainValue},    // life
    {9, kPlainValue},    // physical attack, lower bound
    {11, kPlainValue},   // physical attack, upper bound
    {160, kRate},        // paralysis rate
};

// The kind of a type; 0 for a type without an entry.
inline constexpr int Of(int type) {
  for (const auto& [t, kind] : kTypes)
    if (t == type) return kind;
  return 0;
}

}  // namespace AttrDataTypes
