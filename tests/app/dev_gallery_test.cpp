// The window gallery against the devserver: every window registered with ViewManager, whoever
// registered it, ends with a picture that shows something, or with its reason when it is one of
// the few listed to give one; none logs an error while it opens; a window that throws is closed
// and listed with the error while the gallery goes on; and the HUD-hide count and the open
// windows end where they started.
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/client_app.h"
#include "app/dev_gallery.h"
#include "game/bag/bag_data.h"
#include "game/common_new_activity/festival_host_views.h"
#include "game/equipment/equipment_data.h"
#include "game/common/xui_base_view.h"
#include "runtime/view/view_manager.h"
#include "support/net_temp_dir.h"
#include "support/world/world_fixture.h"

namespace {

// A window that throws from its open callback, as a broken feature window would.
class ThrowingView : public XuiBaseView {
 public:
  ThrowingView() : XuiBaseView("GalleryThrowingView") {}
  void OpenCallBack() override { throw std::runtime_error("broken window"); }
};

// A window whose stage asks the devserver for something it refuses.
class BadStageView : public XuiBaseView {
 public:
  BadStageView() : XuiBaseView("GalleryBadStageView") {}
};

// Whether the PNG file holds more than one colour (false when it cannot be read).
bool ShowsSomething(const std::string& file) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) return false;
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) return false;
  for (size_t i = 4; i + 3 < px.size(); i += 4)
    if (px[i] != px[0] || px[i + 1] != px[1] || px[i + 2] != px[2] || px[i + 3] != px[3]) return true;
  return false;
}

// The windows that may end without a picture in a new role's world, each with the reason it
// gives (a part of the gallery's text). Any other window without a picture fails the test, so a
// window that pictured before and stops doing so is seen; one of these that pictures again is
// reported, so that the list shrinks with it.
struct MayGiveAReason {
  const char* label;   // the view name, with ".<tab>" for a tab
  const char* reason;  // a part of the reason it gives
};
const std::vector<MayGiveAReason> kMayGiveAReason = {
    // The package-collection window opens only once its function is open for the role.
    {"CompPack", "function-opening gate says no"},
    // The daily activity window's function opens later than a new role's level (each tab).
    {"Activity.1", "function-opening gate says no"},
    {"Activity.2", "function-opening gate says no"},
    {"Activity.3", "function-opening gate says no"},
    // The experience bubble's window has no layout: it draws only its markers on the scene's
    // ground, and only in the activity's scene.
    {"BubblePoint", "draws nothing in this state"},
    // The treasure window's stand-in only keeps the bounty page's flushes: it has no layout.
    {"OpenserviceTreasure", "draws nothing in this state"},
};

// The festival host views 1 - 27 open only by their state message, which the devserver sends
// for no festival yet.
const MayGiveAReason kFestivalClosed = {"CommonNewActivityView", "function-opening gate says no"};
bool IsFestivalHostView(const std::string& label) {
  for (int view = 1; view <= 27; ++view)
    if (label == FestivalViewName(view)) return true;
  return false;
}

using GalleryWorld = WorldFixture;

TEST_F(GalleryWorld, PicturesEveryWindowOrSaysWhyAndLeavesNothingOpen) {
  TempDir out;
  const std::string dir = out.path() + "/gallery";
  ASSERT_TRUE(Boot({.account = "gallery1", .gallery = dir})) << failure();
  ASSERT_NE(app().gallery(), nullptr);
  auto broken = std::make_unique<ThrowingView>();
  auto bad_stage = std::make_unique<BadStageView>();
  app().gallery()->SetStage("GalleryBadStageView", {.controls = {"give?item=abc"}});
  ASSERT_TRUE(RunUntil([&] { return app().gallery()->done(); }, 900));
  const DevGallery& g = *app().gallery();
  EXPECT_TRUE(g.ok());

  // Windows that a new role's world does not show get theirs from their stage: the new-item
  // popups from items the devserver gives, the lock-state dialog from a locked storage, the
  // chat window's first tab once its slide-in has ended, the tips and the ranking window from
  // what a caller hands them (the boss tips open empty), the workshop's tabs from a role of
  // circle 10 (the gem tab with an inlay list and a few bag gems, souls, circle pieces and rebuild
  // chips), the rebirth window's tabs from a role of circle 2 with three rebirth pieces, the guild
  // window's member tabs from a role in guild 102, the item tip from a decompose candidate, and the
  // guild help list from the calls scripted for a member of guild 102, the boss window's tabs from a
  // role of level 100, the boss-scene side panels over a pushed ranking, the achievement window's
  // tabs from a role of level 70, the achievement hint by a call that names a listed achievement,
  // the two contribution events' windows and their task windows from an open state, the arena
  // window with a match pending, its result in the arena scene and its fight screens once running.
  std::map<std::string, const DevGallery::Entry*> by_label;
  for (const DevGallery::Entry& e : g.entries()) by_label[DevGallery::Label(e)] = &e;
  for (const char* staged : {"KeyEquip", "ComposeEquip", "ItemUse", "SpecialUseItem", "ck_protect", "Chat.1",
                             "DisplayItemView", "DescCells", "FropCardTips", "CommonRank2", "BossTips2",
                             "Equipment.2", "Equipment.3", "Equipment.4", "Equipment.5", "Equipment.5.huashen", "Equipment.6", "Equipment.7",
                             "LunHui.1", "LunHui.2", "Guild.3", "Guild.4", "QuickBuy", "ItemTip",
                             "GongratulationsChangeProf", "GuildHelpView", "MaterialFbView", "FuBenLeftView", "VipFree",
                             "EquipSysView.1", "EquipSysView.2", "EquipSysView.3", "EquipSysView.4", "EquipSysView.5", "EquipSysView.6",
                             "EquipMoHuaTipView", "StrengthMaster", "EquipStarView", "EquipmentChooseView",
                             "AdvanceEquipSelectView", "AdvanceSuccessView", "EquipmentCompose.1", "CommonLeftView",
                             "TeamFubenTeamInfoView", "CommonAwardRankView.1", "CommonAwardRankView.2",
                             "CommonAwardRankView.3", "Boss.1", "Boss.2", "Boss.3", "Boss.4", "Boss.5", "Boss.6",
                             "Boss.7", "Boss.8", "Boss.9", "Boss.10", "Boss.11", "Boss.12", "Boss.13", "Boss.14",
                             "Boss.15", "Boss.16", "GuildActivityLeftView", "GuildActivityPDView",
                             "GuildActivityResultView", "EqCompose.1", "Hallow.1", "Hallow.2", "Hallow.3", "Hallow.4", "Shop", "WorldBossResultView",
                             "ShenShouBossResultView", "ShenShouBossTipsView",
                             "BossOffer", "BossBountyView", "OpenserviceGrowUpGift", "DigGoldView", "PrimordialGiftView", "VIPLimit",
                             "FubenLeftExepView", "CreatorMenberListView", "FubenGetTimesRewardView", "CommonLeftTabView", "FubenFengMoTaView", "DefendSwordView.1",
                             "ReincarnationSelectEquip",
                             "CommonLongLeftView", "FubenFactionBattleView", "MibaoFuBenLeftView", "TrialFbView",
                             "MibaoFuBenShowItemView", "YuanshuBattleRank", "StrengthResultView", "TafangResultView",
                             "FubenFkcView",
                             "SpecialRewardDialogView", "FubenCallView", "CommonBossLeftView", "ActBossLeftView", "CrossBossLeftView",
                             "CrossKillBossLeftView", "CrossTotemLeftView", "ShenShouBossLeftView",
                             "ZhuanShengLeftView", "Achieve.1", "Achieve.2", "AchieveHint", "RoleProTips",
                             "Mars.1", "Mars.2", "Mars.3", "Mars.4", "Mars.5", "Mars.6", "Mars.7", "Mars.8",
                             "MarsAllPro", "RoleSkinSkillTips", "CommonRecycle", "CommonExChange.1", "ShenLiTip", "MountsView.1", "MountsView.1.active", "MountsView.2", "MountsView.3", "MountsView.4",
                             "MountsView.5", "MountsView.6", "ExperimentTipsView", "GodDomainTemporalView", "GodDomainTemporalView.task",
                             "GodDomainTemporalView2", "GodDomainTemporalView2.task", "ActiveDegree", "ZQMountView.1", "ZQMountView.2",
                             "CrossKingBattle.1", "CrossKingBattle.2", "CrossKingBattle.3", "CrossKingBattleResult",
                             "CrossKingBattleTop", "CrossKingBattleLoading", "CrossKingBattleCountDown",
                             "CrossKingBattleEnterExitCross", "CrossKingBattleEnterExitCross.home", "CrossKingBattleHud"}) {
    ASSERT_TRUE(by_label.count(staged)) << staged;
    EXPECT_FALSE(by_label[staged]->file.empty()) << staged << ": " << by_label[staged]->reason;
  }
  ASSERT_TRUE(by_label.count("GalleryBadStageView"));
  EXPECT_TRUE(by_label["GalleryBadStageView"]->file.empty());
  EXPECT_NE(by_label["GalleryBadStageView"]->reason.find("give failed"), std::string::npos) << by_label["GalleryBadStageView"]->reason;
  EXPECT_FALSE(bad_stage->IsOpen());
  // The storage is back without a password for the windows after the lock-state dialog.
  EXPECT_EQ(BagData::Instance->GetStorageLockType(), 0);
  // The levels the workshop was pictured with are gone again.
  ASSERT_NE(EquipmentData::Instance, nullptr);
  EXPECT_TRUE(EquipmentData::Instance->GetStrengthList().empty());
  EXPECT_TRUE(EquipmentData::Instance->GetCuiLianList().empty());
  EXPECT_TRUE(EquipmentData::Instance->GetYuLingList() && EquipmentData::Instance->GetYuLingList()->empty());
  EXPECT_TRUE(EquipmentData::Instance->GetHuaShenList().empty());

  std::set<std::string> listed;
  for (const DevGallery::Entry& e : g.entries()) {
    listed.insert(e.view_name);
    const std::string label = DevGallery::Label(e);
    if (e.view_name == "GalleryBadStageView") continue;
    if (e.view_name == "GalleryThrowingView") {
      EXPECT_TRUE(e.file.empty());
      EXPECT_NE(e.error.find("broken window"), std::string::npos) << e.error;
      continue;
    }
    EXPECT_TRUE(e.error.empty()) << label << ": " << e.error;
    const MayGiveAReason* allowed = nullptr;
    for (const MayGiveAReason& m : kMayGiveAReason)
      if (label == m.label) allowed = &m;
    if (IsFestivalHostView(label)) allowed = &kFestivalClosed;
    if (e.file.empty()) {
      EXPECT_FALSE(e.reason.empty()) << label;
      if (!allowed) {
        ADD_FAILURE() << label << " gave no picture (\"" << e.reason << "\") and is not listed to give a reason";
        continue;
      }
      EXPECT_NE(e.reason.find(allowed->reason), std::string::npos) << label << ": " << e.reason;
    } else {
      EXPECT_EQ(allowed, nullptr) << label << " is pictured now: drop it from the windows that give a reason";
      EXPECT_EQ(e.file, DevGallery::PictureName(e.view_name, e.tab, e.page));
      EXPECT_TRUE(ShowsSomething(dir + "/" + e.file)) << label << " drew a blank picture";
    }
  }
  // Every registered window, the ones registered after the boot included.
  for (const std::string& name : ViewManager::Instance->GetViewNames()) EXPECT_TRUE(listed.count(name)) << name;
  EXPECT_TRUE(listed.count("GalleryThrowingView"));
  // The broken window did not stop the walk: windows after it in name order were pictured.
  EXPECT_GT(std::count_if(g.entries().begin(), g.entries().end(),
                          [](const DevGallery::Entry& e) { return e.view_name > "GalleryThrowingView" && !e.file.empty(); }),
            0);
  EXPECT_FALSE(broken->IsOpen());

  // The index shows every picture and names every window.
  std::ifstream in(dir + "/index.html");
  std::stringstream html;
  html << in.rdbuf();
  for (const DevGallery::Entry& e : g.entries()) {
    EXPECT_NE(html.str().find(">" + e.view_name), std::string::npos) << e.view_name;
    if (!e.file.empty()) {
      EXPECT_NE(html.str().find("src=\"" + e.file + "\""), std::string::npos) << e.file;
    }
  }

  EXPECT_EQ(g.hide_count_before(), 0);
  EXPECT_EQ(ViewManager::Instance->hideMainUICount(), 0);
  for (const std::string& name : ViewManager::Instance->GetOpenViewList())
    EXPECT_TRUE(ViewManager::Instance->GetView(name)->IsKeepOnCloseAll()) << name << " left open";
  broken->DeleteMe();
  bad_stage->DeleteMe();
}

TEST(GalleryPictureName, KeepsTheFileInsideTheFolder) {
  struct Case {
    const char* view;
    std::optional<int> tab;
    const char* file;
  } cases[] = {
      {"Bag", std::nullopt, "Bag.png"},
      {"Bag", 2, "Bag.2.png"},
      {"../../etc/x", std::nullopt, "______etc_x.png"},
      {"", std::nullopt, "_.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(DevGallery::PictureName(c.view, c.tab), c.file) << c.view;
  // A stage's page of a tab is named after the tab, and kept inside the folder too.
  EXPECT_EQ(DevGallery::PictureName("Equipment", 5, "huashen"), "Equipment.5.huashen.png");
  EXPECT_EQ(DevGallery::PictureName("Equipment", 5, "../x"), "Equipment.5.___x.png");
}

}  // namespace
