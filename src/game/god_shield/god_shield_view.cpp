/*
 * Shows the dungeon list with the picked dungeon's details and sends the entry request. Load, show
 * and flush all go through FillList, which replaces the rows and selects godShield_index again.
 * The list reports a selection to OnSelect, which draws the details and records the table row in
 * select_cfg_. OnClickEnter works from that pointer, so a click does nothing until a selection has
 * set it. ReleaseCallBack drops the widgets and puts the selection back to the first row for the
 * next load.
 */
#include "game/god_shield/god_shield_view.h"

#include <utility>
#include <vector>

#include "config/server/scene_activity_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/god_shield/god_shield_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kLayout = "super_shield_ui_cfg";
constexpr const char* kRoot = "layout_super_shield";
constexpr int kBarZ = 100;
constexpr float kPowerSpace = -7, kGoldSpace = -2, kGoldScale = 0.8f;

std::string Shield(const std::string& name) { return ResPath::GetFGoldshield(name); }

std::string Text(std::string_view key) {
  return Language::Instance ? Language::Instance->Text("GodShield", std::string(key)) : std::string();
}

// The digit bar standing at the placeholder's centre, above the other content.
std::unique_ptr<NumberBar> DigitBar(XuiBaseView& view, const char* ph, const std::string& digits, float space, float scale) {
  auto it = view.ph_list.find(ph);
  Node* root = view.GetWidget(kRoot);
  // Without the placeholder or the root the result is null, which is why OnSelect tests each bar
  // before it sets a number.
  if (it == view.ph_list.end() || !root) return nullptr;
  auto bar = std::make_unique<NumberBar>();
  bar->SetRootPath(ResPath::GetFUINumberRoot() + digits);
  bar->SetSpace(space);
  bar->SetGravity(1);
  // The node goes to the root, while the returned bar stays with the window so that SetNumber can
  // be called later. A placeholder at x 100 with width 60 puts the node at x 130.
  if (auto v = bar->TakeView()) {
    const Rect& r = it->second;
    v->setPosition(Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2));
    v->setScale(scale);
    root->addChild(std::move(v), kBarZ);
  }
  return bar;
}

}  // namespace

// ------------------------------------------------------------------------------------ a row

Node* ShieldSelectRender::GetWidget(const char* name) const {
  // Gives names to the two nodes CreateChild makes; another name, or a call before they exist,
  // gives null.
  const std::string n(name);
  if (n == "img_head") return head_.get();
  if (n == "remind_bg_1") return remind_.get();
  return nullptr;
}

// In a row of 200 by 100 the head stands at (100, 50) and the dot at (184, 84), 16 in from the far
// edges and one layer above the head. The dot starts hidden because the tickets are checked only
// in OnFlush, and the head image is a first picture that OnFlush replaces by the row's own.
void ShieldSelectRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto head = XUI::CreateImageView(s.width / 2, s.height / 2, Shield("shelect_head_01"));
  head_ = v->addChild(std::move(head), 1);
  auto dot = XUI::CreateImageView(s.width - 16, s.height - 16, ResPath::GetCommon("remind_bg_1"));
  dot->setVisible(false);
  remind_ = v->addChild(std::move(dot), 2);
}

void ShieldSelectRender::OnFlush() {
  const GodShieldFbRow* row = data_.AsObject<GodShieldFbRow>();
  if (!row) return;
  if (auto* img = head_.as<ImageView>()) img->loadTexture(Shield("shelect_head_0" + std::to_string(GetIndex())));
  if (Node* dot = remind_.get()) dot->setVisible(GodShieldData::HasTickets(*row));
}

void ShieldSelectRender::CreateSelectEffect() {
  // The image is named before the base step runs, so that step finds the row's own mark. The
  // number has no leading zero here: row 3 takes "shelect_bg_eff_3" but the head
  // "shelect_head_03".
  SetSelectEffectImage(Shield("shelect_bg_eff_" + std::to_string(GetIndex())));
  BaseRender::CreateSelectEffect();
}

// ------------------------------------------------------------------------------------ the window

GodShieldView::GodShieldView() : XuiBaseView(ViewName::GodShield) {
  texture_path_list = {"res/xui/title.png", "res/xui/f_goldshield.png"};
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {"common_new_ui_cfg", 2, {0}}, {kLayout, 1, {0}}};
  SetModal(true);
  is_any_click_close = true;
  titlePath = ResPath::GetFTitle("gold_shield_title");
}

// DeleteMe is called while the object is still a GodShieldView: virtual calls made from the base
// destructor would no longer reach this class's overrides.
GodShieldView::~GodShieldView() { DeleteMe(); }

// Chosen by dungeon id, unlike the other pictures, which follow the row's position: id 48 gives
// "gold_shield_2" wherever it stands in the list.
std::string GodShieldView::PaintingOf(int fuben_id) {
  switch (fuben_id) {
    case 48:
      return ResPath::GetPainting("gold_shield_2");
    case 49:
      return ResPath::GetPainting("gold_shield_3");
    default:
      return ResPath::GetPainting("gold_shield_1");
  }
}

void GodShieldView::LoadCallBack(int, int loaded_times) {
  // Builds the widgets on the first load only; a repeat would replace the list and the grid and
  // reset the selection.
  if (loaded_times != 1) return;
  godShield_index = 1;
  select_cfg_ = nullptr;
  BaseCell::RegisterItemType<AwardItemCell>();
  Node* root = GetWidget(kRoot);
  if (auto ph = ph_list.find("ph_super_shield_list"); root && ph != ph_list.end()) {
    LayoutRecord row;
    row.kind = "layout";
    if (auto r = ph_list.find("ph_fuben_render"); r != ph_list.end()) {
      row.w = r->second.size.width;
      row.h = r->second.size.height;
    }
    const Rect& at = ph->second;
    list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<ShieldSelectRender>(); }, &row);
    list_->SetItemsInterval(kRowGap);
    list_->SetJumpDirection(ListView::Top);
    list_->SetSelectCallBack([this](BaseRender* cell, int index) { OnSelect(cell, index); });
    list_->AddTo(root, 10);
  }
  if (auto ph = ph_list.find("ph_reward_list"); root && ph != ph_list.end()) {
    reward_grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = 6;
    p.col = 3;
    p.row = 2;
    p.itemRender = [] { return std::make_unique<CommonCell>(); };
    reward_grid_->CreateCells(p);
    const Rect& r = ph->second;
    // Centres the 3 by 2 block on the placeholder. With cells 80 wide and a placeholder at x 10
    // with width 300, the left edge is 10 + 150 - 120 = 40.
    reward_grid_->AddTo(root, r.origin.x + r.size.width / 2 - p.col * p.w / 2, r.origin.y + r.size.height / 2 - p.row * p.h / 2, 20);
  }
  power_bar_ = DigitBar(*this, "ph_power_num", "gold_shield_z_", kPowerSpace, 1);
  gold_bar_ = DigitBar(*this, "ph_gold_num", "gold_shield_c_", kGoldSpace, kGoldScale);
  // Comes after the grid and the bars, since OnSelect skips those that do not exist yet.
  FillList();
  if (Node* btn = GetWidget("btn_enter")) XUI::AddClickEventListener(btn, [this] { OnClickEnter(); }, true);
}

void GodShieldView::ShowIndexCallBack(int) { FillList(); }

void GodShieldView::OnFlush(const XuiFlushParam&, int) { FillList(); }

void GodShieldView::FillList() {
  if (!list_) return;
  std::vector<ViewValue> rows;
  for (const GodShieldFbRow& r : GodShieldData::GetGodShieldCfg()) rows.push_back(ViewValue::Object(r));
  list_->SetDataList(std::move(rows));
  // Selecting after the new data is set keeps the player's row through a refresh, such as the
  // flush a ticket change causes.
  list_->SelectIndex(godShield_index);
}

void GodShieldView::OnSelect(BaseRender* cell, int index) {
  if (!cell || !cell->HasData() || !IsLoaded()) return;
  const GodShieldFbRow* row = cell->GetData().AsObject<GodShieldFbRow>();
  if (!row) return;
  // The table is shared and immutable: the row stays valid while the table is held.
  const auto& rows = GodShieldData::GetGodShieldCfg();
  // List positions count from 1 and the table from 0, so index 2 reads rows[1]. An index outside
  // the table clears select_cfg_, which turns the enter click off, and leaves godShield_index as
  // it was.
  select_cfg_ = index >= 1 && static_cast<size_t>(index) <= rows.size() ? &rows[index - 1] : nullptr;
  if (!select_cfg_) return;
  godShield_index = index;
  const std::string i = std::to_string(index);

  if (reward_grid_) {
    std::vector<ViewValue> cells;
    for (const AwardItemCell& a : row->showAwards) cells.push_back(ViewValue::Object(a));
    reward_grid_->SetDataList(cells);
  }
  auto load = [this](const char* name, const std::string& path) {
    if (auto* img = dynamic_cast<ImageView*>(GetWidget(name))) img->loadTexture(path);
  };
  load("img_consume_ticket", Shield("consume_ticket_0" + i));
  load("img_drop", Shield("drop_0" + i));
  load("img_super_shield", Shield("super_shield_0" + i));
  load("img_shield_bg", PaintingOf(row->fubenId));

  // Stays 0 when the table, the dungeon's entry or its recommended power is missing, so the bar
  // does not keep the number of the row shown before.
  int64_t power = 0;
  if (const auto table = SimpleFbCommConfig.get())
    if (auto it = table->find(row->fubenId); it != table->end()) power = it->second.recommendPower.value_or(0);
  if (power_bar_) power_bar_->SetNumber(power);
  if (gold_bar_) gold_bar_->SetNumber(row->ticketsNeedYb.value_or(0));
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_fuben_name")))
    l->setString(Language::Instance ? Language::Instance->TextAt({"GodShield", "FubenName", int64_t{index}}) : std::string());
  XUI::SetButtonEffect(GetWidget("btn_enter"), GodShieldData::HasTickets(*row));
}

void GodShieldView::OnClickEnter() {
  if (!select_cfg_) return;
  const GodShieldFbRow& row = *select_cfg_;
  // The check only raises the offer and returns nothing; the request goes out whatever it finds.
  TicketCheck(row);
  FubenCtrl::EnterFubenReq(row.fubenId);
}

void GodShieldView::TicketCheck(const GodShieldFbRow& row) {
  if (GodShieldData::HasTickets(row)) return;
  std::string target;
  // The first-recharge state is 0 until the server says otherwise: the offer counts as open.
  const bool first_open = !ChargeFirstCtrl::Instance || ChargeFirstCtrl::Instance->GetData().GetFirstChargeIconOpen();
  // The first recharge goes before the daily one. When neither is open, target stays empty and no
  // alert appears.
  if (first_open) target = ViewName::ChargeFirst;
  else if (ChargeEveryDayCtrl::Instance && ChargeEveryDayCtrl::Instance->IsEveryDayChargeOpen()) target = ViewName::ChargeEveryDay;
  if (target.empty()) return;
  // Made on first need and then reused, so the text and the OK action are set anew on each call.
  if (!alert_) alert_ = std::make_unique<Alert>();
  const ItemConfigRecord* item = ItemData::Config(GodShieldData::TicketId(row));
  alert_->SetLableString(Language::Instance ? Language::Instance->Format("GodShield", "NotEnough", item ? item->name : std::string())
                                            : std::string());
  alert_->SetOkString(Text("tipsDesc"));
  alert_->SetShowCancelBtn(false);
  // Captures target by value: the click comes after this function has returned and its local
  // string is gone.
  alert_->SetOkFunc([target] {
    if (ViewManager::Instance) ViewManager::Instance->Open(target);
  });
  alert_->Open();
}

void GodShieldView::ReleaseCallBack() {
  list_.reset();
  reward_grid_.reset();
  power_bar_.reset();
  gold_bar_.reset();
  alert_.reset();
  select_cfg_ = nullptr;
  godShield_index = 1;
}
