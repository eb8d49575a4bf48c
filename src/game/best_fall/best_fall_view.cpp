/*
 * Shows one drop message for a fixed number of seconds and then closes itself. SetInfo stores the
 * message, opening starts the one-second timer, and Draw fills the item cell and the text line.
 * Message and widgets can arrive in either order, so Draw waits until both are there.
 */
#include "game/best_fall/best_fall_view.h"

#include <utility>

#include "config/server/server_rows.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kFont = 14;
constexpr float kBgScale = 0.7f;
}  // namespace

BestFallView::BestFallView(bool register_name) : XuiBaseView(register_name ? ViewName::BestFallView : "") {
  SetViewName(ViewName::BestFallView);
  texture_path_list = {"res/xui/best_fall.png"};
  config_tab = {{"best_fall_ui_cfg", 1, {0}}};
  background_opacity = 0;
  can_penetrate = true;
}

BestFallView::~BestFallView() { DeleteMe(); }

void BestFallView::SetInfo(const SCBestFallInfo& info) {
  info_ = info;
  count_down_ = kShowSeconds;
  // An open notice starts its full time again and redraws at once. A closed one only keeps the
  // message, and OpenCallBack starts its timer.
  if (IsOpen()) {
    StartTimer();
    Draw();
  }
}

void BestFallView::LoadCallBack(int, int loaded_times) {
  // Later loads would add a second holder and cell.
  if (loaded_times != 1) return;
  if (auto* root = dynamic_cast<Widget*>(GetWidget("layout_best_fall"))) root->setTouchEnabled(false);
  if (auto ph = ph_list.find("ph_cell"); ph != ph_list.end())
    if (Node* area = GetWidget("layout_best_fall")) {
      // Centres the cell in its placeholder: a 100-wide space at x = 10 with an 80-wide cell would
      // put it at 10 + 20 / 2 = 20.
      const Rect& r = ph->second;
      Node* holder = area->addChild(XUI::CreateLayout(r.origin.x + (r.size.width - BaseCell::kSize) / 2,
                                                      r.origin.y + (r.size.height - BaseCell::kSize) / 2, BaseCell::kSize,
                                                      BaseCell::kSize),
                                    5);
      cell_ = std::make_unique<BaseCell>();
      cell_->AddTo(holder);
      cell_->Flush();
    }
  if (Node* bg = GetWidget("img_bg")) bg->setScale(kBgScale);
  Draw();
}

void BestFallView::OpenCallBack() {
  count_down_ = kShowSeconds;
  StartTimer();
}

void BestFallView::CloseCallBack() { timer_.Reset(); }

void BestFallView::OnFlush(const XuiFlushParam&, int) { Draw(); }

void BestFallView::StartTimer() {
  // Without this reset a restart could leave two timers counting.
  timer_.Reset();
  timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1.0);
}

void BestFallView::Tick() {
  // Counts down before testing, so a start of 3 closes on the third tick.
  if (--count_down_ > 0) return;
  timer_.Reset();
  Close();
}

void BestFallView::Draw() {
  if (!IsLoaded() || !info_) return;
  if (cell_) {
    cell_->SetData(AwardItemCell{info_->item_id, 1});
    XUI::SetButtonEffect(cell_->GetView(), true);
  }
  const MsgBestFallTexts& t = info_->str_list;
  // The names are escaped because the finished line is parsed as rich text.
  const std::string line = Language::Instance ? Language::Instance->Format("BestFallDesc", "showDes", RichTextUtil::EscapeRichText(t.role_name),
                                                                           RichTextUtil::EscapeRichText(t.scene_name), RichTextUtil::EscapeRichText(t.monster_name))
                                              : std::string();
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_dialog"))) RichTextUtil::ParseRichText(rich, line, kFont);
}

void BestFallView::ReleaseCallBack() {
  timer_.Reset();
  cell_.reset();
}
