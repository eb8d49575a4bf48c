// The chat cosmetics window on a headless stage: the shipped layouts and cosmetics table, the
// real controller and model fed by the server's pushes, a bag of our own, the requests sent.
#include <gtest/gtest.h>

#include "base/settings.h"
#include "game/setting/setting_data.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/view/view_manager.h"
#include "support/platform_host.h"
#include "support/sink_net.h"
#include "support/text_tables_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/cool_chat_table.h"
#include "config/tables/login_effect_table.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/cool_chat/cool_chat_renders.h"
#include "game/cool_chat/cool_chat_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/cool_chat_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"

namespace {

// Drives the cosmetics window through its four tabs and checks what it shows and sends. Table and
// Effects build small config tables, which the fixture installs before it creates the model and
// controller; Push, PushEffects and Bag then feed state in, and the tests read widgets by name or
// the requests left in the sink. Rows and tabs are picked by list positions counted from 1, while
// level lists and config vectors count from 0. Effects show only after some frames have run, so
// the helpers that push, open, select or click run frames themselves.
constexpr int kItem1 = 5622, kItem2 = 5623, kVipItem = 5624, kBubbleItem = 5630, kEffectItem = 34;

// Builds one config row with an attribute list per level: level 3 gives 300 of attribute 5 and 3
// of attribute 9. With an item, each level costs one piece of it; with nullopt, consumes stays
// empty while attr still has its levels, which is how a row with levels but no costs is made.
CoolChatEntry Row(int active_type, int id, int levels, std::optional<int> item, bool bubble = false) {
  CoolChatEntry r;
  r.activeType = active_type;
  if (bubble) r.bubbleId = id;
  else r.headId = id;
  for (int l = 1; l <= levels; ++l) {
    r.attr.push_back({AttrEntryF{5, 100.0 * l, {}}, AttrEntryF{9, 1.0 * l, {}}});
    if (item) r.consumes.push_back({ConsumeEntry{0, *item, 1, {}}});
  }
  return r;
}

// Head rows: 1 and 2 item rows of 10 levels, 3 a VIP row (VIP 6) with costs, 4 an item row
// without costs. Bubbles: 1 an item row, 2 a VIP row. Emoji groups unlock at 0, 2 and 4.
std::shared_ptr<const CoolChatTable> Table() {
  // Head ids are deliberately one ahead of the positions: position 1 carries id 2, position 4 id
  // 5. A mix-up of position and id therefore shows up in the name check and in the request
  // parameters.
  CoolChatTable t;
  CoolChatEntry vip = Row(ActiveType::Vip, 4, 10, kVipItem);
  vip.activeCond = 6;
  t.HeadIconConfig = {Row(ActiveType::item, 2, 10, kItem1), Row(ActiveType::item, 3, 10, kItem2), vip,
                      Row(ActiveType::item, 5, 2, std::nullopt)};
  t.BubbleConfig = {Row(ActiveType::item, 1, 3, kBubbleItem, true), Row(ActiveType::Vip, 2, 3, kBubbleItem, true)};
  // cond grows in the loop header together with g, so groups 1, 2 and 3 get 0, 2 and 4. Emoji ids
  // are g * 1000 + k, for example 2003 for the third emoji of group 2.
  int cond = 0;
  for (int g = 1; g <= 3; ++g, cond += 2) {
    EmojiGroup group;
    group.activeCond = cond;
    for (int k = 1; k <= 3; ++k) group.emojiIds.emplace(g * 1000 + k, 1.0);
    t.EmojiConfig.Group.push_back(group);
  }
  t.EmojiConfig.attr = {{AttrEntryF{5, 10, {}}}, {AttrEntryF{5, 20, {}}}, {AttrEntryF{5, 30, {}}}};
  t.EmojiConfig.consumes = {{ConsumeEntry{0, 1, 1, {}}}, {ConsumeEntry{0, 1, 2, {}}}, {ConsumeEntry{0, 1, 3, {}}}};
  return std::make_shared<const CoolChatTable>(std::move(t));
}

// Entrance types 1 to 3 of top levels 3, 4 and 12; type 3 has no level rows.
std::shared_ptr<const LoginEffectTable> Effects() {
  LoginEffectTable t;
  // Maxima indexed by type - 1. The 12 lies above the ten stars a head row shows, so it exercises
  // the cap on the star row.
  const int top[] = {3, 4, 12};
  for (int type = 1; type <= 3; ++type) {
    t.EffectList.push_back({type, 500 + type, top[type - 1], ""});
    // The type < 3 test sits in the loop condition, so type 3 gets an EffectList entry but no
    // LevelConfig. Level row ids are 1000 * type + lv: type 2 at level 4 is row 2004, costing 4
    // pieces of kEffectItem and giving 40 of attribute 5.
    for (int lv = 1; type < 3 && lv <= top[type - 1]; ++lv)
      t.LevelConfig.push_back({1000 * type + lv, {LoginEffectCost{0, kEffectItem, lv}}, {LoginEffectAttr{5, 10.0 * lv}}});
  }
  return std::make_shared<const LoginEffectTable>(std::move(t));
}

class CoolChatViewTest : public PlatformTestHost {
 protected:
  // The layout modules are registered before the ConfigManager is made, and both config tables are
  // in place before the item model and the controller, so nothing built here starts with an empty
  // table.
  CoolChatViewTest() : registry_(Settings::AssetsDir()) {
    RegisterUiLayoutModules(registry_);
    config_ = std::make_unique<ConfigManager>();
    wire_.Connect();
    Step(kFrameSeconds);
    CoolChatConfig = Table();
    LoginEffectConfig = Effects();
    items_ = std::make_unique<ItemData>();
    ctrl_ = std::make_unique<CoolChatCtrl>();
  }
  // The controller goes first, then the bag, and the config last. Left to the members' own
  // destruction, config_ would go before ctrl_, as it is declared after it. The two tables are
  // globals and are cleared so that they do not carry over into the next test.
  ~CoolChatViewTest() override {
    ctrl_.reset();
    items_.reset();
    config_.reset();
    CoolChatConfig.reset();
    LoginEffectConfig.reset();
  }
  MessageSink& sink() { return wire_.sink(); }
  template <class T>
  void Inject(const T& msg) {
    sink().Inject(msg);
    RunFrames(2);
  }
  // Dereferences the controller's view unchecked. The view object outlasts closing and release, so
  // tests may call this on a closed window; its lists and tabbar may be null by then.
  CoolChatView& win() { return *static_cast<CoolChatView*>(ctrl_->GetView()); }
  // Tab 0 goes through the controller's own entry point, other tabs through the view manager by
  // name. The frames afterwards let the window build its widgets before a test looks them up.
  void Open(int tab = 0) {
    if (tab == 0) ctrl_->OpenCoolChatView();
    else ViewManager::Instance->Open(ViewName::CoolChat, tab);
    RunFrames(8);
  }
  Node* W(const std::string& name) { return win().GetWidget(name); }
  // A name that is not found counts as hidden. Buttons inside a group are therefore read together
  // with their group's layout, as the button checks and ShownStars do.
  bool Shown(const std::string& name) {
    Node* n = W(name);
    return n && n->isVisible();
  }
  // Joins the text of all elements of a rich text. A null node or another widget type gives an
  // empty string rather than a failure.
  static std::string TextOf(Node* n) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(n))
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  std::string Text(const std::string& name) { return TextOf(W(name)); }
  static std::string Lang(const char* group, const char* key) { return Language::Instance->Text(group, key); }
  // Hands the item model a list with series numbers from 900 and slot indexes from 0. It runs no
  // frames and sends no push, so a test can change the bag and then choose what makes the window
  // notice.
  void Bag(std::vector<std::pair<int, int64_t>> items) {
    std::vector<ItemRecord> list;
    int64_t series = 900;
    for (size_t i = 0; i < items.size(); ++i) {
      ItemRecord r;
      r.item_id = items[i].first;
      r.num = items[i].second;
      r.series = series++;
      r.index = static_cast<int>(i);
      list.push_back(r);
    }
    items_->SetDataList(list);
  }
  // Levels are listed by row position, so {0, 4} means row 2 at level 4, and a worn index of 0
  // means nothing is worn. The push always carries heads, bubbles and the emoji level together;
  // arguments left out go as 0 or an empty list.
  void Push(int worn_head, std::vector<int> head_levels, int worn_bubble = 0, std::vector<int> bubble_levels = {},
            int emoji_level = 0) {
    SCCoolChatInfo info;
    info.nCoodChatHeadIndex = worn_head;
    info.nCoodChatBubbleIndex = worn_bubble;
    info.tCoodChatHeadLevels = std::move(head_levels);
    info.tCoodChatBubbleLevels = std::move(bubble_levels);
    info.nCoodChatEmojiLevel = emoji_level;
    Inject(info);
    RunFrames(3);
  }
  void PushEffects(int worn, std::vector<int> levels) {
    SCLoginEffectInfo info;
    info.nEffectWearIndex = worn;
    info.tEffectLevelList = std::move(levels);
    Inject(info);
    RunFrames(3);
  }
  // The assertions leave only this helper, not the calling test, which runs on after a failed
  // click. The click does not need the button to be shown: the request test clicks buttons that
  // the selected row hides.
  void Click(const std::string& name) {
    Node* n = W(name);
    ASSERT_NE(n, nullptr) << name;
    ASSERT_TRUE(XUI::SimulateClick(n)) << name;
    RunFrames(1);
  }
  // The tab's list must already exist, so the tab has to have been opened before; the list pointer
  // is not checked.
  void Select(int tab, int index) {
    win().GetList(tab)->SelectIndex(index);
    RunFrames(3);
  }
  // Counts visible stars that carry the lit texture. It does not look at the enclosing layout, so
  // the zero expected for VIP rows means no star is both visible and lit, not merely that the
  // layout is hidden.
  int LitStars() {
    int lit = 0;
    for (int i = 1; i <= CoolChatView::kStars; ++i)
      if (auto* s = dynamic_cast<ImageView*>(W("img_head_icon_star_" + std::to_string(i))))
        lit += s->isVisible() && s->getTexturePath().find("img_star_3") != std::string::npos;
    return lit;
  }
  int ShownStars() {
    if (!Shown("layout_head_icon_star")) return 0;
    int shown = 0;
    for (int i = 1; i <= CoolChatView::kStars; ++i) shown += Shown("img_head_icon_star_" + std::to_string(i));
    return shown;
  }
  // Turns the sent messages into short strings for comparison. Cosmetics requests come first and
  // entrance effect requests after them, whatever order they were sent in.
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const CSCoolChatReq& r : sink().Sent<CSCoolChatReq>())
      out.push_back(FormatText("cool %s %s %s", r.n_type, r.n_parm_1, r.n_parm_2));
    for (const CSLoginEffectReq& r : sink().Sent<CSLoginEffectReq>())
      out.push_back(FormatText("effect %s %s", r.nType, r.nParam));
    return out;
  }

  // Members are built in this order and destroyed in reverse, so the managers and the net exist
  // before the bag and the controller and are still there when these go.
  SinkNet wire_;
  GameVoManager vo_;
  ViewManager views_;
  RemindManager reminds_;
  RoleData role_;
  NodeCleaner cleaner_;
  TextTablesHost texts_;
  SettingData setting_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<CoolChatCtrl> ctrl_;

 private:
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
};

TEST_F(CoolChatViewTest, OpensOnTheHeadFramesWithTheFirstRowAndNoEmojiTab) {
  Push(0, {});
  Open();
  ASSERT_TRUE(win().IsOpen());
  EXPECT_TRUE(win().IsModal());
  EXPECT_EQ(win().GetShowIndex(), CoolChatView::kHeadIcon);
  ASSERT_NE(win().GetList(CoolChatView::kHeadIcon), nullptr);
  EXPECT_EQ(win().GetList(CoolChatView::kHeadIcon)->GetSelectIndex(), 1);
  EXPECT_EQ(win().curHeadIconSelect, 1);
  // Key 2, not 1: the first row carries head id 2, and the name is looked up by id.
  EXPECT_EQ(Text("rich_head_icon_name"), Language::Instance->TextAt({"CoolChat", "HeadIconName", 2}));
  Tabbar* bar = win().GetTabbar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetRadioButton().GetCount(), 4);
  EXPECT_FALSE(bar->GetRadioButton().GetToggle(CoolChatView::kEmoji)->visible);
  EXPECT_EQ(bar->GetCurSelectIndex(), CoolChatView::kHeadIcon);
  EXPECT_TRUE(Shown("layout_head_icon_show"));
  EXPECT_FALSE(Shown("layout_bubble_show"));
  EXPECT_FALSE(Shown("bg_login_effect"));
  // Opened at the emoji tab, its place in the bar shows.
  win().Close();
  RunFrames(2);
  Open(CoolChatView::kEmoji);
  EXPECT_TRUE(win().GetTabbar()->GetRadioButton().GetToggle(CoolChatView::kEmoji)->visible);
}

// Stars, the cost line and the buttons of a head frame row by its kind and level.
TEST_F(CoolChatViewTest, StarsCostAndButtonsFollowTheRow) {
  struct Case {
    const char* what;
    int row;  // 1, 2: item rows (items 5622, 5623); 3: a VIP row; 4: an item row without costs
    int level;
    int worn;
    int stars, lit;
    const char* buttons;  // a activate, u raise, o wear, f take off (those shown)
    const char* cost;     // "enough", "short", "max", "vip", "owned"
  };
  // The bag holds a single kItem1, just enough for row 1, whose levels cost one piece each. Row 2
  // needs kItem2, which the bag lacks, so its count is expected in red.
  const Case cases[] = {
      {"item row at level 0", 1, 0, 0, 10, 0, "a", "enough"},
      {"item row at level 3", 1, 3, 0, 10, 3, "uo", "enough"},
      {"item row worn", 1, 3, 1, 10, 3, "uf", "enough"},
      {"item row whose cost the bag lacks", 2, 4, 0, 10, 4, "uo", "short"},
      {"item row at the top level", 1, 10, 0, 10, 10, "uo", "max"},
      {"item row without costs", 4, 1, 0, 10, 1, "uo", "max"},
      {"vip row at level 0", 3, 0, 0, 0, 0, "a", "vip"},
      {"vip row owned", 3, 2, 0, 0, 0, "o", "owned"},
      {"vip row worn", 3, 2, 3, 0, 0, "f", "owned"},
  };
  Bag({{kItem1, 1}});
  for (const Case& c : cases) {
    // Only the row under test gets a level. Row 2 at level 4 pushes {0, 4, 0, 0}, so no other row
    // can account for what is shown.
    std::vector<int> levels(4, 0);
    levels[static_cast<size_t>(c.row - 1)] = c.level;
    Push(c.worn, levels);
    // Only the first case opens the window; the later ones push into the open window and so also
    // check that it refreshes.
    if (!win().IsOpen()) Open();
    Select(CoolChatView::kHeadIcon, c.row);
    EXPECT_EQ(ShownStars(), c.stars) << c.what;
    EXPECT_EQ(LitStars(), c.lit) << c.what;
    // Letters are added in the fixed order a, u, o, f, and the strings in the cases must follow
    // it. Item and VIP groups add the same letters, so if both groups showed, a letter would
    // appear twice and the case would fail.
    std::string shown;
    if (Shown("btn_activate_head_icon")) shown += "a";
    if (Shown("layout_btn_group_active_item")) {
      if (Shown("btn_upgrade_head_icon_item")) shown += "u";
      if (Shown("btn_put_on_head_icon_item")) shown += "o";
      if (Shown("btn_put_off_head_icon_item")) shown += "f";
    }
    if (Shown("layout_btn_group_active_vip")) {
      if (Shown("btn_put_on_head_icon_vip")) shown += "o";
      if (Shown("btn_put_off_head_icon_vip")) shown += "f";
    }
    EXPECT_EQ(shown, c.buttons) << c.what;
    // The label and the cost line can disagree. Row 4 at level 1 of 2 has no costs, so its cost
    // line reads as maxed while this label stays hidden; at level 10 of 10 both say so.
    EXPECT_EQ(Shown("rich_head_icon_max_level"), c.level >= 10 || (c.row == 4 && c.level >= 2)) << c.what;
    const std::string cost = c.cost;
    auto* line = dynamic_cast<RichText*>(W("rich_head_icon_consume"));
    ASSERT_NE(line, nullptr);
    ASSERT_FALSE(line->getElements().empty()) << c.what;
    if (cost == "vip") {
      // 6 is the activeCond that Table gave the VIP row.
      EXPECT_EQ(TextOf(line), FormatText(Language::Instance->TextAt({"CoolChat", "ActiveTypeDesc", 2}), 6)) << c.what;
    } else if (cost == "owned") {
      EXPECT_EQ(TextOf(line), Lang("CoolChat", "HasActiveTip")) << c.what;
    } else if (cost == "max") {
      EXPECT_EQ(TextOf(line), Lang("Mars", "WarriorSpiritUpgradeMax")) << c.what;
    } else {
      // The count, in the colour of what the bag holds.
      const RichElement& count = line->getElements().back();
      EXPECT_NE(count.text.find("1"), std::string::npos) << c.what;
      // The extra parentheses keep the commas inside the braces from being read as separate macro
      // arguments.
      EXPECT_EQ(count.color, cost == "enough" ? (Color3B{0x36, 0xff, 0x00}) : (Color3B{0xff, 0x00, 0x00})) << c.what;
    }
  }
}

// The bag is empty, yet raise requests are still expected: the window sends them without holding
// them back for missing items.
TEST_F(CoolChatViewTest, EveryButtonSendsItsTabsRequest) {
  Bag({});
  Push(0, {2, 0, 0, 0}, 0, {1, 0});
  PushEffects(0, {1, 0, 0});
  Open();
  struct Case {
    int tab;
    int row;
    const char* button;
    const char* sent;  // "" for nothing
  };
  // In the cool strings the first number is the operation: 1, 2 and 3 raise a head frame, a bubble
  // or the emoji level, 4 wears and 5 takes off. For 4 and 5 the next number is the kind, 1 for
  // heads and 2 for bubbles, so "cool 4 2 1" wears bubble 1. Effects have no separate take-off:
  // "effect 2 0" wears nothing.
  const Case cases[] = {
      {CoolChatView::kHeadIcon, 2, "btn_activate_head_icon", "cool 1 2 0"},
      {CoolChatView::kHeadIcon, 3, "btn_activate_head_icon", ""},  // a VIP row is the server's to grant
      {CoolChatView::kHeadIcon, 1, "btn_upgrade_head_icon_item", "cool 1 1 0"},
      {CoolChatView::kHeadIcon, 1, "btn_put_on_head_icon_item", "cool 4 1 1"},
      {CoolChatView::kHeadIcon, 1, "btn_put_on_head_icon_vip", "cool 4 1 1"},
      {CoolChatView::kHeadIcon, 1, "btn_put_off_head_icon_item", "cool 5 1 0"},
      {CoolChatView::kHeadIcon, 1, "btn_put_off_head_icon_vip", "cool 5 1 0"},
      {CoolChatView::kBubble, 2, "btn_activate_head_icon", ""},
      {CoolChatView::kBubble, 1, "btn_activate_head_icon", "cool 2 1 0"},
      {CoolChatView::kBubble, 1, "btn_upgrade_head_icon_item", "cool 2 1 0"},
      {CoolChatView::kBubble, 1, "btn_put_on_head_icon_item", "cool 4 2 1"},
      {CoolChatView::kBubble, 1, "btn_put_off_head_icon_vip", "cool 5 2 0"},
      {CoolChatView::kEmoji, 0, "btn_upgrade_emoji", "cool 3 0 0"},
      {CoolChatView::kDLTX, 1, "btn_activate_head_icon", "effect 1 1"},
      {CoolChatView::kDLTX, 1, "btn_upgrade_head_icon_item", "effect 1 1"},
      {CoolChatView::kDLTX, 1, "btn_put_on_head_icon_item", "effect 2 1"},
      {CoolChatView::kDLTX, 1, "btn_put_off_head_icon_item", "effect 2 0"},
  };
  for (const Case& c : cases) {
    win().ChangeToIndex(c.tab);
    RunFrames(8);
    // Row 0 marks the emoji tab, where no row is selected.
    if (c.row > 0) Select(c.tab, c.row);
    // Cleared after the tab change and the selection, so only what the click itself sends is
    // compared.
    sink().ClearSent();
    Click(c.button);
    const std::vector<std::string> sent = Requests();
    // The whole list is compared, so a second, unwanted request fails the case as well; an empty
    // sent string demands that nothing went out.
    EXPECT_EQ(sent, *c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{})
        << "tab " << c.tab << " row " << c.row << " " << c.button;
  }
}

TEST_F(CoolChatViewTest, EntranceStarsFollowTheirMaximumAndTheSelectionIsAPosition) {
  // Types 2 and 3 are at level 3 and type 1 is not owned. The model sorts its list, which puts
  // type 3 at position 2.
  PushEffects(0, {0, 3, 3});
  Open(CoolChatView::kDLTX);
  ListView* list = win().GetList(CoolChatView::kDLTX);
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->GetCount(), 3);
  Select(CoolChatView::kDLTX, 2);
  auto* cell = dynamic_cast<DLTXItemCell*>(list->GetItemAt(2));
  ASSERT_NE(cell, nullptr);
  const int before = cell->GetEffectType();
  // Index 1 is list position 2. The entry is read only before the push further down re-sorts the
  // list.
  const LoginEffectEntry& e = CoolChatData::Instance->GetLoginEffectData()[1];
  // Type 3 has a maximum of 12, so kStars sets the limit here; for a lower maximum only that many
  // stars would show.
  EXPECT_EQ(ShownStars(), std::min(e.row.maxLevel, CoolChatView::kStars));
  EXPECT_EQ(LitStars(), e.curLv);
  EXPECT_NE(win().GetDLTXEffect(), nullptr);
  // Type 3 has no level rows: no cost line.
  EXPECT_EQ(before, 3);
  EXPECT_EQ(Text("rich_head_icon_consume"), "");
  // Wearing the other effect re-sorts the list; position 2 now shows another entry.
  const int other = CoolChatData::Instance->GetLoginEffectData()[0].row.effectType;
  // Here before is 3 and other is not, so the push wears type 3, the entry just selected. That
  // moves it away from position 2, while the selection stays on the position and does not follow
  // the entry.
  PushEffects(other == before ? 1 : before, {0, 3, 3});
  EXPECT_EQ(win().curDLTXSelect, 2);
  cell = dynamic_cast<DLTXItemCell*>(list->GetItemAt(2));
  ASSERT_NE(cell, nullptr);
  EXPECT_NE(cell->GetEffectType(), before);
  EXPECT_EQ(CoolChatData::Instance->GetLoginEffectData()[1].row.effectType, cell->GetEffectType());
}

TEST_F(CoolChatViewTest, LockedEmojiGroupsAreShaded) {
  Push(0, {}, 0, {}, 2);
  Open(CoolChatView::kEmoji);
  ListView* list = win().GetList(CoolChatView::kEmoji);
  ASSERT_NE(list, nullptr);
  RunFrames(5);
  ASSERT_EQ(list->GetCount(), 3);
  const int cond[] = {0, 2, 4};
  for (int g = 1; g <= 3; ++g) {
    auto* cell = dynamic_cast<EmojiGroupItemCell*>(list->GetItemAt(g));
    ASSERT_NE(cell, nullptr);
    // The pushed emoji level is 2. A group opens once the level reaches its condition, so group 2
    // with condition 2 is already open and only group 3 with 4 is locked.
    const bool locked = cond[g - 1] > 2;
    ASSERT_NE(cell->GetShade(), nullptr);
    EXPECT_EQ(cell->GetShade()->isVisible(), locked) << g;
    EXPECT_EQ(dynamic_cast<Layout*>(cell->GetShade())->getBackGroundColorOpacity(), EmojiGroupItemCell::kShadeOpacity);
    EXPECT_EQ(cell->node_t_list["img_un_active_flag_emoji"]->isVisible(), locked) << g;
    EXPECT_EQ(cell->node_t_list["img_active_flag_emoji_view"]->isVisible(), !locked) << g;
    EXPECT_GT(cell->GetEmojiCount(), 0u);
  }
  ASSERT_NE(win().GetEmojiNumber(), nullptr);
  EXPECT_EQ(win().GetEmojiNumber()->GetText(), "2");
  EXPECT_FALSE(Shown("rich_emoji_un_active"));
}

TEST_F(CoolChatViewTest, RemindersMoveTheDotsAndTheCostLineWaitsForAFlush) {
  Bag({});
  Push(0, {1, 1, 0, 0});
  Open();
  Tabbar* bar = win().GetTabbar();
  ASSERT_NE(bar, nullptr);
  ListView* list = win().GetList(CoolChatView::kHeadIcon);
  RunFrames(5);
  // Looks the cell up again at each call instead of keeping pointers across pushes.
  auto cell = [&](int i) { return dynamic_cast<HeadIconItemCell*>(list->GetItemAt(i)); };
  ASSERT_TRUE(cell(1) && cell(2) && cell(3));
  EXPECT_FALSE(bar->GetRemindByIndex(CoolChatView::kHeadIcon));
  EXPECT_FALSE(cell(1)->IsRemindShown() || cell(2)->IsRemindShown());
  // The cost count is the last element of the line, so its colour tells whether the bag was seen
  // as sufficient when the line was last drawn.
  auto count_colour = [&] {
    auto* line = dynamic_cast<RichText*>(W("rich_head_icon_consume"));
    return line && !line->getElements().empty() ? line->getElements().back().color : Color3B{};
  };
  const Color3B red{0xff, 0, 0}, green{0x36, 0xff, 0};
  EXPECT_EQ(count_colour(), red);
  // The bag now holds both rows' cost items: the dots follow at once, the cost line does not.
  Bag({{kItem1, 5}, {kItem2, 5}});
  // Recomputes the reminders directly, without a server message, so the dots can be told apart
  // from the flush that a push causes.
  CoolChatData::Instance->SetCoolChatRedList();
  RunFrames(2);
  EXPECT_TRUE(bar->GetRemindByIndex(CoolChatView::kHeadIcon));
  EXPECT_TRUE(cell(1)->IsRemindShown());
  EXPECT_TRUE(cell(2)->IsRemindShown());
  EXPECT_FALSE(cell(3)->IsRemindShown());
  EXPECT_EQ(count_colour(), red);
  // The next push flushes the tab.
  Push(0, {1, 1, 0, 0});
  // The levels pushed are the same as before; only the redraw makes the line pick up the new bag
  // and turn green.
  EXPECT_EQ(count_colour(), green);
  // A push for the other tabs while closed waits; the window's dots live on while it is closed.
  win().Close();
  RunFrames(2);
  Bag({});
  CoolChatData::Instance->SetCoolChatRedList();
  RunFrames(2);
  // bar was fetched before closing and is still used here, which works because the tabbar is
  // dropped only after kReleaseDelay and just a few frames have passed.
  EXPECT_FALSE(bar->GetRemindByIndex(CoolChatView::kHeadIcon));
}

TEST_F(CoolChatViewTest, ReleaseDropsTheListsAndTheNextOpeningStartsAtTheFirstRow) {
  Push(0, {1, 1, 1, 1});
  Open();
  Select(CoolChatView::kHeadIcon, 3);
  EXPECT_EQ(win().curHeadIconSelect, 3);
  win().ChangeToIndex(CoolChatView::kBubble);
  RunFrames(8);
  win().ChangeToIndex(CoolChatView::kHeadIcon);
  RunFrames(3);
  EXPECT_EQ(win().curHeadIconSelect, 3) << "a tab switch keeps the selection";
  win().Close();
  // Steps past the release delay; closing alone keeps the lists, the tabbar and the selection.
  Step(XuiBaseView::kReleaseDelay + 1);
  RunFrames(2);
  EXPECT_EQ(win().GetList(CoolChatView::kHeadIcon), nullptr);
  EXPECT_EQ(win().GetTabbar(), nullptr);
  Open();
  ASSERT_NE(win().GetList(CoolChatView::kHeadIcon), nullptr);
  EXPECT_EQ(win().curHeadIconSelect, 1);
  EXPECT_EQ(win().GetList(CoolChatView::kHeadIcon)->GetSelectIndex(), 1);
}

}  // namespace
