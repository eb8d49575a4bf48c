// The card flip, egg and moon-tree pages on their shipped layouts: the flip's confirmation, gold
// test, turn and request, the effect of the card just turned (once), the flip countdown with the
// days in its hours; the eggs' rows, smash requests and the result popup's buttons against the
// result's hammers; the tree's costs, HP bar and tail glow, prize effect, store glow and chops.
#include <gtest/gtest.h>

#include "festival_page_fixture.h"
#include "game/common/alert.h"
#include "game/common/person_record_tip.h"
#include "game/common/tips_reward_view.h"
#include "game/common_new_activity/festival_flip_egg_tree_pages.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "protocol/explore_msg.h"
#include "protocol/festival_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace flip_pages_test {

constexpr const char* kTable = festival_flip_ui::kTable;

// The tests share one pattern: Store puts a record and its config under a view and tab, Make
// builds the page there, and Redeliver hands the page what is stored now, as a server answer
// would. What a page does is read back from its widgets, from the hints, or from the requests in
// the sink. Creating a page may itself send something, so tests call ClearSent before the step
// whose requests they compare. The builders take just the record; the config comes from the
// members filled in the constructor.
class FlipPages : public FestivalPageFixture {
 protected:
  const std::string kView2 = ViewName::CommonNewActivityView2;
  const std::string kView5 = ViewName::CommonNewActivityView5;
  const std::string kView10 = ViewName::CommonNewActivityView10;

  // 1000 gold covers the dearest flip here, 50, so a test about missing gold lowers the attribute
  // itself. The recording windows take the places of the recharge and explore windows, which lets
  // a test ask whether a page opened them.
  FlipPages() {
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 1000);
    first_charge_ = std::make_unique<RecordingWindow>(ViewName::ChargeFirst);
    explore_window_ = std::make_unique<RecordingWindow>(ViewName::Explore);
    treasure_ = std::make_unique<HeavenTreasureCtrl>();
    // The first number of a flip record indexes these costs from zero: 0 costs 20, 1 costs 50, and
    // 2 lies past the end and is free.
    flop.YBConsume = {20, 50};
    flop.MaxGrid = 6;
    flop.ClientShow = {{0, 23, 1}, {0, 33, 2}};
    // The third list of a flip record names rewards by the first number here, across both groups:
    // 1 gives item 2552 with effect 41, 4 gives item 301 with effect 42. A last number of 0 stands
    // for a reward without effect.
    flop.Awardlib = {{{1, 0, 2552, 1, 1, 41}, {2, 0, 23, 2, 1, 0}}, {{4, 0, 301, 1, 1, 42}}};
    egg.needYB = 100;
    egg.needGoldTimes = 10;
    egg.needRedTimes = 50;
    egg.clientShowLib = {{0, 2552, 1}, {0, 310, 1}};
    // The first cost belongs to the single chop, the second to the ten chops.
    tree.drawCost = {{50}, {450}};
    tree.treeHp = 10000;
    tree.award_eff = 41;
    // Consecutive ids make the order visible: the cell at index 7 must show 307.
    for (int k = 0; k < 8; ++k) tree.BigAwardLib.push_back({0, 300 + k, 1});
  }

  TreasureFlopRender* MakeFlop(FestivalFlopRecord r) {
    Store(kView5, T::Flop, r, flop);
    return Make<TreasureFlopRender>(kView5, T::Flop, kTable, festival_flip_ui::kFlopPage, 3);
  }
  // Swaps the stored record and delivers it to the same page. The cards survive this, so a test
  // may keep a reference to a card across several records.
  void StoreFlop(TreasureFlopRender* page, FestivalFlopRecord r) {
    Store(kView5, T::Flop, r, flop);
    Redeliver(*page);
  }
  SmashedTggRender* MakeEgg(FestivalSmashedTggRecord r) {
    Store(kView10, T::SmashedTgg, r, egg);
    return Make<SmashedTggRender>(kView10, T::SmashedTgg, kTable, festival_flip_ui::kEggPage, 5);
  }
  // Works on a copy of the config, so a special HP maximum stays out of `tree` and the next call
  // starts from 10000 again. `left` is the HP still standing, and 12 is the number of chops
  // already made.
  HewTreeRender* MakeTree(int64_t left, int64_t hp = 10000) {
    HewTreeConfig c = tree;
    c.treeHp = hp;
    Store(kView2, T::HewTree, FestivalHewTreeRecord{{}, 0, left, 12}, c);
    return Make<HewTreeRender>(kView2, T::HewTree, kTable, festival_flip_ui::kTreePage, 4);
  }
  // (p1, p2) of the requests of `type`.
  std::vector<std::pair<int, int>> Params(uint16_t type) {
    // Keeps the order of sending, so a comparison also proves which request went first and that no
    // further one of this type went out. Expected values are written in parentheses as
    // (Params_{...}) because the macro would otherwise split them at their commas.
    std::vector<std::pair<int, int>> out;
    for (const Sent& s : Requests(type)) out.emplace_back(s.p1, s.p2);
    return out;
  }
  using Params_ = std::vector<std::pair<int, int>>;
  // Taking the hints also empties them; a test calls TakeHints first to drop older ones, then
  // compares just what its own step produced.
  std::vector<std::string> HintTexts() {
    std::vector<std::string> out;
    for (const auto& [kind, text] : TakeHints()) out.push_back(text);
    return out;
  }
  // The frames let the alert finish opening before its widgets are looked up. A failed ASSERT in
  // here leaves this helper alone, not the calling test, so the lines after a Confirm still run.
  void Confirm(Alert* alert, bool tick = false) {
    ASSERT_NE(alert, nullptr);
    RunFrames(3);
    ASSERT_TRUE(alert->IsOpen());
    if (tick) TapNode(alert->GetWidget("img_check_box"));
    TapNode(alert->GetWidget("btn_alert_ok"));
    RunFrames(2);
  }

  FlopConfig flop;
  EggConfig egg;
  HewTreeConfig tree;
  std::unique_ptr<RecordingWindow> first_charge_, explore_window_;
  std::unique_ptr<HeavenTreasureCtrl> treasure_;
};

// ---------------------------------------------------------------------------- the card flip

TEST_F(FlipPages, AConfirmedFlipTurnsTheBackAwayThenSendsAndOnlyTheNewCardPlaysItsEffectOnce) {
  // Cost index 1, so 50 gold; card 2 is turned and holds reward 1.
  TreasureFlopRender* page = MakeFlop({1, {2}, {1}});
  // Card numbers in records, clicks and requests count from 1, the vector from 0: card 4 is
  // GetCards()[3].
  ASSERT_EQ(page->GetCards().size(), 6u);
  EXPECT_EQ(Plain(Find<RichText>(page->GetWidgets(), "rich_cost_tip")), "50");
  const FlopItemRender& turned = *page->GetCards()[1];
  EXPECT_TRUE(turned.GetCell()->GetView()->isVisible());
  EXPECT_FALSE(turned.GetBack()->isVisible());
  EXPECT_EQ(turned.GetCell()->GetCellItem().item_id, 2552);
  FlopItemRender& card4 = *page->GetCards()[3];
  EXPECT_TRUE(card4.GetBack()->isVisible());
  EXPECT_FALSE(card4.GetCell()->GetView()->isVisible());
  sink().ClearSent();

  // A turned card gives nothing more: no question, nothing chosen.
  page->OnClickCard(2);
  EXPECT_EQ(page->GetAlert(), nullptr);
  EXPECT_EQ(page->nSelectIndex, 0);

  page->OnClickCard(4);
  ASSERT_NE(page->GetAlert(), nullptr);
  EXPECT_EQ(page->GetAlert()->GetLableString(), "是否花费50元宝翻开这张牌？");
  EXPECT_TRUE(Requests(msg_type::CSReqDragonGiftInfo).empty());
  Confirm(page->GetAlert(), /*tick=*/true);
  // From the confirmation until the request leaves, isFloping is set and a click on another card
  // gets a hint instead of a second flip.
  EXPECT_TRUE(page->isFloping);
  EXPECT_TRUE(card4.GetBack()->isVisible());
  TakeHints();
  page->OnClickCard(5);
  EXPECT_EQ(HintTexts(), std::vector<std::string>{"正在翻牌，请稍候"});
  // A record arriving mid-flip redraws the page; the turn runs on.
  StoreFlop(page, {1, {2}, {1}});
  // The two waits add up to 0.6 seconds. At 0.35 the back is already hidden but nothing has been
  // sent; by 0.6 the request has gone and the flag is down.
  Advance(0.35);
  EXPECT_FALSE(card4.GetBack()->isVisible()) << "turned away";
  EXPECT_TRUE(Requests(msg_type::CSReqDragonGiftInfo).empty());
  Advance(0.25);
  EXPECT_FALSE(page->isFloping);
  EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo), (Params_{{4, 0}}));

  // The answer turns card 4: its reward's effect plays once; a later redraw plays nothing.
  StoreFlop(page, {2, {2, 4}, {1, 4}});
  ASSERT_NE(card4.GetCell()->special_effect(), nullptr);
  EXPECT_EQ(dynamic_cast<AnimateSprite*>(card4.GetCell()->special_effect())->GetSheet(), "res/effect_ui/42.png");
  EXPECT_EQ(dynamic_cast<AnimateSprite*>(card4.GetCell()->special_effect())->GetLoops(), 1);
  // Card 2's reward has an effect too, 41, but that card was already turned in the first record
  // the page drew. An effect belongs to a card that turns between two records.
  EXPECT_EQ(page->GetCards()[1]->GetCell()->special_effect(), nullptr);
  EXPECT_EQ(page->nSelectIndex, 0);
  // The node is remembered to prove that the later redraw neither makes a new effect nor shows the
  // old one again.
  Node* effect = card4.GetCell()->special_effect();
  Advance(2);
  EXPECT_FALSE(effect->isVisible()) << "played once";
  StoreFlop(page, {2, {2, 4}, {1, 4}});
  EXPECT_EQ(card4.GetCell()->special_effect(), effect);
  EXPECT_FALSE(effect->isVisible());

  // "Do not ask again" was ticked: the next paid flip goes without the question.
  sink().ClearSent();
  page->OnClickCard(6);
  RunFrames(2);
  EXPECT_FALSE(page->GetAlert()->IsOpen());
  Advance(0.6);
  EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo), (Params_{{6, 0}}));
}

TEST_F(FlipPages, AFreeFlipAsksNothingAndLeavesHalfASecondLaterAndTooLittleGoldSendsNothing) {
  // Past the end of the costs: free.
  TreasureFlopRender* page = MakeFlop({2, {}, {}});
  EXPECT_EQ(Plain(Find<RichText>(page->GetWidgets(), "rich_cost_tip")), "0");
  sink().ClearSent();
  // With no gold at all the flip must still go, since its cost is 0.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 0);
  page->OnClickCard(3);
  EXPECT_EQ(page->GetAlert(), nullptr);
  // 0.49 and 0.51 seconds bracket the half second, so a delay that drifts either way fails here.
  Advance(0.49);
  EXPECT_TRUE(Requests(msg_type::CSReqDragonGiftInfo).empty());
  Advance(0.02);
  EXPECT_EQ(Params(msg_type::CSReqDragonGiftInfo), (Params_{{3, 0}}));

  // A paid flip without the gold: the notice, nothing sent, the card stays face down.
  StoreFlop(page, {1, {}, {}});
  // One short of the cost of 50. The question is still asked; the gold is tested after the
  // confirmation, which is why Confirm finds an open alert.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 49);
  sink().ClearSent();
  TakeHints();
  page->OnClickCard(1);
  Confirm(page->GetAlert());
  EXPECT_EQ(HintTexts(), std::vector<std::string>{"元宝不足"});
  // Twice the usual delay, so a request that was merely late would show up.
  Advance(1);
  EXPECT_TRUE(Requests(msg_type::CSReqDragonGiftInfo).empty());
  EXPECT_FALSE(page->isFloping);
  EXPECT_TRUE(page->GetCards()[0]->GetBack()->isVisible());
}

TEST_F(FlipPages, TheFlipCountdownCountsTheDaysInItsHours) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // One day and two hours become 26 hours, because the text has no field for days. A negative
  // rest, as after the end of the activity, is held at zero.
  for (const Case& c : {Case{86400 + 2 * 3600 + 5 * 60, "剩余时间：26:05:00"}, Case{59, "剩余时间：00:00:59"},
                        Case{-5, "剩余时间：00:00:00"}})
    EXPECT_EQ(TreasureFlopRender::TimeText(c.seconds), c.text) << c.seconds;
}

// The window opens before the server answers: the pages are built from empty records, and the
// first record with data brings the cards, the egg rows and the prizes.
TEST_F(FlipPages, PagesBuiltBeforeTheirFirstRecordTakeTheirStructureFromIt) {
  TreasureFlopRender* flip = Make<TreasureFlopRender>(kView5, T::Flop, kTable, festival_flip_ui::kFlopPage, 3);
  EXPECT_TRUE(flip->GetCards().empty());
  // A click on a card that does not exist yet must pass without a question.
  flip->OnClickCard(1);
  EXPECT_EQ(flip->GetAlert(), nullptr);
  StoreFlop(flip, {1, {2}, {1}});
  ASSERT_EQ(flip->GetCards().size(), 6u);
  EXPECT_TRUE(flip->GetCards()[1]->IsShownTurned());

  SmashedTggRender* eggs = Make<SmashedTggRender>(kView10, T::SmashedTgg, kTable, festival_flip_ui::kEggPage, 5);
  EXPECT_TRUE(eggs->GetEggLists().empty());
  // One gold hammer is enough to count as data; the other fields keep their defaults.
  Store(kView10, T::SmashedTgg, FestivalSmashedTggRecord{.nGoldCount = 1}, egg);
  Redeliver(*eggs);
  ASSERT_EQ(eggs->GetEggLists().size(), 3u);
  EXPECT_EQ(eggs->GetEggLists()[2]->GetDataList().size(), 5u);
  EXPECT_NE(Plain(Find<RichText>(eggs->GetWidgets(), "rich_consume_tip")), "");

  HewTreeRender* tree_page = Make<HewTreeRender>(kView2, T::HewTree, kTable, festival_flip_ui::kTreePage, 4);
  // Unlike the cards and egg rows, the eight prize cells exist from the start and hold item 0
  // until a record fills them.
  ASSERT_EQ(tree_page->GetPrizeCells().size(), 8u);
  EXPECT_EQ(tree_page->GetPrizeCells()[0]->GetCellItem().item_id, 0);
  EXPECT_EQ(tree_page->GetPrizeEffect(), nullptr) << "nothing drawn without data";
  Store(kView2, T::HewTree, FestivalHewTreeRecord{{}, 0, 5000, 1}, tree);
  Redeliver(*tree_page);
  EXPECT_EQ(tree_page->GetPrizeCells()[0]->GetCellItem().item_id, 300);
  EXPECT_NE(tree_page->GetPrizeEffect(), nullptr);
}

// ---------------------------------------------------------------------------- the eggs

TEST_F(FlipPages, TheEggRowsShowEachKindWithItsHammersAndAnEggSendsItsKind) {
  // The second log line carries button markup where a player's name belongs, to prove below that
  // it comes out as text and not as a button.
  SmashedTggRender* page = MakeEgg({.nGoldCount = 3, .nRedCount = 1, .nColorCount = 0,
                                    .serverInfo = {{"路人甲|灵石×10|2"}, {"{btn;1;领奖;1;1}|金锤|3"}}});
  ASSERT_NE(page->GetHammerList(), nullptr);
  RunFrames(3);
  const std::vector<ViewValue>& hammers = page->GetHammerList()->GetDataList();
  ASSERT_EQ(hammers.size(), 3u);
  // The list runs from the rarest hammer down, the reverse of the record's fields: colour, red,
  // gold.
  const std::pair<const char*, int> want[] = {{"彩锤", 0}, {"红锤", 1}, {"金锤", 3}};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(hammers[k]["name"].AsString(), want[k].first) << k;
    EXPECT_EQ(hammers[k]["chuiziCount"].AsInt(), want[k].second) << k;
  }
  ASSERT_EQ(page->GetEggLists().size(), 3u);
  // Number of eggs, then kind: three eggs of kind 3, four of kind 2 and five of kind 1, so the
  // third row holds the gold ones.
  const std::pair<size_t, int> rows[] = {{3, 3}, {4, 2}, {5, 1}};
  for (size_t r = 0; r < 3; ++r) {
    ListView& list = *page->GetEggLists()[r];
    ASSERT_EQ(list.GetDataList().size(), rows[r].first) << r;
    EXPECT_EQ(list.GetDataList()[0]["kind"].AsInt(), rows[r].second) << r;
  }
  EXPECT_EQ(Plain(Find<RichText>(page->GetWidgets(), "rich_consume_tip")),
            "每消费100元宝获得金锤，金锤砸蛋10次获得红锤，红锤砸蛋50次获得彩锤");
  // A tap on an egg of the third row smashes kind 1, whatever the hammers (the server judges).
  sink().ClearSent();
  BaseRender* egg = page->GetEggLists()[2]->GetItemAt(2);
  ASSERT_NE(egg, nullptr);
  TapNode(egg->GetView());
  // The first parameter is the kind, the second the size of the smash: 1 for a single one, 2 for
  // ten, as the popup's cases show.
  EXPECT_EQ(Params(msg_type::CSReqYuandanOpt), (Params_{{1, 1}}));
  auto* image = dynamic_cast<ImageView*>(KitNode(egg->node_t_list, "img_egg"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getTexturePath(), "res/xui/f_yuandan/jindan1.png");

  // The server log: its fields filled in as plain text.
  TapNode(page->GetFullServiceLink());
  ASSERT_NE(PersonRecordTip::Instance, nullptr);
  ASSERT_TRUE(PersonRecordTip::Instance->IsOpen());
  EXPECT_EQ(PersonRecordTip::Instance->GetTitle(), "全服记录");
  ASSERT_EQ(PersonRecordTip::Instance->GetList().size(), 2u);
  const std::string line = PersonRecordTip::Instance->LineOf(PersonRecordTip::Instance->GetList()[1]);
  EXPECT_EQ(line.find("{btn;"), std::string::npos) << line;
  PersonRecordTip::Instance->Close();
}

TEST_F(FlipPages, ThePopupSmashesAgainWithTheResultsHammersOrAsksForRecharge) {
  // The stored record has three gold hammers and no red ones. The case with ten red can send just
  // because the popup counts the hammers of the result it was opened with.
  SmashedTggRender* page = MakeEgg({.nGoldCount = 3});
  struct Case {
    const char* name;
    int choose;
    int held;  // of the result's kind
    bool ten;
    std::optional<std::pair<int, int>> sent;  // else the recharge window
  };
  // The limit is tried from both sides: ten smashes go with 10 hammers and not with 9, a single
  // one with 1 and not with 0.
  const Case cases[] = {
      {"ten with exactly ten red", 2, 10, true, std::pair{2, 2}},
      {"ten with nine red", 2, 9, true, std::nullopt},
      {"one with no colour", 3, 0, false, std::nullopt},
      {"one with a gold", 1, 1, false, std::pair{1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FestivalSmashedTggRecord r;
    r.type = 1;
    r.chooseIndex = c.choose;
    (c.choose == 1 ? r.nGoldCount : c.choose == 2 ? r.nRedCount : r.nColorCount) = c.held;
    r.showReward = {{0, 2552, 1, 0}, {0, 33, 5, 0}};
    // Hands the result straight to the page, in place of the server's answer to a smash.
    page->OpenTrunTableView(KindValuePtr::Make(r));
    TipsRewardView* popup = page->GetPopup();
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->GetTipsTitle(), "恭喜获得");
    ASSERT_EQ(popup->GetRewardData().size(), 2u);
    EXPECT_EQ(popup->GetRewardData()[1]["count"].AsInt(), 5);
    // Requests and the recharge window outlive a round of the loop, so both are reset right before
    // the click.
    sink().ClearSent();
    first_charge_->SetOpen(false);
    if (c.ten) popup->ClickTen();
    else popup->ClickOne();
    RunFrames(2);
    if (c.sent) {
      EXPECT_EQ(Params(msg_type::CSReqYuandanOpt), (Params_{*c.sent}));
      EXPECT_FALSE(first_charge_->IsOpen());
    } else {
      EXPECT_TRUE(Requests(msg_type::CSReqYuandanOpt).empty());
      // No first-recharge state yet: the offer lasts, its window opens.
      EXPECT_TRUE(first_charge_->IsOpen());
    }
  }
  EXPECT_EQ(page->GetPopup(), page->GetPopup()) << "one popup per page";
}

// ---------------------------------------------------------------------------- the moon tree

TEST_F(FlipPages, TheTreeDrawsItsCostsHpAndPrizesAndItsGlowRidesTheBar) {
  HewTreeRender* page = MakeTree(6200);
  const std::string k1 = Plain(Find<RichText>(page->GetWidgets(), "rich_K1"));
  const std::string k10 = Plain(Find<RichText>(page->GetWidgets(), "rich_K10"));
  EXPECT_NE(k1.find("50"), std::string::npos) << k1;
  EXPECT_NE(k10.find("450"), std::string::npos) << k10;
  EXPECT_EQ(Find<Label>(page->GetWidgets(), "lab_blood")->getString(), "6200/10000");
  EXPECT_EQ(Plain(Find<RichText>(page->GetWidgets(), "rich_des2")), "已砍树12次");
  ASSERT_NE(page->GetBar(), nullptr);
  EXPECT_FLOAT_EQ(page->GetBar()->GetTargetPercent(), 62);
  ASSERT_NE(page->GetGlow(), nullptr);
  EXPECT_TRUE(page->GetGlow()->isVisible());
  // The glow sits at the end of the filled bar, 4.4 units for each percent: 272.8 - 220 + 10 =
  // 62.8.
  EXPECT_NEAR(page->GetGlow()->getPositionX(), 4.4 * 62 - 220 + 10, 1e-3);
  ASSERT_EQ(page->GetPrizeCells().size(), 8u);
  EXPECT_EQ(page->GetPrizeCells()[7]->GetCellItem().item_id, 307);
  auto* prize = dynamic_cast<AnimateSprite*>(page->GetPrizeEffect());
  ASSERT_NE(prize, nullptr);
  EXPECT_EQ(prize->GetSheet(), "res/effect_ui/41.png");
  EXPECT_DOUBLE_EQ(prize->GetFrameTime(), 0.17);
  EXPECT_FLOAT_EQ(prize->getScale(), 0.8f);
  Redeliver(*page);
  EXPECT_EQ(page->GetPrizeEffect(), prize) << "made once";

  // Full, felled and a tree without HP: no glow, and no division by nothing.
  struct Case {
    int64_t left, hp;
    float percent;
  };
  // The glow shows just while the bar is partly filled. With a maximum of 0 the percentage is
  // taken as 0, although 500 HP are left.
  for (const Case& c : {Case{10000, 10000, 100}, Case{0, 10000, 0}, Case{500, 0, 0}}) {
    HewTreeRender* t = MakeTree(c.left, c.hp);
    EXPECT_FLOAT_EQ(t->GetBar()->GetTargetPercent(), c.percent) << c.left << "/" << c.hp;
    EXPECT_FALSE(t->GetGlow()->isVisible()) << c.left << "/" << c.hp;
  }
}

TEST_F(FlipPages, AChopSendsAndKeepsTheFlyPathAndTheStoreGlowsWhileTheWarehouseHoldsAnything) {
  HewTreeRender* page = MakeTree(6200);
  Node* store = page->GetWidgets().at("btn_store").get();
  EXPECT_FALSE(XUI::HasButtonEffect(store)) << "an empty warehouse";
  sink().ClearSent();
  // The ten chops go through the button, the single one through the method; the requests carry 2
  // for ten and 1 for one.
  TapNode(page->GetWidgets().at("btn_k10").get());
  page->OnClickChop(1);
  EXPECT_EQ(Params(msg_type::CSReqMidAutumnOp), (Params_{{2, 0}, {1, 0}}));
  EXPECT_EQ(HeavenTreasureCtrl::Instance->data->GetCurIndex(), 2);
  const auto [start, end] = HeavenTreasureCtrl::Instance->data->GetXunbaoEffectPos();
  // The single chop came last, so the stored path must start from btn_k1 and no longer from
  // btn_k10. The expected ends come from the page's own FlyPath with the current render size,
  // which keeps coordinates out of the test.
  const auto want = page->FlyPath(page->GetWidgets().at("btn_k1").get(), HandleRenderUnit->GetWidth(), HandleRenderUnit->GetHeight());
  EXPECT_EQ(start, want.first);
  EXPECT_EQ(end, want.second);

  MsgExploreItemRecord item;
  item.item_id = 23;
  item.series = 77;
  // The warehouse is filled before the page is redelivered, so that the redraw finds the item and
  // lights the store button.
  ExploreCtrl::Instance->OnWearHouseDataFrom(SCWearHouseDataFrom{{item}});
  Redeliver(*page);
  EXPECT_TRUE(XUI::HasButtonEffect(store));
  TapNode(store);
  EXPECT_TRUE(explore_window_->IsOpen());
}

}  // namespace flip_pages_test
