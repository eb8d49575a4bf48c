/*
 * Carries a page through its life: the constructor copies the tab row and looks up layout and
 * config, Create builds and draws once, SetData redraws, and Release tears down. FinishOtPage
 * drops a page without a layout before Create and otherwise passes ownership to OtPagePtr, whose
 * deleter goes through Release. The constructor tolerates missing managers by leaving the layout
 * or config null.
 */
#include "game/common_ot_activity/ot_base_render.h"

#include "base/log.h"
#include "config/core/config_manager.h"
#include "game/common_ot_activity/common_ot_activity_data.h"

CommonOTActivityBaseRender::CommonOTActivityBaseRender(std::string view_name, int tab_index, const OtTabRow& row)
    : viewname(std::move(view_name)),
      tabbar_index(tab_index),
      viewID(row.viewID),
      act_type(row.actType.value_or(0)),
      spAct_type(row.spActType),
      show_type(row.showType),
      layout_name_(row.ui_cfg + " " + std::to_string(row.ui_cfg_id)) {
  if (ConfigManager::Instance && !row.ui_cfg.empty())
    ui_table_ = ConfigManager::Instance->GetUiConfig(row.ui_cfg).As<LayoutTable>();
  ui_config = ui_table_ ? ui_table_->Get(row.ui_cfg_id) : nullptr;
  if (ui_config) SetUiConfig(*ui_config);
  if (CommonOTActivityData::Instance) act_cfg = CommonOTActivityData::Instance->GetTabConfig(viewname, row);
}

CommonOTActivityBaseRender::~CommonOTActivityBaseRender() = default;

bool CommonOTActivityBaseRender::Create() {
  if (!ui_config || IsCreated()) return false;
  Flush();  // BaseRender: CreateChild, then OnFlush
  return true;
}

void CommonOTActivityBaseRender::CreateChild() {
  BaseRender::CreateChild();
  InitData();
  InitView();
}

void CommonOTActivityBaseRender::SetData(OtActivityInfoPtr record) {
  record_ = std::move(record);
  // A record set before Create is only stored; the first draw then finds it.
  if (IsCreated()) OnFlush();
}

void CommonOTActivityBaseRender::Release() {
  if (released_) return;
  // Set before the hook runs, so a nested Release returns at once.
  released_ = true;
  life_.reset();
  ReleaseCallBack();
}

void OtPageDeleter::operator()(CommonOTActivityBaseRender* page) const {
  // Release must run before the destructor, where the virtual ReleaseCallBack would no longer
  // reach the derived page.
  std::unique_ptr<CommonOTActivityBaseRender> owned(page);
  if (owned) owned->Release();
}

OtPagePtr FinishOtPage(std::unique_ptr<CommonOTActivityBaseRender> page) {
  if (!page) return nullptr;
  if (!page->ui_config) {
    ErrorLog("operation page without layout: ", page->viewname, " tab ", page->tabbar_index, " layout ",
             page->GetUiConfigName());
    return nullptr;
  }
  page->Create();
  return OtPagePtr(page.release());
}
