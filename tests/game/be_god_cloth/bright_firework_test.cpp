// The New-Year fireworks: the announced show (only in scene 2, one at a time, none while skill
// effects are hidden) with its bursts' spots, effects and timing; the fireworks window's buy
// count, price and requests; the ranking rows and tiers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "base/format.h"
#include "be_god_host.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "protocol/bright_firework_msg.h"
#include "protocol/ot_activity_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "support/sent_fields.h"

namespace {

// Drives the show and its windows the way a player and a server would: messages are injected,
// buttons are tapped, and the results are read back from the burst nodes, the widget texts and the
// recorded requests. The scene, the skill-effect switch and the role's gold decide what an
// announcement or a tap may do, so a test sets them first. Handlers and redraws need frames, so
// the helpers run some after each message or tap. The timing test counts those frames in its
// clock.
class Fireworks : public BeGodHost {
 protected:
  // The single frame run here also moves the show's clock, which is why the timing sums below go
  // from 1.17 to 1.19 s across an announcement.
  void Announce() {
    sink().Inject(SCShowNewYearFire{});
    RunFrames(1);
  }
  BrightFireworkView& view() { return *fire().GetView(); }
  std::string Text(XuiBaseView& w, const char* name) {
    auto* l = dynamic_cast<Label*>(w.GetWidget(name));
    return l ? l->getString() : "<none>";
  }
  // A failed ASSERT leaves only this helper, not the calling test, so the message carries the
  // widget's name.
  void Tap(XuiBaseView& w, const char* name) {
    ASSERT_TRUE(XUI::SimulateClick(w.GetWidget(name))) << name;
    RunFrames(2);
  }
  void OpenMain() {
    ViewManager::Instance->Open(ViewName::BrightFireworkView);
    RunFrames(4);
    ASSERT_TRUE(view().IsOpen());
  }
  void SetGold(int64_t gold) { role().SetAttr(OBJ_ATTR::ACTOR_GOLD, gold); }
  // Rows keep their widgets in their own node list, not in the window's. The row itself must
  // exist, since it is dereferenced at once.
  static std::string LabelOf(BaseRender* r, const char* name) {
    auto it = r->node_t_list.find(name);
    auto* l = it == r->node_t_list.end() ? nullptr : dynamic_cast<Label*>(it->second.get());
    return l ? l->getString() : "<none>";
  }
};

TEST_F(Fireworks, AnAnnouncementPlaysTwelveBurstsAtTwelveSpotsInSceneTwoOnly) {
  scene_->ChangeScene(1, 0, "town");
  Announce();
  EXPECT_TRUE(Bursts().empty()) << "not scene 2";

  scene_->ChangeScene(BrightFireworkCtrl::kFireworksScene, 0, "city");
  // A fixed seed makes the draw of the spots repeatable from run to run.
  fire().fireworks_random().Seed(11);
  Announce();
  ASSERT_TRUE(fire().IsShowEffecting());
  std::vector<Node*> bursts = Bursts();
  ASSERT_EQ(bursts.size(), 12u);
  const float bx = stage_->GetWidth() / 2 + FireworksShow::kBaseX, by = stage_->GetHeight() / 2 + FireworksShow::kBaseY;
  // The allowed offsets and the ones found are compared as whole numbers, so float noise cannot
  // split one spot into two.
  std::set<std::pair<int, int>> spots, used;
  for (const auto& [dx, dy] : FireworksShow::kSpotOffsets) spots.insert({static_cast<int>(dx), static_cast<int>(dy)});
  for (size_t i = 0; i < bursts.size(); ++i) {
    auto* s = dynamic_cast<AnimateSprite*>(bursts[i]);
    ASSERT_NE(s, nullptr);
    // The effects cycle through five numbers: burst 0 gets 75, burst 4 gets 79, burst 5 gets 75
    // again and burst 11 gets 76.
    EXPECT_EQ(s->GetAnimName(), Str("effect_ui_", 75 + i % 5)) << i;
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->getTag(), COMMON_CONSTS::ZORDER_RECHARGE_UNDER);
    const std::pair<int, int> at{static_cast<int>(std::lround(s->getPositionX() - bx)),
                                 static_cast<int>(std::lround(s->getPositionY() - by))};
    EXPECT_TRUE(spots.count(at)) << at.first << "," << at.second;
    used.insert(at);
  }
  // A set drops duplicates, so twelve entries from twelve bursts mean that no spot was taken
  // twice.
  EXPECT_EQ(used.size(), 12u);
  // These references turn false once their node has gone, which the raw pointers could not tell.
  std::vector<NodeRef> refs(bursts.begin(), bursts.end());

  // Burst i shows at i x 0.16 s and goes 3 s later; the show stays busy until the last has gone.
  Advance(0.17);
  // The delays count from 1: refs[0] is due at 0.16 s and refs[1] at 0.32 s, so 0.17 s falls
  // between them.
  EXPECT_TRUE(refs[0]->isVisible());
  EXPECT_FALSE(refs[1]->isVisible());
  Advance(1.0);  // 1.17 s: an announcement a second after the first plays nothing
  Announce();
  EXPECT_EQ(Bursts().size(), 12u);
  // Takes the clock from 1.19 to 1.94 s, just past the twelfth burst's 12 x 0.16 = 1.92 s.
  Advance(1.92 - 1.19 + 0.02);
  EXPECT_TRUE(refs[11]->isVisible());
  // Now 3.18 s: the first burst was due to go at 0.16 + 3 = 3.16 s.
  Advance(3.16 - 1.94 + 0.02);
  EXPECT_FALSE(refs[0]) << "the first burst has gone";
  EXPECT_TRUE(fire().IsShowEffecting()) << "busy until the last burst goes";
  // Now 4.88 s, just short of the last burst's end at 1.92 + 3 = 4.92 s; the next step crosses it.
  Advance(4.92 - 3.18 - 0.04);
  EXPECT_TRUE(fire().IsShowEffecting());
  Advance(0.08);
  EXPECT_FALSE(fire().IsShowEffecting());
  EXPECT_TRUE(Bursts().empty());
  // Five seconds after the first, a second show.
  Announce();
  EXPECT_EQ(Bursts().size(), 12u);
}

TEST_F(Fireworks, HiddenSkillEffectsPlayNothingAndLeaveTheShowFree) {
  scene_->ChangeScene(BrightFireworkCtrl::kFireworksScene, 0, "city");
  scene_->SetIsShieldSkillEffect(true);
  Announce();
  EXPECT_TRUE(Bursts().empty());
  // A refused announcement must not mark the show as busy, or the next one, sent without any wait,
  // would be dropped.
  EXPECT_FALSE(fire().IsShowEffecting());
  scene_->SetIsShieldSkillEffect(false);
  Announce();
  EXPECT_EQ(Bursts().size(), 12u);
}

TEST_F(Fireworks, TheWindowsCountRisesWithTheGoldAndNeverFallsBelowOne) {
  const NewYearFireworkCfg cfg = ReadNewYearFireworkCfg();
  ASSERT_EQ(cfg.price, 100) << "the shipped price the cases below assume";
  // Both types are dereferenced below, so a config without them has to stop the test here.
  ASSERT_TRUE(cfg.buyFireworkType && cfg.fireworkRankType);
  sink().ClearSent();
  OpenMain();
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView34>(sink()),
            (nlohmann::json{{"act_type", 0}, {"param1", *cfg.fireworkRankType}, {"param2", 0}}))
      << "the ranking asked for at the opening";
  EXPECT_EQ(Text(view(), "text_buy_num"), "1");
  EXPECT_EQ(Text(view(), "text_price"), "钻石:100");
  EXPECT_TRUE(view().GetItemCell()->HasData());

  Tap(view(), "btn_relese");
  EXPECT_EQ(view().GetBuyNum(), 1) << "not below 1";
  // 250 gold pays for 2 x 100 but not for 3 x 100, so the first tap passes and the second is
  // refused.
  SetGold(250);
  Tap(view(), "btn_add");
  EXPECT_EQ(view().GetBuyNum(), 2);
  // Empties the hints gathered so far, so the one counted below comes from the refused tap.
  TakeHints();
  Tap(view(), "btn_add");
  EXPECT_EQ(view().GetBuyNum(), 2) << "250 gold is short of 3 x 100";
  const auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, "元宝不足");
  // Exactly the price of three: gold equal to the cost is enough.
  SetGold(300);
  Tap(view(), "btn_add");
  EXPECT_EQ(view().GetBuyNum(), 3);
  EXPECT_EQ(Text(view(), "text_price"), "钻石:300");

  Tap(view(), "btn_fire");
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView34>(sink()),
            (nlohmann::json{{"act_type", *cfg.buyFireworkType}, {"param1", 1}, {"param2", 3}}));
  EXPECT_EQ(view().GetBuyNum(), 3) << "the buy changes nothing here";

  // The count outlives a close, a reopening and a release.
  ViewManager::Instance->Close(ViewName::BrightFireworkView);
  Advance(XuiBaseView::kReleaseDelay + 1);
  OpenMain();
  EXPECT_EQ(Text(view(), "text_buy_num"), "3");
}

TEST_F(Fireworks, TheRankingShowsItsRowsAndMyPlaceOrNotListed) {
  OpenMain();
  EXPECT_EQ(Text(view(), "txt_my_rank"), "未上榜");
  EXPECT_EQ(Text(view(), "txt_my_value"), "0");
  EXPECT_EQ(view().GetRankList()->GetCount(), 0);
  // The model is written directly, without a message, so nothing is redrawn until the window is
  // flushed and frames have run.
  BrightFireworkData& d = fire().GetData();
  d.my_rank = 2;
  d.my_value = 640;
  d.rank_list = {{"甲", 900}, {"{wordcolor;ff0000;乙}", 0}};
  ViewManager::Instance->FlushView(ViewName::BrightFireworkView);
  RunFrames(2);
  EXPECT_EQ(Text(view(), "txt_my_rank"), "2");
  EXPECT_EQ(Text(view(), "txt_my_value"), "640");
  ASSERT_EQ(view().GetRankList()->GetCount(), 2);
  // List items count from 1. The row's rank is its place in the list, as an entry holds just a
  // name and a value.
  BaseRender* second = view().GetRankList()->GetItemAt(2);
  EXPECT_EQ(LabelOf(second, "text_rank"), "2");
  EXPECT_EQ(LabelOf(second, "text_name"), "{wordcolor;ff0000;乙}") << "a name is shown as it is";
  EXPECT_EQ(LabelOf(second, "text_value"), "0");
}

TEST_F(Fireworks, TheTierWindowListsEveryTierWithItsPlacesValueAndBackground) {
  OpenMain();
  // Opening the main window has already asked for the ranking; clearing leaves the tap's own
  // request to be counted.
  sink().ClearSent();
  Tap(view(), "btn_show_reward");
  BrightFireworkRewardView& tiers = *fire().GetRewardView();
  RunFrames(4);
  ASSERT_TRUE(tiers.IsOpen());
  EXPECT_EQ(sink().SentCount(msg_type::CSReqCommonNewActivityView34), 1u) << "the ranking asked for again";
  const NewYearFireworkCfg cfg = ReadNewYearFireworkCfg();
  ASSERT_EQ(tiers.GetTierList()->GetCount(), static_cast<int>(cfg.tiers.size()));
  for (int i = 1; i <= tiers.GetTierList()->GetCount(); ++i) {
    const FireworkRankTier& t = cfg.tiers[static_cast<size_t>(i - 1)];
    BaseRender* row = tiers.GetTierList()->GetItemAt(i);
    // A tier of one place shows a single number, as in 第1名 for 1 to 1; a wider one shows a range,
    // as in 第4-10名 for 4 to 10.
    const std::string places = t.minRank == t.maxRank ? Str("第", t.minRank, "名") : Str("第", t.minRank, "-", t.maxRank, "名");
    EXPECT_EQ(LabelOf(row, "text_1"), places) << i;
    EXPECT_EQ(LabelOf(row, "text_3"), Str("上榜气氛值:", t.targetVal)) << i;
  }
  // The places' two forms and the backgrounds that repeat after four.
  struct Bg {
    int position, image;
  };
  for (const Bg& b : {Bg{1, 1}, Bg{4, 4}, Bg{5, 1}, Bg{8, 4}, Bg{9, 1}})
    EXPECT_EQ(BrightRankRewardRender::BackgroundOf(b.position), b.image) << b.position;
}

}  // namespace
