/*
 * Shows a notice with a picture and a text, then closes it by a tap or a timer. SetData stores the
 * tip, opens the window and starts the timer afresh; loading, flushing and SetData itself all lead
 * to Draw, which reads tip_. Confirm is the common end of tap and timer: it looks for the HUD node
 * named in the tip, starts the flight if there is one and closes. The timer is cancelled on every
 * way out, because its function points back to the window.
 */
#include "game/func_open_preview/func_open_tips_view.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/view/view_manager.h"

FuncOpenTipsView::FuncOpenTipsView() : XuiBaseView(ViewName::FuncOpenTips) {
  texture_path_list = {"res/xui/f_guide.png", "res/xui/skill.png"};
  config_tab = {{kLayoutName, 3, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

FuncOpenTipsView::~FuncOpenTipsView() {
  GlobalTimerQuest::CancelQuest(confirm_timer_);
  DeleteMe();
}

// The tip is stored before Open, since loading the layout draws from it.
void FuncOpenTipsView::SetData(const FuncOpenTipData& tip) {
  tip_ = tip;
  Open();
  // The icon and the text are drawn again also when the layout is still loaded from before.
  if (IsLoaded()) Draw();
  // Every new tip gets its full time; the timer left from the tip before would close this one
  // early.
  GlobalTimerQuest::CancelQuest(confirm_timer_);
  confirm_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Confirm(); }, kAutoConfirm);
}

void FuncOpenTipsView::LoadCallBack(int, int loaded_times) {
  // The layer is added on the first load alone, while the drawing below is repeated for each load.
  if (loaded_times == 1 && GetRootNode()) {
    auto layer = Layout::create();
    const Size screen(std::max(GlobalData::screen_w, 2000.f), std::max(GlobalData::screen_h, 2000.f));
    layer->setContentSize(screen);
    layer->setAnchorPoint({0.5f, 0.5f});
    const Size own = GetRootNode()->getContentSize();
    layer->setPosition({own.width / 2, own.height / 2});
    layer->setTouchEnabled(true);
    layer->setName("layout_touch_all");
    // The layer lies above the panels and covers at least 2000 by 2000 units around the window's
    // centre, so a tap beside the notice confirms as well.
    layer->addClickEventListener([this](::Widget*) { Confirm(); });
    GetRootNode()->addChild(std::move(layer), 1000);
  }
  Draw();
}

void FuncOpenTipsView::Draw() {
  if (auto* icon = dynamic_cast<ImageView*>(GetWidget("img_tips_icon"))) icon->loadTexture(tip_.icon);
  if (auto* close = dynamic_cast<Label*>(GetWidget("lbl_close"))) {
    close->setString(Language::Instance ? Language::Instance->Text("Guide", "Close") : "");
    const C3b c = COLOR3B.COLOR_FFFBF3;
    close->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  if (auto* desc = dynamic_cast<RichText*>(GetWidget("rich_tips_desc"))) {
    std::string text = tip_.sDesc;
    // The tip's own text wins; the skill sentence built from sName is used just when sDesc is
    // empty.
    if (text.empty() && Language::Instance) text = Language::Instance->Format("Guide", "GetOneSkill", tip_.sName);
    const C4b c = COLOR4B.COLOR_FFBE5C;
    // The rich text takes three channels, so the table colour's alpha is left out.
    RichTextUtil::ParseRichText(desc, text, 18, Color3B{c.r, c.g, c.b});
  }
}

void FuncOpenTipsView::OpenCallBack() { PlayOpenCloseSound(); }

void FuncOpenTipsView::OnFlush(const XuiFlushParam&, int) { Draw(); }

void FuncOpenTipsView::Confirm() {
  GlobalTimerQuest::CancelQuest(confirm_timer_);
  confirm_timer_ = 0;
  if (!IsOpen()) return;
  // The target stays null when the tip names no node or the HUD does not have it; the window then
  // closes without a flight or a report.
  Node* target = nullptr;
  if (!tip_.FlyNode.empty() && ViewManager::Instance)
    target = ViewManager::Instance->GetUiNode(ViewName::MainUi, tip_.FlyNode).first;
  if (target) {
    // The skill id moves out of the tip before the flight starts, so confirming the same tip again
    // cannot report it twice. The end function holds a copy of the number and no pointer to the
    // window, which is usually closed by the time the picture lands.
    const int skill = tip_.nSkillId;
    tip_.nSkillId = 0;
    FuncOpenPreviewCtrl::FlyImage(tip_.icon, target->convertToWorldSpace({0, 0}), [skill] {
      if (skill > 0 && SkillData::Instance) SkillData::Instance->SetSkillFlyEnd(skill);
    });
  }
  Close();
}

void FuncOpenTipsView::CloseCallBack() {
  // Also needed for a close that did not come through Confirm, as the timer would otherwise fire
  // on a closed window.
  GlobalTimerQuest::CancelQuest(confirm_timer_);
  confirm_timer_ = 0;
  PlayOpenCloseSound();
}

void FuncOpenTipsView::ReleaseCallBack() {
  GlobalTimerQuest::CancelQuest(confirm_timer_);
  confirm_timer_ = 0;
}
