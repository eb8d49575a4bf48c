#pragma once
// AccordionCustom: a tree of rows in a vertical scroll view. Every node of the tree gets a row
// (an AccordionCustomItemRender made by the row factory); a node's children show while the node
// is selected (open), and the open rows stack from the top without gaps.
//
// Node numbers: depth-first from 1, each node before its children, so the numbers match those
// a model gives the same tree. The first-layer node a node belongs to is its branch (its
// first-layer position from 1); layers count from 1.
//
// Rows: first-layer rows are built from the first layout given to Create, deeper inner rows
// from the second (or the last given), leaves from the leaf layout. A leaf is a node below the
// first layer without children; a first-layer node is never a leaf, even an empty one.
//
// Choosing a node (a touch on its row or JumpItemByID) calls SetExpandByIndex, which a derived
// accordion may replace. The default: a leaf becomes the current child (GetCurChildNode), its
// row selected, and the select callback runs; an inner node flips open or closed: opening it
// closes every open node off its path (the collapse callback gets the highest-numbered of them)
// and calls the expand callback, closing it closes its open descendants and calls the collapse
// callback. Then the rows are laid out again (UpdateTreeNodePos), moving over kTweenSeconds
// when is_tween is set.
//
//   AccordionCustom acc;
//   acc.Create(x, y, w, h, [] { return std::make_unique<MyRow>(); }, 0, {parent_row, inner_row}, leaf_row);
//   acc.AddTo(panel);
//   acc.SetData(tree);           // std::vector<AccordionNode>
//   acc.JumpItemByID(acc.GetListID({2, 1}));
//
// The group form: SetData with a list of rows, each a table; a row with a `child` entry (a list
// of rows) is a group row, one without is a child row, also at the first layer. A group of the
// boss window's tabs:
//
//   acc.Create(x, y, w, h, [] { return std::make_unique<MyRow>(); }, 0, {group_row}, child_row);
//   acc.SetData(std::vector<ViewValue>{ViewValue::Map({{"name", "甲"}, {"child", kids}})});
//   acc.SetSelectCallBack(on_child);  // child rows only
//   acc.JumpItemByID(2);              // opens the first group and selects its first child
//
// The numbers are the same in both forms: every row from 1 in display order, each group row
// followed by its child rows. A group row's CanSelect is asked before it opens (a refusal keeps
// it shut and chooses nothing); a child row without data is chosen only when the row sets
// ignore_data_to_select. A row's GetIndex is its position in its group (a first-layer row's
// among the first layer) and GetQueueIndex its first-layer row's position.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/ui/base_render.h"
#include "runtime/ui/layout_record.h"
#include "runtime/view/view_value.h"

class AccordionCustom;

// One node of the tree an accordion shows: the row's data and the children.
struct AccordionNode {
  ViewValue data;
  std::vector<AccordionNode> child;
  // A child row even at the first layer (the group form's row without `child`).
  bool child_row = false;
};

// What every accordion row knows of its place in the tree.
class AccordionWidgetItemRender : public BaseRender {
 public:
  static constexpr const char* kRemindImage = "res/xui/common/remind_bg_1.png";
  static constexpr float kRemindSize = 18;

  int nLayer = 1;
  int GetListIndex() const { return list_index_; }
  void SetListIndex(int index) { list_index_ = index; }
  bool IsLastChild() const { return last_child_; }
  void SetLastChild(bool last) { last_child_ = last; }
  AccordionWidgetItemRender* GetParent() const { return parent_; }
  void SetParent(AccordionWidgetItemRender* parent) { parent_ = parent; }
  int GetBranch() const { return branch_; }
  int GetQueueIndex() const { return branch_; }
  void SetBranch(int branch) { branch_ = branch; }
  const std::vector<AccordionWidgetItemRender*>& GetChildren() const { return children_; }
  void AddChildNode(AccordionWidgetItemRender* child) { children_.push_back(child); }
  // Whether the node's children show (the accordion lays out only shown rows).
  bool IsChildViewVisible() const { return child_view_visible_; }
  void SetChildViewVisible(bool visible) { child_view_visible_ = visible; }
  // A row may take itself out of the layout (it keeps its place in the tree and its bindings).
  bool IsSelfHidden() const { return self_hidden_; }
  void SetSelfHidden(bool hidden);
  // The red dot; without a place it stands at the row's upper right corner.
  void SetRemind(bool shown, std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt);
  bool IsRemindShown() const;
  Node* GetRemindNode() const { return remind_.get(); }
  float GetHeight() const { return GetContentSize().height; }
  float GetWidth() const { return GetContentSize().width; }

 private:
  int list_index_ = 0;
  bool last_child_ = false;
  AccordionWidgetItemRender* parent_ = nullptr;
  int branch_ = 0;
  std::vector<AccordionWidgetItemRender*> children_;
  bool child_view_visible_ = false;
  bool self_hidden_ = false;
  NodeRef remind_;
};

// The row an accordion makes: a touch on it chooses its node.
class AccordionCustomItemRender : public AccordionWidgetItemRender {
 public:
  void SetAccordion(AccordionCustom* owner) { owner_ = owner; }
  AccordionCustom* GetAccordion() const { return owner_; }
  // Asked before a group row opens; a row that answers false stays shut.
  virtual bool CanSelect() { return true; }
  // A child row without data may be chosen.
  bool ignore_data_to_select = false;

 protected:
  void OnClick() override;

 private:
  AccordionCustom* owner_ = nullptr;
};

class AccordionCustom {
 public:
  using RenderFactory = std::function<std::unique_ptr<AccordionCustomItemRender>()>;
  using NodeCallback = std::function<void(AccordionCustomItemRender* node)>;
  static constexpr double kTweenSeconds = 0.2;

  AccordionCustom();
  AccordionCustom(const AccordionCustom&) = delete;
  AccordionCustom& operator=(const AccordionCustom&) = delete;
  virtual ~AccordionCustom();

  // `style` is kept for callers that pass one; it changes nothing.
  void Create(float x, float y, float w, float h, RenderFactory factory, int style,
              std::vector<LayoutRecord> layer_layouts, LayoutRecord leaf_layout);
  void AddTo(Node* parent, int z = 0);
  ScrollView* GetView() const { return view_.as<ScrollView>(); }

  // Replaces the tree: every row is made anew, all closed, nothing chosen.
  void SetData(const std::vector<AccordionNode>& tree);
  // The group form (see the file comment).
  void SetData(const std::vector<ViewValue>& rows);
  // The group form's rows as a tree.
  static std::vector<AccordionNode> TreeOf(const std::vector<ViewValue>& rows);
  void SetExpandCallBack(NodeCallback fn) { expand_cb_ = std::move(fn); }
  void SetUnExpandCallBack(NodeCallback fn) { unexpand_cb_ = std::move(fn); }
  void SetSelectCallBack(NodeCallback fn) { select_cb_ = std::move(fn); }

  // Opens the node's ancestors and chooses the node, as touches on them would; an unknown
  // number does nothing, and so does a node under a group that refuses to open.
  void JumpItemByID(int id);
  // The node named by positions counted from 1 at each layer from the first; a position 0
  // ends the path at the node reached so far. 0 when the path names no node.
  int GetListID(const std::vector<int>& path) const;
  AccordionCustomItemRender* GetCurChildNode() const;
  AccordionCustomItemRender* GetTreeNode(int id) const;
  // Chooses the row numbered n as a touch would (its group is not opened first).
  void SelectIndex(int n);
  // Every row, by number.
  std::vector<AccordionCustomItemRender*> GetItemList() const;
  int GetNodeCount() const { return static_cast<int>(nodes_.size()); }
  // Clears the selection of the leaf rows; the current child is forgotten.
  void CancelSelectChildState();
  void UpdateTreeNodePos(bool is_tween);
  // The choice operation (see the file comment).
  virtual void SetExpandByIndex(int branch, int layer, int id, bool is_tween);
  // A touch on a row.
  void OnNodeClick(AccordionCustomItemRender* node);

  // The open nodes (number -> row), the last chosen node, its branch and layer.
  std::map<int, AccordionCustomItemRender*> select_list;
  int select_id = 0;
  int cur_node_queue = 0;
  int cur_node_layer = 0;

 protected:
  void CallCollapse(AccordionCustomItemRender* node);
  void CallExpand(AccordionCustomItemRender* node);
  void CallSelect(AccordionCustomItemRender* node);
  bool IsShown(const AccordionWidgetItemRender* node) const;

 private:
  void AddNodes(const std::vector<AccordionNode>& list, AccordionCustomItemRender* parent, int layer, int branch);
  const LayoutRecord& LayoutFor(int layer, bool leaf) const;

  NodeRef view_;
  std::unique_ptr<ScrollView> own_view_;
  RenderFactory factory_;
  std::vector<LayoutRecord> layer_layouts_;
  LayoutRecord leaf_layout_;
  std::vector<std::unique_ptr<AccordionCustomItemRender>> nodes_;  // by number - 1
  std::vector<AccordionCustomItemRender*> roots_;
  NodeCallback expand_cb_, unexpand_cb_, select_cb_;
  int cur_child_id_ = 0;
};
