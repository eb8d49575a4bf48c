// ChatData's send rules: the inline tokens of the text being typed, their limits, the text's
// formatting for sending, the edit boxes' length rules and the channel rules.
#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_data.h"
#include "game/common/edit_text_rules.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/team_data.h"

namespace {

// Carries inline tokens from the edit box to the sent text. The Insert methods register a token
// such as "{face;05}", while the box shows only its display form, "/05". ExamineEditText drops
// registered tokens whose form is no longer found and checks the limits; FormattingMsg then turns
// display forms back into tokens. Both directions rely on DisplayForm and GetSplitData agreeing on
// the field order. The remaining rules cut over-long input and refuse channels, telling the player
// through Notice.
void Notice(const std::string& text) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
}

std::string ChatText(const char* key) { return Language::Instance ? Language::Instance->Text("Chat", key) : ""; }

// A token's display form, rebuilt from its fields; "" when the token lacks the fields.
std::string DisplayForm(int kind, const std::vector<std::string>& f) {
  // Field 0 is the tag. "{point;Town;10;20;3}" gives "Town(10,20)", leaving out the scene id; an
  // item token gives "[name]" from field 2, and "{face;05}" gives "/05".
  switch (kind) {
    case ChatTokenLists::kPoint: return f.size() < 4 ? "" : f[1] + "(" + f[2] + "," + f[3] + ")";
    case ChatTokenLists::kItem: return f.size() < 3 ? "" : "[" + f[2] + "]";
    default: return f.size() < 2 ? "" : "/" + f[1];
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every "/" followed by two digits for which `token_of` (given the two digits) names a token
// becomes that token; everything else stays.
template <class TokenOf>
std::string ReplaceFaces(const std::string& text, TokenOf token_of) {
  // Output is built apart from the input, so an inserted token is not scanned again. In "/123" the
  // code is "/12" and the 3 stays as text.
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '/' && i + 2 < text.size() && IsDigit(text[i + 1]) && IsDigit(text[i + 2])) {
      std::string token = token_of(text.substr(i + 1, 2));
      if (!token.empty()) {
        out += token;
        i += 3;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// Removes every occurrence of `part` from `text`; returns how many there were.
int CutAll(std::string& text, const std::string& part) {
  // The part must not be empty, or the search would find it at the same place forever;
  // ExamineListByEditText drops tokens with an empty display form before calling this.
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p)) {
    text.erase(p, part.size());
    ++n;
  }
  return n;
}

std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && IsAsciiSpace(s[a])) ++a;
  while (b > a && IsAsciiSpace(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

}  // namespace

void ChatData::InsertFaceTab(int face_id) {
  // The code is padded to two digits, so face 5 becomes "{face;05}"; CheckFaceAndItem skips
  // registered codes of any other length.
  input_tokens.face_tab.push_back("{face;" + FormatText("%02d", face_id) + "}");
}

void ChatData::InsertPointTab(const std::string& map_name, int point_x, int point_y, int scene_id) {
  input_tokens.point_tab.push_back("{point;" + map_name + ";" + std::to_string(point_x) + ";" + std::to_string(point_y) +
                                   ";" + std::to_string(scene_id) + "}");
}

void ChatData::InsertItemTab(const ItemRecord& item, bool /*is_bag*/) {
  const ItemConfigRecord* cfg = ItemData::Config(item.item_id);
  // An item without a config has no name or colour to show, so no token is registered.
  if (!cfg) return;
  // The item id, then its state in the order the item link's reader takes it; a field the item
  // record does not carry (flag) is 0.
  const int64_t params[] = {item.quality,    item.strengthen_level, item.durability,   item.durability_max.value_or(0),
                            item.num,        0,                     item.hand_pos,     item.expJadeValue,
                            item.star,       item.use_time,         item.smith_1,      item.smith_2,
                            item.smith_3,    item.smith_4,          item.smith_5,      item.lucky_value};
  std::string text = std::to_string(item.item_id);
  // The numbers are joined by ":" and not ";", so GetSplitData returns them as one field and the
  // name stays at field 2.
  for (int64_t v : params) text += ":" + std::to_string(v);
  input_tokens.item_tab.push_back("{i;" + cfg->color + ";" + cfg->name + ";" + text + "}");
}

// Drops the braces wherever they stand and splits the rest: "{face;05}" gives "face" and "05".
std::vector<std::string> ChatData::GetSplitData(std::string_view token) {
  std::string bare;
  bare.reserve(token.size());
  for (char c : token)
    if (c != '{' && c != '}') bare += c;
  return Split(bare, ";");
}

std::string ChatData::PosDisplayText(const std::string& map_name, int x, int y) {
  std::string t = Language::Instance ? Language::Instance->Format("Chat", "PosFormat", map_name, x, y) : "";
  // With no language table or an empty format the text falls back to the form "Town(10,20)".
  return t.empty() ? map_name + "(" + std::to_string(x) + "," + std::to_string(y) + ")" : t;
}

std::string ChatData::FormattingMsg(const ChatTokenLists& tokens, std::string_view msg, int content_type) {
  // Audio content goes out unchanged, with neither its braces nor its spaces touched.
  if (content_type == CHAT_CONTENT_TYPE::AUDIO) return std::string(msg);
  // No typed text can form a token: only the display forms below become tokens.
  std::string text(msg);
  std::replace(text.begin(), text.end(), '{', '(');
  std::replace(text.begin(), text.end(), '}', ')');
  // This has to come after the brace replacement, which would otherwise break the tokens inserted
  // here.
  return CheckFaceAndItem(tokens, Trim(text));
}

std::string ChatData::CheckFaceAndItem(const ChatTokenLists& tokens, std::string_view msg) {
  std::string text(msg);
  // Faces are handled before points and items, so the tokens put in by the later loops are not
  // searched for face codes.
  for (const std::string& token : tokens.face_tab) {
    const std::vector<std::string> f = GetSplitData(token);
    if (f.size() < 2 || f[1].size() != 2) continue;
    text = ReplaceFaces(text, [&](const std::string& digits) { return digits == f[1] ? token : std::string(); });
  }
  // Codes typed by hand have no registered token; 01 to 32 still become faces, while "/00" and
  // "/33" stay as typed. Faces already replaced hold no "/" and are not matched again.
  text = ReplaceFaces(text, [](const std::string& digits) {
    const int n = (digits[0] - '0') * 10 + (digits[1] - '0');
    return n >= 1 && n <= 32 ? "{face;" + digits + "}" : std::string();
  });
  for (const std::string& token : tokens.point_tab) {
    const std::string shown = DisplayForm(ChatTokenLists::kPoint, GetSplitData(token));
    if (!shown.empty()) ReplaceAll(text, shown, token);
  }
  for (const std::string& token : tokens.item_tab) {
    const std::vector<std::string> f = GetSplitData(token);
    if (f.size() < 3) continue;
    // The shortest bracketed texts are looked at in order; once one holds the item's name, every
    // bracketed occurrence of that name becomes the link.
    for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
      // In "[a[Sword]" the bracket at 0 pairs with the one at 8 and holds "a[Sword", which is no
      // match; the next bracket, at 2, holds "Sword" and is.
      const size_t close = text.find(']', open + 1);
      if (close == std::string::npos) break;
      if (std::string_view(text).substr(open + 1, close - open - 1) == f[2]) {
        ReplaceAll(text, "[" + f[2] + "]", token);
        break;
      }
    }
  }
  return text;
}

// Prunes the list to the tokens found in the text and returns how often their display forms occur.
// The caller's token list is changed even when only the count is wanted.
int ChatData::ExamineListByEditText(ChatTokenLists& tokens, std::string_view msg, int n) {
  std::vector<std::string>& list = tokens.ByKind(n);
  std::string work(msg);
  int count = 0;
  size_t start = 0;
  for (size_t i = 0; i < list.size();) {
    const std::string shown = DisplayForm(n, GetSplitData(list[i]));
    // Searched in the unchanged text from where the last found one ended.
    const size_t at = shown.empty() ? std::string_view::npos : msg.find(shown, start);
    if (at == std::string_view::npos) {
      // The next token slides into slot i, so i does not advance, and its search begins again at
      // the start of the text.
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      start = 0;
      continue;
    }
    start = at + shown.size();
    // Counting removes the forms from the working copy, so tokens that look alike are not counted
    // twice: for "/05 /05" with two such tokens, the first adds 2 and the second 0.
    count += CutAll(work, shown);
    ++i;
  }
  return count;
}

// With n at 0 the text is checked as it stands, against all the limits. Otherwise n is the kind of
// a token about to be added, and only that kind can fail.
bool ChatData::ExamineEditText(ChatTokenLists& tokens, std::string_view msg, int n) {
  struct Limit {
    int kind, max;
    const char* notice;
  };
  static constexpr Limit kLimits[] = {{ChatTokenLists::kPoint, CHAT_POS_MAX, "Language1"},
                                      {ChatTokenLists::kItem, CHAT_ITEM_MAX, "Language2"},
                                      {ChatTokenLists::kFace, CHAT_FACE_MAX, "Language3"}};
  // Makes room for the coming token: with a limit of 5 and 5 in the text, adding gives 6 and is
  // refused, while a check with n at 0 counts 5 and passes.
  const int extra = n > 0 ? 1 : 0;
  bool ok = true;
  // The loop does not stop at a failure, so all three lists are pruned and a text over several
  // limits shows a notice for each.
  for (const Limit& l : kLimits) {
    const int count = extra + ExamineListByEditText(tokens, msg, l.kind);
    if (count > l.max && (n == 0 || n == l.kind)) {
      Notice(ChatText(l.notice));
      ok = false;
    }
  }
  return ok;
}

void ChatData::ExamineEditTextNum(EditBox* edit, int num, const std::string& e_type) {
  if (!edit || e_type != "return") return;
  // A negative limit counts as 0; cast directly, it would become a huge size and cut nothing.
  EditTextResult r = ExamineTextNum(edit->getText(), static_cast<size_t>(std::max(num, 0)));
  if (!r.cut) return;
  edit->setText(r.text);
  Notice(ChatText("ContentToLong"));
}

void ChatData::ExamineEditNameNum(EditBox* edit, int num, const std::string& e_type) {
  if (!edit || e_type != "return") return;
  EditTextResult r = ExamineNameNum(edit->getText(), static_cast<size_t>(std::max(num, 0)));
  // Unlike the text rule above, the name is written back even when nothing was cut.
  edit->setText(r.text);
  if (r.cut) Notice(ChatText("ContentToLong"));
}

// The checks run in order of level, team, guild and cooldown; the first to fail shows its notice
// and ends the call. Without a ChatData instance the level and cooldown checks are skipped.
bool ChatData::ExamineChannelRule(int channel) {
  if (Instance) {
    const auto& limits = Instance->GetChatLevelLmt();
    auto it = limits.find(channel);
    // A channel with no entry has no level limit, and a level equal to the limit is enough.
    if (it != limits.end() && RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < it->second) {
      Notice(Language::Instance ? Language::Instance->Format("Chat", "LevelLimit", it->second) : "");
      return false;
    }
  }
  if (channel == CHANNEL_TYPE::TEAM && !(TeamData::Instance && TeamData::Instance->HasTeam())) {
    Notice(ChatText("NoTeam"));
    return false;
  }
  // With no role data at hand the player counts as having no guild.
  if (channel == CHANNEL_TYPE::GUILD && !(GameVoManager::Instance && !GameVoManager::Instance->GetMainRoleVo().guild_name.empty())) {
    Notice(ChatText("NoGuild"));
    return false;
  }
  if (Instance && Instance->GetCdTime(channel) > 0) {
    Notice(ChatText("ChannelCD"));
    return false;
  }
  return true;
}
