#pragma once
// The framework's way to the bag model's counts. The bag model (a feature) installs the hook
// when it is created and removes it when it goes, so the window base's money bar can read
// currency amounts without including feature code.
#include <cstdint>
#include <functional>
#include <optional>

// (item_id, bind_type) -> count. Item id 0 reads the currency that bind_type names as a
// tagAwardType member.
using ItemNumInBagFn = std::function<int64_t(int item_id, std::optional<int> bind_type)>;

void SetItemNumInBagHook(ItemNumInBagFn fn);
// 0 while no bag model is installed.
int64_t ItemNumInBag(int item_id, std::optional<int> bind_type = std::nullopt);
