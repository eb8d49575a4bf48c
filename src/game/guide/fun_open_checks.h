#pragma once
// The function-opening gate's per-window table. The gate includes no feature: each feature model
// that decides whether its window is available registers (view name, tab condition, predicate)
// here when it is made and the registration goes when the model goes, so the table always holds
// exactly the models that exist. The gate asks the entry of a window only after the window's
// opening rows have passed.
//
// - A tab condition lists TabIndex member names; the entry applies only to a check of one of
//   those tabs. No names: it applies to the window whatever tab is asked, and to no tab.
// - A predicate answers (allowed, reason); the gate hands both on unchanged. It is asked once
//   per check: some predicates act while they answer.
// - Several entries of one window (different tab conditions) may exist; when two registrations
//   cover the same check (a model replaced by a fresh one), the later one answers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/view/view_manager.h"

using FunOpenPredicate = std::function<CanShowResult(const std::string& view_name, std::optional<int> tab_index)>;

// One registration; destroying it removes the entry.
class FunOpenCheck {
 public:
  FunOpenCheck() = default;
  FunOpenCheck(std::string view_name, std::vector<std::string> tabs, FunOpenPredicate predicate);
  // A window whose availability is one boolean, whatever tab is asked.
  FunOpenCheck(std::string view_name, std::function<bool()> is_open);
  FunOpenCheck(FunOpenCheck&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  FunOpenCheck& operator=(FunOpenCheck&& other) noexcept;
  FunOpenCheck(const FunOpenCheck&) = delete;
  FunOpenCheck& operator=(const FunOpenCheck&) = delete;
  ~FunOpenCheck();

 private:
  uint64_t id_ = 0;
};

namespace fun_open_checks {

// Whether the window has an entry whose tab condition holds for this check; when it has, the
// answer of the latest such entry.
std::optional<CanShowResult> Ask(const std::string& view_name, std::optional<int> tab_index);

// The registered entries as (view name, tab names), sorted: for tests and checks of the table.
std::vector<std::pair<std::string, std::vector<std::string>>> Listed();

// The account's total charged amount for the gate's charge rule, from the model that keeps it;
// 0 while none is set. The setter's handle clears it again.
class ChargeSource {
 public:
  explicit ChargeSource(std::function<int64_t()> source);
  ~ChargeSource();
  ChargeSource(const ChargeSource&) = delete;
  ChargeSource& operator=(const ChargeSource&) = delete;
};
int64_t TotalCharge();

}  // namespace fun_open_checks
