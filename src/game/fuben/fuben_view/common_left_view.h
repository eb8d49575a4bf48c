#pragma once
// CommonLeftView: the generic side panel the server drives in dungeons and activity scenes; it draws
// the shared side-panel record of the dungeon model with its view type's row: title, description
// template, remaining-time row, rules button and the record's extra image, its one or two buttons
// (with the client's own actions and confirmations some view types put in front of the server's
// button event), the award cells with their two stamps, and the skill buttons with their
// cooldown sweep, which the practice dungeon also fires by itself under auto-battle. Its layout
// shows once its nodes have loaded. The type-specific modes are steps of the refresh that come
// with their own work.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "base/loose_value.h"
#include "config/core/keyed_rows.h"
#include "config/core/loose_row.h"
#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class Alert;
class CommonRank;
class Label;
class ListView;
class NumberBar;
class ImageView;
class RichText;
struct SCFactionBattleList;
struct SCShengYuRanking;
struct SCXLHJRankList;
class ProgressTimer;
class SceneObj;
struct RichRun;

// The award cell of the side panels: an item cell on the common cell background that shows no
// selection.
class LeftCellRender : public BaseCell {
 public:
  LeftCellRender();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
};

// The walk a side panel's client action orders: to tile (x, y) of the scene within range 1,
// talking to the NPC on arrival when an NPC id above 0 is given. The end action is set before the
// walk is ordered, since a role already in range arrives within the order itself.
// The side panels' notch adaptation: the root's x in the 1136-wide design space, computed once
// per panel into real_x, plus the left notch offset at every call. With at_left_edge the first
// call also gives the root the design's size (TakeDesignSize).
namespace LeftViewNotch {
void Apply(Node* root, std::optional<float>& real_x, bool at_left_edge = true);
// A side panel's layout stands in the screen's points of the 1136 x 640 design: its x 0 is the
// screen's left edge, where the task panel it replaces stands. The window base sizes a root to
// its layout's extent and centres it on the screen, which would put a 290-wide panel in the
// middle of the screen, under the HUD's icon rows; the root, centred, takes at least the
// design's size instead, so that its origin is the screen's lower left corner.
void TakeDesignSize(Node* root);
}  // namespace LeftViewNotch

namespace LeftViewWalk {
void WalkTo(int scene_id, int x, int y, int npc_id = 0);

// The client action a panel row gives button `index` (clickBtnClient), by its first element:
// "findPath" walks to (third, fourth) in the scene of the second (-1: the current one);
// "findPathList" walks, within the current scene, to each entry of the list that names the
// current scene, in order (the last stays pending); "openView" only names its view in *view.
// Both walks end on the NPC of the fifth element when it is above 0.
enum class ClientAction { None, Walk, WalkList, OpenView, Other };
ClientAction RunClientAction(const KeyedRows<int32_t, LooseRow>& actions, int index, std::string* view);
}  // namespace LeftViewWalk

struct CommonLeftViewData;
struct CommonLeftViewRow;

// The side panels' exit buttons by the row's labels: btn_1_1 alone for one label, the pair
// btn_2_1 and btn_2_2 for two, none for none or more; btn_1_1 and btn_2_1 carry the first label,
// btn_2_2 the second.
namespace LeftViewButtons {
void Show(XuiBaseView& view, const CommonLeftViewRow& row);
}  // namespace LeftViewButtons

// A fodder cell of the baby-home field at position i: the count left, the fodder's icon and the
// selection background; a click on the icon makes i the model's selected fodder, and the
// highlight follows at the panel's next refresh.
class BabyCropsRender : public BaseRender {
 public:
  BabyCropsRender();
  Node* icon() const { return icon_; }
  Node* select_bg() const { return select_bg_; }
  Label* num() const { return num_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool is_select) override;
  void CreateSelectEffect() override {}

 private:
  ImageView* icon_ = nullptr;
  Node* select_bg_ = nullptr;
  Label* num_ = nullptr;
};

// A boss row of the god-demon description's second tab, at position i of the boss list: its
// data is the row template, filled with (i, name, level, status), the status the time left to
// the boss's refresh or the refreshed text. It redraws every second from its creation to its
// deletion; its links hunt the boss at the position they carry.
class RichCellRender : public BaseRender {
 public:
  RichCellRender();
  ~RichCellRender() override;
  // The row's text for the boss at `position` (1-based) of the god-demon boss list.
  static std::string RowText(std::string_view tmpl, int position);
  // Seconds to the boss's refresh: params[i + 3] of a god-demon record less the time since it
  // arrived; 0 without one.
  static int64_t TimeLeft(int position);
  RichText* rich() const { return rich_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  ScopedQuest timer_;
  RichText* rich_ = nullptr;
};

class CommonLeftView : public XuiBaseView {
 public:
  CommonLeftView();
  ~CommonLeftView() override;

  // The description template filled with the record's params: with n the row's paramList count,
  // for n from 1 to 11 the template's directives take params 1 to n in order (a text param
  // escaped, so it shows as text and never becomes markup; a missing param as 0); for any other
  // n the template stays as written. The one checked formatter fills it: a directive without a
  // fitting value stays as written.
  static std::string FormatDescribe(std::string_view tmpl, const LooseList& params, size_t param_count);
  // The row of a view type within 1 .. the number of rows of ViewConfig; null outside.
  static const CommonLeftViewRow* RowOf(int view_type);
  static constexpr size_t kMaxTemplateParams = 11;
  // The remaining-time line for `remaining` seconds: the camp-war scene's, the horse race's and
  // the gathering task's own texts, else the common one, which turns red below 120 s. The time
  // is the long duration text above an hour and the minutes-and-seconds clock at and below it.
  static std::string RemainTimeLine(int view_type, int64_t remaining, int scene_id);
  static constexpr int64_t kRedBelowSeconds = 120;
  // A link of the description: types 1 and 2 open the scene map; 3 is the tab mode's (it selects
  // tab 2 once the panel's tabs exist); every other type does nothing.
  void OnTaskCallBackHandle(int link_type);
  // The link type a description element carries: a button's type field, a link's first
  // parameter; 0 (no action) for anything that is not a whole number.
  static int LinkTypeOf(const RichRun& run);

  // The top countdown: shows `seconds` in the "boss_tip_" digits at once, then one less every
  // second, and hides the top layout when it reaches 0. A second call replaces a running one.
  void StartTopTimeLeft(int seconds);
  int GetTopTimeLeft() const { return showXybBoss; }
  std::string GetTopTimeText() const;

  // ---- scene modes (common_left_view_modes.cpp)
  // The god-demon step of the refresh: in the god-demon scene the template is cut at "|"; tab 1
  // fills the first part with each task row's colour, count text and award text, tab 2 empties it
  // and lists one boss row per boss. *applied tells whether the text is final.
  std::string UpdateDescrite(const std::string& tmpl, const CommonLeftViewData& record, bool* applied);
  // The tab buttons and the description link of type 3: select the tab and refresh.
  void OnTabClickHandler(int tab);
  // A boss link: the boss at `position` of the god-demon boss list is hunted when its scene has
  // a table; any other position does nothing.
  static void HuntGodDemonBoss(int position);
  ListView* GetBossList() const { return content_list.get(); }
  // The ticking descriptions: the refresh keeps the record and the raw template, moves the
  // scene's reference time, and registers the scene's drawing step at its first refresh there
  // (Fatal Island in its scene, the treasure grab anywhere); a 1 s timer draws the current
  // scene's step only.
  void FlushCommonTimeCallBack(std::shared_ptr<CommonLeftViewData> record, const std::string& tmpl);
  void CallBackTime();
  bool HasTickingStep(int scene_id) const { return time_call_bacl_list.count(scene_id) > 0; }
  // The drawing steps, `elapsed` seconds after the reference time.
  static std::string FatalIslandText(std::string_view tmpl, const LooseList& params, int64_t elapsed);
  static std::string GrabTreasureText(std::string_view tmpl, const LooseList& params, int64_t elapsed);
  // The fodder list of the baby-home fields: shown for those types, filled from the model's
  // fodder list with the model's selected position.
  void FlushFodderData(const CommonLeftViewData& record);
  ListView* GetFodderList() const { return fodder_list.get(); }
  // In the treasure-grab scene, with params[4] the seconds the treasure has been held: above 0 a
  // 1 s ticker draws the template with params 1 to 3 and the hold time left (the not-held text
  // once it has run out, which stops it); 0 or below stops it and draws the not-held text.
  void ReFlushMiBaoTime(std::shared_ptr<CommonLeftViewData> record, const std::string& tmpl);
  bool IsMiBaoTicking() const { return mibao_timer.pending(); }
  // The single button's row: the guild speed and treasure types put the remaining-time row
  // beside the button, every other type centres the button with the time row above it.
  void SetUIPos(const CommonLeftViewRow& row);

  // The panel refresh: nothing before the layout has loaded or for a record whose view type has
  // no row; else it keeps the record and redraws the description, title and remaining-time row.
  void OnFlushData();
  // Collapse or expand the info area (the arrow's click); survives refreshes, closes and releases.
  void ChangeViewVis();
  void OpenTips();
  // Re-applies the notch offset to the panel's x in design space (computed once per panel).
  void RefreshAdaptNotchPos() override;
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;
  void OpenView();
  void CloseAndSetVisible();

  // One tick of the remaining-time ticker (the timer calls it once a second).
  void UpdateRemainTimeText();

  // ---- buttons, awards and skills (common_left_view_actions.cpp)
  // A click on btn_1_1 or btn_2_1 (1) or btn_2_2 (2).
  void OnClickBtnHandler(int index);
  // A click on btn_skill_1 (1) or btn_skill_2 (2); only the practice dungeon reacts.
  void OnClickSkillBtn(int index);
  // The 0.01 s cooldown step of the practice dungeon's skill, with its automatic use.
  void UpdateSkilCD();
  static constexpr double kSkillCdStep = 0.01;
  static constexpr int kPracticeGuideId = 23;
  // The award cells' x by their count.
  static float AwardListX(size_t cells);
  // The skill template with "%d" turned into "%s", filled with `values` when it has one to four
  // directives, else unfilled.
  static std::string FillSkillText(std::string_view tmpl, const LooseList& values, size_t first, size_t* used);
  Alert* GetPopAlert() const { return pop_alert.get(); }
  Alert* GetFubenAlert() const { return fuben_alert.get(); }
  ListView* GetAwardList() const { return award_item_list.get(); }
  bool IsGuideStarted() const { return guide; }
  bool IsSkillTimerRunning() const { return cd_timer.pending(); }
  ProgressTimer* GetSkillSweep(int index) const;

  // Step 4 of the refresh: the record drawn and its view type, which the clicks and the cooldown
  // step read until the next refresh.
  void KeepRecord(std::shared_ptr<CommonLeftViewData> record);
  int GetViewType() const { return viewType; }
  bool GetViewIsVis() const { return viewIsVis; }
  bool GetIsFirstFlush() const { return IsFirstFlush; }
  bool IsTickerRunning() const { return timer_quest.pending(); }
  int GetSelectTab() const { return select_tab.value_or(1); }
  static constexpr const char* kUseSkillNode = "UseSkill";

  // ---- rankings (common_left_view_rank.cpp)
  // The camp-war, xi-ling and holy-land rankings, drawn in one ranking window kept by the class
  // (the controller calls these whether or not a panel is open). The window is made at the first
  // ranking and deleted at a panel's release, so the next ranking makes a new one.
  static void OnOpenRankingList(const SCFactionBattleList& msg);
  static void OnOpenXLHJRankingList(const SCXLHJRankList& msg);
  static void OnOpenShengYuRankingList(const SCShengYuRanking& msg);
  static CommonRank* GetRankView();
  static void DeleteRankView();
  // The ranking button: the sky-city ranking for the sky-city types, the holy-land one otherwise.
  void OpenShengYuBossRank();
  static constexpr int kAddImgZOrder = 99;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreatePhListView();
  void CreateFodderListView();
  void DrawMiBaoTime();
  void OnFlushDataByOnceOpen(const CommonLeftViewData& record, const CommonLeftViewRow& row);
  // Makes the award list once per load when the record's view type is valid; true when it made
  // it (which ran a refresh).
  bool CreateAwardCellList();
  void UpdateSkillBtn(const CommonLeftViewRow& row, const CommonLeftViewData& record);
  void UpdateAwards(const CommonLeftViewRow& row, const CommonLeftViewData& record);
  void ShowAwardCells(const std::vector<AwardEntry>& awards, bool by_two);
  void UpdateButtons(const CommonLeftViewRow& row);
  // The client action of a button: false when it ends the click.
  bool RunClientAction(const CommonLeftViewRow& row, int index);
  // The view-type rules: false when a rule ends the click.
  bool RunViewTypeRule(int index);
  void LeaveConfirm(int index);
  Alert& PopAlert();
  Alert& FubenAlert();
  void FireSkill();
  void ExepFbRemainTime();
  void SetAdaptation();
  void ApplyViewVis();

  std::vector<std::string> descrite_list;
  std::unique_ptr<ListView> content_list;
  int showXybBoss = 0;
  ScopedQuest xycbossTimer;
  std::unique_ptr<NumberBar> xycbossTimeNum;
  using TickStep = std::string (*)(std::string_view, const LooseList&, int64_t);
  std::map<int, TickStep> time_call_bacl_list;
  std::map<int, double> now_time_list;
  std::shared_ptr<CommonLeftViewData> common_data;
  std::string common_dec;
  ScopedQuest common_timer;
  std::unique_ptr<ListView> fodder_list;
  std::shared_ptr<CommonLeftViewData> mibao_data;
  std::string mibao_dec;
  double mibao_start = 0;
  ScopedQuest mibao_timer;
  int viewType = 0;
  std::shared_ptr<CommonLeftViewData> data;
  bool IsFirstFlush = false;
  bool viewIsVis = true;
  std::optional<int> select_tab;
  std::optional<float> real_x;
  ScopedQuest timer_quest;
  std::unique_ptr<Alert> pop_alert;
  std::unique_ptr<Alert> fuben_alert;
  std::unique_ptr<ListView> award_item_list;
  // The tower types' floor awards, kept here instead of in the shipped row.
  std::optional<std::vector<AwardEntry>> tower_awards;
  bool guide = false;
  bool guide_use = false;
  int64_t clickTime = 0;
  ScopedQuest cd_timer;
  NodeRef skill_sweep[2];
  std::vector<SceneObj*> monster_scratch;  // the cooldown step's monster list, kept to allocate once
};
