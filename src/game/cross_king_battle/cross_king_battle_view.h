#pragma once
// CrossKingBattleView: the arena window (view name CrossKingBattle), made once by the arena
// controller and kept in its `view`. One class over several files:
//
//   cross_king_battle_view.cpp        the frame: settings and layout rows, the seven-tab strip
//                                     with its gate registration and red dots, the openings,
//                                     flush dispatch, closing (a pending match is cancelled)
//                                     and release
//   cross_king_battle_view_match.cpp  the match tab: each area's reward row, score, rank and
//                                     recommended lines and its match button, the opening time,
//                                     the rules, the remaining fights, the matching effect
//   cross_king_battle_view_alert.cpp  the battlefield alert
//   cross_king_battle_view_shop.cpp   the score shop tab and its row render
//   cross_king_battle_view_rank.cpp   the ranking-reward tab and its row render
//
// The military-rank tab is a page with a button that opens the military window.
//
// Red dots: the counts of CrossKingBattleView (match tab), CrossKingMilitaryView (military rank)
// and PowerTask (power tower) are kept on the window for the whole run, across closing and
// release, and drawn by a "remind" flush at index 0.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/shop/shop_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/event_system.h"

class Alert;
class GridScroll;
class ListView;
class Tabbar;
struct KingBattleRankRow;

// A row of the ranking-reward tab (a KingBattleRankRow at its list position, the rank): the rank
// picture and background for ranks 1 to 3, the rank number below them, the self tag, the name
// (in the rank's colour for ranks 1 to 3 unless vacant), the band's reward and the points.
class CrossRankingRewardRender : public BaseRender {
 public:
  // The name colour of ranks 1 to 3 (six hex digits); empty for the others.
  static std::string RankingColor(int rank);
  // The name as markup: escaped, in the rank colour unless the rank is vacant.
  static std::string NameMarkup(const KingBattleRankRow& row, int rank);
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// A row of the score shop: its goods with the outlined name, the price line and, for a limited
// row, its limit line; its own picture shows the selection.
class CrossKingBattleShopItemRender : public BaseRender {
 public:
  CrossKingBattleShopItemRender();
  ~CrossKingBattleShopItemRender() override;
  Node* GetWidget(const char* name) const;
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  void ShowName();
  std::unique_ptr<BaseCell> cell_;
};

class CrossKingBattleView : public XuiBaseView {
 public:
  static constexpr int kTabCount = 7;
  static constexpr float kTabSpace = 13;
  static constexpr float kTabbarX = 30, kTabbarY = 522;
  static constexpr int kMatchEffectId = 1101;
  // The match request for any area but the top one asks this first.
  static constexpr const char* kOtherAreaConfirm =
      "参与王者赛区上榜玩家可参加{wordcolor;FF0000;天下第一武道会},您确定参加其他赛区的匹配吗？！";
  static constexpr std::array<const char*, 3> kRules = {
      "1、每次对战后胜负双方皆可获得王者积分奖励，胜者排行榜胜场+1",
      "2、每赛季持续1周，每周日23:00结算赛季排行奖励",
      "3、赛季结束后，王者榜玩家可参与全服【天下第一武道会】对决。"};

  CrossKingBattleView();
  ~CrossKingBattleView() override;

  // ---- frame (cross_king_battle_view.cpp)
  // The battlefield tab is locked while the controller seeks a match (IsMatching): a press on it
  // stays on the shown tab.
  void UpdateTabState();
  bool IsBattlefieldTabLocked() const { return battlefield_locked_; }
  // ---- battlefield alert (cross_king_battle_view_alert.cpp)
  // The server's call to a battlefield: state 1 shows the one confirmation dialog, whose OK
  // teleports through the first entry of the scene map's second quick-teleport list; every other
  // state shows nothing. The dialog is made on first use and goes with the window's release.
  void ShowAlert(int state);
  // The state of the last call, whatever it showed.
  std::optional<int> last_alert;
  Alert* GetBattlefieldAlert() const { return battlefield_alert_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  const std::map<int, int>& GetRemindTemp() const { return remind_temp_; }
  // The confirmation of a match outside the top area (null before the first).
  Alert* GetConfirmAlert() const { return confirm_.get(); }

  // ---- match tab (cross_king_battle_view_match.cpp)
  void InitMatchView();
  void FlushMatchView();
  void ReleaseMatchView();
  // An area's button: a cancel while a match is pending, else a match (asking first for any
  // area but the top one); then the role stops walking. The tab changes on the server's answer.
  void OnClickMatch(int area);
  // The top area: the one the last entry of AreaNameList names.
  static int GetTopArea();
  // The matching effect (null before the tab is built).
  Node* GetMatchEffect() const { return match_.effect.get(); }
  // An area's reward row (null for an area without one).
  ListView* GetAwardList(int area) const;

  // ---- score shop tab (cross_king_battle_view_shop.cpp)
  static constexpr int kShopType = 6;
  static constexpr int kShopColumns = 2;
  static constexpr float kShopRowHeight = 110;
  void InitQuickBuyView();
  // Fresh bought counts and holding for the chosen row, then the grid again, keeping the choice.
  void FlushKingShopView();
  // A row was chosen: its detail, the limit and the quantity 1 (or 0 when nothing can be bought).
  // A row whose goods have no config changes nothing.
  void SetSelectCallBack(BaseRender* render, int position);
  void ChangeSelectNum(int d);
  void ClickBuyLimitShop();
  void ReleaseShopView();
  GridScroll* GetShopGrid() const { return shop_grid_.get(); }
  BaseCell* GetShopSelectCell() const { return shop_cell_.get(); }
  const std::optional<ShopCfgRow>& GetShopSelectRow() const { return shop_row_; }
  int GetShopLimit() const { return shop_limit_; }
  int GetShopNum() const { return shop_num_; }
  // The limit line of a limited row with what is bought of it.
  static std::string ShopLimitText(const ShopCfgRow& row, int bought);

  // ---- ranking-reward tab (cross_king_battle_view_rank.cpp)
  void InitRankRewardView();
  // The stored rows of the selected tab's area.
  void FlushRankRewardView();
  // An area tab was chosen: it is remembered and its area's ranking asked for; the list waits
  // for the next flush.
  void OnRankRewardTabbarChange(int tab);
  void ReleaseRankRewardView();
  // The area a tab asks for (the top area on tab 1); 0 for a tab the table does not name.
  static int RankTabArea(int tab);
  int GetRankTab() const { return rank_.tab; }
  ListView* GetRankList() const { return rank_.list.get(); }
  Tabbar* GetRankTabbar() const { return rank_.tabbar.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnCloseHandler() override;

 private:
  void CreateTabbar();
  void SelectTabCallback(int index);
  void OnRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();
  void Update3v3TabVisible();
  void ConfirmOtherArea(int area);

  struct MatchTab {
    bool built = false;
    std::vector<std::unique_ptr<ListView>> award_lists;  // by area, from 1 (index 0 unused)
    NodeRef effect;
  };
  MatchTab match_;

  struct RankTab {
    std::unique_ptr<ListView> list;
    std::unique_ptr<Tabbar> tabbar;
    int tab = 1;
  };
  RankTab rank_;

  void FillShopGrid();
  void SelectShopRow(const ShopCfgRow& row);
  std::unique_ptr<GridScroll> shop_grid_;
  std::unique_ptr<BaseCell> shop_cell_;
  std::optional<ShopCfgRow> shop_row_;
  int shop_limit_ = 0;
  int shop_num_ = 0;
  bool shop_jump_top_ = false;

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<Alert> confirm_;
  std::unique_ptr<Alert> battlefield_alert_;
  std::map<int, int> remind_temp_;  // tab -> last count
  bool battlefield_locked_ = false;
  ScopedEvent remind_event_;
};
