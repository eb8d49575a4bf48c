#pragma once
// FubenFengMoTaView: the demon-sealing tower's side panel. The player climbs the tower floor by
// floor with a dice: the panel shows the tower's description, the remaining time, the exit
// button, the dice buttons with the cost of a throw, a face picker for a throw with a chosen face
// and a quick shop of dice. A throw goes to the server; its answer (the face that came up) plays
// a roll of the dice here, whose end is reported back. On arriving at an ordinary floor the panel
// asks for the new floor after a countdown or at once. The current floor, the free throws and the
// floor's call flag come with the side-panel records; every flush redraws the whole panel.
#include <cstdint>
#include <memory>
#include <random>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class Alert;
class ListView;
struct CommonLeftViewRow;

// A quick-shop row: the dice item's cell, its name and price, and the buy button, which buys the
// row's count of its shop item without a money check of the client's.
class FengMoShopRender : public BaseRender {
 public:
  Node* GetWidget(const char* name) const;
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  NodeRef name_, price_, buy_;
};

class FubenFengMoTaView : public XuiBaseView {
 public:
  // The roll: a face every 0.1 s, random until tick 20, the thrown face from tick 20 and the end
  // (the report of the face) at tick 26.
  static constexpr double kRollTick = 0.1;
  static constexpr int kFaceShownAt = 20;
  static constexpr int kRollEndsAfter = 25;
  // The countdowns of the new-floor step and their length.
  static constexpr int kCountDownWait = 1, kCountDownShow = 2, kNewFloorSeconds = 5;
  static constexpr int kBlockerZ = 999;
  static constexpr size_t kMaxTemplateParams = 7;

  FubenFengMoTaView();
  ~FubenFengMoTaView() override;

  // Plays the roll of a thrown dice showing `face`; `interlayer` says how the next floor is
  // reached (0: after a countdown, 1: at once). A roll under way is replaced: only the last face
  // is reported.
  void StartZhuangDong(int face, int interlayer);
  // The roll's random faces come from this source; tests seed it.
  void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

  // The buttons, as the layout's clicks call them.
  void OnClickThrow();
  void OnClickFacePicker();
  void OnClickFace(int face);
  void OnClickExitBtn(int index);
  void OnClickArrow();
  void OnClickTips();
  void OpenShop();

  int GetViewType() const { return view_type_; }
  int GetHandledFloor() const { return handled_floor_; }
  int GetInterlayer() const { return interlayer_; }
  bool IsRolling() const { return roll_tick_.pending(); }
  int GetRollCount() const { return roll_count_; }
  int GetShownFace() const { return shown_face_; }
  bool IsRemainTickRunning() const { return remain_tick_.pending(); }
  bool IsInfoShown() const { return info_shown_; }
  Node* GetTouchBlocker() const { return blocker_.get(); }
  ListView* GetShopList() const { return shop_list_.get(); }
  Alert* GetCallAlert() const { return call_alert_.get(); }
  Alert* GetExitAlert() const { return exit_alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  void NewFloorStep(int floor, int call_flag);
  void CallCheck(int type, int index);
  void RollTick();
  void UpdateRemainTime();
  bool RunClientAction(const CommonLeftViewRow& row, int index);
  void BuildShop();
  int CurrentFloor() const;

  int view_type_ = 0;
  // The floor whose new-floor step last ran; cleared when the panel closes, so a later visit
  // that reaches the same floor number asks for it again.
  int handled_floor_ = 0;
  int interlayer_ = 0;
  bool first_draw_done_ = false;
  bool info_shown_ = true;
  bool root_scaled_ = false;
  ScopedQuest remain_tick_;
  ScopedQuest roll_tick_;
  int roll_count_ = 0;
  int roll_face_ = 0;
  int shown_face_ = 0;
  std::mt19937 random_{std::random_device{}()};
  NodeRef blocker_;
  std::unique_ptr<ListView> shop_list_;
  std::unique_ptr<Alert> call_alert_;
  std::unique_ptr<Alert> exit_alert_;
  // The bag subscription lives as long as the panel: a change of the dice item redraws it.
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>)>> bag_fn_;
  uint64_t bag_handle_ = 0;
};
