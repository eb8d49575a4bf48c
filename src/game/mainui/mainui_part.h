#pragma once
// The HUD part contract. The root HUD view makes each part with its constructor (the view as
// the only argument), calls Init with the root layer node at once, keeps the parts in creation
// order and drives them through the operations below; an operation a part has no use for keeps
// the default, which does nothing. Deleting a part (the view does it in list order) releases
// its nodes, timers and bindings.
//
// A part builds its widgets in layer nodes made under the root (MainuiMultiLayout), so its
// pictures, labels and effects fall into the HUD's three layers.
#include "platform/scene/geometry.h"

class MainuiMultiLayout;
class MainuiView;

class MainuiPart {
 public:
  MainuiPart() = default;
  MainuiPart(const MainuiPart&) = delete;
  MainuiPart& operator=(const MainuiPart&) = delete;
  virtual ~MainuiPart() = default;

  virtual void Init(MainuiMultiLayout& root) = 0;
  // Entering the simplified state (the view always passes true): record what is about to be
  // hidden, then hide the optional elements.
  virtual void SimplifyMode(bool /*is_record*/) {}
  // Leaving it: give the hidden elements back the visibility recorded.
  virtual void ResetShowState() {}
  // A menu show (true) or hide (false) starts; PLAY_TIME later it completes.
  virtual void ChangeShowState(bool /*show_menu*/) {}
  virtual void ChangeShowStateComoplete(bool /*show_menu*/) {}
  // After every scene change: the scene's force-hide entry.
  virtual void SetForceHideView(bool /*hide*/) {}
  // Re-place the nodes by the notch offsets; a part that moves with the layout swap places
  // itself for the layout given.
  virtual void RefreshAdaptNotchPos(bool /*is_normal_view*/) {}
};

// The screen size the HUD lays itself out on.
Size MainuiScreenSize();
