/*
 * Flattens the TreasureIntegral table into exchange rows, looks rows up and builds announcement
 * lines in the client's brace markup. Nothing is kept between calls: the caller owns the vector
 * ReadTable returns. Find gives a pointer into that vector, so the vector must outlive the pointer
 * and must not be changed while it is in use.
 */
#include "role_jifen_equipment.h"

#include <cstdio>
#include <stdexcept>

#include "base/fields.h"
#include "server_table.h"

namespace {

struct TableEntry {
  int32_t id = 0;
  int32_t count = 0;
  int32_t bind = 0;
  FIELDS(id, count, bind)
};
struct TableRow {
  int32_t id = 0;
  int32_t needScore = 0;
  std::vector<TableEntry> consume;
  std::vector<TableEntry> award;
  FIELDS(id, needScore, consume, award)
};
struct TableGroup {
  int32_t type = 0;
  std::vector<TableRow> ExChangeData;
  FIELDS(type, ExChangeData)
};

// Puts a backslash before each character that shapes the markup, so "a;b" becomes "a\;b". The
// backslash is escaped too, or a name ending in one would cancel the closing brace that follows
// it.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '{' || c == '}' || c == ';') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

std::vector<RoleJiFenEquipment::Row> RoleJiFenEquipment::ReadTable(const std::string& assets_dir) {
  std::vector<TableGroup> groups;
  devserver::ReadServerTable(assets_dir, "ActorEvent/TreasureIntegralCfg", "TreasureIntegral", groups);
  std::vector<Row> rows;
  for (size_t g = 0; g < groups.size(); ++g)
    for (const TableRow& r : groups[g].ExChangeData) {
      Row row;
      // The group number is the group's place in the list, from 1, not its type.
      row.group = static_cast<int32_t>(g + 1);
      row.id = r.id;
      row.needScore = r.needScore;
      // Only the first consume and the first award entry count.
      row.consume_id = r.consume.empty() ? 0 : r.consume.front().id;
      if (!r.award.empty()) {
        row.award_id = r.award.front().id;
        row.award_count = r.award.front().count;
        row.award_bind = r.award.front().bind;
      }
      rows.push_back(row);
    }
  return rows;
}

std::vector<std::string> RoleJiFenEquipment::Read(const nlohmann::json* section) {
  // A list that is present but empty stays empty; only a missing one gets these lines.
  if (!section || !section->contains("announcements"))
    return {"{wordcolor;1cf21c;逍遥子}用积分兑换了{wordcolor;ffe4ad;一件武器}",
            "{wordcolor;1cf21c;侠客}兑换了材料，{onlyLink;点此前往;OpenView,Explore}",
            // A name the server put in as it stands: it must show as words, never as a button.
            "{btn;1;点此领奖;0;0}兑换了{wordcolor;ffe4ad;一件衣服}"};
  const nlohmann::json& list = (*section)["announcements"];
  if (!list.is_array()) throw std::runtime_error("jifen.announcements: not a list");
  std::vector<std::string> out;
  for (const auto& line : list) {
    if (!line.is_string()) throw std::runtime_error("jifen.announcements: a line is not text");
    out.push_back(line.get<std::string>());
  }
  return out;
}

const RoleJiFenEquipment::Row* RoleJiFenEquipment::Find(const std::vector<Row>& rows, int group, int id) {
  for (const Row& r : rows)
    if (r.group == group && r.id == id) return &r;
  return nullptr;
}

std::string RoleJiFenEquipment::Announcement(const std::string& role_name, int award_id) {
  return "{wordcolor;1cf21c;" + Escape(role_name) + "}用积分兑换了{i;" + std::to_string(award_id) + "}";
}
