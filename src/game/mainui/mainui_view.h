#pragma once
// MainuiView: the main HUD, one full-screen window under every other window while the role is
// in the world. It builds no layout file: it creates the seven HUD parts (each building its own
// widgets on layer nodes under the root layer node) and is the one place that drives them. It
// routes the keyed flushes that features send to ViewName::MainUi, fans reminder-group and role
// attribute changes out to the parts, switches between the full and the simplified state (the
// simplify button, story scenes, the second shield), swaps between the normal layout (skill
// wheel on screen) and the function layout (function icons on screen), and answers guide
// lookups. It also owns the overlays: the crisis red screen, the login banner, the gather bar.
//
// Before the HUD is built (LoadCallBack) the parts do not exist: every operation that needs a
// part does nothing then, and flushes wait in the window base until the HUD is shown.
//
// Files: mainui_view.cpp (building, flushes, fan-outs, simplified state, guides, notch),
// mainui_view_layout.cpp (layout swap and shields), mainui_view_overlays.cpp (overlays).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_near.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_task.h"
#include "runtime/models/role_data.h"

class GatherBar;
class ImageView;

// Seconds of a menu show or hide.
inline constexpr double PLAY_TIME = 0.3;

// NORMAL_VIEW: the skill wheel on screen, the function icons beyond the right edge.
// FUNCTION_VIEW: the function icons on screen, the skill wheel off to the right, the chat bar
// below the bottom edge.
enum class MainuiViewType { NORMAL_VIEW, FUNCTION_VIEW };

// How the view makes its seven parts, in creation order. Tests replace entries with recording
// fakes (subclasses of the part classes).
struct MainuiPartFactories {
  std::function<std::unique_ptr<MainuiSkillBar>(MainuiView*)> skillbar;
  std::function<std::unique_ptr<MainUiIconbar>(MainuiView*)> iconbar;
  std::function<std::unique_ptr<MainuiHeadBar>(MainuiView*)> headbar;
  std::function<std::unique_ptr<MainuiSmallParts>(MainuiView*)> smallparts;
  std::function<std::unique_ptr<MainuiChat>(MainuiView*)> chat;
  std::function<std::unique_ptr<MainuiTask>(MainuiView*)> task;
  std::function<std::unique_ptr<MainuiNear>(MainuiView*)> near;
  // The real parts.
  static MainuiPartFactories Default();
};

class MainuiView : public XuiBaseView {
 public:
  static constexpr int kZOrder = -2;
  static constexpr int kJingjianZ = 20;
  static constexpr float kJingjianPressScale = 1.05f;
  static constexpr Size kJingjianSize{60, 60};
  static constexpr int kCrisisZ = 99999;
  static constexpr double kSwapTime = 0.2;
  static constexpr float kChatNormalY = 8;
  static constexpr float kChatFunctionY = -292;
  static constexpr float kChatSideGap = 35;
  static constexpr Size kBannerSize{300, 100};
  static constexpr float kBannerTop = 85;
  static constexpr double kBannerSlide = 0.5;
  static constexpr int kStoreLevel = 250;
  // The initial attributes, applied as changes at the first opening and at main-role information.
  static constexpr OBJ_ATTR kInitialAttrs[] = {OBJ_ATTR::ACTOR_TRANFER_JOB, OBJ_ATTR::CREATURE_LEVEL,
                                               OBJ_ATTR::ACTOR_BATTLE_POWER, OBJ_ATTR::CREATURE_HP,
                                               OBJ_ATTR::ACTOR_EXP_L};

  // The factories the next view takes (read at construction).
  static MainuiPartFactories& PartFactories();

  MainuiView();
  ~MainuiView() override;

  // ---- parts ----
  MainuiSkillBar* GetSkillbar() const { return mainui_skillbar; }
  MainUiIconbar* GetIconbar() const { return mainui_iconbar; }
  MainuiHeadBar* GetHeadbar() const { return mainui_headbar; }
  MainuiSmallParts* GetSmallparts() const { return mainui_smallparts; }
  MainuiChat* GetChat() const { return mainui_chat; }
  MainuiTask* GetTask() const { return mainui_task; }
  MainuiNear* GetNear() const { return mainui_near; }
  GatherBar* GetGatherBar() const { return gather_bar.get(); }
  MainuiMultiLayout* GetRootLayout() const { return mt_layout_root.get(); }
  Node* GetHeadbarBtn() const { return mainui_headbar ? mainui_headbar->GetMainRoleBtn() : nullptr; }
  const std::vector<MainuiPart*>& GetPartList() const { return mainui_part_list; }
  Node* GetJingjianBtn() const { return jingjian_btn.get(); }
  bool IsBuilt() const { return mt_layout_root != nullptr; }

  // ---- simplified state and menu ----
  bool GetSimplifyMode() const { return simplify_mode; }
  bool IsStoryScene() const { return mainui_story_scene; }
  void OnClickJingjian();
  void ShowMenu();
  void HideMenu();
  void ChangeShowState(bool show_menu);
  bool GetMenuIsShow() const { return show_menu; }
  bool GetMenuStatus() const { return show_menu; }
  bool IsActioning() const { return is_actioning; }

  // ---- layout swap and shields (mainui_view_layout.cpp) ----
  void OnClickChangeMainuiView();
  void ShowMainuiNormalView();
  void SetFunctionVisible(bool show_function);
  MainuiViewType GetLayoutCurType() const { return cur_view_type; }
  MainuiViewType GetLayoutCurTypeMove() const { return IsMoveType.value_or(MainuiViewType::NORMAL_VIEW); }
  void SetHideChatBtn();
  // The task tracker is visible unless a window of Config.LeftView is open; its arguments are
  // not used, the state is re-derived every time.
  void SetFubenShieldVisible();
  void SetFubenShieldVisibleTwo(bool is_visible);
  void SetFubenShieldVisibleThree(bool is_visible);
  void SetMapLayoutVisble(bool is_visible);
  void setFreePanelHide(bool is_visible);
  void CloseTipsView();

  // ---- guides and notch ----
  // The first of the icon bar, the skill bar, the chat bar and the head bar that knows the
  // name answers, with its own second value.
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;
  std::pair<Node*, bool> OnGetUiListNode(const std::string& node_name, const ViewValue& param) override;
  void RefreshAdaptNotchPos() override;
  // Closing every window leaves the HUD open.
  bool IsKeepOnCloseAll() const override { return true; }

  // ---- overlays (mainui_view_overlays.cpp) ----
  // Shows the gather bar for that many seconds (by default the current gather's remaining
  // time), or closes it.
  void SetGatherBarTime(std::optional<double> seconds = std::nullopt);
  void ShowCrisisRemind(bool show);
  void RefreshShowCrisisRemind();
  // Plays the next queued login banner unless one is playing.
  void ShowLoginEffect();
  void JumpToStore();
  bool IsShowCrisis() const { return iSShowCrisis; }
  ImageView* GetCrisisImg() const;
  Node* GetLoginBanner() const { return show_le_layout.get(); }
  bool IsLoginBannerPlaying() const;

  // ---- fan-outs ----
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value);
  void RemindGroupChange(const std::string& group_name, int num);
  void OnSceneChangeComplete(int old_scene_type, int new_scene_type, int old_scene_id);
  void ApplyInitialAttrs();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  struct SwapPlace {
    float skill_x, func_x, chat_x, chat_y;
  };
  SwapPlace PlaceOf(MainuiViewType type) const;
  void MoveTo(MainuiViewType type);
  void RecordMoveType();
  template <class Fn>
  void EachPart(Fn&& fn) {
    for (MainuiPart* p : mainui_part_list) fn(*p);
  }
  void EnterSimplified();
  void LeaveSimplified();
  void DeleteParts();
  void BuildLoginBanner();
  void FillLoginBanner(const struct LoginEffectInfo& rec);
  void OnBannerArrived(int effect_id);
  void OnBannerEffectStopped();

  MainuiPartFactories factories_;
  std::vector<std::unique_ptr<MainuiPart>> owned_parts_;
  std::vector<MainuiPart*> mainui_part_list;
  MainuiSkillBar* mainui_skillbar = nullptr;
  MainUiIconbar* mainui_iconbar = nullptr;
  MainuiHeadBar* mainui_headbar = nullptr;
  MainuiSmallParts* mainui_smallparts = nullptr;
  MainuiChat* mainui_chat = nullptr;
  MainuiTask* mainui_task = nullptr;
  MainuiNear* mainui_near = nullptr;
  std::unique_ptr<MainuiMultiLayout> mt_layout_root;
  std::unique_ptr<GatherBar> gather_bar;
  NodeRef jingjian_btn;

  bool simplify_mode = false;
  bool mainui_story_scene = false;
  bool show_menu = false;
  bool is_actioning = false;
  std::vector<ScopedQuest> menu_timers_;
  MainuiViewType cur_view_type = MainuiViewType::NORMAL_VIEW;
  std::optional<MainuiViewType> IsMoveType;
  ScopedQuest moveDelayTimer;
  float screen_w = 0, screen_h = 0;

  bool iSShowCrisis = false;
  NodeRef crisisImg;
  NodeRef show_le_layout;
  NodeRef show_le_frame, show_name, show_le_nb, show_le_head, show_le_effect;
  std::unique_ptr<class NumberBar> le_number_;

  bool opened_once_ = false;
  bool initial_pending_ = false;  // opened before it was built: apply once built
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  RoleData* attr_owner_ = nullptr;
  ScopedEvent remind_group_event_, main_role_event_, view_off_event_, scene_change_event_;
};
