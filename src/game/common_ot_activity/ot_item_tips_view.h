#pragma once
// OtItemTipsView: the draw-result popup of the operation draws. This least form keeps what the
// controller hands it for a multi-draw (the drawn items with their counts and effects, the
// buttons' images, the draw's host view and act type) and shows nothing yet; the popup window
// itself takes its place around the same call.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class OtItemTipsView {
 public:
  struct RewardData {
    std::vector<int32_t> item_ids;
    std::vector<int64_t> count;
    std::optional<std::string> res1;   // the once button's image; none hides it
    std::optional<std::string> res10;  // the ten-times button's image; none hides it
    std::string view_name;
    int32_t act_type = 0;
    std::map<int32_t, int32_t> effect;  // item id -> effect id, as the draw's record gives it
  };

  void SetRewardData(RewardData data) { reward_data_ = std::move(data); }
  const std::optional<RewardData>& GetRewardData() const { return reward_data_; }

 private:
  std::optional<RewardData> reward_data_;
};
