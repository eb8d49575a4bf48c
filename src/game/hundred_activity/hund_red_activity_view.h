#pragma once
// HundRedActivityView: the hundred-server activity's window (ViewName::HundRedActivityView), a
// modal window with a vertical tab bar of nine pages, one per sub-activity, a tips line that
// follows the tab, the activity's remaining time and red dots on the tabs with reminders. The
// controller makes it once and flushes its tabs as records arrive; the function-opening gate
// lets it open only while the activity is open, and the state message that closes the activity
// closes it.
//
// One class over several files: the host (tab bar, page dispatch, countdown, tips line, dots)
// here in hund_red_activity_view.cpp, and each page beside it in a file of its own. The host
// calls a page through its load, flush and release hooks.
//
// The countdown is taken from the model once per load of the window: a state message that comes
// while the window is loaded does not restart it, and the count never closes the window (at 0
// or below it asks the HUD to re-lay its icons every second, so the icon goes once the gate
// says so). The tab dots are recorded while the window is closed too, so they are right at the
// next load.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class AnimateSprite;
class BaseCell;
class GridScroll;
class BaseGrid;
class ListView;
class NumberBar;
class ScrollTabbar;
class Tabbar;

// One day of a continuous-recharge grade: the day's number (its image), the grade's amount, the
// day's rewards and the claim button by the day's state. Its index is the day number.
class HundRedActContinueRechargeRender : public BaseRender {
 public:
  // What a row shows: the grade it belongs to and the day's claim state.
  struct Day {
    int grade = 1;
    int32_t state = 0;
  };
  HundRedActContinueRechargeRender();
  ~HundRedActContinueRechargeRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  NumberBar* GetNeedNumber() const { return need_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<NumberBar> need_;
  std::unique_ptr<ListView> awards_;
};

// One fashion shop row: its goods, the goods' name in their colour, the price, what is left of
// the row's limit (nothing for a row the server's record does not cover) and the buy button.
class HundRedActFashionShopRender : public BaseRender {
 public:
  HundRedActFashionShopRender();
  ~HundRedActFashionShopRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
};

// One needed item of a boss-collection row {id, count}: its cell and the bag's count against
// the count needed.
class HundRedActBossCellRender : public BaseRender {
 public:
  HundRedActBossCellRender();
  ~HundRedActBossCellRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
};

// One boss-collection exchange row: its first reward, its needed items and the exchange button
// (always enabled, glowing while the bag holds every needed item).
class HundRedActBossCollectRender : public BaseRender {
 public:
  HundRedActBossCollectRender();
  ~HundRedActBossCollectRender() override;
  ListView* GetNeedList() const { return needs_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> award_;
  std::unique_ptr<ListView> needs_;
};

// An award cell of a ranking place: the item's quality effect on, no selection highlight.
class HundRedActRenderCell : public BaseCell {
 public:
  HundRedActRenderCell() { SetShowQualityEffect(true); }

 protected:
  void CreateSelectEffect() override {}
};

// One consumption-ranking place: its medal (places 1 to 3) or place text, the holder's name or
// the empty-place text, the consumption the place needs and its awards.
class HundRedActRankListRender : public BaseRender {
 public:
  HundRedActRankListRender();
  ~HundRedActRankListRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// One bundle of the bundle shop: its painting and the prices of the step the server's record
// gives it (the last step, greyed and marked sold out, once past its steps). Its index is the
// bundle number.
class HundRedActProfusionRender : public BaseRender {
 public:
  // The bundle's next step from the record (0: no step yet).
  struct Step {
    int32_t value = 0;
  };
  HundRedActProfusionRender();
  ~HundRedActProfusionRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class HundRedActivityView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "hundred_activity_ui_cfg";
  static constexpr int kTabs = 9;
  static constexpr int kButtonEffect = 24;
  // The treasure showcase's grid.
  static constexpr int kTreasureCells = 8;
  static constexpr int kTreasureCols = 4;
  static constexpr int kTreasureRows = 4;

  HundRedActivityView();
  ~HundRedActivityView() override;

  ScrollTabbar* GetTabbar() const { return tabbar_.get(); }
  int64_t GetRemainTimeCount() const { return remain_time; }
  // The last reminder count recorded per tab.
  const std::map<int, int>& GetRemindTemp() const { return remind_temp; }
  // The grade chosen on the continuous-recharge page; 1 while the page has no grade bar.
  int GetSuccessionRechargeSelectId() const;

  // The pages' widgets, for their owners and the tests.
  ListView* GetLoginList() const { return login_list_.get(); }
  AnimateSprite* GetLoginEffect() const;
  ListView* GetSurprisePreview() const { return surprise_list_.get(); }
  BaseCell* GetSurpriseGiftCell() const { return surprise_cell_.get(); }
  NumberBar* GetSurpriseNumber() const { return surprise_number_.get(); }
  AnimateSprite* GetSurpriseEffect() const;
  BaseGrid* GetTreasureGrid() const { return treasure_grid_.get(); }
  ListView* GetGoldPigList() const { return gold_pig_list_.get(); }

  // Table award rows as the item cells show them, in table order (`by_job`: only those of the
  // role's profession and those for every profession).
  static std::vector<ViewValue> AwardCells(const AwardList& list, bool by_job);

  Tabbar* GetSuccessionTabbar() const { return succession_tabbar_.get(); }
  ListView* GetSuccessionList() const { return succession_list_.get(); }
  ListView* GetConsumeRankList() const { return consume_rank_list_.get(); }
  BaseCell* GetConsumeAwardCell() const { return consume_award_cell_.get(); }
  AnimateSprite* GetConsumeEffect() const;
  void OnClickConsumeAward();
  ListView* GetProfusionList() const { return profusion_list_.get(); }
  ListView* GetProfusionAwardList() const { return profusion_award_list_.get(); }
  // The background image name of bundle `n`.
  static std::string ProfusionBgName(int n);
  ListView* GetBossCollectList() const { return boss_list_.get(); }
  GridScroll* GetFashionGrid() const { return fashion_grid_.get(); }
  void OnClickLoginAward();
  void OnClickSurpriseGift();
  void OnClickTreasure();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // ---- host
  void CreateTabbarList();
  void SelectTabCallback(int index);
  void FlushTabRemind();
  void InitActivityRemainTime();
  void UpdateActivityRemainTimeLab();
  void UpdateCommonLab(int tab_index);
  void RemindChange(const std::string& remind_name, int num);
  // The tab's page node, where its widgets go.
  Node* PageOf(int tab_index) const;

  // ---- login gift (hund_red_activity_view_login.cpp)
  void InitLogin();
  void FlushLoginAward();
  void ReleaseLogin();
  // ---- surprise gift (hund_red_activity_view_surprise.cpp)
  void InitSurpriseGiftView();
  void UpdateSurpriseGiftView();
  void ReleaseSurpriseGiftView();
  // ---- treasure showcase (hund_red_activity_view_treasure.cpp)
  void InitTreasure();
  void UpdateTreasureList();
  void ReleaseTreasure();
  // ---- gold-pig showcase (hund_red_activity_view_gold_pig.cpp)
  void InitMonster();
  void FlushMonster();
  void ReleaseMonster();
  // ---- continuous recharge (hund_red_activity_view_succession.cpp)
  void InitSuccessionRechargeStoneWindow();
  void FlushSuccessionRechargeStone();
  void ReleaseSuccessionRechargeCallBackStone();
  // Fills the day list with a grade's states from the held record.
  void FillSuccessionDays(int grade);
  // ---- consumption ranking (hund_red_activity_view_consume_rank.cpp)
  void InitConsumerRank();
  void FlushRechargeRank();
  void ReleaseConsumerRank();
  // ---- bundle shop (hund_red_activity_view_profusion.cpp)
  void InitProfusionStoneWindow();
  void FlushProfusionStone();
  void ReleaseProfusionCallBackStone();
  // The selected bundle's step, awards, background and buy button.
  void FlushProfusionBottom();
  // ---- fashion shop (hund_red_activity_view_fashion.cpp)
  void LoadFashionShop();
  void FlushFashionShop();
  void DeleteFashionShop();
  // ---- boss collection (hund_red_activity_view_boss_collect.cpp)
  void InitBossCollect();
  void UpdateBossCollect();
  void DeleteBossCollect();

  std::unique_ptr<ScrollTabbar> tabbar_;
  int64_t remain_time = 0;
  ScopedQuest remain_timer_;
  std::map<int, int> remind_temp;
  ScopedEvent remind_event_;

  std::unique_ptr<ListView> login_list_;
  NodeRef login_effect_;
  std::unique_ptr<ListView> surprise_list_;
  std::unique_ptr<BaseCell> surprise_cell_;
  std::unique_ptr<NumberBar> surprise_number_;
  NodeRef surprise_effect_;
  std::unique_ptr<BaseGrid> treasure_grid_;
  std::unique_ptr<ListView> gold_pig_list_;
  std::unique_ptr<Tabbar> succession_tabbar_;
  std::unique_ptr<ListView> succession_list_;
  std::unique_ptr<ListView> consume_rank_list_;
  std::unique_ptr<BaseCell> consume_award_cell_;
  NodeRef consume_effect_;
  std::unique_ptr<ListView> profusion_list_;
  std::unique_ptr<ListView> profusion_award_list_;
  std::unique_ptr<ListView> boss_list_;
  std::unique_ptr<GridScroll> fashion_grid_;
};
