/*
 * Draws one entry of the day list and decides whether its red dot shows. CreateChild builds the
 * picture, the name and a hidden dot; OnFlush then loads what belongs to the item's position and
 * asks DayRemind with the window's current page, so after a change of page the items have to be
 * flushed again.
 */
#include "game/charge_first/charge_first_render.h"

#include "game/charge_first/charge_first_ctrl.h"
#include "game/charge_first/charge_first_view.h"
#include "game/common/res_path.h"
#include "platform/scene/stand_in.h"

namespace {
// The dot's centre lies at 150 - 12 = 138 and 60 - 12 = 48; being 22 wide, it ends at 149 and 59,
// just inside the item.
constexpr float kDotInset = 12;
constexpr float kDotSize = 22;
}  // namespace

bool GearsItem::DayRemind(int page, int day) {
  if (!ChargeFirstCtrl::Instance) return false;
  const ChargeFirstData& m = ChargeFirstCtrl::Instance->GetData();
  if (page == 1) return m.GetFirstChargeStatus(day) == ChargeFirstData::kDayClaimable;
  const int gear = page - 1;
  // Every gear but 1 takes the second count here; the test below then admits gears 1 and 2 only.
  const int reached = gear == 1 ? m.GetCharge30TotalDay() : m.GetCharge98TotalDay();
  return (gear == 1 || gear == 2) && day <= reached && m.GetFirstChargeOnesStatus(gear, day) == ChargeFirstData::kGearClaimable;
}

void GearsItem::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  v->setContentSize(kSize);
  // Without art the day's pictures stand in at the item's size.
  for (int day = 1; day <= ChargeFirstData::TOTAL_DAY; ++day) {
    DeclareStandInSize(ResPath::GetCharge("charge_item_normal_" + std::to_string(day)), kSize);
    DeclareStandInSize(ResPath::GetCharge("charge_item_select_" + std::to_string(day)), kSize);
  }
  // Day 1's picture holds the place until OnFlush loads the one for the item's position.
  auto button = XUI::CreateImageView(kSize.width / 2, kSize.height / 2, ResPath::GetCharge("charge_item_normal_1"));
  button->setAnchorPoint({0.5f, 0.5f});
  button->setContentSize(kSize);
  img_button_ = v->addChild(std::move(button));
  auto name = XUI::CreateText(0, 0, kSize.width, kSize.height, TextHAlign::Center, "", 22);
  lbl_name_ = v->addChild(std::move(name), 1);
  const std::string dot_path = ResPath::GetFCommon("remind_bg_1");
  DeclareStandInSize(dot_path, Size(kDotSize, kDotSize));
  auto dot = XUI::CreateImageView(kSize.width - kDotInset, kSize.height - kDotInset, dot_path);
  dot->setAnchorPoint({0.5f, 0.5f});
  dot->setVisible(false);
  dot->setName("img_remind");
  img_remind_ = v->addChild(std::move(dot), 2);
}

void GearsItem::CreateSelectEffect() {
  // An item whose index is not above 0 takes day 1's selection picture.
  const int n = GetIndex() > 0 ? GetIndex() : 1;
  SetSelectEffectImage(ResPath::GetCharge("charge_item_select_" + std::to_string(n)));
  BaseRender::CreateSelectEffect();
}

void GearsItem::OnFlush() {
  const int day = GetIndex();
  if (auto* img = img_button_.as<ImageView>()) img->loadTexture(ResPath::GetCharge("charge_item_normal_" + std::to_string(day)));
  if (auto* name = lbl_name_.as<Label>()) name->setString(data_.AsString());
  const ChargeFirstView* window = ChargeFirstCtrl::Instance ? ChargeFirstCtrl::Instance->GetView() : nullptr;
  // Without a window the dot follows page 1.
  const int page = window ? window->gearIndx : 1;
  if (Node* dot = img_remind_.get()) dot->setVisible(DayRemind(page, day));
}
