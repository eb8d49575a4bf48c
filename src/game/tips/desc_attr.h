#pragma once
// DescAttr: a small window listing attribute rows (view name DescAttr, made once by TipsCtrl).
// A feature hands it the attribute records with SetContent and opens it by name; the rows are
// the records formatted for the role's profession, in their order, redrawn at every opening.
// SetTytle gives the opening a title of its own; a later opening without one shows the
// layout's.
#include <memory>
#include <optional>
#include <string>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"

class ListView;

class DescAttr : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "tips_ui_cfg";
  static constexpr int kLayoutRow = 8;
  static constexpr float kRowSpace = 2;

  DescAttr();
  ~DescAttr() override;

  void SetContent(AttrListF attrs);
  const AttrListF& GetContent() const { return attrs_; }
  // The title of this opening (after Open); the next opening goes back to the layout's.
  void SetTytle(const std::string& title);
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  void DrawTitle();
  AttrListF attrs_;
  std::optional<std::string> title_;
  std::string layout_title_;  // the title the layout gives, read at the load
  std::unique_ptr<ListView> list_;
};
