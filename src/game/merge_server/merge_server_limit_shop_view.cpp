// MergeServerView, the limited-shop page: the shop's entries in a two-column grid, the refresh
// with its confirmation and cost, the goods preview and the refresh countdown.
#include <algorithm>
#include <cmath>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/person_record_tip.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kShopColumns = 2;
constexpr float kShopFontSize = 18;

// Null while there is no controller, so the page's methods check the result before they read the
// shop.
MergeServerData* ShopModel() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

// Gives an empty text while the language table is not there.
std::string ShopText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// A missing node, or one that is not a rich text, is skipped: the cast gives null for both, so
// callers may pass a failed lookup straight in.
void SetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kShopFontSize);
}

}  // namespace

// ---- MergeLimitShopItemRender

MergeLimitShopItemRender::MergeLimitShopItemRender() = default;
MergeLimitShopItemRender::~MergeLimitShopItemRender() = default;

void MergeLimitShopItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  // The layout's placeholder decides where the goods cell goes; the fallback rect has exactly the
  // cell's size.
  auto at = ph_list.find("ph_limit_shop_item");
  const Rect r = at != ph_list.end() ? at->second : Rect(10, 20, BaseCell::kSize, BaseCell::kSize);
  // OnFlush hands the cell an AwardData, so that type is registered before the cell is created.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  cell_ = std::make_unique<BaseCell>();
  // Centres the cell in the placeholder by half the spare room on each axis. The fallback rect has
  // no spare room, so there the cell lands at 10, 20.
  cell_->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2, r.origin.y + (r.size.height - BaseCell::kSize) / 2);
  cell_->AddTo(view, 5);
  if (auto it = node_t_list.find("btn_limit_buy"); it != node_t_list.end())
    XUI::AddClickEventListener(it->second.get(), [this] { OnClickBuy(); }, true);
}

// The entry is the server's part (index and count) and the library row is the fixed part (goods,
// prices and limit). The two are joined by the entry's index, and the prices are drawn only when
// both are there.
void MergeLimitShopItemRender::OnFlush() {
  const auto* entry = data_.AsObject<CombineLimitShopEntry>();
  auto find = [this](const char* name) -> Node* {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  };
  const MergeServerData* m = ShopModel();
  // The row is a copy, so it stays valid for the whole flush without holding the library.
  const std::optional<CombineLimitGoods> row = entry && m ? m->GetOneLimitShopCfgByIndex(entry->index) : std::nullopt;
  Node* old_price = find("rich_old_price");
  Node* new_price = find("rich_new_price");
  Node* left = find("rich_left_count");
  // An entry whose row the library lacks draws as an empty cell without prices.
  if (!row) {
    // The render can be flushed again with another entry, so the goods and prices drawn before
    // have to be taken away here.
    if (cell_) cell_->ClearData();
    for (Node* n : {old_price, new_price, left})
      if (n) n->setVisible(false);
    return;
  }
  if (cell_) {
    // The conversion may yield nothing for the item. The cell is then cleared, as front() on an
    // empty vector is undefined.
    const std::vector<CommonFunc::AwardData> item = CommonFunc::ChangeDataListByParam({row->item});
    if (item.empty()) cell_->ClearData();
    else cell_->SetData(item.front());
  }
  if (old_price) {
    // Undoes the hiding done by an earlier flush whose entry had no row.
    old_price->setVisible(true);
    // An old price of -1 marks goods with no former price to quote: the NotSell text takes the
    // number's place in the same OldPrice line.
    const std::string price = row->oldPrice == -1 ? ShopText("OperateActivity", "NotSell") : std::to_string(row->oldPrice);
    SetRich(old_price, Language::Instance ? Language::Instance->Format("MergeServer", "OldPrice", price) : price);
  }
  if (new_price) {
    new_price->setVisible(true);
    SetRich(new_price, Language::Instance ? Language::Instance->Format("MergeServer", "NewPrice", row->price) : "");
  }
  if (left) {
    // Shown only when the row has a limit and the entry a count.
    const bool shown = row->limitCount > 0 && entry->count >= 0;
    left->setVisible(shown);
    if (shown) {
      // The remaining number comes from the row's limit and the entry's count. A result of 3 is
      // put into the levelCount text; 0 or less switches to the levelCount0 text.
      const int32_t n = CombineLimitShopLeft(*row, entry->count);
      SetRich(left, n > 0 ? (Language::Instance ? Language::Instance->Format("MergeServer", "levelCount", n) : "")
                          : ShopText("MergeServer", "levelCount0"));
      if (auto* rich = dynamic_cast<RichText*>(left)) XUI::RichTextSetCenter(rich);
    }
  }
  // The goods' name in its quality colour; an item without config leaves the label as it was.
  if (const ItemConfigRecord* cfg = ItemData::Config(row->item.id))
    if (auto* name = dynamic_cast<Label*>(find("lbl_item_name"))) {
      name->setString(cfg->name);
      // The table's colour gives red, green and blue; the label is drawn fully opaque.
      const C3b c = Str2C3b(cfg->color);
      name->setTextColor(Color4B{c.r, c.g, c.b, 255});
    }
}

// Reads the entry at the moment of the click, so the purchase is for what the render holds then.
// The request carries shopIndex, not the index that OnFlush uses to find the library row; the two
// must not be swapped.
void MergeLimitShopItemRender::OnClickBuy() {
  const auto* entry = data_.AsObject<CombineLimitShopEntry>();
  if (!entry || !MergeServerCtrl::Instance || !CombineActConfig) return;
  MergeServerCtrl::Instance->SendPaidCombineAct(CombineActConfig->LimitShop, entry->shopIndex);
}

// ---- the page

void MergeServerView::InitLimitShopView() {
  // Without the page node nothing below can be placed, so init ends here.
  Node* page = GetWidget("layout_limit_shop");
  if (!page) return;
  if (!limit_grid_) {
    const Rect r = PlaceholderRect("ph_limit_shop_list", Rect(20, 60, 880, 300));
    // Create gets a pointer into this local record, or null when the layout has none, so the
    // record must live until the call returns.
    const std::optional<LayoutRecord> item = ListItemRecord("ph_limit_shop_render");
    limit_grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kShopColumns,
                                     [] { return std::make_unique<MergeLimitShopItemRender>(); },
                                     item ? &*item : nullptr);
    limit_grid_->SetJumpDirection(ListView::Keep);
    limit_grid_->AddTo(page, 10);
  }
  // The grid must exist by now: the flush returns at once without it.
  FlushLimitShopView();
  // The cost is written at init only; FlushLimitShopView refills the grid and leaves this text
  // alone.
  if (MergeServerData* m = ShopModel())
    SetRich(GetWidget("rich_limit_shop_cost"),
            Language::Instance ? Language::Instance->Format("OperateActivity", "refresh_cost", m->GetLimitShopCost()) : "");
  XUI::AddClickEventListener(GetWidget("btn_refresh_limitshop"), [this] { OnClickRefreshLimitShop(); }, true);
  if (!limit_link_) {
    const Rect at = PlaceholderRect("ph_limit_shop_hint", Rect(700, 20, 200, 24));
    std::unique_ptr<RichText> link = RichTextUtil::CreateLinkText(ShopText("MergeServer", "teHuiShopHint"), kShopFontSize,
                                                                  Color3B{0x1c, 0xf2, 0x1c}, [this] { OpenLimitShopPreview(); });
    link->setName("rich_limit_shop_hint");
    link->setPosition(at.origin.x, at.origin.y);
    // The reference is taken before the move below, after which link is null. The page owns the
    // link from then on, and limit_link_ keeps a second init from adding another.
    limit_link_ = NodeRef(link.get());
    page->addChild(std::move(link), 10);
  }
  UpdateLimitShopRefreshTime();
}

// Replaces the grid's whole content with the stored list, so an empty list empties the grid. Each
// render looks up its own library row when it is flushed.
void MergeServerView::FlushLimitShopView() {
  const MergeServerData* m = ShopModel();
  if (!limit_grid_ || !m) return;
  std::vector<ViewValue> entries;
  entries.reserve(m->GetLimitShopList().size());
  for (const CombineLimitShopEntry& e : m->GetLimitShopList()) entries.push_back(ViewValue::Object(e));
  limit_grid_->SetDataList(std::move(entries));
}

void MergeServerView::OnClickRefreshLimitShop() {
  // The dialog is made on the first click and kept, because the do-not-ask-again box is read from
  // this same object on later clicks.
  if (!refresh_alert_) {
    refresh_alert_ = std::make_unique<Alert>();
    refresh_alert_->SetLableString(ShopText("OperateActivity", "limitRefreshTip"));
    refresh_alert_->SetShowCheckBox(true);
    // The handler captures nothing and looks the controller and the tables up when it runs, as the
    // dialog may be confirmed much later than it was made.
    refresh_alert_->SetOkFunc([] {
      if (MergeServerCtrl::Instance && CombineActConfig)
        MergeServerCtrl::Instance->SendPaidCombineAct(CombineActConfig->LimitShop, 0, 1);
    });
  }
  // The do-not-ask-again box, once ticked, confirms without the dialog.
  if (refresh_alert_->GetIsNolongerTips()) {
    // The same request as the dialog's OK sends: 0 in place of a shop index, and a third argument
    // of 1 that a purchase leaves out. Both places must change together.
    if (MergeServerCtrl::Instance && CombineActConfig)
      MergeServerCtrl::Instance->SendPaidCombineAct(CombineActConfig->LimitShop, 0, 1);
    return;
  }
  // A second click while the dialog is up does not open it again.
  if (!refresh_alert_->IsOpen()) refresh_alert_->Open();
}

// Shows what the shop can hold according to the library, not the entries the server has sent.
// Without a library or the tip window nothing opens.
void MergeServerView::OpenLimitShopPreview() {
  const MergeServerData* m = ShopModel();
  std::shared_ptr<const CombineActLib> lib = m ? m->GetMergeCfg() : nullptr;
  if (!lib || !PersonRecordTip::Instance) return;
  // Every row of the library's shop, as the goods' item cells.
  std::vector<ViewValue> goods;
  goods.reserve(lib->limitShop.size());
  for (const CombineLimitGoods& row : lib->limitShop) {
    const std::vector<CommonFunc::AwardData> item = CommonFunc::ChangeDataListByParam({row.item});
    // A row whose item yields nothing still adds an empty AwardData, so the preview has one cell
    // per library row, in the library's order.
    goods.push_back(item.empty() ? ViewValue::Object(CommonFunc::AwardData{}) : ViewValue::Object(item.front()));
  }
  PersonRecordTip::Instance->SetContent("", std::move(goods), "", PersonRecordTip::kModeGoods);
}

// Writes the countdown once per call and keeps no timer of its own, so the text moves on only when
// this is called again.
void MergeServerView::UpdateLimitShopRefreshTime() {
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_refresh_limit_shop"));
  const MergeServerData* m = ShopModel();
  if (!rich || !m) return;
  // Server time is rounded down to whole seconds and the difference is held at 0: a refresh due at
  // 1000 shows 60 seconds at 940.7, and 0 from 1000 on.
  const int64_t left = std::max<int64_t>(
      0, m->GetLimitShopRefreshTime() - static_cast<int64_t>(std::floor(TimeCtrl::GetServerMiniTime())));
  RichTextUtil::ParseRichText(
      rich, Language::Instance ? Language::Instance->Format("MergeServer", "nextFreshTime", TimeUtil::FormatSecond2HMS(left)) : "",
      kShopFontSize);
}

// The dialog gets its DeleteMe before the pointer is dropped, since the pointer is needed for the
// call. With the grid and the link reference cleared, the next init builds both again.
void MergeServerView::DeleteLimitShopView() {
  limit_grid_.reset();
  if (refresh_alert_) refresh_alert_->DeleteMe();
  refresh_alert_.reset();
  limit_link_ = NodeRef();
}
