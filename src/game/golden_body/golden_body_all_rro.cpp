/*
 * Shows the attributes from GoldenBodyData::AllRoleGoldenBodyAttr, formatted by RoleAttrFormat, as
 * rows of a modal list window. LoadCallBack builds the list once; load, open and flush all refill
 * it through FillList, so the figures are read again each time. ReleaseCallBack drops the list,
 * which lets the next load build a new one.
 */
#include "game/golden_body/golden_body_all_rro.h"

#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/golden_body/golden_body_data.h"
#include "game/mars/mars_data.h"
#include "game/mars/pet_attr_item.h"
#include "runtime/ui/list_view.h"

GoldenBodyAllRro::GoldenBodyAllRro() : XuiBaseView(ViewName::GoldenBodyAllRro) {
  texture_path_list = {"res/xui/f_mars.png", "res/xui/f_golden_body.png"};
  is_modal = true;
  is_any_click_close = true;
  config_tab = {{kLayout, 4, {0}}};
}

GoldenBodyAllRro::~GoldenBodyAllRro() { DeleteMe(); }

void GoldenBodyAllRro::LoadCallBack(int, int) {
  Node* page = GetWidget("layout_golden_body_all");
  // list_ itself guards against a second build, as the load count is ignored here.
  if (!page || list_) return;
  const Rect r = PlaceholderRect("ph_gb_all_list", Rect(20, 20, 300, 260));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_gb_all_item");
  list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                           [] { return std::make_unique<PetAttrItem>(); }, item ? &*item : nullptr);
  list_->SetItemsInterval(kRowSpace);
  list_->SetJumpDirection(ListView::Top);
  list_->AddTo(page, 10);
  FillList();
}

void GoldenBodyAllRro::OpenCallBack() { FillList(); }

void GoldenBodyAllRro::OnFlush(const XuiFlushParam&, int) { FillList(); }

void GoldenBodyAllRro::ReleaseCallBack() { list_.reset(); }

void GoldenBodyAllRro::FillList() {
  // Opening or flushing without a built list does nothing; LoadCallBack fills the list itself once
  // it stands.
  if (!list_) return;
  std::vector<ViewValue> rows;
  for (AttrShowRow& row : RoleAttrFormat::FormatRoleAttrStr(GoldenBodyData::AllRoleGoldenBodyAttr()))
    rows.push_back(ViewValue::Object(MarsAttrRow(std::move(row))));
  list_->SetDataList(std::move(rows));
}
