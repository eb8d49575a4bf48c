// Floating combat text: the kind's image, digit set, sign and motion, the sides of the arc, the
// story rule and the text's end with its motion.
#include "game/fight/fight_text.h"

#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "config/tables/story_table.h"
#include "core/story_player.h"
#include "fight_host.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/progress_bar.h"

namespace {

using namespace ATK_TYPE;
constexpr int kPet = static_cast<int>(SceneObjType::Pet);
constexpr int kNpc = static_cast<int>(SceneObjType::Npc);
constexpr int kRole = static_cast<int>(SceneObjType::Role);

class FightTextTest : public FightHost {
 protected:
  // Both sides get the same offset of 40, so the x values expected below follow from one number.
  // Config is global: the destructor puts the saved table back, or the replaced rows would reach
  // later tests.
  FightTextTest() {
    EnterAs(1, 5, 5);
    saved_ = Config.FightMonsterAttackPos;
    Config.FightMonsterAttackPos = {{1, {40}}, {2, {40}}};
  }
  ~FightTextTest() override { Config.FightMonsterAttackPos = saved_; }

  // Builds the text directly, past OnChangeHp and so without its story check or attacker lookup.
  // Here atker is the attacker's x position, not an id; left empty it stands for an unknown
  // attacker, which gives a role side 2.
  std::shared_ptr<FightText> Make(int64_t chg, int kind, bool hit_me = false, std::optional<double> atker = {},
                                  int atk_obj_type = kRole, double x = 300) {
    auto t = FightTextMgr::GetFightText(kind);
    t->SetInfo(x, 200, chg, kind, hit_me, atker, atk_obj_type);
    return t;
  }
  static Vec2 Pos(const FightText& t) { return t.GetTextRoot()->getPosition(); }

  KeyedRows<int32_t, std::vector<double>> saved_;
};

TEST_F(FightTextTest, KindPicksImageDigitsSignAndMotion) {
  struct Case {
    int kind;
    int64_t chg;
    bool hit_me;
    int atk_obj_type;
    const char* image;  // "" no image
    float image_scale;
    const char* digits;
    const char* number;  // "" hidden
    bool rises;
    float scale;
  };
  // The sign does not follow from the change alone: BLOOD and LIFERECOVER put a plus before a
  // gain, SUCK_BLOOD shows a bare 40, and AtkPanGuAttach turns -9 into 9. NORMAL takes its digits
  // from the hit: f_ for a pet, o_ for an NPC, r_ when hit_me is set. The unknown kind 999 falls
  // back to r_ without an image.
  const Case cases[] = {
      {SHANBI, 0, false, kRole, "b_shanbi", 1.01f, "r_", "", false, 0.6f},
      {BAOJI, -120, false, kRole, "r_baoji", 1.01f, "y_", "-120", false, 0.6f},
      {BLOOD, 50, false, kRole, "sqblood", 1.01f, "sqblood_", "+50", true, 1.f},
      {LIFERECOVER, 30, false, kRole, "life_recover", 1.01f, "g_", "+30", true, 0.8f},
      {LIFEPAYBACK, -30, false, kRole, "lift_payback", 1.01f, "smhf_", "-30", true, 0.6f},
      {NORMAL, -10, false, kPet, "", 0, "f_", "-10", false, 0.6f},
      {ELEMENT_BAOJI_HURT, -10, false, kPet, "huixin_title", 1.01f, "huixin_", "-10", false, 0.6f},
      {NORMAL, -10, false, kNpc, "", 0, "o_", "-10", false, 0.6f},
      {NORMAL, -10, true, kRole, "", 0, "r_", "-10", true, 0.6f},
      {AtkedLockHp, -5, true, kRole, "AtkedLockHp", 1.5f, "r_", "-5", false, 0.6f},
      {SUCK_BLOOD, 40, false, kRole, "suck_blood", 1.01f, "j_", "40", false, 0.6f},
      {AtkShenSkill3, -9, false, kRole, "shenji_34", 1.01f, "r_", "-9", false, 0.6f},
      {AtkPanGuAttach, -9, false, kRole, "pangu", 1.01f, "r_", "9", true, 1.f},
      {999, -7, false, kRole, "", 0, "r_", "-7", false, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " change " << c.chg);
    auto t = Make(c.chg, c.kind, c.hit_me, std::nullopt, c.atk_obj_type);
    auto* img = static_cast<ImageView*>(t->GetImage());
    // The image widget exists for kinds without an image too; it is hidden rather than null.
    ASSERT_TRUE(img);
    EXPECT_EQ(img->isVisible(), *c.image != '\0');
    if (*c.image) {
      EXPECT_EQ(img->getTexturePath(), std::string("res/xui/fight_number/") + c.image + ".png");
      EXPECT_FLOAT_EQ(img->getScale(), c.image_scale);
    }
    EXPECT_EQ(t->GetDigitSet(), c.digits);
    EXPECT_EQ(NumberOf(t->GetRoot()), c.number);
    // Side 0 stands for the straight rise; an arc has side 1 or 2.
    EXPECT_EQ(t->GetSide() == 0, c.rises);
    EXPECT_FLOAT_EQ(t->GetTextRoot()->getScale(), c.scale);
    // The number starts right of the image.
    if (*c.number) { EXPECT_EQ(t->GetNumber()->GetView()->getPositionX(), *c.image ? img->getContentSize().width : 0); }
  }
}

// The four texts start together, so the Advance calls add up to one timeline: 0.25, 0.30, 0.44,
// 1.15, 1.40 and 1.45 s.
TEST_F(FightTextTest, TheRiseAndTheArcFollowTheirPaths) {
  auto rise = Make(-10, NORMAL, true);
  auto pangu = Make(-10, AtkPanGuAttach);
  auto arc = Make(-10, NORMAL);
  auto crit = Make(-10, BAOJI);
  EXPECT_EQ(Pos(*rise), Vec2(20, 0));
  EXPECT_EQ(Pos(*pangu), Vec2(20, 15));
  EXPECT_EQ(rise->GetRoot()->getPosition(), Vec2(300, 200));
  Advance(0.25);
  EXPECT_NEAR(Pos(*arc).x, 40, 0.01);
  EXPECT_NEAR(Pos(*arc).y, 160, 0.01);
  EXPECT_NEAR(arc->GetTextRoot()->getScale(), 0.6, 0.01);
  Advance(0.05);
  EXPECT_NEAR(Pos(*crit).x, 48, 0.01) << "the critical hit flies wider";
  EXPECT_NEAR(Pos(*crit).y, 180, 0.01);
  Advance(0.14);
  // At 0.44 s the rises are 0.01 s short of their end, so both have climbed nearly 40: from 0 to
  // 40 and from 15 to 55.
  EXPECT_NEAR(Pos(*rise).y, 40, 1);
  EXPECT_NEAR(Pos(*pangu).y, 55, 1);
  // The pulse and the hold, then half the curve: the middle of (40,160) (55,175) (85,175) (100,80).
  Advance(0.71);
  // Halfway, a cubic Bezier weighs its points 1, 3, 3, 1 over 8: x is (40 + 165 + 255 + 100) / 8 =
  // 70 and y is (160 + 525 + 525 + 80) / 8 = 161.25.
  EXPECT_NEAR(Pos(*arc).x, 70, 0.5);
  EXPECT_NEAR(Pos(*arc).y, 161.25, 0.5);
  EXPECT_LT(arc->GetTextRoot()->getOpacity(), 255);
  // The test still holds all four handles, so the falling count shows the motion ending the texts,
  // not an owner letting go.
  EXPECT_EQ(FightTexts().size(), 2u) << "the rises ended after 0.45 s";
  Advance(0.25);
  EXPECT_EQ(FightTexts().size(), 1u) << "the arc ends at 1.4 s, the critical hit's at 1.45 s";
  Advance(0.05);
  EXPECT_TRUE(FightTexts().empty());
}

TEST_F(FightTextTest, TheArcSideFollowsTheAttackerAndAPetSwapsIt) {
  struct Case {
    std::optional<double> atker;
    int atk_obj_type;
    int side;
  };
  // The text stands at x 300. An attacker at 400 or exactly at 300 gives side 1; one at 200, or
  // none, gives side 2.
  const Case cases[] = {
      {400, kRole, 1}, {300, kRole, 1}, {200, kRole, 2}, {std::nullopt, kRole, 2},
      {400, kPet, 2},  {std::nullopt, kPet, 1},
  };
  for (const Case& c : cases) {
    auto t = Make(-1, NORMAL, false, c.atker, c.atk_obj_type);
    EXPECT_EQ(t->GetSide(), c.side) << "attacker " << c.atker.value_or(-1) << " kind " << c.atk_obj_type;
  }
  // The manager looks the attacker up: one that left the scene gives side 2.
  Add(601, SceneObjType::Role, 9, 5);
  // The text sits at the role's own x, so attacker 601 on tile 9, right of the role on tile 5,
  // gives side 1.
  const double role_x = role()->GetRealPos().first;
  FightTextMgr::OnChangeHp(role_x, 0, -1, NORMAL, false, 601, kRole);
  FightTextMgr::OnChangeHp(role_x, 0, -1, NORMAL, false, 99999, kRole);
  Advance(0.25);
  auto texts = FightTexts();
  // Six texts from the loop and these two: they outlive the handles the loop dropped, and 0.25 s
  // is too short for them to end.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_NEAR(texts[6]->getChildByName("text_root")->getPositionX(), 40 - 100, 0.01) << "side 1";
  EXPECT_NEAR(texts[7]->getChildByName("text_root")->getPositionX(), 40, 0.01) << "side 2";
}

TEST_F(FightTextTest, AMissingSideRowIsLoggedAndTheArcStartsFromZero) {
  // Make passes no attacker, so the text takes side 2, the one whose row is gone.
  Config.FightMonsterAttackPos = {{1, {40}}};
  auto t = Make(-1, NORMAL);
  EXPECT_TRUE(LogHas("FightMonsterAttackPos has no row for side 2"));
  Advance(0.25);
  EXPECT_NEAR(Pos(*t).x, 0, 0.01);
}

TEST_F(FightTextTest, NoTextWhileAStoryPlaysAndNoNodeAfterTheMotion) {
  // Later counts are compared with this one, so texts alive from elsewhere would not upset them.
  const int live = FightText::LiveCount();
  {
    std::unique_ptr<StoryPlayer> own;
    // Uses the player that already exists and makes one only if there is none; own then removes it
    // at the end of the block.
    if (!StoryPlayer::Instance) own = std::make_unique<StoryPlayer>();
    StoryPlayer& story = *StoryPlayer::Instance;
    // A story of one line: it plays until it is ended.
    StoryLine line;
    line.action = "一";
    STORY_LIST = std::make_shared<const StoryList>(StoryList{{7, Story{{line}, false, {}}}});
    ASSERT_TRUE(story.StartStory(7));
    ASSERT_TRUE(StoryPlayer::IsStoring());
    FightTextMgr::OnChangeHp(10, 10, -5, NORMAL, false, 0, kRole);
    EXPECT_EQ(FightText::LiveCount(), live);
    EXPECT_TRUE(FightTexts().empty());
    story.EndStory();
  }
  FightTextMgr::OnChangeHp(10, 10, -5, NORMAL, false, 0, kRole);
  EXPECT_EQ(FightText::LiveCount(), live + 1);
  // The arc ends at 1.4 s, so 1.5 s is past it.
  Advance(1.5);
  EXPECT_EQ(FightText::LiveCount(), live) << "the text went with its nodes";
  // Looks at the render group itself, so an empty root node left behind would fail the test too.
  GameScene* scene = stage().GetCoreScene();
  EXPECT_TRUE(scene->GetRenderGroup(GRQ_SCENE_OBJ + 2)->getChildren().empty());
}

}  // namespace
