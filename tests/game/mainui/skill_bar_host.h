#pragma once
// The real HUD with what the skill bar reads: the chat bar's models (bag items, hints, notices),
// the scene controller with a main role on tile (10, 10) of scene 1, a small skill table, the
// settings and inner-art models, and a recording stand-in for the auto-battle controller.
// Touches go through the platform host's injection helpers.
#include <memory>
#include <string>
#include <vector>

#include "base/settings.h"
#include "chat_bar_host.h"
#include "config/core/module_registry.h"
#include "game/common/ui_layout_modules.h"
#include "game/common/res_path.h"
#include "core/render_unit.h"
#include "game/time/time_ctrl.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "game/mainui/mainui_near.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/scene/main_role.h"
#include "runtime/count_down.h"
#include "runtime/models/move_cache.h"
#include "runtime/ui/hud_widgets.h"

// The controllers the host makes: it is built and torn down in skill_bar_host.cpp, so a test
// file includes only those it reads.
class ConfigManager;
class FubenCtrl;
class OpenServiceTreasureCtrl;
class SettingCtrl;
class ShapeShiftCtrl;
class XinfaCtrl;

namespace sb {
inline constexpr int kSkill = 11;      // target skill of profession 1
inline constexpr int kArea = 12;       // area skill of profession 1
inline constexpr int kOtherProf = 13;  // profession 2
inline constexpr int kSwitch = 21;     // auto-cast switch, client index 3, ONE_TARGET
inline constexpr int kBadSwitch = 22;  // auto-cast switch in no auto-battle list
inline constexpr int kHeJi = 30;
inline constexpr int kXf = 40;         // an inner-art skill
}  // namespace sb

// Records what the bar asks of the auto-battle.
class RecGuajiOperate : public GuajiOperate {
 public:
  RecGuajiOperate() { Instance = this; }
  ~RecGuajiOperate() override {
    if (Instance == this) Instance = nullptr;
  }
  void SetGuajiType(GuajiType t) override {
    types.push_back(t);
    GuajiCache::guaji_type = t;
  }
  void MoveToPos(int scene_id, int x, int y, int range, int) override {
    moves.push_back({scene_id, x, y, range});
  }
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override {
    ++selects;
    return target;
  }
  std::vector<GuajiType> types;
  std::vector<std::array<int, 4>> moves;
  int selects = 0;
  SceneObj* target = nullptr;
};

class SkillBarHost : public ChatBarHost {
 public:
  SkillBarHost();
  ~SkillBarHost() override;

  MainuiSkillBar& bar() { return *view().GetSkillbar(); }
  MainuiNear& near() { return *view().GetNear(); }
  MainRole* role() { return role_; }
  RecGuajiOperate guaji;
  std::vector<int> casts;

  // A wheel record on slot k, as the settings' arrival gives it.
  void Slot(int k, int type, int id) {
    SettingData::Instance->SetHotKey(HotKeyVo{HOT_KEY::SkillBar(k), type, id});
  }
  void FireBarChange() { GlobalEventSystem::Fire(SettingEventType::SKILL_BAR_CHANGE); }
  Vec2 Centre(MainuiSkillItem* cell) { return CentreOf(cell->GetTouchArea()); }
  Vec2 WheelCentre() {
    const Vec2 o = bar().mt_layout_skill()->convertToWorldSpace({0, 0});
    return {o.x - 70, o.y + 70};
  }
  // The point the finger must reach, from the cell's centre, to sweep `deg` around the wheel.
  Vec2 Swept(MainuiSkillItem* cell, double deg) {
    const Vec2 c = WheelCentre();
    const Vec2 p = Centre(cell) - c;
    const double r = deg * 3.14159265358979323846 / 180;
    return {c.x + static_cast<float>(p.x * std::cos(r) - p.y * std::sin(r)),
            c.y + static_cast<float>(p.x * std::sin(r) + p.y * std::cos(r))};
  }
  std::vector<std::string> Hints() {
    std::vector<std::string> out;
    for (const auto& [k, t] : hint().GetHistory()) out.push_back(t);
    return out;
  }

 private:
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<SettingCtrl> settings_;
  std::unique_ptr<XinfaCtrl> xinfa_;
  std::unique_ptr<ShapeShiftCtrl> shape_;
  std::unique_ptr<OpenServiceTreasureCtrl> treasure_;
  std::unique_ptr<FubenCtrl> fuben_;
  MainRole* role_ = nullptr;
};
