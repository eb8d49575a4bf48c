#pragma once
// MainuiSmallParts: the HUD part with the experience bar along the bottom edge, the fixed
// joystick in the bottom-left corner and the floating one that follows a drag on the scene, the
// low frame-rate hint, and the top-right scene corner (scene name, tile, area, device clock,
// battery, and the controls of multi-player idle maps and boss scenes).
//
// Files: mainui_small_parts.cpp (construction, show states, notch, experience bar, joysticks,
// hint), mainui_small_parts_top_right.cpp (the corner), mainui_small_parts_be_atk.cpp (the
// icon of a player who attacks the main role).
//
// The corner binds its events at construction and builds its widgets in Init; it lives as long
// as the HUD's parts. The multi-player idle controller's one-second countdown is held here
// (SetFlushTimer), so it stops when the part goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/mainui/mainui_part.h"
#include "platform/scene/node.h"
#include "runtime/event_system.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

class BeAttackIcon;
class Joystick;
class SceneObj;
class ProgressBar;
struct SceneAreaInfo;

class MainuiSmallParts : public MainuiPart {
 public:
  // The corner's controls of idle maps and boss scenes.
  enum class MultiGuajiIconState { AllHide = 1, ExitShow = 2, AllShow = 3 };

  static constexpr Vec2 kJoystickHome{130, 140};
  static constexpr int kJoystickIdleOpacity = 153;
  static constexpr double kJoystickInterval = 0.1;
  static constexpr float kDeadZone = 17;
  static constexpr float kWalkAhead = 150;
  static constexpr float kExpFontSize = 16;
  static constexpr double kExpTotalTime = 1;
  static constexpr int kExpTailEffect = 991;
  static constexpr float kExpEffectOffset = -18;
  static constexpr Size kTopRightSize{152, 91};
  static constexpr Size kLowFpsSize{240, 30};
  static constexpr double kClockInterval = 60;

  // Whether the scene loading screen shows (no joystick walk then). The program leaves it unset,
  // so the login road's window answers; a test of the joystick sets its own.
  static inline std::function<bool()> map_loading_open;

  explicit MainuiSmallParts(MainuiView* view);
  ~MainuiSmallParts() override;

  // ---- the part contract ----
  void Init(MainuiMultiLayout& root) override;
  // Records the corner's visibility; hides nothing.
  void SimplifyMode(bool is_record) override;
  // The corner's visibility back to the one recorded.
  void ResetShowState() override;
  void ChangeShowState(bool /*show_menu*/) override {}
  void ChangeShowStateComoplete(bool /*show_menu*/) override {}
  // The left layout at the left notch offset, the corner at the screen width less the right
  // offset; then the idle controls are placed again.
  void RefreshAdaptNotchPos(bool is_normal_view) override;
  MainuiMultiLayout* GetTopRightLayout() const { return mt_layout_top_right.get(); }
  MainuiMultiLayout* GetLeftLayout() const { return mt_left_layout.get(); }

  // ---- experience bar ----
  // Nothing when max_exp is 0 or less. The first value shows at once; later ones run, a lower
  // percent (a level-up) emptying the bar first.
  virtual void SetExpProgValue(double cur_exp, double max_exp);
  ProgressBar* GetExpProgressBar() const { return exp_prog_bar.get(); }
  Node* GetExpDescText() const { return text_exp_desc.get(); }
  Node* GetExpPercentText() const { return text_exp_percent.get(); }
  // "EXP: a/b" and "(p%)", p cut to two decimals without trailing zeros.
  static std::string ExpDescText(double cur_exp, double max_exp);
  static std::string ExpPercentText(double percent);

  // ---- joysticks ----
  virtual void SetJoyStickVisible(bool visible);
  // The fixed joystick to that screen point, or back home (130, 140).
  virtual void SetJoyStickPos(std::optional<Vec2> pos);
  // The floating joystick from init_pos towards pos; with either missing the fixed one again.
  virtual void ShowSceneJoystick(std::optional<Vec2> init_pos, std::optional<Vec2> pos);
  // One report of the fixed joystick (0 touched, 1 held, 2 released; the thumb's offset).
  void OnJoystickEvent(int event_type, float fx, float fy);
  Joystick* GetJoystick() const;
  Node* GetSceneJoystickBg() const { return scene_joystick_bg.get(); }
  Node* GetSceneJoystick() const { return scene_joystick.get(); }

  // ---- low frame-rate hint ----
  virtual void SetShieldingDescIconVisble(bool visible);
  Node* GetLowFpsLayout() const { return layout_lowfps.get(); }

  // ---- the top-right corner (mainui_small_parts_top_right.cpp) ----
  void OnSceneChangeComplete();
  virtual void ChangeSceneName(const std::string& name);
  void OnMainRolePosChange(int x, int y);
  virtual void FlushSceneAreaInfo();
  void OnSceneAreaAttrChange(const SceneAreaInfo* cur_area_info, const SceneAreaInfo* old_area_info);
  // The battery bar (0 when missing); true.
  bool ChangeBatteryView(std::optional<int> battery_num);
  virtual void isShowMultiGuajiIcon();
  void SetMultiGuajiIconState(MultiGuajiIconState state);
  void SetVipMemberImgVisible();
  virtual void VisibleBtnBack(bool visible);
  void ChangeTopRightShowState(bool /*show_menu*/) {}
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t old_value);
  // The back button's tap: the boss back request in boss scenes, else leaving the idle map.
  void OnClickBack();
  // The idle panel's values, written by the multi-player idle controller.
  void SetMultiGuaJiLeftTime(const std::string& text);
  void SetMultiGuaJiSumExp(const std::string& text);
  // The idle controller's countdown; an empty one cancels the running quest.
  void SetFlushTimer(ScopedQuest quest) { flush_timer = std::move(quest); }
  bool HasFlushTimer() const { return flush_timer.pending(); }
  std::optional<MultiGuajiIconState> GetMultiGuajiIconState() const { return icon_state_; }

  struct LastAreaInfo {
    int scene_id = 0;
    int x = 0, y = 0;
    std::string area_name;
  };
  const std::optional<LastAreaInfo>& GetLastAreaInfo() const { return last_area_info; }
  // A corner widget by its field name ("label_map_name", "img_back", "MultiGuaJi_LeftTime_num", ...).
  Node* GetTopRightNode(const std::string& name) const;

  // ---- the be-attacked icon (mainui_small_parts_be_atk.cpp) ----
  void InitBeAtkedUi() {}
  // Removes a shown icon as RemoveBeAttackedIcon does; the part's destructor runs it.
  void DeleteBeAtk();
  // A hit on the main role by the player role_id of profession prof.
  void CreateBeAttackedIcon(int64_t role_id, int prof);
  // The 1 s check while an icon shows: it goes when the attacker left or 3 s passed.
  void UpdateBeAttackedIcon();
  void RemoveBeAttackedIcon();
  void ClickBeAttackedIconHandler();
  static void DoAttackOnBeAttacked(SceneObj* target_obj);
  BeAttackIcon* GetBeAttackedIcon() const { return be_attacked_icon.get(); }
  double GetBeAttackedTime() const { return be_attacked_time; }
  double GetRemoveAttackedIconTime() const { return remove_attacked_icon_time; }
  bool HasBeAttackedCheck() const { return be_attakced_update_t.pending(); }

 protected:
  void InitTopRight();
  void InitTopRightUi();
  void DeleteTopRight();
  void InitBeAtked();

  MainuiView* view_;
  MainuiMultiLayout* mt_layout_root = nullptr;
  std::unique_ptr<MainuiMultiLayout> mt_left_layout;
  std::unique_ptr<MainuiMultiLayout> mt_layout_top_right;
  std::optional<bool> blayot_top_right;

 private:
  void InitExpBar();
  void InitJoystick();
  void MoveMainRole(float fx, float fy);
  void SceneJoystickStep(Vec2 init_pos, Vec2 pos);
  // The four back-rule tests of the current scene.
  static bool IsBackBossScene();
  static bool IsShenShouScene();
  void PlaceBackButton(MultiGuajiIconState state);
  void SetNodeVisible(const NodeRef& ref, bool visible);

  // ---- experience bar and joysticks ----
  NodeRef joystick;
  Vec2 init_pos = kJoystickHome;
  NodeRef scene_joystick_bg, scene_joystick;
  ScopedQuest sceneJoystickDelayTimer;
  NodeRef exp_prog;
  std::unique_ptr<ProgressBar> exp_prog_bar;
  bool is_first_set_exp = true;
  NodeRef text_exp_desc, text_exp_percent;
  NodeRef layout_lowfps;

  // ---- the corner ----
  NodeRef img_top_right_bg, label_map_name, label_mainrole_pos, label_mainrole_area, lbl_time, cell_bar;
  NodeRef multi_bg, multi_title, img_change;
  NodeRef MultiGuaJi_LeftTime, MultiGuaJi_LeftTime_num, MultiGuaJi_cur_liveness, MultiGuaJi_cur_liveness_num,
      MultiGuaJi_sum_exp, MultiGuaJi_sum_exp_num;
  NodeRef inMulti_Member, img_back;
  std::optional<LastAreaInfo> last_area_info;
  std::optional<MultiGuajiIconState> icon_state_;
  ScopedQuest time_quest;
  ScopedQuest flush_timer;
  ScopedEvent eh_change_scene, eh_mainrole_pos, eh_scene_attr_change;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_event;
  RoleData* role_data_owner_ = nullptr;
  // ---- the be-attacked icon ----
  std::unique_ptr<BeAttackIcon> be_attacked_icon;
  double be_attacked_time = 0;
  double remove_attacked_icon_time = 0;
  ScopedQuest be_attakced_update_t;
  ScopedQuest be_atk_remove_t, be_atk_select_t;

  // The battery callback of the channel kit outlives nothing: it checks this first.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
