// The treasure hunt window's points exchange tab: the hunt's shop rows (DmkjCfg shop) that the
// player's profession, sex, the chosen shop tab and the server's age list, affordable rows
// first, one exchange per tap (count 1). The server exchanges; the list follows the points and
// the bag as they come back.
//
// Decisions: the list writes nothing into the hunt's new-item count (the warehouse dot keeps
// following draws and the warehouse tab); a fill recounts the shop's reminder once; the rows'
// positions in the table live in the list's records, the table itself stays as loaded.
#include <string>
#include <vector>

#include "config/server/dmkj_table.h"
#include "config/server/server_rows.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kShopPointsFontSize = 20;
constexpr int kShopCellZ = 10;
constexpr int kShopCreatePerFrame = 2;

// Gives 0 until role data exists, so the points text then shows no points.
int64_t HuntPoints() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE) : 0; }

// The count a needed item's slot shows (one for a record without a count, as the rule reads it).
int32_t NeedCount(const DmkjNeedItem& need) { return need.count > 0 ? need.count : 1; }

// What an item slot of a row shows.
struct ShopSlotItem {
  int item_id = 0;
  int type = 0;
  int64_t num = 1;
  int is_bind = 0;
};

}  // namespace

// The rule itself sits in ExploreData. The order of the list and the state of each exchange button
// both come through here, so they cannot follow different rules.
bool ExploreView::ShopRowAffordable(const DmkjShopRow& row) { return ExploreData::IsShopRowAffordable(row); }

// ---- ExploreListInfo

ExploreListInfo::ExploreListInfo() = default;
// Defined here, where alert.h is included, because the header only forward declares Alert and
// unique_ptr needs the complete type to delete it.
ExploreListInfo::~ExploreListInfo() = default;

void ExploreListInfo::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  // Done before the cells are made, as UpdateItem fills them with this type.
  BaseCell::RegisterItemType<ShopSlotItem>();
  for (size_t k = 0; k < cells_.size(); ++k) {
    auto it = ph_list.find("ph_item_" + std::to_string(k + 1));
    // Without a placeholder the three slots fall back to x 10, 270 and 530.
    const Rect r = it != ph_list.end() ? it->second : Rect(10 + 260 * static_cast<float>(k), 10, BaseCell::kSize, BaseCell::kSize);
    cells_[k] = std::make_unique<BaseCell>();
    // Centres the cell in its placeholder: one 20 wider than the cell moves it 10 to the right.
    cells_[k]->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2, r.origin.y + (r.size.height - BaseCell::kSize) / 2);
    cells_[k]->AddTo(view, kShopCellZ);
  }
  if (Node* btn = Part("btn_exchange")) XUI::AddClickEventListener(btn, [this] { OnClickExchange(); }, true);
}

// Looks up with find, which works in a const method and adds no empty entry for a name the layout
// does not have. Callers must accept null.
Node* ExploreListInfo::Part(const char* name) const {
  auto it = node_t_list.find(name);
  return it != node_t_list.end() ? it->second.get() : nullptr;
}

void ExploreListInfo::OnFlush() { UpdateItem(); }

void ExploreListInfo::UpdateItem() {
  const auto* entry = data_.AsObject<ExploreShopEntry>();
  if (!entry) return;
  const DmkjShopRow& row = entry->row;
  ItemData* items = ItemData::Instance;
  const ItemConfigRecord* goods = items ? items->GetItemConfig(row.id) : nullptr;
  // Null both when the row asks for no item and when the item has no config; the test below tells
  // the two apart.
  const ItemConfigRecord* need = row.needItem && items ? items->GetItemConfig(row.needItem->id) : nullptr;
  if (!goods || (row.needItem && !need)) {
    // A row whose goods or needed item has no config shows nothing and cannot be used.
    if (Layout* view = GetView()) view->setVisible(false);
    return;
  }
  // Shown again explicitly, since this render may have been hidden for an earlier row without a
  // config.
  if (Layout* view = GetView()) view->setVisible(true);
  if (cells_[0]) cells_[0]->SetData(ShopSlotItem{row.id, row.type, 1, row.bind});
  if (auto* name = dynamic_cast<Label*>(Part("txt_name"))) {
    name->setString(goods->name);
    const C3b c = Str2C3b(goods->color);
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  const bool with_need = row.needItem.has_value();
  if (cells_[1]) {
    // The cell is hidden rather than removed, so the same render can later show a row that does
    // need an item.
    cells_[1]->SetVisible(with_need);
    if (with_need)
      cells_[1]->SetData(ShopSlotItem{row.needItem->id, row.needItem->type.value_or(0), NeedCount(*row.needItem),
                                      row.needItem->bind.value_or(0)});
  }
  if (Node* add = Part("img_add")) add->setVisible(with_need);
  if (cells_[2]) {
    // Points are shown through their virtual item, with the row's price as the number. Id 0 is
    // used when no such item is known.
    const std::optional<int> points_item = ItemData::GetVirtualItemId(static_cast<int>(tagAwardType::qatDmkjJifen));
    cells_[2]->SetData(ShopSlotItem{points_item.value_or(0), 0, row.point, 0});
  }
  // Tested afresh against what the player holds now, not read from the entry's affordable flag,
  // which dates from the last fill.
  XUI::SetButtonEnabled(Part("btn_exchange"), ExploreView::ShopRowAffordable(row));
}

void ExploreListInfo::OnClickExchange() {
  const auto* entry = data_.AsObject<ExploreShopEntry>();
  if (!entry || !ExploreCtrl::Instance) return;
  // Copied out so that the callback does not depend on the entry. The wash notice may still be
  // open when the list is filled again and this render holds another row.
  const int index = entry->index;
  auto exchange = [index] {
    if (ExploreCtrl::Instance) ExploreCtrl::Instance->ShopBuy(index, 1);
  };
  const std::optional<DmkjNeedItem>& need = entry->row.needItem;
  // Only a row that needs an item can ask first. The notice receives the exchange as its callback;
  // in the other cases the request goes out at once.
  if (need && need->id && ItemData::Instance && ItemData::Instance->GetIsHaveWashAttrByItemId(need->id))
    CommonFunc::OpenSwithAttrView(exchange, wash_alert_);
  else
    exchange();
  UpdateItem();
}

// ---- the tab

void ExploreView::InintShopView() {
  Node* page = XuiBaseView::GetWidget("layout_shop");
  if (!page) return;
  if (!shop_list_) {
    const Rect r = PlaceholderRect("ph_shop_list", Rect(20, 20, 790, 380));
    // Held in a local because Create gets a pointer to the record inside it, or null when there is
    // no such record.
    const std::optional<LayoutRecord> item = ListItemRecord("ph_shop_cell");
    shop_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<ExploreListInfo>(); }, item ? &*item : nullptr);
    shop_list_->SetItemsInterval(0);
    shop_list_->SetJumpDirection(ListView::Top);
    // Creates two rows per frame, so a long list does not build all its cells at once.
    shop_list_->SetDelayCreateCount(kShopCreatePerFrame);
    shop_list_->AddTo(page, kShopCellZ);
  }
  // Comes before the fill because it chooses the shop tab whose rows are listed.
  CreateShopIndex();
  OnFlushShopListData();
}

void ExploreView::CreateShopIndex() {
  Node* page = XuiBaseView::GetWidget("layout_shop");
  if (!page || shop_tabbar_) return;
  const Rect at = PlaceholderRect("ph_shop_tabbar", Rect(20, 410, 300, 50));
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<std::string> names;
  for (int k = 1; k <= 2; ++k) {
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_018"));
    const std::string stem = "explore_shop_tab_" + std::to_string(k);
    images.emplace_back(ResPath::GetFTabbar(stem + "_normal"), ResPath::GetFTabbar(stem + "_select"));
    names.push_back(Language::Instance ? Language::Instance->TextAt({"Explore", "ShopTab", static_cast<int64_t>(k)}) : "");
  }
  shop_tabbar_ = std::make_unique<Tabbar>();
  shop_tabbar_->SetSpaceInterval(0);
  shop_tabbar_->CreateWithPathList(page, at.origin.x, at.origin.y, [this](int tab) { SelectShopTabCallback(tab); },
                                   backgrounds, false, images, names);
  shop_tabbar_->ChangeToIndex(TabIndex::Explore_shop1);
  // Set directly, so the first fill does not depend on ChangeToIndex running the callback.
  shop_tab_ = TabIndex::Explore_shop1;
}

void ExploreView::SelectShopTabCallback(int tab) {
  // Stored before the refill, which reads the tab from this field.
  shop_tab_ = tab;
  OnFlushShopListData();
}

std::vector<ExploreShopEntry> ExploreView::ShopEntries(int tab) {
  // Two groups keep the table order within each without a sort. If rows 2 and 4 of four are
  // affordable, the list reads 2, 4, 1, 3.
  std::vector<ExploreShopEntry> affordable, others;
  std::shared_ptr<const DmkjTable> cfg = DmkjCfg;
  if (!cfg) return {};
  const int job = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  const int age = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  for (size_t i = 0; i < cfg->shop.size(); ++i) {
    const DmkjShopRow& row = cfg->shop[i];
    // A condition the row leaves out restricts nothing, so a row without a tab is listed in both
    // shop tabs. A row with openServerDay 5 appears from day 5 on.
    if (row.tabIndex && *row.tabIndex != tab) continue;
    if (row.job && *row.job != job) continue;
    if (row.sex && *row.sex != sex) continue;
    if (row.openServerDay && *row.openServerDay > age) continue;
    // The index is the position in the whole table, counted from 1 before filtering and grouping.
    // It must not be replaced by the place in the list, since ShopBuy sends it.
    ExploreShopEntry e{row, static_cast<int>(i) + 1, ShopRowAffordable(row)};
    (e.affordable ? affordable : others).push_back(std::move(e));
  }
  affordable.insert(affordable.end(), std::make_move_iterator(others.begin()), std::make_move_iterator(others.end()));
  return affordable;
}

void ExploreView::OnFlushShopListData() {
  // The field is 0 until the tabs are made and after a release; the first shop tab is used then.
  const int tab = shop_tab_ > 0 ? shop_tab_ : TabIndex::Explore_shop1;
  const std::vector<ExploreShopEntry> entries = ShopEntries(tab);
  if (shop_list_) {
    std::vector<ViewValue> rows;
    rows.reserve(entries.size());
    bool any_affordable = false;
    for (const ExploreShopEntry& e : entries) {
      any_affordable = any_affordable || e.affordable;
      rows.push_back(ViewValue::Object(e));
    }
    shop_list_->SetDataList(std::move(rows));
    if (any_affordable && RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Explore_Shop);
  }
  // Outside the list check, so the points text is updated even when there is no list.
  if (auto* rich = dynamic_cast<RichText*>(XuiBaseView::GetWidget("text_jifen")))
    RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->Format("Explore", "count_tip", HuntPoints()) : "",
                                kShopPointsFontSize);
}

// Null pointers let InintShopView build the list and tabs anew on the next page.
void ExploreView::DeleteShopView() {
  shop_list_.reset();
  shop_tabbar_.reset();
  shop_tab_ = 0;
}
