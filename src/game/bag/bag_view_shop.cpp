// The shop tab of the bag window: the rows of store 1 that the open-server day has unlocked,
// each with its item, price, buy button and, for rows that offer it, the automatic-buy tick.
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_view.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/shop/shop_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {

// One shown row: the store row and its place in the store table.
struct ShopRow {
  // The key of the row's automatic-buy record in BagData. It is handed to GetAutoBuyRecordVal and
  // SetAutoBuyRecordVal, while buying goes by the row's own id.
  int place = 0;
  NPCStoreItemRow row;
};

// CreateChild builds the nodes and files them by name in node_t_list, and OnFlush looks them up
// under the same names to fill in a row. A name changed in one place must be changed in the other,
// or the lookup yields null and that part of the row is left undrawn.
class BagShopItemRender : public BaseRender {
 public:
  static constexpr float kW = 300, kH = 90;
  BagShopItemRender() { SetContentSize(Size(kW, kH)); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Node* view = GetView();
    if (!view) return;
    const Size s = GetContentSize();
    auto ph = XUI::CreateLayout(8, (s.height - BaseCell::kSize) / 2, BaseCell::kSize, BaseCell::kSize);
    ph->setName("ph_item_cell");
    Node* ph_node = view->addChild(std::move(ph));
    cell_ = std::make_unique<BaseCell>();
    cell_->AddTo(ph_node);
    cell_->Flush();
    // The unique_ptr is moved into the view, so the raw pointer that addChild returns is the one
    // to keep. It is valid for as long as the view holds the child.
    auto add = [&](std::unique_ptr<Node> n, const char* name) {
      n->setName(name);
      Node* added = view->addChild(std::move(n), 1);
      node_t_list[name] = NodeRef(added);
      return added;
    };
    add(XUI::CreateRichText(96, s.height - 36, 120, 28), "rich_sale_item_name");
    add(XUI::CreateImageView(96, 12, ShopData::GetMoneyTypeIcon(0)), "img_cost_type");
    add(XUI::CreateText(130, 12, 80, 24, TextHAlign::Left, "", 18), "label_sale_item_cost");
    // With a 300 wide row the button starts at 214 and ends at 294, which leaves a margin of 6 on
    // the right.
    Node* buy = add(XUI::CreateButton(s.width - 86, 22, 80, 44, "购买", ResPath::GetCommon("btn_103")), "btn_bag_buy");
    XUI::AddClickEventListener(buy, [this] { OnClickBuy(); }, true);
    Node* group = add(XUI::CreateLayout(s.width - 86, s.height - 24, 80, 22), "auto_buy_layout");
    // The tick button and the tick image are children of the group, so hiding auto_buy_layout in
    // OnFlush hides both at once.
    auto tick_btn = XUI::CreateButton(0, 0, 22, 22, "", ResPath::GetCommon("tick_bg"));
    tick_btn->setName("btn_auto_buy");
    Node* tb = group->addChild(std::move(tick_btn));
    node_t_list["btn_auto_buy"] = NodeRef(tb);
    XUI::AddClickEventListener(tb, [this] { OnClickAutoBuyBtn(); });
    auto tick = XUI::CreateImageView(0, 0, ResPath::GetCommon("tick"));
    tick->setName("img_auto_buy_tick");
    node_t_list["img_auto_buy_tick"] = NodeRef(group->addChild(std::move(tick), 1));
  }

  void OnFlush() override {
    const ShopRow* r = data_.AsObject<ShopRow>();
    if (!r) return;
    if (auto* rich = dynamic_cast<RichText*>(node_t_list["rich_sale_item_name"].get())) {
      if (const ItemConfigRecord* cfg = ItemData::Config(r->row.id))
        {
        const C3b c = Str2C3b(cfg->color);
        RichTextUtil::ParseRichText(rich, RichTextUtil::EscapeRichText(cfg->name), 18, Color3B{c.r, c.g, c.b});
      }
    }
    // The cell draws an item record, so one is made up from the store row. A row without an item
    // count is shown as a single piece.
    ItemRecord item;
    item.is_bind = 1;
    item.item_id = r->row.id;
    item.num = r->row.itemCount.value_or(1);
    if (cell_) cell_->SetData(item);
    if (auto* img = dynamic_cast<ImageView*>(node_t_list["img_cost_type"].get()))
      img->loadTexture(ShopData::GetMoneyTypeIcon(r->row.moneyType));
    if (auto* l = dynamic_cast<Label*>(node_t_list["label_sale_item_cost"].get())) {
      l->setString(std::to_string(r->row.moneyCount));
      l->setTextColor(Color4B{255, 255, 255, 255});
    }
    // The row is drawn anew when the list hands the render to another row, so the tick
    // follows the row's own entry.
    if (Node* group = node_t_list["auto_buy_layout"].get()) group->setVisible(r->row.isAutoBuy);
    // Anything but NOT_AUTO_BUY counts as ticked. Without BagData the tick is hidden.
    if (Node* tick = node_t_list["img_auto_buy_tick"].get())
      tick->setVisible(BagData::Instance && BagData::Instance->GetAutoBuyRecordVal(r->place) != BAGSHOPAUTOBUYFLAG::NOT_AUTO_BUY);
  }

  void CreateSelectEffect() override {}

 private:
  void OnClickBuy() {
    if (const ShopRow* r = data_.AsObject<ShopRow>()) BagCtrl::SendBuyBagShopItem(r->row.id);
  }
  void OnClickAutoBuyBtn() {
    const ShopRow* r = data_.AsObject<ShopRow>();
    Node* tick = node_t_list["img_auto_buy_tick"].get();
    if (!r || !tick || !BagData::Instance) return;
    // The image itself holds the state: it is flipped first, and the new visibility then decides
    // which flag is stored. Reading it before the flip would store the opposite.
    tick->setVisible(!tick->isVisible());
    BagData::Instance->SetAutoBuyRecordVal(r->place, tick->isVisible() ? BAGSHOPAUTOBUYFLAG::AUTO_BUY : BAGSHOPAUTOBUYFLAG::NOT_AUTO_BUY);
    // Setting the value and saving the table are separate calls, so the save has to come after the
    // set to include this click.
    BagData::Instance->SaveAutoBuyRecordTab();
  }

  std::unique_ptr<BaseCell> cell_;
};

}  // namespace

void BagView::InitBagShopView() {
  CreateShopItems();
  UpdateBagShop();
}

void BagView::CreateShopItems() {
  is_flush_ = false;
  // The list is built once. Later calls, such as the one from UpdateBagShop, leave the existing
  // list alone.
  if (shop_list_) return;
  Node* panel = GetWidget("layout_shop.layout_bag_shop");
  auto ph = ph_list.find("ph_bag_shop_list");
  // Without the panel or the placeholder shop_list_ stays null, and UpdateBagShop tries again the
  // next time it runs.
  if (!panel || ph == ph_list.end()) return;
  shop_list_ = ListView::Create(ph->second.origin.x, ph->second.origin.y, ph->second.size.width, ph->second.size.height,
                                ScrollDirection::Vertical, [] { return std::make_unique<BagShopItemRender>(); });
  shop_list_->SetItemsInterval(0);
  shop_list_->AddTo(panel, 10);
}

void BagView::UpdateBagShop() {
  // The flag stays false while the rows are replaced and turns true on the last line. An early
  // return therefore leaves it false.
  is_flush_ = false;
  if (!shop_list_) CreateShopItems();
  if (!shop_list_ || !BagCtrl::Instance) return;
  std::vector<ViewValue> rows;
  for (auto& [place, row] : BagCtrl::Instance->bag_data().SelectBagShopItemPlaces())
    rows.push_back(ViewValue::Object(ShopRow{place, row}));
  shop_list_->SetDataList(std::move(rows));
  // New data may be shorter or ordered differently, so the list goes back to the top and the first
  // row, counted from 1, is selected.
  shop_list_->JumpToTop();
  shop_list_->ChangeToIndex(1);
  // The list draws its rows as it takes them, so it has finished drawing here.
  is_flush_ = true;
}
