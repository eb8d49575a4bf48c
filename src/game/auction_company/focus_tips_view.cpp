// The watch pop-up: a new listing that matches the player's watch setting, shown while the
// auction window is closed; go-now opens the world market, where the listing stands.
#include "base/log.h"
#include "game/auction_company/auction_company_dialogs.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/xui.h"

FocusTipsView::FocusTipsView() : XuiBaseView(ViewName::FocusTipsView) {
  texture_path_list = {"res/xui/auction_company.png"};
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"auction_company_ui_cfg", 6, {0}}};
}
// Called here and not left to the base destructor, because virtual calls made from there would no
// longer reach this class's overrides.
FocusTipsView::~FocusTipsView() { DeleteMe(); }

void FocusTipsView::LoadCallBack(int, int loaded_times) {
  // Later loads skip the setup, which would otherwise create the cell again and add the click
  // listeners a second time.
  if (loaded_times != 1) return;
  Node* panel = GetWidget("layout_focus_tips");
  // The cell needs both the panel and its placeholder. If either is absent cell_ stays null, and
  // OnFlush still fills in the name.
  if (auto ph = ph_list.find("ph_cell"); panel && ph != ph_list.end()) {
    cell_ = std::make_unique<BaseCell>();
    cell_->SetIsShowTips(false);
    cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell_->AddTo(panel, 10);
  }
  for (const char* n : {"txt_name", "txt_tips"})
    if (auto* l = dynamic_cast<Label*>(GetWidget(n))) l->setHorizontalAlignment(TextHAlign::Center);
  if (auto* bg = dynamic_cast<Widget*>(GetWidget("img_bg"))) bg->setTouchEnabled(true);
  XUI::AddClickEventListener(GetWidget("btn_ljqw"), [this] { OnClickGoNow(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_close"), [this] { Close(); });
}

void FocusTipsView::ReleaseCallBack() { cell_.reset(); }

void FocusTipsView::OnFlush(const XuiFlushParam& param_t, int) {
  auto it = param_t.find("all");
  if (it == param_t.end()) return;
  // A flood of watch messages in one frame comes here once, with the newest record.
  if (const ConsignItem* rec = it->second["record"].AsObject<ConsignItem>()) data = *rec;
  const ItemConfigRecord* cfg = data ? ItemData::Config(data->item.item_id) : nullptr;
  // Covers two cases: no record received so far, which returns silently, and an item without a
  // config, which is logged. In both, the cell and the name keep what they showed before.
  if (!cfg) {
    if (data) DebugLog("[FocusTipsView] SCConsignGuanZhuItem: item ", data->item.item_id, " has no config");
    return;
  }
  if (cell_) cell_->SetData(data->item);
  if (auto* name = dynamic_cast<Label*>(GetWidget("txt_name"))) {
    name->setString(cfg->name);
    const C3b c = Str2C3b(cfg->color);
    // The configured colour has three channels, so full opacity is added here.
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
}

// Without a controller there is no window to open, but the pop-up still closes.
void FocusTipsView::OnClickGoNow() {
  if (AuctionCompanyCtrl::Instance) AuctionCompanyCtrl::Instance->OpenView();
  Close();
}
