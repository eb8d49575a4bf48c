// The recharge gift tab of the daily recharge window: the twelve grades of CumulativeChargeCfg as
// cards in a horizontal strip between two arrows. The arrows move the selected grade one step;
// their dots tell of claimable grades before the selected one (left) or more than two places
// after it (right).
#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "config/server/common_def.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_everyday/charge_every_day_view.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "runtime/ui/xui_child.h"

namespace {

constexpr int kGiftListZ = 10;
constexpr int kCardZ = 5;
// The card's amount: digits 1 px closer than the images' own spacing.
constexpr float kGiftNumSpace = -1;
constexpr float kGiftNumFont = 30;
// Grades 6 and up share the last background.
constexpr int kLastCardBg = 5;

ChargeEveryDayData* GiftModel() {
  return ChargeEveryDayCtrl::Instance ? ChargeEveryDayCtrl::Instance->data.get() : nullptr;
}

Rect GiftPlace(const XuiPhList& ph, const char* name, Rect def) {
  auto at = ph.find(name);
  return at != ph.end() ? at->second : def;
}

// The role's profession; 1 while the role's data is not there.
int GiftRoleProf() {
  if (RoleData::Instance) return static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  return 1;
}

std::string DigitRoot(const std::string& prefix_path) {
  std::string root = prefix_path;
  if (root.ends_with(".png")) root.resize(root.size() - 4);
  return root;
}

}  // namespace

// ---- RechargeGiftItemRender ----

RechargeGiftItemRender::RechargeGiftItemRender() = default;
RechargeGiftItemRender::~RechargeGiftItemRender() = default;

void RechargeGiftItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  // Six cells, 3 x 2, sized to fill their place and centred on it.
  const Rect awards = GiftPlace(ph_list, "ph_awards", Rect(9, 124, 192, 150));
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kCols * kRows;
  p.col = kCols;
  p.row = kRows;
  p.w = std::min(awards.size.width / kCols, awards.size.height / kRows);
  p.h = p.w;
  p.itemRender = [] { return std::make_unique<ChargeEveryDayGridCell>(); };
  grid_->CreateCells(p);
  grid_->AddTo(view, awards.origin.x + (awards.size.width - p.col * p.w) / 2,
               awards.origin.y + (awards.size.height - p.row * p.h) / 2, kCardZ);

  const Rect num = GiftPlace(ph_list, "ph_num", Rect(55, 284, 100, 40));
  num_ = std::make_unique<NumberBar>();
  num_->SetRootPath(DigitRoot(ResPath::GetUINumber("rg_num_")));
  num_->SetSpace(kGiftNumSpace);
  num_->SetGravity(1);
  num_->SetFontSize(kGiftNumFont);
  if (std::unique_ptr<Node> n = num_->TakeView()) {
    n->setPosition(num.origin.x + num.size.width / 2, num.origin.y + num.size.height / 2);
    view->addChild(std::move(n), kCardZ);
  }
  XUI::AddClickEventListener(XUI::Child<Node>(node_t_list, "btn_get"), [this] { OnClickGet(); }, true);
}

void RechargeGiftItemRender::OnFlush() {
  const auto* row = data_.AsObject<CumulativeChargeRow>();
  const ChargeEveryDayData* m = GiftModel();
  if (!row) return;

  // The rows for every profession and those of the role's own, in table order.
  const int prof = GiftRoleProf();
  std::vector<AwardEntry> mine;
  for (const AwardEntry& a : row->awards)
    if (a.IsForJob(prof)) mine.push_back(a);
  if (grid_) {
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(mine, true, true, false))
      cells.push_back(ViewValue::Object(a));
    grid_->SetDataList(cells);
  }

  if (auto* bg = XUI::Child<ImageView>(node_t_list, "img_item_bg"))
    bg->loadTexture(ResPath::GetFCharge("img_item_bg" + std::to_string(std::clamp(row->index - 1, 0, kLastCardBg))));
  // Amounts are whole yuan: integer division drops the units below one yuan.
  if (num_) num_->SetNumber(row->needYB / RMB_TO_ZS_RATE);
  if (auto* title = XUI::Child<ImageView>(node_t_list, "img_rg"))
    title->loadTexture(ResPath::GetFCharge("img_rg" + std::to_string(row->index)));
  if (auto* des = XUI::Child<Label>(node_t_list, "label_des4")) {
    const int64_t now = (m ? m->GetVal() : 0) / RMB_TO_ZS_RATE;
    const int64_t need = row->needYB / RMB_TO_ZS_RATE;
    des->setString(FormatText("当前充值:%d/%d", now, need));
  }
  const int state = m ? m->GetGfitState(row->index) : 0;
  if (Node* get = XUI::Child<Node>(node_t_list, "btn_get")) {
    get->setVisible(state != 2);
    XUI::SetButtonEnabled(get, state == 1);
  }
  if (Node* done = XUI::Child<Node>(node_t_list, "txt_ylq")) done->setVisible(state == 2);
}

void RechargeGiftItemRender::OnClickGet() {
  const auto* row = data_.AsObject<CumulativeChargeRow>();
  const ChargeEveryDayData* m = GiftModel();
  // The button takes clicks only while the grade is claimable.
  if (!row || !m || m->GetGfitState(row->index) != 1) return;
  ChargeEveryDayCtrl::CSRechargeGiftReq(row->index);
}

// ---- the tab's routines ----

void ChargeEveryDayView::InitRGView() {
  if (!gift_list_) {
    auto at = ph_list.find("ph_gift_ary");
    LayoutRecord item;
    Node* page = RowRecord("ph_gift_item", item);
    if (page && at != ph_list.end()) {
      const Rect a = at->second;
      gift_list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Horizontal,
                                    [item] {
                                      auto r = std::make_unique<RechargeGiftItemRender>();
                                      r->SetUiConfig(item);
                                      return r;
                                    });
      gift_list_->SetItemsInterval(0);
      gift_list_->AddTo(page, kGiftListZ);
    }
  }
  selectHaoLiIndex = 1;
  refreshRGRemind();
  XUI::AddClickEventListener(GetWidget("btn_left"), [this] { OnClickBtnLeft(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_right"), [this] { OnClickBtnRight(); }, true);
}

void ChargeEveryDayView::OnFlushGiftView() {
  ChargeEveryDayData* m = GiftModel();
  if (!gift_list_ || !m) return;
  refreshRGRemind();
  std::vector<ViewValue> cards;
  if (const auto* lib = m->GetCfg())
    for (const CumulativeChargeRow& row : *lib) cards.push_back(ViewValue::Object(row));
  gift_list_->SetDataList(std::move(cards));
  // The list's numbering puts row n - 1 at the left edge: the card of grade g comes with g + 1.
  gift_list_->SetSelectItemToLeft(m->GetShowItem() + 1);
  if (view_param.IsTable() && view_param.Has("jump_index")) {
    const int64_t jump = std::min<int64_t>(view_param["jump_index"].AsInt(), gift_list_->GetCount());
    if (jump > 0) gift_list_->SetSelectItemToLeft(static_cast<int>(jump) + 1);
    // A jump applies to one fill only.
    view_param = ViewValue("");
  }
}

void ChargeEveryDayView::OnClickBtnLeft() {
  if (selectHaoLiIndex <= 1) return;
  --selectHaoLiIndex;
  if (gift_list_) {
    gift_list_->ChangeToIndex(selectHaoLiIndex);
    gift_list_->jumpToPercentHorizontalByIndex(selectHaoLiIndex);
  }
  refreshRGRemind();
}

void ChargeEveryDayView::OnClickBtnRight() {
  const ChargeEveryDayData* m = GiftModel();
  const auto* lib = m ? m->GetCfg() : nullptr;
  const int grades = lib ? static_cast<int>(lib->size()) : 0;
  if (selectHaoLiIndex >= grades) return;
  ++selectHaoLiIndex;
  if (gift_list_) {
    gift_list_->ChangeToIndex(selectHaoLiIndex);
    gift_list_->jumpToPercentHorizontalByIndex(selectHaoLiIndex);
  }
  refreshRGRemind();
}

void ChargeEveryDayView::refreshRGRemind() {
  const ChargeEveryDayData* m = GiftModel();
  if (Node* left = GetWidget("img_left_red")) left->setVisible(m && m->GetLeftRed(selectHaoLiIndex) == 1);
  if (Node* right = GetWidget("img_right_red")) right->setVisible(m && m->GetRightRed(selectHaoLiIndex) == 1);
}

void ChargeEveryDayView::ReleaseRGCallBack() {
  gift_list_.reset();
  selectHaoLiIndex = 1;
}
