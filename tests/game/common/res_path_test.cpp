/*
 * Pins the exact resource paths and sheet names that the ResPath builders return. Most checks
 * compare text with text and open no file, so a changed folder, suffix or padding shows up here as
 * a mismatch. Plain builders depend on their arguments alone. The logo, the loading background and
 * the scene map also ask a hook held as shared state, so the tests that install one must clear it
 * again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"

namespace {

// The builder runs while the table is being filled, so got holds a finished string and the loop
// only compares. The label what is printed on a mismatch to tell the rows apart.
struct PathCase {
  const char* what;
  std::string got;
  const char* want;
};

// The numeric patterns matter most here. A face id is padded to two digits, 3 to 03. A stone name
// is 24, the first argument, then the level in two digits: (1, 5) gives 24105 and (3, 12) gives
// 24312. A level passed as text goes in as it stands, so the caller pads it. Folder spellings such
// as f_pwoer_equip are part of the expected path.
TEST(ResPathUi, BuildersWithPatterns) {
  const PathCase cases[] = {
      {"folder image", ResPath::GetFCommon("btn_close3"), "res/xui/f_common/btn_close3.png"},
      {"number as name", ResPath::GetFCommon(12), "res/xui/f_common/12.png"},
      {"odd folder", ResPath::GetPowerEquip("bg"), "res/xui/f_pwoer_equip/bg.png"},
      {"icon id", ResPath::GetSkillIcon(301), "res/xui/skill/301.png"},
      {"face one digit", ResPath::GetFace(3), "res/xui/face/03.png"},
      {"face two digits", ResPath::GetFace(12), "res/xui/face/12.png"},
      {"stone", ResPath::GetStoneRes(1, 5), "res/xui/stone/24105.png"},
      {"stone level as text", ResPath::GetStoneRes(1, "05"), "res/xui/stone/24105.png"},
      {"stone two-digit level", ResPath::GetStoneRes(3, 12), "res/xui/stone/24312.png"},
      {"buff", ResPath::GetBuff(7), "res/xui/buff/7.png"},
      {"buff 0 shows 99", ResPath::GetBuff(0), "res/xui/buff/99.png"},
      {"item", ResPath::GetItem(1001), "res/xui/item/1001.png"},
      {"money", ResPath::GetCommonMoney(2), "res/xui/common/money_2.png"},
      {"big skill, one l", ResPath::GetFBigSkillIcon(5), "res/xui/skill/skil_big_5.png"},
      {"chat mark", ResPath::GetChatMark("vip"), "res/xui/chat/vip_mark.png"},
      {"npc title", ResPath::GetNpcTitle(9), "res/xui/npc_title/npc_title_9.png"},
      {"fight digits, no extension", ResPath::GetFightRoot("y_"), "res/xui/fight_number/y_"},
      {"digit root", ResPath::GetFUINumberRoot() + "main_", "res/xui/ui_number/main_"},
      {"default icon", ResPath::DefTexture(), "res/xui/common/item_default_icon.png"},
      {"painting, no flag", ResPath::GetPainting("p1"), "res/xui/painting/p1.png"},
      {"painting, jpg", ResPath::GetPainting("p1", true), "res/xui/painting/p1.jpg"},
      {"big painting, jpg", ResPath::GetBigPainting("p1", true), "res/xui/painting/p1.jpg"},
      {"f painting", ResPath::GetFBigPainting("p2", false), "res/xui/f_painting/p2.png"},
      {"activity, jpg", ResPath::GetFCommonNewActivity("bg", true), "res/xui/common_new_activity/bg.jpg"},
      {"wordrobe", ResPath::GetWordrobe("w", true), "res/xui/wordrobe/w.jpg"},
      {"chat channel", ResPath::GetFChatChannel("world"), "res/f_channel_img/world.png"},
      {"other", ResPath::GetOther("x"), "res/other/x.png"},
  };
  for (const PathCase& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The builders the growth screens draw with, one row each.
TEST(ResPathUi, TheGrowthScreensBuilders) {
  // Several painting builders take a flag that switches the extension from png to jpg, with png
  // when it is left out. Their folders differ: GetPainting uses painting and GetFBigPainting uses
  // f_painting.
  const PathCase cases[] = {
      {"common", ResPath::GetFCommon("item_bg_4"), "res/xui/f_common/item_bg_4.png"},
      {"title", ResPath::GetFTitle("zhanshen"), "res/xui/title/zhanshen.png"},
      {"tab bar", ResPath::GetFTabbar("tab_1"), "res/xui/tabbar/tab_1.png"},
      {"tab bar button", ResPath::GetTabbarBtn("btn_1"), "res/xui/tabbarBtn/btn_1.png"},
      {"button image", ResPath::GetFButtonImg("btn_up"), "res/xui/button_img/btn_up.png"},
      {"picture digits", ResPath::GetFUINumber("zdl"), "res/xui/ui_number/zdl.png"},
      {"digits", ResPath::GetUINumber("num_1"), "res/xui/ui_number/num_1.png"},
      {"item icon", ResPath::GetItem(5311), "res/xui/item/5311.png"},
      {"big painting, JPEG", ResPath::GetFBigPainting("bg_chop", true), "res/xui/f_painting/bg_chop.jpg"},
      {"big painting", ResPath::GetFBigPainting("bg_chop"), "res/xui/f_painting/bg_chop.png"},
      {"painting, JPEG", ResPath::GetPainting("bg", true), "res/xui/painting/bg.jpg"},
      {"festival image", ResPath::GetFCommonNewActivity("bg", false), "res/xui/common_new_activity/bg.png"},
      {"ghost equipment", ResPath::GetFGhostEquip("slot"), "res/xui/f_ghost_equip/slot.png"},
      {"official post", ResPath::GetGuanWei("seal"), "res/xui/guanWei/seal.png"},
      {"flying sword", ResPath::GetXianjian("sword"), "res/xui/xian_jian/sword.png"},
      {"four symbols", ResPath::GetFourInages("bg"), "res/xui/four_inages/bg.png"},
      {"artifact", ResPath::GetArtifactUIPath("bg"), "res/xui/artifactUI/bg.png"},
      {"chop kill", ResPath::GetChopKill("bg"), "res/xui/chop_kill/bg.png"},
      {"star palace", ResPath::GetStarPalace("star"), "res/xui/star_palace/star.png"},
      {"inner demon", ResPath::GetInnerDemon("demon"), "res/xui/inner_demon/demon.png"},
      {"collection", ResPath::GetFCollection("suit"), "res/xui/f_collection/suit.png"},
      {"magic key", ResPath::GetFMagic("key"), "res/xui/f_magic_weapon/key.png"},
  };
  for (const PathCase& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // An AnimRes pairs the image path with the sheet name. The name repeats the path below res, with
  // underscores for slashes and no extension.
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(904), (AnimRes{"res/effect_ui/904.png", "effect_ui_904"}));
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(), (AnimRes{"", ""})) << "no id: two empty texts";
  EXPECT_EQ(ResPath::GetWuqiBigAnimPath(3001, "stand", 4, 1), (AnimRes{"res/big/wuqi/3001/stand_4.png", "big_wuqi_3001_stand_4"}));
  // This asks only for a non-empty path; the exact pattern of the monster sheet is not pinned by
  // this line.
  EXPECT_FALSE(ResPath::GetMonsterAnimPath(241, "stand", 4).path.empty());
}

// These pairs are separate functions over one folder, so moving the folder for one means moving it
// for the other. The skill icon pair also shows that a number and its text give the same path.
TEST(ResPathUi, BuildersSharingAFolderGiveTheSamePath) {
  EXPECT_EQ(ResPath::GetMainui("icon"), ResPath::GetFMainui("icon"));
  EXPECT_EQ(ResPath::GetTitle("t"), ResPath::GetViewTitle("t"));
  EXPECT_EQ(ResPath::GetFBagyInlay("b"), ResPath::GetFBubble("b"));
  EXPECT_EQ(ResPath::GetSkillIcon(4), ResPath::GetFSkillIcon("4"));
}

// Each grade gives a pair of images. Grades 2 and 3 have their own pairs, while 1, 4 and a call
// without a grade share the star pair, whose files are numbered 3 and 4 rather than 1 and 2.
TEST(ResPathUi, GradeMarks) {
  using Pair = std::pair<std::string, std::string>;
  const Pair star{"res/xui/f_common/img_star_3.png", "res/xui/f_common/img_star_4.png"};
  EXPECT_EQ(ResPath::GetFGrade(1), star);
  EXPECT_EQ(ResPath::GetFGrade(4), star);
  EXPECT_EQ(ResPath::GetFGrade(), star);
  EXPECT_EQ(ResPath::GetFGrade(2), (Pair{"res/xui/f_common/img_yue_1.png", "res/xui/f_common/img_yue_2.png"}));
  EXPECT_EQ(ResPath::GetFGrade(3), (Pair{"res/xui/f_common/img_yang_1.png", "res/xui/f_common/img_yang_2.png"}));
}

// Both hooks outlive a single test, so this fixture puts them back to null after each one.
class ResPathAdapter : public ::testing::Test {
 protected:
  // The destructor runs even when a check in the test body has failed, so a hook cannot leak into
  // the next test.
  ~ResPathAdapter() override {
    ResPath::SetLogoResNameHook(nullptr);
    ResPath::SetLoadingbgNameHook(nullptr);
  }
};

TEST_F(ResPathAdapter, LogoAndLoadingBackgroundFallBackToTheBuiltInImages) {
  const std::string logo = "res/xui/login/game_left_title.png";
  const std::string bg = "res/xui/login/loading_bg_first.jpg";
  EXPECT_EQ(ResPath::GetLogoPath(), logo);  // an adapter without the operation
  EXPECT_EQ(ResPath::GetLoadingBgPath(), bg);

  // The hook returns an optional string, and three cases lead to the built-in image: no hook at
  // all, a hook answering nullopt, and one answering an empty text.
  ResPath::SetLogoResNameHook([] { return std::nullopt; });  // the development adapter
  EXPECT_EQ(ResPath::GetLogoPath(), logo);
  ResPath::SetLogoResNameHook([] { return std::string(); });
  EXPECT_EQ(ResPath::GetLogoPath(), logo);

  // A non-empty answer is used as the whole path, with no folder or extension added.
  ResPath::SetLogoResNameHook([] { return std::string("res/agent/logo.png"); });
  ResPath::SetLoadingbgNameHook([] { return std::string("res/agent/bg.jpg"); });
  EXPECT_EQ(ResPath::GetLogoPath(), "res/agent/logo.png");
  EXPECT_EQ(ResPath::GetLoadingBgPath(), "res/agent/bg.jpg");
}

// The common scheme is folder, id, then action and direction: (101, stand, 4) gives
// role/101/stand_4. Large sheets put big in front, in the path and in the name alike.
TEST(ResPathAnim, ModelSheets) {
  const AnimRes role = ResPath::GetRoleAnimPath(101, "stand", 4);
  EXPECT_EQ(role, (AnimRes{"res/role/101/stand_4.png", "role_101_stand_4"}));
  EXPECT_EQ(ResPath::GetMonsterBigAnimPath(9, "atk1", 2),
            (AnimRes{"res/big/monster/9/atk1_2.png", "big_monster_9_atk1_2"}));
  // The weapon effect sheet lies under the role folder, with eff between action and direction, so
  // its id shares that folder with the role sheets.
  EXPECT_EQ(ResPath::GetWuqiEffAnimPath(3, "run", 1), (AnimRes{"res/role/3/run_eff_1.png", "role_3_run_eff_1"}));
  // Extra arguments that a scheme does not use change nothing.
  EXPECT_EQ(ResPath::GetWuqiBigAnimPath(5, "stand", 0, 1), ResPath::GetWuqiBigAnimPath(5, "stand", 0));
  EXPECT_EQ(ResPath::GetShenDunBigAnimPath(5, "stand", 0, 1, true), ResPath::GetShenDunBigAnimPath(5, "stand", 0));
  // The hat's large sheet carries the sex; none counts as 0.
  EXPECT_EQ(ResPath::GetDouLiBigAnimPath(7, "stand", 2),
            (AnimRes{"res/douli/7/big_0_stand_2.png", "douli_7_big_0_stand_2"}));
  // With sex 1 the digit after big_ changes from 0 to 1 and the rest of the path stays the same.
  EXPECT_EQ(ResPath::GetDouLiBigAnimPath(7, "stand", 2, 1).path, "res/douli/7/big_1_stand_2.png");
}

TEST(ResPathAnim, MountsAndTrucksKeepOneImagePerAction) {
  // Default arguments do not carry over to a call through a function pointer, so all five are
  // written out here; the direct calls below can leave the last two off.
  for (ResPath::ModelPathFunc fn : {&ResPath::GetMountUpAnimPath, &ResPath::GetTruckAnimPath}) {
    const AnimRes a = fn(12, "run", 1, 0, false);
    const AnimRes b = fn(12, "run", 3, 0, false);
    // One image holds the frames of all directions tried here, so the direction appears in the
    // sheet name and not in the path. Directions 1 and 3 therefore share a file but not a name.
    EXPECT_EQ(a.path, b.path);
    EXPECT_NE(a.name, b.name);
  }
  // A mount puts an f after the action, run becoming runf, in both path and name; a truck leaves
  // the action as it is.
  EXPECT_EQ(ResPath::GetMountUpAnimPath(12, "run", 3), (AnimRes{"res/mount/12/runf.png", "mount_12_runf_3"}));
  EXPECT_EQ(ResPath::GetTruckAnimPath(2, "stand", 5), (AnimRes{"res/truck/2/stand.png", "truck_2_stand_5"}));
}

TEST(ResPathAnim, MonsterFirstFrame) {
  // The still picture uses the same image as the animated sheet, so the two builders must change
  // together.
  EXPECT_EQ(ResPath::GetMonsterOncePath(5, "atk1", 3), ResPath::GetMonsterAnimPath(5, "atk1", 3).path);
  // The frame name is the sheet name with _01.png added: monster_5_atk1_3 becomes
  // monster_5_atk1_3_01.png.
  EXPECT_EQ(ResPath::GetMonsterOnceFramePath(5, "atk1", 3), "monster_5_atk1_3_01.png");
}

// These sheets have no action or direction, so the id alone decides the file. The door takes no id
// and has one fixed sheet.
TEST(ResPathAnim, SheetsById) {
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(), (AnimRes{"", ""}));
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(996), (AnimRes{"res/effect_ui/996.png", "effect_ui_996"}));
  EXPECT_EQ(ResPath::GetEffectUiAnimPath("996"), ResPath::GetEffectUiAnimPath(996));
  // The constant UpLevel stands for effect id 995 and goes through the same builder as a plain
  // number.
  EXPECT_EQ(ResPath::GetEffectAnimPath(ResPath::UpLevel), (AnimRes{"res/effect/995.png", "effect_995"}));
  EXPECT_EQ(ResPath::GetEmojiAnimPath(3), (AnimRes{"res/effect_bq/3.png", "effect_bq_3"}));
  EXPECT_EQ(ResPath::GetDoorAnimPath(), (AnimRes{"res/door/door.png", "door"}));
}

// Id 0 differs between the two kinds of audio: for music it gives an empty path, for a sound
// effect it names the file 0.mp3. GetAudioBgByString expects the extension in its argument and
// adds none, unlike the guide sound builder.
TEST(ResPathAnim, AudioAndOtherFiles) {
  const PathCase cases[] = {
      {"no music", ResPath::GetAudioBgResPath(0), ""},
      {"music", ResPath::GetAudioBgResPath(12), "res/audio/background/12.mp3"},
      {"music by file", ResPath::GetAudioBgByString("login.mp3"), "res/audio/background/login.mp3"},
      {"sound 0 is a file", ResPath::GetAudioEffectResPath(0), "res/audio/effect/0.mp3"},
      {"guide sound", ResPath::GetAudioGuideEffectResPath("npc_1"), "res/audio/guide_effect/npc_1.mp3"},
      {"particles", ResPath::GetParticleSystemPath(40), "res/ps/40.plist"},
      {"skeleton", ResPath::GetSpineJson("boss"), "res/spine/boss.json"},
      {"skeleton atlas", ResPath::GetSpineAtlas("boss"), "res/spine/boss.atlas"},
      {"small map", ResPath::GetGameSmallMapPath(3), "res/scene/3/small.jpg"},
      {"map description", ResPath::GetGameMapConfigPath(3), "config/map/3.xml"},
  };
  for (const PathCase& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The hook turns a scene id into the id of the art folder, and the two further arguments become
// the tile in pic4_7. Scene 30 maps to art 4, so its tiles come from res/scene/4. Without a hook,
// or with no art id from it, the folder is 101.
TEST(ResPathAnim, SceneMapArtFallsBackTo101) {
  EXPECT_EQ(ResPath::GetSceneMapPath(5, 1, 2), "res/scene/101/front/pic1_2.jpg");  // no scene list yet
  const std::map<int, std::optional<int>> list = {{3, 3}, {30, 4}, {40, std::nullopt}};
  // The hook captures the local list by reference, so it must not be called once this test has
  // ended.
  ResPath::SetSceneResIdHook([&](int id) -> std::optional<int> {
    auto it = list.find(id);
    // An unknown scene and a row without art both come out as nullopt, so the path builder treats
    // them alike.
    return it == list.end() ? std::nullopt : it->second;
  });
  EXPECT_EQ(ResPath::GetSceneMapPath(3, 0, 0), "res/scene/3/front/pic0_0.jpg");
  EXPECT_EQ(ResPath::GetSceneMapPath(30, 4, 7), "res/scene/4/front/pic4_7.jpg");  // another scene's art
  EXPECT_EQ(ResPath::GetSceneMapPath(40, 0, 0), "res/scene/101/front/pic0_0.jpg");  // row without art
  EXPECT_EQ(ResPath::GetSceneMapPath(999, 0, 0), "res/scene/101/front/pic0_0.jpg");  // no row
  // Clearing the hook here drops the reference to the list before the list is destroyed; this test
  // has no fixture to do it.
  ResPath::SetSceneResIdHook(nullptr);
}

TEST(ResPathAnim, SheetImageAndDescriptionConvert) {
  // Starting from a path that a builder made ties the conversion to the form in real use.
  const std::string png = ResPath::GetEffectAnimPath(12).path;
  const std::string plist = ResPath::PngToPlistPath(png);
  EXPECT_EQ(plist, "res/effect/12.plist");
  // Converting back must return the same text, so only the extension may change in either
  // direction.
  EXPECT_EQ(ResPath::PlistToPngPath(plist), png);
}

}  // namespace
