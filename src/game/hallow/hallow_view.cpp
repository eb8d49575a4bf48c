// The hallow window's frame: construction, the tab bar and its gate, opening and closing, the
// subscriptions, the lists with their recount and sort, the flush keys, the tab dots and the
// material cell.
#include "game/hallow/hallow_view.h"

#include <algorithm>
#include <utility>

#include "config/server/equip_synthesis_table.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kLayout = "hallow_ui_cfg";
constexpr float kTabbarX = 40, kTabbarY = 566;
constexpr float kTabFontSize = 26, kTabSpace = 15;
constexpr float kPlateW = 64, kPlateH = 24, kCornerFont = 18;

// Window tab -> its reminder and the flush key of its dot.
struct TabRemind {
  int tab;
  const char* remind;
  const char* key;
};
constexpr TabRemind kTabReminds[] = {{TabIndex::hallow_god_epuip, RemindName::GodWeapon, "godweapon"},
                                     {TabIndex::hallow_god_armer, RemindName::GodEquip, "godequip"},
                                     {TabIndex::hallow_accessory, RemindName::GodAccessories, "godaccessories"},
                                     {TabIndex::hallow_bamboo_hat, RemindName::BambooHat, "bamboohat"}};

// Index 0, which flushes use for the shown tab, is not a synthesis tab.
bool IsSynthesisTab(int tab) { return tab >= 1 && tab <= HallowView::kSynthesisTabs; }

}  // namespace

// ------------------------------------------------------------------------------------ HallowCell

void HallowCell::SetRightBottomText(const std::string& text, Color3B color) {
  Layout* v = GetView();
  // Without a view there is nothing to attach to, and the text is not remembered for later.
  if (!v) return;
  // Made on first use because the place depends on the cell's size. The text sits at order 21, one
  // above the plate, so that it is drawn over it.
  if (!text_) {
    const Size s = v->getContentSize();
    plate_ = v->addChild(XUI::CreateImageViewScale9(s.width - kPlateW, 0, kPlateW, kPlateH, ResPath::GetCommon("img9_126")), 20);
    text_ = v->addChild(XUI::CreateText(s.width - kPlateW, 0, kPlateW, kPlateH, TextHAlign::Center, text, kCornerFont, color), 21);
  }
  if (auto* l = text_.as<Label>()) {
    l->setString(text);
    l->setTextColor(Color4B{color.r, color.g, color.b, 255});
    // Also runs for a label just made, so a visibility chosen before the first text still applies.
    l->setVisible(rightbottom_text_isvisible);
  }
}

void HallowCell::SetRightBottomTextVisible(bool visible) {
  // Kept in the flag as well, since the label may not exist yet. Only the text is hidden; the
  // plate stays.
  rightbottom_text_isvisible = visible;
  if (Node* t = text_.get()) t->setVisible(visible);
}

std::string HallowCell::GetRightBottomText() const {
  const auto* l = text_.as<Label>();
  // A hidden text reads as empty, the same as one never set.
  return l && l->isVisible() ? l->getString() : std::string();
}

std::optional<Color3B> HallowCell::GetRightBottomColor() const {
  const auto* l = text_.as<Label>();
  if (!l) return std::nullopt;
  const Color4B c = l->getTextColor();
  return Color3B{c.r, c.g, c.b};
}

// ------------------------------------------------------------------------------------ frame

HallowView::HallowView() : XuiBaseView(ViewName::Hallow) {
  SetModal(true);
  def_index = TabIndex::hallow_god_epuip;
  texture_path_list = {"res/xui/hallow.png"};
  const std::vector<int> synthesis = {TabIndex::hallow_god_epuip, TabIndex::hallow_god_armer, TabIndex::hallow_accessory};
  config_tab = {{kLayout, 1, {1, 2, 3, 4}},
                {kLayout, 2, synthesis},
                {kLayout, 3, synthesis},
                {kLayout, 4, {TabIndex::hallow_bamboo_hat}}};
  // The counts arrive for the window's whole life, so the tab dots are right at every opening.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindHallowChange(name, num); }));
}

HallowView::~HallowView() {
  // The event, bag and worn callbacks all capture `this`, so they are dropped before DeleteMe
  // takes the window apart.
  remind_event_ = ScopedEvent();
  Unsubscribe();
  DeleteMe();
}

const std::vector<HallowRow>* HallowView::Rows(int tab) const {
  auto it = hallow_data_.find(tab);
  return it == hallow_data_.end() ? nullptr : &it->second;
}

const std::vector<std::vector<HallowData::ConsumeRecord>>* HallowView::Records(int tab) const {
  auto it = consume_data_.find(tab);
  return it == consume_data_.end() ? nullptr : &it->second;
}

void HallowView::OpenCallBack() {
  PlayOpenCloseSound();
  // Bag and worn changes are followed only from here to CloseCallBack. The flush below skips a tab
  // that is not loaded; ShowIndexCallBack draws that one when it is shown.
  Subscribe();
  // A reopened window has shown its tab already: lists built again are drawn again.
  if (EnsureLists() && IsLoadedIndex(GetShowIndex())) Flush(GetShowIndex(), "all");
}

void HallowView::LoadCallBack(int index, int /*loaded_times*/) {
  // The tab bar is shared by the four tabs and built by whichever loads first.
  if (!tabbar_ && GetRootNode()) {
    std::vector<std::string> names;
    for (int t = 1; t <= kTabCount; ++t)
      names.push_back(Language::Instance ? Language::Instance->TextAt({"Hallow", "TabGroup", t}) : std::string());
    tabbar_ = std::make_unique<Tabbar>();
    tabbar_->SetSpaceInterval(kTabSpace);
    tabbar_->CreateWithNameList(GetRootNode(), kTabbarX, kTabbarY, [this](int tab) { ChangeToIndex(tab); }, names, false,
                                ResPath::GetCommon("toggle_118"));
    for (const RadioButton::Toggle& t : tabbar_->GetRadioButton().GetToggleList())
      if (auto* l = t.txt_title.as<Label>()) l->setFontSize(kTabFontSize);
    tabbar_->ChangeToIndex(index);
    // The manager is given a raw pointer, so ReleaseCallBack must unregister it before the bar is
    // destroyed.
    if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::Hallow, tabbar_.get());
  }
  // Tabs 1 to 3 share one set of widgets, and item_list_ marks them as built: loading tab 2 after
  // tab 1 builds nothing more.
  if (IsSynthesisTab(index) && !item_list_) InitSynthesisView();
  if (index == TabIndex::hallow_bamboo_hat && !bamboo_built_) InitBambooHatView();
}

void HallowView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // A profession, sex or day changed since the lists were built: build them again.
  EnsureLists();
  if (IsSynthesisTab(index)) {
    // A position in one tab's list means nothing in another's, so the choice returns to the first
    // row. This must precede the flush, which draws the selection.
    select_item_index_ = 1;
    cur_select_data_.reset();
  }
  for (const TabRemind& t : kTabReminds) SetTabRemind(t.tab);
  Flush(index, "all");
}

void HallowView::OnFlush(const XuiFlushParam& param_t, int index) {
  const int tab = index == 0 ? GetShowIndex() : index;
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      // Comes before the drawing because the sort may change which row stands at each position.
      RecountAndSort();
      if (IsSynthesisTab(tab)) FlushSynthesisView(tab);
      else if (tab == TabIndex::hallow_bamboo_hat) FlushBambooHatView();
    } else if (key == "upgrade_bamhoo_effect") {
      PlayBambooEffect(kUpgradeEffect);
    } else if (key == "show_bamhoo_effcect") {
      PlayBambooEffect(kShowEffect);
    } else {
      // The remaining keys are looked up among the dots; a key that matches none does nothing.
      for (const TabRemind& t : kTabReminds)
        if (key == t.key) SetTabRemind(t.tab);
    }
  }
}

void HallowView::CloseCallBack() {
  // Bag changes missed while closed do no harm: showing a tab flushes "all", which recounts.
  // remind_event_ stays bound, so dot counts keep arriving.
  Unsubscribe();
  PlayOpenCloseSound();
}

void HallowView::ReleaseCallBack() {
  // Must run while tabbar_ still exists, both for the test here and because the manager was handed
  // its pointer.
  if (ViewManager::Instance && tabbar_) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Hallow);
  tabbar_.reset();
  DeleteSynthesisView();
  DeleteBambooHatView();
}

// ------------------------------------------------------------------------------------ subscriptions

void HallowView::Subscribe() {
  // The flag prevents a second registration. If the bag model does not exist yet, the flag stays
  // false and the next opening tries again.
  if (!bag_subscribed_ && ItemData::Instance) {
    // Kept in a member because the same pointer is needed to remove the callback.
    bag_fn_ = std::make_shared<ItemData::ChangeFn>(
        [this](int type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
          ItemDataChangeCallback(type, item_id);
        });
    ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
    bag_subscribed_ = true;
  }
  if (!worn_subscribed_ && EquipData::Instance) {
    worn_handle_ = EquipData::Instance->NotifyDataChangeCallBack(
        EquipData::ChangeFn([this](int slot, int64_t series, int reason) { EquipmentDataChangeCallback(slot, series, reason); }));
    worn_subscribed_ = true;
  }
}

void HallowView::Unsubscribe() {
  // Removal needs bag_fn_, so it comes before the reset. The members are cleared even if the model
  // is already gone, which makes a repeated call harmless.
  if (bag_subscribed_ && ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_fn_);
  bag_fn_.reset();
  bag_subscribed_ = false;
  if (worn_subscribed_ && EquipData::Instance) EquipData::Instance->UnNotifyDataChangeCallBack(worn_handle_);
  worn_handle_ = 0;
  worn_subscribed_ = false;
}

void HallowView::ItemConfigChangeCallback() { Flush(0, "all"); }

void HallowView::ItemDataChangeCallback(int /*change_type*/, std::optional<int> item_id) {
  // Any bag change may alter a material count, so the whole shown tab is refreshed. The loop below
  // only serves a changed item that is itself a listed entry.
  Flush(0, "all");
  if (!item_list_ || !item_id) return;
  for (BaseRender* render : item_list_->GetAllItems()) {
    const HallowRow* row = render ? render->GetData().AsObject<HallowRow>() : nullptr;
    if (!row || row->item_id != *item_id) continue;
    for (const TabRemind& t : kTabReminds)
      if (t.tab == row->current_index && RemindManager::Instance) RemindManager::Instance->DoRemind(t.remind);
    render->Flush();
    // Stops at the first row with this item, so one change recounts and redraws at most one row.
    break;
  }
}

// ------------------------------------------------------------------------------------ dots

void HallowView::RemindHallowChange(const std::string& remind_name, int num) {
  // Names outside the table are other features' reminders and are ignored.
  for (const TabRemind& t : kTabReminds) {
    if (remind_name != t.remind) continue;
    // Stored before the flush, which reads the count back through SetTabRemind. The map also keeps
    // it while no tab bar exists, and ShowIndexCallBack applies it later.
    remind_hallow_[t.tab] = num;
    Flush(0, t.key);
    return;
  }
}

void HallowView::SetTabRemind(int tab) {
  if (!tabbar_) return;
  auto it = remind_hallow_.find(tab);
  if (it == remind_hallow_.end()) return;  // no count yet: the dot stays as it is
  tabbar_->SetRemindByIndex(tab, it->second > 0);
}

// ------------------------------------------------------------------------------------ lists

bool HallowView::EnsureLists() {
  const int prof = HallowData::Prof(), sex = HallowData::Sex(), day = HallowData::Day();
  // sign_num_ is 0 until the first build. Without that test, a role not yet known would give 0 for
  // all three values, match the initial built_ fields and leave the lists unbuilt.
  if (sign_num_ == 1 && prof == built_prof_ && sex == built_sex_ && day == built_day_) return false;
  BuildLists(prof, sex, day);
  return true;
}

void HallowView::BuildLists(int prof, int sex, int day) {
  hallow_data_.clear();
  consume_data_.clear();
  const EquipSynthesisTable* t = EquipSynthesisConfig.get();
  for (int tab = 1; tab <= kSynthesisTabs; ++tab) {
    // Indexing creates the tab's lists even when the recipe table is absent, so after a build Rows
    // and Records give an empty list, not null.
    std::vector<HallowRow>& rows = hallow_data_[tab];
    std::vector<std::vector<HallowData::ConsumeRecord>>& records = consume_data_[tab];
    const std::optional<int> recipe_tab = HallowData::GetComposeType(tab);
    const std::vector<SynthesisEntry>* entries = t && recipe_tab ? SynthesisTab(*t, *recipe_tab) : nullptr;
    if (!entries) continue;
    for (size_t e = 0; e < entries->size(); ++e) {
      const SynthesisEntry& entry = (*entries)[e];
      // The god armour tab lists the role's sex only; the other tabs every entry.
      if (tab == TabIndex::hallow_god_armer && (!entry.sex || *entry.sex != sex)) continue;
      // Looked up now so that the configs are at hand when the rows are drawn.
      ItemData::Config(entry.id);
      if (const std::vector<SynthesisRecipe>* recipes = entry.RecipesOf(prof))
        for (const SynthesisRecipe& r : *recipes) {
          if (r.award) ItemData::Config(r.award->id);
          if (const SynthesisConsume* m = r.Material()) ItemData::Config(m->id);
        }
      HallowRow row;
      row.item_id = entry.id;
      row.name = entry.name;
      row.current_index = tab;
      // The entry's number is its place in the whole recipe tab, counted before the sex filter and
      // the sort. If entries 1 and 2 are skipped, the first row still asks for type 3.
      std::vector<HallowData::ConsumeRecord> recs = HallowData::GetConsumeData(tab, static_cast<int>(e) + 1, prof, sex, day);
      // Copied before the records are moved away below. A row without an offered recipe keeps no
      // material and so counts 0.
      if (!recs.empty()) row.consume_data = recs.back().consume;
      rows.push_back(std::move(row));
      // Pushed in step with the row, also when empty, because rows[i] and records[i] must describe
      // the same entry.
      records.push_back(std::move(recs));
    }
  }
  // Remembered for EnsureLists, which compares them at the next opening or tab change.
  built_prof_ = prof;
  built_sex_ = sex;
  built_day_ = day;
  sign_num_ = 1;
  // Fills the row counts, which are still 0 here, and puts the rows in their first order.
  RecountAndSort();
}

void HallowView::RecountAndSort() {
  for (int tab = 1; tab <= kSynthesisTabs; ++tab) {
    std::vector<HallowRow>& rows = hallow_data_[tab];
    std::vector<std::vector<HallowData::ConsumeRecord>>& records = consume_data_[tab];
    // Holds one record list per row, which the paired moves below depend on.
    records.resize(rows.size());
    for (auto& recs : records)
      for (HallowData::ConsumeRecord& r : recs)
        r.count = HallowData::Syntheses(r.consume.item_id, r.consume.item_count) > 0 ? 1 : 0;
    for (HallowRow& row : rows)
      row.count = row.consume_data && HallowData::Syntheses(row.consume_data->item_id, row.consume_data->item_count) > 0 ? 1 : 0;
    if (rows.size() < 2) continue;
    // Sort positions, then move the rows and their records together.
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Compares through positions, so the rows stay in place until the order is final. Rows (count,
    // id) of (0, 10), (1, 30), (1, 20) give the order 2, 1, 0: ids 20, 30, 10. Equal rows keep
    // their former order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      if (rows[a].count != rows[b].count) return rows[a].count > rows[b].count;
      return rows[a].item_id < rows[b].item_id;
    });
    std::vector<HallowRow> sorted_rows;
    std::vector<std::vector<HallowData::ConsumeRecord>> sorted_records;
    sorted_rows.reserve(rows.size());
    sorted_records.reserve(rows.size());
    // `order` holds each position once, so nothing is moved from twice.
    for (size_t i : order) {
      sorted_rows.push_back(std::move(rows[i]));
      sorted_records.push_back(std::move(records[i]));
    }
    rows = std::move(sorted_rows);
    records = std::move(sorted_records);
  }
}

void HallowView::BuildScoreAndCells(Node* parent, const char* cap, const char* cell_prefix, std::unique_ptr<NumberBar>& score,
                                    std::array<std::unique_ptr<HallowCell>, 3>& cells) {
  score = std::make_unique<NumberBar>();
  std::string digits = ResPath::GetMainui("num_");
  // The bar needs a path prefix to build digit names on, so an extension added by ResPath is cut:
  // "num_.png" becomes "num_".
  if (digits.ends_with(".png")) digits.resize(digits.size() - 4);
  score->SetRootPath(digits);
  score->SetNumber(0);
  // The node passes to `parent`, while `score` keeps the bar that drives it.
  if (auto n = score->TakeView()) {
    Node* c = GetWidget(cap);
    // Starts the digits 10 past the cap's width: a cap at x 100 that is 50 wide puts them at 160.
    // Without the cap widget they go to the parent's origin.
    const Vec2 at = c ? Vec2{c->getPositionX() + c->getContentSize().width + 10, c->getPositionY()} : Vec2{0, 0};
    n->setPosition(at.x, at.y);
    parent->addChild(std::move(n), 2);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i] = std::make_unique<HallowCell>();
    HallowCell& cell = *cells[i];
    cell.SetCellBg(ResPath::GetCommon("cell_unopen"));
    // Layout names count from 1, so cells[0] takes the prefix followed by "1". A missing
    // placeholder puts the cell at 0, 0 instead of failing.
    auto ph = ph_list.find(std::string(cell_prefix) + std::to_string(i + 1));
    const Vec2 at = ph != ph_list.end() ? ph->second.origin : Vec2{0, 0};
    cell.SetPosition(at.x, at.y);
    cell.AddTo(parent, 2);
  }
}
