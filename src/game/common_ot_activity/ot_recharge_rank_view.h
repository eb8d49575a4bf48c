#pragma once
// OtRechargeRankView: the podium of a recharge or consumption ranking — the first place with
// its awards and the winner's head, places 2 and 3 as rows, a fourth block for the places below,
// the player's own total and place, and a link to the recharge store. The page asks for its
// ranking once when it is made. Players' names are escaped before they enter the name lines'
// markup, so they show as written.
// OctRechargeRankingRender: place 2 or 3 — its background and place image, its awards, the
// holder's name or the amount that would place.
#include <cstdint>
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

namespace RECHARGE_TYPE {
// The panel type of a consumption podium (ours); any other is a recharge podium.
inline constexpr int64_t CONSUME = 2;
}  // namespace RECHARGE_TYPE

class OtRechargeRankView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kRowSpacing = 15;
  static constexpr int kListZ = 100;
  static constexpr int kAwardZ = 101;
  static constexpr float kFirstSpacing = 3;
  static constexpr float kFourSpacing = 5;
  static constexpr float kHintFont = 16;
  static constexpr float kNameFont = 18;
  static constexpr float kOwnFont = 20;
  // The row layout of ot_activity_ui_cfg.
  static constexpr int kRowLayout = 61;
  ListView* GetList() const { return list_.get(); }
  ListView* GetFirstAwards() const { return first_awards_.get(); }
  ListView* GetFourAwards() const { return four_awards_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ListView> first_awards_;
  std::unique_ptr<ListView> four_awards_;
  bool logged_no_first_ = false;
};

class OctRechargeRankingRender : public BaseRender {
 public:
  static constexpr float kAwardSpacing = 5;
  static constexpr int kAwardZ = 101;
  static constexpr float kAwardDrop = 6;
  ~OctRechargeRankingRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};
