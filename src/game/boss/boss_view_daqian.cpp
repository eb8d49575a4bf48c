// The boss window's DaQian and XianJin tabs: one machinery over two group texts. An accordion
// lists groups and their layers; choosing a layer puts its bosses (at most four) into four
// fixed cells, each with the boss's name, head image, the refreshed mark or the time until it
// revives, and a bell that switches the boss's revival reminder (the controller's 5-second
// check opens the refresh popup for a reminded boss that comes back). The content shows the
// chosen cell's entry condition, fights left, cross-server mark and rewards; the enter button
// asks the server into the boss, and on the DaQian tab an image uses or buys its challenge item.
//
// The tabs differ in their groups (DaQian: the open three-countries tabs; XianJin: the open
// XianYu types), the DaQian group dot, the head images, the item image and when the first
// layer is chosen: DaQian chooses it as the accordion is made, before the cells exist, so the
// cells get their bosses at the first data redraw; XianJin chooses it at every build once the
// cells are made. The layer, cell and boss chosen stay over a release of the window.
#include <string>

#include "config/server/boss_scene_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/boss/boss_view_group_tab.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kTextSize = 18;
constexpr int kShopTab = 1;

// Null until the boss controller exists, so callers test the result before they use it.
BossData* DaqianModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
Color4B Opaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }
// Gives null for a name the layout lacks. It searches with find because operator[] would add an
// empty entry to the node list. A dynamic_cast of that null is null too, so one test at the caller
// covers both a missing node and a node of another type.
Node* NodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}
std::string DaqianBossText(const char* key) { return Language::Instance ? Language::Instance->TextAt({"Boss", key}) : ""; }

// A row of the DaQian or XianJin accordion: groups on "btn_015_*", layers on "btn_016_*";
// DaQian groups carry the dot of their three-countries tab's bosses.
class CrossLayerItemRender : public AccordionCustomItemRender {
 public:
  // True gives group rows their dot. The two subclasses fix this value so that the accordion's row
  // factories can build a row without arguments.
  explicit CrossLayerItemRender(bool group_dot) : group_dot_(group_dot) {}

 protected:
  void OnFlush() override {
    if (!HasData()) return;
    if (auto* title = dynamic_cast<Label*>(NodeOf(node_t_list, "text_title"))) title->setString(data_["name"].AsString());
    // Paints the row by hand on each flush: the right image depends on whether the data is a group
    // or a layer, which is not known before the data is there.
    OnSelectChange(IsSelect());
    const BossGroupText* g = GroupOfRow(data_);
    const BossData* m = DaqianModel();
    // Layer rows have no group text, so they never reach the dot. The count turns into a bool: 0
    // bosses puts the dot out, 3 bosses light it just as 1 does, and without boss data it is out.
    if (group_dot_ && g && g->index > 0) SetRemind(m && m->GetDaQianTabBossRemindNum(g->index));
  }
  void OnSelectChange(bool selected) override {
    if (auto* title = dynamic_cast<Label*>(NodeOf(node_t_list, "text_title")))
      title->setTextColor(Opaque4(selected ? COLOR3B.COLOR_FFF7D8 : COLOR3B.COLOR_9A7F5B));
    // The row's own data tells a group from a layer. A chosen group gets "btn_015_select", a layer
    // that is not chosen "btn_016_normal".
    const bool group = GroupOfRow(data_) != nullptr;
    const char* image = group ? (selected ? "btn_015_select" : "btn_015_normal") : (selected ? "btn_016_select" : "btn_016_normal");
    LoadRowImage(NodeOf(node_t_list, "img9_item"), ResPath::GetTabbarBtn(image));
  }
  // Left empty because the title colour and the row image already show the selection.
  void CreateSelectEffect() override {}

 private:
  bool group_dot_;
};

class AccordionItemRender : public CrossLayerItemRender {
 public:
  AccordionItemRender() : CrossLayerItemRender(true) {}
};
class XjAccordionItemRender : public CrossLayerItemRender {
 public:
  XjAccordionItemRender() : CrossLayerItemRender(false) {}
};

// A boss cell: its data is a boss id (nothing while the layer has no boss for it).
class CrossBossCellRender : public BaseRender {
 public:
  // Positions count from 1, as in the placeholder names; the tab's array of cells counts from 0.
  CrossBossCellRender(const BossView::CrossCellsTab& tab, int position) : tab_(tab), position_(position) {}
  int position() const { return position_; }
  // 0 stands for "no boss" all through these tabs, so an empty ViewValue and a missing boss take
  // the same path.
  int BossId() const { return data_.IsNumber() ? static_cast<int>(data_.AsInt()) : 0; }

  // Shows either the refreshed mark or the time left, never both. It runs at each flush and at
  // each tick of the tab, and touches nothing but these two nodes, so the bell and head image stay
  // as they are.
  void UpdateTime() {
    Node* mark = NodeOf(node_t_list, "img_refreshed");
    auto* time = dynamic_cast<Label*>(NodeOf(node_t_list, "text_time"));
    const int boss = BossId();
    const BossData* m = DaqianModel();
    // Without a boss or boss data the time is 0, which lies in the past and so reads as refreshed.
    const double r = boss && m ? m->GetCrossBossRefreshTime(boss) : 0;
    // The moment of revival itself counts as refreshed: with a revival time of 1000 the countdown
    // shows at server time 999 and the mark at 1000.
    const bool up = r <= TimeCtrl::GetServerMiniTime();
    if (mark) mark->setVisible(up);
    if (time) {
      time->setVisible(!up);
      if (!up) time->setString(BossView::CrossRefreshText(boss).first);
    }
  }
  // The bell: flips, stores the new state and asks the server to remind (1) or not (0).
  void OnClickToggle() {
    const int boss = BossId();
    const BossData* m = DaqianModel();
    // A boss without a config row is refused before anything changes, so neither the bell nor the
    // stored state moves and no request goes out.
    if (!boss || !m || !m->GetCrossBossConfig(boss)) return;
    Node* bell = NodeOf(node_t_list, "img_bell");
    // The visible bell image is the current state: shown means reminded. A shown bell gives was_on
    // true, so it is hidden, false is stored and 0 is sent; a hidden one gives the reverse, with 1
    // sent.
    const bool was_on = bell && bell->isVisible();
    if (bell) bell->setVisible(!was_on);
    // OnFlush sets the bell from the stored state, so the flip is written there as well; otherwise
    // the next redraw could bring the old bell back.
    if (BossData* d = DaqianModel()) d->SetCrossBossRemindState(boss, !was_on);
    BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::ReliveRemind, boss, was_on ? 0 : 1);
  }

 protected:
  // Asked for only while the cell has a boss; each tab names its images in its own way.
  virtual std::string HeadImage() const = 0;

  void CreateChild() override {
    BaseRender::CreateChild();
    // The listener sits on the area around the bell, not on the bell image, which is hidden while
    // the reminder is off.
    if (Node* area = NodeOf(node_t_list, "layout_bell")) XUI::AddClickEventListener(area, [this] { OnClickToggle(); });
  }
  void OnFlush() override {
    const int boss = BossId();
    Node* head = NodeOf(node_t_list, "img_head");
    Node* bell = NodeOf(node_t_list, "img_bell");
    auto* name = dynamic_cast<Label*>(NodeOf(node_t_list, "text_name"));
    if (!boss) {
      // No boss for this cell: the refreshed mark alone, as a new cell shows it.
      if (name) name->setString("");
      for (Node* n : {head, bell, NodeOf(node_t_list, "text_time")})
        if (n) n->setVisible(false);
      if (Node* mark = NodeOf(node_t_list, "img_refreshed")) mark->setVisible(true);
      return;
    }
    const BossData* m = DaqianModel();
    if (name) name->setString(BossMonsterName(boss));
    if (head) {
      // The branch for an empty cell hides the head, so it has to be shown again when the cell
      // gets a boss once more.
      head->setVisible(true);
      LoadRowImage(head, HeadImage());
    }
    if (bell) bell->setVisible(m && m->GetCrossBossRemindState(boss) == 1);
    // Sets the mark and the time for the new boss at once; until the next tick the cell would
    // otherwise show those of the boss before it.
    UpdateTime();
  }
  void CreateSelectEffect() override {}
  void OnSelectChange(bool selected) override {
    if (Node* sel = NodeOf(node_t_list, "img_select")) sel->setVisible(selected);
  }

  // A reference, so that the head image follows the tab's present bossType. The tab must outlive
  // the cell, which holds because the tab itself owns its cells.
  const BossView::CrossCellsTab& tab_;
  int position_;
};

class DaQianBossListRender : public CrossBossCellRender {
 public:
  using CrossBossCellRender::CrossBossCellRender;

 protected:
  std::string HeadImage() const override {
    // The image numbers are shifted against the cells: cells 1, 2, 3 and 4 take images 2, 3, 4 and
    // 1. With bossType 3, cell 4 loads "boss_icon_qx_3_1". The table has four entries, so a fifth
    // cell would need a fifth number here.
    static constexpr int kHeads[] = {2, 3, 4, 1};
    return ResPath::GetBoss("boss_icon_qx_" + std::to_string(tab_.bossType) + "_" + std::to_string(kHeads[position_ - 1]));
  }
};

class XianJinBossListRender : public CrossBossCellRender {
 public:
  using CrossBossCellRender::CrossBossCellRender;

 protected:
  // Depends on the cell alone, not on the layer: cell 3 shows "boss_icon_xj_1_3" whichever layer
  // is chosen.
  std::string HeadImage() const override { return ResPath::GetBoss("boss_icon_xj_1_" + std::to_string(position_)); }
};

}  // namespace

// What tells the DaQian tab from the XianJin tab.
struct BossView::CellsKind {
  // Name of the layout that holds the tab's widgets; the cells are added to it as well.
  const char* layout;
  const char* prefix;  // of the layout's node names
  // The cross-boss type sent along when the tab asks the server for its data.
  int kind;
  // Picks the class of the cells and the handler that their clicks go to.
  bool daqian;
};

BossView::CellsKind BossView::DaQianKind() { return {"layout_boss_daqian", "daqian", BossData::CrossBossType::DaQian, true}; }
BossView::CellsKind BossView::XianJinKind() { return {"layout_boss_xianjin", "xianjin", BossData::CrossBossType::XianJin, false}; }

std::vector<ViewValue> BossView::DaQianGroups() {
  const BossData* m = DaqianModel();
  if (!m) return {};
  std::vector<BossGroupText> open;
  const auto& all = m->GetBossGroupText("DaQianBossGroup");
  // The group texts lie in tab order, with tabs counted from 1: the text at index 0 belongs to tab
  // 1. Closed tabs are left out, so a row's place in the accordion need not match its tab number.
  for (size_t i = 0; i < all.size(); ++i)
    if (m->IsOpenDaQianTab(static_cast<int>(i + 1))) open.push_back(all[i]);
  return BossGroupRows(open);
}

std::vector<ViewValue> BossView::XianJinGroups() {
  const BossData* m = DaqianModel();
  if (!m) return {};
  std::vector<BossGroupText> open;
  const auto& all = m->GetBossGroupText("XianJinBossGroup");
  // The first XianJin text belongs to XianYu tab 2, hence i + 2: index 0 asks for tab 2, index 1
  // for tab 3. Without the equip data no group counts as open and the list is empty.
  for (size_t i = 0; i < all.size(); ++i)
    if (EquipData::Instance && EquipData::Instance->GetXianYuTabVisible(static_cast<int>(i + 2))) open.push_back(all[i]);
  return BossGroupRows(open);
}

// ---------------------------------------------------------------------------------- shared steps

void BossView::ChooseCrossLayer(CrossCellsTab& tab, const CellsKind& k, AccordionCustomItemRender* row) {
  // A null row or a row that is not a layer gives no layer, and the former choice stays untouched.
  const BossGroupChild* layer = row ? ChildOfRow(row->GetData()) : nullptr;
  if (!layer) return;
  // The list and type go in before the cells are filled, since a DaQian cell reads bossType from
  // the tab when it names its head image. Choosing a layer then starts at cell 1 again, whichever
  // cell was chosen in the old layer.
  tab.bossList = layer->bossIds;
  tab.bossType = layer->bossType;
  FillCrossCells(tab);
  SetCrossCellsContent(tab, k, 1);
}

void BossView::FillCrossCells(CrossCellsTab& tab) {
  // No layer has been chosen yet, so there is nothing to hand out.
  if (!tab.bossList) return;
  // Every existing cell is written, also those past the end of the list: with three bosses cell 4
  // gets an empty value, which clears the boss of the layer before. Bosses after the last cell are
  // not shown. Cells not yet built are skipped, so an early call does no harm.
  for (int p = 1; p <= kCrossCells; ++p)
    if (BaseRender* cell = tab.cells[static_cast<size_t>(p - 1)].get())
      cell->SetData(p <= static_cast<int>(tab.bossList->size()) ? ViewValue((*tab.bossList)[static_cast<size_t>(p - 1)])
                                                                : ViewValue());
}

void BossView::SetCrossCellsContent(CrossCellsTab& tab, const CellsKind& k, std::optional<int> position) {
  if (!tab.bossList) return;
  // Without a position the chosen cell stays, which is how a data redraw keeps the player's
  // choice; a click or a new layer passes one.
  tab.position = position.value_or(tab.position);
  const int p = tab.position;
  // A position outside the list gives boss 0: cell 4 with a list of three, for example. The enter
  // button and the challenge item then do nothing.
  tab.bossId = p >= 1 && p <= static_cast<int>(tab.bossList->size()) ? (*tab.bossList)[static_cast<size_t>(p - 1)] : 0;
  for (int c = 1; c <= kCrossCells; ++c)
    if (BaseRender* cell = tab.cells[static_cast<size_t>(c - 1)].get()) cell->SetSelect(c == p);
  const BossData* m = DaqianModel();
  const CrossBossRow* row = m ? m->GetCrossBossConfig(tab.bossId) : nullptr;
  // Without a config row the selection and bossId have already moved, but the texts, the mark and
  // the rewards below stay as they were.
  if (!row) return;
  const std::string prefix = k.prefix;
  const std::string layout = k.layout;
  // Widget names are put together from the prefix, as in "rich_daqian_fight" and
  // "rich_xianjin_fight", so both layouts must keep to the same naming.
  auto widget = [&](const std::string& name) { return TabWidget(layout.c_str(), name.c_str()); };
  if (auto* fight = dynamic_cast<RichText*>(widget("rich_" + prefix + "_fight"))) {
    // A negative dayCount means no daily limit and shows a fixed text; 0 and above show the count
    // for this boss.
    const std::string text = row->dayCount >= 0 ? std::to_string(m->GetCrossBossFightCount(tab.bossId)) : DaqianBossText("NoTimeLimit");
    RichTextUtil::ParseRichText(fight, text, kTextSize, Rgb(COLOR3B.COLOR_FFE4AD));
  }
  if (auto* cond = dynamic_cast<RichText*>(widget("rich_" + prefix + "_cond"))) {
    const BossCondition c = m->GetAreaEnterCond(row->sceneId);
    // The condition is written in green when the player meets it and in red when not.
    RichTextUtil::ParseRichText(cond, BossData::FormatConditionStr(c), kTextSize, Rgb(m->IsCanEnterArea(c) ? COLOR3B.GREEN : COLOR3B.RED));
  }
  if (Node* mark = widget("img_" + prefix + "_cross")) mark->setVisible(row->isCrossBoss == 1);
  if (tab.rewardGrid) tab.rewardGrid->SetDataList(GridCells(BossData::FormatBossReward(row->shwoAwards)));
}

void BossView::MakeCrossCells(CrossCellsTab& tab, const CellsKind& k) {
  Node* parent = GetWidget(k.layout);
  if (!parent) return;
  const LayoutRecord cell_layout = RowLayout(kCrossCellLayout, ph_list, "");
  for (int p = 1; p <= kCrossCells; ++p) {
    // Each cell has its own placeholder, such as "ph_daqian_boss_1". If one is missing, its slot
    // stays null, which the loops over the cells allow for.
    auto ph = ph_list.find("ph_" + std::string(k.prefix) + "_boss_" + std::to_string(p));
    if (ph == ph_list.end()) continue;
    std::unique_ptr<CrossBossCellRender> cell;
    if (k.daqian) cell = std::make_unique<DaQianBossListRender>(tab, p);
    else cell = std::make_unique<XianJinBossListRender>(tab, p);
    cell->SetUiConfig(cell_layout);
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->AddTo(parent, 10);
    // Copied out because the callback outlives this call, while k refers to a temporary of the
    // caller.
    const bool daqian = k.daqian;
    cell->SetClickCallBack([this, daqian, p](BaseRender*) {
      if (daqian) OnDaQianBossListSelect(p);
      else OnXianJinBossListSelect(p);
    });
    // Built at once with the refreshed mark and no boss.
    cell->SetData(ViewValue());
    cell->SetSelect(false);
    tab.cells[static_cast<size_t>(p - 1)] = std::move(cell);
  }
}

// Refreshes only the marks and countdowns. Slots without a cell fail the cast and are passed over,
// so it may run before the build or after a release.
void BossView::TickCrossCells(CrossCellsTab& tab) {
  for (auto& cell : tab.cells)
    if (auto* c = dynamic_cast<CrossBossCellRender*>(cell.get())) c->UpdateTime();
}

void BossView::ReleaseCrossCells(CrossCellsTab& tab) {
  // The init functions build only what is null, so these resets are what makes the next init
  // create the parts afresh. The chosen list, type, position and boss are left alone.
  tab.accordion.reset();
  tab.rewardGrid.reset();
  for (auto& cell : tab.cells) cell.reset();
}

void BossView::UseOrBuyChallengeItem(int boss_id) {
  const BossData* m = DaqianModel();
  // No chosen boss, no config row or an empty buyAwards list ends it without a message. Otherwise
  // the first entry names the challenge item.
  const CrossBossRow* row = m && boss_id ? m->GetCrossBossConfig(boss_id) : nullptr;
  if (!row || row->buyAwards.empty()) return;
  UseOrBuyItem(row->buyAwards.front().id);
}

void BossView::UseOrBuyItem(int item_id) {
  // Item data that is not there counts as not owning the item, so this path leads to the shop as
  // well.
  if (!ItemData::Instance || !ItemData::Instance->GetOneItem(item_id)) {
    Close();
    if (ViewManager::Instance) {
      // The shop takes the flush of the tab it shows: it opens at tab 1, where the item is sought.
      ViewManager::Instance->Open(ViewName::Shop, kShopTab);
      ViewManager::Instance->FlushView(ViewName::Shop, kShopTab, "find_item", ViewValue::Map({{"item_id", item_id}}));
    }
    return;
  }
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  Alert* alert = GetAlertReward();
  alert->SetLableString(Language::Instance ? Language::Instance->Format("Boss", "ConfirmTips2", cfg ? cfg->name : "") : "");
  alert->SetOkString(Language::Instance ? Language::Instance->TextAt({"Common", "Confirm"}) : "");
  alert->SetCancelString(Language::Instance ? Language::Instance->TextAt({"Common", "Cancel"}) : "");
  // The item is looked up again when the player confirms, because the bag may have changed while
  // the alert was open. That is why the id is captured and not the record. If the item is gone,
  // nothing is sent and the alert just closes.
  alert->SetOkFunc([alert, item_id] {
    if (const ItemRecord* item = ItemData::Instance ? ItemData::Instance->GetOneItem(item_id) : nullptr)
      BagCtrl::SendUseItem(item->series, 0, 1);
    alert->Close();
  });
  alert->Open();
}

// ---------------------------------------------------------------------------------- DaQian

void BossView::InitBossDaQianView() {
  const CellsKind k = DaQianKind();
  Node* parent = GetWidget(k.layout);
  if (parent) {
    // Each part is made only if it is absent and its placeholder exists, so a repeated init adds
    // no second grid or accordion.
    if (!daqian_.rewardGrid)
      if (auto ph = ph_list.find("ph_daqian_drop_list"); ph != ph_list.end()) {
        const Rect r = ph->second;
        daqian_.rewardGrid = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, 3,
                                                [] { return std::make_unique<CommonCell>(); });
        daqian_.rewardGrid->AddTo(parent, 10);
      }
    if (!daqian_.accordion)
      if (auto ph = ph_list.find("ph_daqian_list"); ph != ph_list.end()) {
        const Rect r = ph->second;
        daqian_.accordion = std::make_unique<AccordionCustom>();
        daqian_.accordion->Create(r.origin.x, r.origin.y, r.size.width, r.size.height,
                                  [] { return std::make_unique<AccordionItemRender>(); }, 0,
                                  {RowLayout(kCrossGroupCellLayout, ph_list, "ph_daqian_group_item")},
                                  RowLayout(kCrossLayerCellLayout, ph_list, "ph_daqian_layer_item"));
        daqian_.accordion->AddTo(parent, 999);
        // Callback, then data, then jump: the jump needs rows to land on, and its choice reaches
        // ChooseCrossLayer only through this callback.
        daqian_.accordion->SetSelectCallBack([this](AccordionCustomItemRender* row) { OnDaQianAccordionSelect(row); });
        SetDaQianAccordionData();
        // Id 2 is the first layer. The cells are still null here, so this sets the tab's list,
        // type and boss and fills the content widgets, while the cells stay empty until
        // UpdateDaQianBossView.
        daqian_.accordion->JumpItemByID(2);
      }
    CreateDaQianBossList();
  }
  // The cast drops a widget that is absent or no rich text, so only real ones are centred.
  for (const char* name : {"rich_daqian_cond", "rich_daqian_fight"})
    if (auto* rich = dynamic_cast<RichText*>(TabWidget(k.layout, name))) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(TabWidget(k.layout, "img_daqian_item"), [this] { OnDaQianClickEvent(1); });
  XUI::AddClickEventListener(TabWidget(k.layout, "btn_daqian_enter"), [this] { OnDaQianClickEvent(2); });
  // Asks for this tab's boss data on each init, also when the parts were kept.
  BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::GetCrossBossData, k.kind);
}

void BossView::ReleaseBossDaQianView() { ReleaseCrossCells(daqian_); }

void BossView::SetDaQianAccordionData() {
  if (daqian_.accordion) daqian_.accordion->SetData(DaQianGroups());
}

void BossView::UpdateDaQianBossView() {
  // The rows are set anew on each redraw, so newly opened tabs appear and the group dots are
  // counted again. This comes before the test because it is needed even while no layer is chosen.
  SetDaQianAccordionData();
  if (!daqian_.bossList) return;
  // Cells first, then the content with no position given, so the chosen cell stays chosen and its
  // details follow the new data.
  UpdateDaQianBossList();
  SetDaQianBossContent();
}

void BossView::UpdateDaQianBossRefreshTime() { TickCrossCells(daqian_); }

void BossView::OnDaQianClickEvent(int tag) {
  // Tag 1 comes from the item image, tag 2 from the enter button. Entering needs a chosen boss;
  // with bossId 0 no request is sent.
  if (tag == 1) UseOrBuyChallengeItem(daqian_.bossId);
  else if (tag == 2 && daqian_.bossId) BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::EnterCrossBoss, daqian_.bossId);
}

void BossView::OnDaQianAccordionSelect(AccordionCustomItemRender* row) { ChooseCrossLayer(daqian_, DaQianKind(), row); }

void BossView::SetDaQianBossContent(std::optional<int> position) { SetCrossCellsContent(daqian_, DaQianKind(), position); }

void BossView::OnDaQianBossListSelect(int position) {
  auto* cell = dynamic_cast<CrossBossCellRender*>(daqian_.cells[static_cast<size_t>(position - 1)].get());
  // A click on a cell without a boss is ignored, so the content stays on the boss chosen before.
  if (cell && cell->BossId()) SetDaQianBossContent(position);
}

void BossView::UpdateDaQianBossList() { FillCrossCells(daqian_); }

void BossView::CreateDaQianBossList() {
  // The first cell stands for the whole set: once it exists the cells are kept, and a release
  // clears it so that they are made again.
  if (!daqian_.cells[0]) MakeCrossCells(daqian_, DaQianKind());
}

void BossView::ChangeDaQianBossListIndex(int position) {
  // Moves the selection mark only. The tab's position and boss do not change, so the next
  // SetDaQianBossContent puts the mark back on the chosen cell.
  for (int c = 1; c <= kCrossCells; ++c)
    if (BaseRender* cell = daqian_.cells[static_cast<size_t>(c - 1)].get()) cell->SetSelect(c == position);
}

// ---------------------------------------------------------------------------------- XianJin

void BossView::InitBossXianJinView() {
  const CellsKind k = XianJinKind();
  Node* parent = GetWidget(k.layout);
  if (parent) {
    if (!xianjin_.rewardGrid)
      if (auto ph = ph_list.find("ph_xianjin_drop_list"); ph != ph_list.end()) {
        const Rect r = ph->second;
        xianjin_.rewardGrid = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, 3,
                                                 [] { return std::make_unique<CommonCell>(); });
        xianjin_.rewardGrid->AddTo(parent, 10);
      }
    if (!xianjin_.accordion)
      if (auto ph = ph_list.find("ph_xianjin_list"); ph != ph_list.end()) {
        const Rect r = ph->second;
        xianjin_.accordion = std::make_unique<AccordionCustom>();
        xianjin_.accordion->Create(r.origin.x, r.origin.y, r.size.width, r.size.height,
                                   [] { return std::make_unique<XjAccordionItemRender>(); }, 0,
                                   {RowLayout(kCrossGroupCellLayout, ph_list, "ph_xianjin_group_item")},
                                   RowLayout(kCrossLayerCellLayout, ph_list, "ph_xianjin_layer_item"));
        xianjin_.accordion->AddTo(parent, 999);
        xianjin_.accordion->SetSelectCallBack([this](AccordionCustomItemRender* row) { OnXianJinAccordionSelect(row); });
        // No jump here, unlike DaQian: the cells do not exist yet.
        xianjin_.accordion->SetData(XianJinGroups());
      }
    CreateXianJinBossList();
    // Placed after the cells are made so that the callback can fill them straight away; before
    // that line they would stay empty until the next redraw. It stands outside the test for a new
    // accordion, so each init goes back to the first layer and its first cell.
    if (xianjin_.accordion) xianjin_.accordion->JumpItemByID(2);
  }
  for (const char* name : {"rich_xianjin_cond", "rich_xianjin_fight"})
    if (auto* rich = dynamic_cast<RichText*>(TabWidget(k.layout, name))) XUI::RichTextSetCenter(rich);
  // This tab has no item image, so only tag 2 is in use; it means entering, as on the DaQian tab.
  XUI::AddClickEventListener(TabWidget(k.layout, "btn_xianjin_enter"), [this] { OnXianJinClickEvent(2); });
  BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::GetCrossBossData, k.kind);
}

void BossView::ReleaseBossXianJianView() { ReleaseCrossCells(xianjin_); }

void BossView::UpdateXianJinBossView() {
  // Waits for a chosen layer like the DaQian redraw, but leaves the accordion rows alone: they
  // carry no dot, and their groups are read when the accordion is made.
  if (!xianjin_.bossList) return;
  UpdateXianJinBossList();
  SetXianJinBossContent();
}

void BossView::UpdateXianJinBossRefreshTime() { TickCrossCells(xianjin_); }

void BossView::OnXianJinClickEvent(int tag) {
  // The boss id itself goes to the server, so nothing is sent while none is chosen.
  if (tag == 2 && xianjin_.bossId) BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::EnterCrossBoss, xianjin_.bossId);
}

void BossView::OnXianJinAccordionSelect(AccordionCustomItemRender* row) { ChooseCrossLayer(xianjin_, XianJinKind(), row); }

void BossView::SetXianJinBossContent(std::optional<int> position) { SetCrossCellsContent(xianjin_, XianJinKind(), position); }

void BossView::OnXianJinBossListSelect(int position) {
  auto* cell = dynamic_cast<CrossBossCellRender*>(xianjin_.cells[static_cast<size_t>(position - 1)].get());
  // Only a cell that holds a boss can become the chosen one.
  if (cell && cell->BossId()) SetXianJinBossContent(position);
}

void BossView::UpdateXianJinBossList() { FillCrossCells(xianjin_); }

void BossView::CreateXianJinBossList() {
  // Builds the set once; after a release the first slot is null and the next init builds it again.
  if (!xianjin_.cells[0]) MakeCrossCells(xianjin_, XianJinKind());
}

void BossView::ChangeXianJinBossListIndex(int position) {
  // Marks the cell without choosing its boss: position, bossId and the content stay as they are.
  for (int c = 1; c <= kCrossCells; ++c)
    if (BaseRender* cell = xianjin_.cells[static_cast<size_t>(c - 1)].get()) cell->SetSelect(c == position);
}
