/*
 * Sets up a small tappable panel when its layout first loads: it is placed from the screen size,
 * given an endless animation and wired to open the activity window. Opening and closing only play
 * a sound, so the panel looks the same each time it is shown.
 */
#include "game/activity/activity_open_remind_view.h"

#include "game/activity/activity_ctrl.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

ActivityOpenRemindView::ActivityOpenRemindView() : XuiBaseView(ViewName::ActOpenRemind) {
  config_tab = {{kLayoutName, kLayoutIndex, {0}}};
  zorder = -1;
  can_penetrate = true;
}

ActivityOpenRemindView::~ActivityOpenRemindView() { DeleteMe(); }

void ActivityOpenRemindView::LoadCallBack(int /*index*/, int loaded_times) {
  // Setup belongs to the first load only; running it again would add a second sprite to the panel.
  if (loaded_times != 1) return;
  Node* panel = GetWidget("layout_act_remind");
  if (!panel || !panel->getParent()) return;
  const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
  panel->setAnchorPoint({0, 1});
  // With the 1136 x 640 fallback the corner lands at (878, 510), y counting upward. The conversion
  // is needed because setPosition takes the parent's coordinates, not the screen's.
  panel->setPosition(panel->getParent()->convertToNodeSpace(Vec2(screen.width - kFromRight, screen.height - kFromTop)));
  if (auto* text = dynamic_cast<Label*>(GetWidget("lbl_remind_content"))) {
    // Left-aligned and as large as its text: no box of its own.
    text->setHorizontalAlignment(TextHAlign::Left);
    text->setDimensions(0, 0);
  }
  const AnimRes eff = ResPath::GetEffectAnimPath(kEffect);
  auto sprite = XUI::CreateAnimateSprite(eff.path, eff.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
  const Size s = panel->getContentSize();
  sprite->setPosition(s.width / 2, s.height / 2);
  sprite->setScale(kEffectScale);
  sprite->setName("act_remind_effect");
  panel->addChild(std::move(sprite), 2);
  XUI::AddClickEventListener(panel, [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Activity);
  });
}

void ActivityOpenRemindView::OpenCallBack() { PlayOpenCloseSound(); }

void ActivityOpenRemindView::CloseCallBack() { PlayOpenCloseSound(); }
