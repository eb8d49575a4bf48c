/*
 * Keeps attribute records and an optional title apart from the widgets, so both can be set before
 * the window is loaded. LoadCallBack builds the list and draws what is stored; SetContent and
 * later flushes redraw it. Closing drops the title, release drops the list, and the records
 * outlive both.
 */
#include "game/tips/desc_attr.h"

#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/wing_new/wing_attr_item.h"
#include "platform/scene/label.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"

DescAttr::DescAttr() : XuiBaseView(ViewName::DescAttr) {
  is_modal = true;
  is_any_click_close = true;
  config_tab = {{kLayout, kLayoutRow, {0}}};
}

DescAttr::~DescAttr() { DeleteMe(); }

void DescAttr::SetContent(AttrListF attrs) {
  attrs_ = std::move(attrs);
  Flush();
}

void DescAttr::SetTytle(const std::string& title) {
  title_ = title;
  DrawTitle();
}

void DescAttr::DrawTitle() {
  if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_title"))) label->setString(title_ ? *title_ : layout_title_);
}

void DescAttr::CloseCallBack() {
  title_.reset();
  DrawTitle();
}

void DescAttr::LoadCallBack(int, int) {
  Node* page = GetWidget("layout_desc_attr");
  // An existing list means the page is already built; going on would also read a custom title back
  // as the layout's.
  if (!page || list_) return;
  // Must come before DrawTitle, which overwrites the label with title_ when one is set.
  if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_title"))) layout_title_ = label->getString();
  DrawTitle();
  const Rect r = PlaceholderRect("ph_desc_attr_list", Rect(20, 20, 300, 200));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_desc_attr_item");
  // Without an item record the list gets a null layout for its rows.
  list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                           [] { return std::make_unique<WingAttrItem>(); }, item ? &*item : nullptr);
  list_->SetItemsInterval(kRowSpace);
  list_->SetJumpDirection(ListView::Top);
  list_->AddTo(page, 10);
  Draw();
}

void DescAttr::OnFlush(const XuiFlushParam&, int) { Draw(); }

void DescAttr::ReleaseCallBack() {
  // Once list_ is null, Draw does nothing and the next LoadCallBack builds a new list.
  list_.reset();
  layout_title_.clear();
}

void DescAttr::Draw() {
  if (!list_) return;
  // Without RoleData the records are formatted with no profession given.
  const std::optional<int64_t> prof =
      RoleData::Instance ? std::optional<int64_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : std::nullopt;
  std::vector<ViewValue> rows;
  for (AttrShowRow& row : RoleAttrFormat::FormatRoleAttrStr(attrs_, prof)) rows.push_back(ViewValue::Object(std::move(row)));
  list_->SetDataList(std::move(rows));
}
