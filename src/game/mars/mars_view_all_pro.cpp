/*
 * Builds two vertical lists of attribute rows at the first load and fills them from MarsData.
 * Loading, opening and flushing all end in FlushAllAttr, which asks for both sums again and
 * replaces the rows of both lists, so no attribute values are kept here. It does nothing while
 * either list is absent, which covers calls that come before the load or after the release.
 */
#include "game/mars/mars_view_all_pro.h"

#include "game/common/role_attr_format.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_data.h"
#include "game/mars/pet_attr_item.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"

namespace {

constexpr int kLayoutRecord = 3;
constexpr float kRowGap = 2;
constexpr int kListZ = 10;

std::vector<ViewValue> Rows(const AttrListF& attrs) {
  std::vector<ViewValue> out;
  // The rows are moved out of the formatter's temporary result, which lives until the loop ends.
  for (AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(attrs)) out.push_back(ViewValue::Object(std::move(r)));
  return out;
}

}  // namespace

MarsViewAllRro::MarsViewAllRro() : XuiBaseView(ViewName::MarsAllPro) {
  texture_path_list = {"res/xui/f_mars.png"};
  config_tab = {{"mars_ui_cfg", kLayoutRecord, {0}}};
  SetModal(true);
  is_any_click_close = true;
}

MarsViewAllRro::~MarsViewAllRro() { DeleteMe(); }

void MarsViewAllRro::LoadCallBack(int /*index*/, int loaded_times) {
  Node* page = GetWidget("layout_all_pro");
  if (loaded_times <= 1 && page) {
    const LayoutTablePtr table = UiLayoutTables::Get("mars_ui_cfg");
    const LayoutRecord* record = table ? table->Get(kLayoutRecord) : nullptr;
    const LayoutRecord* row = record ? FindLayoutRecord(*record, "ph_all_pro_attr_item") : nullptr;
    auto make = [&](const char* ph_name) -> std::unique_ptr<ListView> {
      auto ph = ph_list.find(ph_name);
      // A missing placeholder leaves its list null, and FlushAllAttr then fills neither list.
      if (ph == ph_list.end()) return nullptr;
      const Rect r = ph->second;
      auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<PetAttrItemAllRro>(); }, row);
      list->SetItemsInterval(kRowGap);
      list->SetJumpDirection(ListView::Top);
      list->AddTo(page, kListZ);
      return list;
    };
    pet_attr = make("ph_pet_attr");
    role_attr = make("ph_role_attr");
  }
  FlushAllAttr();
}

void MarsViewAllRro::OpenCallBack() { FlushAllAttr(); }

void MarsViewAllRro::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { FlushAllAttr(); }

void MarsViewAllRro::ReleaseCallBack() {
  pet_attr.reset();
  role_attr.reset();
}

void MarsViewAllRro::FlushAllAttr() {
  if (!pet_attr || !role_attr) return;
  const MarsData* m = MarsData::Instance;
  // Without MarsData both lists are emptied, so old rows do not stay on screen.
  pet_attr->SetDataList(m ? Rows(m->AllPetLllusionAttr()) : std::vector<ViewValue>{});
  role_attr->SetDataList(m ? Rows(RoleAttrFormat::ToAttrListF(m->AllRoleLllusionAttr())) : std::vector<ViewValue>{});
}
