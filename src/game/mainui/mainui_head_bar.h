#pragma once
// MainuiHeadBar: the HUD part in the upper left and along the top: the main role's head (portrait
// and frame, level, power, HP and inner-power bars), the VIP and offer entries around it, the
// buff button with its panel, the attack-mode button with its selector, the relive-ring
// countdown and the GM button; and, at the top of the screen, the selected target's head (a
// role or a boss) and the cross camp battle's two-boss panel. Created third.
//
// Four areas, each a three-layer bundle: the main-role upper area (the head and its buttons; its
// effect layer holds the buff panel, the selector and the HP effects), the main-role lower area
// over it (VIP icon, free-VIP card, lucky-star entry), the target area and the right target area.
//
// The class is split by concern: mainui_head_bar.cpp (construction, subscriptions, the HUD part
// protocol, the main role's head), mainui_head_bar_target.cpp (target heads, two-boss panel),
// mainui_head_bar_buff.cpp (buff panel), mainui_head_bar_mode.cpp (attack mode, relive ring, GM
// button) and mainui_head_bar_vip.cpp (VIP and offer entries).
//
// Every subscription is made once in the constructor and undone by the destructor; timers are
// held as handles and cancelled with the part.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/mainui/mainui_part.h"
#include "runtime/event_system.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class Alert;
class AnimateSprite;
class BubbleBoard;
class ImageView;
class Label;
class LoadingBar;
class Node;
class NumberBar;
class RoleHeadCell;
struct Touch;

// One cell of the buff panel: the icon of a buff group's first buff.
class MainuiBuffRender : public BaseRender {
 public:
  static constexpr float Size = 44;
  static constexpr int ColCount = 4;
  MainuiBuffRender();
  void SetGroup(std::vector<BuffVo> group);
  const std::vector<BuffVo>& GetGroup() const { return group_; }
  ImageView* Icon() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<BuffVo> group_;
  NodeRef icon_;
};

// One row of the attack-mode selector.
class MainuiAtkModeRender : public BaseRender {
 public:
  MainuiAtkModeRender() = default;
  void Create(float w, float h, int atk_mode, std::string desc);
  int GetAtkMode() const { return atk_mode; }
  bool CanSelect() const { return true; }

  int atk_mode = 0;
  std::string desc;
  float width = 0;
  float height = 0;

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
};

class MainuiHeadBar : public MainuiPart {
 public:
  static constexpr float kHeadSize = 100;
  // Guide node names the head bar answers.
  static constexpr const char* kRoleIcon = "RoleIcon";
  static constexpr const char* kMainuiVipFree = "MainuiVipFree";
  // Attack modes offered by the selector, in this order.
  static constexpr int kAtkModes[] = {0, 1, 2, 4, 6};
  static constexpr int ATTACK_MODE_PEACE = 0;
  static constexpr int kProtectBuffType = 93;  // new-player protection
  static constexpr float kBarWidth = 330, kBarHeight = 23;
  static constexpr double kLagStep = 0.03;

  explicit MainuiHeadBar(MainuiView* view);
  ~MainuiHeadBar() override;

  // ---- HUD part protocol ----
  void Init(MainuiMultiLayout& root) override;
  void SimplifyMode(bool is_record) override;
  void ResetShowState() override;
  void SetForceHideView(bool force_hide) override;
  void RefreshAdaptNotchPos(bool is_normal_view) override;
  virtual std::pair<Node*, bool> OnGetUiNode(const std::string& node_name);
  void DeleteMe();

  // ---- main role's head ----
  virtual void SetClickHeadCallback(std::function<void()> callback) { click_head_callback = std::move(callback); }
  virtual void SetMainRoleLevel(int64_t level);
  virtual void SetMainRoleCapability(uint64_t power);
  virtual void SetMainRoleHp(int64_t hp, int64_t max_hp);
  virtual void SetMainRoleNg(int64_t value, int64_t max);
  virtual void SetMainRoleMp(int64_t /*mp*/, int64_t /*max_mp*/) {}
  virtual void SetMainRoleName(const std::string& /*name*/) {}
  virtual void UpdateMainRoleAvatar();
  void CancelMainRoleAvatar();
  void ChangeMainRoleIcon();
  // The main role's head background (the view hands it to guides).
  virtual Node* GetMainRoleBtn() const;
  ImageView* HeadImg() const;
  void PlayLowHpTipEffect();
  void StopLowHpTipEffect();
  void PlayAddHpEffect();

  // ---- target heads ----
  void OnSelectObj(SceneObj* target, const std::string& select_type);
  static void SendToServerCancelSelectObj();
  void OnObjDead(SceneObj* obj);
  void OnObjDel(SceneObj* obj);
  void OnHeadbarSceneChangeComplete();
  void OnObjAttrChange(SceneObj* obj);
  void ShowOtherRoleHead(SceneObj* target);
  void SetOtherRoleHP(int64_t hp, int64_t max_hp);
  void SetOtherRoleMp(int64_t /*mp*/, int64_t /*max_mp*/) {}
  void ShowMonsterHead(SceneObj* target);
  void SetMonsterHP(int64_t hp, int64_t max_hp, bool is_start);
  void SetBossOwnerName(const std::string& name, SceneObj* target);
  void SetOtherOwner(SceneObj* target);
  void ShowMonsterBubbleBoard();
  void HideMonsterBubbleBoard();
  virtual void SetBossLayoutVisible(bool visible);
  bool IsShowMonster() const;
  void FlushTwoMonsterLayout();
  virtual void SetFubenShieldVisibleTwo(bool is_visible);
  void OnClickGuildHelp();

  // ---- buff panel ----
  void OnClickBuff();
  void OnFlushBuffLayout(std::optional<OBJ_ATTR> key = std::nullopt);
  void OnObjBuffChange(SceneObj* obj);
  void OnFlushBuffBar();
  void OnTouchBuffLayout(int event_type, Vec2 world_point);
  void ShowBuffNumber() {}

  // ---- attack mode, relive ring, GM button ----
  void OnClickAttackMode();
  void OnSelectAttackMode(MainuiAtkModeRender* row);
  virtual void SetAttackMode(int atk_mode);
  void FlushAttackSelectState();
  virtual void UpdateReliveRingCDLabel(int cd_time);
  void ReliveRingCDTimer();
  void OnClickGm();

  // ---- VIP and offer entries ----
  virtual void flushVip();
  void SetVipVisible(std::optional<bool> b);
  void FulshFreeVip();
  void SetFreeVipShow(std::optional<bool> b);
  void SetSuperStarVisible(std::optional<bool> b = std::nullopt);
  virtual void OnRefreshChargeFirst();
  void SetFirstChargeVisible(bool b);
  void SetFirstChargeEffect(int effect_id);
  void RemoveFirstChareEffect();
  void SetFirstChargeCircle(int effect_id);
  void RemoveFirstChareCircle();
  void SetFirstChargeEveryDayOnceCircle(int effect_id);
  void RemoveEveryDayOnceCircle();
  void SetVipEffect(int effect_id);
  void RemoveVipEffect();
  void SetSuperLuckyStarEffect(int effect_id);
  void RemoveSuperLuckyEffect();
  void UpdataFreeIcon();
  virtual void UpdateGuideIconPos();
  virtual void HeadbarRemindGroupChange(const std::string& group_name, int num);
  void OnRoleOtherAttrChange(OTHER_OBJ_ATTR key, int64_t value, int64_t old_value);
  void RecordShowMenu();
  virtual void SetFubenShieldVisibleThree(bool is_visible);
  virtual void SetMonthCardVisible(bool /*is_visible*/, bool /*isAction*/) {}
  // The per-device key of the first-recharge tip counter of this role.
  static std::string ChargeTipKey();

  // ---- readers ----
  MainuiMultiLayout* mainrole_area() const { return mt_layout_mainrole.get(); }
  MainuiMultiLayout* mainrole_bottom_area() const { return mt_layout_mainrole_bottom.get(); }
  MainuiMultiLayout* target_area() const { return mt_layout_target.get(); }
  MainuiMultiLayout* right_target_area() const { return mt_layout_right_target.get(); }
  Label* LevelLabel() const;
  Label* HpText() const;
  Label* NgText() const;
  LoadingBar* HpBar() const;
  LoadingBar* NgBar() const;
  ImageView* HeadFrame() const;
  NumberBar* PowerNumber() const { return number_zhanli.get(); }
  AnimateSprite* LowHpEffect() const;
  AnimateSprite* AddHpEffect() const;
  SceneObj* GetTarget() const;
  MainuiMultiLayout* OtherRoleHead() const { return mt_layout_otherrole.get(); }
  MainuiMultiLayout* MonsterHead() const { return mt_layout_monster.get(); }
  MainuiMultiLayout* CampPanel() const { return mt_layout_camp.get(); }
  RoleHeadCell* OtherRoleCell() const { return otherrole_head.get(); }
  Node* MonsterWidget(const std::string& name) const;
  Node* OtherRoleWidget(const std::string& name) const;
  Node* CampWidget(int row, const std::string& name) const;
  Alert* ModeAlert() const { return mode_alert.get(); }
  BubbleBoard* MonsterBubble() const { return monster_tip_bubble.get(); }
  Layout* BuffPanel() const;
  const std::vector<std::unique_ptr<MainuiBuffRender>>& BuffCells() const { return buff_item_list; }
  MainuiBuffRender* CurBuffCell() const { return cur_buff_item; }
  Node* BuffButton() const;
  Node* AtkModeButton() const;
  Layout* AtkModePanel() const;
  const std::map<int, std::unique_ptr<MainuiAtkModeRender>>& AtkModeRows() const { return atk_mode_item_list; }
  Label* ReliveRingLabel() const;
  bool IsReliveRingRunning() const { return relive_cd_timer != 0; }
  Node* GmButton() const;
  Node* VipIcon() const;
  Node* VipCard() const;
  Node* SuperLuckyStar() const;
  Node* FirstCharge() const;
  AnimateSprite* EntryEffect(const std::string& field) const;
  Node* RemindMark(const std::string& group) const;
  Node* VipCardMark() const { return icon_effect.get(); }
  Node* VipCardDayMark() const { return svip_effect.get(); }
  int atk_mode_value() const { return atk_mode; }
  double oldPerCent_value() const { return oldPerCent.value_or(-1); }

 protected:
  void OnClickHead();
  void OnRecvMainRoleInfo();
  // The hooks through which features below the HUD reach the head bar.
  void InstallHooks();
  void RemoveHooks();
  void BuildMainRoleHead();
  void BuildTargetHeads();
  void BuildVipEntries();
  void BuildBuffButton();
  void BuildAtkModeButton();
  // A drop-down panel of the size given under a head-bar button, on the main-role effect layer at
  // z, with a screen-wide layer behind it whose tap hides it again; nullptr before the button.
  Layout* MakeDropPanel(Node* btn, float w, float h, int z, Layout* (MainuiHeadBar::*find)() const);
  void StopLag();
  void DrawLag(LoadingBar* bar, double value);
  AnimateSprite* PlayEntryEffect(NodeRef& slot, Node* owner, int effect_id, int z);
  static void RemoveEntryEffect(NodeRef& slot);

  MainuiView* view_;
  std::function<void()> click_head_callback;

  // Areas.
  std::unique_ptr<MainuiMultiLayout> mt_layout_mainrole;
  std::unique_ptr<MainuiMultiLayout> mt_layout_mainrole_bottom;
  std::unique_ptr<MainuiMultiLayout> mt_layout_target;
  std::unique_ptr<MainuiMultiLayout> mt_layout_right_target;

  // Main role's head.
  NodeRef img_head_bg, img_mainrole_head, img_mainrole_zs, label_mainrole_level;
  std::unique_ptr<NumberBar> number_zhanli;
  NodeRef mainrole_hpbar, mainrole_text_hp, mainrole_ngbar, mainrole_text_ng;
  uint64_t last_capability = 0;
  QuestHandle capability_timer = 0;
  std::unique_ptr<Alert> mode_alert;
  NodeRef low_hp_tip_effect, add_hp_effect;
  bool is_lowhp_tiping = false;

  // Target heads.
  std::optional<int64_t> target_obj;  // object id of the tracked target
  std::optional<int64_t> monsterTarget;
  int monster_target_monster_id = 0;
  bool bIsNormalVisible = false;
  std::optional<double> oldPerCent;
  std::unique_ptr<BubbleBoard> monster_tip_bubble;
  std::unique_ptr<MainuiMultiLayout> mt_layout_otherrole, mt_layout_monster, mt_layout_camp;
  std::unique_ptr<MainuiMultiLayout> mt_layout_camp1, mt_layout_camp2;
  std::unique_ptr<RoleHeadCell> otherrole_head;
  std::map<std::string, NodeRef> monster_nodes_, otherrole_nodes_, camp_nodes_[2];
  QuestHandle lag_timer_ = 0;
  QuestHandle guild_arrow_timer_ = 0;

  // Buff panel.
  NodeRef btn_buff, layout_buff, img_buff_bg;
  std::vector<std::unique_ptr<MainuiBuffRender>> buff_item_list;
  MainuiBuffRender* cur_buff_item = nullptr;

  // Attack mode, relive ring, GM.
  int atk_mode = 0;
  NodeRef btn_atk_mode, layout_atk_mode;
  std::map<int, std::unique_ptr<MainuiAtkModeRender>> atk_mode_item_list;
  int cd_time = 0;
  QuestHandle relive_cd_timer = 0;
  NodeRef label_fuhuo_cd, btn_gm;

  // VIP and offer entries.
  NodeRef img_vip_bag, vip_card, superLuckyStar_layout, first_charge_layout;
  NodeRef vipEffect, firstChargeEffect, superLuckyStarEffect, firstChargeCircle, EveryDayOnceCircle;
  std::map<std::string, NodeRef> remind_flag_list;
  NodeRef icon_effect, svip_effect;
  std::optional<bool> bfree_vip, bVip_Bag, bsuperLuckyStar_layout;

  std::vector<ScopedEvent> events_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
  bool deleted_ = false;
};
