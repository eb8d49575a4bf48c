#pragma once
// The multi-player idle maps' windows, made by MultiGuaJiCtrl:
//
//   multi_gua_ji_view.cpp     MultiGuaJiView, the idle map window: the map panel (the shown map's
//                             level, a link that toggles the map list), the map list, the monster
//                             points of the shown map, the player's liveness with a link to the
//                             liveness window, and the enter confirmation
//   multi_gua_ji_renders.cpp  MapCellRender (a row of the map list) and MonsterCellRender (a
//                             monster point: name, model, level, experience a minute)
//   multi_gua_ji_dialogs.cpp  BackCityView, the summary at the end of an idle period, and
//                             GoToLiveness, shown in the idle map window's place while the player
//                             has no liveness
//
// Idling needs liveness: the idle map window checks it at every opening and at every load, and
// with none hands over to the go-to-liveness dialog before it builds anything.
#include <memory>
#include <optional>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/multi_guaji/multi_gua_ji_data.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class Alert;
class ListView;
class MonsterDisplay;
class NumberBar;

class MultiGuaJiView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "HookMap_ui_cfg";
  static constexpr float kMonsterGap = 5;

  MultiGuaJiView();
  ~MultiGuaJiView() override;

  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;

  // The default map: the last map from map 1 on whose level the role has reached; map 1 when
  // none.
  static int getCurMapIndex();
  // The map panel shows the map; the monster list shows its points.
  void changeShowMap(int map);
  void showCurMonsterView(int map);
  // The map list shown or hidden (with the layer that hides it on a click elsewhere).
  void ToggleMapList(std::optional<bool> show = std::nullopt);
  // The enter confirmation of a point.
  void showBossTips(const MultiGuaJiPoint& row);

  int cur_map_index = 1;
  int cur_monster = 0;
  bool isMapListViewShow = false;

  bool IsBuilt() const { return built_; }
  ListView* map_list() const { return map_list_.get(); }
  ListView* monster_list() const { return monster_list_.get(); }
  Alert* enter_alert() const { return alert_.get(); }
  NumberBar* map_level_number() const { return map_lv_.get(); }
  NumberBar* liveness_number() const { return liveness_num_.get(); }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // False (and the go-to-liveness dialog opened in this window's place) without liveness.
  bool CheckLiveness();
  void Build();
  void FlushMapList();
  void FlushLiveness();
  void OnRoleAttrChange(OBJ_ATTR key, int64_t value);
  // The point's image of the monster point `point` (from 1), once the list shows it.
  Node* MonsterImage(int point) const;

  bool built_ = false;
  std::unique_ptr<ListView> map_list_;
  std::unique_ptr<ListView> monster_list_;
  std::unique_ptr<NumberBar> map_lv_;
  std::unique_ptr<NumberBar> liveness_num_;
  std::unique_ptr<Alert> alert_;
  NodeRef map_list_layer_;  // the transparent layer that hides the map list
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  RoleData* attr_owner_ = nullptr;
  ScopedEvent scene_change_;
};

// A row of the map list: its number's alternating background, the lock and the level it asks.
class MapCellRender : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnClick() override;
};

// A monster point of the shown map.
class MonsterCellRender : public BaseRender {
 public:
  MonsterCellRender();
  ~MonsterCellRender() override;
  const MultiGuaJiPoint& point() const { return point_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  MultiGuaJiPoint point_;
  std::unique_ptr<MonsterDisplay> display_;
  std::unique_ptr<NumberBar> level_;
};

class BackCityView : public XuiBaseView {
 public:
  BackCityView();
  ~BackCityView() override;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
};

class GoToLiveness : public XuiBaseView {
 public:
  GoToLiveness();
  ~GoToLiveness() override;
  void OnClickGoTo();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
};
