// The equipment synthesis window: the lists by tab and entry, the tab strip with its dots, the
// tree and recipe renders, the compose requests with the one-key chain and the success effect.
#include "game/equip_compose/eq_compose_view.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "config/server/equip_synthesis_table.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/equip_compose/eq_compose_ctrl.h"
#include "game/equip_compose/eq_compose_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayout = "equipcompose_ui_cfg";
constexpr int kTreeItemLayout = 3, kChildItemLayout = 4;
constexpr float kIconScale = 0.8f;
constexpr float kStripSpace = 6;
constexpr float kTreeGap = 6, kChildGap = 6;
constexpr int kEffectZ = 9999;

// Tab -> its reminder and its dot's flush key ("" for none).
struct TabRemind {
  int tab;
  const char* remind;
  const char* key;
};
// Tab 2 has a reminder name but no flush key, so RemindEqComposeChange passes it over, while
// ItemDataChangeCallback can still ask for its check by name.
constexpr TabRemind kTabReminds[] = {{1, RemindName::EquipCompose, "equip"},
                                     {2, RemindName::MaterialCompose, ""},
                                     {3, RemindName::GodEquipmentCompose, "godequip"},
                                     {4, RemindName::WarEquipmentCompose, "warequip"}};

const TabRemind* ByTab(int tab) {
  for (const TabRemind& t : kTabReminds)
    if (t.tab == tab) return &t;
  return nullptr;
}

bool CountsBadge(int tab) { return tab == TabIndex::eqcompose_cl || tab == TabIndex::eqcompose_sz || tab == TabIndex::eqcompose_zz; }

// What the two cells of a recipe row show.
struct CellRecord {
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
};

LayoutRecord RowLayout(int record, const XuiPhList& phs, const char* size_ph) {
  LayoutRecord row;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  // Copied, so the size written below does not alter the shared layout table. Without a table or
  // record the row keeps its default values and still takes the placeholder's size.
  if (const LayoutRecord* r = table ? table->Get(record) : nullptr) row = *r;
  row.kind = "layout";
  if (auto it = phs.find(size_ph); it != phs.end()) {
    row.w = it->second.size.width;
    row.h = it->second.size.height;
  }
  return row;
}

Vec2 PhOrigin(const XuiPhList& phs, const char* name) {
  auto it = phs.find(name);
  return it != phs.end() ? it->second.origin : Vec2{0, 0};
}

// An item icon's path; without art it stands in at a cell's size.
std::string Icon(int icon) {
  std::string path = ResPath::GetItem(icon);
  DeclareStandInSize(path, Size(BaseCell::kSize, BaseCell::kSize));
  return path;
}

// The digit pictures need a path prefix rather than a file, so a root ending in compose_.png is
// cut back to compose_.
std::string DigitRoot() {
  std::string root = ResPath::GetEqCompose("compose_");
  if (root.ends_with(".png")) root.resize(root.size() - 4);
  return root;
}

// A tree entry: the entry item's icon in its frame, the entry's name and, in tabs 1, 3 and 4,
// the syntheses the bag allows for it.
class EqComposeTreeItem : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* v = GetView();
    if (!v) return;
    const Vec2 at = PhOrigin(ph_list, "ph_icon");
    const std::string frame_path = ResPath::GetCommon("cell_100");
    DeclareStandInSize(frame_path, Size(BaseCell::kSize, BaseCell::kSize));
    const std::string pending = Icon(EqComposeView::kIconPending);
    auto frame = XUI::CreateImageView(at.x, at.y, frame_path);
    frame->setScale(kIconScale);
    // The frame goes in at order 1 and the icon at 2, both at the same point and scale, so the
    // icon lies on its frame.
    frame_ = v->addChild(std::move(frame), 1);
    auto icon = XUI::CreateImageView(at.x, at.y, pending);
    icon->setScale(kIconScale);
    icon_ = v->addChild(std::move(icon), 2);
  }
  void OnFlush() override {
    const EqComposeGroupItem* e = data_.AsObject<EqComposeGroupItem>();
    if (!e) return;
    // Until the item's config is found the entry keeps what it showed (icon 536, no name).
    if (const ItemConfigRecord* cfg = ItemData::Config(e->item_id)) {
      if (auto* icon = icon_.as<ImageView>()) icon->loadTexture(Icon(cfg->icon));
      if (auto* name = dynamic_cast<Label*>(node_t_list["lbl_item_name"].get())) name->setString(e->name);
    }
    // Counted from the bag at each flush, so flushing an entry whose data is unchanged still
    // updates its badge; ItemDataChangeCallback relies on this. A tab without badges gets 0, which
    // hides both the number and its background.
    const int64_t n = CountsBadge(e->current_index) ? EqComposeData::GetItemNumData(e->current_index, e->number) : 0;
    if (auto* badge = dynamic_cast<Label*>(node_t_list["txt_time"].get())) {
      badge->setString(std::to_string(n));
      badge->setVisible(n > 0);
    }
    if (Node* bg = node_t_list["img_eq_bg_1"].get()) bg->setVisible(n > 0);
  }
  void CreateSelectEffect() override {
    Layout* v = GetView();
    if (!v) {
      ErrorLog("BaseRender:CreateSelectEffect fail");
      return;
    }
    const Size s = v->getContentSize();
    // The highlight reaches 5 past each edge, so an entry 100 wide gets one 110 wide.
    select_ = v->addChild(XUI::CreateImageViewScale9(-5, -5, s.width + 10, s.height + 10, ResPath::GetEqCompose("img9_compose_child")), 99);
  }
  void OnSelectChange(bool is_select) override {
    if (Node* s = select_.get()) s->setVisible(is_select);
  }

 private:
  NodeRef frame_, icon_, select_;
};

// A recipe row: the material cell, the needed count, the product cell, the usable count and
// the compose button (enabled from one usable synthesis). No selection highlight.
class EqComposeChildItem : public BaseRender {
 public:
  explicit EqComposeChildItem(EqComposeView* view) : view_(view) {}

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* v = GetView();
    if (!v) return;
    // Each pair joins the address of a cell's owner with its placeholder name, so both cells are
    // built by the same steps.
    for (auto [cell, ph] : {std::pair{&stuff_, "ph_stuff"}, std::pair{&result_, "ph_result"}}) {
      *cell = std::make_unique<BaseCell>();
      const Vec2 at = PhOrigin(ph_list, ph);
      (*cell)->SetPosition(at.x, at.y);
      (*cell)->AddTo(v, 1);
    }
    number_ = std::make_unique<NumberBar>();
    number_->SetRootPath(DigitRoot());
    number_->SetGravity(1);
    // The number's node moves into the row's tree, while number_ stays here to change the digits
    // in OnFlush.
    if (auto n = number_->TakeView()) {
      auto it = ph_list.find("ph_num");
      if (it != ph_list.end()) n->setPosition(it->second.origin.x + it->second.size.width / 2, it->second.origin.y);
      v->addChild(std::move(n), 2);
    }
    // The handler reads data_ at the click, not now, so a reused row composes the recipe it
    // currently shows.
    XUI::AddClickEventListener(node_t_list["btn_compose"].get(), [this] {
      if (const EqComposeChildRow* r = data_.AsObject<EqComposeChildRow>(); r && view_) view_->ClickComposeHander(*r);
    });
  }
  void OnFlush() override {
    const EqComposeChildRow* r = data_.AsObject<EqComposeChildRow>();
    if (!r) return;
    if (number_) number_->SetNumber(r->consume.item_count);
    if (result_) result_->SetData(CellRecord{r->item.item_id, r->item.num, r->item.bind});
    // The material cell is given a count of 1, because the amount needed is shown by the number
    // bar.
    if (stuff_) stuff_->SetData(CellRecord{r->consume.item_id, 1, 0});
    // No bind type is passed, so bound and unbound units count together.
    const int64_t usable = EqComposeData::GetBagItemNum(r->consume.item_id);
    // The first test also guards the division against a count of 0. With 3 needed, 5 usable units
    // enable the button and 2 do not.
    const bool can = r->consume.item_count > 0 && usable / r->consume.item_count >= 1;
    XUI::SetButtonEnabled(node_t_list["btn_compose"].get(), can);
    if (auto* has = dynamic_cast<Label*>(node_t_list["lbl_has"].get()))
      has->setString(Language::Instance ? Language::Instance->Format("EqCompose", "HasCount", usable) : std::to_string(usable));
  }
  void CreateSelectEffect() override {}

 private:
  // Borrowed: the window owns the list that holds these rows and drops it in ReleaseCallBack.
  EqComposeView* view_;
  std::unique_ptr<BaseCell> stuff_, result_;
  std::unique_ptr<NumberBar> number_;
};

}  // namespace

EqComposeView::EqComposeView() : XuiBaseView(ViewName::EqCompose) {
  SetModal(true);
  def_index = TabIndex::eqcompose_cl;
  texture_path_list = {"res/xui/equip_compose.png", "res/xui/common.png"};
  const std::vector<int> every = {1, 2, 3, 4};
  // The shared small frame stays hidden: drawn last it would cover the window's content.
  config_tab = {{"common_ui_cfg", 1, every},
                {kLayout, 1, every},
                {kLayout, 2, every},
                {"common_ui_cfg", 2, every, false}};
  // The counts arrive for the window's whole life, built or not.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindEqComposeChange(name, num); }));
}

EqComposeView::~EqComposeView() {
  // The event, the timer and the bag callback all capture this window, so they are cut before its
  // parts are torn down.
  remind_event_ = ScopedEvent();
  compose_timer_.Reset();
  UnsubscribeBag();
  DeleteMe();
}

// Number of one-key requests for n usable units at c each: one per full ten syntheses, plus one
// when the rest still covers a single synthesis. With c = 3, 64 units give 64 / 30 = 2 and a rest
// of 4, so 3 requests; 62 units leave a rest of 2 and give 2.
int64_t EqComposeView::OneKeyCount(int64_t n, int64_t c) {
  if (c <= 0 || n <= 0) return 0;
  return n / (10 * c) + (n % (10 * c) >= c ? 1 : 0);
}

const std::vector<EqComposeGroupItem>* EqComposeView::GroupData(int tab) const {
  auto it = group_data.find(tab);
  return it == group_data.end() ? nullptr : &it->second;
}

// Null is an ordinary answer here: an entry whose recipes are all closed to this profession or day
// gets no list, and FlushChildList then shows no rows. The lookups use find because indexing the
// maps would add empty lists.
const std::vector<EqComposeChildRow>* EqComposeView::ChildData(int tab, int entry) const {
  auto t = group_child_data.find(tab);
  if (t == group_child_data.end()) return nullptr;
  auto e = t->second.find(entry);
  return e == t->second.end() ? nullptr : &e->second;
}

// ---------------------------------------------------------------------------------- lists

bool EqComposeView::EnsureLists() {
  const int prof = EqComposeData::Prof(), day = EqComposeData::Day();
  // The lists depend on the table, the profession and the day but not on the bag, so a bag change
  // needs no rebuild. The result tells OpenCallBack whether rows already on screen are out of
  // date.
  if (sign_num_ == 1 && prof == built_prof_ && day == built_day_) return false;
  BuildLists(prof, day);
  return true;
}

void EqComposeView::BuildLists(int prof, int day) {
  group_data.clear();
  group_child_data.clear();
  const EquipSynthesisTable* t = EquipSynthesisConfig.get();
  for (int tab = 1; tab <= kTabCount; ++tab) {
    // Indexing creates the tab's list even if nothing follows, so GroupData gives an empty list,
    // not null, for a tab without entries.
    group_data[tab];
    const std::vector<SynthesisEntry>* entries = t ? SynthesisTab(*t, tab) : nullptr;
    if (!entries) continue;
    for (size_t e = 0; e < entries->size(); ++e) {
      const SynthesisEntry& row = (*entries)[e];
      const int number = static_cast<int>(e) + 1;
      // The same rule as in OfferedRecipes, which keeps the entry numbers of the tree and of the
      // recipe lists in agreement.
      if (row.type != number) continue;
      group_data[tab].push_back({row.id, row.name, tab, number});
      ItemData::Config(row.id);
    }
    for (const EqComposeData::Offered& o : EqComposeData::OfferedRecipes(tab, prof, day)) {
      // Material and award are dereferenced without a test because OfferedRecipes lets through
      // only recipes that have both.
      const SynthesisConsume& m = *o.recipe->Material();
      const SynthesisAward& a = *o.recipe->award;
      // The row holds copies of the values, together with the profession it was built for. The
      // request later sends that profession, and RowStillListed compares it.
      group_child_data[tab][o.entry].push_back({{a.id, a.count, a.bind}, {m.id, m.count}, tab, o.row->type, o.key, prof});
      ItemData::Config(a.id);
      ItemData::Config(m.id);
    }
  }
  built_prof_ = prof;
  built_day_ = day;
  sign_num_ = 1;
}

void EqComposeView::FlushTreeList() {
  if (!tree_list_) return;
  std::vector<ViewValue> rows;
  if (const auto* g = GroupData(GetShowIndex()))
    for (const EqComposeGroupItem& e : *g) rows.push_back(ViewValue::Object(e));
  tree_list_->SetDataList(std::move(rows));
  // Replacing the data must not lose the selection, so it is set again. Places count from 1; 0 or
  // a place past the new end is left alone.
  if (current_tree_index_ >= 1 && current_tree_index_ <= tree_list_->GetCount()) tree_list_->ChangeToIndex(current_tree_index_);
}

void EqComposeView::FlushChildList() {
  if (!child_list_) return;
  std::vector<ViewValue> rows;
  // The tree leaves out entries numbered out of place, so a place names its entry by number.
  const auto* g = GroupData(GetShowIndex());
  // If the table's second row is out of place, the tree shows entries 1 and 3, and place 2 gives
  // number 3. Number 0 matches no entry and leaves the recipe list empty.
  const int number = g && current_tree_index_ >= 1 && current_tree_index_ <= static_cast<int>(g->size())
                         ? (*g)[static_cast<size_t>(current_tree_index_ - 1)].number
                         : 0;
  if (const auto* c = ChildData(GetShowIndex(), number))
    for (const EqComposeChildRow& r : *c) rows.push_back(ViewValue::Object(r));
  child_list_->SetDataList(std::move(rows));
  // The "all" flush passes through here too, so a bag change also returns the list to its first
  // recipe.
  child_list_->JumpToTop();
}

// Compares by value because BuildLists replaces the rows while a chain keeps its own copy. The
// recipe key alone is not enough: after a profession change the same key may name another recipe,
// so the profession, product and material must match as well.
bool EqComposeView::RowStillListed(const EqComposeChildRow& row) const {
  const auto* rows = ChildData(row.current_index, row.current_type);
  if (!rows) return false;
  return std::any_of(rows->begin(), rows->end(), [&](const EqComposeChildRow& r) {
    return r.current_item_index == row.current_item_index && r.prof == row.prof && r.item.item_id == row.item.item_id &&
           r.consume.item_id == row.consume.item_id;
  });
}

// ---------------------------------------------------------------------------------- callbacks

void EqComposeView::OpenCallBack() {
  // The bag is followed only while the window is open; CloseCallBack ends it.
  SubscribeBag();
  PlayOpenCloseSound();
  // A reopened window has shown its tab already: rebuilt lists are drawn again.
  if (EnsureLists() && IsLoadedIndex(GetShowIndex())) Flush(GetShowIndex(), "all");
}

void EqComposeView::LoadCallBack(int index, int loaded_times) {
  // One set of widgets serves all tabs, so they are built at the first load, and later tabs only
  // change the data.
  if (loaded_times != 1) return;
  if (Node* strip = GetWidget("scroll_tabbar"); strip && !tabbar_) {
    std::vector<std::string> names;
    // A missing language table gives empty names but still one per tab, so the tab numbers stay
    // right.
    for (int t = 1; t <= kTabCount; ++t)
      names.push_back(Language::Instance ? Language::Instance->TextAt({"EqCompose", "TabGroup", t}) : std::string());
    const Size s = strip->getContentSize();
    tabbar_ = std::make_unique<ScrollTabbar>();
    tabbar_->SetViewSize(s.width, s.height);
    tabbar_->space_interval_V = kStripSpace;
    tabbar_->SetSpaceInterval(kStripSpace);
    tabbar_->CreateWithNameList(strip, 0, 0, [this](int tab) { SelectTabCallback(tab); }, names, true,
                                ResPath::GetCommon("btn_102"));
    tabbar_->ChangeToIndex(index);
    // The window's strip: the guide and the window base find its toggles through it.
    tabbar = tabbar_.get();
  }
  Node* compose = GetWidget("layout_compose");
  if (auto ph = ph_list.find("ph_tree_list"); compose && ph != ph_list.end() && !tree_list_) {
    const LayoutRecord item = RowLayout(kTreeItemLayout, ph_list, "ph_tree_item");
    const Rect r = ph->second;
    tree_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                  [] { return std::make_unique<EqComposeTreeItem>(); }, &item);
    tree_list_->SetItemsInterval(kTreeGap);
    // The list reports a place in the tree, not an entry number; FlushChildList does the
    // translation.
    tree_list_->SetSelectCallBack([this](BaseRender*, int place) { SelectTreeListCallBack(place); });
    tree_list_->AddTo(compose, 1);
  }
  if (auto ph = ph_list.find("ph_child_list"); compose && ph != ph_list.end() && !child_list_) {
    const LayoutRecord item = RowLayout(kChildItemLayout, ph_list, "ph_child_item");
    const Rect r = ph->second;
    child_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [this] { return std::make_unique<EqComposeChildItem>(this); }, &item);
    child_list_->SetItemsInterval(kChildGap);
    child_list_->SetJumpDirection(ListView::Top);
    child_list_->AddTo(compose, 1);
  }
  XUI::AddClickEventListener(GetWidget("btn_nohint_checkbox"), [this] { OnClickComposeAuto(); });
  XUI::AddClickEventListener(GetWidget("btn_explain1"), [this] { OnClickExplain(); });
  // The switch lives in the model and outlasts a release of the window, so a newly built hook
  // takes its state from there.
  if (Node* hook = GetWidget("img_hook"))
    hook->setVisible(EqComposeData::Instance && EqComposeData::Instance->GetKeyCompose() == 1);
}

void EqComposeView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  // Comes before FlushTreeList, which reads the lists built here.
  EnsureLists();
  FlushTreeList();
  // A newly shown tab starts at its first entry. The call also ends a running chain and fills the
  // recipe list.
  SelectTreeListCallBack(1);
  if (tree_list_) tree_list_->JumpToTop();
  // Applies the counts that arrived before the strip existed; UpdateTabRemind skips a tab that has
  // none yet.
  for (int tab : {TabIndex::eqcompose_cl, TabIndex::eqcompose_sz, TabIndex::eqcompose_zz}) UpdateTabRemind(tab);
  Flush(index, "all");
}

void EqComposeView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  // One flush may carry several keys. The dot keys are the strings of kTabReminds, so a key
  // changed there must change here too.
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      FlushTreeList();
      FlushChildList();
    } else if (key == "play_eff") {
      SetShowPlayEff(kSuccessEffect);
    } else if (key == "equip") {
      UpdateTabRemind(TabIndex::eqcompose_cl);
    } else if (key == "godequip") {
      UpdateTabRemind(TabIndex::eqcompose_sz);
    } else if (key == "warequip") {
      UpdateTabRemind(TabIndex::eqcompose_zz);
    }
  }
}

void EqComposeView::CloseCallBack() {
  UnsubscribeBag();
  PlayOpenCloseSound();
  // Without this the timer would go on sending requests from a closed window.
  CancelChain();
}

void EqComposeView::ReleaseCallBack() {
  // This raw pointer leads into tabbar_, so it is cleared before its target is destroyed.
  tabbar = nullptr;
  tabbar_.reset();
  tree_list_.reset();
  child_list_.reset();
  effect_.reset();
}

// ---------------------------------------------------------------------------------- dots

void EqComposeView::UpdateTabRemind(int tab) {
  // Without a strip the count simply waits in remind_eqcompose_temp until ShowIndexCallBack
  // applies it.
  if (!tabbar_) return;
  auto it = remind_eqcompose_temp.find(tab);
  if (it == remind_eqcompose_temp.end()) return;  // no count yet: the dot stays as it is
  tabbar_->SetRemindByIndex(tab, it->second > 0);
}

void EqComposeView::RemindEqComposeChange(const std::string& remind_name, int /*num*/) {
  for (const TabRemind& t : kTabReminds) {
    // The second test skips a tab whose flush key is empty.
    if (remind_name != t.remind || !*t.key) continue;
    // Counted afresh instead of taken from the event's number, and stored even while the window is
    // not built.
    remind_eqcompose_temp[t.tab] = EqComposeData::GetData(t.tab);
    // Index 0: the dot of a tab that is not shown follows at once too.
    Flush(0, t.key);
    return;
  }
}

// ---------------------------------------------------------------------------------- bag

void EqComposeView::SubscribeBag() {
  if (bag_subscribed_ || !ItemData::Instance) return;
  // The bag keeps its listeners weakly, so bag_fn_ has to hold the callback for as long as the
  // subscription should last.
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        ItemDataChangeCallback(type, item_id);
      });
  ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
  bag_subscribed_ = true;
}

void EqComposeView::UnsubscribeBag() {
  if (bag_subscribed_ && ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_fn_);
  bag_fn_.reset();
  bag_subscribed_ = false;
}

// Redraws both lists first, then looks for the first shown recipe that uses the changed item as
// material. That row triggers the effect and its tab's reminder check. A change without an item id
// ends with the redraws.
void EqComposeView::ItemDataChangeCallback(int /*change_type*/, std::optional<int> item_id) {
  const int tab = GetShowIndex();
  Flush(tab, "all");
  if (item_id && ItemData::Config(*item_id) && child_list_) {
    const std::vector<ViewValue>& rows = child_list_->GetDataList();
    for (size_t k = 0; k < rows.size(); ++k) {
      const EqComposeChildRow* r = rows[k].AsObject<EqComposeChildRow>();
      if (!r || r->consume.item_id != *item_id) continue;
      Flush(tab, "play_eff");
      if (const TabRemind* t = ByTab(r->current_index); t && RemindManager::Instance) RemindManager::Instance->DoRemind(t->remind);
      // The list counts places from 1, so the row at k = 2 is item 3.
      child_list_->UpdateOneItem(static_cast<int>(k) + 1, rows[k]);
      // Stops at the first match, so the effect is asked for once even when several recipes share
      // the material.
      break;
    }
  }
  if (tree_list_)
    for (BaseRender* item : tree_list_->GetAllItems()) item->Flush();
}

// ---------------------------------------------------------------------------------- selection

void EqComposeView::SelectTabCallback(int tab) {
  // The chain ends at the click, before a tab that still loads is shown.
  CancelChain();
  ChangeToIndex(tab);
}

void EqComposeView::SelectTreeListCallBack(int place) {
  CancelChain();
  // Set before FlushChildList, which picks the entry from this place.
  current_tree_index_ = place;
  if (tree_list_ && place >= 1 && place <= tree_list_->GetCount()) tree_list_->ChangeToIndex(place);
  FlushChildList();
}

// ---------------------------------------------------------------------------------- compose

void EqComposeView::CancelChain() {
  // Dropping the timer stops the waiting step, and dropping the chain makes any DoCompose that
  // still runs return at once.
  compose_timer_.Reset();
  chain_.reset();
}

void EqComposeView::ClickComposeHander(const EqComposeChildRow& row) {
  if (row.item.item_id == 0) return;
  // A new click replaces a running chain, so two chains never send side by side.
  CancelChain();
  EqComposeData* m = EqComposeData::Instance;
  // With the switch off a click is one request. With it on, the click starts a chain whose length
  // comes from OneKeyCount.
  if (!m || m->GetKeyCompose() == 0) {
    OnCompose(row);
    return;
  }
  // The usable count: units with inlaid gems are no material for the button either.
  const int64_t n = EqComposeData::GetBagItemNum(row.consume.item_id);
  const int64_t count = OneKeyCount(n, row.consume.item_count);
  if (count <= 0) return;
  // The row is copied because the lists may be rebuilt while the chain waits between steps. The
  // first request goes out at once, and later ones follow kOneKeyStep apart.
  chain_ = Chain{row, count};
  DoCompose();
}

void EqComposeView::DoCompose() {
  compose_timer_ = ScopedQuest();
  if (!chain_) return;
  // Checked before each request, since the switch may have been turned off or the lists rebuilt
  // since the last step.
  if (!EqComposeData::Instance || EqComposeData::Instance->GetKeyCompose() == 0 || !RowStillListed(chain_->row)) {
    chain_.reset();
    return;
  }
  // A chain of 3 sends with 2, 1 and 0 left; at 0 the chain is dropped instead of a new timer
  // being set.
  --chain_->compose_count;
  OnCompose(chain_->row);
  // Without the timer service the chain ends after its first request.
  if (chain_->compose_count > 0 && GlobalTimerQuest::Instance)
    compose_timer_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { DoCompose(); }, kOneKeyStep));
  else
    chain_.reset();
}

void EqComposeView::OnCompose(const EqComposeChildRow& row) {
  const int onekey = EqComposeData::Instance ? EqComposeData::Instance->GetKeyCompose() : 0;
  // The row's own profession is sent, not the role's current one, because the recipe key counts
  // within that profession's list.
  EqComposeCtrl::SendComposeEquipGem(row.current_index, row.current_type, row.current_item_index, row.prof,
                                     row.item.item_id, onekey);
}

void EqComposeView::OnClickComposeAuto() {
  EqComposeData* m = EqComposeData::Instance;
  Node* hook = GetWidget("img_hook");
  if (!m) return;
  // What the player sees decides: a visible hook means on, and the model is asked only when the
  // layout has no hook. Both then receive the same new state, so they cannot drift apart.
  const bool on = hook ? hook->isVisible() : m->GetKeyCompose() == 1;
  m->SetKeyCompose(on ? 0 : 1);
  if (hook) hook->setVisible(!on);
}

void EqComposeView::OnClickExplain() {
  if (!DescTipService::Instance || !Language::Instance) return;
  DescTipService::Instance->SetContent(Language::Instance->TextAt({"EqCompose", "Content"}),
                                       Language::Instance->TextAt({"EqCompose", "Title"}));
}

// ---------------------------------------------------------------------------------- effect

void EqComposeView::SetShowPlayEff(int effect_id) {
  Node* root = GetRootNode();
  if (!root) return;
  // The sprite is made at the first play, centred in the window, and reused afterwards.
  // ReleaseCallBack clears the reference, so a newly loaded window makes its own.
  if (!effect_) {
    auto sprite = AnimateSprite::create();
    const Size s = root->getContentSize();
    sprite->setPosition(s.width / 2, s.height / 2);
    effect_ = root->addChild(std::move(sprite), kEffectZ);
  }
  auto* sprite = effect_.as<AnimateSprite>();
  if (!sprite) return;
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  sprite->setVisible(true);
  sprite->SetAnimation(res.path, res.name, 1, FrameTime::Effect);
  // Counts only plays that got this far; a missing root or sprite returns earlier.
  ++effect_plays_;
}

// Null until the first play and again after a release.
AnimateSprite* EqComposeView::GetEffect() const { return effect_.as<AnimateSprite>(); }
