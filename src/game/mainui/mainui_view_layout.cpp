// MainuiView: the layout swap between the normal and the function layout, and the three
// shields that hide parts of the HUD for dungeons and special battles.
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/mainui/mainui_view.h"
#include "runtime/view/view_manager.h"

// Works out where the skill wheel, the function icons and the chat bar rest in a given layout, for
// SetFunctionVisible to jump to and MoveTo to slide to. Of wheel and icons, the one on screen sits
// at w - r, inside the right notch offset, and the other is pushed past the right edge. With w =
// 1280, r = 40 and icons 500 wide, the normal layout gives skill_x 1240 and func_x 1780. A missing
// part counts as a width or offset of 0.
MainuiView::SwapPlace MainuiView::PlaceOf(MainuiViewType type) const {
  const float w = MainuiScreenSize().width;
  const float r = GetAdaptNotchUIOff(Config.MainUIOffDir.Right);
  const float off = mainui_skillbar ? static_cast<float>(mainui_skillbar->GetClickOff()) : 0.f;
  MainuiMultiLayout* func = mainui_iconbar ? mainui_iconbar->func_layout() : nullptr;
  const float fw = func ? func->getContentSize().width : 0.f;
  const float cx = w / 2 - MainuiChat::width / 2 - kChatSideGap;
  if (type == MainuiViewType::NORMAL_VIEW) return {w - r, w + fw, cx, kChatNormalY};
  return {w + off, w - r, cx, kChatFunctionY};
}

// Puts the parts at a layout's resting places at once, without a slide. Both swapping methods also
// call it first, so that MoveTo starts from exact resting places.
void MainuiView::SetFunctionVisible(bool show_function) {
  if (!IsBuilt()) return;
  const MainuiViewType type = show_function ? MainuiViewType::FUNCTION_VIEW : MainuiViewType::NORMAL_VIEW;
  const SwapPlace at = PlaceOf(type);
  if (MainuiMultiLayout* n = mainui_skillbar ? mainui_skillbar->GetNeedAnimUiLayout() : nullptr) n->setPositionX(at.skill_x);
  if (MainuiMultiLayout* n = mainui_iconbar ? mainui_iconbar->GetNeedAnimUiLayout() : nullptr) n->setPositionX(at.func_x);
  // Only y is set because chat_x is the same in both layouts; the bar differs in y alone, 8 or
  // -292.
  if (MainuiMultiLayout* n = mainui_chat ? mainui_chat->GetNeedAnimUiLayout() : nullptr) n->setPositionY(at.chat_y);
  cur_view_type = type;
}

void MainuiView::MoveTo(MainuiViewType type) {
  const SwapPlace at = PlaceOf(type);
  if (MainuiMultiLayout* n = mainui_skillbar ? mainui_skillbar->GetNeedAnimUiLayout() : nullptr)
    n->MoveTo(kSwapTime, at.skill_x, n->getPositionY());
  if (MainuiMultiLayout* n = mainui_iconbar ? mainui_iconbar->GetNeedAnimUiLayout() : nullptr)
    n->MoveTo(kSwapTime, at.func_x, n->getPositionY());
  if (MainuiMultiLayout* n = mainui_chat ? mainui_chat->GetNeedAnimUiLayout() : nullptr)
    n->MoveTo(kSwapTime, at.chat_x, at.chat_y);
  // Set when the slide starts, not when it ends: for the next kSwapTime seconds it already names
  // the layout being moved to.
  cur_view_type = type;
}

// Copies cur_view_type into IsMoveType after the slide time, so GetLayoutCurTypeMove reports a
// swap only once its slide is over. The value is read when the timer fires, and the single timer
// member means that a swap begun during a slide replaces the pending copy.
void MainuiView::RecordMoveType() {
  moveDelayTimer.Reset();
  if (!GlobalTimerQuest::Instance) return;
  moveDelayTimer = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { IsMoveType = cur_view_type; }, kSwapTime));
}

// Toggles the layout. As cur_view_type already names the target of a running slide, a second click
// in mid-slide first completes that slide and then goes back the other way.
void MainuiView::OnClickChangeMainuiView() {
  if (!IsBuilt()) return;
  // A move still running is stopped with its nodes at their end places.
  SetFunctionVisible(cur_view_type == MainuiViewType::FUNCTION_VIEW);
  SetHideChatBtn();
  MoveTo(cur_view_type == MainuiViewType::FUNCTION_VIEW ? MainuiViewType::NORMAL_VIEW : MainuiViewType::FUNCTION_VIEW);
  RecordMoveType();
}

// One-way counterpart of the toggle: it does nothing when the normal layout is current or already
// being moved to, so callers need not check first.
void MainuiView::ShowMainuiNormalView() {
  if (!IsBuilt() || cur_view_type == MainuiViewType::NORMAL_VIEW) return;
  SetFunctionVisible(true);
  MoveTo(MainuiViewType::NORMAL_VIEW);
  RecordMoveType();
}

void MainuiView::SetHideChatBtn() {
  if (!mainui_chat) return;
  mainui_chat->SetHideTipsGroup();
  mainui_chat->SetRecordVisible(false);
}

// Walks the listed keys of Config.LeftView, turns each into a window name through the ViewId text
// table and hides the tracker at the first one open. Without a language table or a view manager no
// window counts as open, and the tracker shows.
void MainuiView::SetFubenShieldVisible() {
  if (!mainui_task) return;
  bool visible = true;
  for (const auto& [key, listed] : Config.LeftView) {
    if (!listed) continue;
    const std::string name = Language::Instance ? Language::Instance->Text("ViewId", key) : std::string();
    if (name.empty()) continue;  // a key with no window of its own
    if (ViewManager::Instance && ViewManager::Instance->IsOpen(name)) {
      visible = false;
      break;
    }
  }
  mainui_task->SetFubenShieldVisible(visible);
}

// Hiding enters the simplified state and returns to the normal layout; showing only leaves the
// simplified state. The simplify button and the three parts below follow is_visible both ways,
// while the task part is called here only when hiding.
void MainuiView::SetFubenShieldVisibleTwo(bool is_visible) {
  if (!IsBuilt()) return;
  if (!is_visible) {
    EnterSimplified();
    if (mainui_task) mainui_task->SetFubenShieldVisibleTwo(false);
    ShowMainuiNormalView();
  } else {
    LeaveSimplified();
  }
  if (Node* b = jingjian_btn.get()) b->setVisible(is_visible);
  if (mainui_skillbar) mainui_skillbar->SetFubenShieldVisibleTwo(is_visible);
  if (mainui_iconbar) mainui_iconbar->SetFubenShieldVisibleTwo(is_visible);
  if (mainui_headbar) mainui_headbar->SetFubenShieldVisibleTwo(is_visible);
}

void MainuiView::SetFubenShieldVisibleThree(bool is_visible) {
  if (!IsBuilt()) return;
  if (mainui_iconbar) {
    mainui_iconbar->SetFubenShieldVisible(is_visible);
    mainui_iconbar->OnSetIconVisible(is_visible);
  }
  if (Node* b = jingjian_btn.get()) b->setVisible(is_visible);
  if (mainui_chat) mainui_chat->SetFubenShieldVisibleThree(is_visible);
  if (mainui_iconbar) mainui_iconbar->SetFubenShieldVisibleThree(is_visible);
  if (mainui_headbar) mainui_headbar->SetFubenShieldVisibleThree(is_visible);
  // The layout test matters because the call is a toggle: from the normal layout it would bring
  // the function icons on screen just as they should be hidden.
  if (!is_visible && cur_view_type == MainuiViewType::FUNCTION_VIEW) {
    OnClickChangeMainuiView();
  } else if (is_visible && mainui_task) {
    mainui_task->OnClickTask();
  }
}

void MainuiView::SetMapLayoutVisble(bool is_visible) {
  if (mainui_iconbar) mainui_iconbar->SetMapLayoutVisble(is_visible);
}

void MainuiView::setFreePanelHide(bool is_visible) {
  if (mainui_iconbar) mainui_iconbar->SetFreePanelVisible(is_visible);
}

void MainuiView::CloseTipsView() {
  if (mainui_chat) mainui_chat->CloseTipsView();
}
