// The refinement window's compose tab: the strip of the twelve compose tabs, the accordion of a
// compose tab's type and group nodes (its recipe leaves hidden), the recipe list of the chosen
// group, and the panel of the chosen recipe (product, name, up to four demand slots, one or two
// compose buttons). A button sends a compose request; the server does the rest, and the bag
// changes and reminder recounts that follow redraw the tab.
#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayout = "equmemnt_compose_ui_cfg";
// Record numbers in the kLayout table, one for each kind of row. The recipe record is used twice:
// with zero size for the accordion's hidden leaves, and at its placeholder's size for the rows of
// the recipe list.
constexpr int kFirstRowRecord = 2, kInnerRowRecord = 3, kRecipeRowRecord = 4, kDemandRecord = 5;
constexpr float kStripSpace = -4;
// The accordion's z order on the panel, well above the chosen cell at 5 and the recipe list at 1.
constexpr int kCostZ = 200;
// The strip's order keys for compose tabs 1 to 10: tab 5 stands after tab 10.
const std::vector<int> kStripOrder = {10, 20, 30, 40, 100, 50, 60, 70, 80, 90};

// May be null, so each caller in this tab tests the result before use.
EquipmentData* ComposeModel() { return EquipmentData::Instance; }

// A row layout of the compose table, sized by a placeholder of the page (zero size: a row that
// takes no room).
LayoutRecord ComposeRow(int record, const XuiPhList& phs, const char* size_ph, bool zero = false) {
  LayoutRecord row;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  if (const LayoutRecord* r = table ? table->Get(record) : nullptr) row = *r;
  row.kind = "layout";
  // The placeholder's size replaces the record's own. A missing placeholder leaves the record's
  // size, and a missing table or record leaves a default row.
  if (auto it = phs.find(size_ph); it != phs.end()) {
    row.w = it->second.size.width;
    row.h = it->second.size.height;
  }
  // This comes after the placeholder's size, so zero wins even when the placeholder exists.
  if (zero) row.w = row.h = 0;
  return row;
}

std::vector<std::string> ComposeTabNames() {
  std::vector<std::string> names;
  // Without the language table or its node the result is empty, and the strip is then created with
  // no names.
  if (!Language::Instance) return names;
  if (TextNode::Ptr n = Language::Instance->FindAt({"EquipSys", "ComposeTabGroup"})) names = n->Texts();
  return names;
}

}  // namespace

// The compose tab's accordion: type and group nodes; choosing a group fills the page's recipe
// list with copies of its recipes.
class ComposeAccordionCustom : public AccordionCustom {
 public:
  explicit ComposeAccordionCustom(EquipSysView* page) : page_(page) {}
  void SetExpandByIndex(int branch, int layer, int id, bool is_tween) override;

 private:
  // Not owned. The page holds this accordion and drops it in ReleaseCallBack_Compose, so the
  // pointer is used without a null test.
  EquipSysView* page_;
};

// Handles a choice of the node numbered id. It first updates the recipe list, then opens and
// closes nodes, then runs the callbacks, and last stores the new selection and lays out the tree.
// select_list holds the open nodes by number, and select_id still names the previous choice until
// the end.
void ComposeAccordionCustom::SetExpandByIndex(int branch, int layer, int id, bool is_tween) {
  AccordionCustomItemRender* node = GetTreeNode(id);
  if (!node) return;
  const bool same = id == select_id;
  ListView* list = page_->GetRecipeList();
  // A type node has no recipes of its own, so choosing one empties the list that the previous
  // group filled.
  if (layer == 1 && list) {
    list->SetDataList({});
    list->CancelSelect();
  }
  if (layer == 2) {
    // Choosing the open group again changes nothing: the group stays open and the recipe list
    // keeps its rows.
    if (same) return;
    if (list) {
      std::vector<ViewValue> rows;
      int k = 0;
      for (AccordionWidgetItemRender* child : node->GetChildren()) {
        const ComposeRowData* d = child->GetData().AsObject<ComposeRowData>();
        // Counted before the null test, so a child without recipe data still uses up its number.
        // With group id 5, the third child gets 5 + 3 = 8 even if the second was skipped.
        ++k;
        if (!d) continue;
        // The list works on copies, so the two fields set here do not alter the data held by the
        // tree's own leaves.
        ComposeRowData copy = *d;
        copy.isLast = true;
        copy.data_list_index = id + k;
        rows.push_back(ViewValue::Object(std::move(copy)));
      }
      list->SetDataList(std::move(rows));
      list->CancelSelect();
    }
  }
  AccordionCustomItemRender* collapse = nullptr;
  AccordionCustomItemRender* expand = nullptr;
  // A different node: close everything that was open, then open the chosen node and its ancestors.
  // For a group (layer 2) the loop runs twice, over the group and then its type. For a type (layer
  // 1) it runs once.
  if (!same) {
    for (auto& [n, row] : select_list) {
      row->SetSelect(false);
      row->SetChildViewVisible(false);
      collapse = row;  // the highest number
    }
    select_list.clear();
    const AccordionCustomItemRender* prev = GetTreeNode(select_id);
    const int prev_parent = prev && prev->GetParent() ? prev->GetParent()->GetListIndex() : 0;
    AccordionWidgetItemRender* cur = node;
    for (int k = 0; k < layer && cur; ++k, cur = cur->GetParent()) {
      // The open branch's own first-layer node chosen again closes it.
      if (cur == node && cur->nLayer == 1 && cur->GetBranch() == cur_node_queue) break;
      if (cur == node && id == prev_parent) continue;
      auto* row = static_cast<AccordionCustomItemRender*>(cur);
      row->SetSelect(true);
      row->SetChildViewVisible(true);
      select_list[row->GetListIndex()] = row;
    }
    if (node->IsSelect()) expand = node;
  } else {
    // The same type node again: its selected state is flipped, and select_list is kept in step so
    // that the next choice closes just what is open.
    if (node->IsSelect()) {
      node->SetSelect(false);
      node->SetChildViewVisible(false);
      select_list.erase(id);
    } else {
      node->SetSelect(true);
      node->SetChildViewVisible(true);
      select_list[id] = node;
    }
    // On a toggle the one node is passed to both callbacks, whether it has just opened or closed.
    collapse = expand = node;
  }
  CallCollapse(collapse);
  CallExpand(expand);
  // Stored only now, because the loop above compares the node's branch with the previous
  // cur_node_queue and looks up the previous select_id.
  cur_node_queue = branch;
  cur_node_layer = layer;
  select_id = id;
  CancelSelectChildState();
  // Runs last, since the rows' places depend on which children were shown or hidden above.
  UpdateTreeNodePos(is_tween);
}

// ---------------------------------------------------------------------------------- load

void EquipSysView::LoadCallBack_Compose() {
  RunStep("LoadCallBack_Compose");
  if (Node* usecd = GetWidget("layout_usecd")) usecd->setVisible(false);
  Node* panel = GetWidget("layout_compose");
  // Without the panel there is nothing to attach to, so no listener, binding or view is made.
  if (!panel) return;
  PrepareComposeButtons(dynamic_cast<Button*>(GetWidget("btn_one")), dynamic_cast<Button*>(GetWidget("btn_all")));
  if (auto* one = dynamic_cast<Button*>(GetWidget("btn_one")))
    one->addClickEventListener([this](Widget*) { OnClickOneCompose(); });
  if (auto* all = dynamic_cast<Button*>(GetWidget("btn_all")))
    all->addClickEventListener([this](Widget*) { OnClickAllCompose(); });
  // Bound before the strip exists. FlushTabRemindCps tests for the strip, so an early reminder is
  // just stored in remind_temp_cps.
  if (GlobalEventSystem::Instance)
    composeRemindBind = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { ComposeChangeRemind(name, num); }));
  TurnComposeDividers(GetWidget("img_item_bg_3"), GetWidget("img_item_bg_4"));

  // Each view below is built only while its pointer is empty, so loading again keeps what exists.
  // ReleaseCallBack_Compose empties the pointers for a fresh build.
  if (!demand_item_) {
    std::vector<Vec2> places;
    for (int n = 1; n <= COMPOSE_MATERAIL_NUM; ++n)
      if (auto ph = ph_list.find("ph_need_item_" + std::to_string(n)); ph != ph_list.end()) places.push_back(ph->second.origin);
    const LayoutRecord slot = ComposeRow(kDemandRecord, ph_list, "ph_need_item_1");
    const Size size = panel->getContentSize();
    demand_item_ = std::make_unique<BaseGrid>();
    demand_item_->CreateCellsByPos(size.width, size.height, places, [] { return std::make_unique<ComposeDemandRender>(); },
                                   &slot);
    demand_item_->AddTo(panel, 0, 0);
    if (ScrollView* v = demand_item_->GetView()) v->setTouchEnabled(false);
  }
  if (!seclect_cell_) {
    seclect_cell_ = std::make_unique<BaseCell>();
    seclect_cell_->SetCellBg("");
    if (auto ph = ph_list.find("ph_seclect_cell"); ph != ph_list.end()) {
      const Rect& r = ph->second;
      // Centres the cell in its placeholder. If the placeholder were 100 wide and the cell 80, the
      // cell would start 10 in from the left.
      seclect_cell_->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2,
                                 r.origin.y + (r.size.height - BaseCell::kSize) / 2);
    }
    seclect_cell_->AddTo(panel, 5);
    seclect_cell_->Flush();
  }
  if (!accordion_) {
    if (auto ph = ph_list.find("ph_seclect_list"); ph != ph_list.end()) {
      const Rect& r = ph->second;
      auto acc = std::make_unique<ComposeAccordionCustom>(this);
      acc->Create(r.origin.x, r.origin.y, r.size.width, r.size.height,
                  [this] { return std::make_unique<ComposeAccordionItemRender>(this); }, 0,
                  {ComposeRow(kFirstRowRecord, ph_list, "ph_seclect_parent_item"),
                   ComposeRow(kInnerRowRecord, ph_list, "ph_seclect_parent_two_item")},
                  ComposeRow(kRecipeRowRecord, ph_list, "ph_seclect_child_item", true));
      // Opening, closing and selecting a node all end in OnSeclectCell, which redraws the panel
      // from that node's data.
      auto to_cell = [this](AccordionCustomItemRender* n) { OnSeclectCell(n); };
      acc->SetUnExpandCallBack(to_cell);
      acc->SetExpandCallBack(to_cell);
      acc->SetSelectCallBack(to_cell);
      acc->AddTo(panel, kCostZ);
      accordion_ = std::move(acc);
      if (EquipmentData* m = ComposeModel()) accordion_->SetData(ComposeAccordionTree(m->GetAccordionInfo(1)));
    }
    // The recipe list is built under the accordion's test, so the two must be released together.
    if (auto ph = ph_list.find("ph_item_list"); ph != ph_list.end()) {
      const Rect& r = ph->second;
      const LayoutRecord row = ComposeRow(kRecipeRowRecord, ph_list, "ph_seclect_child_item");
      itemListview_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                       [this] { return std::make_unique<ComposeAccordionItemRender>(this); }, &row);
      itemListview_->SetJumpDirection(ListView::Top);
      itemListview_->AddTo(panel, 1);
    }
  }
  if (!tabbar_cps_) {
    const std::vector<std::string> names = ComposeTabNames();
    Node* holder = GetWidget("scroll_tabbar_cps");
    tabbar_cps_ = std::make_unique<ScrollTabbar>();
    tabbar_cps_->setStyleVisible(true);
    if (holder) tabbar_cps_->SetViewSize(holder->getContentSize().width, holder->getContentSize().height);
    // Without the holder widget the strip goes straight onto the panel.
    tabbar_cps_->CreateWithNameList(holder ? holder : panel, 0, 0, [this](int tab) { OnChangeIndex(tab); }, names, false,
                                    ResPath::GetFEquipment("compose_tab_1"));
    tabbar_cps_->SetSpaceInterval(kStripSpace);
    tabbar_cps_->ChangeToIndex(1);
    if (EquipmentData* m = ComposeModel())
      for (int i = 1; i <= static_cast<int>(names.size()); ++i)
        tabbar_cps_->SetToggleVisible(i, !m->GetAccordionInfo(i, true).empty());
    // A recount announces only a changed count: the counts themselves are taken here, so the
    // strip's dots start from them.
    if (RemindManager::Instance)
      for (int i = 1; i <= EquipSysCtrl::kComposeTabs; ++i)
        remind_temp_cps[i] = RemindManager::Instance->DoRemind(EquipSysCtrl::ComposeRemindName(i));
  }
  tabbar_cps_->SetBarsPosOrder(kStripOrder);
  // Runs on each load, not just when the strip is built: a positive count for 9 or 11 scrolls the
  // strip to its right end.
  if (EquipmentData* m = ComposeModel())
    if (m->GetComposeRemindNum(9) > 0 || m->GetComposeRemindNum(11) > 0) tabbar_cps_->jumpToRight();
  FlushTabRemindCps();
}

void EquipSysView::ApplyPendingCompose() {
  // A request needs both the tab and the node; with only one set, it stays pending.
  if (!cps_index_1 || !cps_index_2) return;
  RunStep("ApplyPendingCompose");
  const int tab = *cps_index_1, node = *cps_index_2;
  // Cleared before any test, so a request is tried once and a dropped one does not come back on a
  // later call.
  cps_index_1.reset();
  cps_index_2.reset();
  const bool shown = tabbar_cps_ && tabbar_cps_->GetRadioButton().GetToggle(tab) &&
                     tabbar_cps_->GetRadioButton().GetToggle(tab)->visible;
  if (!shown) {
    DebugLog("[EquipSysView] select_cps_index: compose tab ", tab, " is not shown; dropped");
    return;
  }
  // The tab goes first: OnChangeIndex puts that tab's tree into the accordion, and the node number
  // is looked up in that tree. If the node is missing, the tab stays switched.
  tabbar_cps_->SelectIndex(tab);
  if (!accordion_ || !accordion_->GetTreeNode(node)) {
    DebugLog("[EquipSysView] select_cps_index: compose tab ", tab, " has no node ", node, "; dropped");
    return;
  }
  accordion_->JumpItemByID(node);
}

// ---------------------------------------------------------------------------------- strip

void EquipSysView::OnChangeIndex(int tab) {
  cur_compose_tab_ = tab;
  EquipmentData* m = ComposeModel();
  // The panel and the recipe list still show the previous tab's choice, so both are emptied. The
  // list fills again when a group is chosen.
  ClearComposePanel();
  if (accordion_) accordion_->SetData(m ? ComposeAccordionTree(m->GetAccordionInfo(tab)) : std::vector<AccordionNode>{});
  if (itemListview_) itemListview_->SetDataList({});
}

void EquipSysView::ClearComposePanel() { ShowComposePanel(PanelWidgets(), nullptr, btn_pos_x); }

void EquipSysView::ComposeChangeRemind(const std::string& remind_name, int num) {
  for (int i = 1; i <= EquipSysCtrl::kComposeTabs; ++i)
    if (remind_name == EquipSysCtrl::ComposeRemindName(i)) {
      remind_temp_cps[i] = num;
      // OnFlushCompose looks for this same "remind" key and redraws only the dots. Reminder names
      // that match no compose tab are ignored.
      Flush(0, "remind");
      return;
    }
}

void EquipSysView::FlushTabRemindCps() {
  if (!tabbar_cps_) return;
  // Zero counts are passed on too, because they switch a dot off: 3 shows the dot, 0 hides it.
  for (const auto& [tab, count] : remind_temp_cps) tabbar_cps_->SetRemindByIndex(tab, count > 0, ResPath::GetCommon("remind_bg_1"));
}

void EquipSysView::OnFlushCompose(const XuiFlushParam& param_t) {
  if (param_t.count("remind")) FlushTabRemindCps();
}

void EquipSysView::FlushComposeRemind() { FlushTabRemindCps(); }

// ---------------------------------------------------------------------------------- panel

void EquipSysView::OnComposeRowChosen(BaseRender* row) {
  const ComposeRowData* d = row ? row->GetData().AsObject<ComposeRowData>() : nullptr;
  if (!d) return;
  // Keeps a copy, which the compose buttons read later, so it does not depend on the row or on the
  // list being refilled. A row without recipe data leaves the earlier choice in place.
  selectComposeData = *d;
  OnSeclectCell(row);
}

void EquipSysView::OnSeclectCell(BaseRender* node) {
  // A null node, or one whose data is not a ComposeRowData, gives a null recipe, the same call
  // that ClearComposePanel makes.
  ShowComposePanel(PanelWidgets(), node ? node->GetData().AsObject<ComposeRowData>() : nullptr, btn_pos_x);
}

ComposePanelWidgets EquipSysView::PanelWidgets() const {
  return {seclect_cell_.get(), demand_item_.get(), GetWidget("rich_seclect_name"), dynamic_cast<Button*>(GetWidget("btn_one")),
          dynamic_cast<Button*>(GetWidget("btn_all"))};
}

// ---------------------------------------------------------------------------------- requests

void EquipSysView::SendComposeByType(const ComposeRowData& recipe, int count) { SendCompose(recipe, count); }

void EquipSysView::OnClickOneCompose() {
  // Does nothing until a recipe has been chosen.
  if (selectComposeData) SendComposeByType(*selectComposeData, 1);
}

void EquipSysView::OnClickAllCompose() {
  // pop_num_view_ is handed over as the page's own member, so the keypad lives until
  // ReleaseCallBack_Compose.
  if (selectComposeData) ComposeSeveral(*selectComposeData, pop_num_view_);
}

// ---------------------------------------------------------------------------------- release

void EquipSysView::ReleaseCallBack_Compose() {
  itemListview_.reset();
  accordion_.reset();
  seclect_cell_.reset();
  demand_item_.reset();
  tabbar_cps_.reset();
  pop_num_view_.reset();
  selectComposeData.reset();
  // Matches the next load, which fills the accordion with tab 1 and sets the strip to index 1.
  cur_compose_tab_ = 1;
  // Replacing the binding drops the old one, whose handler captures this page.
  composeRemindBind = ScopedEvent();
}
