/*
 * Builds the texts and picks the images of the server list's cells, rows and buttons. Cell and
 * group labels pass their numbers through one shift rule, while button labels show the raw number.
 * Both kinds of group row end in the same formatter, which picks zone numbering or a plain range
 * from the kit's arguments. The functions keep no state: what they show comes from their arguments
 * and the language table.
 */
#include "game/login/server_list_item.h"

#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"

namespace {

// A key id as a label shows it: less the offset below 1500, and 1501 to 1999 less 1500.
int ShiftNumber(int n, int offset) {
  // With offset 100, 250 shows as 150, while 100 and 80 stay as they are. 1503 shows as 3; 1500,
  // 2000 and above are unchanged. A number reduced by the offset is below 1500, so the second rule
  // cannot hit it too.
  if (offset >= 1500) offset = 0;
  if (n < 1500 && n > offset) n -= offset;
  if (n > 1500 && n < 2000) n -= 1500;
  return n;
}

std::string Range(int min, int max, const std::string& fu) {
  return min == max ? Str(min, fu) : Str(min, "-", max, fu);
}

// GetTxtStr: the zone form when the kit names zones and a group size, else the plain range.
// `head` goes before the plain range (the accordion's tGroupNameHead), never before a zone.
std::string GroupText(const ServerGroup& group, int offset, const ServerListSdkArgs& sdk, const std::string& head) {
  // back() and front() below need at least one server.
  if (group.empty()) return {};
  std::string fu = LoginFuText();
  // The group is expected in descending key_id order: the last entry gives the low end of the
  // range and the first the high end.
  int min = ShiftNumber(group.back()->key_id, offset);
  int max = ShiftNumber(group.front()->key_id, offset);
  // A group size of 0 or less cannot number zones; it reads as no size.
  if (sdk.group_names && sdk.login_server_group && *sdk.login_server_group > 0) {
    int size = *sdk.login_server_group;
    // The low end alone picks the zone. With size 10, a group of 11 to 20 gives zone 11 / 10 + 1 =
    // 2, first 1 and last 10.
    int zone = min / size + 1;
    // Adding size before the second % keeps the remainder from going negative: a number of 0 with
    // size 10 gives 10, not 0.
    int first = ((min - 1) % size + size) % size + 1;
    int last = ((max - 1) % size + size) % size + 1;
    auto it = sdk.group_names->find(zone);
    if (it != sdk.group_names->end() && !it->second.empty())
      return min == max ? Str(it->second, first, fu) : Str(it->second, first, "-", last, fu);
    // A zone with no name, or an empty one, falls back to the plain range, and `head` is left out
    // here.
    return Range(min, max, fu);
  }
  return head + Range(min, max, fu);
}

}  // namespace

std::string LoginFuText() {
  return Language::Instance ? Language::Instance->Text("Login", "Fu", "服") : "服";
}

int ShownServerNumber(const ServerRecord& record, int64_t server_offset) {
  return ShiftNumber(record.show_server_id.value_or(record.id), EffectiveServerOffset(server_offset));
}

std::string ServerCellLabel(const ServerRecord& record, const ServerListSdkArgs& sdk,
                            int64_t server_offset) {
  int n = ShownServerNumber(record, server_offset);
  // 2000 passes through the shift unchanged, so a cell with that number shows its name alone.
  if (n == 2000) return record.name;
  if (sdk.accordion && sdk.accordion->nIsHideServerId == 1) return record.name;
  return Str(n, LoginFuText(), "-", record.name);
}

// Skips the shift wholly, so a server numbered 1501 reads 1501 here but 1 in its grid cell.
std::string ServerButtonLabel(const ServerRecord& record, const ServerListSdkArgs& sdk) {
  if (sdk.accordion && sdk.accordion->nIsHideServerId == 1) return record.name;
  return Str(record.show_server_id.value_or(record.id), LoginFuText(), "-", record.name);
}

std::string ServerGroupRowLabel(const ServerGroup& group, const ServerListSdkArgs& sdk,
                                int64_t server_offset) {
  if (group.empty()) return {};
  // The first server's id, not its key_id, decides for the whole group.
  if (group.front()->id >= 2000)
    return Language::Instance ? Language::Instance->Text("Common", "TestServer") : std::string();
  return GroupText(group, EffectiveServerOffset(server_offset), sdk, "");
}

std::string AccordionGroupLabel(const ServerGroup& group, int row_index, const ServerListSdkArgs& sdk) {
  // nStartIndex goes in without EffectiveServerOffset; ShiftNumber itself turns 1500 and above
  // into 0.
  int offset = sdk.accordion ? sdk.accordion->nStartIndex : 0;
  std::string head;
  if (sdk.accordion) {
    auto it = sdk.accordion->tGroupNameHead.find(row_index);
    if (it != sdk.accordion->tGroupNameHead.end()) head = it->second;
  }
  return GroupText(group, offset, sdk, head);
}

std::string AccordionTopRowLabel(int row_index, const ServerListSdkArgs& sdk) {
  if (sdk.accordion) {
    auto it = sdk.accordion->tGroupName.find(row_index);
    if (it != sdk.accordion->tGroupName.end()) return it->second;
  }
  return "未知区";
}

bool AccordionTopRowMarked(int row_index) { return row_index == 2; }

std::string ServerCellBgImage(bool selected) { return ResPath::GetFLogin(selected ? "img_006" : "img_007"); }
std::string ServerRowBgImage(bool selected) { return ResPath::GetFLogin(selected ? "img_009" : "img_010"); }
