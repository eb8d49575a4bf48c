#pragma once
// A tap in the middle of a node through the stage's touch dispatch, as a finger gives it: the
// world tests press the real widgets, so a node that does not take touches shows as a failure.
#include <gtest/gtest.h>

#include "platform/scene/director.h"

inline void Tap(Node* node) {
  ASSERT_NE(node, nullptr);
  const Size s = node->getContentSize();
  const Vec2 at = node->convertToWorldSpace({s.width / 2, s.height / 2});
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Began, 0, at);
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Ended, 0, at);
}
