// The new-item popups: the quick-use popup at its countdown's end, its confirm and its attribute
// lines, the compose popup and the guides that wait for the special-use and compose popups.
#include <gtest/gtest.h>

#include "new_item_host.h"

namespace {

// Level 150 is the last level at which an idle popup equips by itself: it sends one fit-out
// request at 150 and none at 151. At zero a soul stone only closes the popup, while a click on
// confirm does send its request. The counts are per case, so the sent list has to be empty again
// before each popup opens.
TEST_F(NewItemTest, TheQuickUsePopupAtZeroAndItsConfirm) {
  struct Case {
    const char* what;
    int item;
    int level;
    size_t fits, hunshi;
  };
  int64_t series = 0;
  for (const Case& c : {Case{"equipment at level 150", ni::kWeapon, 150, 1, 0},
                        Case{"equipment at level 151", ni::kWeapon, 151, 0, 0},
                        Case{"a soul stone", ni::kSoulStone, 10, 0, 0}}) {
    ClosePopups();
    role_data->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    AddQuiet(c.item, ++series);
    quick_use().SetData(*ItemData::Instance->GetItemInBagBySeries(series), nullptr);
    ASSERT_TRUE(quick_use().IsOpen()) << c.what;
    // Runs past the end of the countdown and leaves time for the popup to close, so one check
    // covers both the request and the closing.
    Advance(5.5);
    EXPECT_FALSE(quick_use().IsOpen()) << c.what;
    EXPECT_EQ(Count<CSFitOutEquip>(), c.fits) << c.what;
    EXPECT_EQ(Count<CSAddWingHunshiReq>(), c.hunshi) << c.what;
  }
  ClosePopups();
  AddQuiet(ni::kSoulStone, ++series);
  quick_use().SetData(*ItemData::Instance->GetItemInBagBySeries(series), nullptr);
  // The same kind of item that sent nothing at zero sends its request here, which shows that the
  // countdown and the confirm take different paths for soul stones.
  quick_use().OnClickEquip();
  ASSERT_EQ(Count<CSAddWingHunshiReq>(), 1u);
  EXPECT_EQ(sink().Sent<CSAddWingHunshiReq>()[0].item_id, ni::kSoulStone);
  // A record without a config: no content, and the confirm neither sends nor closes.
  ClosePopups();
  ItemRecord unknown;
  unknown.item_id = 777;
  unknown.series = 900;
  quick_use().SetData(unknown, nullptr);
  quick_use().OnClickEquip();
  EXPECT_TRUE(quick_use().IsOpen());
  EXPECT_TRUE(sink().Sent<CSUseItemReq>().empty());
  EXPECT_TRUE(sink().Sent<CSFitOutEquip>().empty());
}

// Closing takes two stages: the popup stays open while it slides out, and only the end of the
// slide hands on to the parked item.
TEST_F(NewItemTest, ClosingTheQuickUsePopupLetsTheNextParkedItemIn) {
  Better(ni::kWeapon);
  AddItem(ni::kCommon, 1);
  AddItem(ni::kWeapon, 2);
  // With the queue emptied, the parked entry set on the next line (item id to series 2) is the
  // only way for the weapon to be offered, so the popup at the end must come from the close.
  guide->tOpenEquipViewInfoList.clear();
  guide->new_equip_cfg[ni::kWeapon] = 2;
  quick_use().SetData(*ItemData::Instance->GetItemInBagBySeries(1), nullptr);
  quick_use().Close();
  EXPECT_TRUE(quick_use().IsOpen()) << "it slides out first";
  quick_use().Close();  // a second close during the slide must not cancel it
  Advance(0.25);
  EXPECT_FALSE(quick_use().IsOpen());
  EXPECT_TRUE(popup().IsOpen());
  EXPECT_EQ(popup().GetRecord().series, 2);
}

// A line shows the gain over the compared item. A minimum and maximum pair merges into one line
// under the name key minimum + 1000, and only if both ends gain: 10-20 against 4-5 gives 6~15,
// while 10-5 against 4-5 gives no line.
TEST_F(NewItemTest, TheQuickUseAttributeLines) {
  using T = GAME_ATTRIBUTE_TYPE;
  struct Case {
    const char* what;
    std::vector<ItemStaticAttr> item, compared;
    std::vector<std::string> lines;
  };
  const auto& lang = (*Language::Instance);
  auto name = [&](int key) { return lang.TextAt({"Role", "BuffAttrName", std::to_string(key)}); };
  // Builds the expected text from the shipped language table, so the test follows the table's
  // names and fixes only the markup, the colour and the value.
  auto line = [&](int key, const std::string& v) { return "{wordcolor;ffe199;" + name(key) + "：}" + v; };
  const Case cases[] = {
      {"both ends gain: one line", {{T::PHYSICAL_ATTACK_MIN_ADD, 10}, {T::PHYSICAL_ATTACK_MAX_ADD, 20}},
       {{T::PHYSICAL_ATTACK_MIN_ADD, 4}, {T::PHYSICAL_ATTACK_MAX_ADD, 5}},
       {line(T::PHYSICAL_ATTACK_MIN_ADD + 1000, "6~15")}},
      {"only the minimum gains: no line", {{T::PHYSICAL_ATTACK_MIN_ADD, 10}, {T::PHYSICAL_ATTACK_MAX_ADD, 5}},
       {{T::PHYSICAL_ATTACK_MIN_ADD, 4}, {T::PHYSICAL_ATTACK_MAX_ADD, 5}}, {}},
      {"more than three gains: three", {{5, 100}, {7, 50}, {T::PHYSICAL_DEFENCE_MIN_ADD, 3}, {T::PHYSICAL_DEFENCE_MAX_ADD, 4}, {29, 2}},
       {{5, 1}, {7, 1}, {T::PHYSICAL_DEFENCE_MIN_ADD, 1}, {T::PHYSICAL_DEFENCE_MAX_ADD, 1}, {29, 1}},
       {line(5, "99"), line(7, "49"), line(T::PHYSICAL_DEFENCE_MIN_ADD + 1000, "2~3")}},
      {"other professions' attacks are left out", {{T::MAGIC_ATTACK_MIN_ADD, 10}, {T::MAGIC_ATTACK_MAX_ADD, 20}, {5, 9}},
       {{T::MAGIC_ATTACK_MIN_ADD, 1}, {T::MAGIC_ATTACK_MAX_ADD, 1}, {5, 1}}, {line(5, "8")}},
      {"an attribute the compared lacks gives nothing", {{5, 9}, {7, 9}}, {{5, 1}}, {line(5, "8")}},
  };
  // The profession decides which attack attributes count: for profession 1 the magic attack gains
  // of a later case drop out and only attribute 5 remains, 9 - 1 = 8.
  role_data->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  ItemRecord r;
  r.item_id = ni::kHelmet;
  r.series = 1;
  for (const Case& c : cases) {
    ItemConfigRecord compared;
    compared.staitcAttrs = c.compared;
    // The compared attributes must be handed over first, because CheckAndAddAttr receives only the
    // item's own list and measures it against what the popup holds.
    quick_use().SetData(r, &compared);
    std::vector<std::string> lines;
    for (const auto& [n, v] : quick_use().CheckAndAddAttr(c.item)) lines.push_back("{wordcolor;ffe199;" + n + "：}" + v);
    // CheckAndAddAttr is not required to stop at three. In the case with five attributes, number
    // 29 also gains (2 - 1), and the cut leaves it out.
    if (lines.size() > 3) lines.resize(3);
    EXPECT_EQ(lines, c.lines) << c.what;
  }
  // The shown lines: the first three of the gains, with their arrows.
  ItemConfigRecord compared;
  compared.staitcAttrs = {{5, 1}, {7, 1}, {T::PHYSICAL_DEFENCE_MIN_ADD, 1}, {T::PHYSICAL_DEFENCE_MAX_ADD, 1}, {29, 1}};
  r.item_id = ni::kManyAttrs;
  // This time the item's side comes from its config and not from a list passed in, so the whole
  // path from record to shown lines is covered.
  quick_use().SetData(r, &compared);
  EXPECT_EQ(quick_use().GetAttrLines(),
            (std::vector<std::string>{line(5, "99"), line(7, "49"), line(T::PHYSICAL_DEFENCE_MIN_ADD + 1000, "2~3")}));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(quick_use().GetWidget("img_arrow_" + std::to_string(i))->isVisible());
  // Without a compared attribute list no line shows.
  quick_use().SetData(r, nullptr);
  EXPECT_TRUE(quick_use().GetAttrLines().empty());
  EXPECT_FALSE(quick_use().GetWidget("rich_attr_1")->isVisible());
}

// An idle compose popup sends one request when its five seconds are up, and a background click
// cancels that. SetData is called directly here, without the guide's queue.
TEST_F(NewItemTest, TheComposePopup) {
  const ShowComposeRow row{ni::kMaterial, 4, ni::kProduct, 5, 1, 2};
  // Left alone it composes once at zero.
  compose().SetData(std::nullopt, nullptr, row);
  // The guide did not open this popup, so the flag is set by hand; otherwise the later check that
  // the close callback cleared it would pass without proving anything.
  guide->compose_equip_view_open = true;
  // The two advances straddle the five seconds: nothing is sent at 4.5, and the request is out at
  // 5.1.
  Advance(4.5);
  EXPECT_EQ(Count<CSMaterialyCompose>(), 0u);
  Advance(0.6);
  ASSERT_EQ(Count<CSMaterialyCompose>(), 1u);
  const CSMaterialyCompose req = sink().Sent<CSMaterialyCompose>()[0];
  // The row's type 4, suit 1 and position 2 go into the request unchanged, and the count is one
  // product, not the five materials.
  EXPECT_EQ(std::make_tuple(req.composeType, req.composeSuit, req.composePosIndex, req.composeCount),
            std::make_tuple(4, 1, 2, 1));
  EXPECT_FALSE(compose().IsOpen());
  EXPECT_FALSE(guide->compose_equip_view_open) << "the close callback ran";
  // A background click closes it without a compose.
  sink().ClearSent();
  compose().SetData(std::nullopt, nullptr, ShowComposeRow{ni::kMaterial, 4, 0, 5, 1, 2});
  Node* bg = compose().GetWidget("layout_compose");
  ASSERT_NE(bg, nullptr);
  XUI::SimulateClick(bg);
  EXPECT_FALSE(compose().IsOpen());
  // Waits longer than the whole countdown, so a timer that outlived the click would show up as a
  // request.
  Advance(6);
  EXPECT_EQ(Count<CSMaterialyCompose>(), 0u);
}

// Five materials are enough for one product, so the arrival alone opens the popup. A second batch
// arriving meanwhile is parked, and the close serves it in the same call, with no frame in
// between.
TEST_F(NewItemTest, TheQueuedCandidateOpensTheComposePopup) {
  AddItem(ni::kMaterial, 1, 5);
  ASSERT_TRUE(compose().IsOpen()) << "served on the frame after it arrived";
  EXPECT_TRUE(guide->compose_equip_view_open);
  EXPECT_EQ(compose().GetRow().targetId, ni::kProduct);
  AddItem(ni::kMaterial, 2, 5);
  EXPECT_EQ(guide->new_compose_equip_cfg.size(), 1u) << "parked while it shows";
  compose().Close();
  EXPECT_TRUE(compose().IsOpen()) << "the parked candidate opens it again";
}

// While a popup is still coming in, GetUiNode already returns its node but reports it as not
// ready, so a guide can tell "wait" from "no such node", which is a null node.
TEST_F(NewItemTest, GuidesWaitForTheEntranceOfTheSpecialUseAndComposePopups) {
  AddItem(ni::kSoulStone, 1);
  guide->OpenSpecialUseItem(*ItemData::Instance->GetItemInBagBySeries(1));
  compose().SetData(std::nullopt, nullptr, ShowComposeRow{ni::kMaterial, 4, ni::kProduct, 5, 1, 2});
  // Set by hand because the popup was opened directly through SetData and not by the guide.
  guide->compose_equip_view_open = true;
  const std::pair<const char*, const char*> targets[] = {{ViewName::SpecialUseItem, "btn_ok"},
                                                         {ViewName::ComposeEquip, "btn_compose"}};
  for (const auto& [view, node] : targets) {
    auto [n, ready] = views->GetUiNode(view, node);
    EXPECT_NE(n, nullptr) << view;
    EXPECT_FALSE(ready) << view << " is still coming in";
  }
  // A quarter of a second is enough for both entrances to finish; the same lookups must then
  // report ready.
  Advance(0.25);
  for (const auto& [view, node] : targets) {
    auto [n, ready] = views->GetUiNode(view, node);
    EXPECT_NE(n, nullptr) << view;
    EXPECT_TRUE(ready) << view;
  }
  EXPECT_EQ(views->GetUiNode(ViewName::SpecialUseItem, "no_such_node").first, nullptr);
  Node* ok = guide->GetSpecialUseItem()->GetWidget("btn_ok");
  ASSERT_NE(ok, nullptr);
  XUI::SimulateClick(ok);
  EXPECT_FALSE(guide->GetSpecialUseItem()->IsOpen());
  EXPECT_TRUE(sink().Sent<CSUseItemReq>().empty()) << "the special-use popup sends nothing";
}

}  // namespace
