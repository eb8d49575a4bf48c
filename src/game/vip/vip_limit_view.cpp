/*
 * Shows the two-button prompt from the record kept in param_. Loading the layout and receiving a
 * flush with a record both end in Draw, so the widgets are filled from the same stored record
 * either way.
 */
#include "game/vip/vip_limit_view.h"

#include <utility>

#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kLineFontSize = 20;
}  // namespace

VipLimitView::VipLimitView() : XuiBaseView(ViewName::VIPLimit) {
  is_modal = true;
  config_tab = {{kLayout, 1, {0}}};
}

// Called here while param_ and this class's overrides are still in place; in a base destructor
// they would already be gone.
VipLimitView::~VipLimitView() { DeleteMe(); }

void VipLimitView::LoadCallBack(int, int) {
  XUI::AddClickEventListener(GetWidget("btn_left"), [this] { OnClickButton(true); }, true);
  XUI::AddClickEventListener(GetWidget("btn_right"), [this] { OnClickButton(false); }, true);
  Draw();
}

void VipLimitView::OnFlush(const XuiFlushParam& param_t, int) {
  auto it = param_t.find("param");
  // A flush without the key keeps the earlier record and its drawing.
  if (it == param_t.end()) return;
  // A flush keeps a record that is no table as its first entry.
  const ViewValue& record = it->second.IsObject() ? it->second : it->second[int64_t{1}];
  const VipLimitParam* p = record.AsObject<VipLimitParam>();
  // A value of another type resets the record to empty, which blanks both lines and hides both
  // buttons, so no old action stays behind.
  param_ = p ? *p : VipLimitParam{};
  Draw();
}

void VipLimitView::Draw() {
  const struct {
    const char* node;
    const std::string& text;
  } lines[] = {{"rich_txt1", param_.txt1}, {"rich_txt2", param_.txt2}};
  for (const auto& l : lines)
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(l.node))) {
      RichTextUtil::ParseRichText(rich, l.text, kLineFontSize);
      XUI::RichTextSetCenter(rich);
    }
  const struct {
    const char* node;
    const std::string& title;
  } buttons[] = {{"btn_left", param_.btnTxtL}, {"btn_right", param_.btnTxtR}};
  for (const auto& b : buttons)
    if (auto* btn = dynamic_cast<Button*>(GetWidget(b.node))) {
      btn->setTitleText(b.title);
      // The title decides visibility: an action without a title has no button to start it.
      btn->setVisible(!b.title.empty());
    }
}

// The action may open or close windows, this one among them: it runs after the close, from a copy.
void VipLimitView::OnClickButton(bool left) {
  std::function<void()> action = left ? param_.btnEventL : param_.btnEventR;
  Close();
  if (action) action();
}
