// The official post window's upgrade tab and its list rows.
#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/guan_wei/guan_wei_data.h"
#include "game/guan_wei/guan_wei_rows.h"
#include "game/guan_wei/guan_wei_view.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// One name serves twice: GetWidget finds the tab's root node by it, and TabRecord accepts only
// layout configs that carry it, so the two must change together.
constexpr const char* kRoot = "layout_guanwei";

Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }
// The alpha of a four-channel colour is dropped here, since labels and rich text take only three
// channels.
Color3B ToColor(C4b c) { return Color3B{c.r, c.g, c.b}; }

// A null node or a node of another type fails the cast and nothing is drawn, so callers pass
// widget lookups straight in without testing them.
void SetRichText(Node* node, const std::string& text, float size, C3b color = COLOR3B.WHITE) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, ToColor(color));
}

// The role's current stock of the points a level-up costs. It reads 0 while there is no role data,
// so the price check then sees an empty purse.
int64_t OfficialPostValue() {
  return RoleData::Instance ? RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE) : 0;
}

// Each item is wrapped in its own ViewValue, which RowAttr unwraps again when a list row draws
// itself. The order of the items is kept.
std::vector<ViewValue> AttrRows(const GuanWeiAttrItems& items) {
  std::vector<ViewValue> out;
  out.reserve(items.size());
  for (const GuanWeiAttrItem& i : items) out.push_back(ViewValue::Object(i));
  return out;
}

// A title as the tab draws it: centred, in the title colour.
std::string Title(const std::string& title) { return title.empty() ? "" : "{wordcolor;COLOR_01A2FF;" + title + "}"; }

// The drop bonus as its digits: whole numbers without a fraction, else one or two decimals.
std::string FallText(double percent) {
  // Two decimals are printed first, then trimmed from the right: 12.50 becomes "12.5", and 3.00
  // loses its zeros and then its point to give "3". The trimming of zeros stops at the point, so
  // 100.00 ends as "100" and not "1".
  std::string s = FormatText("%.2f", percent);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s.empty() ? "0" : s;
}

// Finds a placeholder or cell record by name among the tab's own layouts; the first match wins.
// The pointer leads into the given rows and holds no copy, so it must not outlive them. A null
// result means the layout has no such record, and callers then skip that piece.
const LayoutRecord* TabRecord(const std::vector<XuiLayoutRow>& rows, const std::string& name) {
  for (const XuiLayoutRow& row : rows) {
    if (!row.config || row.config->name != kRoot) continue;
    if (const LayoutRecord* r = FindLayoutRecord(*row.config, name)) return r;
  }
  return nullptr;
}

}  // namespace

// Builds the tab's pieces on top of the loaded layout and ends with flushPanel. Each bar, list and
// effect is made only while its slot in upgrade_ is empty, so a second call keeps those already
// there; releaseGuanWei empties the slots for a fresh build.
void GuanWeiView::InitGuanWeiList() {
  // The background widget stands for the whole tab: if it is absent the layout was not loaded and
  // there is nothing to attach to. flushPanel makes the same test.
  Node* root = GwWidget("img9_gw_bg") ? GetWidget(kRoot) : nullptr;
  if (!root) {
    ErrorLog("[GuanWeiView] the upgrade tab's layout is missing");
    return;
  }
  GuanWeiData* data = GuanWeiData::Instance;
  UpgradeTab& t = upgrade_;
  // Makes a digit bar and hands its view to the root node, which owns it from then on, while the
  // returned bar still drives the digits. Without a placeholder record the bar is returned all the
  // same, but its view is not put on screen.
  auto number_bar = [&](const char* ph, const char* digits, int gravity, float space) {
    auto bar = std::make_unique<NumberBar>();
    bar->SetRootPath(ResPath::GetUINumber(digits));
    bar->SetGravity(gravity);
    bar->SetSpace(space);
    if (const LayoutRecord* r = TabRecord(config_tab, ph))
      if (auto v = bar->TakeView()) {
        const Rect rect = r->rect();
        // With gravity 1 the bar is set at the middle of its placeholder, otherwise at the left
        // edge: a placeholder at x 100 and 60 wide gives 130 or 100.
        v->setPosition(gravity == 1 ? rect.origin.x + rect.size.width / 2 : rect.origin.x, rect.origin.y);
        root->addChild(std::move(v), kListZ);
      }
    return bar;
  };
  // Makes a vertical list in the area of placeholder ph, with rows laid out after the record named
  // row. A missing placeholder gives null, which is why users of the lists test them first.
  auto list = [&](const char* ph, const char* row, std::function<std::unique_ptr<BaseRender>()> factory,
                  float interval) -> std::unique_ptr<ListView> {
    const LayoutRecord* r = TabRecord(config_tab, ph);
    if (!r) return nullptr;
    // The cell record is copied before it is changed, so the layout config itself stays as loaded.
    // Its place in the tab is zeroed because each row is positioned by the list. Without a cell
    // record the rows get a bare layout.
    LayoutRecord tmpl;
    tmpl.kind = "layout";
    if (const LayoutRecord* cell = TabRecord(config_tab, row)) {
      tmpl = *cell;
      tmpl.kind = "layout";
      tmpl.x = tmpl.y = 0;
    }
    const Rect rect = r->rect();
    auto l = ListView::Create(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, ScrollDirection::Vertical,
                              std::move(factory), &tmpl);
    l->SetItemsInterval(interval);
    l->SetJumpDirection(ListView::Top);
    l->AddTo(root, kListZ);
    return l;
  };
  // 1-2. The power and drop bonus digits.
  if (!t.power) t.power = number_bar("ph_gw_power", "guanweibatnum", 0, kPowerSpace);
  if (!t.fall) t.fall = number_bar("ph_gw_fall", "guanweifall0", 1, kFallSpace);
  // 3. The attribute lists (the current one inside its panel).
  Node* cur_panel = GwWidget("layout_cur_panel");
  // This list is built by hand because it hangs on the panel and not on the root as the helper
  // would have it. It is thereby hidden along with the panel when flushPanel finds level 0.
  if (!t.cur_list && cur_panel) {
    if (const LayoutRecord* r = TabRecord(config_tab, "ph_gw_cur_list")) {
      LayoutRecord tmpl;
      if (const LayoutRecord* cell = TabRecord(config_tab, "ph_gw_attr_cell")) tmpl = *cell;
      tmpl.kind = "layout";
      tmpl.x = tmpl.y = 0;
      const Rect rect = r->rect();
      t.cur_list = ListView::Create(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height,
                                    ScrollDirection::Vertical,
                                    [] { return std::make_unique<guan_wei::AttrCellGuanWeiRender>(); }, &tmpl);
      t.cur_list->SetItemsInterval(kAttrInterval);
      t.cur_list->SetJumpDirection(ListView::Top);
      t.cur_list->AddTo(cur_panel, kListZ);
    }
  }
  if (!t.next_list)
    t.next_list = list("ph_gw_next_list", "ph_gw_attr_cell", [] { return std::make_unique<guan_wei::AttrCellGuanWeiNext>(); },
                       kAttrInterval);
  // 4. The quick-buy goods.
  if (!t.quick_buy_list) {
    // The goods come from config and do not depend on the level, so they are filled once here and
    // flushPanel leaves them alone.
    t.quick_buy_list = list("ph_gw_quick_buy", "ph_gw_quickbuy_cell",
                            [] { return std::make_unique<guan_wei::QuickBuyCellRender1>(); }, kQuickBuyInterval);
    if (t.quick_buy_list && data) {
      std::vector<ViewValue> rows;
      for (const OfficialPostQuickBuy& q : data->getQuickShopList()) {
        guan_wei::QuickBuyRow row;
        // An entry without materials still takes up a row with default values, which keeps the
        // rows in step with the config entries.
        if (!q.materials.empty()) row = {q.materials.front().id, q.materials.front().count};
        rows.push_back(ViewValue::Object(row));
      }
      t.quick_buy_list->SetDataList(std::move(rows));
    }
  }
  // 5. The level-up button and its effect.
  XUI::AddClickEventListener(GwWidget("btn_gw_level_up"), [this] { OnClickLevelUp(); }, true);
  // The effect is a child of the button, so it is centred in the button's own coordinates, at half
  // its width and height. The button owns the sprite; upgrade_ keeps only a reference.
  if (!t.effect.get())
    if (Node* button = GwWidget("btn_gw_level_up")) {
      const AnimRes res = ResPath::GetEffectUiAnimPath(kLevelUpEffect);
      auto eff = AnimateSprite::create(res.path, res.name, AnimateSprite::kEndlessLoops, kLevelUpEffectFrame);
      const Size size = button->getContentSize();
      eff->setPosition(size.width / 2, size.height / 2);
      t.effect = NodeRef(button->addChild(std::move(eff), kEffectZ));
    }
  // 6. The jump rows.
  if (!t.jump_list) {
    // Like the goods, the jump rows are set once from config, with the id, name and description
    // copied into each row.
    t.jump_list = list("ph_gw_jump", "ph_gw_jump_cell", [] { return std::make_unique<guan_wei::GuanWeiTiaoZhuanRender>(); },
                       kJumpInterval);
    if (t.jump_list && data) {
      std::vector<ViewValue> rows;
      for (const OfficialPostJumpRow& j : data->getTiaoZhuanCfg())
        rows.push_back(ViewValue::Object(guan_wei::JumpRow{j.tid, j.name, j.des}));
      t.jump_list->SetDataList(std::move(rows));
    }
  }
  // 7. The first drawing.
  flushPanel();
}

// Redraws the tab from the current level and the points owned. It does nothing until both the data
// and the layout exist, and each widget is tested on its own, so a layout that lacks one still
// gets the rest drawn.
void GuanWeiView::flushPanel() {
  const GuanWeiData* data = GuanWeiData::Instance;
  if (!data || !GwWidget("img9_gw_bg")) return;
  UpgradeTab& t = upgrade_;
  const int level = data->getGuanWeiLevel();
  // The level drawn is remembered here; releaseGuanWei sets it back to 0.
  curLevel = level;
  // 2. The power.
  if (t.power) t.power->SetNumber(static_cast<int64_t>(data->countPower(level)));
  // 3. The attributes and titles.
  const bool active = level != 0;
  // Level 0 means no post is held yet: the notice and its background take the place of the current
  // attributes, and from level 1 on the panel shows instead.
  if (Node* n = GwWidget("text_gw_not_active")) n->setVisible(!active);
  if (Node* n = GwWidget("img_not_active_bg")) n->setVisible(!active);
  if (Node* n = GwWidget("layout_cur_panel")) n->setVisible(active);
  if (t.cur_list) t.cur_list->SetDataList(AttrRows(data->GetAttrShow(level)));
  if (t.next_list) t.next_list->SetDataList(AttrRows(data->GetAttrShow(level + 1)));
  // At the top level there is no next title, so the text is blanked without asking for level + 1,
  // and img_ymj appears.
  const bool top = data->IsMaxLevel(level);
  SetRichText(GwWidget("rich_cur_title"), Title(data->GetTitleShow(level)), kTitleFontSize);
  SetRichText(GwWidget("rich_next_title"), top ? "" : Title(data->GetTitleShow(level + 1)), kTitleFontSize);
  if (Node* n = GwWidget("img_ymj")) n->setVisible(top);
  // 4. The drop bonus and the price.
  if (t.fall) {
    t.fall->SetText(FallText(data->GetCurFall(level)));
    // The percent image is placed at a fixed offset from the bar's own position, so it follows the
    // bar wherever the placeholder put it.
    if (Node* percent = GwWidget("img_gw_percent"))
      if (Node* v = t.fall->GetView()) {
        const Vec2 at = v->getPosition();
        percent->setPosition(at.x + kPercentDx, at.y + kPercentDy);
      }
  }
  // When no money type is given for the level, the icon keeps the picture it had.
  if (const std::optional<int32_t> money = data->getNextLevelMoneyType(level))
    if (auto* icon = dynamic_cast<ImageView*>(GwWidget("img_gw_money")))
      icon->loadTexture(ShopData::GetMoneyTypeIcon(*money));
  const int64_t owned = OfficialPostValue();
  // One check feeds the label, its colour, the button effect and t.enough, so these cannot
  // disagree. With 300 points owned and 500 needed the label reads "300/500" in red and the effect
  // is off.
  const GuanWeiCostCheck check = data->formatComsuseShow(owned, level);
  t.enough = check.enough;
  if (auto* cost = dynamic_cast<Label*>(GwWidget("text_gw_cost"))) {
    cost->setString(std::to_string(owned) + "/" + std::to_string(check.needed));
    cost->setColor(ToColor(check.enough ? COLOR4B.COLOR_0CFF00 : COLOR4B.COLOR_FE1414));
  }
  XUI::SetButtonEffect(GwWidget("btn_gw_level_up"), check.enough);
  // At the top the price area goes, for good.
  if (top)
    if (Node* area = GwWidget("layout_1")) area->setVisible(false);
}

// Sends the level-up request if the points suffice, and otherwise offers the goods that supply
// them. The price and the stock are read anew instead of taken from t.enough, so points gained
// since the last redraw count. Owning exactly the price is enough: 500 of 500 sends, 499 opens the
// offers.
void GuanWeiView::OnClickLevelUp() {
  const GuanWeiData* data = GuanWeiData::Instance;
  if (!data) return;
  const int64_t needed = data->getConsumeShow(data->getGuanWeiLevel());
  if (needed <= OfficialPostValue()) {
    GuanWeiCtrl::sendLevelUpCmd();
    return;
  }
  Node* root = GetRootNode();
  if (!root) return;
  // The popup is created at the first shortfall and reused afterwards, until releaseGuanWei drops
  // it.
  if (!upgrade_.quickbuy) upgrade_.quickbuy = std::make_unique<QuickBuyListView>();
  std::vector<QuickBuyListView::Offer> offers;
  for (const OfficialPostQuickBuy& row : data->getQuickShopList()) {
    // Unlike the tab's own list, the popup leaves out entries that have no material.
    if (row.materials.empty()) continue;
    QuickBuyListView::Offer o;
    o.item_id = row.materials.front().id;
    // A count of zero or less in the config is offered as one item.
    o.count = row.materials.front().count > 0 ? row.materials.front().count : 1;
    if (ShopData::Instance)
      if (const ShopCfgRow* shop = ShopData::Instance->GetItemPriceCfg(o.item_id); shop && !shop->prices.empty())
        o.price = shop->prices.front().price;
    offers.push_back(o);
  }
  upgrade_.quickbuy->Open(root);
  upgrade_.quickbuy->SetData(std::move(offers));
}

// Returns the tab to its unbuilt state, so that the next InitGuanWeiList finds every slot empty
// and builds anew. Clearing the effect drops only the reference, as the node belongs to the
// button.
void GuanWeiView::releaseGuanWei() {
  UpgradeTab& t = upgrade_;
  t.power.reset();
  t.fall.reset();
  t.cur_list.reset();
  t.next_list.reset();
  t.quick_buy_list.reset();
  t.quickbuy.reset();
  t.jump_list.reset();
  t.effect = NodeRef();
  t.enough = false;
  curLevel = 0;
}

// ================================================================================ rows

namespace guan_wei {

namespace {

// Gives null when the row holds another type or nothing. The pointer leads into the ViewValue
// itself, so it is good only while that value lives.
const AttrShowRow* RowAttr(const ViewValue& data) {
  const GuanWeiAttrItem* item = data.AsObject<GuanWeiAttrItem>();
  return item ? &item->attr : nullptr;
}

// Colours the name and the value apart: "Attack" with "120" becomes "{wordcolor;FFBE5C;Attack:}
// {wordcolor;FFF7D8;120}". The colour passed to SetRichText is for text outside the marked parts.
// A row without an attribute is left as it was.
void DrawAttr(Node* node, const ViewValue& data) {
  const AttrShowRow* a = RowAttr(data);
  if (!a) return;
  SetRichText(node, "{wordcolor;FFBE5C;" + a->type_str + ":} {wordcolor;FFF7D8;" + a->value_str + "}",
              RowBase::kFontSize, COLOR3B.COLOR_FFDF3C);
}

}  // namespace

// An unknown name gives null and not an error; the draw code either tests the result or passes it
// through a cast that accepts null.
Node* RowBase::Widget(const std::string& name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void AttrCellGuanWeiRender::OnFlush() { DrawAttr(Widget("rich_attr_value"), data_); }
void AttrCellGuanWeiNext::OnFlush() { DrawAttr(Widget("rich_attr_value"), data_); }

// ---- jump rows

void GuanWeiTiaoZhuanRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(Widget("btn_jump"), [this] { OnClickJump(); }, true);
}

void GuanWeiTiaoZhuanRender::OnFlush() {
  const JumpRow* row = data_.AsObject<JumpRow>();
  if (!row) return;
  SetRichText(Widget("rich_jump_name"), row->name, kFontSize, COLOR3B.COLOR_FF8400);
  SetRichText(Widget("rich_jump_desc"), row->des, kFontSize, COLOR3B.COLOR_FFE9B9);
}

// Closes this window, then opens the place the row's id stands for: 1 leads to the boss window's
// boss_wild tab, 2 to the bag's recycle tab. With other ids the window just closes.
void GuanWeiTiaoZhuanRender::OnClickJump() {
  const JumpRow* row = data_.AsObject<JumpRow>();
  ViewManager* vm = ViewManager::Instance;
  if (!row || !vm) return;
  const int tid = row->tid;  // the row goes with the window's lists once it closes
  vm->Close(ViewName::GuanWeiView);
  if (tid == 1) vm->Open(ViewName::Boss, TabIndex::Of("boss_wild"));
  else if (tid == 2) vm->Open(ViewName::Bag, BagTab::bag_recycle);
}

// ---- quick-buy cells

QuickBuyCellRender1::~QuickBuyCellRender1() = default;

void QuickBuyCellRender1::CreateChild() {
  BaseRender::CreateChild();
  item_cell_ = std::make_unique<BaseCell>();
  // The item cell fills its placeholder, centred on it.
  float scale = 1;
  if (auto it = ph_list.find("ph_shangping"); it != ph_list.end()) {
    const Rect r = it->second;
    // The smaller side decides the scale, so the square cell fits whole. If kSize were 80, a 60 by
    // 40 placeholder would give 40 / 80 = 0.5, a cell 40 wide, shifted 10 to the right and 0 up.
    // Without a placeholder the scale stays 1.
    scale = std::min(r.size.width, r.size.height) / BaseCell::kSize;
    item_cell_->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize * scale) / 2,
                            r.origin.y + (r.size.height - BaseCell::kSize * scale) / 2);
  }
  if (Layout* cell_view = item_cell_->GetView()) cell_view->setScale(scale);
  if (Node* v = GetView()) item_cell_->AddTo(v, kCellZ);
  XUI::AddClickEventListener(Widget("btn_purchase"), [this] { OnClickBuy(); }, true);
}

// Draws the item and its shop data, and prepares the purchase that OnClickBuy sends. The item is
// set before the shop lookup, so it shows even when the shop does not sell it.
void QuickBuyCellRender1::OnFlush() {
  const QuickBuyRow* row = data_.AsObject<QuickBuyRow>();
  if (!row || !item_cell_) return;
  struct Shown {
    int item_id = 0;
    int64_t num = 1;
  };
  // The same floor of one as in the popup's offers, used both for the number on the cell and for
  // the amount bought.
  const int count = row->count > 0 ? row->count : 1;
  item_cell_->SetData(Shown{row->item_id, count});
  const ShopCfgRow* shop = ShopData::Instance ? ShopData::Instance->GetItemPriceCfg(row->item_id) : nullptr;
  // Without a shop row the row is its item alone: no price, no name, nothing to buy.
  if (Node* n = Widget("img_money")) n->setVisible(shop != nullptr);
  if (Node* n = Widget("text_price")) n->setVisible(shop != nullptr);
  if (Node* n = Widget("text_item_name")) n->setVisible(shop != nullptr);
  if (!shop) {
    // A row can be given new data, so an earlier purchase must go; otherwise a click would buy the
    // item shown before.
    purchase_.reset();
    return;
  }
  if (!shop->prices.empty()) {
    if (auto* money = dynamic_cast<ImageView*>(Widget("img_money")))
      money->loadTexture(ShopData::GetMoneyTypeIcon(shop->prices.front().type));
    // The price of one item, in the text's own colour.
    if (auto* price = dynamic_cast<Label*>(Widget("text_price"))) price->setString(std::to_string(shop->prices.front().price));
  }
  if (auto* name = dynamic_cast<Label*>(Widget("text_item_name"))) {
    const ItemConfigRecord* cfg = ItemData::Config(row->item_id);
    name->setString(cfg ? cfg->name : std::string());
    // Only the first six characters are parsed as the colour, so anything after them is ignored. A
    // shorter string leaves the label's colour unchanged.
    if (cfg && cfg->color.size() >= 6) name->setColor(ToColor(Str2C3b(std::string_view(cfg->color).substr(0, 6))));
  }
  // The shop row's id, the amount and the item are kept together, so the click sends what was last
  // drawn without another lookup.
  purchase_ = Purchase{shop->id, count, shop->item};
}

// An empty purchase_ means nothing is on sale in this row, and the click is ignored.
void QuickBuyCellRender1::OnClickBuy() {
  if (!purchase_) return;
  ShopCtrl::BuyItemFromStore(purchase_->buy_id, purchase_->buy_count, purchase_->item_id, 0);
}

}  // namespace guan_wei
