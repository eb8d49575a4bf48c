#pragma once
// ZhuanShengLeftView: the side panel of the rebirth-boss layers: the layer's bosses with their
// respawn countdowns (a tap on a boss that is up walks to it) and a button into the next layer.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/list_view.h"

class ZhuanShengLeftView : public XuiBaseView {
 public:
  ZhuanShengLeftView();
  ~ZhuanShengLeftView() override;

  // The next-layer button: the top layer only says so; another asks to enter the next layer.
  void OnNextLayer();
  void UpdateCountdowns();
  ListView* GetBossList() const { return list_.get(); }
  bool IsTickRunning() const { return tick_.pending(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Refresh(); }
  void OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) override { Refresh(); }
  void ReleaseCallBack() override;

 private:
  void Refresh();

  std::unique_ptr<ListView> list_;
  ScopedQuest tick_;
};

// ZhuanShengTempleLeftView: the side panel of the rebirth temple's hall, the same look without
// buttons: the temple's bosses with their respawn state; a tap on a name walks to the hall's NPC
// of that tier. FubenCtrl makes one and opens it in the hall's scene (the scene hook).
class ZhuanShengTempleLeftView : public XuiBaseView {
 public:
  ZhuanShengTempleLeftView();
  ~ZhuanShengTempleLeftView() override;

  void UpdateStates();
  // Walks to the NPC at `index` (from 1) of the current scene's NPC list.
  static void WalkToNpc(int index);
  ListView* GetBossList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Refresh(); }
  void OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) override { Refresh(); }
  void ReleaseCallBack() override;

 private:
  void Refresh();

  std::unique_ptr<ListView> list_;
  ScopedQuest tick_;
};
