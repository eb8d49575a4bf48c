#pragma once
// The pieces that many festival pages build alike, made once here:
//
//   claim looks      a page's table from a row's claim state to its button and claimed mark
//                    (shown, enabled, image, title, glow, mark), applied by one function;
//   reach colours    the green and red of a count against its target, by the pair a page uses;
//   reward strips    a horizontal list of award cells over a placeholder, filled from awards;
//   milestone bars   how far a bar of milestones is filled by a value, and where they stand;
//   six cells        the 3 x 2 award grid's placement of a card's awards;
//   card strips      where a horizontal strip of cards stands by the number of cards;
//   inner tabs       a tab bar inside a page, from the names of its record, with red dots;
//   shapes           what a page's structure was built from, to rebuild it when a record has
//                    another shape;
//   host lines       the host window's total line, written through the page's host nodes;
//   player names     another player's name shown in a rich text or a label;
//   countdowns       a text of a number of seconds that only a shown page writes;
//   row lists        a page's vertical list of rows over a placeholder;
//   routes           where a row below its target sends the player, and closing the host;
//   registration     a page class's factory in the kinds table.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/server/server_rows.h"
#include "game/time/time_util.h"
#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_value.h"

class BaseGrid;
class Node;

// ---------------------------------------------------------------------------- claim looks

// What a claim button and its claimed mark show in one state. Unset fields leave the widget as
// it was.
struct FestivalClaimState {
  bool shown = true;
  std::optional<bool> enabled;
  std::optional<std::string> image;  // the button's image path
  std::optional<std::string> title;
  bool glow = false;
  int glow_effect = 0;  // the glow's effect id; 0: the looping button glow
  bool mark = false;    // the claimed mark shown
};
// A page's look table: a look per claim state, and the look of every other state.
struct FestivalClaimLook {
  std::vector<std::pair<int, FestivalClaimState>> states;
  FestivalClaimState other;
  const FestivalClaimState& For(int state) const;
};
// Applies the look of `state` to the button and the mark (either may be null).
void ApplyClaimLook(const FestivalClaimLook& look, int state, Node* button, Node* mark);

namespace festival_looks {
// The effect of a button that can act now.
inline constexpr int kActNowEffect = 54;
// A target row: claimable "get" glowing, claimed hidden with the mark, else "046".
const FestivalClaimLook& TargetRow();
// A titled row: below target disabled and titled "not reached", claimable enabled, glowing and
// titled "claim", claimed hidden with the mark and no title.
const FestivalClaimLook& TitledRow();
// A titled claim button: unclaimed titled "claim" with the act-now glow; otherwise titled
// "claimed" and disabled.
const FestivalClaimLook& TitledButton();
}  // namespace festival_looks

// ---------------------------------------------------------------------------- reach colours

struct ReachPair {
  const char* reached;
  const char* not_reached;
};
namespace reach_pairs {
inline constexpr ReachPair kPlain{"36ff00", "ff0000"};
inline constexpr ReachPair kBright{"36EE18", "FF0000"};
inline constexpr ReachPair kUpper{"36FF00", "FF0000"};
inline constexpr ReachPair kSoft{"27ee18", "ff3c3c"};
inline constexpr ReachPair kTask{"36ff00", "ff2828"};
}  // namespace reach_pairs
inline const char* ReachColour(bool reached, ReachPair pair) { return reached ? pair.reached : pair.not_reached; }

// ---------------------------------------------------------------------------- reward strips

struct RewardStripStyle {
  float gap = 0;          // between cells; negative overlaps them
  bool centred = false;   // a strip narrower than its area stands in its middle
  bool spread = true;     // cells made one a frame
  float item_width = 80;  // a cell's place
  float item_height = 80;
  int z = 100;
};
// A horizontal list of cells made by `factory` over the rect `area` under `parent`.
std::unique_ptr<ListView> MakeRewardStrip(Node* parent, const Rect& area, ListView::RenderFactory factory,
                                          const RewardStripStyle& style);
// The awards as the player's award cells (the converter with the three flags); empty when the
// converter gives nothing.
std::vector<ViewValue> RewardValues(const std::vector<AwardEntry>& awards, bool f1 = true, bool f2 = true, bool f3 = true);
// The awards as configured, one cell each.
std::vector<ViewValue> RewardValuesAsIs(const std::vector<AwardEntry>& awards);
// Makes the strip exactly as wide as its items (count x width) and `height` high.
void SizeStripToItems(ListView& list, float width_per_item, float height);

// ---------------------------------------------------------------------------- milestone bars

// The filled part (0 .. 1) of a bar cut into one equal segment per milestone, in config order:
// each milestone whose target the value reaches fills its whole segment; inside a segment the
// fill grows linearly from the previous target (0 before the first) to this one. A segment
// whose target equals the previous one is whole once reached and empty before.
float MilestoneFill(const std::vector<int64_t>& targets, int64_t value);
// Where milestone i (from 1) of `count` stands along a bar `length` long: the end of segment i.
inline float MilestoneAt(int i, int count, float length) {
  return count > 0 ? length * static_cast<float>(i) / static_cast<float>(count) : 0;
}

// ---------------------------------------------------------------------------- six cells

// The cell (1 .. 6 of a 3 x 2 grid, row by row from the top) of each award: exactly four awards
// stand in cells 2, 4, 5 and 6 (one on top in the middle, three below); any other count fills
// from cell 1; awards past the sixth have no cell.
std::vector<int> ArrangeSixCells(size_t award_count);
// The grid's data by cell index from 0, for BaseGrid::SetDataList.
std::map<int, ViewValue> SixCellData(const std::vector<ViewValue>& cells);
// A 3 x 2 grid of cells at `area` under `parent`, empty cells kept.
std::unique_ptr<BaseGrid> MakeSixCellGrid(Node* parent, const Rect& area, int z = 100);

// ---------------------------------------------------------------------------- card strips

struct CardStripPlace {
  float gap = 3;
  bool centred = false;  // the cards stand in the middle of the area, else from its start
  friend bool operator==(const CardStripPlace&, const CardStripPlace&) = default;
};
// One card: centred; two: gap 65, centred; four: gap 50; any other count: gap 3 from the start.
// (Fixed offsets from the area's width would put one or two cards of a page-wide strip outside
// the page; centring shows them where those offsets meant them, in the middle.)
CardStripPlace CardStripPlaceFor(int card_count);
void PlaceCardStrip(ListView& list, const Rect& area, int card_count);

// ---------------------------------------------------------------------------- inner tabs

// A tab bar inside a page: tab names from the record, tab 1 first selected, the selection kept
// across records while its tab exists. Red dots only with two or more tabs.
class FestivalInnerTabs {
 public:
  struct Style {
    float x = 0, y = 0;
    float spacing = 0;
    std::string button_image;  // empty: the page tabs' "btn_020"
  };
  using SelectFn = std::function<void(int tab)>;
  FestivalInnerTabs() = default;
  ~FestivalInnerTabs();
  FestivalInnerTabs(const FestivalInnerTabs&) = delete;
  FestivalInnerTabs& operator=(const FestivalInnerTabs&) = delete;

  // (Re)builds the bar under `parent` with these names; keeps the selected tab when it still
  // exists, else selects tab 1. No bar for no names.
  void Build(Node* parent, const std::vector<std::string>& names, const Style& style, SelectFn on_select);
  // dots[k - 1]: tab k has something to claim.
  void SetDots(const std::vector<bool>& dots);
  int Selected() const { return selected_; }
  int Count() const { return static_cast<int>(names_.size()); }
  const std::vector<std::string>& Names() const { return names_; }
  Tabbar* GetBar() const { return bar_.get(); }
  void Clear();

 private:
  std::unique_ptr<Tabbar> bar_;
  std::vector<std::string> names_;
  int selected_ = 0;
};

// ---------------------------------------------------------------------------- shapes

// What a page's structure stands on: its tab names, its card count, its cell count, whether a
// config was there. A record of another shape rebuilds the structure.
struct FestivalShape {
  std::vector<std::string> tabs;
  int cards = -1;
  int cells = -1;
  bool has_config = false;
  bool built = false;
  friend bool operator==(const FestivalShape&, const FestivalShape&) = default;
};
// True when `now` differs from the shape the structure was built from (or nothing was built),
// and then keeps `now` as the built shape.
bool ShapeChanged(FestivalShape& built, FestivalShape now);

// ---------------------------------------------------------------------------- host lines

// Writes `text` (rich text) at `size` into the host window's total line when the host has one.
void WriteHostTotalLine(const CommonActivityRender& page, const std::string& text, float size = 18);

// ---------------------------------------------------------------------------- player names

// Shows another player's name in `node`. A rich text gets it escaped, so markup in a name shows
// as its plain characters and never makes a link or a button; a label gets it whole (a label
// never parses). A name going into a markup template is escaped with RichTextUtil::EscapeRichText
// before it is filled in.
void SetPlayerName(Node* node, std::string_view name, float size = 20);

// ---------------------------------------------------------------------------- countdowns

// A text built from a number of seconds that a page writes into one of its own or its host's
// nodes: its ticks (the page's Update, once a second) write only while the page's root is
// visible, so a hidden page never touches a text another page may be showing, and a page shown
// again writes at its next tick. A redraw of the shown page writes at once (Write).
class VisibleCountdown {
 public:
  enum class Form {
    DaysHMS,         // whole days, hours 0-23, minutes and seconds
    HMS,             // hours 0-23, minutes and seconds: whole days are dropped
    HMSDaysInHours,  // hours with the days counted in, minutes and seconds
  };
  // Writes the text of one split; the split's `day` is 0 in the forms without days.
  using WriteFn = std::function<void(const TimeUtil::DHMS&)>;

  explicit VisibleCountdown(Form form) : form_(form) {}
  // The split of `seconds` in `form`; below 0 counts as 0.
  static TimeUtil::DHMS Split(Form form, int64_t seconds);
  void Write(int64_t seconds, const WriteFn& write) const;
  // Writes when `root` is visible; true when it wrote.
  bool Tick(const Node* root, int64_t seconds, const WriteFn& write) const;

 private:
  Form form_;
};

// ---------------------------------------------------------------------------- row lists

// A page's vertical list over its placeholder `area` (null without it): rows made from record
// `row_layout` of layout table `table`, `gap` apart, one made a frame, the list kept at its top.
std::unique_ptr<ListView> MakeRowList(Node* root, const XuiPhList& ph, const char* area, std::string_view table,
                                      int row_layout, ListView::RenderFactory factory, float gap = 3);

// ---------------------------------------------------------------------------- routes

// The tab the treasure-hunt count window leads back to from host view `view`.
int SpendMoreTab(int view);
// A consumption row below its target, on host window `host_view`: host view 2 opens the treasure
// hunt; any other opens the treasure-hunt count window at the tab it leads back to.
void OpenSpendMore(std::string_view host_view);
// Closes the page's own host window.
void CloseHost(const CommonActivityRender& page);

// ---------------------------------------------------------------------------- registration

template <class Page>
std::unique_ptr<CommonActivityRender> MakeFestivalPage(std::string_view view_name, int page_type, int tab,
                                                       const std::vector<FestivalLayoutRow>& rows) {
  return std::make_unique<Page>(view_name, page_type, tab, rows);
}
// Fills the page factory of page type `type` (declared by its kinds' group) with Page; a
// second factory for the type is refused with an error line naming `by`.
template <class Page>
bool RegisterFestivalPage(FestivalPageKinds& kinds, int type, std::string_view by) {
  return kinds.Fill(type, {.make_page = &MakeFestivalPage<Page>}, by);
}

// ---------------------------------------------------------------------------- widgets by name

Node* KitNode(const XuiNodeList& nodes, std::string_view name);
template <class W>
W* KitWidget(const XuiNodeList& nodes, std::string_view name) {
  return dynamic_cast<W*>(KitNode(nodes, name));
}
// A page's row layout of a layout table (for the rows' lists); null when there is none.
const LayoutRecord* KitLayout(std::string_view table, int index);

// ---------------------------------------------------------------------------- limited rows

// What is left of a row's purchase limit: limit - bought, never below 0.
int64_t LimitedRowLeft(int64_t limit, int64_t bought);
// The texts of a limited row's count line: `left` filled with the purchases left (and the limit
// when `with_limit`) while some are left; otherwise `none` filled alike with 0 (empty: `left`
// with 0). Each is wrapped in its colour when one is given.
struct LimitedRowTexts {
  std::string left;
  std::string none;
  const char* left_colour = nullptr;
  const char* none_colour = nullptr;
  bool with_limit = false;
};
// The count line of a row with this limit and these purchases; nothing (the line hidden) unless
// the row has both.
std::optional<std::string> LimitedRowText(std::optional<int64_t> limit, std::optional<int64_t> bought,
                                          const LimitedRowTexts& texts);

// ---------------------------------------------------------------------------- stage shops

// A pack of `stages` stages of which `bought` are bought: the stage shown (the next one, or the
// last once all are bought), the stages left and whether it is sold out. More bought than there
// are stages reads as sold out on the last stage; a pack without stages is sold out at 0.
struct StageShown {
  int shown = 0;
  int remaining = 0;
  bool sold_out = false;
  friend bool operator==(const StageShown&, const StageShown&) = default;
};
StageShown StageShow(int stages, int bought);

// ---------------------------------------------------------------------------- price lines

// A flash-sale row's price lines: the full price (or the not-sold text, its icon hidden, when the
// full price written as text is "-1"), the sale price and the currency icon beside both
// ("money_<type>" for a type of 0 or more, else gold's "money_3").
struct FlashSalePriceLines {
  std::string old_line;
  bool old_icon_shown = true;
  std::string new_line;
  std::string icon;
};
FlashSalePriceLines FlashSalePrices(int64_t old_price, int64_t price, int type);

// ---------------------------------------------------------------------------- quantity stepper

// The quantity an exchange row buys: max takes min (cap, affordable), plus goes up by one to the
// cap, minus down by one to 0, a typed number takes min (cap, number); a redraw of the row sets
// it back to 0. A cap below 0 counts as 0.
class QuantityStepper {
 public:
  // The most a typed number may be.
  static constexpr int64_t kHighestTyped = 999;
  void SetBounds(int64_t affordable, int64_t cap);
  int64_t Max();
  int64_t Plus();
  int64_t Minus();
  int64_t Typed(int64_t number);
  void Reset() { value_ = 0; }
  int64_t Value() const { return value_; }
  int64_t Cap() const { return cap_; }

 private:
  int64_t value_ = 0;
  int64_t affordable_ = 0;
  int64_t cap_ = 0;
};

// ---------------------------------------------------------------------------- refresh confirmation

class Alert;
// The confirmation before a paid refresh: one alert, made at the first ask and kept, with its
// do-not-ask-again row; once that row was ticked when OK was pressed, later asks run the action
// at once, until the owner goes.
class RefreshConfirm {
 public:
  RefreshConfirm();
  ~RefreshConfirm();
  RefreshConfirm(const RefreshConfirm&) = delete;
  RefreshConfirm& operator=(const RefreshConfirm&) = delete;
  void Ask(const std::string& text, std::function<void()> on_ok);
  Alert* GetAlert() const { return alert_.get(); }
  bool Skips() const { return no_longer_; }
  void Release();

 private:
  std::unique_ptr<Alert> alert_;
  bool no_longer_ = false;
};
