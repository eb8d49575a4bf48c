/*
 * Builds a tree of rows inside a vertical scroll view and keeps one chain of nested groups open at
 * a time, plus one selected leaf. SetData creates the rows depth first into nodes_, which owns
 * them; select_list and roots_ hold plain pointers to them and are cleared first. Clicks,
 * SelectIndex and JumpItemByID go through SetExpandByIndex, which changes the selection, runs the
 * callbacks and then has UpdateTreeNodePos place the visible rows. Create must come before
 * SetData, since without a factory no rows are made.
 */
#include "runtime/ui/accordion_custom.h"

#include <algorithm>

#include "platform/scene/actions.h"
#include "runtime/ui/xui.h"

// ---- rows

void AccordionWidgetItemRender::SetSelfHidden(bool hidden) {
  // Clearing the flag does not show the row by itself; the next UpdateTreeNodePos does, if its
  // parents are open.
  self_hidden_ = hidden;
  if (hidden) SetVisible(false);
}

void AccordionWidgetItemRender::SetRemind(bool shown, std::optional<float> x, std::optional<float> y) {
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  if (!remind_) {
    if (!shown) return;
    auto dot = XUI::CreateImageView(0, 0, kRemindImage);
    dot->setContentSize(Size(kRemindSize, kRemindSize));
    dot->setName("remind");
    remind_ = v->addChild(std::move(dot), 50);
  }
  Node* dot = remind_.get();
  dot->setPosition(x.value_or(s.width - kRemindSize - 4), y.value_or(s.height - kRemindSize - 4));
  dot->setVisible(shown);
}

bool AccordionWidgetItemRender::IsRemindShown() const { return remind_ && remind_->isVisible(); }

void AccordionCustomItemRender::OnClick() {
  if (owner_) owner_->OnNodeClick(this);
  else BaseRender::OnClick();  // a row of a plain list
}

// ---- accordion

AccordionCustom::AccordionCustom() = default;

AccordionCustom::~AccordionCustom() {
  // Rows first: their views live in the scroll view.
  select_list.clear();
  roots_.clear();
  nodes_.clear();
  // After AddTo the parent owns the scroll view, so it has to be taken out of the scene here;
  // before AddTo own_view_ still frees it.
  if (!own_view_)
    if (Node* v = view_.get()) v->removeFromParent();
}

void AccordionCustom::Create(float x, float y, float w, float h, RenderFactory factory, int /*style*/,
                             std::vector<LayoutRecord> layer_layouts, LayoutRecord leaf_layout) {
  if (view_) return;
  own_view_ = XUI::CreateScrollView(x, y, w, h, ScrollDirection::Vertical);
  own_view_->setName("accordion");
  view_ = own_view_.get();
  factory_ = std::move(factory);
  layer_layouts_ = std::move(layer_layouts);
  leaf_layout_ = std::move(leaf_layout);
}

void AccordionCustom::AddTo(Node* parent, int z) {
  if (!parent || !own_view_) return;
  parent->addChild(std::move(own_view_), z);
}

const LayoutRecord& AccordionCustom::LayoutFor(int layer, bool leaf) const {
  static const LayoutRecord kNone;
  if (leaf) return leaf_layout_;
  if (layer_layouts_.empty()) return kNone;
  // Layers count from 1, and those deeper than the list reuse its last layout: with two layouts,
  // layer 3 gives k = 2, the second.
  const size_t k = std::min(static_cast<size_t>(std::max(layer, 1)), layer_layouts_.size());
  return layer_layouts_[k - 1];
}

void AccordionCustom::SetData(const std::vector<AccordionNode>& tree) {
  select_list.clear();
  select_id = cur_node_queue = cur_node_layer = 0;
  cur_child_id_ = 0;
  roots_.clear();
  nodes_.clear();
  if (!factory_) return;
  int branch = 0;
  for (const AccordionNode& n : tree) {
    ++branch;
    AddNodes({n}, nullptr, 1, branch);
  }
  UpdateTreeNodePos(false);
}

std::vector<AccordionNode> AccordionCustom::TreeOf(const std::vector<ViewValue>& rows) {
  std::vector<AccordionNode> out;
  for (const ViewValue& row : rows) {
    AccordionNode n;
    n.data = row;
    const ViewValue& child = row.IsTable() ? row["child"] : ViewValue();
    n.child_row = child.IsNil();
    if (child.IsTable()) {
      std::vector<ViewValue> kids;
      for (const auto& [key, value] : child.Entries()) kids.push_back(value);
      n.child = TreeOf(kids);
    }
    out.push_back(std::move(n));
  }
  return out;
}

void AccordionCustom::SetData(const std::vector<ViewValue>& rows) { SetData(TreeOf(rows)); }

void AccordionCustom::AddNodes(const std::vector<AccordionNode>& list, AccordionCustomItemRender* parent, int layer,
                               int branch) {
  ScrollView* sv = GetView();
  for (const AccordionNode& n : list) {
    std::unique_ptr<AccordionCustomItemRender> row = factory_();
    if (!row) continue;
    AccordionCustomItemRender* r = row.get();
    // In layer 1 a node with an empty child list stays a group unless child_row is set; deeper
    // down an empty list is enough to make a leaf.
    const bool leaf = n.child_row || (layer > 1 && n.child.empty());
    r->nLayer = layer;
    r->SetIndex(parent ? static_cast<int>(parent->GetChildren().size()) + 1 : static_cast<int>(roots_.size()) + 1);
    // The list index is the row's place in nodes_ plus 1, and it is the id GetTreeNode takes.
    // Because a row is stored before its children are added, two roots with one child each are
    // numbered 1, 2 and 3, 4.
    r->SetListIndex(static_cast<int>(nodes_.size()) + 1);
    r->SetLastChild(leaf);
    r->SetParent(parent);
    r->SetBranch(branch);
    r->SetAccordion(this);
    r->SetUiConfig(LayoutFor(layer, leaf));
    if (sv) r->AddTo(sv->getInnerContainer());
    if (parent) parent->AddChildNode(r);
    else roots_.push_back(r);
    nodes_.push_back(std::move(row));
    r->SetData(n.data);
    AddNodes(n.child, r, layer + 1, branch);
  }
}

AccordionCustomItemRender* AccordionCustom::GetTreeNode(int id) const {
  return id >= 1 && id <= static_cast<int>(nodes_.size()) ? nodes_[static_cast<size_t>(id - 1)].get() : nullptr;
}

void AccordionCustom::SelectIndex(int n) {
  // This acts like a click without the tween, so naming an open group closes it.
  if (AccordionCustomItemRender* node = GetTreeNode(n)) SetExpandByIndex(node->GetBranch(), node->nLayer, n, false);
}

std::vector<AccordionCustomItemRender*> AccordionCustom::GetItemList() const {
  std::vector<AccordionCustomItemRender*> out;
  for (const auto& n : nodes_) out.push_back(n.get());
  return out;
}

AccordionCustomItemRender* AccordionCustom::GetCurChildNode() const { return GetTreeNode(cur_child_id_); }

int AccordionCustom::GetListID(const std::vector<int>& path) const {
  const AccordionWidgetItemRender* node = nullptr;
  std::vector<AccordionWidgetItemRender*> level(roots_.begin(), roots_.end());
  // Positions count from 1 within their level, and a 0 ends the path. With roots 1 and 3 holding
  // children 2 and 4, {2} gives 3, {2, 1} gives 4 and {3} gives 0.
  for (int pos : path) {
    if (pos == 0) break;
    if (pos < 0 || pos > static_cast<int>(level.size())) return 0;
    node = level[static_cast<size_t>(pos - 1)];
    level = node->GetChildren();
  }
  return node ? node->GetListIndex() : 0;
}

void AccordionCustom::CancelSelectChildState() {
  for (const auto& n : nodes_)
    if (n->IsLastChild()) n->SetSelect(false);
  cur_child_id_ = 0;
}

bool AccordionCustom::IsShown(const AccordionWidgetItemRender* node) const {
  if (node->IsSelfHidden()) return false;
  for (const AccordionWidgetItemRender* p = node->GetParent(); p; p = p->GetParent())
    if (!p->IsChildViewVisible()) return false;
  return true;
}

void AccordionCustom::UpdateTreeNodePos(bool is_tween) {
  ScrollView* sv = GetView();
  if (!sv) return;
  float total = 0;
  for (const auto& n : nodes_)
    if (IsShown(n.get())) total += n->GetHeight();
  const Size view = sv->getContentSize();
  // The y axis points up, so rows are placed from the container's top downwards. The container is
  // at least as tall as the view, which keeps a short list at the top: in a view of 300, a first
  // row 40 high lands at 260.
  sv->setInnerContainerSize(Size(view.width, std::max(total, view.height)));
  float top = sv->getInnerContainerSize().height;
  for (const auto& n : nodes_) {
    Node* v = n->GetView();
    if (!v) continue;
    const bool shown = IsShown(n.get());
    v->setVisible(shown);
    if (!shown) continue;
    top -= n->GetHeight();
    const Vec2 to(0, top);
    // A move still running from an earlier layout would otherwise carry on towards its old
    // position.
    v->stopAllActions();
    if (is_tween) v->runAction(MoveTo::create(kTweenSeconds, to));
    else v->setPosition(to);
  }
  sv->jumpToTop();
}

void AccordionCustom::OnNodeClick(AccordionCustomItemRender* node) {
  if (!node) return;
  SetExpandByIndex(node->GetBranch(), node->nLayer, node->GetListIndex(), true);
}

void AccordionCustom::JumpItemByID(int id) {
  AccordionCustomItemRender* node = GetTreeNode(id);
  if (!node) return;
  std::vector<AccordionCustomItemRender*> path;
  for (AccordionWidgetItemRender* p = node->GetParent(); p; p = p->GetParent())
    path.push_back(static_cast<AccordionCustomItemRender*>(p));
  std::reverse(path.begin(), path.end());
  for (AccordionCustomItemRender* p : path) {
    // Parents open from the outermost inwards, and open ones are skipped because this call would
    // close them.
    if (!select_list.count(p->GetListIndex())) SetExpandByIndex(p->GetBranch(), p->nLayer, p->GetListIndex(), false);
    if (!select_list.count(p->GetListIndex())) return;  // a group that refused to open
  }
  // An open group is left alone for the same reason; a leaf is selected again even if it is the
  // current one, so its callback runs.
  if (node->IsLastChild() || !select_list.count(id)) SetExpandByIndex(node->GetBranch(), node->nLayer, id, false);
}

void AccordionCustom::CallCollapse(AccordionCustomItemRender* node) {
  if (node && unexpand_cb_) unexpand_cb_(node);
}
void AccordionCustom::CallExpand(AccordionCustomItemRender* node) {
  if (node && expand_cb_) expand_cb_(node);
}
void AccordionCustom::CallSelect(AccordionCustomItemRender* node) {
  if (node && select_cb_) select_cb_(node);
}

void AccordionCustom::SetExpandByIndex(int branch, int layer, int id, bool is_tween) {
  AccordionCustomItemRender* node = GetTreeNode(id);
  if (!node) return;
  if (node->IsLastChild()) {
    if (!node->HasData() && !node->ignore_data_to_select) return;
    if (AccordionCustomItemRender* prev = GetCurChildNode(); prev && prev != node) prev->SetSelect(false);
    node->SetSelect(true);
    cur_child_id_ = id;
    select_id = id;
    cur_node_queue = branch;
    cur_node_layer = layer;
    CallSelect(node);
    UpdateTreeNodePos(is_tween);
    return;
  }
  auto in_subtree = [](const AccordionWidgetItemRender* n, const AccordionWidgetItemRender* root) {
    for (const AccordionWidgetItemRender* p = n; p; p = p->GetParent())
      if (p == root) return true;
    return false;
  };
  const bool open = select_list.count(id) > 0;
  // CanSelect can refuse an opening but is not asked about a closing.
  if (!open && !node->CanSelect()) return;
  AccordionCustomItemRender* collapse = nullptr;
  AccordionCustomItemRender* expand = nullptr;
  if (open) {
    // Closing takes every open group below the node with it. The selected leaf is not in
    // select_list and stays selected.
    for (auto it = select_list.begin(); it != select_list.end();) {
      if (in_subtree(it->second, node)) {
        it->second->SetSelect(false);
        it->second->SetChildViewVisible(false);
        it = select_list.erase(it);
      } else {
        ++it;
      }
    }
    collapse = node;
  } else {
    for (auto it = select_list.begin(); it != select_list.end();) {
      // Only groups that contain the node stay open: with 1 and its child 2 open, opening 5,
      // another child of 1, closes 2 and keeps 1.
      if (!in_subtree(node, it->second)) {
        collapse = it->second;  // the highest number closed
        it->second->SetSelect(false);
        it->second->SetChildViewVisible(false);
        it = select_list.erase(it);
      } else {
        ++it;
      }
    }
    // Ancestors are opened too, so a nested group can be opened directly; CanSelect was asked of
    // the node alone.
    for (AccordionWidgetItemRender* p = node; p; p = p->GetParent()) {
      auto* row = static_cast<AccordionCustomItemRender*>(p);
      row->SetSelect(true);
      row->SetChildViewVisible(true);
      select_list[row->GetListIndex()] = row;
    }
    expand = node;
  }
  select_id = id;
  cur_node_queue = branch;
  cur_node_layer = layer;
  // Callbacks run when the selection is already updated but before the layout, so row heights they
  // change are counted. A null node is skipped.
  CallCollapse(collapse);
  CallExpand(expand);
  UpdateTreeNodePos(is_tween);
}
