#pragma once
// MagicPasswordView: the tiered mystery draw of an operation tab (page kind 5). Its awards stand
// in seven tiers; each draw costs the consume items the record names for the next draw, and an
// award won in the current tier, like every award of a tier already passed, carries a taken mark.
// The page shows the tiers, the cost of the next draw against the bag, a link to the tab that
// sells the cost item, the rules and the time left; the draw button asks the server (0, 0) and
// the answer's record redraws the page.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/common/common_func.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

// One award of a tier as its cell draws it: the award, and the state the record gives it (END:
// taken).
struct MPAwardData : CommonFunc::AwardData {
  std::optional<int32_t> nStatus;
};

class MPAwardItem : public BaseCell {
 public:
  static constexpr float kScale = 0.8f;
  static constexpr int kMarkZ = 1000;
  ~MPAwardItem() override;
  // The taken mark; null until the first redraw.
  Node* GetMark() const { return mark_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef mark_;
};

class MagicPasswordView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~MagicPasswordView() override;
  static constexpr int kTiers = 7;
  static constexpr float kSpacing = -5;
  static constexpr int kListZ = 99;
  static constexpr float kFontSize = 16;
  // The tab of the page's own host window that sells the cost item.
  static constexpr int kBuyTab = 6;
  static constexpr const char* kEnough = "36ff00";
  static constexpr const char* kShort = "ff0000";

  // Tier t's list (1 .. 7); null without its placeholder.
  ListView* GetTierList(int t) const;
  void OnClickTs();
  void OnClickRules() const;
  void OnClickBuy() const;
  void Update() override;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::array<std::unique_ptr<ListView>, kTiers> tiers_;
};
