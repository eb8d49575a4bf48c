#include "app/dev_gallery_figures.h"

#include <algorithm>

#include <set>

#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"

namespace {

constexpr size_t kMaxNotes = 4;
// A text counts as covered when this share of its glyphs' box lies under what another node
// draws after it, as outside when this many points of it stand beyond the window or the screen.
constexpr float kCoveredShare = 0.2f;
constexpr float kOutsideSlack = 2;
// A filled panel at this opacity or more hides what it is drawn over; a fainter one dims it (a
// locked group's shade) and leaves it readable.
constexpr uint8_t kHidingAlpha = 128;
// A page's background over this share of a text hides the text wholly (the page hides the part
// of the window under it): the text is not on the picture.
constexpr float kHiddenShare = 0.95f;
// Where a figure's feet stand in its area, from the bottom (and its shadow just under them).
constexpr float kFigureFeet = 0.4f;

float Area(const Rect& r) { return r.empty() ? 0 : r.size.width * r.size.height; }

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.minX() >= outer.minX() - kOutsideSlack && inner.minY() >= outer.minY() - kOutsideSlack &&
         inner.maxX() <= outer.maxX() + kOutsideSlack && inner.maxY() <= outer.maxY() + kOutsideSlack;
}

bool IsFigure(StandIn kind) {
  return kind == StandIn::MainRoleFigure || kind == StandIn::RoleFigure || kind == StandIn::NpcFigure ||
         kind == StandIn::MonsterFigure;
}

// The screen area a command paints, within its clip. A figure without art stands on the middle
// of its area (its feet on the tile's centre): it paints the upper part only.
Rect Painted(const DrawCommand& c) {
  Rect local = c.local;
  if (c.kind == DrawCommand::Kind::Image && c.texture && c.texture->placeholder &&
      IsFigure(ChooseStandIn(c.node, c.texture->path))) {
    local.origin.y += local.size.height * kFigureFeet;
    local.size.height *= 1 - kFigureFeet;
  }
  const AffineTransform at = c.xf.concat(AffineTransform{1, 0, 0, 1, local.origin.x, local.origin.y});
  Rect r = at.boundsOf(local.size);
  if (c.clipped) r = r.intersection(c.clip);
  return r;
}

// The box of a label's glyphs on the screen: its lines, placed in its box as the backends place them.
Rect GlyphBox(const DrawCommand& c, const Label& label) {
  const Size box = label.getContentSize();
  const float tw = std::min(label.getTextWidth(), std::max(box.width, label.getTextWidth()));
  const float th = LineHeight(label.getStyle().font_size) * static_cast<float>(label.getLineCount());
  const TextStyle& s = label.getStyle();
  const float x = s.h_align == TextHAlign::Left ? 0 : s.h_align == TextHAlign::Right ? box.width - tw : (box.width - tw) / 2;
  const float y = s.v_align == TextVAlign::Top ? box.height - th : s.v_align == TextVAlign::Bottom ? 0 : (box.height - th) / 2;
  return c.xf.boundsOf(Rect(x, y, tw, th));
}

// Whether the command hides what lies under it: a text, a filled panel, an image or a stand-in
// that fills its area. Outlines (frames, effect frames) and faint fills do not.
bool Hides(const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::Text: return c.color.a >= kHidingAlpha;
    case DrawCommand::Kind::Rect: return c.color.a >= kHidingAlpha && c.local.size.height > 1 && c.local.size.width > 1;
    case DrawCommand::Kind::Image: {
      if (c.color.a < kHidingAlpha) return false;
      const Texture* t = c.texture;
      if (t && !t->placeholder && !t->rgba.empty()) return true;
      const StandIn kind = ChooseStandIn(c.node, t ? std::string_view(t->path) : std::string_view());
      if (kind == StandIn::Frame || kind == StandIn::EffectFrame || kind == StandIn::Veil || kind == StandIn::Symbol ||
          kind == StandIn::Face)
        return false;
      // Drawn as its outline (platform/scene/stand_in.h).
      return !((kind == StandIn::Panel || kind == StandIn::Unknown || kind == StandIn::Cell) && StandsOverContent(c.node));
    }
    default: return false;
  }
}

// A widget's face (a button, a tab, a cell, an icon) over a text covers it; only a page's
// background (a panel or a filled layout) over all of it hides it.
bool IsWidgetFace(const DrawCommand& c) {
  if (c.kind != DrawCommand::Kind::Image) return false;
  const Texture* t = c.texture;
  const StandIn kind = ChooseStandIn(c.node, t ? std::string_view(t->path) : std::string_view());
  return kind != StandIn::Panel && kind != StandIn::Unknown;
}

// Whether the scrolling view that clips a node has been scrolled on from its start (a chat list
// jumped to its newest line): the rows it cuts at the top or the left are rows scrolled by.
bool ScrolledOn(const Node* node) {
  for (const Node* n = node ? node->getParent() : nullptr; n; n = n->getParent()) {
    const auto* sv = dynamic_cast<const ScrollView*>(n);
    if (!sv) continue;
    const Vec2 at = sv->getInnerContainerPosition();
    const Size inner = sv->getInnerContainerSize();
    return at.y + inner.height > sv->getContentSize().height + 1 || at.x < -1;
  }
  return false;
}

bool Within(const Node* node, const Node* ancestor) {
  for (const Node* n = node; n; n = n->getParent())
    if (n == ancestor) return true;
  return false;
}

std::string Short(std::string_view text) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < text.size() && chars < 16; ++i) {
    const char ch = text[i];
    out.push_back(ch == '\n' ? ' ' : ch);
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++chars;
  }
  // Complete the last character.
  for (size_t i = out.size(); i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++i)
    out.push_back(text[i]);
  return out;
}

std::string NameOf(const DrawCommand& c) {
  if (c.kind == DrawCommand::Kind::Text) return "\"" + Short(c.text) + "\"";
  if (c.node && !c.node->getName().empty()) return c.node->getName();
  if (!c.text.empty()) return std::string(c.text);
  return c.kind == DrawCommand::Kind::Rect ? "a filled panel" : "an image";
}


// Whether a line the label's wrapping made starts with a closing mark (a lone "。" under the
// line it ends).
bool WrapsBeforeAMark(const Label& label) {
  const std::string& text = label.getString();
  const std::string_view shown = label.getShownString();
  if (shown.size() == text.size()) return false;
  size_t i = 0;
  for (size_t j = 0; j < shown.size() && i < text.size(); ++j) {
    if (shown[j] == '\n' && text[i] != '\n') {
      size_t n = 1;
      while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      if (IsClosingPunctuation(std::string_view(text).substr(i, n))) return true;
      continue;
    }
    ++i;
  }
  return false;
}

// Whether a rich text's piece starts a line below its first with a closing mark.
bool StartsALineWithAMark(const RichText& rich, const Label& piece) {
  if (piece.getPositionX() > 0.5f) return false;
  float top = piece.getPositionY();
  for (const auto& c : rich.getChildren())
    if (c) top = std::max(top, c->getPositionY());
  if (piece.getPositionY() >= top - 0.5f) return false;
  const std::string& text = piece.getString();
  size_t n = text.empty() ? 0 : 1;
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return n > 0 && IsClosingPunctuation(std::string_view(text).substr(0, n));
}

// A control the player taps: a button or a tab's toggle that answers touches.
bool IsControl(const DrawCommand& c) {
  if (c.kind != DrawCommand::Kind::Image) return false;
  const auto* b = dynamic_cast<const Button*>(c.node);
  return b && b->isTouchEnabled() && b->getContentSize().width > 1 && b->getContentSize().height > 1;
}

}  // namespace

GalleryFigures MeasureGalleryFigures(const DrawList& list, Rect window, Rect screen) {
  GalleryFigures f;
  const std::vector<DrawCommand>& cmds = list.commands;
  auto note = [&](std::string text) {
    if (f.notes.size() < kMaxNotes) f.notes.push_back(std::move(text));
  };
  // What lies over the text of command i shown at `shown`: the first node drawn after it that
  // covers enough of it. A page's opaque background over all of it hides it as a page hides the
  // part under it: not on the picture (`hidden`).
  struct Over {
    const DrawCommand* by = nullptr;
    bool hidden = false;
  };
  // `words`: the words of a stand-in, which any opaque node laid over all of them hides (a tab
  // row over the frame's title banner: the banner is not on the picture).
  auto over_text = [&](size_t i, const Rect& shown, bool words = false) {
    Over result;
    const DrawCommand& c = cmds[i];
    for (size_t j = i + 1; j < cmds.size() && !result.hidden; ++j) {
      const DrawCommand& o = cmds[j];
      if (o.node == c.node || !Hides(o)) continue;
      // What the node itself holds (an underline, a child) belongs to it.
      if (Within(o.node, c.node)) continue;
      const auto* other = o.kind == DrawCommand::Kind::Text ? dynamic_cast<const Label*>(o.node) : nullptr;
      Rect over = (other ? GlyphBox(o, *other) : Painted(o)).intersection(shown);
      if (o.kind == DrawCommand::Kind::Text && o.clipped) over = over.intersection(o.clip);
      if (Area(over) < Area(shown) * kCoveredShare) continue;
      if (o.kind != DrawCommand::Kind::Text && (words || !IsWidgetFace(o)) && Area(over) >= Area(shown) * kHiddenShare)
        result.hidden = true;
      if (!result.by) result.by = &o;
    }
    return result;
  };
  std::string scratch;
  std::set<const RichText*> rich_seen;
  for (size_t i = 0; i < cmds.size(); ++i) {
    const DrawCommand& c = cmds[i];
    if (c.color.a == 0) continue;
    // The words a stand-in carries (a title banner's, a tab's face) are texts of the window too:
    // another node drawn over them covers them.
    if (c.kind == DrawCommand::Kind::Image && c.texture && c.texture->placeholder) {
      const StandIn kind = ChooseStandIn(c.node, c.texture->path);
      // A sign (an arrow, a plus) is a mark, not words.
      if (kind == StandIn::Symbol) continue;
      const std::string_view words = StandInWords(kind, c.node, c.texture, c.caption, scratch);
      if (words.empty()) continue;
      const Rect area = StandInArea(c.node, c.texture, c.local);
      const StandInWordsFit fit = FitStandInWords(area.size, words, StandInWordsLarge(kind, c.texture->path));
      if (fit.font_size <= 0) continue;
      const AffineTransform at = c.xf.concat(AffineTransform{1, 0, 0, 1, area.origin.x, area.origin.y});
      Rect shown = at.boundsOf(fit.box);
      if (c.clipped) shown = shown.intersection(c.clip);
      if (shown.empty()) continue;
      const Over over = over_text(i, shown, true);
      if (over.hidden) continue;
      ++f.texts;
      // A tab's or a button's words beyond the window's frame (a side rail hanging off it).
      if (!Inside(shown, screen) || !Inside(shown, window)) {
        ++f.outside;
        note("outside: \"" + Short(words) + "\"");
      }
      if (over.by) {
        ++f.covered;
        note("covered: \"" + Short(words) + "\" by " + NameOf(*over.by));
      }
      continue;
    }
    if (c.kind != DrawCommand::Kind::Text || c.text.empty()) continue;
    const auto* label = dynamic_cast<const Label*>(c.node);
    if (!label) continue;
    const Rect glyphs = GlyphBox(c, *label);
    const Rect shown = c.clipped ? glyphs.intersection(c.clip) : glyphs;
    // A text its clipping view hides wholly (a list row scrolled away) is not on the picture.
    if (shown.empty()) continue;
    const Over over = over_text(i, shown);
    if (over.hidden) continue;
    ++f.texts;
    const size_t capacity = label->getLineCapacity();
    const auto* rich = dynamic_cast<const RichText*>(label->getParent());
    if (capacity > 0 && label->getLineCount() > capacity) {
      ++f.wrapped;
      note("wrapped: \"" + Short(label->getString()) + "\"");
    } else if (WrapsBeforeAMark(*label) || (rich && StartsALineWithAMark(*rich, *label))) {
      ++f.wrapped;
      note("wrapped before a mark: \"" + Short(label->getString()) + "\"");
    } else if (rich && rich->getBoxHeight() > 0 && rich_seen.insert(rich).second) {
      // A layout's rich text with more lines than its box holds prints them over what is below.
      const float line = LineHeight(label->getStyle().font_size);
      // The lines its box is nearest to holding (a 48 box holds two lines of 25).
      const size_t holds = std::max<size_t>(1, static_cast<size_t>(rich->getBoxHeight() / line + 0.5f));
      if (rich->getLineCount() > holds) {
        ++f.wrapped;
        note("wrapped: \"" + Short(label->getString()) + "\" (rich text)");
      }
    }
    // A list shows its rows from its top (or its left): a row its view cuts at the top or the left
    // starts before the view, one cut at the bottom or the right goes on where it scrolls.
    const bool cut_before =
        c.clipped && (glyphs.maxY() > c.clip.maxY() + kOutsideSlack || glyphs.minX() < c.clip.minX() - kOutsideSlack) &&
        !ScrolledOn(c.node);
    if (!Inside(glyphs, screen) || !Inside(glyphs, window) || cut_before) {
      ++f.outside;
      note("outside: \"" + Short(label->getString()) + "\"");
    }
    if (over.by) {
      ++f.covered;
      note("covered: \"" + Short(label->getString()) + "\" by " + NameOf(*over.by));
    }
  }
  // A control that another control or an opaque picture drawn after it covers takes no taps
  // there (a tab rail over the frame's close button).
  std::set<const Node*> controls_seen;
  for (size_t i = 0; i < cmds.size(); ++i) {
    const DrawCommand& c = cmds[i];
    if (c.color.a == 0 || !IsControl(c) || !controls_seen.insert(c.node).second) continue;
    const Rect box = Painted(c);
    if (Area(box) <= 0) continue;
    for (size_t j = i + 1; j < cmds.size(); ++j) {
      const DrawCommand& o = cmds[j];
      if (!IsControl(o) || Within(o.node, c.node) || Within(c.node, o.node)) continue;
      if (Area(Painted(o).intersection(box)) < Area(box) * kCoveredShare) continue;
      ++f.covered;
      note("covered: " + NameOf(c) + " by " + NameOf(o));
      break;
    }
  }
  return f;
}
