/*
 * Draws the two pages of the growth gift window, first kills and first drops, as two lists laid
 * over each other with one visible at a time. Showing a page asks the server for its takers and
 * draws at once from the data already held; the reply comes back as a flush and redraws the page.
 * A list row carries just an entry key, and BossRankRender looks up the rest in
 * BossKillActivityData when it is flushed. The window keeps the current tab and the filter switch,
 * and a change of either goes through UpdateRankInfo.
 */
#include "game/boss_kill_activity/open_service_treasure_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/core/config_manager.h"
#include "config/scenes/scene_record.h"
#include "config/text/text_tables.h"
#include "game/boss_kill_activity/boss_kill_activity_ctrl.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kDecSize = 18;
// First-drop rows put their awards at this x instead of the placeholder's.
constexpr float kDropAwardX = 484;
// Sets both the award cells in a row and the name lines in a column.
constexpr int kShownMax = 4;
constexpr const char* kNobody = "尚无人领取";

BossKillActivityData* Model() { return BossKillActivityData::Instance; }

// Returns a copy, so a caller may resize it without touching the shared layout table. When the
// table or the record is missing, the result is a default record that still has the kind "layout".
LayoutRecord Record(int record) {
  LayoutRecord row;
  if (const LayoutTablePtr table = UiLayoutTables::Get(OpenServiceTreasureView::kLayout))
    if (const LayoutRecord* r = table->Get(record)) row = *r;
  row.kind = "layout";
  return row;
}

Color4B Opaque(std::string_view hex) {
  const C3b c = Str2C3b(hex);
  return Color4B{c.r, c.g, c.b, 255};
}

// A taker's name: a plain label.
class NameRender : public BaseRender {
 protected:
  // Data that is not a string blanks the label, so a reused cell does not keep an old name.
  void OnFlush() override {
    if (auto* name = dynamic_cast<Label*>(Child("txt_name"))) name->setString(data_.IsString() ? data_.AsString() : "");
  }
  // Left empty so that a selected name gets no highlight.
  void CreateSelectEffect() override {}

 private:
  Node* Child(const char* n) {
    // Uses find because operator[] would insert an empty entry for an unknown name.
    auto it = node_t_list.find(n);
    return it == node_t_list.end() ? nullptr : it->second.get();
  }
};

}  // namespace

// An entry of a page: its data is the entry key. A first-kill row is told by its scene text.
class BossRankRender : public BaseRender {
 public:
  ~BossRankRender() override = default;

 protected:
  // Builds the item cell, the award row and the name column, each only if the row's layout has its
  // placeholder. OnFlush therefore tests each pointer before using it.
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* view = GetView();
    if (!view) return;
    if (auto ph = Ph("ph_cell")) {
      cell_ = std::make_unique<CommonCell>();
      // Centres the cell on the placeholder. With x 10, width 100 and a cell size of 80, the cell
      // starts at 10 + 50 - 40 = 20.
      cell_->SetPosition(ph->x + ph->w / 2 - BaseCell::kSize / 2, ph->y + ph->h / 2 - BaseCell::kSize / 2);
      cell_->AddTo(view, 10);
    }
    if (auto ph = Ph("ph_award_list")) {
      awards_ = std::make_unique<BaseGrid>();
      BaseGrid::CellsParam p;
      p.cell_count = kShownMax;
      p.col = kShownMax;
      p.row = 1;
      p.itemRender = [] { return std::make_unique<CommonCell>(); };
      p.show_has_data_cell = true;
      awards_->CreateCells(p);
      awards_->AddTo(view, IsKillRow() ? ph->x : kDropAwardX, ph->y, 10);
    }
    if (auto ph = Ph("ph_name_list")) {
      names_ = std::make_unique<BaseGrid>();
      BaseGrid::CellsParam p;
      p.cell_count = kShownMax;
      p.col = 1;
      p.row = kShownMax;
      p.w = ph->w;
      // The placeholder's height is shared equally by the lines: a height of 80 gives four lines
      // of 20.
      p.h = ph->h / kShownMax;
      const LayoutRecord name_row = Record(OpenServiceTreasureView::kNameRow);
      // The record is captured by value, so the factory does not depend on this function's locals
      // if it is called after the function returns.
      p.itemRender = [name_row] {
        auto r = std::make_unique<NameRender>();
        r->SetUiConfig(name_row);
        return r;
      };
      p.show_has_data_cell = true;
      names_->CreateCells(p);
      names_->AddTo(view, ph->x, ph->y, 10);
    }
  }

  // Refills every part of the row from its key, so a row reused for another entry drops the old
  // content. Data that is not a number leaves the row as it was.
  void OnFlush() override {
    const BossKillActivityData* m = Model();
    if (!m || !data_.IsNumber()) return;
    const int key = static_cast<int>(data_.AsInt());
    const bool kill = IsKillRow();
    const int tab = kill ? TabIndex::boss_first_kill : TabIndex::boss_first_burst;
    const auto [name, colour] = m->GetDataName(tab, key);
    if (auto* label = dynamic_cast<Label*>(Child("txt_name"))) {
      label->setString(name);
      // An item without a configuration has an empty colour, and the label then keeps the colour
      // it has.
      if (!colour.empty()) label->setTextColor(Opaque(colour));
    }
    // Backgrounds alternate by row index, with a separate pair of images for each page.
    const bool even = GetIndex() % 2 == 0;
    if (auto* bg = dynamic_cast<ImageView*>(Child("img_bg")))
      bg->loadTexture(ResPath::GetOpenServerGrowUpGift(kill ? (even ? "treasure_13" : "treasure_14")
                                                            : (even ? "treasure_15" : "treasure_16")));
    const auto info = m->GetDataInfo(tab, key);
    if (kill) {
      if (cell_) cell_->SetVisible(false);
      // Starts empty, so a missing configuration row or scene record clears the scene label.
      std::string scene;
      if (info && ConfigManager::Instance)
        if (auto record = ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(info->sceneid)) scene = record->name;
      if (auto* label = dynamic_cast<Label*>(Child("txt_num_4"))) label->setString(scene);
    } else if (cell_) {
      cell_->SetItem(key, 1);
    }
    if (auto* left = dynamic_cast<Label*>(Child("txt_num"))) left->setString(std::to_string(m->GetPlacesLeft(tab, key)));
    if (awards_) {
      // Without a configuration row this stays empty, and setting it clears the awards of the
      // previous entry. An award with no bind value is passed as 0.
      std::vector<ViewValue> cells;
      if (info)
        for (const AwardEntry& a : info->Award)
          cells.push_back(ViewValue::Map({{"type", a.type}, {"id", a.id}, {"count", a.count}, {"bind", a.bind.value_or(0)}}));
      awards_->SetDataList(cells);
    }
    // Null means nobody is named for the entry. The empty list then clears the name column and
    // brings up the kNobody text below.
    const std::vector<std::string>* takers = m->GetDataPlayerInfo(tab, key);
    std::vector<ViewValue> shown;
    if (takers)
      for (const std::string& t : *takers) shown.emplace_back(t);
    if (names_) names_->SetDataList(shown);
    if (auto* status = dynamic_cast<Label*>(Child("txt_status"))) status->setString(shown.empty() ? kNobody : "");
  }
  void CreateSelectEffect() override {}

 public:
  BaseGrid* awards() const { return awards_.get(); }
  BaseGrid* names() const { return names_.get(); }
  CommonCell* cell() const { return cell_.get(); }

 private:
  // The layout itself tells the two row kinds apart: the label txt_num_4, which shows the scene,
  // must exist in first-kill rows and be absent from first-drop rows.
  bool IsKillRow() const { return node_t_list.count("txt_num_4") > 0; }
  Node* Child(const char* n) {
    auto it = node_t_list.find(n);
    return it == node_t_list.end() ? nullptr : it->second.get();
  }
  // A placeholder of the row's layout.
  std::optional<LayoutRecord> Ph(const char* name) const {
    // Looks at direct children only and returns a copy of the first match.
    if (const LayoutRecord* c = GetUiConfig())
      for (const LayoutRecord& child : c->children)
        if (child.name == name) return child;
    return std::nullopt;
  }
  std::unique_ptr<CommonCell> cell_;
  std::unique_ptr<BaseGrid> awards_, names_;
};

// Static, so the last shown tab outlives a window instance. UpdateRankInfo writes it and
// OnClickScreen reads it to redraw the same page.
int OpenServiceTreasureView::selectIndex = 1;

OpenServiceTreasureView::OpenServiceTreasureView() : XuiBaseView(ViewName::OpenserviceGrowUpGift) {
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::boss_first_kill;
  texture_path_list = {"res/xui/f_openservice_grow_up_gift.png"};
  config_tab = {{kLayout, 1, {0}}};
}

// Called here because a virtual call from the base destructor would no longer reach this class's
// ReleaseCallBack.
OpenServiceTreasureView::~OpenServiceTreasureView() { DeleteMe(); }

void OpenServiceTreasureView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the lists, the tab bar and the click listeners are not set up a
  // second time.
  if (loaded_times > 1) return;
  CreateRankList();
  if (!tabbar_) {
    if (auto ph = ph_list.find("ph_tabbar"); ph != ph_list.end()) {
      if (Node* root = GetWidget("layout_boss_first_kill")) {
        tabbar_ = std::make_unique<Tabbar>();
        // Without the language tables the bar is made with no names.
        const std::vector<std::string> names =
            Language::Instance ? Language::Instance->List("OpenServiceTuresure", "TabGrop") : std::vector<std::string>{};
        tabbar_->CreateWithNameList(root, ph->second.origin.x, ph->second.origin.y, [this](int t) { ChangeToIndex(t); },
                                    names, false, ResPath::GetCommon("btn_002"));
        // The inherited raw pointer only refers to the bar that tabbar_ owns, so the two must be
        // cleared together, as ReleaseBossCallBack does.
        tabbar = tabbar_.get();
      }
    }
  }
  XUI::AddClickEventListener(GetWidget("btn_close"), [this] { Close(); });
}

// The request is sent from here and not from OnFlush, because the reply itself causes a flush;
// asking there would send a new request for each reply. Until the reply comes, the page shows the
// takers already held.
void OpenServiceTreasureView::ShowIndexCallBack(int index) {
  BossKillActivityCtrl::SendKillBossActivityInfo(index == TabIndex::boss_first_kill ? BossKillActivityCtrl::kFirstKillType
                                                                                  : BossKillActivityCtrl::kFirstDropType);
  ShowTitle(index);
  UpdateRankInfo(index);
}

void OpenServiceTreasureView::OnFlush(const XuiFlushParam&, int index) {
  // Other indexes must not get through: GetDataList would give them the first-drop keys while
  // UpdateRankInfo would put those into the first-kill list.
  if (index != TabIndex::boss_first_kill && index != TabIndex::boss_first_burst) return;
  ShowTitle(index);
  UpdateRankInfo(index);
}

void OpenServiceTreasureView::ReleaseCallBack() { ReleaseBossCallBack(); }

// Both lists take the same rectangle, and UpdateRankInfo decides which one is visible. Without the
// parent or the placeholder no list is made, which is why later code tests both pointers.
void OpenServiceTreasureView::CreateRankList() {
  Node* parent = GetWidget("layout_boss_first_kill");
  auto ph = ph_list.find("ph_rank_list");
  if (!parent || ph == ph_list.end()) return;
  const Rect r = ph->second;
  auto make = [&](int record, const char* size_ph) {
    LayoutRecord row = Record(record);
    // The row takes its size from the page's own item placeholder when there is one, otherwise
    // from its record. Only the local copy changes.
    if (auto s = ph_list.find(size_ph); s != ph_list.end()) {
      row.w = s->second.size.width;
      row.h = s->second.size.height;
    }
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<BossRankRender>(); }, &row);
    list->SetItemsInterval(kRankSpace);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(parent, 100);
    return list;
  };
  // The null tests keep a list that already exists.
  if (!dropList_) dropList_ = make(kFirstDropRow, "ph_rank_item_2");
  if (!killList_) killList_ = make(kFirstKillRow, "ph_rank_item_1");
  XUI::AddClickEventListener(GetWidget("btn_nohint_checkbox"), [this] { OnClickScreen(); });
}

void OpenServiceTreasureView::ShowTitle(int tab) {
  if (Node* one = GetWidget("layout_ye_1")) one->setVisible(tab == TabIndex::boss_first_kill);
  if (Node* two = GetWidget("layout_ye_2")) two->setVisible(tab == TabIndex::boss_first_burst);
}

void OpenServiceTreasureView::UpdateRankInfo(int tab) {
  // Stored before anything else, so a later filter click redraws this tab.
  selectIndex = tab;
  const BossKillActivityData* m = Model();
  if (!m) return;
  const bool drop = tab == TabIndex::boss_first_burst;
  std::vector<ViewValue> rows;
  for (int key : m->GetDataList(tab))
    if (!drop || !b_screen || m->GetPlacesLeft(tab, key) > 0) rows.emplace_back(static_cast<int64_t>(key));
  ListView* shown = drop ? dropList_.get() : killList_.get();
  ListView* hidden = drop ? killList_.get() : dropList_.get();
  if (shown) {
    shown->SetDataList(std::move(rows));
    // The view is tested separately, as a list may exist without one.
    if (shown->GetView()) shown->GetView()->setVisible(true);
  }
  if (hidden && hidden->GetView()) hidden->GetView()->setVisible(false);
  // Keeps the bar on the right tab when the page was changed by something other than a click on
  // it.
  if (tabbar_) tabbar_->ChangeToIndex(tab);
  if (Node* area = GetWidget("layout_qh_auto_hook")) area->setVisible(drop);
  // The tick shows only while the filter is on, and the area around it only on the first-drop
  // page.
  if (Node* hook = GetWidget("img_hook")) hook->setVisible(drop && b_screen);
  if (Language::Instance) {
    // The tab number is the last step of the text's path, so each page gets its own description.
    if (auto* dec = dynamic_cast<RichText*>(GetWidget("rich_dec")))
      RichTextUtil::ParseRichText(dec, Language::Instance->TextAt({"OpenServiceTuresure", "TabGrop", tab}), kDecSize);
    if (auto* dec = dynamic_cast<RichText*>(GetWidget("rich_dec_2")))
      RichTextUtil::ParseRichText(dec, Language::Instance->TextAt({"OpenServiceTuresure", "TimeGroup", tab}), kDecSize);
  }
}

// Flips the filter and redraws from the data already held, without a new request.
void OpenServiceTreasureView::OnClickScreen() {
  b_screen = !b_screen;
  UpdateRankInfo(selectIndex);
}

void OpenServiceTreasureView::ReleaseBossCallBack() {
  // The raw pointer is cleared before its owner frees the bar, so it never points at a deleted
  // object. The lists go too, and CreateRankList can then make them anew.
  tabbar = nullptr;
  tabbar_.reset();
  killList_.reset();
  dropList_.reset();
}
