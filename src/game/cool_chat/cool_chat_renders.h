#pragma once
// The renders of the chat cosmetics window: the list cells of head frames, bubbles, entrance
// effects and emoji groups, and the attribute rows. A cosmetic cell's data is its list position
// (the config row for head frames and bubbles); an entrance cell's data is the position in the
// model's sorted display list, so after a re-sort the same cell shows whatever entry now stands
// there; an emoji group cell's data is the group number; an attribute row's data is a table
// {type_str, value_str} (empty: nothing shown).
#include <string>

#include "platform/scene/node.h"
#include "runtime/ui/base_render.h"

class HeadIconItemCell : public BaseRender {
 public:
  static constexpr float kIconScale = 0.7f;
  static constexpr float kNameSize = 16;
  // Refreshes the red dot alone (the reminders changed).
  void SetRedRemindEffect();
  bool IsRemindShown() const { return remind_.get() && remind_.get()->isVisible(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  NodeRef remind_;
};

// The bubble and the entrance cells share one cell layout.
class BubbleItemCell : public BaseRender {
 public:
  static constexpr float kIconScale = 0.5f;
  static constexpr float kNameSize = 16;
  static constexpr float kRemindScale = 1.4f;
  void SetRedRemindEffect();
  bool IsRemindShown() const { return remind_.get() && remind_.get()->isVisible(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  NodeRef remind_;
};

class DLTXItemCell : public BaseRender {
 public:
  static constexpr float kFrameScale = 0.5f;
  static constexpr float kEffectScale = 0.8f;
  void SetRedRemindEffect();
  // The entrance entry this cell shows now (by its position in the sorted list); 0 for none.
  int GetEffectType() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  NodeRef remind_;
  NodeRef effect_;
};

class EmojiGroupItemCell : public BaseRender {
 public:
  static constexpr int kShadeOpacity = 100;
  static constexpr float kShadeLess = 5;
  static constexpr int kSlots = 5;
  static constexpr double kEmojiFrameTime = 0.15;
  Node* GetShade() const { return shade_.get(); }
  size_t GetEmojiCount() const { return emojis_.size(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  NodeRef shade_;
  std::vector<NodeRef> emojis_;
};

// One attribute row: "type: value" at size 18 in the item layout's rich text.
class CoolChatAttrItem : public BaseRender {
 public:
  explicit CoolChatAttrItem(std::string rich_name) : rich_name_(std::move(rich_name)) {}

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::string rich_name_;
};

class HeadIconAttrItem : public CoolChatAttrItem {
 public:
  HeadIconAttrItem() : CoolChatAttrItem("rich_cur_attr") {}
};
class BubbleAttrItem : public CoolChatAttrItem {
 public:
  BubbleAttrItem() : CoolChatAttrItem("rich_cur_attr") {}
};
class DLTXAttrItem : public CoolChatAttrItem {
 public:
  DLTXAttrItem() : CoolChatAttrItem("rich_cur_attr") {}
};
class EmojiAttrItem : public CoolChatAttrItem {
 public:
  EmojiAttrItem() : CoolChatAttrItem("rich_emoji_attr") {}
};
