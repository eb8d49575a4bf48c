/*
 * Turns brace markup into a flat list of RichRun, fills a RichText node from it and wires clicks
 * on its links and buttons. Parse separates plain text from elements and hands each element body
 * to SplitFields and AddElement; ParseRichText numbers the runs so that, after formatting, a child
 * node leads back to its run. The link handler and the two lookups are shared globals that may be
 * unset: the lookups matter while text is parsed, the handler when a click arrives.
 * ReplaceRichTextColor rewrites the markup itself and has to find braces and escapes the way Parse
 * does.
 */
#include "runtime/ui/rich_text_util.h"

#include <charconv>

#include "base/log.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/rich_text_links.h"

std::string RichTextUtil::openViewType;

namespace {

constexpr int kMaxStars = 20;  // a bad table or message never makes thousands of images
constexpr Color3B kPointColor{0, 255, 0};
constexpr Color3B kRoleColor{30, 255, 0};
constexpr Color3B kButtonColor{255, 228, 173};
constexpr Size kChannelBadgeSize{44, 22};
constexpr Size kFaceSize{28, 28};

RichTextUtil::LinkHandler g_link_handler;
std::function<std::optional<Color3B>(std::string_view)> g_palette;
std::function<std::optional<std::pair<std::string, Color3B>>(int)> g_item_name;

// EscapeRichText, Parse, SplitFields and the recolouring share this test, so a change here changes
// what all of them read as markup.
bool IsEscapable(char c) { return c == '\\' || c == '{' || c == '}' || c == ';'; }

// Hex is tried before the palette, so a palette key that also reads as hex never reaches the
// lookup. Text that neither can read is logged and shown white, not in the fallback colour.
Color3B ColorOf(const std::string& text, Color3B fallback_for_empty) {
  if (text.empty()) return fallback_for_empty;
  if (auto c = ParseColor3B(text)) return *c;
  if (g_palette)
    if (auto c = g_palette(text)) return *c;
  DebugLog("RichTextUtil: unreadable colour ", text);
  return kWhite3B;
}

// Leading digits are enough, so "12ab" gives 12; an empty text, one that does not start with a
// number and one too large for an int give def.
int ToInt(const std::string& s, int def = 0) {
  int v = def;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() ? v : def;
}

// A field the markup left out reads as empty, so AddElement can ask for fields without checking
// the size first.
std::string FieldOr(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : std::string(); }

// Reads an element body (between the braces) into fields, undoing escapes.
std::vector<std::string> SplitFields(std::string_view body) {
  // Starting with one field means even an empty body yields one, which lets AddElement read the
  // front; "a;;b" gives a, an empty field and b.
  std::vector<std::string> out(1);
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    // Only an escapable character takes its backslash away; before anything else, or at the end of
    // the body, the backslash stays as text.
    if (c == '\\' && i + 1 < body.size() && IsEscapable(body[i + 1])) {
      out.back().push_back(body[++i]);
    } else if (c == ';') {
      out.emplace_back();
    } else {
      out.back().push_back(c);
    }
  }
  return out;
}

// Cuts the text at newlines and skips empty pieces: "a\n\nb" gives a, two NewLine runs and b.
void AddText(std::vector<RichRun>& runs, std::string text, Color3B color) {
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    std::string piece = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!piece.empty()) {
      // A piece joins the run before it only if that is untagged, opaque text of the same colour,
      // so an element's run keeps its tag and fields to itself.
      if (!runs.empty() && runs.back().kind == RichRun::Kind::Text && runs.back().tag.empty() &&
          runs.back().color == color && runs.back().opacity == 255)
        runs.back().text += piece;
      else
        runs.push_back({RichRun::Kind::Text, "", std::move(piece), color, 255, "", {}});
    }
    if (nl == std::string::npos) break;
    runs.push_back({RichRun::Kind::NewLine, "", "", color, 255, "", {}});
    start = nl + 1;
  }
}

// One element; false when the tag is unknown (the caller shows it as written).
bool AddElement(std::vector<RichRun>& runs, std::vector<std::string> f, Color3B def) {
  // Copied before the erase, which invalidates references into f. From there on f holds only the
  // fields after the tag, and index 0 is the first of them.
  const std::string tag = f.front();
  f.erase(f.begin());
  RichRun r;
  r.tag = tag;
  r.fields = f;
  r.color = def;
  auto text = [&](std::string t, Color3B c, uint8_t opacity = 255) {
    r.kind = RichRun::Kind::Text;
    r.text = std::move(t);
    r.color = c;
    r.opacity = opacity;
  };
  auto link = [&](std::string t, Color3B c) {
    r.kind = RichRun::Kind::Link;
    r.text = std::move(t);
    r.color = c;
  };
  auto image = [&](std::string path) {
    r.kind = RichRun::Kind::Image;
    r.image = std::move(path);
  };
  if (tag == "wordcolor") {
    text(FieldOr(f, 1), ColorOf(FieldOr(f, 0), def));
  } else if (tag == "color") {
    // The alpha becomes the run's opacity: 80ff0000 is red at opacity 128. An unreadable colour
    // gives opaque white, and the palette is not asked.
    auto c = ParseColor4B(FieldOr(f, 0));
    if (!c) DebugLog("RichTextUtil: unreadable colour ", FieldOr(f, 0));
    text(FieldOr(f, 1), c ? Color3B{c->r, c->g, c->b} : kWhite3B, c ? c->a : 255);
  } else if (tag == "newline") {
    r.kind = RichRun::Kind::NewLine;
  } else if (tag == "rolename") {
    link(FieldOr(f, 1), ColorOf(FieldOr(f, 0), kRoleColor));
  } else if (tag == "channel_img") {
    // The channel badge and the faces fill a line's height when they have no art.
    image("res/xui/chat/channel_" + FieldOr(f, 0) + ".png");
    DeclareStandInSize(r.image, kChannelBadgeSize);
  } else if (tag == "face") {
    image("res/xui/face/" + FieldOr(f, 0) + ".png");
    DeclareStandInSize(r.image, kFaceSize);
  } else if (tag == "point") {
    // The label uses the first three fields, so Town, 12 and 34 show as "Town(12,34)"; a further
    // field still travels in r.fields to the click handler.
    link(FieldOr(f, 0) + "(" + FieldOr(f, 1) + "," + FieldOr(f, 2) + ")", kPointColor);
  } else if (tag == "i" && f.size() >= 3 && FieldOr(f, 2).find(':') != std::string::npos) {
    // A chat item link: colour, name, then the item id and its fields joined with ':'.
    link("[" + FieldOr(f, 1) + "]", ColorOf(FieldOr(f, 0), def));
  } else if (tag == "i") {
    // The plain item form, reached when no third field holds a ':'; the branch above has to be
    // tested first because both share the tag. Without an answer from the lookup the id itself
    // shows, as "[123]".
    const int item_id = ToInt(FieldOr(f, 0));
    std::optional<std::pair<std::string, Color3B>> shown;
    if (g_item_name) shown = g_item_name(item_id);
    if (shown)
      link("[" + shown->first + "]", shown->second);
    else
      link("[" + FieldOr(f, 0) + "]", def);
  } else if (tag == "r") {
    link(FieldOr(f, 1), kRoleColor);
  } else if (tag == "btn") {
    link(FieldOr(f, 1), kButtonColor);
    // link has just set the kind to Link, so this must follow the call.
    r.kind = RichRun::Kind::Button;
  } else if (tag == "onlyLink" || tag == "taskLink") {
    link(FieldOr(f, 0), kPointColor);
  } else if (tag == "u") {
    // A word to touch, in the text's own colour.
    link(FieldOr(f, 0), def);
  } else if (tag == "commonImg") {
    image(FieldOr(f, 0));
  } else if (tag == "flag") {
    image("res/xui/chat/flag_" + FieldOr(f, 0) + ".png");
  } else if (tag == "star") {
    // A missing total falls back to the lit count: 3 alone gives three lit stars, 3 and 5 give
    // three lit and two unlit. Clamping total first keeps it from going below 0, which std::clamp
    // needs for the range of lit.
    const int total = std::clamp(ToInt(FieldOr(f, 1), ToInt(FieldOr(f, 0))), 0, kMaxStars);
    const int lit = std::clamp(ToInt(FieldOr(f, 0)), 0, total);
    for (int k = 0; k < total; ++k) {
      RichRun s = r;
      s.kind = RichRun::Kind::Image;
      s.image = k < lit ? "res/xui/common/star_1.png" : "res/xui/common/star_0.png";
      runs.push_back(std::move(s));
    }
    // The copies are already in runs, so r itself must not be added.
    return true;
  } else {
    return false;
  }
  // Returning true without a run makes the element vanish; false would make Parse show its source
  // text. Images and line breaks have no text and pass this test.
  if ((r.kind == RichRun::Kind::Text || r.kind == RichRun::Kind::Link || r.kind == RichRun::Kind::Button) &&
      r.text.empty())
    return true;  // an element with nothing to show
  runs.push_back(std::move(r));
  return true;
}

}  // namespace

namespace RichTextUtil {

std::string EscapeRichText(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (IsEscapable(c)) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

// Plain characters gather in one buffer until a known element or the end of the text flushes them,
// which keeps the runs in source order.
std::vector<RichRun> Parse(std::string_view s, Color3B def) {
  std::vector<RichRun> runs;
  std::string plain;
  auto flush = [&] {
    if (!plain.empty()) AddText(runs, std::move(plain), def);
    // The move leaves plain in an unspecified state; clearing makes it usable again.
    plain.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\\' && i + 1 < s.size() && IsEscapable(s[i + 1])) {
      plain.push_back(s[++i]);
      continue;
    }
    if (c != '{') {
      plain.push_back(c);
      continue;
    }
    // Find the closing brace, skipping escaped characters; a nested '{' means this one was
    // not an element.
    size_t j = i + 1;
    bool closed = false;
    for (; j < s.size(); ++j) {
      if (s[j] == '\\' && j + 1 < s.size() && IsEscapable(s[j + 1])) {
        ++j;
      } else if (s[j] == '{') {
        break;
      } else if (s[j] == '}') {
        closed = true;
        break;
      }
    }
    // Only the brace becomes text and scanning goes on right after it, so an element inside the
    // unclosed part still counts: "{a{newline}" gives the text "{a" and a line break.
    if (!closed) {
      plain.push_back(c);
      continue;
    }
    std::string_view body = s.substr(i + 1, j - i - 1);
    auto fields = SplitFields(body);
    std::vector<RichRun> el;
    if (AddElement(el, fields, def)) {
      // Flushing waits until the tag is known, so an unknown element stays in one piece with the
      // text around it.
      flush();
      for (auto& r : el) runs.push_back(std::move(r));
    } else {
      // Taken from the source and not from the fields, so escapes inside the braces show too.
      plain.append(s.substr(i, j - i + 1));
    }
    // This is the closing brace; the loop's increment steps past it.
    i = j;
  }
  flush();
  return runs;
}

namespace {

// An element body split at its unescaped semicolons, each field kept as written (escapes included).
std::vector<std::string> RawFields(std::string_view body) {
  // The fields are joined into markup again, so escapes have to survive; without its backslash an
  // escaped ';' would split the field on the next parse.
  std::vector<std::string> out(1);
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\\' && i + 1 < body.size() && IsEscapable(body[i + 1])) {
      out.back().push_back(body[i]);
      out.back().push_back(body[++i]);
    } else if (body[i] == ';') {
      out.emplace_back();
    } else {
      out.back().push_back(body[i]);
    }
  }
  return out;
}

}  // namespace

// With 808080, "a{color;80ff0000;b}" becomes "{wordcolor;808080;a}{color;ff808080;b}".
std::string ReplaceRichTextColor(std::string_view s, std::string_view rrggbb) {
  std::string out, plain;
  auto flush = [&] {
    if (plain.empty()) return;
    out += "{wordcolor;" + std::string(rrggbb) + ";" + plain + "}";
    plain.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\' && i + 1 < s.size() && IsEscapable(s[i + 1])) {
      plain.push_back(c);
      plain.push_back(s[++i]);
      continue;
    }
    // A newline stays outside the wrapping so that line breaks keep working.
    if (c == '\n') {
      flush();
      out.push_back(c);
      continue;
    }
    size_t j = i + 1;
    bool closed = false;
    if (c == '{')
      for (; j < s.size(); ++j) {
        if (s[j] == '\\' && j + 1 < s.size() && IsEscapable(s[j + 1])) ++j;
        else if (s[j] == '{') break;
        else if (s[j] == '}') {
          closed = true;
          break;
        }
      }
    if (!closed) {
      // Not an element: shown as written, an unmatched brace escaped so the wrapping holds.
      if (c == '{' || c == '}' || c == ';') plain.push_back('\\');
      plain.push_back(c);
      continue;
    }
    std::vector<std::string> f = RawFields(s.substr(i + 1, j - i - 1));
    const std::string& tag = f.front();
    // The tag is still at index 0 here, so the colour is field 1. For color the alpha is set to
    // ff, which makes translucent text opaque.
    if ((tag == "wordcolor" || tag == "rolename") && f.size() >= 2) f[1] = std::string(rrggbb);
    else if (tag == "color" && f.size() >= 2) f[1] = "ff" + std::string(rrggbb);
    flush();
    out.push_back('{');
    for (size_t k = 0; k < f.size(); ++k) out += (k ? ";" : "") + f[k];
    out.push_back('}');
    i = j;
  }
  flush();
  return out;
}

void ParseRichText(RichText* node, std::string_view text, float font_size, Color3B default_color) {
  // The null handler leaves on_link empty, so clicks fall through to the global handler.
  ParseRichText(node, text, font_size, default_color, nullptr);
}

void ParseRichText(RichText* node, std::string_view text, float font_size, Color3B default_color, LinkHandler on_link) {
  if (!node) return;
  // Text flows down from the node's top edge, which stays where the layout put it.
  const float top = node->getPositionY() + (1 - node->getAnchorPoint().y) * node->getContentSize().height;
  node->clearElements();
  auto runs = Parse(text, default_color);
  for (size_t k = 0; k < runs.size(); ++k) {
    const RichRun& r = runs[k];
    // Tags start at 1 and equal the run's index plus one; the loop over the children passes over a
    // tag outside that range.
    const int tag = static_cast<int>(k) + 1;
    switch (r.kind) {
      case RichRun::Kind::NewLine: node->pushBackElement(RichElement::MakeNewLine(tag)); break;
      case RichRun::Kind::Image: {
        // Inline images stand one line high, whatever size their art (or placeholder) has.
        const float side = LineHeight(font_size);
        node->pushBackElement(RichElement::MakeImage(tag, r.image, Size(side, side)));
        break;
      }
      default: node->pushBackElement(RichElement::MakeText(tag, r.color, r.opacity, r.text, font_size)); break;
    }
  }
  node->formatText();
  // A taller text has to lower the node to keep its top edge: at y 100 with anchor 0, a height
  // that grows from 40 to 60 moves y to 80.
  node->setPositionY(top - (1 - node->getAnchorPoint().y) * node->getContentSize().height);
  // Without a Director the text is laid out but takes no clicks.
  if (!Director::Instance) return;
  for (const auto& child : node->getChildren()) {
    const int tag = child->getTag();
    if (tag < 1 || static_cast<size_t>(tag) > runs.size()) continue;
    const RichRun& r = runs[static_cast<size_t>(tag) - 1];
    if (r.kind != RichRun::Kind::Link && r.kind != RichRun::Kind::Button) continue;
    Node* piece = child.get();
    EventListenerTouchOneByOne l;
    l.swallowTouches = true;
    l.onTouchBegan = [piece](Touch& t, TouchEvent&) { return piece->hitTest(t.getLocation()); };
    // The run is copied into the closure because runs ends with this call. The release must hit
    // the piece as well as the press, and g_link_handler is read at the click, so one installed
    // later still counts.
    l.onTouchEnded = [piece, r, on_link](Touch& t, TouchEvent&) {
      if (!piece->hitTest(t.getLocation())) return;
      if (on_link)
        on_link(r);
      else if (g_link_handler)
        g_link_handler(r);
      else
        DebugLog("RichTextUtil: link ", r.tag, " clicked with no handler");
    };
    Director::Instance->GetEventDispatcher().addTouchListener(std::move(l), piece);
  }
}

std::unique_ptr<RichText> CreateLinkText(std::string_view text, float font_size, Color3B color,
                                         std::function<void()> on_click) {
  auto rich = RichText::create();
  rich->setAnchorPoint({0, 0});
  // The text may be markup ("{u;选择鉴定符}"): its words show, all in the link's colour.
  std::string words;
  // Images and line breaks are dropped, and the remaining words join into one element whatever
  // colours the markup names.
  for (const RichRun& r : Parse(text, color))
    if (r.kind == RichRun::Kind::Text || r.kind == RichRun::Kind::Link || r.kind == RichRun::Kind::Button)
      words += r.text;
  rich->pushBackElement(RichElement::MakeText(1, color, 255, std::move(words), font_size));
  rich->formatText();
  if (Director::Instance && on_click) {
    // Returning the unique_ptr moves only the ownership, so this address stays the same for the
    // listener.
    RichText* self = rich.get();
    EventListenerTouchOneByOne l;
    l.swallowTouches = true;
    l.onTouchBegan = [self](Touch& t, TouchEvent&) { return self->hitTest(t.getLocation()); };
    l.onTouchEnded = [self, on_click](Touch& t, TouchEvent&) {
      if (self->hitTest(t.getLocation())) on_click();
    };
    Director::Instance->GetEventDispatcher().addTouchListener(std::move(l), self);
  }
  return rich;
}

void SetLinkHandler(LinkHandler handler) { g_link_handler = std::move(handler); }
void SetPaletteLookup(std::function<std::optional<Color3B>(std::string_view)> lookup) { g_palette = std::move(lookup); }
void SetItemNameLookup(std::function<std::optional<std::pair<std::string, Color3B>>(int)> lookup) {
  g_item_name = std::move(lookup);
}

}  // namespace RichTextUtil
