#pragma once
// The devserver's points exchange for equipment, scripted, with no game rules beyond the
// table's price: the server-wide announcement list and the exchange rows read from the shipped
// TreasureIntegral table. The scenario's section
//
// "jifen": {"announcements": ["{wordcolor;1cf21c;逍遥子}兑换了...", ...]}
//
// gives the list every role is sent when it asks (absent: the development lines below, one with
// a link element and one with a crafted player name). CSIntegralExchangeBagReq with a group
// (type_index) exchanges row index_id: the hunt points lowered by the row's needScore, the
// handed-in item taken (groups 1 - 4) and the award given through the bag messages,
// SCFlushXunbaoJiFen with the new points, and one more announcement line naming the role. A row
// the table lacks, or points below the price, is logged and left unanswered.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleJiFenEquipment {
  struct Row {
    int32_t group = 0;
    int32_t id = 0;
    int32_t needScore = 0;
    int32_t consume_id = 0;  // 0: nothing handed in
    int32_t award_id = 0;
    int32_t award_count = 0;
    int32_t award_bind = 0;
  };
  // The shipped table's rows (empty when it cannot be read: logged).
  static std::vector<Row> ReadTable(const std::string& assets_dir);
  // The section's announcements, or the development lines; throws naming what does not fit.
  static std::vector<std::string> Read(const nlohmann::json* section);
  static const Row* Find(const std::vector<Row>& rows, int group, int id);
  // The announcement of an exchange by `role_name` (escaped: it shows as text).
  static std::string Announcement(const std::string& role_name, int award_id);
};
