/*
 * Pins the colour values and the conversions between hex text, packed integers and channel
 * structs, including the fallbacks for bad input. Conversions are checked on chosen edge cases and
 * then by a round trip over the whole three-channel palette. The palettes are checked against the
 * hex digits in their own keys, and the index tables at the ends of their ranges. One test edits
 * the shared four-channel palette and has to put it back, since other tests read the same object.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/common/color_tables.h"
#include "game/common/common_struct.h"
#include "support/test_host.h"

// The test library finds these printers through the argument's own namespace, so they stay outside
// the anonymous one. The unary plus turns each channel into an int, which prints as a number and
// not as a character.
void PrintTo(const C3b& c, std::ostream* os) { *os << "(" << +c.r << ", " << +c.g << ", " << +c.b << ")"; }
void PrintTo(const C4b& c, std::ostream* os) { *os << "(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")"; }

namespace {

class ColorTest : public TestHost {};

TEST_F(ColorTest, Str2C3bReadsSixDigitsAndFallsBackToWhite) {
  struct Case {
    const char* text;
    C3b want;
    bool logs;
  };
  const Case cases[] = {
      {"FFD555", {255, 213, 85}, false},
      {"ffd555", {255, 213, 85}, false},
      {"#FFD555", {255, 255, 255}, true},  // seven characters
      {"", {255, 255, 255}, true},
      {nullptr, {255, 255, 255}, true},
      {"0", {255, 255, 255}, true},  // the empty item config's colour
      {"GZ0000", {255, 0, 0}, false},  // a pair that is no number gives 255, silently
      {"00x100", {0, 255, 0}, false},
      {"1 0000", {1, 0, 0}, false},  // "0x1 " still reads as a number
      {"中文", {255, 255, 255}, false},  // six bytes: the length is right, no pair reads
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a log line from an earlier one cannot satisfy or spoil the check.
    ClearLog();
    SCOPED_TRACE(c.text ? c.text : "(none)");
    // The null case needs the const char* overload, because a string_view must not be built from a
    // null pointer.
    C3b got = c.text ? Str2C3b(std::string_view(c.text)) : Str2C3b(static_cast<const char*>(nullptr));
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(LogHas("Str2C3b"), c.logs);
  }
}

TEST_F(ColorTest, Str2C3bExSkipsAlpha) {
  // Eight digits are expected and the first pair, the alpha, is skipped: "ff00ff00" leaves 00ff00.
  // Six digits are the wrong length here and give white with a log line.
  EXPECT_EQ(Str2C3bEx("ff00ff00"), (C3b{0, 255, 0}));
  EXPECT_FALSE(LogHas("Str2C3bEx"));
  EXPECT_EQ(Str2C3bEx("00ff00"), COLOR3B.WHITE);
  EXPECT_TRUE(LogHas("Str2C3bEx"));
}

TEST_F(ColorTest, EmptyItemConfigColourDrawsWhite) {
  EXPECT_EQ(Str2C3b(CommonStruct::ItemConfig().color), COLOR3B.WHITE);
  EXPECT_TRUE(LogHas("Str2C3b"));
}

// The entries the growth screens name, with the colours they name.
TEST(ColorPalettes, TheGrowthScreensEntries) {
  const std::pair<C3b, C3b> entries[] = {
      {COLOR3B.COLOR_FFDF3C, {255, 223, 60}},  {COLOR3B.COLOR_FFE9B9, {255, 233, 185}}, {COLOR3B.COLOR_27EE18, {39, 238, 24}},
      {COLOR3B.COLOR_36FF00, {54, 250, 0}},    {COLOR3B.COLOR_1CF21C, {28, 242, 28}},   {COLOR3B.COLOR_FFF7D8, {255, 247, 216}},
      {COLOR3B.COLOR_FFFBF3, {255, 251, 243}}, {COLOR3B.COLOR_FF3C3C, {255, 60, 60}},   {COLOR3B.COLOR_FF4800, {255, 72, 0}},
      {COLOR3B.COLOR_FF01FB, {255, 1, 251}},   {COLOR3B.GREEN, {30, 255, 0}},           {COLOR3B.RED, {255, 40, 40}},
      {COLOR3B.OLIVE, {237, 217, 178}},        {COLOR3B.YELLOW, {255, 255, 0}},         {COLOR3B.WHITE, {255, 255, 255}},
  };
  for (size_t i = 0; i < std::size(entries); ++i) EXPECT_EQ(entries[i].first, entries[i].second) << i;
  EXPECT_EQ(COLOR4B.OUTLINE, (C4b{0, 0, 0, 150}));
  EXPECT_EQ(COLOR3B_STR.GREEN, "00FF06");
  EXPECT_EQ(COLOR3B_STR.RED, "FF0000");
  // The text comes from the stored channels and not from the key: green is 250, which is fa, so
  // the result differs from the key's digits.
  EXPECT_EQ(C3b2Str(COLOR3B.COLOR_36FF00), "36fa00");
  EXPECT_EQ(Str2C3b(COLOR3B_STR.GREEN), (C3b{0, 255, 6}));
}

TEST(ColorConversions, UInt2C3bPaletteValuesAndAlpha) {
  struct Case {
    uint32_t value;
    C3b want;
  };
  // The whole value, alpha included, is matched against the palette's values first. 0xFFFF0000
  // gives the palette's RED, while 0xFEFF0000 misses and its low 24 bits are taken as they are.
  const Case cases[] = {
      {0xFFFFFFFFu, {255, 255, 255}},
      {0xFFFF0000u, {255, 40, 40}},  // the palette's RED, not pure red
      {0xFEFF0000u, {255, 0, 0}},    // same red with another alpha
      {0xFF00FF00u, {30, 255, 0}},   // the palette's GREEN
      {0x0000FF00u, {0, 255, 0}},
      {0x00123456u, {0x12, 0x34, 0x56}},
  };
  for (const Case& c : cases) EXPECT_EQ(UInt2C3b(c.value), c.want) << std::hex << c.value;
}

TEST(ColorConversions, C3b2StrIsLowerCaseZeroPaddedAndIgnoresAlpha) {
  EXPECT_EQ(C3b2Str(COLOR3B.BLACK), "000000");
  EXPECT_EQ(C3b2Str(COLOR3B.RED), "ff2828");
  EXPECT_EQ(C3b2Str(C4b{255, 40, 40, 3}), "ff2828");
  // Each channel is padded to two digits: 1 gives 01, 10 gives 0a and 171 gives ab.
  EXPECT_EQ(C3b2Str(C3b{1, 10, 171}), "010aab");
  EXPECT_EQ(C3b2Str(C3b{255, 233, 185}), "ffe9b9");  // the side panels' default text colour
  EXPECT_EQ(C3b2Str(COLOR3B.COLOR_FFE9B9), "ffe9b9");
}

TEST(ColorConversions, EveryPaletteColourSurvivesTheHexRoundTrip) {
  // Walks the fields themselves, so a newly added colour is covered without changing this test.
  refl::ForEachField(COLOR3B, [](std::string_view key, const C3b& c) {
    EXPECT_EQ(Str2C3b(C3b2Str(c)), c) << key;
  });
}

TEST(ColorConversions, IsC3bEqualComparesRgbOnly) {
  EXPECT_TRUE(IsC3bEqual(COLOR3B.WHITE, C3b{255, 255, 255}));
  // Alphas are left out of the comparison: OUTLINE is black with alpha 150 and still equals BLACK.
  EXPECT_TRUE(IsC3bEqual(COLOR4B.OUTLINE, COLOR3B.BLACK));
  EXPECT_FALSE(IsC3bEqual(COLOR3B.COLOR_FF7C07, COLOR4B.COLOR_FF7C07));  // blue 7 against 8
}

TEST(ColorConversions, BracketColorPutsColourAndTextInUnchanged) {
  // The colour name is not looked up and the %s below is not formatted; both go into the markup as
  // plain text.
  EXPECT_EQ(BracketColor("COLOR_FFE9B9", "名字"), "{wordcolor;COLOR_FFE9B9;名字}");
  EXPECT_EQ(BracketColor("ff2828", "100%s"), "{wordcolor;ff2828;100%s}");
}

// The hex keys spell their colours, so a typo in a table value shows here; the three shipped
// exceptions are the colours the art was tuned to.
TEST(ColorPalettes, HexKeysSpellTheirColoursExceptTheShippedOnes) {
  const std::set<std::string_view> off3 = {"COLOR_07CDFF", "COLOR_FF3934", "COLOR_36FF00"};
  // COLOR_FF7C07 is an exception in this palette only: its blue is 8 here and 7 in the
  // three-channel one, where it matches its key.
  const std::set<std::string_view> off4 = {"COLOR_07CDFF", "COLOR_FF3934", "COLOR_FF7C07"};
  int keys3 = 0, keys4 = 0;
  // Reads the constant tables and not COLOR3B and COLOR4B, whose entries can be replaced at run
  // time.
  refl::ForEachField(kShippedColor3B, [&](std::string_view key, const C3b& c) {
    ++keys3;
    // Keys without the prefix, such as RED, and the listed exceptions are counted but not
    // compared. For the rest, the text after the six-character prefix is the expected colour.
    if (key.substr(0, 6) != "COLOR_" || off3.count(key)) return;
    EXPECT_EQ(c, Str2C3b(key.substr(6))) << key;
  });
  refl::ForEachField(kShippedColor4B, [&](std::string_view key, const C4b& c) {
    ++keys4;
    if (key.substr(0, 6) != "COLOR_" || off4.count(key)) return;
    EXPECT_EQ(c.rgb(), Str2C3b(key.substr(6))) << key;
    EXPECT_EQ(c.a, 255) << key;
  });
  // Adding or removing a palette key means changing these totals too.
  EXPECT_EQ(keys3, 64);
  EXPECT_EQ(keys4, 31);
  EXPECT_EQ(kShippedColor3B.COLOR_36FF00, (C3b{54, 250, 0}));
  EXPECT_EQ(kShippedColor3B.COLOR_FF7C07, (C3b{255, 124, 7}));
  EXPECT_EQ(kShippedColor4B.COLOR_FF7C07, (C4b{255, 124, 8, 255}));
}

TEST(ColorPalettes, MarkupKeysResolveInEitherPalette) {
  struct Case {
    const char* key;
    std::optional<C4b> want;
  };
  const Case cases[] = {
      {"COLOR_FFE9B9", C4b{255, 233, 185, 255}},
      {"COLOR_36FF00", C4b{54, 250, 0, 255}},
      {"COLOR_FE1414", C4b{254, 20, 20, 255}},  // COLOR4B only
      {"COLOR_0CFF00", C4b{12, 255, 0, 255}},   // COLOR4B only
      {"COLOR_D9D9D9", C4b{217, 217, 217, 255}},
      {"COLOR_FFE4AD", C4b{255, 228, 173, 255}},
      {"Red_1", C4b{254, 20, 20, 1}},
      {"COLOR_ffe9b9", std::nullopt},  // keys are case-sensitive
      {"", std::nullopt},
      {"FIELDS", std::nullopt},
  };
  // An unknown key gives nullopt, unlike Str2C3b, which falls back to white, so a caller can tell
  // the two apart.
  for (const Case& c : cases) EXPECT_EQ(FindPaletteColor(c.key), c.want) << c.key;
}

TEST(ColorPalettes, ReplacedEntryIsSeenByLaterReaders) {
  // The palette is shared by the whole test program, so the old value is kept and put back at the
  // end. Only EXPECT checks stand between, so a failed one does not skip the restoring line.
  const C4b before = COLOR4B.OUTLINE;
  EXPECT_TRUE(COLOR4B.Set("OUTLINE", C4b{1, 2, 3, 4}));
  EXPECT_EQ(FindPaletteColor("OUTLINE"), (C4b{1, 2, 3, 4}));
  EXPECT_EQ(COLOR4B.SHADOW, kShippedColor4B.SHADOW);
  // An unknown key is refused with false and no entry is added.
  EXPECT_FALSE(COLOR4B.Set("NO_SUCH_KEY", C4b{}));
  COLOR4B.OUTLINE = before;
}

TEST(ColorTables, LookupsAndTheirEdges) {
  // One colour spans a band of levels: 0 and 12 share the first and 13 starts the next. Level 50
  // is the last with a colour; 51 and -1 give nullopt and are not clamped to the nearest band.
  EXPECT_EQ(STRENGTH_COLOR[0], "1eff00");
  EXPECT_EQ(STRENGTH_COLOR[12], "1eff00");
  EXPECT_EQ(STRENGTH_COLOR[13], "36c4ff");
  EXPECT_EQ(STRENGTH_COLOR[29], "b446ff");
  EXPECT_EQ(STRENGTH_COLOR[50], "ff4800");
  EXPECT_EQ(STRENGTH_COLOR[51], std::nullopt);
  EXPECT_EQ(STRENGTH_COLOR[-1], std::nullopt);

  EXPECT_EQ(ITEM_COLOR[GameEnum::ITEM_COLOR_WHITE], COLOR3B.COLOR_FFF7D8);
  EXPECT_EQ(ITEM_COLOR[GameEnum::ITEM_COLOR_RED2], COLOR3B.COLOR_FF3934);
  EXPECT_EQ(ITEM_COLOR[GameEnum::ITEM_COLOR_RED2 + 1], std::nullopt);
  EXPECT_EQ(EQUIP_COLOR[GameEnum::ITEM_COLOR_PINK], COLOR3B.COLOR_FFC0CB);
  EXPECT_EQ(EQUIP_COLOR[GameEnum::EQUIP_COLOR_TEMP], COLOR3B.COLOR_FFDF3C);

  EXPECT_EQ(CAMP_COLOR[GameEnum::ROLE_CAMP_3], "36c4ff");
  EXPECT_EQ(CAMP_COLOR3B[GameEnum::ROLE_CAMP_1], COLOR3B.ORANGE);
  EXPECT_EQ(PROF_COLOR3B[GameEnum::ROLE_PROF_2], (C3b{219, 112, 219}));
  // Asserted because the lookup returns an optional that the next two lines dereference.
  ASSERT_TRUE(SEX_COLOR[GameEnum::FEMALE]);
  EXPECT_EQ(SEX_COLOR[GameEnum::FEMALE]->symbol, "♀");
  EXPECT_EQ(SEX_COLOR[GameEnum::FEMALE]->hex, "db70db");

  EXPECT_EQ(JINJIE_COLOR3B[11], COLOR3B.RED);
  // Index 11 is the last entry here, while the table checked next has nothing at 0.
  EXPECT_EQ(JINJIE_COLOR3B[12], std::nullopt);
  EXPECT_EQ(PERI_COLOR3B[0], std::nullopt);
  EXPECT_EQ(PERI_HALO_COCOR3B[1], COLOR3B.WHITE);
  EXPECT_EQ(NEW_EQUIP_COLOR[4], COLOR3B.ORANGE);
  EXPECT_EQ(COLOR3B_STR.GREEN, "00FF06");
}

}  // namespace
