#pragma once
// AthleticsRankView: the competition ranking of the rank type the server set for the host
// view — one row per reward place with its threshold, its awards and its holder — with the
// player's own total above. AthleticsRankItem: one place — its image (1 to 3) or number, the
// threshold and rank-type lines, the awards, the holder's name as plain text or the no-holder
// text.
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/list_view.h"

class AthleticsRankView : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static constexpr float kRowSpacing = 2;
  static constexpr int kListZ = 99;
  static constexpr float kFontSize = 16;
  // The row layout of ot_activity_ui_cfg.
  static constexpr int kRowLayout = 60;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class AthleticsRankItem : public BaseRender {
 public:
  static constexpr float kAwardSpacing = 5;
  static constexpr int kAwardZ = 100;
  ~AthleticsRankItem() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};
