/*
 * Draws the pack on offer from the controller's model and turns a click on the buy button into a
 * request. Loading and each flush go through the same full redraw, so no cell outlives the offer
 * it was made for.
 */
#include "game/fei_sheng_gift/fei_sheng_gift_view.h"

#include <string>

#include "game/common/common_func.h"
#include "game/common/view_def.h"
#include "game/fei_sheng_gift/fei_sheng_gift_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/common_cell.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kLayout = "charge_ui_cfg";
constexpr const char* kRoot = "layout_feisheng_gift";
constexpr float kCellSize = 80;
constexpr float kCellGap = 20;
constexpr int kCellZ = 5;

// Null while the controller does not exist; callers treat that like a used-up sequence.
FeiShengGiftData* Model() { return FeiShengGiftCtrl::Instance ? FeiShengGiftCtrl::Instance->data.get() : nullptr; }

}  // namespace

FeiShengGiftView::FeiShengGiftView() : XuiBaseView(ViewName::FeiShengGift) {
  texture_path_list = {"res/xui/f_fabao_gift.png", "res/xui/f_charge.png"};
  config_tab = {{kLayout, kLayoutIndex, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

// When the controller shuts down it has already called DeleteMe, so this is a second call and
// DeleteMe has to tolerate it.
FeiShengGiftView::~FeiShengGiftView() { DeleteMe(); }

void FeiShengGiftView::LoadCallBack(int, int) {
  XUI::AddClickEventListener(GetWidget("btn_buy"), [this] { OnClickTransmitHandler(); }, true);
  DrawOffer();
}

void FeiShengGiftView::OnFlush(const XuiFlushParam&, int) { DrawOffer(); }

void FeiShengGiftView::DrawOffer() {
  Node* root = GetWidget(kRoot);
  if (!root) return;
  // Cleared before the offer is checked, so a used-up sequence leaves both rows empty.
  upper_.clear();
  lower_.clear();
  const FeiShengGiftData* m = Model();
  const GoldGiftPackRow* row = m ? m->GetAwardConfig() : nullptr;
  if (auto* price = dynamic_cast<Label*>(GetWidget("needMoney"))) price->setString(std::to_string(row ? row->needYb : 0));
  auto ph = ph_list.find("ph_ward_feishen");
  if (!row || ph == ph_list.end()) return;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  const std::vector<CommonFunc::AwardData> awards = CommonFunc::ChangeDataListByParam(row->awards, true, true);
  // Each row is centred on the placeholder; the lower one stands a cell and a gap below the upper.
  auto lay = [&](std::vector<std::unique_ptr<BaseCell>>& cells, size_t from, size_t to, float y) {
    const float count = static_cast<float>(to - from);
    // n cells have n - 1 gaps: two cells take 2 * 80 + 20 = 180, so in a placeholder 300 wide the
    // row starts (300 - 180) / 2 = 60 from its left edge.
    const float width = count * kCellSize + (count - 1) * kCellGap;
    float x = ph->second.origin.x + (ph->second.size.width - width) / 2;
    for (size_t i = from; i < to; ++i) {
      auto cell = std::make_unique<CommonCell>();
      cell->AddTo(root, kCellZ);
      cell->SetPosition(x, y);
      cell->SetData(ViewValue::Object(awards[i]));
      cells.push_back(std::move(cell));
      x += kCellSize + kCellGap;
    }
  };
  // Five awards split into two and three; with one or two awards the lower row stays empty.
  const size_t split = std::min(awards.size(), kUpperRow);
  lay(upper_, 0, split, ph->second.origin.y);
  if (awards.size() > split) lay(lower_, split, awards.size(), ph->second.origin.y - kCellSize - kCellGap);
}

void FeiShengGiftView::OnClickTransmitHandler() {
  const FeiShengGiftData* m = Model();
  const GoldGiftPackRow* row = m ? m->GetAwardConfig() : nullptr;
  // Without role data the gold counts as 0, so a pack with a positive price leads to the store.
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  if (row && gold < row->needYb && ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_Charge);
  FeiShengGiftCtrl::SendFeiShengGiftReq();
}

void FeiShengGiftView::ReleaseCallBack() {
  upper_.clear();
  lower_.clear();
}
