/*
 * Holds the helpers that side panels and their list rows share for texts, nodes, lists and tabs.
 * Text lookups return an empty string without a Language instance, and the node setters ignore a
 * null node or one of the wrong type, so a widget lookup can be passed straight in. The AddRow
 * functions put a node into the row's view and record it by name in node_t_list, where RowWidget,
 * TapArea and DrawRankPlace find it later. A row must therefore be built before it is drawn, with
 * names that are unique within it.
 */
#include "game/fuben/fuben_view/boss_left_common.h"

#include "game/boss/boss_view.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace BossLeft {

namespace {
constexpr Color3B kTextColor{0xFF, 0xE9, 0xB9};
}

std::string Text(std::string_view section, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(section, std::string(key)) : std::string();
}

std::vector<std::string> List(std::string_view section, std::string_view key) {
  return Language::Instance ? Language::Instance->ListAt({section, key}) : std::vector<std::string>{};
}

// The index counts from 1: 1 gives list[0], while 0 or anything past the end gives an empty
// string. A negative int cast to size_t becomes huge and so ends up empty too.
std::string ListEntry(std::string_view section, std::string_view key, size_t index) {
  const std::vector<std::string> list = List(section, key);
  return index >= 1 && index <= list.size() ? list[index - 1] : std::string();
}

std::string TextEntry(std::string_view section, std::string_view key, int i, int j) {
  return Language::Instance ? Language::Instance->TextAt({section, key, int64_t{i}, int64_t{j}}) : std::string();
}

void SetLabel(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}

std::string LabelText(Node* node) {
  auto* label = dynamic_cast<Label*>(node);
  return label ? label->getString() : std::string();
}

void SetRich(Node* node, const std::string& markup, bool right_aligned) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, markup, kFontSize, kTextColor);
  // Anchoring at the right edge makes the node's x its right end. A later call with right_aligned
  // false does not undo this.
  if (right_aligned) rich->setAnchorPoint({1, 0});
}

void SetShown(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

int CurrentScene() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

// Without a time service the clock reads 0, so a positive end time then looks entirely unspent.
double ServerMini() { return TimeService::Instance ? TimeService::Instance->GetServerMiniTime() : 0; }

std::unique_ptr<ListView> MakeList(XuiBaseView& view, const char* parent, const char* ph, const char* cell_ph,
                                   ListView::RenderFactory factory, float interval) {
  std::unique_ptr<ListView> list =
      BossView::BossList(view.GetWidget(parent), view.ph_list, ph, 0, cell_ph, std::move(factory));
  // BossList's result may be null, and that null is passed on, so callers must check before using
  // the list.
  if (list) list->SetItemsInterval(interval);
  return list;
}

void WalkTo(int x, int y) {
  if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(CurrentScene(), x, y, 1);
}

// The arrow is mirrored but never hidden here, which leaves the player a way to open the area
// again.
void ApplyCollapse(Node* area, Node* arrow, bool shown) {
  SetShown(area, shown);
  if (arrow) arrow->setScaleX(shown ? 1.f : -1.f);
}

std::unique_ptr<Tabbar> MakeImageTabs(XuiBaseView& view, const char* parent, const char* ph,
                                      const std::vector<std::string>& names, const std::string& image_prefix,
                                      const std::string& background, std::function<void(int)> on_select) {
  auto at = view.ph_list.find(ph);
  Node* root = view.GetWidget(parent);
  // Returns null when the placeholder, the parent or the names are missing; on_select is then
  // dropped without being called.
  if (at == view.ph_list.end() || !root || names.empty()) return nullptr;
  std::string stem = image_prefix;
  // Cuts the extension so that number and state can be added: "tab_.png" becomes "tab_", and the
  // first tab uses "tab_1_normal.png" and "tab_1_select.png".
  if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
  std::vector<std::string> bgs;
  std::vector<std::pair<std::string, std::string>> images;
  for (size_t i = 1; i <= names.size(); ++i) {
    // The tab bar takes one background per tab, so the same path is repeated to match the number
    // of names.
    bgs.push_back(background);
    const std::string name = stem + std::to_string(i);
    images.emplace_back(name + "_normal.png", name + "_select.png");
  }
  auto bar = std::make_unique<Tabbar>();
  bar->SetSpaceInterval(0);
  const Rect& r = at->second;
  // Passes the placeholder's top edge as y: an origin of 100 and a height of 40 give 140.
  bar->CreateWithPathList(root, r.origin.x, r.origin.y + r.size.height, std::move(on_select), bgs, true, images, names);
  return bar;
}

// Uses find because operator[] would insert an empty entry for an unknown name.
Node* RowWidget(BaseRender& row, const char* name) {
  auto it = row.node_t_list.find(name);
  return it == row.node_t_list.end() ? nullptr : it->second.get();
}

namespace {
Node* AddTo(BaseRender& row, const char* name, std::unique_ptr<Node> node) {
  Node* view = row.GetView();
  // Without a view the node is destroyed on return and nothing is recorded, so callers get null.
  if (!view) return nullptr;
  node->setName(name);
  Node* placed = view->addChild(std::move(node), 1);
  // Adding a name twice makes the entry point to the newer node, while the older one stays in the
  // view.
  row.node_t_list[name] = NodeRef(placed);
  return placed;
}
}  // namespace

Node* AddRowLabel(BaseRender& row, const char* name, float x, float y, float w, float h, int align) {
  // Only the sign of align counts: negative is left, zero is centre, positive is right.
  const TextHAlign a = align < 0 ? TextHAlign::Left : align > 0 ? TextHAlign::Right : TextHAlign::Center;
  return AddTo(row, name, XUI::CreateText(x, y, w, h, a, "", kFontSize, kTextColor));
}

Node* AddRowRich(BaseRender& row, const char* name, float x, float y, float w, float h) {
  return AddTo(row, name, XUI::CreateRichText(x, y, w, h));
}

Node* AddRowTapRich(BaseRender& row, const char* name, float x, float y, float w, float h, std::function<void()> on_tap) {
  const std::string area_name = std::string(name) + "_touch";
  Node* area = AddTo(row, area_name.c_str(), XUI::CreateLayout(x, y, w, h));
  if (!area) return nullptr;
  XUI::AddClickEventListener(area, std::move(on_tap));
  // x is the area's right edge, so once SetRich has set the (1, 0) anchor the text box covers the
  // area from 0 to w.
  auto rich = XUI::CreateRichText(w, 0, w, h);
  rich->setName(name);
  Node* placed = area->addChild(std::move(rich), 1);
  // AddTo recorded only the touch area, so the inner text is entered here under the plain name for
  // RowWidget to find.
  row.node_t_list[name] = NodeRef(placed);
  return placed;
}

Node* AddRowTapLabel(BaseRender& row, const char* name, float x, float y, float w, float h, std::function<void()> on_tap) {
  const std::string area_name = std::string(name) + "_touch";
  Node* area = AddTo(row, area_name.c_str(), XUI::CreateLayout(x, y, w, h));
  if (!area) return nullptr;
  XUI::AddClickEventListener(area, std::move(on_tap));
  // Starts at 0, unlike the rich variant, because this text is left-aligned within its touch area.
  auto label = XUI::CreateText(0, 0, w, h, TextHAlign::Left, "", kFontSize, kTextColor);
  label->setName(name);
  Node* placed = area->addChild(std::move(label), 1);
  row.node_t_list[name] = NodeRef(placed);
  return placed;
}

Widget* TapArea(BaseRender& row, const char* name) {
  // Depends on the "_touch" suffix given by the two tap builders; a row node added without a touch
  // area yields null.
  return dynamic_cast<Widget*>(RowWidget(row, (std::string(name) + "_touch").c_str()));
}

Node* AddRowImage(BaseRender& row, const char* name, float x, float y, const std::string& path, bool shown) {
  auto image = XUI::CreateImageView(x, y, path);
  image->setAnchorPoint({0, 0});
  image->setVisible(shown);
  return AddTo(row, name, std::move(image));
}

void AddRankPlace(BaseRender& row, float x, float w, float h) {
  Node* image = AddRowImage(row, "img_rank", x, 0, ResPath::GetFubenLeft("icon_tm_rank_1"), false);
  if (image) {
    // AddRowImage anchors at the bottom left, so the medal is re-anchored to sit in the middle of
    // the slot: x = 10, w = 40 and h = 30 put it at (30, 15).
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPosition(x + w / 2, h / 2);
  }
  AddRowLabel(row, "text_rank", x, 0, w, h);
}

void DrawRankPlace(BaseRender& row, int place) {
  // Places 1 to 3 show a picture and the rest a number: 2 loads "icon_tm_rank_2", 4 prints "4",
  // and 0 is printed as well. Both nodes are set on each call, so a row that changes place does
  // not keep the other form.
  const bool pictured = place >= 1 && place <= 3;
  Node* image = RowWidget(row, "img_rank");
  SetShown(image, pictured);
  if (pictured)
    if (auto* img = dynamic_cast<ImageView*>(image)) img->loadTexture(ResPath::GetFubenLeft("icon_tm_rank_" + std::to_string(place)));
  Node* text = RowWidget(row, "text_rank");
  SetShown(text, !pictured);
  SetLabel(text, pictured ? std::string() : std::to_string(place));
}

}  // namespace BossLeft
