#pragma once
// MartialConventionView: the tournament window (view name MartialConventionView), made once by
// the tournament controller. One class over two files:
//
//   martial_convention_view.cpp          the frame: settings and layout rows, the two-tab strip
//                                        with its red dot, the openings (each asks for the
//                                        bracket), flush dispatch and release
//   martial_convention_view_bracket.cpp  the bracket tab: the mirrored bracket in its scroll view
//                                        with the final and the champion on the fixed top layer,
//                                        the grey lines and their gold twins drawn step by step
//                                        along the winners' ways, the round text, the date labels,
//                                        today's match time and the match and rank buttons
//   martial_convention_view_shop.cpp     the score shop tab: the two-column grid of rows
//                                        (WuDaoHuiShopItemRender), the chosen row's goods, price,
//                                        holding and limit, the number with its - and + and buy
//
// The shop's chosen row is kept by its key (`index`): every refresh chooses that row again where
// it now stands, or the first row when it has left the list (a row limited for good leaves once
// bought out), so the detail and a purchase always name the row the player sees chosen.
//
// Gold lines: every refresh starts new chains while older ones may still run, and every line
// starts at its start point, so what the drawing shows is the longest segment drawn so far.
// Each gold node holds just that one segment: a tick replaces it only with a longer one.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/martial_convention/martial_convention_data.h"
#include "runtime/ui/base_render.h"
#include "platform/scene/geometry.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class DrawNode;
class GridScroll;
class ListView;
class Tabbar;
class MartialConventionCell;

// A row of the score shop: its goods, name, price with the currency's picture, and its limit
// line; its own picture shows the selection.
class WuDaoHuiShopItemRender : public BaseRender {
 public:
  WuDaoHuiShopItemRender();
  ~WuDaoHuiShopItemRender() override;
  Node* GetWidget(const char* name) const;
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  std::unique_ptr<BaseCell> cell_;
};

class MartialConventionView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "martial_convention_ui_cfg";
  static constexpr const char* kShopLayout = "martial_convention_2_ui_cfg";
  static constexpr float kTabSpace = 13;
  static constexpr float kTabbarX = 30, kTabbarY = 522;
  // Bracket geometry: columns 70 px apart from 5 px inside the edge, first-column cells 30 px
  // apart, a third line 70 px long, the final's riser 30 px.
  static constexpr float kColumnStep = 70, kEdge = 5, kRowGap = 30, kThirdLength = 70, kRiser = 30;
  static constexpr float kLineRadius = 1.5f;
  static constexpr int kHalfZ = 100, kThirdZ = 101, kTopZ = 101, kScrollZ = 100, kCellZ = 102;
  static constexpr double kStepSeconds = 0.1;
  static constexpr float kMatchTimeFontSize = 16;

  MartialConventionView();
  ~MartialConventionView() override;

  // ---- geometry (pure; the bracket tab lays itself out with these)
  // Lower-left corners of the cells of columns 1 to M - 1 (element c - 1 of the result), for a
  // scroll content of width W and cells of w x h. Empty for M < 2.
  static std::vector<std::vector<Vec2>> CellPositions(int max_round, float content_w, float cell_w, float cell_h);
  // The scroll content's height: 2^(M - 1) x (h + 30) - 30.
  static float ContentHeight(int max_round, float cell_h);
  // Drawing steps per line in round R: floor(0.5 / R / 0.1), at least one (R <= 0 or R >= 6
  // would give none or no finite count).
  static int StepCount(int round);

  // ---- the bracket tab's state, for tests and the gallery
  struct GoldLine {
    Vec2 from, to;
    bool horizontal = false;
    NodeRef grey, gold;
    float drawn = 0;  // the longest fraction of the line drawn in gold so far
  };
  struct PairLines {
    GoldLine half[2];
    bool has_third = false;
    GoldLine third;
  };
  // Columns 1 to M + 1 (element c - 1): their cells.
  const std::vector<std::vector<std::unique_ptr<MartialConventionCell>>>& GetCells() const { return cells_; }
  // Columns 1 to M (element c - 1), pair k (element k - 1).
  const std::vector<std::vector<PairLines>>& GetLines() const { return lines_; }
  // Chains still drawing.
  size_t RunningChains() const;
  bool IsAnimationStopped() const { return stop_anim_; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetChampionRewardList() const { return champion_rewards_.get(); }

  // ---- the score shop tab (martial_convention_view_shop.cpp)
  static constexpr int kShopColumns = 2;
  static constexpr float kShopRowHeight = 130;
  // The picture of a price's currency: the icon of its virtual item for a currency type, else
  // the picture numbered by its id.
  static std::string ShopMoneyImage(const ConsumeEntry& price);
  // The row's limit line by its kind (daily or not) and what is left, with (bought, limit).
  static std::string ShopLimitText(const WuDaoHuiShopRow& row, int bought);
  GridScroll* GetShopGrid() const { return shop_grid_.get(); }
  BaseCell* GetShopSelectCell() const { return shop_cell_.get(); }
  int GetShopSelectIndex() const { return shop_select_index_; }
  const std::optional<WuDaoHuiShopRow>& GetShopSelectRow() const { return shop_row_; }
  int GetShopMaxNum() const { return shop_max_; }
  int GetShopSelectNum() const { return shop_num_; }
  // Chooses the row at a position of the grid (from 1), as a tap on it does.
  void OnSelectShopRow(int position);
  void ChangeSelectNum(int d);
  void OnClickBuyLimitShop();

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  // ---- frame (martial_convention_view.cpp)
  void CreateTabbar();
  void OnRemindChange(const std::string& remind_name, int num);
  void FlushTabRemind();

  // ---- bracket tab (martial_convention_view_bracket.cpp)
  void InitBracketView();
  void FlushBracketView();
  void ReleaseBracketView();
  void MakeLine(Node* parent, GoldLine& line, Vec2 from, Vec2 to, bool horizontal, int z);
  void FillColumn(int column);
  void StartColumnChains(int column, int generation);
  void OnChainEnded(int column, int generation);
  void DrawGold(GoldLine& line, float fraction);
  void FlushBracketTexts();

  // ---- shop tab (martial_convention_view_shop.cpp)
  void InitShopView();
  void FlushShopView();
  void ReleaseShopView();
  // The item layout of a placeholder of the bracket row (its children are the cell's widgets).
  LayoutRecord CellTemplate(const std::string& ph_name) const;

  struct Chain {
    std::vector<GoldLine*> lines;
    size_t line = 0;
    int tick = 0;
    int steps = 1;
    int column = 0;
    int generation = 0;
    bool done = false;
    ScopedQuest quest;
  };
  void ChainTick(Chain& chain);

  std::unique_ptr<Tabbar> tabbar_;
  std::map<int, int> remind_temp_;  // tab -> last count
  ScopedEvent remind_event_;

  bool bracket_built_ = false;
  bool stop_anim_ = false;
  int max_round_ = 0;
  NodeRef scroll_;
  NodeRef top_;
  std::vector<std::vector<std::unique_ptr<MartialConventionCell>>> cells_;
  std::vector<std::vector<Vec2>> positions_;
  std::vector<std::vector<PairLines>> lines_;
  std::vector<std::unique_ptr<Chain>> chains_;
  int generation_ = 0;
  // The columns whose chains the current refresh has started (once per column).
  std::vector<bool> column_started_;
  std::unique_ptr<ListView> champion_rewards_;

  std::unique_ptr<GridScroll> shop_grid_;
  std::unique_ptr<BaseCell> shop_cell_;
  int shop_select_index_ = 1;
  std::optional<WuDaoHuiShopRow> shop_row_;
  int shop_max_ = 0, shop_num_ = 0;
  bool shop_first_fill_ = true;
};
