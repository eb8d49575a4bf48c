#pragma once
// DropDownList: a box showing the chosen entry of a list of texts; a touch on the box opens the
// list below it (a ListView, so a long list keeps a screenful of rows), a touch on an entry
// chooses it, shows it in the box, closes the list and calls the select callback with its
// index (from 1). The widgets belong to the parent node once placed; the list object keeps weak
// handles.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"

class DropDownList {
 public:
  using SelectFn = std::function<void(int index)>;
  // The box is w by h at (x, y); the open list shows up to `rows` entries below it.
  DropDownList(float x, float y, float w, float h, int rows = 6);
  DropDownList(const DropDownList&) = delete;
  DropDownList& operator=(const DropDownList&) = delete;
  ~DropDownList();

  void AddTo(Node* parent, int z = 0);
  Layout* GetView() const { return root_.as<Layout>(); }

  // New entries; the choice is cleared and the box shows `placeholder`.
  void SetItems(std::vector<std::string> items, std::string placeholder = "");
  const std::vector<std::string>& GetItems() const { return items_; }
  void SetSelectCallBack(SelectFn fn) { select_cb_ = std::move(fn); }
  // Asked when a touch on the box would open the list; false keeps it closed.
  void SetOpenGuard(std::function<bool()> fn) { open_guard_ = std::move(fn); }
  // The box touched as a player would.
  void TouchBox();
  // Chooses entry `index` (from 1) as a touch would: shows it, closes the list, calls back. An
  // index without an entry clears the choice and calls back with it all the same.
  void SelectIndex(int index);
  int GetSelectIndex() const { return select_index_; }
  std::string GetSelectText() const;

  void SetOpen(bool open);
  bool IsOpen() const;
  ListView* GetList() const { return list_.get(); }

 private:
  std::unique_ptr<Layout> own_root_;
  NodeRef root_, box_;
  std::unique_ptr<ListView> list_;
  std::vector<std::string> items_;
  std::string placeholder_;
  SelectFn select_cb_;
  std::function<bool()> open_guard_;
  int select_index_ = 0;
};
