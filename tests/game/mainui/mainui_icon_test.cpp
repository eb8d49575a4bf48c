// The HUD icon: its badge, red dot, pictures, the bottom text's countdown and the two effect
// slots, on a headless stage with the manual clock.
#include <gtest/gtest.h>

#include "game/common/res_path.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/count_down.h"
#include "runtime/status.h"
#include "support/platform_host.h"

namespace {

class MainUiIconTest : public PlatformTestHost {
 protected:
  MainUiIconTest() {
    root_.CreateByParent(&ui());
    icon_.Create(root_);
  }
  std::string Bottom() const { return icon_.GetBottomText() ? icon_.GetBottomText()->getString() : "<none>"; }

  MainuiMultiLayout root_;
  MainUiIcon icon_;
};

TEST_F(MainUiIconTest, BadgeShowsAboveItsThresholdCappedAt99AndTextsAlways) {
  struct Case {
    MainUiIcon::RemindText value;
    std::optional<int64_t> hide_num;
    bool shown;
    const char* text;
  };
  const Case cases[] = {
      {int64_t{1}, std::nullopt, false, "1"},  {int64_t{2}, std::nullopt, true, "2"},
      {int64_t{150}, std::nullopt, true, "99"}, {int64_t{1}, 0, true, "1"},
      {int64_t{150}, 100, false, "99"},         {std::string("满"), 100, true, "满"},
      {std::string("new"), std::nullopt, true, "new"},
  };
  for (const Case& c : cases) {
    icon_.SetRemindNumTxt(c.value, std::nullopt, std::nullopt, c.hide_num);
    ASSERT_NE(icon_.GetRemindTxt(), nullptr);
    EXPECT_EQ(icon_.GetRemindTxt()->isVisible(), c.shown) << c.text;
    EXPECT_EQ(icon_.GetRemindTxtBg()->isVisible(), c.shown) << c.text;
    EXPECT_EQ(icon_.GetRemindTxt()->getString(), c.text);
  }
  // Given a place, the background stands one right and two down of the text.
  icon_.SetRemindNumTxt(int64_t{5}, 20, 30);
  EXPECT_EQ(icon_.GetRemindTxt()->getPosition(), Vec2(20, 30));
  EXPECT_EQ(icon_.GetRemindTxtBg()->getPosition(), Vec2(21, 28));
}

TEST_F(MainUiIconTest, ADotKeepsItsPlaceUntilItGoes) {
  icon_.SetRemindNum(1);
  ASSERT_NE(icon_.GetRemindDot(), nullptr);
  EXPECT_EQ(icon_.GetRemindDot()->getPosition(), Vec2(65, 65));
  EXPECT_EQ(icon_.GetRemindDot()->getLocalZOrder(), 300);
  icon_.SetRemindNum(3, 10, 10);
  EXPECT_EQ(icon_.GetRemindDot()->getPosition(), Vec2(65, 65));
  EXPECT_EQ(icon_.GetRemindNum(), 3);
  icon_.SetRemindNum(0);
  EXPECT_EQ(icon_.GetRemindDot(), nullptr);
  icon_.SetRemindNum(3, 10, 10);
  EXPECT_EQ(icon_.GetRemindDot()->getPosition(), Vec2(10, 10));
}

TEST_F(MainUiIconTest, PicturesAreMadeOnceAndAnEmptyPathKeepsThem) {
  icon_.SetIconPath("");
  EXPECT_EQ(icon_.GetIconImg(), nullptr);
  icon_.SetIconPath(ResPath::GetMainui("icon_12"));
  ImageView* img = icon_.GetIconImg();
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->getPosition(), Vec2(45, 45));
  icon_.SetIconPath("");
  EXPECT_EQ(img->getTexturePath(), ResPath::GetMainui("icon_12"));
  icon_.SetIconPath(ResPath::GetMainui("icon_13"));
  EXPECT_EQ(icon_.GetIconImg(), img);
  EXPECT_EQ(img->getTexturePath(), ResPath::GetMainui("icon_13"));
  icon_.SetBgFramePath(ResPath::GetMainui("img_prop_bg"));
  EXPECT_EQ(icon_.GetBgFrameImg()->getLocalZOrder(), -1);
  // Children made after a new size are placed from it.
  MainUiIcon small(40, 40);
  small.Create(root_);
  small.SetContentSize({60, 60});
  small.SetIconPath("a.png");
  EXPECT_EQ(small.GetIconImg()->getPosition(), Vec2(30, 30));
}

TEST_F(MainUiIconTest, ACountdownKeepsTheKeyItHoldsUntilItCompletes) {
  CountDownManager& cdm = *CountDownManager::Instance;
  int completed = 0;
  std::vector<double> ticks;
  icon_.SetEndTime("first", Status::NowTime + 3, [&](double left) { ticks.push_back(left); }, [&] { ++completed; });
  EXPECT_EQ(Bottom(), "00:00:03") << "the tick runs once at once";
  EXPECT_TRUE(cdm.HasCountDown("first"));
  // A second countdown under another key runs under the held one.
  icon_.SetEndTime("second", Status::NowTime + 70, {}, [&] { ++completed; }, MainUiIcon::MS, "剩余%s");
  EXPECT_FALSE(cdm.HasCountDown("second"));
  EXPECT_TRUE(cdm.HasCountDown("first"));
  EXPECT_EQ(Bottom(), "剩余01:10");
  EXPECT_EQ(icon_.GetCountdownKey(), std::optional<std::string>("first"));
  Advance(71);
  EXPECT_EQ(completed, 1) << "the replaced countdown's completion never runs";
  EXPECT_FALSE(cdm.HasCountDown("first"));
  EXPECT_EQ(icon_.GetCountdownKey(), std::nullopt);
  EXPECT_EQ(Bottom(), "剩余00:01") << "the last text stays unless the completion changes it";
  icon_.SetEndTime("second", Status::NowTime + 5);
  EXPECT_TRUE(cdm.HasCountDown("second"));
  EXPECT_TRUE(ticks.size() >= 1 && ticks.front() == 3);
}

TEST_F(MainUiIconTest, HidingStopsTheCountdownAndFreezesTheBottomText) {
  int completed = 0;
  icon_.SetEndTime("k", Status::NowTime + 5, {}, [&] { ++completed; });
  Advance(1);
  EXPECT_EQ(Bottom(), "00:00:04");
  icon_.SetVisible(false);
  EXPECT_FALSE(CountDownManager::Instance->HasCountDown("k"));
  Advance(10);
  EXPECT_EQ(Bottom(), "00:00:04");
  EXPECT_EQ(completed, 0);
  icon_.SetVisible(true);
  Advance(2);
  EXPECT_EQ(Bottom(), "00:00:04") << "showing it again does not restart it";
  // A key the manager no longer has is left alone: another owner's countdown survives.
  icon_.SetEndTime("k", Status::NowTime + 5);
  CountDownManager::Instance->RemoveCountDown("k");
  CountDownManager::Instance->AddCountDown("k", {}, {}, Status::NowTime + 9, 0);
  icon_.RemoveCountDown();
  EXPECT_FALSE(CountDownManager::Instance->HasCountDown("k")) << "the held key is still the icon's";
}

TEST_F(MainUiIconTest, EffectSlotsAreReusedAndRemovedTogether) {
  icon_.PlayIconEffect(73, std::nullopt, std::nullopt, 99);
  AnimateSprite* one = icon_.IsShowIconEffect();
  ASSERT_NE(one, nullptr);
  EXPECT_FLOAT_EQ(one->getScale(), 0.8f);
  EXPECT_EQ(one->getLocalZOrder(), 99);
  EXPECT_EQ(one->getPosition(), Vec2(45, 45));
  EXPECT_DOUBLE_EQ(one->GetFrameTime(), 0.17);
  EXPECT_EQ(one->GetLoops(), AnimateSprite::kEndlessLoops);
  EXPECT_EQ(one->GetAnimName(), ResPath::GetEffectUiAnimPath(73).name);
  icon_.PlayIconEffect(25, Vec2(10, 20), 1, 500);
  EXPECT_EQ(icon_.IsShowIconEffect(), one);
  EXPECT_EQ(one->getLocalZOrder(), 99) << "the first use's z-order stays";
  EXPECT_FLOAT_EQ(one->getScale(), 1.0f);
  EXPECT_EQ(one->getPosition(), Vec2(10, 20));
  EXPECT_EQ(one->GetLoops(), 1);
  icon_.PlayIconEffect2(73);
  ASSERT_NE(icon_.GetIconEffect2(), nullptr);
  EXPECT_FLOAT_EQ(icon_.GetIconEffect2()->getScale(), 1.0f) << "the second slot has no default scale";
  icon_.OnlyRemoveIconEffect2();
  EXPECT_EQ(icon_.GetIconEffect2(), nullptr);
  EXPECT_NE(icon_.IsShowIconEffect(), nullptr);
  icon_.PlayIconEffect2(36);
  icon_.RemoveIconEffect(23);
  EXPECT_EQ(icon_.IsShowIconEffect(), nullptr);
  EXPECT_EQ(icon_.GetIconEffect2(), nullptr);
}

TEST_F(MainUiIconTest, TimeTextKeepsItsFirstSizeAndIsGreenByDefault) {
  icon_.SetTimeTxt("12:00");
  Label* t = icon_.GetTimeStr();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getPosition(), Vec2(45, -9));
  EXPECT_EQ(t->getFontSize(), 18);
  EXPECT_EQ(t->getTextColor(), (Color4B{28, 242, 28, 255}));
  icon_.SetTimeTxt("13:00", 5, 6, Color3B{255, 0, 0}, 24);
  EXPECT_EQ(t->getFontSize(), 18);
  EXPECT_EQ(t->getPosition(), Vec2(5, 6));
  EXPECT_EQ(t->getTextColor(), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(icon_.GetTimeTxt(), "13:00");
}

// An icon without art must still read as an icon: its picture and frame stand in at the icon's
// size, not as the small marker of an image nobody gave a size; art, where there is some, keeps
// its own size.
TEST_F(MainUiIconTest, PicturesWithoutArtStandInAtTheIconSize) {
  images().Add("res/xui/mainui/icon_art.png", 64, 64, true);
  struct Case {
    const char* name;
    Size icon;
    std::string picture;
    Size drawn;
  };
  const Case cases[] = {
      {"missing, default icon", {MainUiIcon::kDefaultSize, MainUiIcon::kDefaultSize}, "res/xui/mainui/icon_no_art_1.png",
       {MainUiIcon::kDefaultSize, MainUiIcon::kDefaultSize}},
      {"missing, small icon", {60, 50}, "res/xui/mainui/icon_no_art_2.png", {60, 50}},
      {"with art", {60, 50}, "res/xui/mainui/icon_art.png", {64, 64}},
  };
  for (const Case& c : cases) {
    MainUiIcon icon(c.icon.width, c.icon.height);
    icon.Create(root_);
    icon.SetIconPath(c.picture);
    icon.SetBgFramePath(c.picture);
    ASSERT_NE(icon.GetIconImg(), nullptr) << c.name;
    EXPECT_EQ(icon.GetIconImg()->getContentSize(), c.drawn) << c.name;
    EXPECT_EQ(icon.GetBgFrameImg()->getContentSize(), c.drawn) << c.name;
  }
  // A later picture without art takes the icon's size too.
  MainUiIcon icon(70, 70);
  icon.Create(root_);
  icon.SetIconPath("res/xui/mainui/icon_art.png");
  icon.SetIconPath("res/xui/mainui/icon_no_art_3.png");
  EXPECT_EQ(icon.GetIconImg()->getContentSize(), Size(70, 70));
  // An image whose owner knows no size stays a marker.
  auto loose = ImageView::create("res/xui/mainui/loose_no_art.png");
  EXPECT_EQ(loose->getContentSize(), Size(kDefaultPlaceholderSize, kDefaultPlaceholderSize));
}

// An icon without art says what it opens: its window's short name, whether the name comes
// before or after its picture, and through a later picture of the same icon. Two icons that share
// one picture say each its own.
TEST_F(MainUiIconTest, APictureWithoutArtShowsItsWindowsName) {
  std::string scratch;
  auto words = [&](MainUiIcon& icon) {
    ImageView* img = icon.GetIconImg();
    return std::string(
        StandInWords(ChooseStandIn(img, img->getTexturePath()), img, img->getTexture(), img->getStandInCaption(), scratch));
  };
  MainUiIcon bag(60, 60), role(60, 60);
  bag.Create(root_);
  role.Create(root_);
  bag.SetIconCaption("背包");
  bag.SetIconPath("res/xui/mainui/icon_shared_no_art.png");
  role.SetIconPath("res/xui/mainui/icon_shared_no_art.png");
  role.SetIconCaption("角色");
  EXPECT_EQ(words(bag), "背包");
  EXPECT_EQ(words(role), "角色");
  bag.SetIconPath("res/xui/mainui/icon_other_no_art.png");
  EXPECT_EQ(words(bag), "背包");
}

}  // namespace
