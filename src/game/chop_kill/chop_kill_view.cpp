// The chop-kill window's frame and the list rows its tabs share.
#include "game/chop_kill/chop_kill_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "game/chop_kill/chop_kill_data.h"
#include "game/chop_kill/chop_kill_rows.h"
#include "game/common/color_tables.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/map/map_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// Text for a missing node, or for a node that is not rich text, is dropped without a sign: the
// cast gives null in both cases. That is why the rows below can pass Widget's result straight in.
void SetRichText(Node* node, const std::string& text, float size, C3b color = COLOR3B.WHITE) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, ToColor(color));
}


}  // namespace

ChopKillView::ChopKillView() : XuiBaseView(ViewName::ChopKillView) {
  SetModal(true);
  is_any_click_close = true;
  // Also the tab that CreateTabbar marks while no index is shown yet.
  def_index = TabIndex::star_palace_view;
  texture_path_list = {"res/xui/chop_kill.png",   "res/xui/four_inages.png", "res/xui/title.png",
                       "res/xui/f_compose.png",   "res/xui/f_equipment.png", "res/xui/f_shop.png",
                       "res/xui/star_palace.png", "res/xui/inner_demon.png", "res/xui/f_mars.png"};
  // PhRect and RowTemplate search this same list by the layout name of each row, so a tab's
  // placeholders and row templates can be found only through a row listed here.
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {kLayout, 1, {TabIndex::chop_kill_view}},
                {kLayout, 3, {TabIndex::star_palace_view}, false},
                {kLayout, 5, {TabIndex::inner_demon_view}},
                {"common_new_ui_cfg", 2, {0}}};
  // The three tabs share one title image, so each index gets the same path.
  for (int tab : kTabOrder) titlePathIndex[tab] = ResPath::GetChopKill("chopkill_chaopkill");
  // The counts arrive for the window's whole life, shown or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

ChopKillView::~ChopKillView() {
  // The binding goes before DeleteMe: its callback captures this and writes remind_temp_, so it
  // must not run while the window is being taken apart. DeleteMe is called at this level because
  // virtual calls made from a base destructor would no longer reach this class's overrides.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

void ChopKillView::LoadCallBack(int index, int loaded_times) {
  // The tab bar belongs to the whole window, so only the first load makes it. Counts that arrived
  // before that load are already in remind_temp_ and are drawn at once.
  if (loaded_times <= 1) {
    CreateTabbar();
    FlushTabRemind();
  }
  if (index == TabIndex::chop_kill_view) {
    InitChopKillView();
    // This tab is filled as soon as it is built; the other two are only built here and get their
    // data from the "all" flush of ShowIndexCallBack.
    FlushChopKillInfo();
  } else if (index == TabIndex::star_palace_view) {
    InitXingGongView();
  } else if (index == TabIndex::inner_demon_view) {
    InitXinMoView();
  }
}

void ChopKillView::OpenCallBack() { ShowXGView(); }


void ChopKillView::ShowIndexCallBack(int index) {
  // Keeps the bar's mark on the shown page also when the change did not start with a click on the
  // bar.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  FlushTabRemind();
  Flush(index, "all");
}

// The two keys are independent, and one call may carry both. "all" redraws only the tab named by
// index, while "remind" ignores index, which is why OnRemindChange can flush with index 0.
void ChopKillView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("all")) {
    if (index == TabIndex::chop_kill_view) FlushChopKillInfo();
    else if (index == TabIndex::star_palace_view) FlushStarInfo();
    else if (index == TabIndex::inner_demon_view) FlushXinMoInfo();
  }
  if (param_t.count("remind")) FlushTabRemind();
}

// Undoes what loading built, so a later load starts anew. remind_temp_ is left as it is: the
// counts are reported only on a change, and the next tab bar draws its dots from them.
void ChopKillView::ReleaseCallBack() {
  // A plain copy of tabbar_'s pointer, cleared first so that it never points to a deleted bar.
  tabbar = nullptr;
  tabbar_.reset();
  ReleaseChopKillUpgrade();
  ReleaseXingGongUpgrade();
  ReleaseXinMoUpgrade();
  // The tabs only forget the popup; the window deletes its one popup here, once.
  quickbuy_.reset();
  play_eff_ = NodeRef();
  // The registration was made with the address of the bar deleted above, so it has to end in this
  // same release.
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::ChopKillView);
}

// Makes the bar once per load; a second call, or one without a root node, does nothing. The number
// of tabs is the smaller of the name list's length and kTabOrder's, so without the language table
// the bar has no tabs.
void ChopKillView::CreateTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("ChopKill", "TabbarGroup") : std::vector<std::string>{};
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<int> tabs;
  // Counts from 1 because the image names do, hence the i - 1 for kTabOrder. For i = 2 the images
  // are zhansha_tab02_normal and zhansha_tab02_select, and the tab is star_palace_view.
  for (size_t i = 1; i <= names.size() && i <= kTabOrder.size(); ++i) {
    const std::string n = "zhansha_tab0" + std::to_string(i);
    images.emplace_back(ResPath::GetTabbarBtn(n + "_normal"), ResPath::GetTabbarBtn(n + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
    tabs.push_back(kTabOrder[i - 1]);
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->setStyleVisible(true);
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { SelectTab(index); }, backgrounds, true,
                              images, names);
  // Gives the bar the window's own tab indexes in the order of the images; ChangeToIndex below is
  // called with such an index, not with a position.
  tabbar_->SetTabIndexes(tabs);
  tabbar_->SetSpaceInterval(kTabbarSpace);
  tabbar_->ChangeToIndex(GetShowIndex() > 0 ? GetShowIndex() : def_index);
  tabbar = tabbar_.get();
  // The gate checks each tab under the window's name: the star palace and inner demon tabs
  // answer by their own function rows (ChopKillData's gate entry). Registered under those rows'
  // names instead, a refused row would hide every tab of the bar.
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::ChopKillView, tabbar_.get());
}

// The order matters: ShowXGView comes after the tab change, since changing tabs is also what hides
// the star palace page.
void ChopKillView::SelectTab(int index) {
  if (!IsOpen()) return;
  ChangeToIndex(index);
  if (index == TabIndex::star_palace_view) ShowXGView();
}

void ChopKillView::OnRemindChange(const std::string& remind_name, int num) {
  int tab = 0;
  if (remind_name == RemindName::ChopKill) tab = TabIndex::chop_kill_view;
  else if (remind_name == RemindName::StarPalace) tab = TabIndex::star_palace_view;
  else if (remind_name == RemindName::InnerMonster) tab = TabIndex::inner_demon_view;
  else return;
  // Stored even when no bar exists, as FlushTabRemind then returns early and a later load draws
  // the dot. Reminders of other features have already left through the return above.
  remind_temp_[tab] = num;
  Flush(0, "remind");
}

void ChopKillView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // Touches only tabs whose reminder has reported at least once; a count of 0 removes the dot.
  for (const auto& [tab, count] : remind_temp_) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

// Since one sprite serves all effects, a call made while an earlier effect still plays moves the
// sprite and replaces that effect.
void ChopKillView::SetShowPlayEff(int effect_id, float x, float y) {
  Node* root = GetRootNode();
  if (!root) return;
  if (!play_eff_.get()) play_eff_ = NodeRef(root->addChild(AnimateSprite::create(), kPlayEffZ));
  auto* eff = play_eff_.as<AnimateSprite>();
  if (!eff) return;
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  eff->setPosition(x, y);
  eff->setVisible(true);
  eff->SetAnimation(res.path, res.name, 1, FrameTime::Effect);
}

// Takes pairs of item id and count. A count of 0 or less becomes 1, and the price passed on is
// that of a single item, not multiplied by the count. An item that no shop row sells is still
// listed, with the offer's default price.
void ChopKillView::OpenQuickBuy(std::vector<std::pair<int, int>> materials) {
  Node* root = GetRootNode();
  if (!root) return;
  if (!quickbuy_) quickbuy_ = std::make_unique<QuickBuyListView>();
  std::vector<QuickBuyListView::Offer> offers;
  for (const auto& [item_id, count] : materials) {
    QuickBuyListView::Offer o;
    o.item_id = item_id;
    o.count = count > 0 ? count : 1;
    if (ShopData::Instance)
      if (const ShopCfgRow* row = ShopData::Instance->GetItemPriceCfg(item_id); row && !row->prices.empty())
        o.price = row->prices.front().price;
    offers.push_back(o);
  }
  quickbuy_->Open(root);
  quickbuy_->SetData(std::move(offers));
}

Node* ChopKillView::ChopWidget(const std::string& name) const { return GetWidget("layout_root." + name); }
Node* ChopKillView::XGWidget(const std::string& name) const { return GetWidget("layout_xing_gong." + name); }

// The first matching record wins. A row that has the right layout name but lacks the placeholder
// does not end the search, because several rows may carry the same name.
std::optional<Rect> ChopKillView::PhRect(const std::string& row_root, const std::string& name) const {
  for (const XuiLayoutRow& row : config_tab) {
    if (!row.config || row.config->name != row_root) continue;
    if (const LayoutRecord* r = FindLayoutRecord(*row.config, name)) return r->rect();
  }
  return std::nullopt;
}

// The placeholder's rectangle is used unchanged as the list's position, so root must be the root
// of the very tab that row_root names.
std::unique_ptr<ListView> ChopKillView::MakeTabList(Node* root, const std::string& row_root, const char* ph,
                                                  const char* row, std::function<std::unique_ptr<BaseRender>()> factory,
                                                  float interval, int z) const {
  const std::optional<Rect> r = PhRect(row_root, ph);
  if (!r) return nullptr;
  const LayoutRecord tmpl = RowTemplate(row_root, row);
  auto list = ListView::Create(r->origin.x, r->origin.y, r->size.width, r->size.height, ScrollDirection::Vertical,
                               std::move(factory), &tmpl);
  list->SetItemsInterval(interval);
  list->SetJumpDirection(ListView::Top);
  list->AddTo(root, z);
  return list;
}

// Unlike MakeTabList this never returns null: without the placeholder the bar exists but is not
// added to the tab, so its number can still be set.
std::unique_ptr<NumberBar> ChopKillView::MakePowerBar(Node* root, const std::string& row_root, const char* ph,
                                                      const char* digits) const {
  auto power = std::make_unique<NumberBar>();
  power->SetRootPath(ResPath::GetUINumber(digits));
  power->SetGravity(0);
  if (const std::optional<Rect> r = PhRect(row_root, ph))
    if (auto v = power->TakeView()) {
      v->setPosition(r->origin.x, r->origin.y);
      root->addChild(std::move(v), kListZ);
    }
  return power;
}

// Without a match the result is an empty layout record, not a failure. The loop does not stop at a
// hit, so the last match wins, where PhRect takes the first.
LayoutRecord ChopKillView::RowTemplate(const std::string& row_root, const std::string& name) const {
  LayoutRecord cell;
  cell.kind = "layout";
  for (const XuiLayoutRow& row : config_tab) {
    if (!row.config || row.config->name != row_root) continue;
    if (const LayoutRecord* t = FindLayoutRecord(*row.config, name)) {
      cell = *t;
      cell.kind = "layout";
      // The record's position is its place on the page; kept, it would shift the content inside
      // each list cell.
      cell.x = cell.y = 0;
    }
  }
  return cell;
}

// ================================================================================ shared rows

namespace chop_kill {

namespace {

// Points into the row's own data, so the result must not be kept beyond the drawing. Data of
// another type gives null, like no data.
const AttrShowRow* RowAttr(const ViewValue& data) {
  const ChopAttrItem* item = data.AsObject<ChopAttrItem>();
  return item ? &item->attr : nullptr;
}

}  // namespace

Node* AttrRowBase::Widget(const std::string& name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

// Name and value share one rich text, the colon inside the name's colour. A row with "Attack" and
// "120" becomes "{wordcolor;FFBE5C;Attack:} {wordcolor;FFF7D8;120}".
void CurAttrItem::OnFlush() {
  const AttrShowRow* a = RowAttr(data_);
  if (!a) return;
  SetRichText(Widget("rich_cur_value"),
              "{wordcolor;FFBE5C;" + a->type_str + ":} {wordcolor;FFF7D8;" + a->value_str + "}", kFontSize,
              COLOR3B.COLOR_FFDF3C);
}

void NextAttrItem::OnFlush() {
  const AttrShowRow* a = RowAttr(data_);
  if (!a) return;
  SetRichText(Widget("rich_next_value"),
              "{wordcolor;FFBE5C;" + a->type_str + ":} {wordcolor;COLOR_0CFF00;" + a->value_str + "}", kFontSize);
}

// Here name and value go to two widgets, so the row's template needs both; the two lists above use
// a single one.
void XGNextAttrItem::OnFlush() {
  const AttrShowRow* a = RowAttr(data_);
  if (!a) return;
  SetRichText(Widget("rich_next_name"), "{wordcolor;FFBE5C;" + a->type_str + ":}", kFontSize);
  SetRichText(Widget("rich_next_value"), "{wordcolor;COLOR_0CFF00;" + a->value_str + "}", kFontSize);
}

// ---- jump rows

void TiaoZhuanRenderBase::CreateChild() {
  BaseRender::CreateChild();
  // Wired once, not at each drawing. The click reads data_ when it happens, so a row that has been
  // given other data jumps by its present data.
  XUI::AddClickEventListener(Widget("btn_tiao_zs"), [this] { OnClickJump(); }, true);
}

void TiaoZhuanRenderBase::OnFlush() {
  const JumpRow* row = data_.AsObject<JumpRow>();
  if (!row) return;
  SetRichText(Widget("rich_name_zs_cell"), row->name, kFontSize, COLOR3B.COLOR_FF8400);
  SetRichText(Widget("rich_desc_zhansha"), row->des, kFontSize, COLOR3B.COLOR_FFE9B9);
}

void TiaoZhuanRenderBase::OnClickJump() {
  if (const JumpRow* row = data_.AsObject<JumpRow>()) Jump(*row);
}

void ZhanShaTiaoZhuanRender::Jump(const JumpRow&) {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::Boss);
  ViewManager::Instance->Close(ViewName::ChopKillView);
}

void XingGongTiaoZhuanRender::Jump(const JumpRow&) {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::ChopKillView);
  // Runs even without a view manager, unlike the other two jumps, which need one for their target.
  MapCtrl::QuickTelepotNoAlert(6);
}

// Row 1 leads to the point shop, any other tid to the guild shop. Nothing of the row is read after
// Close, so the jump does not rely on the row outliving the window.
void XinMoTiaoZhuanRender::Jump(const JumpRow& row) {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  if (row.tid == 1) {
    vm->Close(ViewName::ChopKillView);
    vm->Open(ViewName::Shop);
    vm->FlushView(ViewName::Shop, 1, "find_item", ViewValue::Map({{"item_id", ViewValue(kFindItemId)}}));
    return;
  }
  // A missing role model counts as having no guild. This check comes before Close, so a player
  // without a guild gets the notice and keeps the window open.
  if (!RoleData::Instance || RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) <= 0) {
    // The error notice's service (the one the system message controller shows through).
    if (SysMsgService::Instance && Language::Instance)
      SysMsgService::Instance->ErrorRemind(Language::Instance->Text("Common", "PleaseJoinGuild"));
    return;
  }
  vm->Close(ViewName::ChopKillView);
  vm->Open(ViewName::Guild, TabIndex::guild_shop);
}

// ---- quick-buy cells

QuickBuyCellRenderBase::~QuickBuyCellRenderBase() {
  // Both callbacks capture this and read purchase_, so they end before any member they use; the
  // role model's weak references then have nothing left to call.
  attr_fn_.reset();
  other_attr_fn_.reset();
}

void QuickBuyCellRenderBase::CreateChild() {
  BaseRender::CreateChild();
  item_cell_ = std::make_unique<BaseCell>();
  // The item cell fills its placeholder, centred on it.
  float scale = 1;
  if (auto it = ph_list.find("ph_shangping"); it != ph_list.end()) {
    const Rect r = it->second;
    // The shorter side decides, so the cell never sticks out. If kSize were 80, a placeholder of
    // 60 by 100 would give scale 0.75: a cell of 60 by 60, moved by 0 across and 20 up.
    scale = std::min(r.size.width, r.size.height) / BaseCell::kSize;
    item_cell_->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize * scale) / 2,
                            r.origin.y + (r.size.height - BaseCell::kSize * scale) / 2);
  }
  if (Layout* cell_view = item_cell_->GetView()) cell_view->setScale(scale);
  if (Node* v = GetView()) item_cell_->AddTo(v, kCellZ);
  XUI::AddClickEventListener(Widget("btn_purchase"), [this] { OnClickBuy(); }, true);
}

// Draws the row and at the same time works out what the buy button will send, so purchase_ matches
// the last drawing.
void QuickBuyCellRenderBase::OnFlush() {
  const QuickBuyRow* row = data_.AsObject<QuickBuyRow>();
  if (!row || !item_cell_) return;
  struct Shown {
    int item_id = 0;
    int64_t num = 1;
  };
  const int count = row->count > 0 ? row->count : 1;
  item_cell_->SetData(Shown{row->item_id, count});
  const ShopCfgRow* shop = ShopData::Instance ? ShopData::Instance->GetItemPriceCfg(row->item_id) : nullptr;
  if (!shop) {
    // Cleared so that a row which earlier showed a sellable item cannot still buy that one.
    purchase_.reset();
    return;
  }
  Purchase p;
  p.buy_id = shop->id;
  p.buy_count = count;
  p.item_id = shop->item;
  if (!shop->prices.empty()) {
    p.money_type = shop->prices.front().type;
    // Widened before multiplying: a price of 300000 times a count of 10000 is 3000000000, more
    // than 32 bits with sign can hold.
    p.total = static_cast<int64_t>(shop->prices.front().price) * count;
    if (auto* money = dynamic_cast<ImageView*>(Widget("img_money"))) money->loadTexture(ShopData::GetMoneyTypeIcon(p.money_type));
    if (auto* price = dynamic_cast<Label*>(Widget("text_price"))) {
      price->setString(std::to_string(p.total));
      // Owning exactly the total is enough: for a total of 500, 499 owned shows red and 500 white.
      price->setColor(ToColor(ShopData::GetMoneyOwned(p.money_type) < p.total ? COLOR3B.RED : COLOR3B.WHITE));
    }
  }
  if (auto* name = dynamic_cast<Label*>(Widget("text_item_name"))) {
    const ItemConfigRecord* cfg = ItemData::Config(row->item_id);
    const std::string item_name = cfg ? cfg->name : std::string();
    name->setString(count > 1 ? FormatText("%s x%d", item_name, count) : item_name);
    // Uses only the first six digits of the colour text, so "ff8400ff" is read as "ff8400"; a
    // shorter text leaves the label's colour alone.
    if (cfg && cfg->color.size() >= 6) name->setColor(ToColor(Str2C3b(std::string_view(cfg->color).substr(0, 6))));
  }
  // Set before Subscribe, whose callbacks read it to know which currency matters. For a shop row
  // without prices money_type stays 0, which OnClickBuy refuses.
  purchase_ = p;
  Subscribe();
}

// Made on the first drawing with a shop row; the cell holds the callbacks, so they end with it.
void QuickBuyCellRenderBase::Subscribe() {
  // The two callbacks are made together, so attr_fn_ alone tells whether both exist. Without a
  // role model nothing is made, and the next drawing tries again.
  if (attr_fn_ || !RoleData::Instance) return;
  // Looks up the currency at the time of the change, not when subscribing, so the subscription
  // stays right when the row gets another item. The flag other is compared as well because the two
  // attribute sets number their keys separately, and equal numbers may mean different attributes.
  auto redraw_if = [this](bool other, int key) {
    if (!purchase_) return;
    const std::optional<MoneyAttrKey> holder = ShopData::GetMoneyObjAttrIndex(purchase_->money_type);
    if (holder && holder->other == other && holder->key == key) Flush();
  };
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
      [redraw_if](OBJ_ATTR key, int64_t, int64_t) { redraw_if(false, static_cast<int>(key)); });
  other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>(
      [redraw_if](OTHER_OBJ_ATTR key, int64_t, int64_t) { redraw_if(true, static_cast<int>(key)); });
  RoleData::Instance->NotifyAttrChange(attr_fn_);
  RoleData::Instance->NotifyOtherAttrChange(other_attr_fn_);
}

void QuickBuyCellRenderBase::OnClickBuy() {
  // A price shown in red does not stop the click; only a row without a purchase or without a
  // currency does.
  if (!purchase_ || purchase_->money_type == 0) return;
  ShopCtrl::BuyItemFromStore(purchase_->buy_id, purchase_->buy_count, purchase_->item_id, 0);
}

}  // namespace chop_kill
