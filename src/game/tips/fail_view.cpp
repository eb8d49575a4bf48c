/*
 * Shows a fixed failure text in a modal panel, drawn at load and again at each flush. The opener's
 * from_ value is only stored and does not affect the drawing.
 */
#include "game/tips/fail_view.h"

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "runtime/ui/rich_text_util.h"

namespace {
constexpr float kFontSize = 20;
}  // namespace

FailView::FailView() : XuiBaseView("") {
  is_modal = true;
  is_any_click_close = true;
  zorder = 10;
  config_tab = {{kLayout, 7, {0}}};
}

FailView::~FailView() { DeleteMe(); }

void FailView::LoadCallBack(int, int) {
  XUI::AddClickEventListener(GetWidget("btn_fail_close"), [this] { Close(); }, true);
  Draw();
}

void FailView::OnFlush(const XuiFlushParam&, int) { Draw(); }

void FailView::Draw() {
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_fail_text"));
  // A missing widget, or one of another type, ends the draw here.
  if (!rich) return;
  const C3b c = COLOR3B.COLOR_FFE9B9;
  RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->Text("Tip", "FailText") : "", kFontSize,
                              Color3B{c.r, c.g, c.b});
  // Centring comes after parsing, when the rich text has its content.
  XUI::RichTextSetCenter(rich);
}
