#pragma once
// NumKeypad: the number pad dialog. It floats above the windows (the UI's upper group), shows
// the number typed so far and calls back with the confirmed number. Typing starts over from
// the start text; a value above the maximum is held at the maximum and one below 0 counts as 0
// (the pad has no minus key, but a start text may be anything).
//
//   NumKeypad pad; pad.SetOkCallBack([](int64_t n) { ... }); pad.SetMaxValue(99); pad.SetText(0); pad.Open();
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/node.h"

class NumKeypad {
 public:
  static constexpr int kMaxDigits = 12;
  using OkFn = std::function<void(int64_t number)>;

  NumKeypad() = default;
  NumKeypad(const NumKeypad&) = delete;
  NumKeypad& operator=(const NumKeypad&) = delete;
  ~NumKeypad();

  void SetOkCallBack(OkFn fn) { ok_ = std::move(fn); }
  void SetText(int64_t start);
  void SetMaxValue(std::optional<int64_t> max) { max_ = max; }
  void Open();
  void Close();
  bool IsOpen() const { return root_.get() != nullptr; }

  // The keys, as a tap on them acts: a digit, the delete key and OK.
  void PressDigit(int digit);
  void PressDelete();
  void PressOk();
  const std::string& GetShownText() const { return text_; }
  Node* GetView() const { return root_.get(); }

 private:
  int64_t Value() const;
  void Redraw();

  OkFn ok_;
  std::optional<int64_t> max_;
  std::string text_ = "0";
  bool fresh_ = true;  // the next digit replaces the start text
  NodeRef root_;
  NodeRef label_;
};
