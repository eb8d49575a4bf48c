/*
 * Shows a titled rich text in a popup. SetContent stores both strings and opens the window, whose
 * show callback then draws them; a tip already open is redrawn directly.
 */
#include "game/role/role_pro_tips_view.h"

#include "game/common/color_tables.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

RoleProTipsView::RoleProTipsView() : XuiBaseView(ViewName::RoleProTips) {
  config_tab = {{kLayoutName, 1, {0}}};
  SetIsAnyClickClose(true);
}

// Called here because this class's members and overrides still exist, which is no longer so in the
// base destructor.
RoleProTipsView::~RoleProTipsView() { DeleteMe(); }

void RoleProTipsView::SetContent(const std::string& content, const std::string& title) {
  content_ = content;
  title_ = title;
  // The strings are stored first because opening leads to Draw, which reads them. Without a view
  // manager the view opens itself.
  if (IsOpen()) Draw();
  else if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleProTips);
  else Open();
}

void RoleProTipsView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  if (Node* close = GetWidget("btn_pro_tips_close")) XUI::AddClickEventListener(close, [this] { Close(); });
}

void RoleProTipsView::ShowIndexCallBack(int /*index*/) { Draw(); }

void RoleProTipsView::Draw() {
  if (auto* title = dynamic_cast<Label*>(GetWidget("lbl_pro_tips_title"))) title->setString(title_);
  if (auto* text = dynamic_cast<RichText*>(GetWidget("rich_pro_tips_content"))) {
    const C3b& c = COLOR3B.COLOR_FFFBF3;
    RichTextUtil::ParseRichText(text, content_, kContentFontSize, Color3B{c.r, c.g, c.b});
  }
}
