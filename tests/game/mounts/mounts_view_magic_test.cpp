// The mount window's magic skin tab with the real mount and current-mount controllers, model and
// window over the shipped mount tables (kind 1: skins 21 to 24, kind 2: 25 to 28; skin 24 tops
// at 30 levels), the skin records arriving as the current-mount messages bring them, the manual
// clock, widgets read by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mainui/mainui_host.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_data.h"
#include "game/mounts/mounts_view.h"
#include "game/other/other_ctrl.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/mounts_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/bag_stack.h"
#include "support/mount_tables.h"

namespace {

constexpr double kDay = 86400;
// The fixture syncs the server clock to this moment before each test body, so a record's end time
// written as kNow plus a span is that span ahead when the test starts.
constexpr double kNow = 1'700'000'000;
constexpr int kMagic = TabIndex::mounts_magic_view;

// Joins the text of all elements in order, so a check doesn't depend on how the text was split
// into coloured runs. A null node or another widget type gives "".
std::string Rich(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

std::string Text(Node* n) {
  auto* l = dynamic_cast<Label*>(n);
  return l ? l->getString() : "";
}

std::string Texture(Node* n) {
  auto* i = dynamic_cast<ImageView*>(n);
  return i ? i->getTexturePath() : "";
}

// With the default time of -1 the skin has no limit: the countdown test gives skin 23 such a
// record and expects an empty time text.
MagicMountInfo Rec(int id, int level, double time = -1) { return MagicMountInfo{id, level, time}; }

// Each test opens the window on the magic tab, injects server messages or sets role attributes and
// bag stacks, then reads widgets by name and the requests caught by the sink. Positions in the
// helpers count from 1, as the skins of a kind do: position 4 of kind 1 is skin 24.
class MountsMagicTest : public MainuiHost {
 protected:
  MountsMagicTest() {
    ConnectSink();
    // StdItems is global. The table found here goes back in the destructor, so the eight made-up
    // items don't reach later tests.
    kept_items_ = StdItems;
    ItemRowTable rows;
    for (int id = 3401; id <= 3408; ++id) {
      ItemConfigRecord r;
      r.id = id;
      // The name ends in the item's number from 1 to 8: item 3404 becomes "幻化丹4", the name the
      // panel test expects for skin 24.
      r.name = "幻化丹" + std::to_string(id - 3400);
      r.type = 129;
      r.icon = id;
      rows[id] = r;
    }
    StdItems = std::make_shared<const ItemRowTable>(std::move(rows));
    // Skin 22's item (3402) is held back before the open day 3; every other skin's is exempt.
    Config.ItemOpenLimit.Mounts.openDay = 3;
    Config.ItemOpenLimit.Mounts.exclude = {};
    for (int id : {3401, 3403, 3404, 3405, 3406, 3407, 3408}) Config.ItemOpenLimit.Mounts.exclude[id] = true;
    items_ = std::make_unique<ItemData>();
    equips_ = std::make_unique<EquipData>();
    fun_open_ = std::make_unique<FunOpen>();
    BuildHud();
    guide_ = std::make_unique<GuideCtrl>();
    other_ = std::make_unique<OtherCtrl>();
    mounts_ = std::make_unique<MountsCtrl>();
    zq_ = std::make_unique<ZQMountCtrl>();
    hint_ = std::make_unique<SystemHint>();
    // Created only when the host has no instance yet, so desc_ may stay null; resetting it is then
    // a no-op.
    if (!DescTipService::Instance) desc_ = std::make_unique<DescTipService>();
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, 70);
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    // This needs other_ to exist, since the opening time is written into its data. Day 5 is past
    // open day 3, so skin 22 is listed unless a test sets an earlier day.
    SetOpenDay(5);
    // The magic tab shows while the general mount is active.
    SetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL, 6);
    RunFrames(2);
  }
  // The resets run in reverse order of the members' declaration, as the language would do by
  // itself. They are written out so that every object here is gone before StdItems is put back,
  // and none of them outlives the item table it was built with.
  ~MountsMagicTest() override {
    zq_.reset();
    mounts_.reset();
    desc_.reset();
    hint_.reset();
    other_.reset();
    guide_.reset();
    fun_open_.reset();
    equips_.reset();
    items_.reset();
    StdItems = kept_items_;
  }
  // Sets the server clock back to kNow and places the opening day - 1 whole days and 10 seconds
  // earlier. Day 5 gives four days and 10 seconds ago; day 1 gives 10 seconds ago, still in the
  // past.
  void SetOpenDay(int day) {
    TimeService::Instance->SyncServerTime(kNow);
    other_->data()->SetOpenServerTime(kNow - (day - 1) * kDay - 10);
  }
  MountsData& model() { return *mounts_->GetData(); }
  MountsView& view() { return *mounts_->GetView(); }
  // Returns false if the manager refuses the window or the tab isn't loaded within the wait, so
  // callers assert on it before touching magic_.
  bool Open() {
    if (!ViewManager::Instance->Open(ViewName::Mounts, kMagic)) return false;
    if (!RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(kMagic); }, 5)) return false;
    RunFrames(2);
    return true;
  }
  // Closing alone keeps the built tab; it goes only after kReleaseDelay, so the clock is moved
  // half a second past that. The null grid proves the release, and the next Open has to build
  // again. A failed ASSERT leaves this helper only, not the calling test.
  void CloseAndRelease() {
    view().Close();
    Advance(XuiBaseView::kReleaseDelay + 0.5);
    ASSERT_EQ(view().magic_.grid, nullptr);
  }
  void Skins(std::vector<MagicMountInfo> list) { Inject(SCMagicMountsInfo{std::move(list)}); }
  void Bag(int item_id, int64_t num) {
    SetBagStack(item_id, num);
    RunFrames(2);
  }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  bool Shown(const std::string& name) { return W(name) && W(name)->isVisible(); }
  // Turns the position into the grid's index from 0. Null while no grid is built, which CellNode
  // passes on as null.
  BaseRender* Cell(int position) { return view().magic_.grid ? view().magic_.grid->GetCell(position - 1) : nullptr; }
  Node* CellNode(int position, const char* name) {
    BaseRender* c = Cell(position);
    return c ? c->node_t_list[name].get() : nullptr;
  }
  // Goes through the grid's own selection, so the view's select handling runs as well. There is no
  // null check: the tab must be open.
  void Select(int position) {
    view().magic_.grid->SelectCellByIndex(position - 1);
    RunFrames(1);
  }
  void Press(const char* name) {
    auto* w = dynamic_cast<Widget*>(W(name));
    ASSERT_NE(w, nullptr) << name;
    w->simulateClick();
    RunFrames(2);
  }
  // Counts the stars whose texture equals lit_image_. Set that to the lit image of the expected
  // tier first, since a star lit in another tier's image doesn't count.
  int LitStars() {
    int lit = 0;
    for (int i = 1; i <= 10; ++i) lit += Texture(W("img_magic_star" + std::to_string(i))) == lit_image_ ? 1 : 0;
    return lit;
  }
  // One string per row in list order: the current value, followed by the gain when there is a next
  // level.
  std::vector<std::string> AttrValues() {
    std::vector<std::string> out;
    for (BaseRender* r : view().magic_.cur_attr_list->GetAllItems()) out.push_back(Rich(r->node_t_list["rich_attr_name"].get()));
    return out;
  }
  // -1 means no request was sent at all, which keeps it apart from 0, the id sent while no skin is
  // chosen.
  int LastUpgrade() { return sink().Sent<CSMagicMountsUpgrade>().empty() ? -1 : sink().Sent<CSMagicMountsUpgrade>().back().skinid; }
  int LastWear() {
    return sink().Sent<CSRideMountChangeAppear>().empty() ? -1 : sink().Sent<CSRideMountChangeAppear>().back().nRideAppearId;
  }

  // Declared first, so it is set up before the constructor's body builds the controllers and
  // destroyed after all other members.
  MountTables tables_;
  decltype(StdItems) kept_items_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<EquipData> equips_;
  std::unique_ptr<FunOpen> fun_open_;
  std::unique_ptr<GuideCtrl> guide_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<DescTipService> desc_;
  std::unique_ptr<MountsCtrl> mounts_;
  std::unique_ptr<ZQMountCtrl> zq_;
  std::string lit_image_;
};

// ---------------------------------------------------------------------------------- requests

TEST_F(MountsMagicTest, UpgradeAndWearNameTheChosenSkinAndEachBuildAsksTheRecordsOnce) {
  // Counted before opening, so the checks measure only what the builds add, whatever was sent
  // during set-up.
  const size_t asked = sink().Sent<CSMagicMountsInfo>().size();
  ASSERT_TRUE(Open());
  EXPECT_EQ(sink().Sent<CSMagicMountsInfo>().size(), asked + 1);
  // The build selected the stored position (1): skin 21, never worn in the run before.
  EXPECT_EQ(view().magic_.chooseID, 21);
  // Opening has already chosen skin 21, so the first case can only be reached by clearing the
  // choice and the worn flag by hand.
  view().magic_.chooseID = 0;
  view().magic_.is_wear.reset();
  // The general mount's look is what the wear button sends when there is nothing to put on: no
  // choice yet, or the chosen skin is already worn.
  const int general_look = model().GetSkinId();
  struct Case {
    const char* what;
    int select;        // position to select first; 0: none
    int default_ride;  // the role's worn appearance
    int upgrade, wear;
  } cases[] = {
      {"nothing selected yet", 0, 0, 0, general_look},
      {"a skin not worn", 2, 0, 22, 22},
      {"the worn skin", 3, 23, 23, general_look},
  };
  // The order matters: the first case needs the cleared choice, and the later ones replace it. In
  // the last, position 3 chooses skin 23 while 23 is worn, so upgrade sends 23 but wear sends the
  // general look.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, c.default_ride);
    RunFrames(2);
    if (c.select) Select(c.select);
    Press("btn_magic_upgrade");
    EXPECT_EQ(LastUpgrade(), c.upgrade);
    Press("btn_magic_wear");
    EXPECT_EQ(LastWear(), c.wear);
  }
  // Shown again without a release: no new build, no new ask.
  view().ChangeToIndex(TabIndex::mounts_general_view);
  RunFrames(2);
  view().ChangeToIndex(kMagic);
  RunFrames(2);
  EXPECT_EQ(sink().Sent<CSMagicMountsInfo>().size(), asked + 1);
  CloseAndRelease();
  ASSERT_TRUE(Open());
  // The release threw the built tab away, so this opening builds it a second time and asks once
  // more.
  EXPECT_EQ(sink().Sent<CSMagicMountsInfo>().size(), asked + 2);
}

// ---------------------------------------------------------------------------------- the panel

TEST_F(MountsMagicTest, TheRightPanelByOwnershipLevelAndTop) {
  ASSERT_TRUE(Open());
  // Not owned: grey cell, the activation title, no stars, no wear area; the level-1 kinds at 0
  // with their gains; the glow only while the bag holds the activation cost.
  Select(4);
  EXPECT_EQ(view().magic_.chooseID, 24);
  EXPECT_TRUE(CellNode(4, "img_magic_name")->isGray());
  EXPECT_EQ(Texture(W("img_magic_upgrade_title")), ResPath::GetFButtonImg("087"));
  EXPECT_FALSE(Shown("layout_magic_check_view"));
  EXPECT_FALSE(Shown("img_magic_start_bag"));
  EXPECT_FALSE(Shown("img_magic_star1"));
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_magic_upgrade")));
  // An unowned skin has level 0, so the whole level-1 value appears as the gain.
  EXPECT_EQ(AttrValues(), (std::vector<std::string>{"0  +400", "0.00%  +1.35%"})) << "type 5 and the speed, at 0";
  EXPECT_NE(Rich(W("rich_magic_consume")).find("0/1"), std::string::npos) << Rich(W("rich_magic_consume"));
  Bag(3404, 1);
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_magic_upgrade")));
  EXPECT_TRUE(CellNode(4, "img_red_remind")->isVisible()) << "the cell's dot follows the bag";
  Bag(3404, 0);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_magic_upgrade")));
  EXPECT_FALSE(CellNode(4, "img_red_remind")->isVisible());

  // Owned below the top: the upgrade title, the wear area, stars by tier.
  struct Case {
    int level;
    int grade;
    int lit;
  } cases[] = {{1, 1, 1}, {9, 1, 9}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {25, 3, 5}, {29, 3, 9}};
  // Tiers hold ten levels counted from 1: the tier is (level - 1) / 10 + 1 and the lit stars are
  // (level - 1) % 10 + 1. Level 20 gives tier 2 with ten stars, level 21 would start tier 3 with
  // one. A plain level / 10 would be wrong at 10 and 20.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Skins({Rec(24, c.level)});
    lit_image_ = ResPath::GetFGrade(c.grade).first;
    EXPECT_EQ(Texture(W("img_magic_upgrade_title")), ResPath::GetFButtonImg("wing_upgrade"));
    EXPECT_TRUE(Shown("layout_magic_check_view"));
    EXPECT_TRUE(Shown("img_magic_start_bag"));
    EXPECT_TRUE(Shown("img_magic_star10"));
    EXPECT_EQ(LitStars(), c.lit);
    // The tenth star is lit only when the tier is full; otherwise it shows the same tier's unlit
    // image. At level 25 five stars are lit and star 10 shows tier 3 unlit.
    EXPECT_EQ(Texture(W("img_magic_star10")), c.lit == 10 ? lit_image_ : ResPath::GetFGrade(c.grade).second);
    EXPECT_FALSE(CellNode(4, "img_magic_name")->isGray());
    EXPECT_FALSE(Shown("rich_max_magic_level"));
    EXPECT_TRUE(Shown("rich_magic_consume"));
    EXPECT_TRUE(dynamic_cast<Widget*>(W("btn_magic_upgrade"))->isTouchEnabled());
    EXPECT_FALSE(XUI::HasButtonEffect(W("btn_magic_upgrade"))) << "owned: no glow";
  }
  // The top: the top text replaces the cost, the button grey and untouchable, no gains, no dot.
  Bag(3404, 9);
  // Nine activation items are in the bag, so the missing dot below comes from the top level and
  // not from a lack of items.
  Skins({Rec(24, 30)});
  lit_image_ = ResPath::GetFGrade(3).first;
  EXPECT_EQ(LitStars(), 10);
  EXPECT_TRUE(Shown("rich_max_magic_level"));
  EXPECT_EQ(Rich(W("rich_max_magic_level")), Language::Instance->Text("Mounts", "MaxLevelStarAttrTip"));
  EXPECT_FALSE(Shown("rich_magic_consume"));
  auto* btn = dynamic_cast<Button*>(W("btn_magic_upgrade"));
  EXPECT_TRUE(btn->isGray());
  EXPECT_FALSE(btn->isTouchEnabled());
  EXPECT_EQ(AttrValues(), (std::vector<std::string>{"12000", "8.43%"}));
  EXPECT_FALSE(CellNode(4, "img_red_remind")->isVisible());
  // The name is the skin item's.
  EXPECT_EQ(Text(W("small_magic_name")), "幻化丹4");
}

TEST_F(MountsMagicTest, ATimeLimitCountsDownInDaysHoursAndMinutesAndEmptiesAtItsEnd) {
  ASSERT_TRUE(Open());
  // The end is 2 days, 3 hours, 5 minutes and 30 seconds ahead. The spare 30 seconds absorb the
  // frames run before the first check, so the minutes still read 5.
  Skins({Rec(21, 2, kNow + 2 * kDay + 3 * 3600 + 5 * 60 + 30), Rec(23, 1)});
  Select(1);
  EXPECT_EQ(Rich(W("rich_max_magic_time")), Language::Instance->Format("Mounts", "Txt_syTime", 2, 3, 5));
  auto* rich = dynamic_cast<RichText*>(W("rich_max_magic_time"));
  ASSERT_FALSE(rich->getElements().empty());
  EXPECT_EQ(rich->getElements().back().color, (Color3B{COLOR3B.COLOR_FF3934.r, COLOR3B.COLOR_FF3934.g, COLOR3B.COLOR_FF3934.b}));
  EXPECT_TRUE(view().IsMagicCountdownRunning());
  // 31 seconds use up the spare 30, leaving just under 5 minutes, which is shown as 4. The further
  // second gives the timer another chance to tick.
  Step(31);
  Step(1);
  EXPECT_EQ(Rich(W("rich_max_magic_time")), Language::Instance->Format("Mounts", "Txt_syTime", 2, 3, 4));
  // A skin without a limit empties the text at once and stops the timer.
  Select(3);
  EXPECT_EQ(view().magic_.chooseID, 23);
  EXPECT_EQ(Rich(W("rich_max_magic_time")), "");
  EXPECT_FALSE(view().IsMagicCountdownRunning());
  // Back on the limited skin: the text empties when the end passes, and the timer stops.
  Select(1);
  ASSERT_TRUE(view().IsMagicCountdownRunning());
  // Taken from the current time, because the steps and frames so far have moved the clock.
  // Stepping left - 1.5 stops a second and a half before the end with the text still shown; the
  // two single seconds then cross it.
  const double left = view().magic_.end_time - Status::NowTime;
  Step(left - 1.5);
  EXPECT_FALSE(Rich(W("rich_max_magic_time")).empty());
  Step(1);
  Step(1);
  EXPECT_EQ(Rich(W("rich_max_magic_time")), "");
  EXPECT_FALSE(view().IsMagicCountdownRunning());
  // The release stops a running countdown.
  Skins({Rec(21, 2, kNow + 10 * kDay)});
  // The clock now stands just past 2 days and 3 hours after kNow, so an end at ten days is still
  // more than seven days off and the countdown starts again.
  Select(1);
  EXPECT_TRUE(view().IsMagicCountdownRunning());
  CloseAndRelease();
  EXPECT_FALSE(view().IsMagicCountdownRunning());
}

// ---------------------------------------------------------------------------------- kinds

TEST_F(MountsMagicTest, AShortKindKeepsThePanelAndARebuildShowsTheStoredKindOnTheStrip) {
  SetOpenDay(1);  // kind 1 lists three skins (22 is held back)
  ASSERT_TRUE(Open());
  // The view owns the strip, so this pointer serves only until the release; after the rebuild the
  // test reads kind_bar afresh.
  Tabbar* strip = view().magic_.kind_bar.get();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetRadioButton().GetCount(), 2);
  EXPECT_EQ(strip->GetCurSelectIndex(), 1);
  strip->SelectIndex(2);
  RunFrames(1);
  EXPECT_EQ(model().GetMagicNeedIndex(), 2);
  Select(4);
  // Kind 2 starts at skin 25, so position 4 is 28.
  EXPECT_EQ(view().magic_.chooseID, 28);
  const std::string name = Text(W("small_magic_name"));
  // Back to kind 1: position 4 is empty there, so skin 28 stays chosen and drawn.
  strip->SelectIndex(1);
  RunFrames(1);
  // On day 1 kind 1 lists 21, 23 and 24, which leaves the fourth cell without data.
  EXPECT_FALSE(Cell(4)->HasData());
  EXPECT_EQ(view().magic_.chooseID, 28);
  // The stored position stays 4 although this kind has nothing there; it is what the rebuild below
  // uses to choose skin 28 again.
  EXPECT_EQ(model().GetMagicListIndex(), 4);
  EXPECT_EQ(Text(W("small_magic_name")), name);
  Press("btn_magic_upgrade");
  EXPECT_EQ(LastUpgrade(), 28);

  // Kind 2 stored across a release: the strip highlights it, the grid lists it.
  strip->SelectIndex(2);
  RunFrames(1);
  CloseAndRelease();
  ASSERT_TRUE(Open());
  EXPECT_EQ(view().magic_.kind_bar->GetCurSelectIndex(), 2);
  EXPECT_EQ(Cell(1)->GetData().AsObject<MagicRideRecord>()->magicid, 25);
  EXPECT_EQ(view().magic_.chooseID, 28) << "position 4 of kind 2";
}

// ---------------------------------------------------------------------------------- the store

TEST_F(MountsMagicTest, TheCurrentMountMessagesRedrawTheGridAndTheWornMarkFollows) {
  ASSERT_TRUE(Open());
  EXPECT_TRUE(CellNode(2, "img_magic_name")->isGray());
  // The records arrive for the current-mount window: owned here too.
  Skins({Rec(22, 4)});
  EXPECT_FALSE(CellNode(2, "img_magic_name")->isGray());
  Select(2);
  lit_image_ = ResPath::GetFGrade(1).first;
  EXPECT_EQ(LitStars(), 4);
  Press("btn_magic_upgrade");
  EXPECT_EQ(LastUpgrade(), 22);
  // This message carries one record instead of the list, and must raise the chosen skin from 4 to
  // 5 stars without a new selection.
  Inject(SCMagicMountsUpgrade{Rec(22, 5)});
  EXPECT_EQ(LitStars(), 5);
  // Worn: the mark on the panel and the cell; the wear button now goes back.
  EXPECT_FALSE(Shown("img_magic_is_check"));
  Press("btn_magic_wear");
  EXPECT_EQ(LastWear(), 22);
  // The request alone marks nothing as worn. The mark follows the role's attribute, which the test
  // sets here in place of the server's answer.
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 22);
  RunFrames(2);
  EXPECT_TRUE(Shown("img_magic_is_check"));
  EXPECT_TRUE(CellNode(2, "img_wear")->isVisible());
  Press("btn_magic_wear");
  EXPECT_EQ(LastWear(), model().GetSkinId());
}

TEST_F(MountsMagicTest, TheAttributePopupShowsTheWornSkinOrSaysNone) {
  ASSERT_TRUE(Open());
  Press("btn_attr_tips");
  // No worn skin has been set in this test, so the popup has no attributes to total.
  EXPECT_EQ(DescTipService::Instance->GetContent(), Language::Instance->Text("Mounts", "NoPropertyText"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Language::Instance->Text("Mounts", "PropertyTitle"));
  Skins({Rec(21, 2)});
  // The total needs both a record for the skin and the role wearing it, so both are given before
  // the second press.
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 21);
  RunFrames(2);
  Press("btn_attr_tips");
  const std::string content = DescTipService::Instance->GetContent();
  EXPECT_NE(content.find("200"), std::string::npos) << content;
  EXPECT_NE(content.find("%"), std::string::npos) << "the speed as its percentage: " << content;
  Press("btn_magic_tips");
  // Both buttons write to the same tip service, so the changed title shows that this press
  // replaced the attribute popup.
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Language::Instance->Text("Mounts", "MagicMountsTipTitle"));
}

}  // namespace
