#pragma once
// CommonOTActivityBaseRender: the base of every page of the operation host windows, the content
// of one tab showing one sub-activity. A page is a render whose layout comes from its tab row
// (entry `ui_cfg_id` of the layout table `ui_cfg`), whose data is the sub-activity's
// activity-info record and whose drawing is OnFlush.
//
// Making a page is two steps, because a base constructor cannot reach a derived class's
// overrides: the constructor only sets the fields from the tab row; Create () then builds the
// layout and calls InitData, InitView and OnFlush, once each and in that order, so a page draws
// once before any record reaches it. The kinds table's page factory (MakeOtPage) does both and
// hands the window a built page, or none when the row's layout does not exist. Page classes do
// no constructor work of their own beyond initialising members.
//
// A page is owned through OtPagePtr, whose deleter runs ReleaseCallBack exactly once before the
// page goes, so a page's timers and callbacks are undone while the page is whole. Callbacks a
// page hands to timers, actions or dialogs check Life (): it reads as expired once the page is
// being released.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/common/kind_value.h"
#include "game/common_ot_activity/ot_page_cfg.h"
#include "game/common_ot_activity/ot_page_kinds.h"
#include "runtime/ui/base_render.h"

class CommonOTActivityBaseRender : public BaseRender {
 public:
  CommonOTActivityBaseRender(std::string view_name, int tab_index, const OtTabRow& row);
  ~CommonOTActivityBaseRender() override;

  // Builds the page from its layout, then InitData, InitView and OnFlush. False (nothing built)
  // when the row names no layout that exists, or when the page was built already.
  bool Create();

  // Keeps the record (replacing the one before whole; none for a tab without a record) and
  // redraws the page.
  void SetData(OtActivityInfoPtr record);
  void ClearData() { record_.reset(); }
  const OtActivityInfoPtr& record() const { return record_; }
  // The kind's builder fields, the server entry and the row's config, each null for nothing or
  // for a value of another kind. The config is there without a record too.
  template <class T>
  const T* Record() const {
    return record_ ? record_->Fields<T>() : nullptr;
  }
  template <class T>
  const T* Entry() const {
    return record_ ? record_->Entry<T>() : nullptr;
  }
  template <class T>
  const T* Config() const {
    return act_cfg.As<T>();
  }
  // The entry number of the shown record (0 without one): a page tells the record that answers
  // its own request from a redraw of an earlier one.
  uint64_t EntryNumber() const { return record_ ? record_->entry_number : 0; }

  const std::string& GetName() const { return viewname; }
  int32_t GetType() const { return act_type; }

  // What the host window calls where a page has it; empty here.
  virtual void Update() {}
  virtual void PlayTurnTable(int /*slot*/) {}
  virtual void OpenTrunTableView(const ViewValue& /*awards*/) {}
  virtual void OpenLickMan() {}
  virtual void ChangeLickMan() {}
  virtual void CloseLickMan() {}
  // Called with no arguments whenever the page's tab is shown; empty by default.
  std::function<void()> selectCallBack;

  // Expires when the page's release begins.
  std::weak_ptr<const char> Life() const { return life_; }
  // Runs ReleaseCallBack once (OtPagePtr's deleter calls it).
  void Release();
  // The layout the row names, "<table> <entry>".
  const std::string& GetUiConfigName() const { return layout_name_; }

  // The fields a page reads of its tab row.
  std::string viewname;
  int tabbar_index = 0;
  int32_t viewID = 0;
  int32_t act_type = 0;
  const LayoutRecord* ui_config = nullptr;  // null when the row's layout does not exist
  KindValuePtr act_cfg;
  std::optional<int32_t> spAct_type;
  std::optional<int32_t> show_type;
  // No selection highlight on a page.
  bool isRealCanNotSelect = false;
  bool bIsShowSelectEffect = false;

 protected:
  virtual void InitData() {}
  virtual void InitView() {}
  virtual void ReleaseCallBack() {}
  void OnFlush() override {}

 private:
  void CreateChild() override;

  LayoutTablePtr ui_table_;  // keeps ui_config alive
  std::string layout_name_;
  OtActivityInfoPtr record_;
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
  bool released_ = false;
};

// The factory of a page class for the kinds table's page column: the page made and built, or
// none (logged with the view, the tab and the layout) when its layout does not exist.
OtPagePtr FinishOtPage(std::unique_ptr<CommonOTActivityBaseRender> page);
template <class Page>
OtPagePtr MakeOtPage(const std::string& view_name, int tab_index, const OtTabRow& row) {
  return FinishOtPage(std::make_unique<Page>(view_name, tab_index, row));
}
