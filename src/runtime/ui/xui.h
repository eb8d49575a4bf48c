#pragma once
// XUI: the widget factory and the layout builder.
//
// Built widgets are owned by their parent node; what the builder hands back are weak handles
// (NodeRef), so a caller that keeps them past the widgets' life reads null, never a dangling
// pointer.
//
// Name lookups (see LAYOUTS.md): names are unique inside one layout record tree (one layout
// row of a window). The flat map `node_t_list` keeps every name under the first widget that
// took it, so building a later row (another tab) never replaces a widget an earlier row
// registered; every widget is also entered under "<row root name>.<name>", which is how code of
// one tab reaches its own widget when several rows share a name. `node_tree` mirrors the
// widget tree: node_tree[row root][child][grandchild].
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"

struct XuiTreeEntry {
  NodeRef node;
  std::map<std::string, XuiTreeEntry> children;  // by name
};
using XuiNodeList = std::map<std::string, NodeRef>;
using XuiNodeTree = std::map<std::string, XuiTreeEntry>;
using XuiPhList = std::map<std::string, Rect>;

// The touch events a list view reports (ItemListView::addEventListener).
using XuiListEventType = ItemListView::EventType;

// The key pending asynchronous builds are cancelled by (a window passes itself).
using XuiAsyncKey = const void*;

class Joystick;

namespace XUI {

// The outline width of outlined labels.
inline constexpr int outline_size = 1;

// ---- factory ----
std::unique_ptr<Layout> CreateLayout(float x, float y, float w, float h);
std::unique_ptr<ImageView> CreateImageView(float x, float y, std::string_view path, bool touch = false);
std::unique_ptr<ImageView> CreateImageViewScale9(float x, float y, float w, float h, std::string_view path,
                                                 Rect cap_insets = {});
std::unique_ptr<Label> CreateText(float x, float y, float w, float h, TextHAlign align, std::string_view text,
                                  float font_size = 20, Color3B color = kWhite3B);
std::unique_ptr<RichText> CreateRichText(float x, float y, float w, float h);
void RichTextAddText(RichText* rich, std::string_view text, float font_size = 20, Color3B color = kWhite3B);
void RichTextAddElement(RichText* rich, RichElement element);
// Re-lays the rich text and centres its lines inside its own width.
void RichTextSetCenter(RichText* rich);
std::unique_ptr<Button> CreateButton(float x, float y, float w, float h, std::string_view title,
                                     std::string_view normal, std::string_view pressed = "",
                                     std::string_view disabled = "");
std::unique_ptr<ScrollView> CreateScrollView(float x, float y, float w, float h, ScrollDirection dir);
std::unique_ptr<ItemListView> CreateListView(float x, float y, float w, float h, ScrollDirection dir);
std::unique_ptr<EditBox> CreateEditBox(float x, float y, float w, float h, float font_size = 20,
                                       std::string_view placeholder = "");
// An amount field's text when its amount is not above 0 (the trade's and the consignment's).
inline constexpr int EditBoxInitNum = 0;
// Puts an amount into an amount field: the number, or EditBoxInitNum when it is not above 0.
void SetEditBoxNum(EditBox* edit, int64_t amount);
// The on-screen stick (runtime/ui/joystick.h), centred on (x, y).
std::unique_ptr<Joystick> CreateJoystick(float x, float y, std::string_view ring_path, std::string_view thumb_path);
std::unique_ptr<LoadingBar> CreateLoadingBar(float x, float y, std::string_view path, float percent = 0);
std::unique_ptr<AnimateSprite> CreateAnimateSprite(std::string_view sheet, std::string_view anim,
                                                   int loops = AnimateSprite::kEndlessLoops,
                                                   double seconds_per_frame = 0.1);

// Binds a click (replacing the node's earlier binding). With is_click_scale the widget shrinks
// while pressed. False (and an error log) when the node is not a touchable widget.
bool AddClickEventListener(Node* node, std::function<void()> fn, bool is_click_scale = false);
// Enabled buttons take clicks and are drawn in colour; disabled ones neither.
void SetButtonEnabled(Node* button, bool enabled);
// A looping highlight effect on the node (one per node); `on` false removes it.
void SetButtonEffect(Node* node, bool on, int effect_id = 0, Vec2 pos = {-1, -1});
bool HasButtonEffect(const Node* node);

// ---- layout builder ----
// Builds the record's widget tree under `parent`, fills the three maps (see the header
// comment) and returns the built tree; its root widget is in `node` (null when the record
// is a bare placeholder). `key` names the row in log lines.
XuiTreeEntry GeneratorUI(const LayoutRecord& record, Node* parent, int key, XuiNodeList& node_t_list,
                         XuiNodeTree& node_tree, XuiPhList& ph_list);

// The same on a later frame: the completion never runs inside this call. The row is built
// hidden when `visible` is false. The maps are written when the build runs, so their owner
// must cancel its pending builds (cancelAsyncByKey) before the maps go. When the parent is gone
// by then, nothing is built and the completion does not run.
using AsyncDone = std::function<void(XuiTreeEntry&)>;
void AsyncGeneratorUI(const LayoutRecord& record, Node* parent, int key, XuiNodeList& node_t_list,
                      XuiNodeTree& node_tree, XuiPhList& ph_list, AsyncDone done, XuiAsyncKey cancel_key,
                      bool visible = true);
// After this, no completion of a build started with that key runs.
void cancelAsyncByKey(XuiAsyncKey cancel_key);
size_t PendingAsyncCount();
// Drops every pending build (shutdown, and between tests).
void CancelAllAsync();

// A copy of the widget and its children that draws the same shapes (images, buttons, layout
// backgrounds, labels, sprites; other kinds as plain nodes of their size with their children),
// placed and sized as the original, without its touch or click bindings. It is meant to stand
// as a mask or a picture of the widget, not as a working widget. Null for no widget.
std::unique_ptr<Node> cloneUINode(const Node* node);

// Clicks the widget for the player: its touch-ended and click handlers run as after a completed
// tap on it. False, and nothing runs, for a node that is not a widget or a disabled one.
bool SimulateClick(Node* node);

// One widget from a record, without its children and without touching any map.
std::unique_ptr<Node> CreateWidget(const LayoutRecord& record);

// Panels of `upper` (a layout row drawn after the rows in `lower`) that lie over the texts and
// widgets of those rows are frames or veils in their art, not fills: their stand-ins are marked
// to draw as outlines (a 9-slice border laid over a page). Returns how many were marked.
int MarkPanelsOverContent(Node* upper, const std::vector<const Node*>& lower);

}  // namespace XUI
