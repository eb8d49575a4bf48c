#pragma once
// Small floating tips of the widget kit, as the HUD uses them:
//   TaskTips         a floating text tip opened at a place and closed again
//   FloatTips        a bubble text attached to a node, shown and hidden with it
//   ImageBubbleBoard a bubble picture with a text above a node
//   QuickBuyListView a short list of shop offers to buy from
// Each builds its nodes under the parent it is given; the parent owns them, the object keeps
// weak handles and removes its nodes when it goes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

class TaskTips {
 public:
  static constexpr float kWidth = 220;
  static constexpr float kHeight = 40;
  TaskTips() = default;
  TaskTips(const TaskTips&) = delete;
  TaskTips& operator=(const TaskTips&) = delete;
  ~TaskTips();
  // Opens (or moves and refills) the tip under `parent` at (x, y).
  void Open(Node* parent, const std::string& text, float x, float y);
  bool IsOpen() const;
  void Close();
  const std::string& GetText() const { return text_; }
  Node* GetView() const { return view_.get(); }

 private:
  NodeRef view_;
  std::string text_;
};

class FloatTips {
 public:
  FloatTips() = default;
  FloatTips(const FloatTips&) = delete;
  FloatTips& operator=(const FloatTips&) = delete;
  ~FloatTips();
  // A bubble with the text (markup of the client's own tables) above `attach_to`; hidden.
  void Create(Node* attach_to, const std::string& text, bool has_close_btn = false, bool bubble_bg = true);
  void SetVisible(bool visible);
  bool IsVisible() const;
  const std::string& GetText() const { return text_; }

 private:
  NodeRef view_;
  std::string text_;
};

class ImageBubbleBoard {
 public:
  ImageBubbleBoard(std::string text, int value);
  ImageBubbleBoard(const ImageBubbleBoard&) = delete;
  ImageBubbleBoard& operator=(const ImageBubbleBoard&) = delete;
  ~ImageBubbleBoard();
  // Builds the board under `parent` at z-order `zorder`.
  void AddTo(Node* parent, int zorder);
  void SetPosition(float x, float y);
  void SetImage(const std::string& path, float w, float h);
  void UpdateBubbleText(const std::string& text);
  void UpdateBubbleText() { UpdateBubbleText(text_); }
  int GetUpdateCount() const { return updates_; }
  Node* GetView() const { return view_.get(); }

 private:
  std::string text_;
  int value_;
  int updates_ = 0;
  NodeRef view_, image_, label_;
};

class QuickBuyListView {
 public:
  struct Offer {
    int item_id = 0;
    int price = 0;
    int count = 1;
  };
  QuickBuyListView() = default;
  QuickBuyListView(const QuickBuyListView&) = delete;
  QuickBuyListView& operator=(const QuickBuyListView&) = delete;
  ~QuickBuyListView();
  // Shows the list under `parent` (built on first use).
  void Open(Node* parent);
  bool IsOpen() const;
  void Close();
  void SetData(std::vector<Offer> offers);
  const std::vector<Offer>& GetData() const { return offers_; }
  int GetOpenCount() const { return opens_; }

 private:
  NodeRef view_;
  std::vector<Offer> offers_;
  int opens_ = 0;
};
