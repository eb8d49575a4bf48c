/*
 * Shows a number dialog and edits the typed number as a decimal string. Open builds the keys,
 * whose handlers call the Press methods; each edit ends in Redraw, which copies the string to the
 * label if there is one, so the text can also change while the pad is closed.
 */
#include "runtime/ui/num_keypad.h"

#include <algorithm>

#include "platform/host/game_scene.h"
#include "platform/scene/director.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kKeyW = 80, kKeyH = 56, kGap = 6;
}

NumKeypad::~NumKeypad() { Close(); }

void NumKeypad::SetText(int64_t start) {
  text_ = std::to_string(std::max<int64_t>(0, start));
  fresh_ = true;
  Redraw();
}

void NumKeypad::Open() {
  if (IsOpen() || !GameScene::Instance) return;
  // Three columns with four gaps make 264 wide; the display and four key rows with six gaps make
  // 316 high.
  const float w = 3 * kKeyW + 4 * kGap, h = 5 * kKeyH + 6 * kGap;
  auto root = XUI::CreateLayout(0, 0, w, h);
  root->setBackGroundColor(Color3B{40, 32, 24});
  root->setTouchEnabled(true);
  if (Director::Instance) {
    const Size screen = Director::Instance->GetWinSize();
    root->setPosition((screen.width - w) / 2, (screen.height - h) / 2);
  }
  auto label = XUI::CreateText(kGap, h - kGap - kKeyH, w - 2 * kGap, kKeyH, TextHAlign::Right, text_, 28);
  label->setName("lbl_num");
  label_ = NodeRef(root->addChild(std::move(label)));
  // 1 2 3 / 4 5 6 / 7 8 9 / del 0 ok, from the top.
  const char* keys[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"删除", "0", "确定"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) {
      const std::string key = keys[r][c];
      // y counts from the bottom and the display takes the top row: the first key row lies at 316
      // - 2 * 62 = 192, the last at 6, one gap up.
      const float x = kGap + c * (kKeyW + kGap), y = h - (r + 2) * (kKeyH + kGap);
      auto btn = XUI::CreateButton(x, y, kKeyW, kKeyH, key, "res/xui/common/btn_num.png");
      btn->setName(r == 3 && c == 0 ? "btn_del" : r == 3 && c == 2 ? "btn_ok" : "btn_" + key);
      Node* b = root->addChild(std::move(btn));
      if (r == 3 && c == 0) XUI::AddClickEventListener(b, [this] { PressDelete(); });
      else if (r == 3 && c == 2) XUI::AddClickEventListener(b, [this] { PressOk(); });
      else XUI::AddClickEventListener(b, [this, d = key[0] - '0'] { PressDigit(d); });
    }
  root_ = NodeRef(GameScene::Instance->AddToRenderGroup(std::move(root), GRQ_UI_UP, 20));
  Redraw();
}

void NumKeypad::Close() {
  if (Node* r = root_.get()) r->removeFromParent();
  root_ = NodeRef();
  label_ = NodeRef();
}

void NumKeypad::PressDigit(int digit) {
  if (digit < 0 || digit > 9) return;
  // Clearing a lone "0" keeps leading zeros out.
  if (fresh_ || text_ == "0") text_.clear();
  fresh_ = false;
  if (static_cast<int>(text_.size()) < kMaxDigits) text_ += static_cast<char>('0' + digit);
  // With a maximum of 99, typing 1, 2, 3 gives 123, which becomes 99.
  if (max_ && Value() > *max_) text_ = std::to_string(std::max<int64_t>(0, *max_));
  Redraw();
}

void NumKeypad::PressDelete() {
  // Deleting edits the start text instead of replacing it: 50 becomes 5, and a following 7 makes
  // 57.
  fresh_ = false;
  if (!text_.empty()) text_.pop_back();
  if (text_.empty()) text_ = "0";
  Redraw();
}

int64_t NumKeypad::Value() const {
  int64_t v = 0;
  for (char ch : text_) {
    if (ch < '0' || ch > '9') return 0;
    v = v * 10 + (ch - '0');
  }
  return v;
}

void NumKeypad::PressOk() {
  int64_t v = std::max<int64_t>(0, Value());
  // Limited again because SetText does not check the start text against the maximum.
  if (max_) v = std::min(v, std::max<int64_t>(0, *max_));
  // Copied and closed first, so the callback may set another callback or open the pad again.
  OkFn fn = ok_;
  Close();
  if (fn) fn(v);
}

void NumKeypad::Redraw() {
  if (auto* l = label_.as<Label>()) l->setString(text_);
}
