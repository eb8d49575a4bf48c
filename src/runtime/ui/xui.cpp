/*
 * Creates scene widgets, singly or as whole trees from layout records. CreateWidget turns one
 * record into a node that has no parent yet; Build adds it to its parent, recurses into the
 * children and enters names in the node list, the entry tree and the placeholder list. GeneratorUI
 * does this at once, AsyncGeneratorUI from a timer whose job can be cancelled by key until it
 * fires. The remaining helpers style, click and clone existing nodes, or mark images that would
 * cover the content of another tree.
 */
#include "runtime/ui/xui.h"

#include <vector>

#include "base/log.h"
#include "platform/scene/stand_in.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr const char* kEffectName = "__xui_button_effect";
constexpr const char* kEditFieldImage = "res/xui/f_common/img9_edit_bg.png";

// Puts the lower left corner at (x, y). The size is set when either side is positive, so 0 x 0
// leaves the node the size it was created with, while 100 x 0 does set a height of 0.
template <class T>
std::unique_ptr<T> Placed(std::unique_ptr<T> n, float x, float y, float w, float h) {
  n->setAnchorPoint({0, 0});
  n->setPosition(x, y);
  if (w > 0 || h > 0) n->setContentSize(Size(w, h));
  return n;
}

// Unknown and empty values fall back to left.
TextHAlign AlignOf(const std::string& a) {
  if (a == "center") return TextHAlign::Center;
  if (a == "right") return TextHAlign::Right;
  return TextHAlign::Left;
}

// The plain name belongs to the first widget that takes it, until that widget is gone; the
// qualified name is written each time. If rows `tab_a` and `tab_b` both hold `btn_ok`, then
// `btn_ok` stays with the first row built and `tab_b.btn_ok` reaches the other.
void Register(const std::string& name, const std::string& qualified, Node* node, XuiNodeList& list, int key) {
  auto it = list.find(name);
  if (it == list.end() || !it->second) {
    list[name] = node;
  } else if (it->second.get() != node) {
    DebugLog("XUI: widget name ", name, " of row ", key, " is taken by an earlier row; reach it as ", qualified);
  }
  if (!qualified.empty()) list[qualified] = node;
}

// Builds a record and its children depth first. `row_root` is the name that qualifies everything
// below it and is empty for the top record; `key` serves only the log line.
void Build(const LayoutRecord& r, Node* parent, int key, const std::string& row_root, XuiNodeList& list,
           XuiTreeEntry& entry, XuiPhList& ph) {
  // A row that is itself a placeholder makes no widget and leaves `entry.node` null.
  if (r.kind == "ph") {
    if (!r.name.empty()) ph[r.name] = r.rect();
    return;
  }
  Node* node = parent->addChild(XUI::CreateWidget(r), r.z);
  entry.node = node;
  if (!r.name.empty()) {
    const bool is_root = row_root.empty();
    Register(r.name, is_root ? std::string() : row_root + "." + r.name, node, list, key);
  }
  // If the top record has no name, the first named record down each branch becomes the root for
  // what lies under it.
  const std::string root = row_root.empty() ? r.name : row_root;
  // Children of a scroll view live in its inner container so they scroll with it.
  Node* child_parent = node;
  if (auto* sv = dynamic_cast<ScrollView*>(node)) child_parent = sv->getInnerContainer();
  for (const auto& c : r.children) {
    if (c.kind == "ph") {
      // Like the widgets, a placeholder is also entered under its row's root, so that a tab whose
      // placeholder names recur in another tab's row reads its own.
      if (!c.name.empty()) {
        // Here the last placeholder of a name wins under its plain name, unlike widgets, where the
        // first one keeps it.
        ph[c.name] = c.rect();
        if (!root.empty()) ph[root + "." + c.name] = c.rect();
      }
      continue;
    }
    XuiTreeEntry sub;
    Build(c, child_parent, key, root, list, sub, ph);
    // An unnamed child is left out of the tree together with its descendants; the named ones among
    // them are still found through `list`.
    if (!c.name.empty()) entry.children[c.name] = std::move(sub);
  }
}

// A waiting build. It owns its timer, so dropping the job cancels the build.
struct AsyncJob {
  uint64_t id;
  XuiAsyncKey key;
  ScopedQuest quest;
};
std::vector<std::unique_ptr<AsyncJob>>& Jobs() {
  static std::vector<std::unique_ptr<AsyncJob>> jobs;
  return jobs;
}
uint64_t g_next_job = 1;

// Finds the job by id, because several jobs may share one cancel key.
void DropJob(uint64_t id) {
  auto& jobs = Jobs();
  for (auto it = jobs.begin(); it != jobs.end(); ++it) {
    if ((*it)->id == id) {
      jobs.erase(it);
      return;
    }
  }
}

}  // namespace

namespace XUI {

std::unique_ptr<Layout> CreateLayout(float x, float y, float w, float h) { return Placed(Layout::create(), x, y, w, h); }

std::unique_ptr<ImageView> CreateImageView(float x, float y, std::string_view path, bool touch) {
  auto v = ImageView::create(path);
  v->setAnchorPoint({0, 0});
  v->setPosition(x, y);
  v->setTouchEnabled(touch);
  return v;
}

std::unique_ptr<ImageView> CreateImageViewScale9(float x, float y, float w, float h, std::string_view path,
                                                 Rect cap_insets) {
  auto v = ImageView::create(path);
  v->setCapInsets(cap_insets);
  v->setTouchEnabled(false);
  return Placed(std::move(v), x, y, w, h);
}

std::unique_ptr<Label> CreateText(float x, float y, float w, float h, TextHAlign align, std::string_view text,
                                  float font_size, Color3B color) {
  auto l = Label::create(text, font_size);
  l->setHorizontalAlignment(align);
  l->setTextColor(Color4B{color.r, color.g, color.b, 255});
  l->setDimensions(w, h);
  l->setAnchorPoint({0, 0});
  l->setPosition(x, y);
  return l;
}

std::unique_ptr<RichText> CreateRichText(float x, float y, float w, float h) {
  auto r = RichText::create();
  // The line width makes the text wrap at the same width as the box it is placed in.
  r->setMaxLineWidth(w);
  return Placed(std::move(r), x, y, w, h);
}

void RichTextAddText(RichText* rich, std::string_view text, float font_size, Color3B color) {
  if (!rich) return;
  rich->pushBackElement(RichElement::MakeText(0, color, 255, std::string(text), font_size));
  // Laid out again after each piece, so the text is up to date as soon as the call returns.
  rich->formatText();
}

void RichTextAddElement(RichText* rich, RichElement element) {
  if (!rich) return;
  rich->pushBackElement(std::move(element));
  rich->formatText();
}

void RichTextSetCenter(RichText* rich) {
  if (!rich) return;
  // The pieces must be laid out first, since their positions are read below.
  rich->formatText();
  const float width = rich->getContentSize().width;
  // Lines are the children sharing a y; each line is shifted by half its free width.
  std::map<float, std::pair<float, std::vector<Node*>>> lines;
  for (const auto& c : rich->getChildren()) {
    auto& line = lines[c->getPositionY()];
    // A line is as wide as the right edge of its rightmost piece, with the horizontal scale
    // counted in.
    line.first = std::max(line.first, c->getPositionX() + c->getContentSize().width * c->getScaleX());
    line.second.push_back(c.get());
  }
  for (auto& [y, line] : lines) {
    // In a box 200 wide, a line that ends at 120 moves right by 40. Lines that fill the box or run
    // over it stay where they are.
    const float shift = (width - line.first) / 2;
    if (shift <= 0) continue;
    for (Node* n : line.second) n->setPositionX(n->getPositionX() + shift);
  }
}

std::unique_ptr<Button> CreateButton(float x, float y, float w, float h, std::string_view title,
                                     std::string_view normal, std::string_view pressed, std::string_view disabled) {
  auto b = Button::create(normal, pressed, disabled);
  if (!title.empty()) b->setTitleText(title);
  return Placed(std::move(b), x, y, w, h);
}

std::unique_ptr<ScrollView> CreateScrollView(float x, float y, float w, float h, ScrollDirection dir) {
  auto s = ScrollView::create();
  s->setDirection(dir);
  s->setClippingEnabled(true);
  return Placed(std::move(s), x, y, w, h);
}

std::unique_ptr<ItemListView> CreateListView(float x, float y, float w, float h, ScrollDirection dir) {
  auto s = ItemListView::create();
  s->setDirection(dir);
  s->setClippingEnabled(true);
  return Placed(std::move(s), x, y, w, h);
}

std::unique_ptr<EditBox> CreateEditBox(float x, float y, float w, float h, float font_size,
                                       std::string_view placeholder) {
  auto e = EditBox::create(Size(w, h), font_size);
  e->setPlaceHolder(placeholder);
  e->setAnchorPoint({0, 0});
  e->setPosition(x, y);
  return e;
}

void SetEditBoxNum(EditBox* edit, int64_t amount) {
  if (!edit) return;
  // Zero and negative amounts show EditBoxInitNum instead.
  edit->setText(std::to_string(amount > 0 ? amount : int64_t{EditBoxInitNum}));
}

std::unique_ptr<LoadingBar> CreateLoadingBar(float x, float y, std::string_view path, float percent) {
  auto b = LoadingBar::create(path, percent);
  b->setAnchorPoint({0, 0});
  b->setPosition(x, y);
  return b;
}

std::unique_ptr<AnimateSprite> CreateAnimateSprite(std::string_view sheet, std::string_view anim, int loops,
                                                   double seconds_per_frame) {
  return AnimateSprite::create(sheet, anim, loops, seconds_per_frame);
}

// Also switches touch on, as a widget such as a plain image may have it off. A null node or one
// that is not a Widget is logged and answered with false.
bool AddClickEventListener(Node* node, std::function<void()> fn, bool is_click_scale) {
  auto* w = dynamic_cast<Widget*>(node);
  if (!w) {
    ErrorLog("XUI.AddClickEventListener: ", node ? node->getName() : std::string("nil"), " is not a widget");
    return false;
  }
  w->setTouchEnabled(true);
  w->setPressedActionEnabled(is_click_scale);
  w->addClickEventListener([fn = std::move(fn)](Widget*) {
    if (fn) fn();
  });
  return true;
}

// Greys the widget out together with disabling it, so that its look and its state agree; nodes
// that are not widgets are ignored.
void SetButtonEnabled(Node* button, bool enabled) {
  auto* w = dynamic_cast<Widget*>(button);
  if (!w) return;
  w->setEnabled(enabled);
  w->setGray(!enabled);
}

void SetButtonEffect(Node* node, bool on, int effect_id, Vec2 pos) {
  if (!node) return;
  Node* old = node->getChildByName(kEffectName);
  if (!on) {
    if (old) old->removeFromParent();
    return;
  }
  // An effect already there stays as it is, whatever id or position is passed; to change it,
  // switch it off first.
  if (old) return;
  const std::string sheet = "res/effect/ui/" + std::to_string(effect_id) + ".png";
  auto eff = AnimateSprite::create(sheet, std::to_string(effect_id));
  eff->setName(kEffectName);
  const Size s = node->getContentSize();
  // A negative x asks for the middle of the node: (50, 20) on a button of 100 x 40.
  eff->setPosition(pos.x >= 0 ? pos : Vec2(s.width / 2, s.height / 2));
  node->addChild(std::move(eff), 10);
}

bool HasButtonEffect(const Node* node) { return node && node->getChildByName(kEffectName); }

// Each kind sets what only it has, and the shared properties follow at the end, where they
// override the defaults of the Create functions. The caller owns the result until it adds it to a
// parent.
std::unique_ptr<Node> CreateWidget(const LayoutRecord& r) {
  std::unique_ptr<Node> n;
  const Color3B color = r.color.value_or(kWhite3B);
  const auto dir = r.direction == "horizontal" ? ScrollDirection::Horizontal : ScrollDirection::Vertical;
  if (r.kind == "image") {
    auto v = CreateImageView(r.x, r.y, r.image, r.touch.value_or(false));
    // Both sides must be given; otherwise the image keeps the size it was created with.
    if (r.w > 0 && r.h > 0) v->setContentSize(Size(r.w, r.h));
    n = std::move(v);
  } else if (r.kind == "scale9") {
    n = CreateImageViewScale9(r.x, r.y, r.w, r.h, r.image, r.cap_insets.value_or(Rect()));
  } else if (r.kind == "text") {
    auto text = CreateText(r.x, r.y, r.w, r.h, AlignOf(r.align), r.text, r.font_size, color);
    if (r.overflow == "shrink") text->setOverflow(Label::Overflow::Shrink);
    // A box of one line's height holds its line in its middle (a caption on a button's face, a
    // value beside its name); a box of several lines fills from its top.
    if (text->isSingleLine()) text->setVerticalAlignment(TextVAlign::Center);
    n = std::move(text);
  } else if (r.kind == "rich_text") {
    auto rich = CreateRichText(r.x, r.y, r.w, r.h);
    // A layout's rich text fills its box from the top, as the layout lays it out.
    rich->setBoxHeight(r.h);
    if (!r.text.empty()) RichTextUtil::ParseRichText(rich.get(), r.text, r.font_size, color);
    n = std::move(rich);
  } else if (r.kind == "button") {
    auto b = CreateButton(r.x, r.y, r.w, r.h, r.text, r.image, r.image_pressed, r.image_disabled);
    if (r.cap_insets) b->setCapInsets(*r.cap_insets);
    if (!r.text.empty()) {
      b->setTitleFontSize(r.font_size);
      b->setTitleColor(color);
    }
    n = std::move(b);
  } else if (r.kind == "scroll") {
    n = CreateScrollView(r.x, r.y, r.w, r.h, dir);
  } else if (r.kind == "list") {
    n = CreateListView(r.x, r.y, r.w, r.h, dir);
  } else if (r.kind == "edit") {
    auto e = CreateEditBox(r.x, r.y, r.w, r.h, r.font_size, r.placeholder);
    // The field the player types into: an edit box's 9-slice frame under its text.
    auto field = CreateImageViewScale9(0, 0, r.w, r.h, r.image.empty() ? kEditFieldImage : r.image);
    field->setName("img9_edit_field");
    // The negative z-order draws the frame behind the edit box's own text.
    e->addChild(std::move(field), -1);
    if (r.max_length > 0) e->setMaxLength(r.max_length);
    if (r.password) e->setInputFlag(EditBox::InputFlag::Password);
    if (!r.text.empty()) e->setText(r.text);
    n = std::move(e);
  } else if (r.kind == "progress") {
    auto b = CreateLoadingBar(r.x, r.y, r.image, r.percent);
    if (r.w > 0 && r.h > 0) b->setContentSize(Size(r.w, r.h));
    if (r.direction == "right") b->setDirection(LoadingBar::Direction::RIGHT);
    n = std::move(b);
  } else if (r.kind == "anim") {
    auto a = CreateAnimateSprite(r.sheet, r.anim);
    a->setPosition(r.x, r.y);
    n = std::move(a);
  } else {  // layout (and anything the table reader let through)
    auto l = CreateLayout(r.x, r.y, r.w, r.h);
    if (r.bg_color) {
      l->setBackGroundColor(*r.bg_color);
      // A layout's opacity goes to its background colour, not to the node, which is why the shared
      // opacity step below leaves layouts out. Clamping comes before the cast, as 300 would
      // otherwise wrap round to 44.
      l->setBackGroundColorOpacity(static_cast<uint8_t>(std::clamp(r.opacity, 0, 255)));
    }
    l->setClippingEnabled(r.clip);
    if (r.touch) l->setTouchEnabled(*r.touch);
    n = std::move(l);
  }
  // Replaces the lower left anchor set on creation, so x and y now place the record's own anchor
  // point. Animations keep the anchor they were created with.
  if (r.kind != "anim") n->setAnchorPoint(r.anchor);
  if (r.kind != "layout" && r.kind != "rich_text") n->setOpacity(static_cast<uint8_t>(std::clamp(r.opacity, 0, 255)));
  // Without a touch value in the record, the setting made on creation stands; layouts have been
  // dealt with in their own branch.
  if (auto* w = dynamic_cast<Widget*>(n.get()); w && r.touch && r.kind != "layout") w->setTouchEnabled(*r.touch);
  n->setName(r.name);
  n->setVisible(r.visible);
  return n;
}

// Adds to the caller's lists without clearing them, so several rows can be gathered in the same
// ones. Without a parent nothing is built and the returned entry has a null node.
XuiTreeEntry GeneratorUI(const LayoutRecord& record, Node* parent, int key, XuiNodeList& node_t_list,
                         XuiNodeTree& node_tree, XuiPhList& ph_list) {
  XuiTreeEntry entry;
  if (!parent) {
    ErrorLog("XUI.GeneratorUI: no parent for row ", key);
    return entry;
  }
  Build(record, parent, key, "", node_t_list, entry, ph_list);
  // A later row of the same name replaces the earlier one here; rows without a widget are not
  // entered.
  if (!record.name.empty() && entry.node) node_tree[record.name] = entry;
  return entry;
}

// Holds the three lists by address until the timer fires, so their owner must outlive the build or
// cancel it by its key first. The parent is held weakly and may go at any time.
void AsyncGeneratorUI(const LayoutRecord& record, Node* parent, int key, XuiNodeList& node_t_list,
                      XuiNodeTree& node_tree, XuiPhList& ph_list, AsyncDone done, XuiAsyncKey cancel_key,
                      bool visible) {
  auto job = std::make_unique<AsyncJob>();
  const uint64_t id = g_next_job++;
  job->id = id;
  job->key = cancel_key;
  NodeRef parent_ref(parent);
  // The record is copied: the table it came from may be dropped before the build runs.
  job->quest = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [id, rec = record, parent_ref, key, list = &node_t_list, tree = &node_tree, ph = &ph_list,
       done = std::move(done), visible]() mutable {
        // Take the job out first: the completion may start or cancel builds of its own. (Cancelling
        // the quest that is firing is safe: the timer keeps this callback alive until it returns.)
        DropJob(id);
        Node* p = parent_ref.get();
        // With the parent gone nothing is built and `done` is not called.
        if (!p) return;
        XuiTreeEntry entry = GeneratorUI(rec, p, key, *list, *tree, *ph);
        if (entry.node && !visible) entry.node->setVisible(false);
        if (done) done(entry);
      },
      0));
  Jobs().push_back(std::move(job));
}

void cancelAsyncByKey(XuiAsyncKey cancel_key) {
  auto& jobs = Jobs();
  // Drops all waiting jobs with this key, and their `done` is never called.
  std::erase_if(jobs, [cancel_key](const std::unique_ptr<AsyncJob>& j) { return j->key == cancel_key; });
}

size_t PendingAsyncCount() { return Jobs().size(); }

void CancelAllAsync() { Jobs().clear(); }

}  // namespace XUI

namespace XUI {

namespace {

// Copies only what belongs to the node's own type; cloneUINode adds the shared properties and the
// children. Scroll views, animations and other types not handled here become plain nodes, which
// still hold the place of their children.
std::unique_ptr<Node> CloneOwn(const Node* node) {
  if (auto* b = dynamic_cast<const Button*>(node)) {
    auto c = Button::create(b->getNormalTexturePath());
    // The copy of a button is there to be looked at: it carries the normal picture and takes no
    // touches or click listeners over.
    c->setTouchEnabled(false);
    return c;
  }
  if (auto* i = dynamic_cast<const ImageView*>(node)) {
    auto c = ImageView::create(i->getTexturePath());
    c->setScale9Enabled(i->isScale9Enabled());
    if (i->isScale9Enabled()) c->setCapInsets(i->getCapInsets());
    return c;
  }
  if (auto* l = dynamic_cast<const Layout*>(node); l && !dynamic_cast<const ScrollView*>(node)) {
    auto c = Layout::create();
    c->setBackGroundColorEnabled(l->isBackGroundColorEnabled());
    if (l->isBackGroundColorEnabled()) c->setBackGroundColor(l->getBackGroundColor());
    c->setBackGroundColorOpacity(l->getBackGroundColorOpacity());
    c->setClippingEnabled(l->isClippingEnabled());
    return c;
  }
  if (auto* l = dynamic_cast<const Label*>(node)) {
    auto c = Label::create(l->getString(), l->getFontSize());
    c->setTextColor(l->getTextColor());
    c->setHorizontalAlignment(l->getHorizontalAlignment());
    c->setDimensions(l->getDimensions().width, l->getDimensions().height);
    return c;
  }
  if (auto* s = dynamic_cast<const Sprite*>(node); s && !dynamic_cast<const AnimateSprite*>(node)) {
    auto c = Sprite::create(s->getTexturePath());
    return c;
  }
  return Node::create();
}

}  // namespace

std::unique_ptr<Node> cloneUINode(const Node* node) {
  if (!node) return nullptr;
  std::unique_ptr<Node> c = CloneOwn(node);
  // Set after the creation by type, so that the copy has the source's current size and not the one
  // its picture gives.
  c->setContentSize(node->getContentSize());
  c->setAnchorPoint(node->getAnchorPoint());
  c->setPosition(node->getPosition());
  c->setScale(node->getScaleX(), node->getScaleY());
  c->setRotation(node->getRotation());
  c->setVisible(node->isVisible());
  c->setOpacity(node->getOpacity());
  c->setLocalZOrder(node->getLocalZOrder());
  c->setTag(node->getTag());
  c->setName(node->getName());
  for (const auto& child : node->getChildren())
    if (child) c->addChild(cloneUINode(child.get()));
  return c;
}

namespace {

// The kinds that count as content to be kept readable; images and containers do not count
// themselves, but what they hold is searched.
bool IsLeafContent(const Node& n) {
  return dynamic_cast<const Label*>(&n) || dynamic_cast<const RichText*>(&n) || dynamic_cast<const Button*>(&n) ||
         dynamic_cast<const EditBox*>(&n) || dynamic_cast<const LoadingBar*>(&n);
}

// Gathers the boxes in world coordinates, which makes them comparable with nodes of another tree.
// A hidden node is skipped with all its children, and content at most 1 wide or high is left out.
void CollectContent(const Node& n, std::vector<Rect>& out) {
  for (const auto& c : n.getChildren()) {
    if (!c->isVisible()) continue;
    const Size s = c->getContentSize();
    if (IsLeafContent(*c) && s.width > 1 && s.height > 1) out.push_back(c->getNodeToWorldTransform().boundsOf(s));
    CollectContent(*c, out);
  }
}

// Works from the deepest children upwards and returns how many images it marked. The node passed
// in is not tested itself, only what lies below it.
int MarkOver(Node& n, const std::vector<Rect>& content) {
  int marked = 0;
  for (const auto& c : n.getChildren()) {
    if (!c->isVisible()) continue;
    marked += MarkOver(*c, content);
    auto* img = dynamic_cast<ImageView*>(c.get());
    if (!img || img->getStandIn() != StandIn::Auto) continue;
    bool leaf = true;
    // Hidden children do not count, so an image whose children are all hidden is still a leaf.
    for (const auto& g : img->getChildren()) leaf = leaf && !g->isVisible();
    if (!leaf) continue;
    const StandIn kind = ChooseStandIn(img, img->getTexturePath());
    if (kind != StandIn::Panel && kind != StandIn::Unknown && kind != StandIn::Cell) continue;
    const Rect box = img->getNodeToWorldTransform().boundsOf(img->getContentSize());
    for (const Rect& r : content) {
      const Rect over = r.intersection(box);
      // Measured against the content's area, not the image's: a label of 100 x 20 has 2000, so an
      // overlap of 500 is enough. 50 x 20 marks the image, 20 x 20 does not.
      if (!over.empty() && over.size.width * over.size.height >= 0.25f * r.size.width * r.size.height) {
        // The image is no longer Auto after this, so a later call passes over it and does not
        // count it again.
        img->setStandIn(StandIn::Frame);
        ++marked;
        break;
      }
    }
  }
  return marked;
}

}  // namespace

// `upper` is the tree drawn on top, `lower` the trees whose content should show through. Both must
// already stand at their final places, because positions are compared as they are now.
int MarkPanelsOverContent(Node* upper, const std::vector<const Node*>& lower) {
  if (!upper || lower.empty()) return 0;
  std::vector<Rect> content;
  for (const Node* n : lower)
    if (n) CollectContent(*n, content);
  return content.empty() ? 0 : MarkOver(*upper, content);
}

// Refuses disabled widgets but does not look at visibility. True means that the click was
// performed, not that a listener was there to answer it.
bool SimulateClick(Node* node) {
  auto* w = dynamic_cast<Widget*>(node);
  if (!w || !w->isEnabled()) return false;
  w->performClick();
  return true;
}

}  // namespace XUI
