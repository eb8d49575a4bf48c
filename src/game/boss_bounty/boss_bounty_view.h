#pragma once
// BossBountyView: the bounty guide panel over the scene (ViewName::BossBountyView). It lists the
// current bounty group's bosses with "go" or "killed" and walks the role to a boss of this scene
// on a click, or offers the boss window when the boss is not here. A complete, unclaimed group
// shows the link to the offer window instead. Two size forms: the wide one for several bosses
// whose first name is long. Touches outside it reach the scene.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class BossBountyView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "boss_bounty_ui_cfg";
  static constexpr int kRowRecord1 = 2, kRowRecord2 = 3;
  // A first boss name longer than this (in bytes) needs the wide form.
  static constexpr size_t kLongNameBytes = 20;
  BossBountyView();
  ~BossBountyView() override;

  // The size form shown: 1 or 2 (0 before the first drawing).
  int GetForm() const { return form_; }
  ListView* GetList(int form) const { return form == 2 ? list2_.get() : list1_.get(); }
  bool GetNoHint() const { return no_hint_; }
  void Draw();
  // A row's search: walk to the boss in this scene, else the prompt that offers the boss window.
  void SearchBoss(int boss_id);
  void OnClickNoHint();
  void OnClickGetReward();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void ShowTick();
  std::unique_ptr<ListView> list1_, list2_;
  int form_ = 0;
  bool no_hint_ = false;
};
