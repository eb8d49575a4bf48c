/*
 * Draws a three-tab dialog of ranked rows and reward strips, with one static view number deciding
 * the row layouts, images and which widgets show. Loading a tab builds its lists; showing or
 * flushing it pulls the player's own record and the rows from FubenData and hands them to the
 * lists, whose row renders fill their widgets by name. Some renders read the same view number
 * again and ask the model for rewards by row index, so that number must be set before a flush. Tab
 * 1's list is tied to one row layout and is checked against the view before each fill.
 */
#include "game/fuben/fuben_view/common_award_rank_view.h"

#include <algorithm>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {

using RV = CommonAwardRankView;
// All three tabs are parts of this one layout; the row layouts are looked up in its table too.
constexpr const char* kLayout = "fuben_world_boss_rank";
// This array and the next are indexed by tab - 1, so their order must follow the tab numbers 1 to
// 3.
constexpr const char* kTabRoots[] = {"layout_total_rank_1", "layout_total_rank_2", "layout_total_rank_3"};
constexpr const char* kTabLists[] = {"ph_total_rank_list", "ph_total_rank_list_2", "ph_total_rank_list_3"};
constexpr float kMyRankFont = 20;
constexpr int kListZ = 10;

// Gives an empty string while no Language instance exists, so labels go blank and nothing is
// dereferenced.
std::string LangText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : std::string();
}

// Same fallback as LangText, for templates that take arguments.
template <class... A>
std::string LangFmt(const char* section, const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(section, key, args...) : std::string();
}

bool OneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The dialog's row layouts are records of its layout table, found by their root's name.
const LayoutRecord* RowLayout(const LayoutTablePtr& table, std::string_view name) {
  // The returned pointer points into the table's own records, so it is good only while that table
  // lives. The first record with the name wins, and null means no such row layout.
  if (!table) return nullptr;
  for (const LayoutRecord& r : table->records)
    if (r.name == name) return &r;
  return nullptr;
}

// Nil and empty text count as blank; a number, even 0, does not, so a threshold or score of 0 is
// still printed.
bool IsBlank(const LooseValue& v) { return v.IsNil() || (v.IsText() && v.text().empty()); }

// The cast yields null both for a missing node and for one of another type, so callers can pass
// the result of a failed lookup straight in.
void SetLabel(Node* n, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(n)) l->setString(text);
}

// Ignores a null node or one that is not an image, as SetLabel does for labels.
void SetImage(Node* n, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(n)) img->loadTexture(path);
}

// Turns a reward list into the values the cell lists take, each wrapping a CommonFunc::AwardData,
// which is why that type is registered with BaseCell wherever such a list is made.
std::vector<ViewValue> AwardValues(const AwardList& awards) {
  std::vector<ViewValue> out;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards, true, true, true))
    out.push_back(ViewValue::Object(a));
  return out;
}

// A horizontal list of reward cells over a placeholder: the small cells (55 by 60, 5 px
// overlapping) centred on it, or the common cells side by side from its left edge.
struct AwardStrip {
  // The strip owns its list. FlushRankTab moves a list in and out of a temporary strip, so nothing
  // may keep a pointer to the strip itself.
  std::unique_ptr<ListView> list;
  Rect at;
  bool small = false;

  // Runs once: a second call, or one without a parent, changes nothing. The factory captures
  // small_cells by value because it stays with the list, which can outlive this strip.
  void Create(Node* parent, const Rect& where, bool small_cells) {
    if (!parent || list) return;
    at = where;
    small = small_cells;
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    ListView::RenderFactory factory = [small_cells]() -> std::unique_ptr<BaseRender> {
      if (!small_cells) return std::make_unique<CommonCell>();
      auto cell = std::make_unique<CommonSmallCell>();
      cell->SetContentSize(Size(RV::kSmallCellW, RV::kSmallCellH));
      return cell;
    };
    list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                            std::move(factory));
    // A negative interval pulls neighbours together: small cells sit 5 px over each other, so each
    // starts 50 px after the last.
    list->SetItemsInterval(small ? -RV::kSmallCellOverlap : 0);
    list->AddTo(parent, kListZ);
  }

  void Show(const AwardList& awards) {
    if (!list) return;
    std::vector<ViewValue> cells = AwardValues(awards);
    // Only small cells are re-centred, because their count changes the width. Three cells take 3 *
    // 55 - 2 * 5 = 155 px; in a 300 px placeholder the view then starts (300 - 155) / 2 = 72.5 px
    // from its left edge. The width is capped at the placeholder's, and no cells give width 0
    // instead of the 5 px the formula would yield.
    if (small) {
      if (ScrollView* v = list->GetView()) {
        const float n = static_cast<float>(cells.size());
        const float w = n > 0 ? std::min(at.size.width, n * RV::kSmallCellW - (n - 1) * RV::kSmallCellOverlap) : 0.f;
        v->setContentSize(Size(w, at.size.height));
        v->setPositionX(at.origin.x + (at.size.width - w) / 2);
      }
    }
    // An empty list is passed on as well, so rewards from an earlier flush do not linger.
    list->SetDataList(std::move(cells));
  }
};

// Null when the value holds no RankRow; the renders then return from OnFlush before touching any
// widget.
const RankRow* RowOf(const ViewValue& v) { return v.AsObject<RankRow>(); }

// The place of a ranked row: the medal images for the first three, the place text after.
class RankPlaceRender : public BaseRender {
 protected:
  // Left empty so that the rows get no selection effect.
  void CreateSelectEffect() override {}
  // Null for a name the row layout lacks. Callers rely on this, since one render class can serve
  // row layouts with different widgets.
  Node* W(const char* name) {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  }
  // The place is the row's index, counted from 1, not a field of the row data. Visibility is set
  // both ways, so a row whose index changes from 3 to 4 drops its medal and shows the text. Place
  // 2 loads "rank_num_2".
  void ShowPlace() {
    const int place = GetIndex();
    Node* img = W("img_rank_num");
    Node* label = W("lbl_rank");
    const bool medal = place >= 1 && place <= 3;
    if (img) {
      img->setVisible(medal);
      if (medal) SetImage(img, ResPath::GetFButtonImg("rank_num_" + std::to_string(place)));
    }
    if (label) {
      label->setVisible(!medal);
      if (!medal) SetLabel(label, LangFmt("MergeServer", "RankPosTilte", place));
    }
  }
  // Backgrounds by place: the first three rows' own, the fourth the first's again, none after.
  void ShowPlaceBackground() {
    Node* bg = W("img_bg");
    if (!bg) return;
    static constexpr int kBg[] = {1, 2, 3, 1};
    const int place = GetIndex();
    const bool shown = place >= 1 && place <= 4;
    bg->setVisible(shown);
    // The range test also guards the array index: place 4 reads kBg[3] and loads "rankinglist_1",
    // while place 5 never gets here.
    if (shown) SetImage(bg, ResPath::GetFCommon("rankinglist_" + std::to_string(kBg[place - 1])));
  }
  // Reads ph_list, so the renders call it after BaseRender::CreateChild. If the layout has no
  // "ph_award_list", the strip stays without a list and its later Show calls do nothing.
  void MakeStrip(bool small_cells) {
    auto ph = ph_list.find("ph_award_list");
    if (ph != ph_list.end()) strip_.Create(GetView(), ph->second, small_cells);
  }
  AwardStrip strip_;
};

// Tab 1 by place: the name (txt_rank_2) and the place's rewards in small cells.
class WorldBossRankRender : public RankPlaceRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    MakeStrip(true);
  }
  void OnFlush() override {
    const RankRow* row = RowOf(data_);
    if (!row) return;
    ShowPlace();
    // A place nobody holds shows the "RankNoRole" text instead of an empty name.
    SetLabel(W("lbl_name"), IsBlank(row->txt_rank_2) ? LangText("MergeServer", "RankNoRole") : row->txt_rank_2.AsText());
    // Rewards are asked for by row index and current view, not taken from the row, so a place
    // without a name still shows what it pays.
    strip_.Show(FubenData::Instance ? FubenData::Instance->GetCommonBossAward(GetIndex(), RV::CurView()) : AwardList{});
  }
};

// Tab 2's thresholds: the threshold, the place's rewards and the reached mark.
class WorldBossTwoRankRender : public RankPlaceRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    MakeStrip(false);
    // The row layout also carries the name-list row's widgets.
    for (const char* other : {"name", "guild_name", "lab_kill_num", "img_rank_num", "lbl_rank"})
      if (Node* n = W(other)) n->setVisible(false);
  }
  void OnFlush() override {
    const RankRow* row = RowOf(data_);
    if (!row) return;
    const int view = RV::CurView();
    ShowPlaceBackground();
    std::string label;
    // A blank threshold falls back to the "RankNoRole" text; the creator battle puts the number
    // into a template, and the other views print the value as it is.
    if (IsBlank(row->txt_rank_1)) label = LangText("MergeServer", "RankNoRole");
    else if (view == RV::AncientCreatorBattle) label = LangFmt("Fuben", "CreatorJiFen", row->txt_rank_1.AsInt());
    else label = row->txt_rank_1.AsText();
    SetLabel(W("lbl_label"), label);
    FubenData* model = FubenData::Instance;
    strip_.Show(model ? model->GetCommonBossAward(GetIndex(), view) : AwardList{});
    if (Node* mark = W("img_complete")) {
      bool reached = false;
      // The mark is worked out for two views only and needs a numeric threshold. The row does not
      // carry the player's own record, so each row asks the model for it. The comparison is
      // inclusive: at a threshold of 500, a myHurt of 500 counts as reached and 499 does not.
      if ((view == RV::XiLingHuanJing || view == RV::AncientCreatorBattle) && model && row->txt_rank_1.IsNumber()) {
        const auto info = model->GetCommonBossLeftViewInfo(view, TabIndex::common_rank_2);
        reached = info && info->first.myHurt >= row->txt_rank_1.AsInt();
      }
      // The reward strip was added to the row at kListZ, so one step higher keeps the mark above
      // the cells.
      mark->setLocalZOrder(kListZ + 1);
      mark->setVisible(reached);
    }
  }
};

// Tab 1's name lists (city war, creator battle, wishes): name, guild or camp or wish level,
// kills when the row layout has the label; no rewards.
class WorldBossThreeRankRender : public RankPlaceRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    // These belong to the threshold rows of tab 2, which share the layout "ph_alone_rank_2".
    // Hiding them once here is enough, as OnFlush never shows them again.
    for (const char* other : {"lbl_label", "img_complete", "img_bg"})
      if (Node* n = W(other)) n->setVisible(false);
  }
  void OnFlush() override {
    const RankRow* row = RowOf(data_);
    if (!row) return;
    ShowPlace();
    SetLabel(W("name"), row->name.empty() ? LangText("MergeServer", "RankNoRole") : row->name);
    SetLabel(W("guild_name"), row->guild_name);
    // The count is always passed on; in a row layout without this label SetLabel ignores it.
    SetLabel(W("lab_kill_num"), std::to_string(row->kill_count));
  }
};

// Tab 1's heaven-lords rankings: the name without its server tag, the points and the place's
// rewards in small cells.
class WorldBossFourRankRender : public RankPlaceRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    MakeStrip(true);
  }
  void OnFlush() override {
    const RankRow* row = RowOf(data_);
    if (!row) return;
    ShowPlace();
    // The tag is cut only from the text shown; the row data keeps the full name.
    SetLabel(W("name"), row->name.empty() ? LangText("MergeServer", "RankNoRole") : RV::StripServerTag(row->name));
    // Blank points read as "0", so the column is not left empty.
    SetLabel(W("lbl_point"), IsBlank(row->point) ? std::string("0") : row->point.AsText());
    strip_.Show(FubenData::Instance ? FubenData::Instance->GetCommonBossAward(GetIndex(), RV::CurView()) : AwardList{});
  }
};

// Tab 3's reward sets: the set's title and its items.
class WorldBossFourConfigRender : public RankPlaceRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    MakeStrip(false);
  }
  void OnFlush() override {
    const RankRow* row = RowOf(data_);
    if (!row) return;
    ShowPlaceBackground();
    SetLabel(W("lbl_name"), IsBlank(row->txt_name) ? LangText("MergeServer", "RankNoRole") : row->txt_name.AsText());
    // Unlike the ranking rows, a reward set carries its own items, so the model is not asked by
    // place here.
    strip_.Show(row->award);
  }
};

// Keeps the order of the rows, which matters because the renders take a row's place from its index
// in the list. RowOf is the counterpart that unwraps the values.
std::vector<ViewValue> RowValues(const std::vector<RankRow>& rows) {
  std::vector<ViewValue> out;
  out.reserve(rows.size());
  for (const RankRow& r : rows) out.push_back(ViewValue::Object(r));
  return out;
}

}  // namespace

CommonAwardRankView::CommonAwardRankView() : XuiBaseView(ViewName::CommonAwardRankView) {
  texture_path_list = {"res/xui/f_rankinglist.png", "res/xui/title.png"};
  // The three tabs share one layout and differ in the number beside it. LoadCallBack uses its
  // index directly as tab number 1 to 3 while FlushTab compares with these TabIndex constants, so
  // the two numberings must agree.
  config_tab = {{kLayout, 1, {TabIndex::common_rank_1}},
                {kLayout, 2, {TabIndex::common_rank_2}},
                {kLayout, 3, {TabIndex::common_config_3}}};
  def_index = TabIndex::common_rank_1;
  is_any_click_close = true;
}

// While this body runs, virtual calls still reach this class's overrides and its lists still
// exist; neither holds once the base destructor has started.
CommonAwardRankView::~CommonAwardRankView() { DeleteMe(); }

// A view not listed here gets the Rank kind. The same five views are listed in FlushRankTab to
// hide the player's reward strip, so a change here usually needs one there.
CommonAwardRankView::RowKind CommonAwardRankView::Tab1RowKind(int rank_view) {
  if (OneOf(rank_view, {HuangChengZhengBa, AncientCreatorBattle, XuYuanHurtRank})) return RowKind::NameList;
  if (OneOf(rank_view, {TianYuLordsGuildRank, TianYuLordsPersonRank})) return RowKind::Score;
  return RowKind::Rank;
}

// Each layout name belongs to exactly one row kind, and EnsureTab1List depends on that.
// XuYuanHurtRank, for example, is a NameList with "ph_alone_rank_5", while the two other name-list
// views use "ph_alone_rank_2".
const char* CommonAwardRankView::Tab1RowLayout(int rank_view) {
  switch (Tab1RowKind(rank_view)) {
    case RowKind::NameList: return rank_view == XuYuanHurtRank ? "ph_alone_rank_5" : "ph_alone_rank_2";
    case RowKind::Score: return "ph_alone_rank_4";
    case RowKind::Rank: break;
  }
  return "ph_alone_rank";
}

// The last entry must be one of the layer names FlushRankTab loops over; any other name would
// leave every title layer hidden.
CommonAwardRankView::Tab1Header CommonAwardRankView::Tab1HeaderOf(int rank_view) {
  switch (rank_view) {
    case GuildSpeed: return {"024", "024", "shadishu", "layer_title"};
    case HuangChengZhengBa: return {"title_2", "024", "shadishu", "layer_title_4"};
    case AncientCreatorBattle: return {"title_2", "title_3", "shadishu", "layer_title_4"};
    case XuYuanHurtRank: return {"title_2", "tit_rankinglist_1", "title_7", "layer_title_4"};
    case TianYuLordsGuildRank: return {"024", "title_4", "title_5", "layer_title_3"};
    case TianYuLordsPersonRank: return {"title_2", "title_4", "title_5", "layer_title_3"};
    default: return {"title_2", "024", "shadishu", "layer_title"};
  }
}

std::string CommonAwardRankView::StripServerTag(std::string_view name) {
  // Byte search on UTF-8 is exact: no character's encoding contains another's.
  static constexpr std::string_view kTag = "区]";
  // Positions and sizes are in bytes: in "[12区]Bob" the tag is found at 3 and is 4 bytes long in
  // UTF-8, so the cut at 7 leaves "Bob".
  const size_t at = name.find(kTag);
  return std::string(at == std::string_view::npos ? name : name.substr(at + kTag.size()));
}

ListView* CommonAwardRankView::GetList(int tab) const { return tab >= 1 && tab <= 3 ? lists_[tab - 1].get() : nullptr; }

// Only tabs 1 and 2 have a list of the player's own rewards; tab 3 gives null.
ListView* CommonAwardRankView::GetMyRewardList(int tab) const {
  return tab >= 1 && tab <= 2 ? my_rewards_[tab - 1].get() : nullptr;
}

// The tab's root goes in front of the name, as in "layout_total_rank_2.rank_1", because a bare
// "rank_1" exists in more than one tab. The range check also protects the array index.
Node* CommonAwardRankView::TabWidget(int tab, const std::string& name) const {
  if (tab < 1 || tab > 3) return nullptr;
  return GetWidget(std::string(kTabRoots[tab - 1]) + "." + name);
}

// A tab's lists are made when its layout first loads; showing the tab (at every opening and tab
// change) flushes it.
void CommonAwardRankView::LoadCallBack(int index, int /*loaded_times*/) { CreateTabLists(index); }

// Flushing on show is what lets FlushTab skip hidden tabs: they catch up when they are next
// opened.
void CommonAwardRankView::ShowIndexCallBack(int index) { FlushTab(index); }

// Does nothing for a tab that already has its main list, so a repeated load neither doubles nor
// replaces it.
void CommonAwardRankView::CreateTabLists(int tab) {
  if (tab < 1 || tab > 3 || lists_[tab - 1]) return;
  Node* root = GetWidget(kTabRoots[tab - 1]);
  if (!root) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  auto list_at = [this](const char* ph) -> const Rect* {
    auto it = ph_list.find(ph);
    return it == ph_list.end() ? nullptr : &it->second;
  };
  if (tab == 1) {
    // The temporary strip is used only to build the list; its list is kept, while its rectangle
    // and small flag are dropped and set again at each flush.
    if (auto ph = ph_list.find("ph_my_boss_rank_arard"); ph != ph_list.end() && TabWidget(1, "my_reward")) {
      AwardStrip strip;
      strip.Create(TabWidget(1, "my_reward"), ph->second, true);
      my_rewards_[0] = std::move(strip.list);
    }
    EnsureTab1List();
    return;
  }
  const Rect* at = list_at(kTabLists[tab - 1]);
  if (!at) return;  // a layout without its list placeholder: the tab stays empty
  // Tab 2 shares this row layout with some of tab 1's name lists, which is why both render classes
  // hide each other's widgets.
  const char* row_layout = tab == 2 ? "ph_alone_rank_2" : "ph_alone_rank_3";
  ListView::RenderFactory factory = [tab]() -> std::unique_ptr<BaseRender> {
    if (tab == 2) return std::make_unique<WorldBossTwoRankRender>();
    return std::make_unique<WorldBossFourConfigRender>();
  };
  lists_[tab - 1] = ListView::Create(at->origin.x, at->origin.y, at->size.width, at->size.height, ScrollDirection::Vertical,
                                     std::move(factory), RowLayout(table, row_layout));
  lists_[tab - 1]->SetItemsInterval(2);
  lists_[tab - 1]->AddTo(root, kListZ);
  if (tab == 2)
    if (auto ph = ph_list.find("ph_my_reward_list"); ph != ph_list.end()) {
      // This list is made without AwardStrip::Create, so the item type is registered here as well.
      BaseCell::RegisterItemType<CommonFunc::AwardData>();
      my_rewards_[1] = ListView::Create(ph->second.origin.x, ph->second.origin.y, ph->second.size.width,
                                        ph->second.size.height, ScrollDirection::Horizontal,
                                        [] { return std::make_unique<CommonCell>(); });
      my_rewards_[1]->SetItemsInterval(0);
      my_rewards_[1]->AddTo(root, kListZ);
    }
}

// Tab 1's rows take the row kind of the current view, which may differ between openings: the
// list is made anew when the view needs another row layout.
void CommonAwardRankView::EnsureTab1List() {
  Node* root = GetWidget(kTabRoots[0]);
  auto ph = ph_list.find(kTabLists[0]);
  if (!root || ph == ph_list.end()) return;
  const std::string layout = Tab1RowLayout(cur_view_);
  // Comparing layout names is enough, since one layout never serves two row kinds. Going from
  // HuangChengZhengBa to AncientCreatorBattle keeps the list; going from WorldBoss to either
  // rebuilds it.
  if (lists_[0] && tab1_row_layout_ == layout) return;
  // The old list goes before the new one is made, so the two never share the tab's root.
  lists_[0].reset();
  const RowKind kind = Tab1RowKind(cur_view_);
  ListView::RenderFactory factory = [kind]() -> std::unique_ptr<BaseRender> {
    if (kind == RowKind::NameList) return std::make_unique<WorldBossThreeRankRender>();
    if (kind == RowKind::Score) return std::make_unique<WorldBossFourRankRender>();
    return std::make_unique<WorldBossRankRender>();
  };
  const Rect& at = ph->second;
  lists_[0] = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                               std::move(factory), RowLayout(UiLayoutTables::Get(kLayout), layout));
  lists_[0]->SetItemsInterval(2);
  lists_[0]->AddTo(root, kListZ);
  tab1_row_layout_ = layout;
}

// An index of 0 or less stands for the tab now showing.
void CommonAwardRankView::OnFlush(const XuiFlushParam& /*param_t*/, int index) {
  FlushTab(index > 0 ? index : GetShowIndex());
}

void CommonAwardRankView::FlushTab(int tab) {
  // A tab that is hidden or not yet loaded is skipped.
  if (tab != GetShowIndex() || !IsLoadedIndex(tab)) return;
  if (tab == TabIndex::common_rank_1) FlushRankTab();
  else if (tab == TabIndex::common_rank_2) FlushThresholdTab();
  else if (tab == TabIndex::common_config_3) FlushRewardSetTab();
}

void CommonAwardRankView::FlushRankTab() {
  if (!GetWidget(kTabRoots[0])) return;
  // Must come before SetDataList: the view may have changed since the last flush, and the rows
  // have to go to renders of the matching kind.
  EnsureTab1List();
  if (!lists_[0]) return;
  FubenData* model = FubenData::Instance;
  if (!model) return;
  const int view = cur_view_;
  const auto info = model->GetCommonBossLeftViewInfo(view, TabIndex::common_rank_1);
  // Without info the list is emptied, so rows of the activity shown before do not stay on screen.
  lists_[0]->SetDataList(info ? RowValues(info->second) : std::vector<ViewValue>{});
  const RankOwnRecord own = info ? info->first : RankOwnRecord{};

  // The player's rewards by place, or the place and value line, by view.
  const bool no_reward_row = OneOf(view, {HuangChengZhengBa, AncientCreatorBattle, XuYuanHurtRank,
                                          TianYuLordsGuildRank, TianYuLordsPersonRank});
  // The reward frame and the rank line are switched separately: WorldBoss shows only the frame,
  // XuYuanHurtRank only the line, GuildDefense both and AncientCreatorBattle neither.
  if (Node* frame = TabWidget(1, "my_reward")) frame->setVisible(!no_reward_row);
  if (my_rewards_[0] && !no_reward_row) {
    AwardStrip strip;
    // The list is lent to a temporary strip to reuse its centring, which needs the placeholder's
    // rectangle again. It has to be moved back afterwards, or it would be destroyed with the
    // strip.
    strip.list = std::move(my_rewards_[0]);
    if (auto ph = ph_list.find("ph_my_boss_rank_arard"); ph != ph_list.end()) strip.at = ph->second;
    strip.small = true;
    strip.Show(model->GetCommonBossAward(static_cast<int>(own.myIndex), view));
    my_rewards_[0] = std::move(strip.list);
  }
  const bool rank_line = !OneOf(view, {WorldBoss, GuildSpeed, AncientCreatorBattle});
  if (Node* line = TabWidget(1, "layer_my_rank")) line->setVisible(rank_line);
  if (rank_line) {
    // A place of 0 means unranked and shows the "MyRanking" text; place 3 shows "3".
    SetLabel(TabWidget(1, "lbl_rank_index"),
             own.myIndex == 0 ? LangText("RankingList", "MyRanking") : std::to_string(own.myIndex));
    SetLabel(TabWidget(1, "lbl_my_kill_num"), std::to_string(own.myHurt));
  }

  const Tab1Header h = Tab1HeaderOf(view);
  SetImage(TabWidget(1, "rank_2"), ResPath::GetFButtonImg(h.rank_2));
  SetImage(TabWidget(1, "rank_3"), ResPath::GetFButtonImg(h.rank_3));
  // The fourth title layer has its own copy of the rank_3 image, so both are set.
  SetImage(TabWidget(1, "layer_title_4_rank_3"), ResPath::GetFButtonImg(h.rank_3));
  SetImage(TabWidget(1, "rank_4"), ResPath::GetFButtonImg(h.rank_4));
  // One layer is shown and the other three are hidden, which undoes the choice made for an earlier
  // view. The names are compared through string_view because comparing the raw pointers would not
  // compare their characters.
  for (const char* layer : {"layer_title", "layer_title_2", "layer_title_3", "layer_title_4"})
    if (Node* n = TabWidget(1, layer)) n->setVisible(std::string_view(layer) == h.title_layer);
}

void CommonAwardRankView::FlushThresholdTab() {
  FubenData* model = FubenData::Instance;
  if (!lists_[1] || !model) return;
  const int view = cur_view_;
  const auto info = model->GetCommonBossLeftViewInfo(view, TabIndex::common_rank_2);
  lists_[1]->SetDataList(info ? RowValues(info->second) : std::vector<ViewValue>{});
  const RankOwnRecord own = info ? info->first : RankOwnRecord{};

  const bool list_hidden = OneOf(view, {AncientCreatorBattle, SkyCityInfo, SkyCityInfoTwo});
  if (ListView* mine = my_rewards_[1].get()) {
    // An unranked player gets an empty list, without a request for the rewards of place 0.
    mine->SetDataList(own.myIndex > 0 ? AwardValues(model->GetCommonBossAward(static_cast<int>(own.myIndex), view))
                                      : std::vector<ViewValue>{});
    // The list is filled even when hidden, and its visibility is set on every flush, so it returns
    // when a later view needs it.
    if (ScrollView* v = mine->GetView()) v->setVisible(!list_hidden);
  }
  const char* rank_1 = view == JieBaiJiuYan ? "tit_038" : view == AncientCreatorBattle ? "tit_036" : "title_4";
  const char* rank_2 = view == JieBaiJiuYan ? "title_5_3" : "title_5";
  const char* title = view == JieBaiJiuYan ? "re_du_title" : "jifen_award";
  SetImage(TabWidget(2, "rank_1"), ResPath::GetFButtonImg(rank_1));
  SetImage(TabWidget(2, "rank_2"), ResPath::GetFButtonImg(rank_2));
  SetImage(TabWidget(2, "img_title"), ResPath::GetFTitle(title));
  // Stays empty for views outside both branches, and is still handed to the rich text below.
  std::string line;
  if (OneOf(view, {XiLingHuanJing, AncientCreatorBattle, SkyCityInfo, SkyCityInfoTwo}))
    line = LangFmt("Fuben", "JiFen", own.myHurt);
  else if (view == JieBaiJiuYan)
    line = LangFmt("Fuben", "JieBaiReDu", own.myHurt);
  if (auto* rich = dynamic_cast<RichText*>(TabWidget(2, "my_rank"))) RichTextUtil::ParseRichText(rich, line, kMyRankFont);
  // Text is set only for JieBaiJiuYan; for other views the node is hidden, so whatever it still
  // holds does not show.
  if (Node* tips = TabWidget(2, "lab_extra_tips")) {
    tips->setVisible(view == JieBaiJiuYan);
    if (view == JieBaiJiuYan) SetLabel(tips, LangText("Fuben", "JieBaiTips"));
  }
}

// Only the list and the header images depend on the view here; the player's own record in
// info->first is not used.
void CommonAwardRankView::FlushRewardSetTab() {
  FubenData* model = FubenData::Instance;
  if (!lists_[2] || !model) return;
  const int view = cur_view_;
  const auto info = model->GetCommonBossLeftViewInfo(view, TabIndex::common_config_3);
  lists_[2]->SetDataList(info ? RowValues(info->second) : std::vector<ViewValue>{});
  SetImage(TabWidget(3, "rank_1"),
           ResPath::GetFButtonImg(view == AncientCreatorBattle ? "tit_036" : view == PowerCrossScene ? "tit_014" : "title_4"));
  SetImage(TabWidget(3, "img_title"), ResPath::GetFTitle(view == AncientCreatorBattle ? "camp_reward_title"
                                                         : view == PowerCrossScene    ? "rank_reward_title"
                                                                                      : "jifen_award"));
}

// CreateTabLists skips a tab that still has its list, so dropping them here lets the next load
// build them under the new widgets. The static view number is left alone, so opening again without
// a new one shows the same activity.
void CommonAwardRankView::ReleaseCallBack() {
  for (auto& l : lists_) l.reset();
  for (auto& l : my_rewards_) l.reset();
  tab1_row_layout_.clear();
}
