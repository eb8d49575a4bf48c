/*
 * Lists the shop rows in a grid and turns a tap on a row's button into a purchase request. Fill
 * wraps the rows from FubenData, the grid gives them to BabyShopItemRender, and OnFlush draws the
 * item, name, price and lock. The lock is worked out from the pasture level at the moment of the
 * flush, so a change of level shows only after another one.
 */
#include "game/fuben/fuben_view/baby_home_shop_view.h"

#include <string>
#include <utility>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kLockScale = 0.8f;
}  // namespace

Node* BabyShopItemRender::GetWidget(const char* name) const {
  const std::string n(name);
  if (n == "img_stone_lock") return lock_.get();
  if (n == "lbl_opt_name") return name_.get();
  if (n == "rich_consume_num") return price_.get();
  if (n == "btn_opt") return button_.get();
  return nullptr;
}

void BabyShopItemRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  // The cell is centred vertically at the left; the texts and the button share the column to its
  // right.
  const float cell_x = 6, cell_y = (s.height - BaseCell::kSize) / 2;
  Node* holder = v->addChild(XUI::CreateLayout(cell_x, cell_y, BaseCell::kSize, BaseCell::kSize));
  cell_ = std::make_unique<BaseCell>();
  cell_->AddTo(holder);
  cell_->Flush();
  auto lock = XUI::CreateImageView(cell_x + BaseCell::kSize / 2, cell_y + BaseCell::kSize / 2, ResPath::GetFCommon("img_stone_lock"));
  lock->setScale(kLockScale);
  lock->setVisible(false);
  // The higher z order draws the lock over the item cell, whose centre it shares.
  lock_ = v->addChild(std::move(lock), 5);
  // Leaves 6 between cell and text and 4 at the right edge. For example, a row 240 wide with a
  // cell of 80 gives x = 92 and w = 144.
  const float x = cell_x + BaseCell::kSize + 6, w = s.width - x - 4;
  name_ = v->addChild(XUI::CreateText(x, s.height - 34, w, 24, TextHAlign::Left, "", 16), 1);
  auto price = XUI::CreateRichText(x, s.height / 2 - 12, w, 24);
  price->setAnchorPoint({0.5f, 0});
  price->setPositionX(x + w / 2);
  price_ = v->addChild(std::move(price), 1);
  button_ = v->addChild(XUI::CreateButton(x, 6, w, 34, "", "res/xui/common/btn_common.png"), 1);
  XUI::AddClickEventListener(button_.get(), [this] { OnClickOpt(); }, true);
}

void BabyShopItemRender::OnFlush() {
  const BabyShopRow* row = data_.AsObject<BabyShopRow>();
  if (!row) return;
  if (cell_) {
    // Clearing on an unknown item id keeps a row from showing the item it held before.
    if (ItemData::Config(row->item_id)) cell_->SetData(AwardItemCell{row->item_id, 1});
    else cell_->ClearData();
  }
  BossLeft::SetLabel(name_.get(), BossLeft::ListEntry("Fuben", "BabyShopOptName", static_cast<size_t>(row->shopType)));
  // The language text receives the currency type first and the amount second, so its placeholders
  // must keep that order.
  BossLeft::SetRich(price_.get(), BossLeft::Format("Fuben", "BabyConsTip", row->consumeType, row->consumeNum));
  const int pasture = FubenData::Instance ? FubenData::Instance->GetBabyPastureLevel() : 0;
  // A needFieldLv of 0 means no requirement. With 3 required, pasture level 2 shows the lock and
  // level 3 hides it; without FubenData the level counts as 0.
  BossLeft::SetShown(lock_.get(), row->needFieldLv > 0 && pasture < row->needFieldLv);
}

void BabyShopItemRender::OnClickOpt() {
  // The request names the row by shop type and index, not by item id, so both must match the
  // server's table.
  if (const BabyShopRow* row = data_.AsObject<BabyShopRow>()) FubenCtrl::SendReqBabyHomeOperate(1, row->shopType, row->shopIndex);
}

BabyHomeShopView::BabyHomeShopView() : XuiBaseView(ViewName::BabyHomeShopView) {
  texture_path_list = {"res/xui/title.png"};
  config_tab = {{"fuben_world_boss_rank", 5, {0}}};
  def_index = 1;
  is_any_click_close = true;
}

BabyHomeShopView::~BabyHomeShopView() { DeleteMe(); }

void BabyHomeShopView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  Node* area = GetWidget("layout_baby_shop");
  auto ph = ph_list.find("ph_shop_list");
  if (area && ph != ph_list.end()) {
    LayoutRecord row;
    row.kind = "layout";
    // The height is fixed by the class; only the width comes from the layout's item placeholder,
    // when there is one.
    row.h = kRowHeight;
    if (auto it = ph_list.find("ph_shop_item"); it != ph_list.end()) row.w = it->second.size.width;
    const Rect& r = ph->second;
    grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kColumns,
                               [] { return std::make_unique<BabyShopItemRender>(); }, &row);
    grid_->AddTo(area, 10);
  }
  Fill();
}

void BabyHomeShopView::OpenCallBack() { Fill(); }

void BabyHomeShopView::OnFlush(const XuiFlushParam&, int) { Fill(); }

void BabyHomeShopView::Fill() {
  // There is no grid before the first load or after release, or when the layout lacks the area or
  // the list placeholder.
  if (!grid_) return;
  std::vector<ViewValue> rows;
  for (const BabyShopRow& r : FubenData::GetBabyShopDataList()) rows.push_back(ViewValue::Object(r));
  grid_->SetDataList(std::move(rows));
  // Must follow SetDataList, so that the jump applies to the new rows and not to the old ones.
  grid_->JumpToTop();
}

void BabyHomeShopView::ReleaseCallBack() { grid_.reset(); }
