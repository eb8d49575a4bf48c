#pragma once
// MainuiSkillBar: the HUD part in the lower right corner: the common attack button, the wheel of
// eight skill cells that turns around it, two inner-art cells beside it, and the ring of
// fighting and feature buttons (auto-battle, nearby list, joint skill, energy ball,
// return-to-city, transformation, war spirit, treasure panel, gift tip, boss bounty, first
// charge). Created first, so that its second layer exists when the chat bar puts the
// layout-swap button into it.
//
// One class over several files: mainui_skill_bar.cpp (layers, wheel, taps, fills),
// mainui_skill_bar_fight.cpp (common attack, auto-battle, joint skill, energy ball) and
// mainui_skill_bar_feature.cpp (feature buttons and the treasure dig); the cells are in
// mainui_skill_item.
//
// Touch input is one finger: the wheel cells, the inner-art cells and the common attack button
// share one tracked touch, and touches that begin while it is held are ignored.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/mainui/mainui_part.h"
#include "platform/scene/node.h"
#include "protocol/mainui_msg.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class MainuiSkillItem;
class MainuiSkillCommonItem;
class HuiChengSkillItem;
class MainUiIcon;
class ProgressBar;
class Alert;
class SceneObj;
class TouchLayout;
struct Touch;
enum class TouchEventType;
enum class SceneObjType;
enum class SelectType;
enum class GuajiType;

class MainuiSkillBar : public MainuiPart {
 public:
  // Pixels beyond the right edge at which the bar waits while the function layout shows.
  static constexpr int CLICK_MOVE_OFF = 500;
  static constexpr int ANGLE_INTERVAL = 35;
  static constexpr int CELL_COUNT = 8;
  static constexpr float IMG_POS_X = 400, IMG_POS_Y = 50;
  static constexpr int range = 1;  // tiles from the treasure spot that allow the dig
  static constexpr float kRadius = 120;
  static constexpr float kMainY = 8;
  static constexpr float kSecondY = 11;
  static constexpr int kMainZ = 10;
  static constexpr int kSecondZ = 9;
  static constexpr float kCommonCellSize = 170;
  static constexpr float min_angle = -(CELL_COUNT - 3) * ANGLE_INTERVAL;
  static constexpr float max_angle = 0;
  static constexpr float kTapDegrees = 3;
  static constexpr float kSwipeMoved = 20, kSwipe = 30;
  static constexpr int kXfIndex1 = 10001, kXfIndex2 = 10002;

  explicit MainuiSkillBar(MainuiView* view);
  ~MainuiSkillBar() override;

  void Init(MainuiMultiLayout& root) override;
  // Both layers to the right edge less the right notch offset in the normal layout, else
  // CLICK_MOVE_OFF beyond it.
  void RefreshAdaptNotchPos(bool is_normal_view) override;

  // Stops the main layer's running actions and returns it (the layout swap slides it).
  virtual MainuiMultiLayout* GetNeedAnimUiLayout();
  virtual int GetClickOff() const { return CLICK_MOVE_OFF; }
  virtual void SetVisible(bool visible);        // the main layer
  virtual void SetSkillOtherBar(bool visible);  // the second layer

  // ---- wheel ----
  virtual void UpdateXinfaSkill();
  virtual void HandleSkillSilence(bool is_silence);
  // Guide nodes: "AutoFightBtn", "SkillIcon" (the common attack's texture layer),
  // "TreasureHuntingGoTo" (the panel's teleport button), "HuaSheAnnex"; any other name none.
  virtual std::pair<Node*, bool> OnGetUiNode(const std::string& node_name);
  virtual void SkillRemindGroupChange(const std::string& /*group_name*/, int /*num*/) {}
  // A tap on the first wheel cell holding the skill; nothing when none does.
  void ClickSkillById(int skill_id);
  // -1 refused, failed or deferred; 0 cast; 1 auto-cast on; 2 auto-cast off.
  int OnUseSkill(int skill_id);
  void OnSkillBarChange();
  void OnInitSkillList();
  void OnAreaSkillIdChange(int skill_id);
  void UpdatePos();
  void FlushSkillCd();
  void CanFlushSkillCd();
  void SetXinfaSkillCD();
  void OnMainRoleUseSkill(int skill_id);
  void OnItemChange(int item_id);

  // ---- fighting buttons ----
  virtual void ActAutoFightRemindEffect();
  virtual void CancelAutoFightRemindEffect();
  virtual void OnClickAutoFight();
  virtual void FlushRideState();
  virtual void FlushTransfromState();
  virtual void UpdateHeJiSkillIconState();
  virtual void OnSceneChangeComplete();
  void OnGuajiTypeChange(GuajiType guaji_type);
  void OnChangeAutoFightEffect(bool is_visible);
  void OnClickChooseEnemy();
  // The ride button: gets off while riding, else on.
  void OnClickRide();
  void OnClickCommonCell();
  void UpdateHeJiSkill();
  void OnClickUseAngerSkill(int skill_id);
  void ShowHeJiGuide();
  void FlushSkillImgType(int skill_id);
  void RefreshEnergyBall(bool is_only_visible = false);
  void UpdateHpTail(std::optional<float> percent);
  void OnClickEnergyBall();
  SceneObj* SelectObj(SceneObjType obj_type, SelectType select_type);

  // ---- feature buttons ----
  // sceneId 0 hides the dig panel.
  virtual void SetUseTreasureMapInfo(const TreasureMapInfo& info);
  virtual void StartUseTreasureMap();
  virtual void FlushBossBounty();
  virtual void UpdateGiftTip();
  virtual void SetFubenShieldVisibleTwo(bool is_visible);
  void SetHuiChengCellVisible(bool visible);
  void StartHuiChengProg();
  void SetCarryOutCdTime(double seconds);
  void SetHuaShenCellVisible(bool visible);
  void SetAnnexCdTime(double seconds);
  void SetHuaShenLv(int lv);
  void SetZhanlingVisible(bool visible);
  void SetZhanlingCdTime(double seconds);
  void OnClickZhClose();
  void OnClickZhGo();
  void OnClickZhGoTz();
  void OnTouchHuiChengCell();
  void OnTouchHuaShenCell();
  void OnTouchHuaShenCellTwo();
  void OnTouchZhanlingCell();
  // (first-charge skill icon, its background icon)
  std::pair<MainUiIcon*, MainUiIcon*> GetSkillIcon() const;

  // ---- readers ----
  MainuiMultiLayout* mt_layout_skill() const { return mt_layout_skill_.get(); }
  MainuiMultiLayout* shelter_layout() const { return shelter_layout_.get(); }
  MainuiMultiLayout* zh_layout() const { return zh_layout_.get(); }
  float GetAngle() const { return angle_; }
  void SetAngle(float a) { angle_ = a; }
  MainuiSkillItem* GetCell(int i) const;  // 1 to 8
  MainuiSkillItem* GetXfCell(int i) const;  // 1 or 2
  MainuiSkillCommonItem* GetCommonCell() const { return common_cell_.get(); }
  HuiChengSkillItem* GetHuiChengCell() const { return hui_cheng_cell_.get(); }
  HuiChengSkillItem* GetHuaShenCell() const { return hua_shen_cell_.get(); }
  HuiChengSkillItem* GetZhanlingCell() const { return zhanling_cell_.get(); }
  Node* GetAutoFightBtn() const { return auto_fight_btn_.get(); }
  Node* GetAutoFightEffect() const { return auto_fight_effect_.get(); }
  Node* GetChooseEnemyBtn() const { return choose_emy_btn_.get(); }
  Node* GetRideBtn() const { return ride_btn_.get(); }
  Node* GetTransformBtn() const { return transform_btn_.get(); }
  Node* GetHeJiIcon() const { return heji_icon_.get(); }
  Node* GetHeJiSweep() const { return heji_sweep_.get(); }
  Node* GetHeJiReady() const { return heji_ready_.get(); }
  Node* GetHeJiLock() const { return heji_lock_.get(); }
  Node* GetHeJiSilence() const { return heji_silence_.get(); }
  Node* GetHeJiGuide() const { return heji_guide_.get(); }
  Node* GetHeJiBanner() const { return heji_banner_.get(); }
  std::optional<double> GetHeJiCdEndTime() const { return hejiSkillCdEndTime; }
  MainuiMultiLayout* GetEnergyBall() const { return energy_ball_.get(); }
  Node* GetEnergyLock() const { return energy_lock_.get(); }
  Node* GetEnergyGlow() const { return energy_glow_.get(); }
  ProgressBar* GetEnergyProg() const { return energy_prog_.get(); }
  Node* GetHuiChengBar() const { return hc_bar_.get(); }
  Node* GetHuiChengBarBg() const { return hc_bar_bg_.get(); }
  ProgressBar* GetHuiChengProg() const { return hc_prog_.get(); }
  Node* GetAnnexIcon() const { return annex_icon_.get(); }
  Node* GetHuaShenLvText() const { return hua_shen_lv_.get(); }
  Node* GetGiftTipBtn() const { return gift_tip_btn_.get(); }
  MainUiIcon* GetBossBountyIcon() const { return boss_bounty_icon_.get(); }
  Node* GetZhGoBtn() const { return zh_go_btn_.get(); }
  Node* GetZhTzBtn() const { return zh_tz_btn_.get(); }
  Node* GetZhCloseBtn() const { return zh_close_btn_.get(); }
  Node* GetZhSceneName() const { return zh_scene_name_.get(); }
  Node* GetZhPos() const { return zh_pos_.get(); }
  Node* GetDigBar() const { return dig_bar_.get(); }
  const std::optional<TreasureMapInfo>& GetCellInfo() const { return cellInfo; }
  Alert* GetTzAlert() const { return tz_alert_.get(); }
  Alert* GetDigAlert() const { return dig_alert_.get(); }
  bool IsTouchTracked() const { return touch_id_.has_value(); }

 protected:
  void OnTouchSkillCell(MainuiSkillItem* cell, TouchEventType event_type, const Touch& touch);
  void OnTouchCommonCell(TouchEventType event_type, const Touch& touch);
  void OnClickSkillCell(MainuiSkillItem* cell);
  int ChangeSkillGuaJiState(int skill_id, const std::string& name);
  void CreateFightButtons();
  void CreateHeJiBall();
  void CreateEnergyBall();
  void CreateFeatureButtons();
  void CreateTreasurePanel();
  void SetHuiChengVisible(bool visible);
  void LoadingBarComplete();
  bool InTreasureReach() const;
  void StopDig();
  void ConfirmDig();
  void SendWabaoFly();
  void Snap();
  Vec2 LocalPoint(const Touch& touch) const;

  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> mt_layout_skill_;
  std::unique_ptr<MainuiMultiLayout> shelter_layout_;
  std::unique_ptr<MainuiMultiLayout> zh_layout_;
  std::unique_ptr<MainuiMultiLayout> img_layout_;
  NodeRef rotation_layout_;

  float angle_ = 0;
  std::array<std::unique_ptr<MainuiSkillItem>, CELL_COUNT> cell_list_;
  std::array<std::unique_ptr<MainuiSkillItem>, 2> xf_cell_list_;
  std::unique_ptr<MainuiSkillCommonItem> common_cell_;

  // The shared tracked touch.
  std::optional<int> touch_id_;
  Vec2 touch_began_point_;
  float began_x_ = 0, began_y_ = 0, began_angle_ = 0;
  bool is_touch_moved_ = false;

  // Fighting buttons.
  NodeRef auto_fight_btn_, auto_fight_effect_, choose_emy_btn_, ride_btn_, transform_btn_;
  std::unique_ptr<MainuiMultiLayout> heji_layout_;
  NodeRef heji_icon_, heji_lock_, heji_silence_, heji_sweep_, heji_ready_, heji_guide_, heji_banner_;
  int heji_skill_id_ = 0;
  std::optional<double> hejiSkillCdEndTime;
  std::unordered_map<int, std::unordered_set<int64_t>> select_obj_group_list;
  std::unique_ptr<MainuiMultiLayout> energy_ball_;
  NodeRef energy_fill_, energy_lock_, energy_flow_, energy_tail_, energy_glow_;
  std::unique_ptr<ProgressBar> energy_prog_;

  // Feature buttons.
  std::unique_ptr<HuiChengSkillItem> hui_cheng_cell_, hua_shen_cell_, zhanling_cell_;
  NodeRef hc_bar_bg_, hc_bar_, annex_icon_, hua_shen_lv_, gift_tip_btn_;
  std::unique_ptr<ProgressBar> hc_prog_;
  std::unique_ptr<MainUiIcon> boss_bounty_icon_, first_charge_icon_, first_charge_bg_;
  NodeRef zh_go_btn_, zh_tz_btn_, zh_close_btn_, zh_scene_name_, zh_pos_, dig_bar_, dig_fill_;
  std::optional<TreasureMapInfo> cellInfo;
  std::unique_ptr<Alert> tz_alert_, dig_alert_;
  ScopedQuest dig_check_;
  std::unique_ptr<ProgressBar> dig_prog_;
  bool isShowOtherIcon = true;

  std::vector<ScopedEvent> events_;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                     std::optional<int>)>>
      item_cb_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};
