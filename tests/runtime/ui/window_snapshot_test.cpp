/*
 * Takes one window through its life on a software renderer: built from a JSON layout on first
 * open, tapped, drawn, read back pixel by pixel, saved as a picture and closed. Building fills a
 * node table and a placeholder table, which both the window's own wiring and the assertions then
 * search by name. Opening, guide lookup and closing go through ViewManager, while taps and pixel
 * reads work on the nodes directly. A frame is stepped after opening and again after the taps, so
 * the pixels are read from a frame that follows the last change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/host/game_scene.h"
#include "platform/render/software_renderer.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/ui_test_host.h"
#include "support/net_temp_dir.h"

namespace {

// The same colour as the layout's bg_color: 14285a in hex is 20, 40, 90. The pixel checks compare
// against it, so the two change together.
constexpr Color3B kBg{20, 40, 90};

// The names are keys for at() lookups below, which throw on a missing name. Each child's y is 30
// or more, which leaves the point (600, 20) free for the background check.
constexpr const char* kShopLayout = R"([
 {"kind":"layout","name":"layout_shop","x":68,"y":70,"w":1000,"h":500,"bg_color":"14285a","touch":true,"children":[
   {"kind":"text","name":"lbl_title","text":"商城","font_size":28,"color":"ffe4ad","align":"center","x":400,"y":440,"w":200,"h":40},
   {"kind":"ph","name":"ph_cells","x":40,"y":40,"w":400,"h":360},
   {"kind":"rich_text","name":"rich_desc","x":500,"y":120,"w":460,"h":280,"font_size":20},
   {"kind":"button","name":"btn_buy","image":"res/xui/common/btn_buy.png","text":"购买","font_size":22,"x":700,"y":30,"w":160,"h":56},
   {"kind":"text","name":"lbl_state","text":"未购买","x":500,"y":40,"w":180,"h":30}]}
])";

// Markup with every element kind the rich text knows.
constexpr const char* kEveryElement =
    "{wordcolor;ff2828;限时折扣}{color;ff00ff00;绿色}{newline}{rolename;ffff00;张三}{channel_img;1}{face;01}"
    "{newline}{point;比奇城;120;85;3}{i;2001}{r;8;李四;1}{btn;1;前往;0;0}{newline}"
    "{onlyLink;查看}{taskLink;主线;10}{commonImg;res/xui/common/gold.png}{flag;2}{star;2;3}";

// A window as the window manager drives it: built from a layout on first open.
class ShopTestView : public BaseView {
 public:
  explicit ShopTestView(LayoutRecord layout) : layout_(std::move(layout)) {}
  // The list goes before the root node it hangs under is detached. A window that was never opened
  // has no root, hence the null test.
  ~ShopTestView() override {
    list_.reset();
    if (Node* r = root_.get()) r->removeFromParent();
  }
  // Nodes are built once; a reopen keeps them and only turns visibility back on. Without a tab
  // index the window takes tab 1.
  void Open(std::optional<int> tab_index) override {
    if (!root_) Build();
    open_ = true;
    tab_ = tab_index.value_or(1);
    root_->setVisible(true);
  }
  // Hides the tree but keeps it, so node pointers taken earlier stay usable after a reopen.
  void Close() override {
    open_ = false;
    if (Node* r = root_.get()) r->setVisible(false);
  }
  bool IsOpen() const override { return open_; }
  void Flush(int, const std::string& key, const ViewValue&) override { flushed.push_back(key); }
  void SetViewParam(const ViewValue& param) override { param_ = param; }
  // A closed window answers null even though its node table is still filled.
  std::pair<Node*, bool> OnGetUiNode(const std::string& name) override {
    if (!open_) return {nullptr, false};
    auto it = nodes.find(name);
    return it == nodes.end() ? std::pair<Node*, bool>{nullptr, false} : std::pair<Node*, bool>{it->second.get(), true};
  }
  std::string GetViewName() const override { return "ShopTest"; }
  void SetRootNodeVisible(bool v) override {
    if (Node* r = root_.get()) r->setVisible(v);
  }

  XuiNodeList nodes;
  XuiNodeTree tree;
  XuiPhList ph;
  std::unique_ptr<ListView> list_;
  std::vector<std::string> flushed;
  ViewValue param_;
  int tab_ = 0;

 private:
  // Runs after root_ is found empty. The root must exist before GeneratorUI, which hangs the
  // layout under it and fills nodes, tree and ph for the steps that follow.
  void Build() {
    root_ = GameScene::Instance->AddToRenderGroup(Node::create(), GRQ_UI);
    XuiTreeEntry built = XUI::GeneratorUI(layout_, root_.get(), 1, nodes, tree, ph);
    Node* frame = built.node.get();
    // The placeholder only reserves a rectangle: x 40, y 40, 400 wide and 360 high, which becomes
    // the list's place and size inside the frame.
    const Rect at = ph.at("ph_cells");
    list_ = GridScroll::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, 4,
                               [] { return std::make_unique<BaseCell>(); });
    list_->SetItemsInterval(10);
    list_->AddTo(frame, 5);
    std::vector<ViewValue> items;
    // Items run from id 2001 with num 1 to id 2030 with num 30, so the first cell must open the
    // tip of item 2001.
    for (int k = 0; k < 30; ++k) items.push_back(ViewValue::Map({{"item_id", 2001 + k}, {"num", k + 1}}));
    list_->SetDataList(items);
    RichTextUtil::ParseRichText(nodes.at("rich_desc").as<RichText>(), kEveryElement, 20, Color3B{255, 255, 255});
    // The handler captures this and looks the label up at click time, so it needs the window alive
    // with its node table filled.
    XUI::AddClickEventListener(nodes.at("btn_buy").get(), [this] {
      nodes.at("lbl_state").as<Label>()->setString("已购买");
    }, true);
  }
  LayoutRecord layout_;
  NodeRef root_;
  bool open_ = false;
};

using WindowSnapshotTest = UiTestHost;

TEST_F(WindowSnapshotTest, WindowFromLayoutOpensReactsAndShowsItsWidgets) {
  auto owned = std::make_unique<SoftwareRenderer>();
  // Ownership moves to the director on the next line; this raw pointer is kept for reading pixels
  // and saving the picture.
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  ShopTestView view(Record(kShopLayout));
  ViewManager::Instance->RegisterView(&view, "ShopTest");
  ASSERT_TRUE(ViewManager::Instance->Open("ShopTest", 2, ViewValue::Map({{"from", 3}})));
  EXPECT_TRUE(ViewManager::Instance->IsOpen("ShopTest"));
  EXPECT_EQ(view.tab_, 2);
  EXPECT_EQ(view.param_["from"].AsInt(), 3);
  Step(kFrameSeconds);

  // Guides reach a layout widget through the manager.
  EXPECT_EQ(ViewManager::Instance->GetUiNode("ShopTest", "btn_buy").first, view.nodes.at("btn_buy").get());

  // Clicks: the buy button changes the state text; a cell opens its item tip.
  Node* buy = view.nodes.at("btn_buy").get();
  TapNode(buy);
  EXPECT_EQ(view.nodes.at("lbl_state").as<Label>()->getString(), "已购买");
  // List positions start at 1: item 1 is the k = 0 entry, id 2001.
  BaseRender* first = view.list_->GetItemAt(1);
  ASSERT_NE(first, nullptr);
  TapNode(first->GetView());
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), 1);
  EXPECT_EQ(ItemTipService::Instance->GetLastItem()["item_id"].AsInt(), 2001);

  Step(kFrameSeconds);
  auto px = [&](Vec2 p) { return soft->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)); };
  // Packs the colour as red, green, blue, alpha from the top byte down: 20, 40, 90 at full alpha
  // gives 0x14285AFF.
  const uint32_t bg = (uint32_t{kBg.r} << 24) | (uint32_t{kBg.g} << 16) | (uint32_t{kBg.b} << 8) | 0xFF;
  const Node* frame = view.nodes.at("layout_shop").get();
  EXPECT_EQ(px(frame->convertToWorldSpace(Vec2(600, 20))), bg) << "the window's background is not drawn";
  EXPECT_NE(px(CentreOf(first->GetView())), bg) << "the first cell is not drawn";
  EXPECT_NE(px(CentreOf(buy)), bg) << "the button is not drawn";
  // The window starts at (68, 70), so (20, 20) is outside it and must still be opaque black.
  EXPECT_EQ(px(Vec2(20, 20)), 0x000000FFu) << "the window spills outside its frame";

  // The rich text: an element's piece (the role link) shows pixels in its own colour.
  if (soft->TextAvailable()) {
    const Node* rich = view.nodes.at("rich_desc").get();
    int yellow = 0;
    for (const auto& piece : rich->getChildren()) {
      const Rect box = piece->getBoundingBox();
      for (int y = 0; y < static_cast<int>(box.size.height); ++y)
        for (int x = 0; x < static_cast<int>(box.size.width); ++x) {
          const uint32_t p = px(rich->convertToWorldSpace(Vec2(box.origin.x + x, box.origin.y + y)));
          // Red and green above 200 with blue below 80 picks out the role name's ffff00. White
          // text fails on blue, 00ff00 on red and ff2828 on green, where it has only 40.
          if ((p >> 24) > 200 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 80) ++yellow;
        }
    }
    EXPECT_GT(yellow, 10) << "the role name is not drawn in its colour";
  }

  // A folder of its own: the same test of another checkout may run beside it.
  const TempDir pictures;
  auto file = std::filesystem::path(pictures.path()) / "ui_window_snapshot.png";
  ASSERT_TRUE(soft->SavePng(file.string()));
  // The size floor catches a picture that was created but holds next to no data.
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("KEEP_UI_SNAPSHOT")) std::filesystem::remove(file);

  ViewManager::Instance->Close("ShopTest");
  EXPECT_FALSE(view.IsOpen());
}

}  // namespace
