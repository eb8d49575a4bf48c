// The game server's points exchange for equipment (role_jifen_equipment.h): the announcement
// list and the exchange of a row of the shipped table.
#include <cstdio>

#include "frame.h"
#include "game_server.h"
#include "game_server_session.h"
#include "protocol/explore_msg.h"
#include "protocol/jifen_equipment_msg.h"
#include "runtime/models/obj_attr.h"

// The table is read on the first call and kept in world_, so the row pointer JiFenRequest takes
// from it stays good for the whole request.
const std::vector<RoleJiFenEquipment::Row>& GameServer::JiFenRows() {
  if (!world_.jifen_rows) world_.jifen_rows = RoleJiFenEquipment::ReadTable(world_.assets_dir);
  return *world_.jifen_rows;
}

bool GameServer::JiFenRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name == "CSGetFullScaleAnnouncementInfReq") {
    SCFullScaleInfo list;
    list.info_list = RoleJiFenEquipment::Read(scenario_.jifen ? &*scenario_.jifen : nullptr);
    s->Send(Frame(list));
    return true;
  }
  // A type_index of zero or less returns false, leaving the request unclaimed; a refusal further
  // down still returns true.
  if (name != "CSIntegralExchangeBagReq" || f.value("type_index", 0) <= 0) return false;
  const int group = f.value("type_index", 0);
  const int id = f.value("index_id", 0);
  const RoleJiFenEquipment::Row* row = RoleJiFenEquipment::Find(JiFenRows(), group, id);
  const int64_t held = HuntPoints(s->role_id);
  // The null test must come first, since the score test reads the row. Holding exactly needScore
  // is enough.
  if (!row || held < row->needScore) {
    std::fprintf(stderr, "devserver: CSIntegralExchangeBagReq {%d, %d} logged, not answered\n", group, id);
    return true;
  }
  // Holding 500 against a needScore of 300 leaves 200; the test above keeps this from going below
  // zero.
  const int64_t points = held - row->needScore;
  // The attribute takes the new total, not the difference.
  ChangeRoleAttrs(s->role_id, {{static_cast<int>(OBJ_ATTR::ACTOR_AUTH_SCORE), points}}, {});
  if (row->consume_id > 0)
    for (auto& out : ItemsOf(s->role_id).TakeOne(row->consume_id)) s->Send(std::move(out));
  // A row whose award_count is zero or less still gives one piece.
  for (auto& out : ItemsOf(s->role_id).AddItem(row->award_id, row->award_count > 0 ? row->award_count : 1, row->award_bind))
    s->Send(std::move(out));
  SCFlushXunbaoJiFen jifen;
  jifen.xunbao_jifen = points;
  s->Send(Frame(jifen));
  SCAddAllServerInfo line;
  line.info = RoleJiFenEquipment::Announcement(s->role_name, row->award_id);
  s->Send(Frame(line));
  return true;
}
