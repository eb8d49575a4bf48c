// CrossRanKingView, the two shop pages: the daily discounts (the carnival day's gift slots, each a
// ladder of tiers sold one after another) and the mystery shop (the goods the server lists, with
// price, currency and, for limited goods, the count left). Both ask the server to buy without
// testing money or limits; its next info refreshes the page.
#include <set>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/merge_server_grid_cell.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kDiscountSpace = 8;
// One depth serves three places: both shop lists on their pages and the item cell inside a
// mystery-shop place. Changing it moves all three.
constexpr int kShopListZ = 10;
constexpr int kShopColumns = 2;
constexpr float kDiscountPriceFont = 18, kShopPriceFont = 16, kShopLeftFont = 20;
constexpr Color3B kDiscountPriceColor{0xFF, 0xBE, 0x5C};
constexpr Color3B kShopLeftColor{0xFF, 0xF7, 0xD8};

// Gives null while the controller does not exist or holds no data, so callers test the result
// before use. The pointer is borrowed from the controller; each call fetches it afresh and none is
// stored.
const CrossRanKingData* ShopModel() { return CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr; }

// Swaps the picture but restores the size the widget had before, so the layout's box holds
// whatever the dimensions of the new texture. A null node, or one that is not an ImageView, fails
// the cast and is left alone.
void ShopImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) {
    const Size keep = img->getContentSize();
    img->loadTexture(path);
    img->setContentSize(keep);
  }
}

// Looks the key up in the text group MergeServer with one number filled in. Without a language
// table the result is an empty string, so the label goes blank instead of failing.
std::string MergeText(const char* key, int64_t n) {
  return Language::Instance ? Language::Instance->Format("MergeServer", key, n) : std::string();
}

}  // namespace

// ------------------------------------------------------------------- CrossRanKingViewShopRender

CrossRanKingViewShopRender::CrossRanKingViewShopRender() = default;
CrossRanKingViewShopRender::~CrossRanKingViewShopRender() = default;

// Builds the parts that outlive a single data set: the award cells and the click handler. The
// AwardData type is registered here because OnFlush later hands the cells values of exactly that
// type.
void CrossRanKingViewShopRender::CreateChild() {
  BaseRender::CreateChild();
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  awards_ = ot_page_parts::AwardCells(*this, "ph_shop_list", [] { return std::make_unique<MergeServerGridCell>(); }, 0, 5);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_buy"), [this] { OnClickBuy(); }, true);
}

// Draws one gift slot from its ladder of tiers and the purchase record of the same slot. It leaves
// the widgets as they are when the data is not a tier group or the model does not exist.
void CrossRanKingViewShopRender::OnFlush() {
  const auto* group = data_.AsObject<std::vector<SurpriseTier>>();
  const CrossRanKingData* m = ShopModel();
  if (!group || !m) return;
  // The place in the list is also the slot number: it keys the purchase record, picks the title
  // picture and is what OnClickBuy sends. The order of the groups given to the list therefore has
  // to stay the order of the slots.
  const int32_t slot = GetIndex();
  // A slot without a purchase record has bought nothing: it offers its first tier.
  const SurpriseTierShown shown = DailySurpriseTier(*group, m->GetDiscountsIndex(slot) - 1);
  // The sold-out mark and the buy button are opposites, and both are set on each flush, so a slot
  // that changes state either way shows exactly one of them.
  if (Node* no = ot_page_parts::NodeOf(*this, "img_no")) no->setVisible(shown.sold_out);
  if (Node* buy = ot_page_parts::NodeOf(*this, "btn_buy")) buy->setVisible(!shown.sold_out);
  // With no tier to offer the cell list stays empty and is still handed over, which clears the
  // awards of the tier drawn before.
  if (awards_) {
    std::vector<ViewValue> cells;
    if (shown.tier)
      for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(shown.tier->awards, true, true, true))
        cells.push_back(ViewValue::Object(a));
    awards_->SetDataList(std::move(cells));
  }
  // The price follows the same rule as the awards: without a tier an empty text replaces the last
  // price.
  if (RichText* price = ot_page_parts::Rich(*this, "rich_price"))
    RichTextUtil::ParseRichText(price, shown.tier ? std::to_string(shown.tier->price) : std::string(), kDiscountPriceFont,
                                kDiscountPriceColor);
  ShopImage(ot_page_parts::NodeOf(*this, "img_ba"), ResPath::GetCrossRanKing("011"));
  ShopImage(ot_page_parts::NodeOf(*this, "img_material"), ResPath::GetCrossRanKing("021"));
  // The slot number is pasted into the file name without padding: slot 1 gives "021_title" and
  // slot 3 gives "023_title". A further slot needs a picture named by the same pattern.
  ShopImage(ot_page_parts::NodeOf(*this, "img_title"), ResPath::GetCrossRanKing("02" + std::to_string(slot) + "_title"));
}

// Sends the slot and not the tier on show; the last argument is a plain 0. An empty place sends
// nothing, since HasData is tested first.
void CrossRanKingViewShopRender::OnClickBuy() {
  if (!HasData() || !CrossRanKingCtrl::Instance) return;
  CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::DailySurprised, GetIndex(), 0);
}

// --------------------------------------------------------------- CrossRanKingSendShopItemRender

CrossRanKingSendShopItemRender::CrossRanKingSendShopItemRender() = default;
CrossRanKingSendShopItemRender::~CrossRanKingSendShopItemRender() = default;

// Prepares one place of the goods grid. If the layout has no placeholder for the item, or the view
// does not exist, cell_ stays null, which is why OnFlush tests it at each use.
void CrossRanKingSendShopItemRender::CreateChild() {
  BaseRender::CreateChild();
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  if (auto ph = ph_list.find("ph_limit_shop_item"); ph != ph_list.end() && GetView()) {
    cell_ = std::make_unique<BaseCell>();
    cell_->AddTo(GetView(), kShopListZ);
    const Rect& r = ph->second;
    // Half of the spare room goes on each side, which centres the cell in its placeholder. A
    // placeholder 20 units wider than the cell, for instance, moves it 10 to the right of the
    // placeholder's edge.
    cell_->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2, r.origin.y + (r.size.height - BaseCell::kSize) / 2);
  }
  // The flag is hidden once here, and OnFlush does not touch it again.
  if (Node* flag = ot_page_parts::NodeOf(*this, "img_limit_shop_flag")) flag->setVisible(false);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_limit_buy"), [this] { OnClickBuy(); }, true);
}

// Joins two sources: the record holds the goods' index and the count bought, while the table row
// found by that index holds item, price, currency and limit.
void CrossRanKingSendShopItemRender::OnFlush() {
  const auto* record = data_.AsObject<CrossRanKingBought>();
  const CrossRanKingData* m = ShopModel();
  if (!record || !m) return;
  const ShenMiShopRow* row = m->GetOneLimitShopCfgByIndex(record->index);
  // A record naming no table row shows an empty place without a price or a buy button.
  Node* buy = ot_page_parts::NodeOf(*this, "btn_limit_buy");
  // Visibility is set in both directions, because the same place may be given a valid record after
  // an unknown one. This pass also shows rich_left_count for any known row, so the test for
  // limited goods has to come after it.
  if (buy) buy->setVisible(row != nullptr);
  for (const char* n : {"rich_new_price", "img_new_price", "rich_left_count", "lbl_item_name"})
    if (Node* node = ot_page_parts::NodeOf(*this, n)) node->setVisible(row != nullptr);
  if (!row) {
    // The set is static and thus shared by all places and kept between flushes: an unknown index
    // is logged once, not on every refresh of the page.
    static std::set<int32_t> logged;
    if (logged.insert(record->index).second)
      ErrorLog("[CrossRanKingView] mystery-shop record ", record->index, " names no table row: its place stays empty");
    // Without this the item of the goods shown here earlier would remain in the otherwise empty
    // place.
    if (cell_) cell_->ClearData();
    return;
  }
  // A row may list several items, but the place has one cell, so the first entry stands for the
  // goods. The name further down is taken from the same entry.
  if (cell_) {
    if (row->item.empty()) cell_->ClearData();
    else cell_->SetData(ViewValue::Object(CommonFunc::ChangeDataListByParam({row->item.front()}).front()));
  }
  if (RichText* price = ot_page_parts::Rich(*this, "rich_new_price"))
    RichTextUtil::ParseRichText(price, MergeText("NewPrice", row->price), kShopPriceFont);
  ShopImage(ot_page_parts::NodeOf(*this, "img_new_price"),
            ResPath::GetFCommon("money_" + std::to_string(ShenMiShopCurrencyIcon(*row))));
  Node* left = ot_page_parts::NodeOf(*this, "rich_left_count");
  const bool limited = row->limitCount.has_value();
  // A row without limitCount is unlimited and hides the count. This overrides the loop above,
  // which has just made the label visible.
  if (left) left->setVisible(limited);
  if (limited)
    if (auto* rich = dynamic_cast<RichText*>(left)) {
      // The remaining count comes from the row's limit and the record's bought count. Above 0 the
      // text carries the number; at 0 or below another text is used, and the 0 passed with it
      // merely fills the argument. The buy button is not changed by this.
      const int32_t n = ShenMiShopLeft(*row, record->count);
      RichTextUtil::ParseRichText(rich, n > 0 ? MergeText("levelCount", n) : MergeText("levelCount0", 0), kShopLeftFont,
                                  kShopLeftColor);
    }
  if (!row->item.empty())
    if (const ItemConfigRecord* cfg = ItemData::Config(row->item.front().id))
      if (auto* name = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_item_name"))) {
        // The item's colour has three channels and the label wants four, so full opacity is added.
        const C3b c = Str2C3b(cfg->color);
        name->setString(cfg->name);
        name->setTextColor(Color4B{c.r, c.g, c.b, 255});
      }
}

// Unlike the discounts page, this sends the index stored in the record and not the position in the
// grid, so the goods may be listed in any order without buying the wrong one.
void CrossRanKingSendShopItemRender::OnClickBuy() {
  const auto* record = data_.AsObject<CrossRanKingBought>();
  if (!record || !CrossRanKingCtrl::Instance) return;
  CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::ShenMiShop, record->index, 0);
}

// ------------------------------------------------------------------------ the daily discounts

void CrossRanKingView::InitDiscountsView() {
  // The list has to exist before it is filled: SetDiscountsShopList returns at once when
  // discounts_list_ is null.
  CreateDiscountsShopList();
  SetDiscountsShopList();
}

void CrossRanKingView::FlushDiscountsView() { SetDiscountsShopList(); }

// Safe to call again: an existing list is kept. If the page's layout is absent nothing is built,
// and the later fill does nothing either.
void CrossRanKingView::CreateDiscountsShopList() {
  Node* page = GetWidget("layout_cross_discounts");
  if (!page || discounts_list_) return;
  const Rect r = PlaceholderRect("ph_discounts_list", Rect(10, 10, 728, 364));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_discounts_render");
  // The list gets a pointer to the local layout record, or null when the layout has none, in which
  // case each slot is made without one.
  discounts_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                     [] { return std::make_unique<CrossRanKingViewShopRender>(); }, item ? &*item : nullptr);
  discounts_list_->SetItemsInterval(kDiscountSpace);
  discounts_list_->AddTo(page, kShopListZ);
}

// Works out the day's groups from the activity table and the open day on each call, so a change of
// day shows at the next refresh.
void CrossRanKingView::SetDiscountsShopList() {
  const CrossRanKingData* m = ShopModel();
  if (!discounts_list_ || !m) return;
  std::vector<ViewValue> slots;
  if (const CrossGoldRankActTable* t = m->GetCfg())
    for (std::vector<SurpriseTier>& group : DailySurpriseGroups(*t, m->GetOpenDay())) slots.push_back(ViewValue::Object(std::move(group)));
  // Reached even without a table; the empty vector then clears the slots.
  discounts_list_->SetDataList(std::move(slots));
}

// Dropping the list also reopens the guard in CreateDiscountsShopList, so the next load builds a
// new one.
void CrossRanKingView::ReleaseDiscountsView() { discounts_list_.reset(); }

// ------------------------------------------------------------------------ the mystery shop

void CrossRanKingView::InitQuickBuyView() {
  // Same order as on the discounts page: SetLimitShopList does nothing until the grid exists.
  CreateLimitShopList();
  SetLimitShopList();
}

void CrossRanKingView::FlushQuickBuyView() { SetLimitShopList(); }

void CrossRanKingView::CreateLimitShopList() {
  Node* page = GetWidget("layout_cross_limit_shop");
  if (!page || limit_shop_grid_) return;
  const Rect r = PlaceholderRect("ph_limit_shop_list", Rect(10, 10, 728, 364));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_limit_shop_render");
  limit_shop_grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kShopColumns,
                                        [] { return std::make_unique<CrossRanKingSendShopItemRender>(); }, item ? &*item : nullptr);
  limit_shop_grid_->AddTo(page, kShopListZ);
}

// One place per record, in the order the model lists them. Table rows are looked up later by each
// place, so a record with an unknown index still takes up a place here.
void CrossRanKingView::SetLimitShopList() {
  const CrossRanKingData* m = ShopModel();
  if (!limit_shop_grid_ || !m) return;
  std::vector<ViewValue> goods;
  for (const CrossRanKingBought& b : m->GetLimitShopList()) goods.push_back(ViewValue::Object(b));
  limit_shop_grid_->SetDataList(std::move(goods));
}

void CrossRanKingView::ReleaseQuickBuyView() { limit_shop_grid_.reset(); }
