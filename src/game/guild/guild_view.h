#pragma once
// GuildView: the guild window under ViewName.Guild. The shell (guild_view.cpp,
// guild_view_shell.cpp) owns the vertical tab strip and which tabs the membership allows, the
// membership guard, the request each tab sends when shown, the tab images and red dots, the
// flush keys, and the services the tab bodies share (check boxes, one confirmation dialog, one
// effect sprite, the join tab's benefit tips, the depot's donation grid refresh).
//
// The tab bodies are methods of this class, one source file per tab in guild_child_view/. The
// shell reaches them through two tables made in the constructor (CreateFuncList): tab number ->
// the build methods run on the tab's first load, and tab number -> the redraw methods run for its
// "all" flush, each in list order. The page methods are virtual so that a page can be observed.
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/bag/item_data.h"
#include "protocol/guild_msg.h"
#include "protocol/guild_records.h"
#include "runtime/models/role_data.h"

class Alert;
class BaseGrid;
class GridScroll;
class GulidDonateView;
class ListView;
class ModelAnimate;
class NumKeypad;
class NumberBar;
class ProgressBar;
class RadioButton;
class BaseRender;
class RoleDisplay;
class DownBox;
class ScrollTabbar;
class Tabbar;
enum class TouchEventType;

namespace ViewName {
inline constexpr const char* GuildActivityLeftView = "GuildActivityLeftView";
inline constexpr const char* GuildActivityPDView = "GuildActivityPDView";
inline constexpr const char* GuildActivityResultView = "GuildActivityResultView";
inline constexpr const char* GuildDonateView = "GuildDonateView";
}  // namespace ViewName

class GuildView : public XuiBaseView {
 public:
  // The strip's positions; each is also its tab number.
  static constexpr int kTabCount = 14;
  // Where the two shared effects play (the envelope grabbed, the formation upgraded).
  static constexpr int kRedEnvelopeEffect = 916;
  static constexpr int kArrayUpgradeEffect = 902;
  static constexpr float kRedEnvelopeEffX = 498, kRedEnvelopeEffY = 358;
  static constexpr float kArrayUpgradeEffX = 290, kArrayUpgradeEffY = 358;
  // The "baglist_change" key of a change without a grid index.
  static constexpr int kNoGridIndex = 999;
  // The join tab's four benefit areas and their keys.
  static constexpr int kBenefitKeys[] = {1, 2, 3, 5};

  using InitFn = void (GuildView::*)();
  using FlushFn = void (GuildView::*)(const XuiFlushParam&);

  GuildView();
  ~GuildView() override;

  // ---- the shell's operations ----
  // Re-lays the strip for the membership (and switches away from a tab the membership forbids).
  void SetTabVisible();
  // The join request tab's dot; nothing without a strip.
  void FlushTabRemind();
  // The membership guard: true when it replaced the tab with the join list.
  bool JudgeIsCanOpenGuildView(int index);
  void CreateCheckBox(const std::string& key, Node* parent_node);
  void OnClickSelectBoxHandler(const std::string& key);
  // The window's one Alert, its five values set on every use, opened.
  void ShowAlert(const std::string& text, std::function<void()> ok_fn, std::function<void()> cancel_fn,
                 const std::string& ok_label, const std::string& cancel_label);
  void PlayShowEffect(int effect_id, float x, float y);
  void RefreshTableBarTitImg(int index);
  void SetGuildStorageData();
  void InitJoinGuildCommon();
  void OnBtnTouch(int key, Node* sender, TouchEventType event_type);
  void SelectTabCallback(int index);

  // ---- window callbacks ----
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  // ---- what tests and other windows read ----
  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  Alert* GetAlert() const { return alert_.get(); }
  struct CheckBox {
    bool status = false;
    NodeRef node;  // the tick image
  };
  const std::map<std::string, CheckBox>& GetCheckBoxList() const { return check_box_list; }
  // Per strip position (from 1): the image standing in for that tab's title.
  const std::vector<NodeRef>& GetTabbarImgList() const { return tabbar_img_list; }
  // The benefit tip panel of the join tab (null before it is built).
  Node* GetBenefitTipPanel() const;
  // The strip positions whose toggles are visible, in order.
  std::vector<int> VisibleTabs() const;

  // ---- the tab pages (guild_child_view/) ----
  virtual void InitJoinListView();
  virtual void InitInfoView();
  virtual void InitMemberView();
  virtual void InitBuildView();
  virtual void InitListView();
  virtual void InitStorageView();
  virtual void InitActivityView();
  virtual void InitEventsView();
  virtual void InitRobRedEnvelopeView();
  virtual void InitJoinReqListView();
  virtual void InitAddMemberView();
  virtual void InitArrayView();
  virtual void InitShop();
  virtual void OnFlushJoinListView(const XuiFlushParam& param_t);
  virtual void OnFlushInfoView(const XuiFlushParam& param_t);
  virtual void OnFlushMemberView(const XuiFlushParam& param_t);
  virtual void OnFlushBuildView(const XuiFlushParam& param_t);
  virtual void OnFlushListView(const XuiFlushParam& param_t);
  virtual void OnFlushStorageView(const XuiFlushParam& param_t);
  virtual void OnFlushActivityView(const XuiFlushParam& param_t);
  virtual void OnFlushEventsView(const XuiFlushParam& param_t);
  virtual void OnFlushRobRedEnvelopeView(const XuiFlushParam& param_t);
  virtual void OnFlushJoinReqListView(const XuiFlushParam& param_t);
  virtual void OnFlushAddMemberView(const XuiFlushParam& param_t);
  virtual void OnFlushtArrayView(const XuiFlushParam& param_t);
  virtual void FlushShop(const XuiFlushParam& param_t);
  virtual void DeleteJoinListView();
  virtual void DeleteInfoView();
  virtual void DeleteMemberView();
  virtual void DeleteBuildView();
  virtual void DeleteListView();
  virtual void DeleteStorageView();
  virtual void DeleteActivityView();
  virtual void DeleteEventsView();
  virtual void DeleteRobRedEnvelopeView();
  virtual void DeleteJoinReqListView();
  virtual void DeleteAddMemberView();
  virtual void DeletetArrayView();
  virtual void ReleaseShop();
  // The info tab's buttons 1 to 7 (others nothing).
  virtual void OnClickBtn(int index);

  // ---- page members the shell reads ----
  // The activity tab's sub-tab bar (null until that page builds it).
  std::unique_ptr<Tabbar> activity_tabbar;
  // The events tab's page; 0 = none.
  int event_select_index = 0;
  // The depot's donation grid and its level and profession drop-downs (null until built).
  std::unique_ptr<BaseGrid> bag_grid;
  std::unique_ptr<DownBox> BagLevelBox;
  std::unique_ptr<DownBox> BagProBox;
  // The shop tab's first-redraw marker.
  bool isOne = false;
  // The activity page's guild-dungeon entry, when that page sets it.
  std::function<void()> OnClickIntoGuildFuBen;

  // ---- the join list page (guild_view_join_list.cpp) ----
  static constexpr int kJoinListItemRow = 29;
  void OnOpenCreateGuild();
  void ShowCD();
  void OnUpdaetCDLbl();
  ListView* GetJoinList() const { return join_list_.get(); }

  // ---- the member page (guild_view_member.cpp) ----
  static constexpr int kMemberItemRow = 31;
  void OnClickOpenChat();
  ListView* GetMemberList() const { return member_list_.get(); }
  // A member's state: online, or the days (at most 7), hours or minutes since the log-out.
  static std::string MemberStateText(const GuildMemberInfo& m);

  // ---- the add-member page (guild_view_add_member.cpp) ----
  static constexpr int kAddMemberItemRow = 32;
  // Searches the typed name; nothing for an empty box.
  void OnClickSearchMember();
  ListView* GetAddMemberList() const { return add_member_list_.get(); }

  // ---- the events page (guild_view_events.cpp) ----
  static constexpr int kEventsItemRow = 30;
  static constexpr int kEventsPages = 9;
  // 1 previous, 2 next.
  void OnClickGuildEventBtn(int index);
  void SetPageTxt();
  ListView* GetEventsList() const { return events_list_.get(); }
  // An event's server markup with its display elements only (coloured texts, line breaks): a
  // link or a button becomes its plain text, an image nothing.
  static std::string EventDisplayText(const std::string& markup);

  // ---- the guild list page (guild_view_list.cpp) ----
  static constexpr int kGuildListItemRow = 37;
  // One step of the war countdown: the model's war times moved by `change`; with a war left
  // the list is drawn again, else the shown tab is flushed once and the timer stops.
  void UpdateWarTime(int change);
  void CreateWarTimer();
  void DeleteWarTimer();
  bool IsWarTimerRunning() const { return war_timer_ != 0; }
  ListView* GetGuildListView() const { return guild_list_.get(); }

  // ---- the information page (guild_view_info.cpp) ----
  static constexpr int PUBLISH_WORD_SIZE = 360;
  static constexpr int kHostilityItemRow = 36;
  static constexpr int kInfoButtons = 7;
  // The next-leader line: shown while the time it runs to lies ahead.
  void UpdateText();
  // The first-day rule for disband and hand-over, then the shown buttons laid out in a row.
  void UpdateButtonPosition(const GuildInfo& guild_info);
  // Whether information button n shows for the guild record (and the page's activity gate).
  bool IsInfoBtnShown(int index, const GuildInfo& guild_info) const;
  GulidDonateView* GetDonateView() const { return donate_view_.get(); }
  ListView* GetHostilityList() const { return hostility_list_.get(); }
  RoleDisplay* GetLeaderDisplay() const { return leader_display_.get(); }
  ProgressBar* GetBankrollBar() const { return bankroll_bar_.get(); }
  const std::string& GetAfficheText() const { return affiche_text_; }

  // ---- the join request page (guild_view_join_req.cpp) ----
  static constexpr int kJoinReqItemRow = 35;
  static constexpr int64_t kMaxApplyDays = 7;
  // Sorts the model's applications by level, lowest first, and shows them.
  void FlushJoinReqList();
  // 1 approves, 0 refuses every application after the question.
  void OnClickJoinReqHandleAll(int result);
  void OnOpenRecruit();
  // The question about one application, its answers sending the result.
  void OnClickJoinReq(const GuildJoinReqItem& item);
  ListView* GetJoinReqList() const { return join_req_list_.get(); }
  // How long ago an application was made (message time).
  static std::string ApplyTimeText(int64_t time);

  // ---- the activity page (guild_view_activity.cpp) ----
  // A daily window: (start hour, start minute), (end hour, end minute).
  using TimeWindow = std::vector<std::vector<int32_t>>;
  struct GuildBossTabList {
    static constexpr int ACT_RULE = 1, GUILD_RANK = 2, PERSON_RANK = 3;
  };
  struct ForbAreaBossIndex {
    static constexpr int RULE = 1, ENTER_RULE = 2;
  };
  static constexpr int kActRankItemRow = 33;
  static constexpr int kAwardColumns = 4;
  static constexpr float kAwardRowHeight = 60;
  // One guild-boss window as seconds from midnight.
  struct CountdownEntry {
    int64_t start = 0;
    int64_t end = 0;
  };
  // The windows, then the first one again a day later; empty without windows.
  static std::vector<CountdownEntry> BuildCountdownList(const std::vector<TimeWindow>& windows);
  // Seconds to the next window's start, or nothing while a window is open (or none is left).
  static std::optional<int64_t> CountdownSeconds(const std::vector<CountdownEntry>& list, int64_t time_of_day);
  // "12:00-12:30、20:00-20:30".
  static std::string WindowsText(const std::vector<TimeWindow>& windows);
  // One ranking page of the guild boss: its widgets, list and the record it took last.
  struct ActRankPage {
    NodeRef own_rank, own_damage, no_rank;
    std::unique_ptr<ListView> list;
    std::optional<SCGuildBossRankInfo> record;
  };
  void SelectActivityPage(int page);
  void SelectBossSubTab(int index);
  void SelectForbSubTab(int index);
  // Draws the selected ranking page, or asks for its ranking when it holds none of its kind.
  void FlushActRank();
  void UpdateBossCountdown();
  int GetBossSubTab() const { return boss_sub_tab_; }
  int GetForbSubTab() const { return forb_sub_tab_; }
  Tabbar* GetBossTabbar() const { return boss_tabbar_.get(); }
  Tabbar* GetForbTabbar() const { return forb_tabbar_.get(); }
  const ActRankPage* GetActRankPage(int sub_tab) const;
  GridScroll* GetBossAwardGrid() const { return boss_award_grid_.get(); }
  ModelAnimate* GetBossModel() const { return boss_model_.get(); }

  // ---- the build page (guild_view_build.cpp) ----
  struct GUILD_FLAG_INDEX {
    static constexpr int ATTR = 1, FLAG = 2;
  };
  struct GUILD_DONATE_INDEX {
    static constexpr int COIN = 1, GOLD = 2;
  };
  // The donations a day that count for the liveness task (read once).
  static int32_t GUILD_TIMES_LIMIT();
  void FlushDonateSection();
  void OnClickBuildDonate();
  void ChangeDonateTimes(int delta);
  void SelectDonateKind(int kind);
  void SelectFlagPage(int page);
  void OpenDonateKeypad();
  void OnClickFlag();
  // What one donation counts against the day's cap, in bound-coin units, for the kind and times.
  static int64_t DonateCountedAmount(int kind, int64_t times);
  NumKeypad* GetBuildKeypad() const { return build_keypad_.get(); }
  ModelAnimate* GetFlagModel() const { return flag_model_.get(); }
  int flag_show_index = 1;
  int donate_show_index = 1;
  int64_t donate_times = 0;

  // ---- the red envelope page (guild_view_red_envelope.cpp) ----
  static constexpr int kRedEnvelopeItemRow = 38;
  // One run of the packet's countdown: the time left shown; at its end the timer stops and the
  // packet is asked for again.
  void UpdateRedEnvelopeTime();
  void OpenGoldKeypad();
  void OpenCountKeypad();
  void OnClickSendRedEnvelope();
  void OnClickRobRedEnvelope();
  // The two amounts to send.
  void OnFlushRobRedEnvelopeAmounts();
  bool IsRedEnvelopeTimerRunning() const { return red_envelope_timer != 0; }
  ListView* GetEnvelopeRecordList() const { return envelope_record_list.get(); }
  NumKeypad* GetGoldKeypad() const { return gold_num_keypad.get(); }
  NumKeypad* GetCountKeypad() const { return envelope_num_keypad.get(); }
  NumberBar* GetRedEnvelopeNum() const { return red_envelope_num.get(); }
  Node* GetRedEnvelopeHint() const { return text_name.get(); }
  int64_t send_total_gold_num = 0;
  int64_t send_num = 0;

  // ---- the depot page (guild_view_storage.cpp) ----
  static constexpr int kStorageCols = 7, kStorageRows = 5;
  static constexpr int kBagGridCells = 175;
  static constexpr const char* kStorageGridName = "GuildStorage";
  // Depot and bag sides of the filter boxes.
  static constexpr int kDepotSide = 0, kBagSide = 1;
  void UpdataGuildStorageGrid();
  // A cell of either grid clicked (the grid's name tells which).
  void OnStorageCellClick(const BaseGrid& grid, BaseRender* cell, int click_kind);
  // A level or profession box of a side chose its entry (position from 1).
  void OnSelectStorageLevel(int side, int index);
  void OnSelectStoragePro(int side, int index);
  void OnSelectClearLevel(int index);
  void OnClickStorageRecycle();
  void OnClickStorageClear();
  void OnClickStorageClearSwitch();
  void OnClickFastExchange();
  void OpenStorageDonateKeypad();
  void OnClickStorageDonate();
  // The keypad's bound: the day's coin allowance and the bind coins, both in units of 10 000.
  static int64_t StorageDonateMax();
  // The depot list kept by the two check boxes, for the contribution and the profession.
  std::vector<ItemPtr> StorageCheckedList(int64_t contribution, int64_t prof) const;
  BaseGrid* GetStorageGrid() const { return guild_storage_grid.get(); }
  DownBox* GetStorageBox(const std::string& name) const;
  // A widget of the depot's layout (its names are qualified: other tabs reuse some).
  Node* StorageWidget(const char* name) const;
  Alert* GetStorageAlert() const { return storage_alert_.get(); }
  NumKeypad* GetStorageKeypad() const { return storage_keypad_.get(); }
  int64_t donate_count = 0;
  bool is_fast_exchange = false;
  bool is_one = false;

  // ---- the formation page (guild_view_array.cpp) ----
  static constexpr int kArrayItemRow = 3;  // of guild_2_ui_cfg, as the two below
  static constexpr int kArrayAttrItemRow = 4;
  static constexpr int kArrayStars = 10;
  // Stage and stars of a level: ten stars make a stage.
  static int ArrayStage(int level);
  static int ArrayStars(int level);
  void SelectArrayPos(BaseRender* cell);
  void FlushArrayRight();
  void OnClickArrayUpgrade();
  void OpenTips(int tip_type);
  BaseGrid* GetArrayGrid() const { return guild_array_list.get(); }
  ListView* GetArrayAttrList() const { return guild_array_attr_list.get(); }
  int select_pos = 1;
  bool first_set_data = false;
  std::vector<int32_t> data_list;

  // ---- the shop page (guild_view_shop.cpp) ----
  static constexpr int kShopItemRow = 5;  // of guild_2_ui_cfg
  static constexpr int kGuildShop = 4;
  static constexpr float kShopRowHeight = 125;
  GridScroll* GetShopGrid() const { return grid_scroll.get(); }

 protected:
  // tab number -> build methods / "all" redraw methods, in order.
  std::map<int, std::vector<InitFn>> init_func_list;
  std::map<int, std::vector<FlushFn>> flush_func_list;

 private:
  void CreateFuncList();
  void InitTabbar();
  void InitTab(int index);
  void FlushTab(int index, const XuiFlushParam& param_t);
  void FlushActivityRemind();
  void RoleDataChangeCallback(OBJ_ATTR key);
  void OnBagChange(int change_type, std::optional<int> item_id, std::optional<int> item_index,
                   std::optional<int64_t> series);
  void OnItemConfigArrive() { Flush(0, "storage_flush"); }
  void ApplyViewParam(int index);
  void SelectActivityParam(const ViewValue& value);

  std::unique_ptr<ScrollTabbar> tabbar_;
  std::vector<NodeRef> tabbar_img_list;
  std::map<std::string, CheckBox> check_box_list;
  std::unique_ptr<Alert> alert_;
  std::set<int> built_tabs_;
  bool benefit_wired_ = false;
  std::shared_ptr<RoleData::AttrChangeFn> role_attr_event_;
  std::shared_ptr<ItemData::ChangeFn> bag_change_event_;
  std::function<void()> item_config_event_;
  bool callbacks_registered_ = false;

  // Page state.
  std::unique_ptr<ListView> join_list_;
  QuestHandle join_cd_timer_ = 0;
  std::unique_ptr<ListView> events_list_;
  std::unique_ptr<ListView> member_list_;
  std::unique_ptr<ListView> add_member_list_;
  // The guild list page.
  std::unique_ptr<ListView> guild_list_;
  QuestHandle war_timer_ = 0;
  // The information page.
  std::unique_ptr<ProgressBar> bankroll_bar_;
  std::unique_ptr<ListView> hostility_list_;
  std::unique_ptr<RoleDisplay> leader_display_;
  std::unique_ptr<GulidDonateView> donate_view_;
  QuestHandle info_timer_ = 0;
  std::string affiche_text_;
  bool info_built_ = false;
  bool info_activity_btn_ = false;
  // The join request page.
  std::unique_ptr<ListView> join_req_list_;
  // The activity page.
  std::unique_ptr<Tabbar> boss_tabbar_, forb_tabbar_;
  std::unique_ptr<GridScroll> boss_award_grid_, forb_award_grid_;
  std::unique_ptr<ModelAnimate> boss_model_, forb_model_;
  std::map<int, ActRankPage> act_rank_pages_;
  std::vector<CountdownEntry> countdown_list_;
  QuestHandle countdown_timer_ = 0;
  int boss_sub_tab_ = 0, forb_sub_tab_ = 0;
  bool boss_page_built_ = false, forb_page_built_ = false;
  bool boss_rule_filled_ = false, forb_rule_filled_ = false;
  // The build page.
  std::unique_ptr<Tabbar> flag_tabbar_, donate_tabbar_;
  std::unique_ptr<ModelAnimate> flag_model_;
  std::unique_ptr<NumKeypad> build_keypad_;
  // The red envelope page.
  std::unique_ptr<NumKeypad> gold_num_keypad, envelope_num_keypad;
  NodeRef btn_rob_red_envelope;
  std::unique_ptr<ListView> envelope_record_list;
  std::unique_ptr<NumberBar> red_envelope_num;
  NodeRef text_name;
  QuestHandle red_envelope_timer = 0;
  // The depot page: its own dialog and keypad (no other tab's).
  std::unique_ptr<BaseGrid> guild_storage_grid;
  std::unique_ptr<RadioButton> bag_radio, guild_radio;
  std::unique_ptr<DownBox> EquipDownBox, GuildLevelBox, GuildProBox, RcyclProBox;
  std::unique_ptr<Alert> storage_alert_;
  std::unique_ptr<NumKeypad> storage_keypad_;
  // The formation page.
  std::unique_ptr<BaseGrid> guild_array_list;
  std::unique_ptr<ListView> guild_array_attr_list;
  // The position of each cell of the grid, in cell order.
  std::vector<int> array_cell_pos_;
  // The shop page.
  std::unique_ptr<GridScroll> grid_scroll;
};
