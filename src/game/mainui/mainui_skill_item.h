#pragma once
// The skill bar's cells. MainuiSkillItem: a wheel or inner-art cell (icon, item count, grey,
// highlight, silence mark, cooldown sweep, auto-cast cover). MainuiSkillCommonItem: the common
// attack button. HuiChengSkillItem: a feature button with a cooldown given as a duration.
//
// Each cell lives in its own three-layer HUD layout under the bar's layout; positions are from
// the cell's lower left corner. Sweeps are radial timers in reverse direction and run under
// CountDownManager with a 0.05 s tick, named by the keys below.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/setting/setting_data.h"
#include "platform/scene/node.h"
#include "runtime/event_system.h"
#include "runtime/ui/hud_widgets.h"

class MainuiMultiLayout;
class ProgressTimer;
class Label;

namespace MainuiSkillCd {
inline constexpr double kTick = 0.05;
inline std::string CellKey(int index) { return "mainui_skill_" + std::to_string(index); }
inline constexpr const char* kCommonKey = "mainui_skill_common";
inline std::string HuiChengKey(int index) { return "hui_cheng" + std::to_string(index); }
inline constexpr const char* kHeJiKey = "heji_skill_cd";
// Starts (or replaces) a countdown of `seconds` from now; ticks get (elapsed, total).
void Start(const std::string& key, double seconds, std::function<void(double, double)> tick,
           std::function<void()> done);
void Stop(const std::string& key);
// Keeps the storage of the countdown under `key`, so that the first cooldown of a cell, in the
// middle of a fight, allocates nothing; a cell reserves its key when it is made.
void Reserve(const std::string& key);
}  // namespace MainuiSkillCd

class MainuiSkillItem {
 public:
  static constexpr float kSize = 54;
  static constexpr int kInnerArtIndexFrom = 100;  // indexes above are inner-art cells
  static constexpr double kDoubleTap = 0.5;

  MainuiSkillItem(const MainuiMultiLayout* parent, int index, float cd_scale = 0.88f, float scale = 1);
  ~MainuiSkillItem();
  MainuiSkillItem(const MainuiSkillItem&) = delete;
  MainuiSkillItem& operator=(const MainuiSkillItem&) = delete;

  void SetData(std::optional<ShortCutRecord> record);
  const std::optional<ShortCutRecord>& GetData() const { return data_; }
  MainuiMultiLayout* GetMtView() const { return mt_view_.get(); }
  // The touch area (the whole cell, in its texture layer).
  TouchLayout* GetTouchArea() const { return touch_.as<TouchLayout>(); }
  int GetIndex() const { return index_; }
  bool IsInnerArt() const { return index_ > kInnerArtIndexFrom; }
  void SetAngle(float a) { angle_ = a; }
  float GetAngle() const { return angle_; }
  float GetRestScale() const { return scale_; }

  void FlushByItemId(int item_id);
  void OnClick();
  void SetGrey(bool value);
  void SetShowEffect(bool value);
  void SetCDTime(double end_time);
  void CanSetCDTime(double end_time);
  void SetCdBarVis(bool flag);
  void RefreshSilenceIcon(bool visible);
  void SkillAutoChangeCallBack(int key, bool value);

  // Readers.
  double GetCdEndTime() const { return cd_end_time_; }
  bool IsCoverShown() const { return !m_bGuajiState; }
  ProgressTimer* GetSweep() const;
  Node* GetIcon() const { return icon_.get(); }
  Label* GetCountText() const;
  Node* GetSilence() const { return silence_.get(); }
  Node* GetEffect() const { return effect_.get(); }
  bool IsGrey() const { return grey_; }

 private:
  void ApplyCd(double end_time);
  std::unique_ptr<MainuiMultiLayout> mt_view_;
  int index_;
  // The cell's countdown key, made once: an inner-art cell's is too long for a string's inline
  // room, and the cooldown restarts at every attack.
  std::string cd_key_;
  float angle_ = 0;
  std::optional<ShortCutRecord> data_;
  double cd_end_time_ = 0;
  double last_click_time_ = 0;
  float cd_scale_;
  float scale_;
  bool m_bGuajiState = true;
  bool grey_ = false;
  NodeRef icon_, count_, sweep_, frame_, silence_, effect_, touch_;
  EventHandle auto_binding_ = 0;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

class MainuiSkillCommonItem {
 public:
  static constexpr float kSize = 170;
  static constexpr Vec2 kCentre{95, 75};

  MainuiSkillCommonItem(const MainuiMultiLayout* parent, int zorder);
  ~MainuiSkillCommonItem();
  MainuiSkillCommonItem(const MainuiSkillCommonItem&) = delete;
  MainuiSkillCommonItem& operator=(const MainuiSkillCommonItem&) = delete;

  // The global cooldown runs its countdown but the sweep stays hidden, so the button takes taps
  // as soon as the attack clock allows (IsInCD follows the next attack time alone).
  void SetCDTime(double end_time);
  bool IsInCD() const;
  void PlayUpEffect();
  void PlayDownEffect();
  void PlayInsideEffect();
  void StopInsideEffect();
  void PlayExteriorEffect();
  MainuiMultiLayout* GetMtView() const { return mt_view_.get(); }
  TouchLayout* GetTouchArea() const { return touch_.as<TouchLayout>(); }
  ProgressTimer* GetSweep() const;
  Node* GetStreak() const { return streak_.get(); }
  Node* GetGlow() const { return glow_.get(); }
  int ExteriorCount() const;

 private:
  void PlayStreak(Vec2 pos, float rotation);
  std::unique_ptr<MainuiMultiLayout> mt_view_;
  // The countdown key, made once: it is too long for a string's inline room, and the common
  // attack sets its cooldown each frame of a fight.
  std::string cd_key_ = MainuiSkillCd::kCommonKey;
  NodeRef sweep_, streak_, glow_, touch_;
};

class HuiChengSkillItem {
 public:
  static constexpr float kSize = 54;

  HuiChengSkillItem(const MainuiMultiLayout* parent, int index);
  ~HuiChengSkillItem();
  HuiChengSkillItem(const HuiChengSkillItem&) = delete;
  HuiChengSkillItem& operator=(const HuiChengSkillItem&) = delete;

  void SetSkillIcon(const std::string& path);
  void SetAngle(float a) { angle_ = a; }
  // A running cooldown is only replaced by a longer one; 0 clears it.
  void SetCDTime(double seconds, int index);
  MainuiMultiLayout* GetMtView() const { return mt_view_.get(); }
  ProgressTimer* GetSweep() const;
  Node* GetIcon() const { return icon_.get(); }
  Node* GetCaption() const { return caption_.get(); }
  double GetCdEndTime() const { return cd_end_time_; }

 private:
  std::unique_ptr<MainuiMultiLayout> mt_view_;
  int index_;
  float angle_ = 0;
  double cd_end_time_ = 0;
  NodeRef icon_, sweep_, caption_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};
