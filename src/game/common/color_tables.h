#pragma once
// The client's named colours: the two palettes (COLOR3B, COLOR4B), the tables that pick a colour
// for a quality, camp, profession, sex or grade, and the conversions between colours and the
// hex texts that labels and rich-text markup carry.
//
// The palettes are mutable globals on purpose: the developer colour-test window replaces the
// OUTLINE and SHADOW entries of COLOR4B at run time and later readers see the new colours. The
// derived tables (ITEM_COLOR, CAMP_COLOR3B, ...) hold the shipped colours as values, so they do
// not follow such changes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/fields.h"

struct C3b {
  uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(const C3b&, const C3b&) = default;
};

struct C4b {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend constexpr bool operator==(const C4b&, const C4b&) = default;
  constexpr C3b rgb() const { return {r, g, b}; }
};

// The shared enumeration values that the colour tables are keyed by. Item qualities run from
// ITEM_COLOR_WHITE (lowest) to ITEM_COLOR_RED2 (highest) as in the item table and the server;
// the equipment qualities share that number space (EQUIP_COLOR reuses ITEM_COLOR_PINK and
// ITEM_COLOR_RED2 as keys).
namespace GameEnum {
inline constexpr int ITEM_COLOR_WHITE = 0;
inline constexpr int ITEM_COLOR_GREEN = 1;
inline constexpr int ITEM_COLOR_BLUE = 2;
inline constexpr int ITEM_COLOR_PURPLE = 3;
inline constexpr int ITEM_COLOR_ORANGE = 4;
inline constexpr int ITEM_COLOR_RED = 5;
inline constexpr int ITEM_COLOR_GLOD = 6;
inline constexpr int ITEM_COLOR_ORANGE1 = 7;
inline constexpr int ITEM_COLOR_PINK = 8;
inline constexpr int ITEM_COLOR_ORANGE2 = 9;
inline constexpr int ITEM_COLOR_RED2 = 10;

inline constexpr int EQUIP_COLOR_GREEN = 0;
inline constexpr int EQUIP_COLOR_BLUE = 1;
inline constexpr int EQUIP_COLOR_PURPLE = 2;
inline constexpr int EQUIP_COLOR_ORANGE = 3;
inline constexpr int EQUIP_COLOR_RED = 4;
inline constexpr int EQUIP_COLOR_TEMP = 5;
inline constexpr int EQUIP_COLOR_PURPLE1 = 6;
inline constexpr int EQUIP_COLOR_ORANGE1 = 7;
inline constexpr int EQUIP_COLOR_ORANGE2 = 9;

inline constexpr int ROLE_CAMP_0 = 0;
inline constexpr int ROLE_CAMP_1 = 1;
inline constexpr int ROLE_CAMP_2 = 2;
inline constexpr int ROLE_CAMP_3 = 3;

inline constexpr int ROLE_PROF_1 = 1;
inline constexpr int ROLE_PROF_2 = 2;
inline constexpr int ROLE_PROF_3 = 3;

inline constexpr int MALE = 0;
inline constexpr int FEMALE = 1;
}  // namespace GameEnum

// COLOR3B: the palette of colours. Keys are reachable by their text too (Find), because
// rich-text markup names palette entries in its colour field.
struct Color3BPalette {
  C3b WHITE{255, 255, 255};
  C3b GREEN{30, 255, 0};
  C3b BRIGHT_GREEN{0, 255, 0};
  C3b BLUE{54, 196, 255};
  C3b PURPLE{163, 53, 238};
  C3b PURPLE2{222, 0, 255};
  C3b ORANGE{255, 127, 0};
  C3b RED{255, 40, 40};
  C3b YELLOW{255, 255, 0};
  C3b G_Y{244, 255, 0};
  C3b GOLD{255, 200, 0};
  C3b DULL_GOLD{199, 179, 119};
  C3b BLACK{0, 0, 0};
  C3b BROWN{81, 43, 27};
  C3b GRAY{166, 166, 166};
  C3b OLIVE{237, 217, 178};
  C3b PINK{219, 112, 219};
  C3b LIGHT_BROWN{156, 139, 111};
  C3b G_W{176, 166, 148};
  C3b G_W2{244, 230, 207};
  C3b R_Y{190, 135, 64};
  C3b DEEP_R_Y{227, 131, 73};
  C3b DEEP_ORANGE{226, 185, 61};
  // The hex keys spell their colour, except COLOR_07CDFF, COLOR_FF3934 and COLOR_36FF00,
  // whose shipped colours are slightly off their names.
  C3b COLOR_8E7553{142, 117, 83};
  C3b COLOR_FFE199{255, 225, 153};
  C3b COLOR_E828FF{232, 40, 255};
  C3b COLOR_FF7C07{255, 124, 7};
  C3b COLOR_07CDFF{8, 206, 255};
  C3b COLOR_FF3934{255, 48, 44};
  C3b COLOR_1CF21C{28, 242, 28};
  C3b COLOR_FFFF00{255, 255, 0};
  C3b COLOR_FFC0CB{255, 192, 203};
  C3b COLOR_FFF7D8{255, 247, 216};
  C3b COLOR_FFDF3C{255, 223, 60};
  C3b COLOR_FF8400{255, 132, 0};
  C3b COLOR_27EE18{39, 238, 24};
  C3b COLOR_01A2FF{1, 162, 255};
  C3b COLOR_9A7F5B{154, 127, 91};
  C3b COLOR_FF3C3C{255, 60, 60};
  C3b COLOR_FF01FB{255, 1, 251};
  C3b COLOR_FFBE5C{255, 190, 92};
  C3b COLOR_FFFBF3{255, 251, 243};
  C3b COLOR_FF4800{255, 72, 0};
  C3b COLOR_FFE9B9{255, 233, 185};
  C3b COLOR_FF0000{255, 0, 0};
  C3b COLOR_36FF00{54, 250, 0};
  C3b COLOR_FFD555{255, 213, 85};
  C3b COLOR_B8A48F{184, 164, 143};
  C3b COLOR_918369{145, 131, 105};
  C3b COLOR_E4C1A0{228, 193, 160};
  C3b COLOR_FFD88C{255, 216, 140};
  C3b COLOR_FFE6B7{255, 230, 183};
  C3b COLOR_FFD43C{255, 212, 60};
  C3b COLOR_FF5809{255, 88, 9};
  C3b COLOR_FFE4AD{255, 228, 173};
  C3b COLOR_D9D9D9{217, 217, 217};
  C3b COLOR_FBBF1E{251, 191, 30};
  C3b COLOR_40E119{64, 225, 25};
  C3b COLOR_E05DF3{224, 93, 243};
  C3b COLOR_E7B594{231, 181, 148};
  C3b COLOR_FEE684{254, 230, 132};
  C3b COLOR_FFF5E1{255, 245, 225};
  C3b COLOR_FFDE00{255, 222, 0};
  C3b COLOR_FFC40F{255, 196, 15};
  FIELDS(WHITE, GREEN, BRIGHT_GREEN, BLUE, PURPLE, PURPLE2, ORANGE, RED, YELLOW, G_Y, GOLD,
         DULL_GOLD, BLACK, BROWN, GRAY, OLIVE, PINK, LIGHT_BROWN, G_W, G_W2, R_Y, DEEP_R_Y,
         DEEP_ORANGE, COLOR_8E7553, COLOR_FFE199, COLOR_E828FF, COLOR_FF7C07, COLOR_07CDFF,
         COLOR_FF3934, COLOR_1CF21C, COLOR_FFFF00, COLOR_FFC0CB, COLOR_FFF7D8, COLOR_FFDF3C,
         COLOR_FF8400, COLOR_27EE18, COLOR_01A2FF, COLOR_9A7F5B, COLOR_FF3C3C, COLOR_FF01FB,
         COLOR_FFBE5C, COLOR_FFFBF3, COLOR_FF4800, COLOR_FFE9B9, COLOR_FF0000, COLOR_36FF00,
         COLOR_FFD555, COLOR_B8A48F, COLOR_918369, COLOR_E4C1A0, COLOR_FFD88C, COLOR_FFE6B7,
         COLOR_FFD43C, COLOR_FF5809, COLOR_FFE4AD, COLOR_D9D9D9, COLOR_FBBF1E, COLOR_40E119,
         COLOR_E05DF3, COLOR_E7B594, COLOR_FEE684, COLOR_FFF5E1, COLOR_FFDE00, COLOR_FFC40F)

  // The entry named `key`, or nothing for a key the palette does not have.
  std::optional<C3b> Find(std::string_view key) const;
  // Replaces an entry; false (and nothing changed) for an unknown key.
  bool Set(std::string_view key, C3b color);
};

// COLOR4B: the palette of colours with alpha.
struct Color4BPalette {
  C4b OUTLINE{0, 0, 0, 150};
  C4b SHADOW{0, 0, 0, 150};
  C4b BUTTON_SHADOW{0, 0, 0, 190};
  C4b BLACK{0, 0, 0, 255};
  C4b ORANGE{255, 127, 0, 255};
  C4b BrulyWood{190, 176, 141, 255};
  C4b OldLace{255, 246, 220, 255};
  C4b Red{255, 0, 0, 255};
  C4b Red_1{254, 20, 20, 1};
  // COLOR_FF7C07 has blue 8 here against 7 in COLOR3B; COLOR_07CDFF and COLOR_FF3934 are off
  // their names as in COLOR3B.
  C4b COLOR_FFDF3C{255, 223, 60, 255};
  C4b COLOR_FFE199{255, 225, 153, 255};
  C4b COLOR_E828FF{232, 40, 255, 255};
  C4b COLOR_FF7C07{255, 124, 8, 255};
  C4b COLOR_07CDFF{8, 206, 255, 255};
  C4b COLOR_FF3934{255, 48, 44, 255};
  C4b COLOR_1CF21C{28, 242, 28, 255};
  C4b COLOR_FF9C00{255, 156, 0, 255};
  C4b COLOR_0CFF00{12, 255, 0, 255};
  C4b COLOR_00FF06{0, 255, 6, 255};
  C4b COLOR_FFE9B9{255, 233, 185, 255};
  C4b COLOR_FFFBF3{255, 251, 243, 255};
  C4b COLOR_FE1414{254, 20, 20, 255};
  C4b COLOR_FFF7D8{255, 247, 216, 255};
  C4b COLOR_FF4800{255, 72, 0, 255};
  C4b COLOR_FF8400{255, 132, 0, 255};
  C4b COLOR_FF01FB{255, 1, 251, 255};
  C4b COLOR_01A2FF{1, 162, 255, 255};
  C4b COLOR_27EE18{39, 238, 24, 255};
  C4b COLOR_FFBE5C{255, 190, 92, 255};
  C4b COLOR_9A7F5B{154, 127, 91, 255};
  C4b COLOR_A6A6A6{166, 166, 166, 255};
  FIELDS(OUTLINE, SHADOW, BUTTON_SHADOW, BLACK, ORANGE, BrulyWood, OldLace, Red, Red_1,
         COLOR_FFDF3C, COLOR_FFE199, COLOR_E828FF, COLOR_FF7C07, COLOR_07CDFF, COLOR_FF3934,
         COLOR_1CF21C, COLOR_FF9C00, COLOR_0CFF00, COLOR_00FF06, COLOR_FFE9B9, COLOR_FFFBF3,
         COLOR_FE1414, COLOR_FFF7D8, COLOR_FF4800, COLOR_FF8400, COLOR_FF01FB, COLOR_01A2FF,
         COLOR_27EE18, COLOR_FFBE5C, COLOR_9A7F5B, COLOR_A6A6A6)

  std::optional<C4b> Find(std::string_view key) const;
  bool Set(std::string_view key, C4b color);
};

// The shipped palettes; the derived tables below are built from these values.
inline constexpr Color3BPalette kShippedColor3B{};
inline constexpr Color4BPalette kShippedColor4B{};

constinit inline Color3BPalette COLOR3B{};
constinit inline Color4BPalette COLOR4B{};

// A palette colour named by its key text, as rich-text markup names one. COLOR3B is asked
// first (its colour comes back opaque), then COLOR4B; only COLOR_FF7C07 is in both with
// different colours.
std::optional<C4b> FindPaletteColor(std::string_view key);

// Hex texts for markup: a met condition in GREEN, an unmet one in RED.
struct Color3BStrTable {
  std::string_view GREEN = "00FF06";
  std::string_view RED = "FF0000";
};
inline constexpr Color3BStrTable COLOR3B_STR{};

// A small table keyed by a whole number; a key it does not hold gives nothing.
template <class V, size_t N>
struct KeyedColors {
  std::array<std::pair<int, V>, N> rows;
  constexpr std::optional<V> operator[](int key) const {
    for (const auto& [k, v] : rows)
      if (k == key) return v;
    return std::nullopt;
  }
};

inline constexpr KeyedColors<C3b, 11> ITEM_COLOR{{{
    {GameEnum::ITEM_COLOR_WHITE, kShippedColor3B.COLOR_FFF7D8},
    {GameEnum::ITEM_COLOR_GREEN, kShippedColor3B.COLOR_1CF21C},
    {GameEnum::ITEM_COLOR_BLUE, kShippedColor3B.COLOR_07CDFF},
    {GameEnum::ITEM_COLOR_PURPLE, kShippedColor3B.COLOR_E828FF},
    {GameEnum::ITEM_COLOR_ORANGE, kShippedColor3B.COLOR_FF7C07},
    {GameEnum::ITEM_COLOR_RED, kShippedColor3B.COLOR_FF3934},
    {GameEnum::ITEM_COLOR_GLOD, kShippedColor3B.COLOR_FFDF3C},
    {GameEnum::ITEM_COLOR_ORANGE1, kShippedColor3B.COLOR_FFFF00},
    {GameEnum::ITEM_COLOR_PINK, kShippedColor3B.COLOR_FFC0CB},
    {GameEnum::ITEM_COLOR_ORANGE2, kShippedColor3B.COLOR_FF7C07},
    {GameEnum::ITEM_COLOR_RED2, kShippedColor3B.COLOR_FF3934},
}}};

inline constexpr KeyedColors<C3b, 11> EQUIP_COLOR{{{
    {GameEnum::EQUIP_COLOR_GREEN, kShippedColor3B.COLOR_1CF21C},
    {GameEnum::EQUIP_COLOR_BLUE, kShippedColor3B.COLOR_07CDFF},
    {GameEnum::EQUIP_COLOR_PURPLE, kShippedColor3B.COLOR_E828FF},
    {GameEnum::EQUIP_COLOR_ORANGE, kShippedColor3B.COLOR_FF7C07},
    {GameEnum::EQUIP_COLOR_RED, kShippedColor3B.COLOR_FF3934},
    {GameEnum::EQUIP_COLOR_TEMP, kShippedColor3B.COLOR_FFDF3C},
    {GameEnum::EQUIP_COLOR_PURPLE1, kShippedColor3B.COLOR_E828FF},
    {GameEnum::EQUIP_COLOR_ORANGE1, kShippedColor3B.COLOR_FFFF00},
    {GameEnum::ITEM_COLOR_PINK, kShippedColor3B.COLOR_FFC0CB},
    {GameEnum::EQUIP_COLOR_ORANGE2, kShippedColor3B.COLOR_FF7C07},
    {GameEnum::ITEM_COLOR_RED2, kShippedColor3B.COLOR_FF3934},
}}};

inline constexpr KeyedColors<std::string_view, 4> CAMP_COLOR{{{
    {GameEnum::ROLE_CAMP_0, "ffffff"},
    {GameEnum::ROLE_CAMP_1, "ff7f00"},
    {GameEnum::ROLE_CAMP_2, "1eff00"},
    {GameEnum::ROLE_CAMP_3, "36c4ff"},
}}};

inline constexpr KeyedColors<C3b, 4> CAMP_COLOR3B{{{
    {GameEnum::ROLE_CAMP_0, kShippedColor3B.WHITE},
    {GameEnum::ROLE_CAMP_1, kShippedColor3B.ORANGE},
    {GameEnum::ROLE_CAMP_2, kShippedColor3B.GREEN},
    {GameEnum::ROLE_CAMP_3, kShippedColor3B.BLUE},
}}};

inline constexpr KeyedColors<C3b, 3> PROF_COLOR3B{{{
    {GameEnum::ROLE_PROF_1, C3b{0, 255, 255}},
    {GameEnum::ROLE_PROF_2, C3b{219, 112, 219}},
    {GameEnum::ROLE_PROF_3, C3b{0, 255, 255}},
}}};

struct SexColor {
  std::string_view symbol;
  std::string_view hex;
  C3b color;
};

inline constexpr KeyedColors<SexColor, 2> SEX_COLOR{{{
    {GameEnum::MALE, SexColor{"♂", "00ffff", C3b{0, 255, 255}}},
    {GameEnum::FEMALE, SexColor{"♀", "db70db", C3b{219, 112, 219}}},
}}};

// Strengthen level -> hex text; levels run 0 to 50 in bands, nothing above 50 or below 0.
struct StrengthColorTable {
  struct Band {
    int from, to;
    std::string_view hex;
  };
  std::array<Band, 5> bands{{{0, 12, "1eff00"}, {13, 24, "36c4ff"}, {25, 29, "b446ff"},
                             {30, 39, "ff8400"}, {40, 50, "ff4800"}}};
  constexpr std::optional<std::string_view> operator[](int level) const {
    for (const auto& band : bands)
      if (level >= band.from && level <= band.to) return band.hex;
    return std::nullopt;
  }
};
inline constexpr StrengthColorTable STRENGTH_COLOR{};

inline constexpr KeyedColors<C3b, 12> JINJIE_COLOR3B{{{
    {0, kShippedColor3B.WHITE},
    {1, kShippedColor3B.GREEN},
    {2, kShippedColor3B.GREEN},
    {3, kShippedColor3B.BLUE},
    {4, kShippedColor3B.BLUE},
    {5, kShippedColor3B.PURPLE},
    {6, kShippedColor3B.PURPLE},
    {7, kShippedColor3B.ORANGE},
    {8, kShippedColor3B.ORANGE},
    {9, kShippedColor3B.RED},
    {10, kShippedColor3B.RED},
    {11, kShippedColor3B.RED},
}}};

inline constexpr KeyedColors<C3b, 5> NEW_EQUIP_COLOR{{{
    {0, kShippedColor3B.WHITE},
    {1, kShippedColor3B.GREEN},
    {2, kShippedColor3B.BLUE},
    {3, kShippedColor3B.PURPLE},
    {4, kShippedColor3B.ORANGE},
}}};

inline constexpr KeyedColors<C3b, 6> PERI_COLOR3B{{{
    {1, kShippedColor3B.WHITE},
    {2, kShippedColor3B.GREEN},
    {3, kShippedColor3B.BLUE},
    {4, kShippedColor3B.PURPLE},
    {5, kShippedColor3B.ORANGE},
    {6, kShippedColor3B.RED},
}}};

inline constexpr KeyedColors<C3b, 6> PERI_HALO_COCOR3B{{{
    {0, kShippedColor3B.WHITE},
    {1, kShippedColor3B.WHITE},
    {2, kShippedColor3B.GREEN},
    {3, kShippedColor3B.BLUE},
    {4, kShippedColor3B.PURPLE},
    {5, kShippedColor3B.ORANGE},
}}};

// Six lower-case hex digits RRGGBB; alpha is ignored.
std::string C3b2Str(C3b color);
std::string C3b2Str(C4b color);

// The colour of a six-digit hex text RRGGBB (either case). A text of another length in bytes,
// or none, gives white and the developer log line "Str2C3b"; a pair inside that does not read
// as a hex number gives 255 for that component only.
C3b Str2C3b(std::string_view text);
C3b Str2C3b(const char* text);
// The colour of an eight-digit hex text AARRGGBB; the alpha pair is skipped. Wrong length or
// none: white and the developer log line "Str2C3bEx".
C3b Str2C3bEx(std::string_view text);
C3b Str2C3bEx(const char* text);

// The colour of 0xAARRGGBB with alpha ignored, except that opaque white, red and green (as the
// server sends role name colours) map to the palette's WHITE, RED and GREEN.
C3b UInt2C3b(uint32_t value);

// Red, green and blue equal; alpha is not compared.
template <class A, class B>
constexpr bool IsC3bEqual(const A& a, const B& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Rich-text markup "{wordcolor;<color>;<text>}"; the colour (hex digits or a palette key) goes
// in unchanged. Player text must be escaped by the caller before it gets here.
std::string BracketColor(std::string_view color, std::string_view text);
