#pragma once
// A role's feature preview as the devserver keeps it: the features of the shipped preview table
// (their unlock levels and first awards) and the ones the role has claimed. The state message
// flags a feature claimed (2), reached (1, its level at most the role's) or not yet (0); the
// preview runs while any feature is left to claim.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct PreviewFeature {
  int need_level = 0;
  int item_id = 0;  // the first award's item (0: none)
  int count = 0;
};

// The shipped features, read once from the assets; empty when the table is missing.
const std::vector<PreviewFeature>& PreviewFeatures(const std::string& assets_dir);

struct RolePreview {
  std::set<int> claimed;  // feature ids from 1

  std::string StateFrame(const std::vector<PreviewFeature>& features, int64_t level) const;
  // Claims the feature when it is reached and not claimed: its award (item id, count).
  std::optional<std::pair<int, int>> Claim(const std::vector<PreviewFeature>& features, int index, int64_t level);
};
