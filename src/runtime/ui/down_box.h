#pragma once
// DownBox: the type drop-down of list screens, over DropDownList. Made with New, then Create on
// a placeholder rectangle (the box takes its size); SetDataList gives the entry texts,
// SetListSelectItem shows the entry at a position (from 1) without calling back, and the choice
// callback receives the chosen entry, whose GetIndex is its position from 1. GetView is the
// box's node to place; DeleteMe drops the box and its callback. A box whose touches are off
// (SetTouchEnabled (false)) keeps its list closed and floats its tips text, when it has one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/widgets.h"
#include "runtime/ui/drop_down_list.h"

class DownBox {
 public:
  // One entry of the list.
  class Entry {
   public:
    Entry(int index, std::string text) : index_(index), text_(std::move(text)) {}
    int GetIndex() const { return index_; }
    const std::string& GetText() const { return text_; }

   private:
    int index_;
    std::string text_;
  };
  using SelectFn = std::function<void(const Entry* entry)>;

  static std::unique_ptr<DownBox> New() { return std::make_unique<DownBox>(); }
  // Builds the box the size of the placeholder `rect` (its node at the origin; the caller places it).
  void Create(const Rect& rect);
  void SetDataList(std::vector<std::string> texts);
  void SetListSelectItem(int index);
  void SetSelectListCallBack(SelectFn fn) { select_cb_ = std::move(fn); }
  Layout* GetView() const { return list_ ? list_->GetView() : nullptr; }
  DropDownList* GetList() const { return list_.get(); }
  void SetTouchEnabled(bool on) { touch_enabled_ = on; }
  bool IsTouchEnabled() const { return touch_enabled_; }
  void SetTouchEnabledTips(std::string text) { touch_tips_ = std::move(text); }
  // Opens or closes the entry list.
  void SetListPopState(bool open);
  int GetListSelectIndex() const { return GetSelectIndex(); }
  // The position shown (from 1), 0 for none.
  int GetSelectIndex() const { return list_ ? list_->GetSelectIndex() : 0; }
  void DeleteMe();

 private:
  std::unique_ptr<DropDownList> list_;
  SelectFn select_cb_;
  bool quiet_ = false;  // showing an entry without calling back
  bool touch_enabled_ = true;
  std::string touch_tips_;
};
