/*
 * Puts the global state a tournament needs in place, and builds the bracket messages to feed it.
 * The constructor publishes the stage, the tables, the zone and the role's id, then sets the
 * clock; the destructor withdraws the stage and the shop table and moves the zone to UTC+8.
 * Players makes a list, Won marks results in it, Bracket wraps it in a message, and Slot reads the
 * model's bracket.
 */
#include "tournament_host.h"

#include "runtime/time_service.h"

TournamentHost::TournamentHost() {
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  Cross1V1EliminateTable t;
  t.maxRound = 5;
  t.openTime = {20, 0};
  t.closeTime = {20, 30};
  t.readyTime = 1;
  // Indexed by matches won, 0 to 5: no win gives 1000 and five wins give 6000.
  for (int won = 0; won <= 5; ++won) {
    AwardEntry e;
    e.type = tagAwardType::qatMoney;
    e.count = 1000 * (won + 1);
    t.AwardList.push_back({e});
  }
  Cross1V1EliminateConfig = std::make_shared<const Cross1V1EliminateTable>(t);
  std::vector<WuDaoHuiShopRow> shop(4);
  shop[0] = {1, 1, 5, {}, {}};
  shop[1] = {2, -1, 2, {}, {}};
  shop[2] = {3, -1, 0, {}, {}};
  shop[3] = {4, 7, 3, {}, {}};
  WuDaoHuiShopConfig = std::make_shared<const std::vector<WuDaoHuiShopRow>>(shop);
  TimeService::Instance->SetServerZoneOffset(kZone);
  SetAttr(OBJ_ATTR::ENTITY_ID, kMe);
  // Comes after the zone offset, because the wall-clock time is converted in the server's zone.
  SetClock(3, 12, 0);
}

TournamentHost::~TournamentHost() {
  // The overlay goes with the stage; the controller's handle to it reads empty after.
  HandleRenderUnit = nullptr;
  stage_.reset();
  WuDaoHuiShopConfig.reset();
  TimeService::Instance->SetServerZoneOffset(8 * 3600);
}

void TournamentHost::SetClock(int weekday, int hour, int minute) {
  // Wednesday (3) gives 4 + 3, the 7th; Sunday (0) would land on the 4th, before that Monday, so
  // it takes the 11th.
  const int day = weekday == 0 ? 11 : 4 + weekday;
  const auto t = TimeService::Instance->ServerUnixTime({2026, 1, day, hour, minute, 0});
  TimeService::Instance->SyncServerTime(*t);
}

std::vector<MsgMartialConventionPlayer> TournamentHost::Players(int count) {
  std::vector<MsgMartialConventionPlayer> list;
  for (int i = 1; i <= count; ++i) {
    MsgMartialConventionPlayer p;
    p.id = 1000 + i;
    p.name = "P" + std::to_string(i);
    p.serverId = 1 + (i - 1) % 4;
    p.index = i;
    list.push_back(std::move(p));
  }
  return list;
}

void TournamentHost::Won(std::vector<MsgMartialConventionPlayer>& list, int slot, int won, bool over) {
  list[static_cast<size_t>(slot - 1)].round = won;
  list[static_cast<size_t>(slot - 1)].isGameOver = over ? 1 : 0;
}

SCMartialConventionData TournamentHost::Bracket(int round, std::vector<MsgMartialConventionPlayer> list) {
  SCMartialConventionData msg;
  msg.round = round;
  msg.mcData = std::move(list);
  return msg;
}

const MartialConventionSlot& TournamentHost::Slot(int column, int slot) {
  return (*model().GetMartialConventionData())[static_cast<size_t>(column - 1)][static_cast<size_t>(slot - 1)];
}
