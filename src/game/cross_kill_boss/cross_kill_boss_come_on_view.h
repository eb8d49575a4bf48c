#pragma once
// CrossKillBossComeOnView (view name CrossKillBossComeOnView): the demon-boss instance's inspire
// window, opened by the inspire button of the HUD's boss head bar. A coin inspire and a gold
// inspire, each with the price of its next purchase (red when the player cannot pay it; the
// button is off once its table is bought out), the next gold inspire's two description lines and
// the total damage bonus. A click only asks; the counts change with the server's answer.
//
// AddAttrRender: one description line (a text as ViewValue).
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;

class AddAttrRender : public BaseRender {
 public:
  AddAttrRender() = default;
  ~AddAttrRender() override;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class CrossKillBossComeOnView : public XuiBaseView {
 public:
  static constexpr float kLineSpace = 8;
  // param1 of the inspire request.
  static constexpr int kGoldInspire = 1, kCoinInspire = 2;

  CrossKillBossComeOnView();
  ~CrossKillBossComeOnView() override;
  ListView* GetLineList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  std::unique_ptr<ListView> list_;
};
