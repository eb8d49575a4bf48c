#include "game/mainui/mainui_skill_bar.h"

#include "config/core/config_global.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/ui/xui.h"

MainuiSkillBar::MainuiSkillBar(MainuiView* view) : view_(view) {}

MainuiSkillBar::~MainuiSkillBar() {
  for (MainuiMultiLayout* m : {common_layout_.get(), mt_layout_skill_.get(), shelter_layout_.get()})
    if (m) m->removeFromParent();
}

void MainuiSkillBar::Init(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  // Both layers are points at the screen's lower right: size 0, anchored at that corner, so
  // every place inside is an offset from it.
  mt_layout_skill_ = MainuiMultiLayout::CreateMultiLayout(screen.width, kMainY, {1, 0}, {0, 0}, &root, kMainZ);
  shelter_layout_ = MainuiMultiLayout::CreateMultiLayout(screen.width, kSecondY, {1, 0}, {0, 0}, &root, kSecondZ);
  common_layout_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {1, 0}, {kCommonCellSize, kCommonCellSize},
                                                         mt_layout_skill_.get());
  if (Layout* tex = common_layout_->TextureLayout()) {
    auto img = XUI::CreateImageView(kCommonCellSize, 0, ResPath::GetMainui("img_0019"));
    img->setAnchorPoint({1, 0});
    tex->addChild(std::move(img));
  }
  if (Layout* tex = mt_layout_skill_->TextureLayout()) {
    auto btn = XUI::CreateImageView(0, 282, ResPath::GetMainui("img_0016"), true);
    auto_fight_btn_ = tex->addChild(std::move(btn), 100);
    XUI::AddClickEventListener(auto_fight_btn_.get(), [this] { OnClickAutoFight(); });
  }
  if (MainuiData::Instance) MainuiData::Instance->SetAutoFightType(GuajiType::HalfAuto);
  RefreshAdaptNotchPos(true);
}

void MainuiSkillBar::RefreshAdaptNotchPos(bool is_normal_view) {
  const float w = MainuiScreenSize().width;
  const float x = is_normal_view ? w - GetAdaptNotchUIOff(Config.MainUIOffDir.Right) : w + GetClickOff();
  if (mt_layout_skill_) mt_layout_skill_->setPositionX(x);
  if (shelter_layout_) shelter_layout_->setPositionX(x);
}

MainuiMultiLayout* MainuiSkillBar::GetNeedAnimUiLayout() {
  if (mt_layout_skill_) mt_layout_skill_->stopAllActions();
  return mt_layout_skill_.get();
}

void MainuiSkillBar::SetVisible(bool visible) {
  if (mt_layout_skill_) mt_layout_skill_->setVisible(visible);
}

void MainuiSkillBar::SetSkillOtherBar(bool visible) {
  if (shelter_layout_) shelter_layout_->setVisible(visible);
}

std::pair<Node*, bool> MainuiSkillBar::OnGetUiNode(const std::string& node_name) {
  Node* n = nullptr;
  if (node_name == "AutoFightBtn") n = auto_fight_btn_.get();
  else if (node_name == "SkillIcon" && common_layout_) n = common_layout_->TextureLayout();
  return {n, n != nullptr};
}
