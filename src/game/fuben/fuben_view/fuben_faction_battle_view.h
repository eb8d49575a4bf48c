#pragma once
// FubenFactionBattleView: the faction bar at the top centre of the camp-war, guild-demon and
// guild-invasion scenes, beneath every other window: a title image by kind and one countdown
// read from the shared side-panel record every second (camp war: otherParam[1], which closes
// the bar once it is 0 or less and stops the tick at 0; guild demon: params[2]; guild invasion:
// params[5], each showing its FubenTopTitle text once run past 0). The switching of the side
// panels opens it, sets its kind and its scene; the tick starts at the layout load and again
// whenever the bar is opened or given a kind while it is not running, so a bar kept open by a
// later camp-war record never shows a frozen time.
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

namespace FubenFactionBattleViewType {
inline constexpr int CampWar = 1;
inline constexpr int GuildDemonFuben = 2;
inline constexpr int GuildInvasion = 3;
}  // namespace FubenFactionBattleViewType

class FubenFactionBattleView : public XuiBaseView {
 public:
  FubenFactionBattleView();
  ~FubenFactionBattleView() override;

  // The bar's kind (FubenFactionBattleViewType); the title image follows at the next layout load.
  void SetType(int kind);
  int GetType() const { return kind_; }
  void SetOpenSceneID(int scene_id) { open_scene_id_ = scene_id; }
  // 0 when none was set.
  int GetOpenSceneID() const { return open_scene_id_; }

  // One second of the countdown (the tick calls it).
  void UpdateTime();
  bool IsTicking() const { return tick_.pending(); }
  static std::string TitleImage(int kind);
  // Starts the 1 s tick when the bar is built and it is not running.
  void StartTick();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { StartTick(); }
  void ReleaseCallBack() override;

 private:
  int kind_ = FubenFactionBattleViewType::CampWar;
  int open_scene_id_ = 0;
  Node* time_label_ = nullptr;
  ScopedQuest tick_;
};
