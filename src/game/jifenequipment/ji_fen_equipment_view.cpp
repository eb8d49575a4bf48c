/*
 * Shows the points exchange: tabs of exchange rows, the player's treasure hunt points and the
 * announcements. The rows are picked from the table on the first opening, by the player's job and
 * sex, and kept from then on. Tab changes, item changes and server messages all lead to a flush,
 * and each flush redraws the whole window from the models. The row renders work out for themselves
 * whether the player can afford the exchange, and a click goes to the controller, which spaces the
 * requests.
 */
#include "game/jifenequipment/ji_fen_equipment_view.h"

#include <cstdio>
#include <string>
#include <utility>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/jifenequipment/ji_fen_equipment_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kTextSize = 18;

// The points live in the treasure hunt's model, not in this window's. Without that model the
// result is 0, so the window shows 0 and the rows are judged as if the player had no points.
int64_t HuntPoints() {
  const ExploreCtrl* ctrl = ExploreCtrl::Instance;
  return ctrl && ctrl->data ? ctrl->data->GetXunBaoData().current_treasure_jifen : 0;
}

std::string JfText(const char* key) { return Language::Instance ? Language::Instance->Text("JiFenEquipment", key) : std::string(); }

// A missing node, or one that is not a label, is passed over, so callers need not test the lookup.
void SetLabel(Node* node, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(node)) l->setString(text);
}

Node* Child(const XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

// Six lower-case digits, as the wordcolor markup takes them: red 255, green 128, blue 0 gives
// "ff8000". The buffer holds the digits and the closing zero.
std::string Hex(Color3B c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

// GetEntries returns a reference, so its empty answer has to be an object that outlives the call.
const std::vector<TreasureExchangeItem> kNoEntries;

}  // namespace

// ------------------------------------------------------------------------------ the rows

ExchangeItemRender::ExchangeItemRender() = default;
ExchangeItemRender::~ExchangeItemRender() = default;

// Adds the item cell and the exchange button's handler to the row's layout. Without a view neither
// is made, which is why OnFlush tests cell_.
void ExchangeItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto at = ph_list.find("ph_cell");
  const Rect place = at != ph_list.end() ? at->second : Rect(10, 10, BaseCell::kSize, BaseCell::kSize);
  // The cell stands centred on its place.
  cell_ = std::make_unique<CommonCell>();
  // Half the place less half the cell: a place at x 10 that is 100 wide, with a cell of 80, puts
  // the cell at 10 + 50 - 40 = 20. The fallback place is exactly one cell large, so there the cell
  // lands on its corner.
  cell_->SetPosition(place.origin.x + place.size.width / 2 - BaseCell::kSize / 2,
                     place.origin.y + place.size.height / 2 - BaseCell::kSize / 2);
  cell_->AddTo(view, 1);
  if (Node* btn = Child(node_t_list, "btn_item_duihuan"))
    XUI::AddClickEventListener(btn, [this] {
      // The row's data is read at the click, so a render that has moved to another row exchanges
      // the one it shows now.
      const TreasureExchangeItem* row = data_.AsObject<TreasureExchangeItem>();
      if (row && JiFenEquipmentCtrl::Instance) JiFenEquipmentCtrl::Instance->SendIntegralExchangeBagReq(row->group, row->id);
    }, true);
}

// Draws one exchange row: the award's name and icon, what it costs, and whether the button can be
// used.
void ExchangeItemRender::OnFlush() {
  const TreasureExchangeItem* row = data_.AsObject<TreasureExchangeItem>();
  ItemData* items = ItemData::Instance;
  // A render moves between rows: a row it cannot draw must not show the last row's texts.
  SetLabel(Child(node_t_list, "txt_name"), "");
  SetLabel(Child(node_t_list, "txt_desc"), "");
  auto* button = dynamic_cast<Button*>(Child(node_t_list, "btn_item_duihuan"));
  if (!row || !items) return;
  const ItemConfigRecord* award = items->GetItemConfig(row->item_id);
  if (!award) return;
  SetLabel(Child(node_t_list, "txt_name"), award->name);
  // The cell always shows one piece, with the bound mark taken from the row.
  if (cell_) cell_->SetData(ViewValue::Map({{"num", ViewValue(int64_t{1})},
                                            {"item_id", ViewValue(static_cast<int64_t>(row->item_id))},
                                            {"is_bind", ViewValue(static_cast<int64_t>(row->is_bind))}}));
  const int64_t points = HuntPoints();
  bool enabled = false;
  // Rows of the material group cost points alone. In the other groups an item is handed in as
  // well, so its name comes before the price and the number held in the bag goes into the test.
  if (row->group != kTreasureMaterialGroup) {
    const ItemConfigRecord* handed = items->GetItemConfig(row->consume_id);
    if (!handed) return;
    // The player's holdings are read at each flush, which is why a change in the bag has to flush
    // the window.
    enabled = CanExchangeTreasure(*row, items->GetItemNumInBagById(row->consume_id), points);
    SetLabel(Child(node_t_list, "txt_desc"), handed->name + " + " + std::to_string(row->needScore) + JfText("Lang"));
  } else {
    // No item is handed in for this group, so the held count passed is 0.
    enabled = CanExchangeTreasure(*row, 0, points);
    SetLabel(Child(node_t_list, "txt_desc"), std::to_string(row->needScore) + JfText("Lang"));
  }
  if (button) button->setEnabled(enabled);
}

// Rebuilds an announcement from its parsed runs, keeping line breaks, images of the client and
// coloured text. A run of any other kind is reduced to its text and colour, so whatever else the
// markup asked for, such as an action on a click, does not reach the label.
std::string WorldRender::DisplayOnly(const std::string& markup) {
  std::string out;
  for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) {
    switch (r.kind) {
      case RichRun::Kind::NewLine: out += "\n"; break;
      // "res/xui/a.png" is kept, while "res/xui/../a.png" is dropped although it starts the same
      // way, because ".." could lead out of the folder.
      case RichRun::Kind::Image:
        // Only the client's own art; any other path shows nothing.
        if (r.image.rfind("res/xui/", 0) == 0 && r.image.find("..") == std::string::npos)
          out += "{commonImg;" + RichTextUtil::EscapeRichText(r.image) + "}";
        break;
      default:
        // The text is escaped because the result is parsed a second time in OnFlush, where a brace
        // in the text could otherwise start new markup. A red run "hi" becomes
        // "{wordcolor;ff0000;hi}".
        if (!r.text.empty()) out += "{wordcolor;" + Hex(r.color) + ";" + RichTextUtil::EscapeRichText(r.text) + "}";
        break;
    }
  }
  return out;
}

// Builds the row in code: a fixed height and one rich text within it.
void WorldRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  view->setContentSize({view->getContentSize().width, kHeight});
  auto rich = RichText::create();
  rich->setName("rich_gonggao");
  // The line's box: the text stands from its top down, inside the row.
  rich->setAnchorPoint({0, 0});
  // The margins match the position set below: 5 on the left and right, so 10 less in width, and 4
  // above and below, so 8 less in height.
  rich->setContentSize({view->getContentSize().width - 10, kHeight - 8});
  rich->setMaxLineWidth(view->getContentSize().width - 10);
  rich->setPosition(5, 4);
  // Stored under the name that OnFlush looks up, as the text is not part of a layout.
  node_t_list["rich_gonggao"] = NodeRef(view->addChild(std::move(rich), 1));
}

// Data that is not a string leaves the line as it was. The text goes through DisplayOnly before it
// is parsed for drawing.
void WorldRender::OnFlush() {
  auto* rich = dynamic_cast<RichText*>(Child(node_t_list, "rich_gonggao"));
  if (rich && data_.IsString()) RichTextUtil::ParseRichText(rich, DisplayOnly(data_.AsString()), kTextSize);
}

// ------------------------------------------------------------------------------ the window

JiFenEquipmentView::JiFenEquipmentView() : XuiBaseView(ViewName::JiFenEquipment) {
  texture_path_list = {"res/xui/jifenequipment.png"};
  // The inner common frame stays hidden: drawn over the lists it would show a second frame with
  // its own close button and take the rows' touches.
  config_tab = {{"common_ui_cfg", 1, {0}}, {kLayout, 1, {0}}, {"common_ui_cfg", 2, {0}, false}};
  def_index = 1;
}

// Called here because this class's overrides can still be reached; once the base's destructor
// runs, a virtual call no longer gets to them.
JiFenEquipmentView::~JiFenEquipmentView() { DeleteMe(); }

// Tabs count from 1 and the vector from 0, so tab 1 reads entry 0. A tab out of range gives the
// empty list, and so does any tab before BuildEntries has run.
const std::vector<TreasureExchangeItem>& JiFenEquipmentView::GetEntries(int tab) const {
  if (tab < 1 || tab > static_cast<int>(jifen_data.size())) return kNoEntries;
  return jifen_data[static_cast<size_t>(tab - 1)];
}

// The one-time set-up after the layout has loaded. It asks the server for fresh data, then builds
// the tabs and lists; answers arrive later and redraw through a flush.
void JiFenEquipmentView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  // The points shown belong to the treasure hunt, so its data is requested along with the
  // announcements.
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendFirstPageDataReq();
  JiFenEquipmentCtrl::SendGetFullScaleAnnouncementInfReq();
  CreateTabbar();
  if (Node* back = GetWidget("btn_back_tans"))
    XUI::AddClickEventListener(back, [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Explore);
    }, true);
  CreateLists();
  // Has to follow CreateTabbar, as it hands over the bar itself. ReleaseCallBack takes the
  // registration back before the bar is destroyed.
  if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::JiFenEquipment, tabbar_.get());
}

// Builds the tab bar once, at its placeholder or at a fixed place when the layout has none.
void JiFenEquipmentView::CreateTabbar() {
  Node* panel = GetWidget("layout_exchange");
  if (!panel || tabbar_) return;
  auto ph = ph_list.find("ph_tabbar");
  const Vec2 at = ph != ph_list.end() ? Vec2(ph->second.origin.x, ph->second.origin.y) : Vec2(20, 470);
  std::vector<std::string> names;
  // The names are keyed from 1, in the same order as the tabs; without the language table the tabs
  // are there with empty names.
  for (int i = 1; i <= kTabCount; ++i)
    names.push_back(Language::Instance ? Language::Instance->TextAt({"JiFenEquipment", "TabGroup", static_cast<int64_t>(i)}) : "");
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->CreateWithNameList(panel, at.x, at.y, [this](int tab) { ChangeToIndex(tab); }, names, false,
                              ResPath::GetJiFenEquipment("btn_1"));
  tabbar_->SetSpaceInterval(kTabSpace);
  // Starts on the page the window was opened at, or on the first when none is set yet.
  tabbar_->ChangeToIndex(GetShowIndex() > 0 ? GetShowIndex() : 1);
  // A second, plain pointer to the bar that tabbar_ owns; it has to be cleared whenever the bar is
  // destroyed.
  tabbar = tabbar_.get();
}

// Builds the announcement list and the exchange list independently: either can be missing from the
// layout, and Redraw then skips it.
void JiFenEquipmentView::CreateLists() {
  Node* panel = GetWidget("layout_exchange");
  if (!panel) return;
  if (auto at = ph_list.find("ph_txt_item_list"); at != ph_list.end()) {
    const Rect a = at->second;
    // The list makes its rows later, so the width is captured by value; a reference to the local
    // rectangle would be dead by then.
    announce_list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Vertical,
                                      [w = a.size.width]() -> std::unique_ptr<BaseRender> {
                                        auto r = std::make_unique<WorldRender>();
                                        // The announcement row has no record in the layout, so one
                                        // is made here with the list's width and the row's fixed
                                        // height.
                                        LayoutRecord line;
                                        line.kind = "layout";
                                        line.w = w;
                                        line.h = WorldRender::kHeight;
                                        r->SetUiConfig(line);
                                        return r;
                                      });
    announce_list_->SetJumpDirection(ListView::Top);
    announce_list_->AddTo(panel, 1);
  }
  auto at = ph_list.find("ph_item_list");
  const std::optional<LayoutRecord> item = ListItemRecord("ph_list_item");
  // Without a place or a row layout there is no exchange list; the announcement list above is
  // already in place by then.
  if (at == ph_list.end() || !item) return;
  const Rect a = at->second;
  // The row layout is copied into the factory, since item ends with this function while rows are
  // still made afterwards.
  exchange_list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Vertical,
                                    [layout = *item]() -> std::unique_ptr<BaseRender> {
                                      auto r = std::make_unique<ExchangeItemRender>();
                                      r->SetUiConfig(layout);
                                      return r;
                                    });
  exchange_list_->SetItemsInterval(kItemSpace);
  exchange_list_->SetJumpDirection(ListView::Top);
  exchange_list_->AddTo(panel, 1);
}

// Picks the rows for the player's job and sex once. The flag is not cleared when the window is
// released, so a later load uses the same rows again.
void JiFenEquipmentView::BuildEntries() {
  if (built_) return;
  built_ = true;
  const RoleData* role = RoleData::Instance;
  // Without role data both job and sex are passed as 0.
  const int32_t job = role ? static_cast<int32_t>(role->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  const int32_t sex = role ? static_cast<int32_t>(role->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  const TreasureIntegralTable* table = TreasureIntegral.get();
  jifen_data = table ? PickTreasureExchangeRows(*table, job, sex) : std::vector<std::vector<TreasureExchangeItem>>(kTabCount);
  // Keeps one entry for each tab whatever number of groups the pick returned, with empty lists for
  // those that have no rows.
  jifen_data.resize(kTabCount);
  // Each award's config once, now: the rows draw from the cache.
  if (ItemData* items = ItemData::Instance)
    for (const auto& tab : jifen_data)
      for (const TreasureExchangeItem& e : tab) items->GetItemConfig(e.item_id);
}

// Starts listening for item changes and makes sure the rows exist. What the player holds decides
// which buttons are enabled, so any change flushes the window.
void JiFenEquipmentView::OpenCallBack() {
  // The callback is held in a shared pointer because CloseCallBack needs the same object to take
  // it off again.
  item_event_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { Flush(0, "all"); });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(item_event_);
  ItemData::NotifyItemConfigCallBack(nullptr);
  PlayOpenCloseSound();
  BuildEntries();
}

// Moves the tab bar to the page being shown, which may have been chosen by something other than a
// tab click, then flushes that page.
void JiFenEquipmentView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
}

// Undoes OpenCallBack, so that a closed window is not flushed by item changes.
void JiFenEquipmentView::CloseCallBack() {
  // Taken off the item model before the pointer is dropped, as the pointer is what identifies the
  // callback.
  if (ItemData::Instance && item_event_) ItemData::Instance->UnNotifyDataChangeCallBack(item_event_);
  item_event_.reset();
  ItemData::UnNotifyItemConfigCallBack(nullptr);
  PlayOpenCloseSound();
  // Puts the bar back on the first tab for the next opening.
  if (tabbar_) tabbar_->SelectIndex(1);
}

// The flush parameters are ignored: whatever caused the flush, everything is redrawn.
void JiFenEquipmentView::OnFlush(const XuiFlushParam&, int) { Redraw(); }

// Writes the points, the rows of the current tab and the announcements. A list that was not built
// is skipped.
void JiFenEquipmentView::Redraw() {
  SetLabel(GetWidget("txt_count"), std::to_string(HuntPoints()));
  if (exchange_list_) {
    std::vector<ViewValue> rows;
    // The tab is taken from the window's show index, so this has to run after that index has
    // changed.
    for (const TreasureExchangeItem& e : GetEntries(GetShowIndex())) rows.push_back(ViewValue::Object(e));
    exchange_list_->SetDataList(std::move(rows));
  }
  if (announce_list_) {
    std::vector<ViewValue> lines;
    // The model keeps the newest announcement first, so it ends up at the top of the list.
    if (JiFenEquipmentCtrl::Instance && JiFenEquipmentCtrl::Instance->data)
      for (const std::string& line : JiFenEquipmentCtrl::Instance->data->GetInfo()) lines.emplace_back(line);
    announce_list_->SetDataList(std::move(lines));
  }
}

// Releases what LoadCallBack built. The manager's registration and the plain pointer go before the
// bar itself, since both would otherwise refer to a destroyed object.
void JiFenEquipmentView::ReleaseCallBack() {
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::JiFenEquipment);
  tabbar = nullptr;
  tabbar_.reset();
  exchange_list_.reset();
  announce_list_.reset();
}
