// The guild window's guild shop tab: the guild shop's rows (shop 4 of the shop model) with their
// item, price and purchases left, the player's guild contribution, and one purchase of a row per
// click through the shop controller, which the server judges. The rows are drawn again only when
// the tab is shown and when the contribution changes; only the first redraw after a build
// scrolls to the top. Item names are plain labels.
#include <algorithm>
#include <cstdio>

#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_view.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "platform/scene/widgets.h"
#include "runtime/game_math.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {

constexpr int kColumns = 3;
constexpr float kHeadingFontSize = 20;
constexpr float kLeftFontSize = 18;

// Six lowercase hex digits for the {wordcolor;...} markup, two for each channel: {54, 255, 0}
// becomes "36ff00".
std::string ShopHex(const C3b& c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

// One cell of the shop grid: an item slot with name, price, tag and purchases left. Both OnFlush
// and the buy button read the ShopCfgRow from GetData at the time they run, so a cell given
// another row sells that row.
class HHShopItemRender : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  // Builds the parts that stay for the cell's lifetime. Without a view it stops early and cell_
  // stays null, which is why OnFlush tests it.
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* view = GetView();
    if (!view) return;
    auto it = ph_list.find("ph_item_cell");
    const Vec2 at = it != ph_list.end() ? it->second.origin : Vec2{50, 62};
    cell_ = std::make_unique<BaseCell>();
    cell_->SetCellBg(ResPath::GetFCommon("item_002"));
    // The placeholder marks the middle of the slot while the position set is its corner, hence
    // half the size is taken off: for a slot of 80, a middle of (50, 62) gives (10, 22).
    cell_->SetPosition(at.x - BaseCell::kSize / 2, at.y - BaseCell::kSize / 2);
    cell_->AddTo(view, 20);
    if (Node* b = Part(*this, "btn_duihuan")) XUI::AddClickEventListener(b, [this] { OnClickBuy(); }, true);
  }
  void OnFlush() override {
    const ShopCfgRow* row = GetData().AsObject<ShopCfgRow>();
    if (!row) return;
    const ItemConfigRecord* cfg = ItemData::Config(row->item);
    if (!cfg) return;
    // Only the first price of a row is shown; a row without prices falls back to a default
    // ShopPrice, so front() is not called on an empty list.
    const ShopPrice first = row->prices.empty() ? ShopPrice{} : row->prices.front();
    // 1.
    CellItem item;
    item.item_id = row->item;
    // The slot shows how many items one purchase brings, not how many purchases are left.
    item.num = row->buyOnceCount;
    item.is_bind = first.bind != 0 ? 1 : 0;
    if (cell_) cell_->SetData(item);
    // 2.
    if (auto* name = dynamic_cast<Label*>(Part(*this, "lbl_item_name"))) {
      name->setString(cfg->name);
      const C3b c = Str2C3b(cfg->color);
      name->setTextColor(Color4B{c.r, c.g, c.b, 255});
      ShopView::setOutLine(name, true, true);
    }
    // 3.
    if (auto* icon = dynamic_cast<ImageView*>(Part(*this, "img_cost"))) icon->loadTexture(ShopData::GetMoneyTypeIcon(first.type));
    SetLabel(Part(*this, "lbl_item_cost"), std::to_string(first.price));
    // 4.
    if (Node* tag = Part(*this, "img_shop_limit_Tag")) {
      // The tag is hidden for itemType 1 and shown for every other value.
      tag->setVisible(row->itemType != 1);
      tag->setLocalZOrder(100);
    }
    // 5.
    const int32_t limit = row->singleBuyLimit.value_or(0);
    if (limit != 0) {
      // A negative count is treated as nothing bought. With a limit of 5 and 2 bought, the text
      // gets 3.
      const int bought = ShopData::Instance ? std::max(0, ShopData::Instance->GetBuyCount(row->id)) : 0;
      const std::string text =
          Language::Instance ? Language::Instance->Format("Shop", "levelCount", limit - bought) : std::string();
      SetRich(Part(*this, "rich_synum"), text, kLeftFontSize);
    } else {
      // The text is emptied on purpose, since the cell may still show the count of a limited item
      // it held before.
      SetRich(Part(*this, "rich_synum"), "");
    }
  }

 private:
  void OnClickBuy() {
    const ShopCfgRow* row = GetData().AsObject<ShopCfgRow>();
    if (row) ShopCtrl::BuyItemFromStore(row->id, 1, row->item);
  }
  std::unique_ptr<BaseCell> cell_;
};

}  // namespace

void GuildView::InitShop() {
  Node* root = GetWidget("layout_guild_shop");
  // An existing grid means the tab is already built; ReleaseShop empties the pointer and so allows
  // a new build.
  if (!root || grid_scroll) return;
  // 1.
  LayoutTablePtr table = UiLayoutTables::Get("guild_2_ui_cfg");
  auto ph = ph_list.find("ph_shop");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 40, 760, 400);
  grid_scroll = GridScroll::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, kColumns,
                                   [] { return std::make_unique<HHShopItemRender>(); },
                                   table ? table->Get(kShopItemRow) : nullptr);
  grid_scroll->AddTo(root, 5);
  // 2.
  SetRich(GetWidget("rich_t"),
          "{wordcolor;" + ShopHex(COLOR3B.COLOR_36FF00) + ";" + RichTextUtil::EscapeRichText(GuildText("ShopT")) + "}",
          kHeadingFontSize);
  // Marks the new grid as not yet filled, so that the next FlushShop jumps to the top instead of
  // restoring a position.
  isOne = false;
}

// Refills the grid from the shop model and writes the contribution. Without the shop model the
// grid is given an empty list.
void GuildView::FlushShop(const XuiFlushParam&) {
  if (!grid_scroll) return;
  // 1.
  std::vector<ViewValue> rows;
  if (ShopData::Instance)
    for (const ShopCfgRow& row : ShopData::Instance->GetShopCfg(kGuildShop)) rows.push_back(ViewValue::Object(row));
  // 2. A fill goes to the top by itself: later fills put the scroll back where it was.
  ScrollView* scroll = grid_scroll->GetView();
  Node* inner = scroll ? scroll->getInnerContainer() : nullptr;
  // The position must be read before SetDataList, because the fill moves the container.
  const Vec2 was = inner ? inner->getPosition() : Vec2{};
  grid_scroll->SetDataList(std::move(rows));
  // isOne separates the first fill after a build from later ones. Later fills put the container
  // back and refresh the grid after that, so the refresh works from the restored position.
  if (!isOne) {
    grid_scroll->JumpToTop();
    isOne = true;
  } else if (inner) {
    inner->setPosition(was);
    grid_scroll->Refresh();
  }
  // 3.
  const int64_t con = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON) : 0;
  SetLabel(GetWidget("lab_xznum"), GameMath::FormatNum(con));
}

// isOne needs no reset here, as InitShop clears it whenever it makes a new grid.
void GuildView::ReleaseShop() { grid_scroll.reset(); }
