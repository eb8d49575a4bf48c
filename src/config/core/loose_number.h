#pragma once
// A table cell that the exported sheets write either as a number or as "" for a blank cell
// (no value); with kNumericText a text holding a whole number ("98") is read as that number
// too. Any other text fails the table's read with the field's path, like any wrong kind. It is
// an optional of the number, so readers use it as one.
#include <optional>

#include "base/container_traits.h"

template <class T, bool kNumericText>
struct LooseNumber : std::optional<T> {
  using std::optional<T>::optional;
  using std::optional<T>::operator=;
  static constexpr bool kLooseNumber = true;
  static constexpr bool kAcceptsNumericText = kNumericText;
};

// A number or "" (blank).
template <class T>
using BlankableNumber = LooseNumber<T, false>;
// A number or a text holding one.
template <class T>
using NumberOrNumericText = LooseNumber<T, true>;

namespace refl {
template <class T, bool N> struct IsOptional<LooseNumber<T, N>> : std::true_type {};
}  // namespace refl
