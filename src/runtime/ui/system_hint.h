#pragma once
// SystemHint: short floating texts over every window (render group GRQ_UI_UP). Each text is
// rich-text markup, rises and fades, and removes itself:
//   FloatingTopRightText  near the top-right corner, 1.5 s
//   FloatingLayoutText    a text on a dark strip in the middle of the screen, 2 s
//   FloatingLabel         in the middle of the screen (the common error notice), 1.5 s
//   BroadCastText         a broadcast line on a dark strip at the top of the screen, 3 s; its
//                         text is plain (markup characters show as they are)
// At most kMaxShown texts of one kind stand at a time; a new one pushes the oldest out at once.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "base/singleton.h"
#include "platform/scene/node.h"

class SystemHint : public Singleton<SystemHint> {
 public:
  static constexpr size_t kMaxShown = 4;
  static constexpr size_t kHistory = 50;
  enum Kind { TopRight, Strip, Centre, Broadcast, kKinds };
  SystemHint();
  ~SystemHint();
  SystemHint(const SystemHint&) = delete;
  SystemHint& operator=(const SystemHint&) = delete;

  void FloatingTopRightText(const std::string& text);
  void FloatingLayoutText(const std::string& text);
  void FloatingLabel(const std::string& text);
  void BroadCastText(const std::string& text);
  // Gold just won (a recycle task's award): "<gold_name>+<amount>" at the top right; nothing for
  // an amount of 0 or less.
  void FloatingAwardYB(int64_t amount, const std::string& gold_name);
  // Texts still on screen, of every kind.
  size_t GetShownCount() const;
  // The last kHistory texts asked for with their kind, oldest first (also without a stage).
  const std::deque<std::pair<Kind, std::string>>& GetHistory() const { return history_; }

 private:
  void Show(Kind kind, const std::string& text);
  std::deque<NodeRef> shown_[kKinds];
  std::deque<std::pair<Kind, std::string>> history_;
};
