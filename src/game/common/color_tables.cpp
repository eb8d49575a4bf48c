/*
 * Looks up and replaces palette colours by name, and converts colours to and from hex text and
 * packed integers. Lookups walk the palette's reflected fields, so a name works only if it is in
 * the FIELDS list. The text readers check the length first and then share one pair reader; their
 * fallback colours come from the live palette.
 */
#include "game/common/color_tables.h"

#include "base/format.h"
#include "base/log.h"

namespace {

// The walk visits the whole field list, so the flag keeps the first match.
template <class Palette, class Color>
std::optional<Color> FindIn(const Palette& palette, std::string_view key) {
  std::optional<Color> found;
  refl::ForEachField(palette, [&](std::string_view name, const Color& value) {
    if (!found && name == key) found = value;
  });
  return found;
}

template <class Palette, class Color>
bool SetIn(Palette& palette, std::string_view key, Color color) {
  bool done = false;
  refl::ForEachField(palette, [&](std::string_view name, Color& value) {
    if (!done && name == key) {
      value = color;
      done = true;
    }
  });
  return done;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// One component from two characters read as "0x" + pair. A lone hex digit followed by a blank
// still reads as a number; anything else does not, and the component becomes 255.
uint8_t ReadPair(char hi, char lo) {
  // "1e" gives 30, "4" and a blank give 4, and "g0" gives 255.
  int h = HexDigit(hi);
  int l = HexDigit(lo);
  if (h < 0) return 255;
  if (l >= 0) return static_cast<uint8_t>(h * 16 + l);
  if (IsBlank(lo)) return static_cast<uint8_t>(h);
  return 255;
}

// Reads six characters from the offset without a bounds check, so callers must check the length
// first.
C3b ReadRgb(std::string_view text, size_t offset) {
  return {ReadPair(text[offset], text[offset + 1]), ReadPair(text[offset + 2], text[offset + 3]),
          ReadPair(text[offset + 4], text[offset + 5])};
}

}  // namespace

std::optional<C3b> Color3BPalette::Find(std::string_view key) const { return FindIn<Color3BPalette, C3b>(*this, key); }
bool Color3BPalette::Set(std::string_view key, C3b color) { return SetIn(*this, key, color); }
std::optional<C4b> Color4BPalette::Find(std::string_view key) const { return FindIn<Color4BPalette, C4b>(*this, key); }
bool Color4BPalette::Set(std::string_view key, C4b color) { return SetIn(*this, key, color); }

std::optional<C4b> FindPaletteColor(std::string_view key) {
  if (auto c = COLOR3B.Find(key)) return C4b{c->r, c->g, c->b, 255};
  return COLOR4B.Find(key);
}

std::string C3b2Str(C3b color) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(6, '0');
  const uint8_t parts[3] = {color.r, color.g, color.b};
  for (int i = 0; i < 3; ++i) {
    // High half first: 163, 53, 238 becomes "a335ee".
    out[i * 2] = kDigits[parts[i] >> 4];
    out[i * 2 + 1] = kDigits[parts[i] & 0xF];
  }
  return out;
}

std::string C3b2Str(C4b color) { return C3b2Str(color.rgb()); }

C3b Str2C3b(std::string_view text) {
  if (text.size() != 6) {
    DebugLog("Str2C3b");
    return COLOR3B.WHITE;
  }
  return ReadRgb(text, 0);
}

C3b Str2C3b(const char* text) {
  // A string_view must not be built from a null pointer, so null is caught here.
  if (text == nullptr) {
    DebugLog("Str2C3b");
    return COLOR3B.WHITE;
  }
  return Str2C3b(std::string_view(text));
}

C3b Str2C3bEx(std::string_view text) {
  if (text.size() != 8) {
    DebugLog("Str2C3bEx");
    return COLOR3B.WHITE;
  }
  // Offset 2 skips the alpha pair: "80ff7f00" gives 255, 127, 0.
  return ReadRgb(text, 2);
}

C3b Str2C3bEx(const char* text) {
  if (text == nullptr) {
    DebugLog("Str2C3bEx");
    return COLOR3B.WHITE;
  }
  return Str2C3bEx(std::string_view(text));
}

C3b UInt2C3b(uint32_t value) {
  // The whole value is compared, alpha included: 0xFFFF0000 gives the palette's RED (255, 40, 40
  // as shipped), but 0x80FF0000 falls through to plain 255, 0, 0.
  if (value == 0xFFFFFFFFu) return COLOR3B.WHITE;
  if (value == 0xFFFF0000u) return COLOR3B.RED;
  if (value == 0xFF00FF00u) return COLOR3B.GREEN;
  return {static_cast<uint8_t>((value >> 16) & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF),
          static_cast<uint8_t>(value & 0xFF)};
}

std::string BracketColor(std::string_view color, std::string_view text) {
  return FormatText("{wordcolor;%s;%s}", color, text);
}
