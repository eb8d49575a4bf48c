#include <gtest/gtest.h>

#include <map>

#include "runtime/ui/layout_record.h"
#include "runtime/ui/xui.h"
#include "support/ui_test_host.h"

namespace {

using LayoutTest = UiTestHost;

constexpr const char* kTabRows = R"([
  {"kind":"layout","name":"layout_tab_a","w":400,"h":300,"children":[
    {"kind":"button","name":"btn_ok","text":"确定","x":10,"y":10,"w":100,"h":40},
    {"kind":"text","name":"lbl_a","text":"甲","x":10,"y":60,"w":100,"h":30},
    {"kind":"ph","name":"ph_list","x":20,"y":100,"w":300,"h":150}]},
  {"kind":"layout","name":"layout_tab_b","w":400,"h":300,"children":[
    {"kind":"button","name":"btn_ok","text":"领取","x":200,"y":10,"w":100,"h":40,
     "children":[{"kind":"image","name":"img_dot","image":"res/xui/common/remind_dot.png","x":80,"y":20}]}]}
])";

TEST(LayoutTableTest, RefusesMalformedTablesWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  } cases[] = {
      {"{", "not valid JSON"},
      {R"({"kind":"layout"})", "a list of records"},
      {R"([{"name":"a"}])", "unknown kind"},
      {R"([{"kind":"slider","name":"a"}])", "unknown kind \"slider\""},
      {R"([{"kind":"text","name":"a","color":"red"}])", "color must be RRGGBB"},
      {R"([{"kind":"scale9","name":"a","cap_insets":[1,2,3]}])", "cap_insets must be"},
      {R"([{"kind":"layout","name":"a","anchor":[0.5]}])", "anchor must be"},
      {R"([{"kind":"layout","name":"a","children":[{"kind":"text","name":"x"},{"kind":"image","name":"x"}]}])",
       "used twice"},
      // Inside a placeholder's template names are unique too.
      {R"([{"kind":"layout","name":"a","children":[{"kind":"ph","name":"p","children":[{"kind":"text","name":"y"},)"
       R"({"kind":"image","name":"y"}]}]}])",
       "used twice"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseLayoutTable("t", c.json, error)) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
  }
  // Two rows may use the same names.
  std::string error;
  auto table = ParseLayoutTable("t", kTabRows, error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->Get(2)->children[0].name, "btn_ok");
  EXPECT_EQ(table->Get(0), nullptr);
  EXPECT_EQ(table->Get(3), nullptr);
  // A placeholder's children are a template built apart: they may take the names of the tree
  // around it (a list row's rank text beside the window's), and two placeholders the same names.
  table = ParseLayoutTable("t", R"([{"kind":"layout","name":"a","children":[{"kind":"text","name":"text_rank"},
    {"kind":"ph","name":"p","children":[{"kind":"text","name":"text_rank"}]},
    {"kind":"ph","name":"q","children":[{"kind":"text","name":"text_rank"}]}]}])", error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->Get(1)->children[1].children[0].name, "text_rank");
}

TEST(LayoutTableTest, ReadsEveryFieldAndDefaultsWhatIsMissingOrOfAnotherType) {
  const char* json = R"([
    {"kind":"edit","name":"e","x":1,"y":2.5,"w":-3,"h":4e1,"anchor":[0.5,1],"z":7,"visible":false,"touch":true,
     "text":"\u4f60\"x","image":"a.png","image_pressed":"b.png","image_disabled":"c.png","font_size":18,
     "color":"#FF2828","bg_color":"102030","cap_insets":[1,2,3,4],"align":"center","opacity":128,"clip":true,
     "direction":"horizontal","percent":42.5,"max_length":12,"placeholder":"name","input":"password",
     "sheet":"s.plist","anim":"run","extra":{"ignored":[1,2]}},
    {"kind":"text","name":"d","x":"1","visible":"no","touch":1,"clip":1,"text":5,"font_size":null,"input":"plain"}
  ])";
  std::string error;
  auto table = ParseLayoutTable("t", json, error);
  ASSERT_TRUE(table) << error;
  const LayoutRecord& e = *table->Get(1);
  EXPECT_EQ(e.kind, "edit");
  EXPECT_EQ(e.rect(), Rect(1, 2.5f, -3, 40));
  EXPECT_EQ(e.anchor, Vec2(0.5f, 1));
  EXPECT_EQ(e.z, 7);
  EXPECT_FALSE(e.visible);
  EXPECT_EQ(e.touch, true);
  EXPECT_EQ(e.text, "你\"x");
  EXPECT_EQ(e.image + e.image_pressed + e.image_disabled, "a.pngb.pngc.png");
  EXPECT_EQ(e.font_size, 18);
  ASSERT_TRUE(e.color && e.bg_color && e.cap_insets);
  EXPECT_EQ(e.color->r + e.color->g + e.color->b, 0xFF + 0x28 + 0x28);
  EXPECT_EQ(e.bg_color->b, 0x30);
  EXPECT_EQ(*e.cap_insets, Rect(1, 2, 3, 4));
  EXPECT_EQ(e.align, "center");
  EXPECT_EQ(e.opacity, 128);
  EXPECT_TRUE(e.clip);
  EXPECT_EQ(e.direction, "horizontal");
  EXPECT_EQ(e.percent, 42.5f);
  EXPECT_EQ(e.max_length, 12);
  EXPECT_EQ(e.placeholder, "name");
  EXPECT_TRUE(e.password);
  EXPECT_EQ(e.sheet + "/" + e.anim, "s.plist/run");

  const LayoutRecord& d = *table->Get(2);
  EXPECT_EQ(d.x, 0);
  EXPECT_TRUE(d.visible);
  EXPECT_FALSE(d.touch.has_value());
  EXPECT_FALSE(d.clip);
  EXPECT_EQ(d.text, "");
  EXPECT_EQ(d.font_size, 20);
  EXPECT_EQ(d.opacity, 255);
  EXPECT_FALSE(d.color || d.cap_insets);
  EXPECT_FALSE(d.password);
}

TEST_F(LayoutTest, TableNamesCannotLeaveTheLayoutFolder) {
  EXPECT_EQ(UiLayoutTables::Get("../settings"), nullptr);
  EXPECT_EQ(UiLayoutTables::Get("sub/x"), nullptr);
  EXPECT_TRUE(LogHas("refused layout table name"));
}

TEST_F(LayoutTest, SyncBuildFillsTheMapsAndLaterRowsNeverHideEarlierWidgets) {
  std::string error;
  auto table = ParseLayoutTable("tabs", kTabRows, error);
  ASSERT_TRUE(table);
  XuiNodeList list;
  XuiNodeTree tree;
  XuiPhList ph;
  XuiTreeEntry a = XUI::GeneratorUI(*table->Get(1), &ui(), 1, list, tree, ph);
  XuiTreeEntry b = XUI::GeneratorUI(*table->Get(2), &ui(), 2, list, tree, ph);
  ASSERT_TRUE(a.node && b.node);

  Node* ok_a = a.children.at("btn_ok").node.get();
  Node* ok_b = b.children.at("btn_ok").node.get();
  ASSERT_NE(ok_a, ok_b);
  EXPECT_EQ(ok_a->getParent(), a.node.get());
  EXPECT_EQ(list.at("btn_ok").get(), ok_a) << "the later tab replaced the earlier tab's widget";
  EXPECT_EQ(list.at("layout_tab_a.btn_ok").get(), ok_a);
  EXPECT_EQ(list.at("layout_tab_b.btn_ok").get(), ok_b);
  EXPECT_EQ(list.at("layout_tab_b.img_dot").get(), tree.at("layout_tab_b").children.at("btn_ok").children.at("img_dot").node.get());
  EXPECT_EQ(dynamic_cast<Button*>(ok_b)->getTitleText(), "领取");
  EXPECT_EQ(ok_b->getPosition(), Vec2(200, 10));
  EXPECT_EQ(ph.at("ph_list"), Rect(20, 100, 300, 150));
  EXPECT_FALSE(list.count("ph_list")) << "a placeholder builds no widget";
}

TEST_F(LayoutTest, AsyncBuildCompletesOnALaterFrameAndCanBeBuiltHidden) {
  LayoutRecord rec = Record(R"([{"kind":"layout","name":"layout_x","w":50,"h":50,
      "children":[{"kind":"text","name":"lbl","text":"字"}]}])");
  XuiNodeList list;
  XuiNodeTree tree;
  XuiPhList ph;
  int done = 0;
  Node* built = nullptr;
  int key_owner = 0;
  XUI::AsyncGeneratorUI(rec, &ui(), 1, list, tree, ph, [&](XuiTreeEntry& e) {
    ++done;
    built = e.node.get();
  }, &key_owner, false);
  EXPECT_EQ(done, 0) << "completion inside the call";
  EXPECT_TRUE(list.empty());
  Step(kFrameSeconds);
  ASSERT_EQ(done, 1);
  ASSERT_NE(built, nullptr);
  EXPECT_FALSE(built->isVisible());
  EXPECT_TRUE(list.count("lbl"));
  RunFrames(3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(XUI::PendingAsyncCount(), 0u);
}

TEST_F(LayoutTest, CancelByKeyStopsOnlyThatKeysBuilds) {
  LayoutRecord rec = Record(R"([{"kind":"layout","name":"layout_x","w":50,"h":50}])");
  XuiNodeList list_a, list_b;
  XuiNodeTree tree;
  XuiPhList ph;
  int window_a = 0, window_b = 0, done_a = 0, done_b = 0;
  XUI::AsyncGeneratorUI(rec, &ui(), 1, list_a, tree, ph, [&](XuiTreeEntry&) { ++done_a; }, &window_a);
  XUI::AsyncGeneratorUI(rec, &ui(), 2, list_a, tree, ph, [&](XuiTreeEntry&) { ++done_a; }, &window_a);
  XUI::AsyncGeneratorUI(rec, &ui(), 1, list_b, tree, ph, [&](XuiTreeEntry&) { ++done_b; }, &window_b);
  XUI::cancelAsyncByKey(&window_a);
  RunFrames(2);
  EXPECT_EQ(done_a, 0);
  EXPECT_TRUE(list_a.empty()) << "a cancelled build still wrote into its window's maps";
  EXPECT_EQ(done_b, 1);
}

TEST_F(LayoutTest, AsyncBuildIntoAParentThatWentBuildsNothing) {
  LayoutRecord rec = Record(R"([{"kind":"layout","name":"layout_x","w":50,"h":50}])");
  Node* parent = ui().addChild(Node::create());
  XuiNodeList list;
  XuiNodeTree tree;
  XuiPhList ph;
  int key = 0, done = 0;
  XUI::AsyncGeneratorUI(rec, parent, 1, list, tree, ph, [&](XuiTreeEntry&) { ++done; }, &key);
  parent->removeFromParent();
  RunFrames(2);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(list.empty());
}

TEST_F(LayoutTest, EveryShippedLayoutBuilds) {
  const auto names = UiLayoutTables::ListNames();
  ASSERT_FALSE(names.empty()) << "no layout tables under " << UiLayoutTables::Folder();
  for (const auto& name : names) {
    auto table = UiLayoutTables::Get(name);
    ASSERT_TRUE(table) << name;
    for (size_t k = 1; k <= table->records.size(); ++k) {
      XuiNodeList list;
      XuiNodeTree tree;
      XuiPhList ph;
      XuiTreeEntry e = XUI::GeneratorUI(*table->Get(static_cast<int>(k)), &ui(), static_cast<int>(k), list, tree, ph);
      EXPECT_TRUE(e.node || !ph.empty()) << name << " record " << k;
      // Record 2 of the new frames is the inner part of frame 1 (the pages' well), no frame itself.
      if ((name == "common_new_ui_cfg" && k != 2) || name == "common_ui_cfg") {
        // The operation host frames (records 5 and 6) have no top strip of their own: their
        // layout_common_top is the tab's top bar in the page area's layout.
        const bool operation_frame = name == "common_new_ui_cfg" && k >= 5;
        for (const char* frame_widget : {"btn_close_window", "layout_common_top", "img_002_up", "img_002_dowm"})
          if (!operation_frame || std::string_view(frame_widget) == "btn_close_window")
            EXPECT_TRUE(list.count(frame_widget)) << name << " record " << k << " lacks " << frame_widget;
      }
      if (name == "chat_ui_cfg" && k == 1) {
        // The chat window's one record holds the nodes of its core, private panel, guild voice
        // strip and mute panel.
        for (const char* node : {"ph_chat_list", "ph_chat_input", "btn_cool_chat", "btn_close", "btn_chat_setting", "btn_change_channel", "layout_private",
                                 "layout_tt", "img_back", "text_name", "rich_crinfo", "img_caht", "img_nochat",
                                 "ph_pchat", "ph_pchat_item", "layout_guild_room_speech", "layout_speech_1",
                                 "layout_speech_2", "btn_speech", "open_txt", "btn_hear", "btn_say", "btn_set",
                                 "btn_leave", "text_dec", "btn_speech_close", "layout_setting", "btn_maskworld",
                                 "btn_maskteam", "btn_maskguild", "btn_masksystem", "btn_setting_close", "img_hook_0",
                                 "img_hook_3", "img_hook_4", "img_hook_6", "img_hook_9", "img_hook_10"})
          EXPECT_TRUE(list.count(node) || ph.count(node)) << "chat_ui_cfg lacks " << node;
      }
      if (name == "cross_king_battle_2_ui_cfg") {
        // The military window's attribute row, the rank shop with its row template, the advance
        // and amplify tabs, and the roots of the decompose and command-token tabs.
        static const std::map<size_t, std::vector<const char*>> nodes = {
            {1, {"layout_military_attr_row", "img_icon", "rich_next_attr"}},
            {2, {"layout_military_rank_shop", "btn_close_window", "ph_shop_tabbar", "layout_rank_info", "prog_military",
                 "lbl_military_value", "lbl_military_level", "lbl_military_name", "btn_military_rule", "layout_shop_desc",
                 "ph_shop_list", "ph_shop_item", "layout_money_1", "img_money_1", "lbl_money_1", "layout_money_3",
                 "img_money_3", "lbl_money_3", "lbl_shop_note"}},
            {3, {"layout_military_jin_jie", "ph_jj_cell_1", "ph_jj_cell_10", "ph_jj_attr_list", "ph_jj_shop_link",
                 "rich_jj_cur_attr", "rich_jj_next_attr", "rich_jj_consume", "btn_jj_advance", "btn_jj_explain"}},
            {4, {"layout_military_zeng_fu", "ph_zf_cell_1", "ph_zf_cell_10", "ph_zf_cur_cell", "ph_zf_star", "ph_zf_chance",
                 "ph_zf_attr_list", "rich_zf_cur_attr", "rich_zf_next_attr", "rich_zf_consume", "layout_zf_protect",
                 "btn_zf_checkbox", "img_zf_hook", "lbl_zf_protect", "rich_zf_protect_count", "btn_zf_amplify",
                 "btn_zf_explain", "btn_zf_total_attr"}},
            {5, {"layout_military_decompose"}},
            {6, {"layout_military_jun_ling"}}};
        ASSERT_EQ(table->records.size(), 6u);
        for (const char* node : nodes.at(k)) EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " record " << k << " lacks " << node;
      }
      if (name == "military_ui_cfg") {
        // The arena window's military-rank page and its two ways on.
        ASSERT_EQ(table->records.size(), 1u);
        for (const char* node : {"layout_military_rank", "btn_open_military", "btn_open_turntable"})
          EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " lacks " << node;
      }
      if (name == "military_turntable_ui_cfg") {
        // The points wheel: its eight positions, the pointer and the spin and ten-spin buttons,
        // the texts, and the gift and task lists with their item layouts.
        static const std::vector<const char*> nodes = {
            "layout_military_turntable", "ph_turntable_cell_1", "ph_turntable_cell_8", "img_turntable_pointer",
            "btn_turntable_go", "btn_turntable_ten", "img_turntable_hook", "lbl_turntable_left", "lbl_turntable_tips",
            "lbl_total_times", "lbl_military_points", "lbl_source_title", "ph_gift_grid", "ph_task_list"};
        ASSERT_EQ(table->records.size(), 1u);
        for (const char* node : nodes) EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " lacks " << node;
        for (const char* item : {"layout_gift_item", "ph_gift_cell", "btn_gift_get", "img_gift_got", "lbl_gift_count",
                                 "layout_task_item", "rich_task_desc", "rich_task_result", "ph_task_result_box"})
          EXPECT_TRUE(FindLayoutRecord(*table->Get(1), item)) << name << " lacks the item layout's " << item;
      }
      if (name == "cross_king_battle_ui_cfg" && k == 10) {
        // The team HP window: six slots on their placeholders and the slot's item layout.
        for (const char* node : {"layout_three_hp", "ph_tvt_slot_1", "ph_tvt_slot_6"})
          EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " record 10 lacks " << node;
        for (const char* item : {"layout_tvt_slot", "bar_tvt_hp", "layout_tvt_black", "lbl_tvt_offline", "lbl_tvt_name"})
          EXPECT_TRUE(FindLayoutRecord(*table->Get(10), item)) << name << " record 10 lacks the slot's " << item;
      }
      if (name == "cross_king_battle_ui_cfg" && k == 14) {
        for (const char* node : {"layout_creator_result", "img_creator_bg", "img_creator_title_bg", "img_creator_title",
                                 "img_creator_desc", "lbl_creator_tip", "ph_creator_reward_list", "btn_creator_confirm"})
          EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " record 14 lacks " << node;
      }
      if (name == "cross_king_battle_ui_cfg" && k == 12) {
        // The match history: its list and the row's picture and line.
        for (const char* node : {"layout_history", "btn_close_window", "ph_history_list", "ph_history_item"})
          EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " record 12 lacks " << node;
        for (const char* item : {"img_history_result", "rich_history"})
          EXPECT_TRUE(FindLayoutRecord(*table->Get(12), item)) << name << " record 12 lacks the row's " << item;
      }
      if (name == "martial_convention_2_ui_cfg") {
        // The tournament's score shop tab: the chosen row's detail, the number and the grid with
        // its row template.
        ASSERT_EQ(table->records.size(), 1u);
        for (const char* node : {"layout_martial_convention_shop", "ph_select_item", "text_select_name", "rich_limit_num",
                                 "img_money1", "rich_cost_price", "img_money2", "rich_have_price", "btn_sub", "btn_plus",
                                 "text_limit_num", "btn_limit_buy", "ph_limit_shop_list", "ph_limit_shop_render"})
          EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " lacks " << node;
        for (const char* item : {"ph_limit_shop_item", "lbl_item_name", "rich_new_price", "img_money", "rich_limit", "img_select"})
          EXPECT_TRUE(FindLayoutRecord(*table->Get(1), item)) << name << " lacks the row's " << item;
      }
      if (name == "martial_convention_ui_cfg") {
        // The tournament's bracket tab, its frame and its round rewards.
        static const std::map<size_t, std::vector<const char*>> nodes = {
            {1, {"layout_top", "ph_scrollView", "ph_item", "round5Item1", "round5Item2", "round6Item1", "ph_listView",
                 "text_round", "rich_matchTime", "text_time1", "text_time4", "text_time5", "text_time8", "text_time_final",
                 "btn_match", "btn_rank"}},
            {2, {"btn_close_window"}},
            {3, {"ph_listview", "ph_listitem", "text_rank", "btn_close_window"}}};
        ASSERT_EQ(table->records.size(), 3u);
        for (const char* node : nodes.at(k)) EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " record " << k << " lacks " << node;
      }
      if (name == "cross_activity_ui_cfg") {
        // The expedition window's frame and four pages, the two award popups with their row
        // templates, and the siege side panel.
        static const std::map<size_t, std::vector<const char*>> nodes = {
            {1, {"btn_close_window", "ph_tabbar"}},
            {2, {"btn_main_city", "text_pelloq_server1", "text_pelloq_server4", "btn_pelloq_shop", "ph_pelloq_tabbar"}},
            {3, {"ph_ca_tabbar", "img_ca_left", "text_ca_server1", "text_ca_server4", "text_ca_open_time", "rich_ca_desc",
                 "ph_ca_award_list", "btn_ca_week_award", "btn_ca_rank_award", "btn_ca_totem_award", "btn_ca_rule", "btn_ca_go"}},
            {4, {"btn_close_window", "img_title", "ph_pop_tabbar", "ph_tier_tabbar", "img_txt", "ph_rank_list", "ph_rank_item"}},
            {5, {"img_sc_bg", "rich_sc_open_time", "rich_sc_condition", "btn_sc_rule", "btn_sc_reward", "img_sc_tag",
                 "img_sc_fight_line1", "img_sc_fight_line3", "text_sc_occupier", "img_sc_occupier1", "img_sc_occupier2",
                 "ph_sc_title1", "ph_sc_title3", "btn_sc_go"}},
            {6, {"btn_close_window", "ph_popex_tabbar", "ph_stormcity_list", "rich_popex_tips", "ph_stormcity_item"}},
            {7, {"btn_cv_rule", "rich_cv_tips", "ph_cv_reward_list", "btn_cv_go"}},
            {8, {"rich_holder", "rich_point", "rich_time"}}};
        ASSERT_EQ(table->records.size(), 8u);
        for (const char* node : nodes.at(k)) EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " record " << k << " lacks " << node;
      }
      if (name == "cross_kill_boss_ui_cfg") {
        // The demon-boss entry window with its door template, the inspire window and the totem
        // hold strip.
        static const std::map<size_t, std::vector<const char*>> nodes = {
            {1, {"layout_cross_kill_boss_enter", "btn_close_window", "ph_fuben_list", "ph_fuben_item", "rich_enter_tips"}},
            {2, {"layout_cross_kill_boss_come_on", "btn_close_window", "ph_attr_list", "ph_attr_item", "text_total",
                 "text_coin_price", "btn_inspire_coin", "text_gold_price", "btn_inspire_gold"}},
            {3, {"layout_cross_totem_tips", "layout_totem_bar", "rich_totem_attack", "prog_totem_hold", "layout_totem_notice",
                 "rich_totem_notice"}}};
        ASSERT_EQ(table->records.size(), 3u);
        for (const char* node : nodes.at(k)) EXPECT_TRUE(list.count(node) || ph.count(node)) << name << " record " << k << " lacks " << node;
      }
      if (Node* n = e.node.get()) n->removeFromParent();
    }
  }
  EXPECT_FALSE(LogHas("UiLayoutTables:"));
}

TEST_F(LayoutTest, ClickBindingReplacesTheEarlierOneAndRefusesNonWidgets) {
  auto* b = ui().addChild(XUI::CreateButton(100, 100, 80, 40, "按", ""));
  int first = 0, second = 0;
  EXPECT_TRUE(XUI::AddClickEventListener(b, [&] { ++first; }, true));
  EXPECT_TRUE(XUI::AddClickEventListener(b, [&] { ++second; }));
  TapNode(b);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  XUI::SetButtonEnabled(b, false);
  TapNode(b);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(b->isGray());
  Node* plain = ui().addChild(Node::create());
  EXPECT_FALSE(XUI::AddClickEventListener(plain, [] {}));
  EXPECT_TRUE(LogHas("is not a widget"));
}

}  // namespace

namespace {

using WidgetCopyTest = UiTestHost;

TEST_F(WidgetCopyTest, ACopyDrawsTheSameShapesWithoutTheBindings) {
  auto root = Layout::create();
  root->setContentSize({100, 40});
  root->setPosition(30, 20);
  root->setScale(2, 0.5f);
  root->setBackGroundColor({10, 20, 30});
  root->setName("btn_root");
  int clicks = 0;
  root->setTouchEnabled(true);
  root->addClickEventListener([&](Widget*) { ++clicks; });
  auto img = ImageView::create("res/xui/common/icon.png");
  img->setContentSize({16, 16});
  img->setPosition(5, 6);
  root->addChild(std::move(img));
  root->addChild(Label::create("开始", 18));

  std::unique_ptr<Node> copy = XUI::cloneUINode(root.get());
  auto* c = dynamic_cast<Layout*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getContentSize(), Size(100, 40));
  EXPECT_EQ(c->getPosition(), Vec2(30, 20));
  EXPECT_FLOAT_EQ(c->getScaleX(), 2);
  EXPECT_FLOAT_EQ(c->getScaleY(), 0.5f);
  EXPECT_EQ(c->getBackGroundColor(), (Color3B{10, 20, 30}));
  EXPECT_EQ(c->getName(), "btn_root");
  EXPECT_FALSE(c->isTouchEnabled());
  ASSERT_EQ(c->getChildrenCount(), 2u);
  auto* ci = dynamic_cast<ImageView*>(c->getChildren()[0].get());
  ASSERT_NE(ci, nullptr);
  EXPECT_EQ(ci->getTexturePath(), "res/xui/common/icon.png");
  EXPECT_EQ(ci->getPosition(), Vec2(5, 6));
  auto* cl = dynamic_cast<Label*>(c->getChildren()[1].get());
  ASSERT_NE(cl, nullptr);
  EXPECT_EQ(cl->getString(), "开始");
  EXPECT_EQ(XUI::cloneUINode(nullptr), nullptr);

  EXPECT_TRUE(XUI::SimulateClick(root.get()));
  EXPECT_EQ(clicks, 1) << "the widget's own handler ran";
  root->setEnabled(false);
  EXPECT_FALSE(XUI::SimulateClick(root.get()));
  EXPECT_FALSE(XUI::SimulateClick(copy->getChildren()[1].get())) << "a label is no widget";
  EXPECT_EQ(clicks, 1);
}

}  // namespace
