#pragma once
// The chat message lists: a vertical list with one render per message record. The list is fed a
// channel's message array again and again; it keeps one render per record, gives a render a
// record only when its message id differs from the one it shows, and reuses the renders of
// messages the channel dropped (MoveFrontToLast before the refresh). Render i (from 1) shows
// record i.
//
// ChatListCore holds what does not depend on the render class; ChatListBase<Render> the renders.
// The three lists (the chat window's, the HUD's and the plain one) are ChatListBase over their
// render classes. A render is made with (list, width), takes SetIsUseStepCalc, SetData
// (MsgInfoPtr) and answers GetMsgId.
//
// The data list is the model's own array, kept by address and never copied: it must outlive the
// next refresh (the channel buffers do; a caller that builds its own array keeps it).
//
// The widget node belongs to the parent the creator adds it to (TakeView); the list object
// keeps a weak handle and, when deleted, deletes its renders and empties the widget.
#include <algorithm>
#include <memory>
#include <vector>

#include "game/chat/chat_data.h"
#include "platform/scene/node.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

class ChatListCore {
 public:
  static constexpr float kMargin = 5;
  static constexpr float kItemGap = 8;

  ChatListCore() = default;
  ChatListCore(const ChatListCore&) = delete;
  ChatListCore& operator=(const ChatListCore&) = delete;
  virtual ~ChatListCore();

  // Builds the list widget on the first call only (later calls return null and change nothing).
  ItemListView* Create(float x, float y, float w, float h);
  // The widget until it is placed; then null (the parent owns it).
  std::unique_ptr<ItemListView> TakeView() { return std::move(own_); }
  ItemListView* GetView() const { return view_.as<ItemListView>(); }

  void SetDataList(const std::vector<MsgInfoPtr>& list) {
    data_list = &list;
    RefreshItems();
  }
  const std::vector<MsgInfoPtr>* GetDataList() const { return data_list; }
  // The refresh: drops renders past the records, makes missing ones, gives changed records,
  // then (unless pressed or locked) re-lays and jumps to the newest message.
  virtual void RefreshItems() = 0;
  // n times the first render to the end; nothing for n <= 0, one render or fewer, or n renders
  // or fewer.
  virtual void MoveFrontToLast(int n) = 0;
  // Index from 1; out of range: nothing.
  virtual void RemoveAt(int index) = 0;
  virtual void RemoveAllItem() = 0;
  virtual int GetCount() const = 0;
  // The height of render index (from 1), 0 past the count.
  virtual float GetItemHeight(int index) const = 0;

  void SetIsSuoping(bool flag) {
    is_suoping = flag;
    is_step = !flag;
  }
  bool IsSuoping() const { return is_suoping; }
  bool IsPressed() const { return is_pressed; }
  // A render's height changed: a list that follows the newest message jumps to it again, else
  // the widget re-lays at its next layout pass.
  void OnItemHeightChange();
  void ListEventCallback(ItemListView* sender, XuiListEventType event_type, int index);
  // Re-lays now and shows the newest message.
  void RefreshJumpToBottom();
  // Moves the content down by dy (the newest row scrolls in from below).
  void MoveContentDown(float dy);

  float width = 0;
  bool is_pressed = false;
  bool is_suoping = false;
  bool is_step = true;
  const std::vector<MsgInfoPtr>* data_list = nullptr;

 protected:
  std::unique_ptr<ItemListView> own_;
  NodeRef view_;
};

template <class Render>
class ChatListBase : public ChatListCore {
 public:
  ~ChatListBase() override { RemoveAllItem(); }

  void RefreshItems() override {
    ItemListView* view = GetView();
    if (!data_list || !view) return;
    const std::vector<MsgInfoPtr>& list = *data_list;
    const int records = static_cast<int>(list.size());
    bool changed = false;
    for (int i = static_cast<int>(items.size()); i > records; --i) {
      RemoveAt(i);
      changed = true;
    }
    while (static_cast<int>(items.size()) < records) {
      auto render = std::make_unique<Render>(this, width);
      render->SetIsUseStepCalc(is_step);
      view->pushBackCustomItem(render->TakeView());
      items.push_back(std::move(render));
      changed = true;
    }
    for (int i = records; i >= 1; --i) {
      Render& r = *items[static_cast<size_t>(i - 1)];
      const MsgInfoPtr& m = list[static_cast<size_t>(i - 1)];
      if (!m || r.GetMsgId() == m->msg_id) continue;
      r.SetData(m);
      changed = true;
    }
    if (changed) view->requestDoLayout();
    if (!is_pressed && !is_suoping) RefreshJumpToBottom();
  }

  void MoveFrontToLast(int n) override {
    const int count = GetCount();
    if (n <= 0 || count <= 1 || count <= n) return;
    ItemListView* view = GetView();
    for (int k = 0; k < n; ++k) {
      if (view) view->moveFirstItemToEnd();
      std::rotate(items.begin(), items.begin() + 1, items.end());
    }
    if (view) view->requestDoLayout();
  }

  void RemoveAt(int index) override {
    if (index <= 0 || index > GetCount()) return;
    // The widget forgets the node first; the render then has nothing left to remove.
    if (ItemListView* view = GetView()) view->removeItem(static_cast<size_t>(index - 1));
    items.erase(items.begin() + (index - 1));
  }

  void RemoveAllItem() override {
    if (ItemListView* view = GetView()) view->removeAllItems();
    items.clear();
  }

  int GetCount() const override { return static_cast<int>(items.size()); }
  float GetItemHeight(int index) const override {
    const Render* r = GetItemAt(index);
    return r ? r->GetContentSize().height : 0;
  }
  // From 1; null out of range.
  Render* GetItemAt(int index) const {
    if (index <= 0 || index > GetCount()) return nullptr;
    return items[static_cast<size_t>(index - 1)].get();
  }
  std::vector<Render*> GetAllItems() const {
    std::vector<Render*> out;
    out.reserve(items.size());
    for (const auto& r : items) out.push_back(r.get());
    return out;
  }

  std::vector<std::unique_ptr<Render>> items;
};
