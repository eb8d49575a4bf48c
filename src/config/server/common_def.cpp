/*
 * Keeps the client's built-in copy of the shared constants beside the table the server exports,
 * and answers small questions from them. BuiltCommonDef puts the compiled values into the table's
 * own form, so that CommonDefDifferences can compare the two member by member. The load handler
 * registered at the end logs each difference and then publishes the table in CommonDef; a
 * difference does not stop the load. The remaining functions convert levels and money, or sort an
 * operation result first into a kind of reaction and from that into an effect.
 */
#include "config/server/common_def.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<CommonDefTable> CommonDef{ServerModule(server_path::kCommonDef)};

CommonDefTable BuiltCommonDef() {
  CommonDefTable t;
  // On the right stands the compiled constant of the same name; the qualified left side is the
  // table's member, whose own default is 0.
  t.NOT_ENOUGH = NOT_ENOUGH;
  t.CAN_AWARD = CAN_AWARD;
  t.HAD_GET_AWARD = HAD_GET_AWARD;
  t.RMB_TO_ZS_RATE = RMB_TO_ZS_RATE;
  t.MAX_LINE = MAX_LINE;
  t.ONE_DAY_SECONDS = ONE_DAY_SECONDS;
  namespace O = OpTypeResult;
  // The strings are the keys the loaded table is compared by, so they must be spelled as the
  // server exports them. An enumerator added in the header needs a pair here too, or a table that
  // has it is logged as "not built".
  t.OpTypeResult = {
      {"WingActive", O::WingActive}, {"WingUpLevel", O::WingUpLevel}, {"DiamondUpLevel", O::DiamondUpLevel},
      {"CircleUpGrade", O::CircleUpGrade}, {"DragonVeinUpLevel", O::DragonVeinUpLevel},
      {"EquipStoveActive", O::EquipStoveActive}, {"EquipStoveUpLevel", O::EquipStoveUpLevel},
      {"EquipStoveUpGrade", O::EquipStoveUpGrade}, {"SliceUpLevel", O::SliceUpLevel},
      {"LootPetActive", O::LootPetActive}, {"SpecialRingUpLevel", O::SpecialRingUpLevel},
      {"NotEnoughType", O::NotEnoughType}, {"UseAttributeElixir", O::UseAttributeElixir},
      {"OfficialPostUpLevel", O::OfficialPostUpLevel}, {"EliminateUpLevel", O::EliminateUpLevel},
      {"ArtifactActive", O::ArtifactActive}, {"DemonizeEquip", O::DemonizeEquip},
      {"PosStrongEquip", O::PosStrongEquip}, {"GuildForbAreaState", O::GuildForbAreaState},
      {"GuildForbAreaFlushMon", O::GuildForbAreaFlushMon}, {"CrossGoldRankWishTree", O::CrossGoldRankWishTree},
      {"EquipPosFuMo", O::EquipPosFuMo}, {"SHEquipPosMoHua", O::SHEquipPosMoHua},
      {"ShenHuaXianJian", O::ShenHuaXianJian}, {"CircleStrong", O::CircleStrong},
      {"CircleInterface", O::CircleInterface}, {"CircleUpLevel", O::CircleUpLevel}, {"CircleMix", O::CircleMix},
      {"Cross1v1Eliminate", O::Cross1v1Eliminate},
  };
  namespace R = RewardOpType;
  t.RewardOpType = {{"GetInfo", R::GetInfo},           {"FlushStar", R::FlushStar},
                    {"AcceptTask", R::AcceptTask},     {"OneKeyFinish", R::OneKeyFinish},
                    {"GetTaskAward", R::GetTaskAward}, {"OpenDialog", R::OpenDialog},
                    {"GetTotalAward", R::GetTotalAward}};
  t.OSCompetReqType = {{"RankInfo", OSCompetReqType::RankInfo},
                       {"CompetAward", OSCompetReqType::CompetAward},
                       {"CompetShop", OSCompetReqType::CompetShop}};
  t.OSCompetResultType = {{"TotalTime", OSCompetResultType::TotalTime},
                          {"RankInfo", OSCompetResultType::RankInfo},
                          {"CompetData", OSCompetResultType::CompetData},
                          {"ShopInfo", OSCompetResultType::ShopInfo}};
  t.GetWayNoStditemId = {{"Zs", GetWayNoStditemId::Zs}, {"Yb", GetWayNoStditemId::Yb}};
  // These pairs have no constants in the header: this line is their only built copy. It serves
  // both the comparison at load and the fallback of ZhuanShengToVip.
  t.ZhuanShengToVipLevel = {{0, 0}, {1, 7}, {2, 13}, {3, 17}};
  t.PersonBossType = {{"Normal", PersonBossType::Normal},
                      {"WingBoss", PersonBossType::WingBoss},
                      {"YueLingBoss", PersonBossType::YueLingBoss}};
  t.WorldBossType = {{"Normal", WorldBossType::Normal},
                     {"CircleBoss", WorldBossType::CircleBoss},
                     {"CrossCircleBoss", WorldBossType::CrossCircleBoss}};
  return t;
}

namespace {

// Appends one line per differing key, built keys first. With Zs built as 1, a table that holds 3
// gives "GetWayNoStditemId.Zs: table 3, built 1", and a table without Zs gives the "missing" line.
template <class Map>
void CompareMaps(std::string_view name, const Map& table, const Map& built, std::vector<std::string>& out) {
  for (const auto& [k, v] : built) {
    auto it = table.find(k);
    if (it == table.end()) out.push_back(Str(name, ".", k, ": missing, built ", v));
    else if (it->second != v) out.push_back(Str(name, ".", k, ": table ", it->second, ", built ", v));
  }
  // The second pass reports just the keys the first could not see, so no key is logged twice.
  for (const auto& [k, v] : table)
    if (!built.count(k)) out.push_back(Str(name, ".", k, ": table ", v, ", not built"));
}

}  // namespace

std::vector<std::string> CommonDefDifferences(const CommonDefTable& t) {
  const CommonDefTable built = BuiltCommonDef();
  std::vector<std::string> out;
  // Walks both tables' members side by side: numbers compare as values, enumerations by name.
  auto built_refs = refl::Tie(built);
  auto table_refs = refl::Tie(t);
  constexpr auto names = CommonDefTable::field_names();
  [&]<size_t... I>(std::index_sequence<I...>) {
    (
        [&] {
          const auto& b = refl::Get<I>(built_refs);
          const auto& v = refl::Get<I>(table_refs);
          // The decay is needed because b is a const reference, and is_integral is false for a
          // reference type. As the test is if constexpr, CompareMaps is not instantiated for the
          // plain numbers.
          if constexpr (std::is_integral_v<std::decay_t<decltype(b)>>) {
            if (v != b) out.push_back(Str(names[I], ": table ", v, ", built ", b));
          } else {
            CompareMaps(names[I], v, b, out);
          }
        }(),
        ...);
  }(std::make_index_sequence<names.size()>{});
  return out;
}

int32_t ZhuanShengToVip(int32_t zhuansheng_level) {
  // Before the table has loaded the built pairs answer. One branch is an lvalue and the other a
  // member of a temporary, so the conditional yields a copy of the map, which the reference keeps
  // alive until the function returns.
  const auto& levels = CommonDef ? CommonDef->ZhuanShengToVipLevel : BuiltCommonDef().ZhuanShengToVipLevel;
  auto it = levels.find(zhuansheng_level);
  // With the built pairs, level 2 gives 13, while level 4 has no row and gives 0, the same answer
  // as level 0.
  return it == levels.end() ? 0 : it->second;
}

// Uses the compiled rate even when the loaded table holds another one; such a difference is only
// logged. A price of 6 becomes 600. The product must fit in 64 bits.
int64_t RmbToPayAmount(int64_t rmb) { return rmb * RMB_TO_ZS_RATE; }

int64_t GameCurrencyToRmb(int64_t amount) {
  // Rounded down also below zero (a refund shown as a negative total).
  int64_t q = amount / RMB_TO_ZS_RATE;
  // Integer division cuts toward zero, so a negative amount with a remainder needs one step down:
  // -150 gives -1 and then -2, while -200 stays -2 and 150 gives 1.
  if (amount % RMB_TO_ZS_RATE != 0 && amount < 0) --q;
  return q;
}

// Depends on its two arguments alone. The kinds that show a success or a failure look at nResult;
// the later ones, from GuildForbAreaFlushMon on, react whatever its value.
OpResultShow OpResultReaction(int32_t opType, int32_t nResult) {
  namespace O = OpTypeResult;
  switch (opType) {
    case O::WingUpLevel:
    case O::EquipStoveUpLevel:
    case O::OfficialPostUpLevel:
    case O::EliminateUpLevel:
    case O::DemonizeEquip:
    case O::PosStrongEquip:
    case O::EquipPosFuMo:
    case O::SHEquipPosMoHua:
    case O::ShenHuaXianJian:
    case O::CircleMix:
      return nResult == 1 ? OpResultShow::UpgradeSuccess : OpResultShow::None;
    case O::CircleStrong:
      // The one kind here with a visible failure: 1 is success, 0 plays the failure effect, and
      // other values show nothing.
      if (nResult == 1) return OpResultShow::UpgradeSuccess;
      return nResult == 0 ? OpResultShow::FailEffect : OpResultShow::None;
    case O::ArtifactActive:
      return nResult == 1 ? OpResultShow::ActiveEffect : OpResultShow::None;
    case O::GuildForbAreaFlushMon:
      return OpResultShow::FubenCountdown;
    case O::CrossGoldRankWishTree:
      return OpResultShow::WishTreeDraw;
    case O::CircleInterface:
      return OpResultShow::OpenRebirthView;
    case O::CircleUpLevel:
      return OpResultShow::RebirthEffect;
    case O::Cross1v1Eliminate:
      return OpResultShow::RecountTournament;
    // Kinds without a case, such as WingActive, and numbers outside the enumeration end here.
    default:
      return OpResultShow::None;
  }
}

// Starts from OpResultReaction, so a kind gets a success effect here only if it is listed there.
// wing_level matters for WingUpLevel alone.
OpResultPlay OpResultEffect(int32_t opType, int32_t nResult, int32_t wing_level) {
  namespace O = OpTypeResult;
  namespace E = OpResultEffectId;
  switch (OpResultReaction(opType, nResult)) {
    case OpResultShow::UpgradeSuccess:
      if (opType == O::DemonizeEquip) return {E::DemonizeSucc, OpResultPlace::Standard};
      if (opType == O::PosStrongEquip) return {E::PosStrongSucc, OpResultPlace::Standard};
      if (opType == O::WingUpLevel) {
        // Level 1 must be tested before the remainder, since 1 % 10 is 1 as well. So level 1 plays
        // ActiveSucc, 11 plays WingTenth and 12 plays UpLevelSucc.
        if (wing_level == 1) return {E::ActiveSucc, OpResultPlace::Standard};
        return {wing_level % 10 == 1 ? E::WingTenth : E::UpLevelSucc, OpResultPlace::Standard};
      }
      return {E::UpLevelSucc, OpResultPlace::Standard};
    case OpResultShow::ActiveEffect:
      return {E::ActiveSucc, OpResultPlace::Active};
    case OpResultShow::FailEffect:
      return {E::AdvanceFailure, OpResultPlace::Standard};
    // None and the kinds handled elsewhere, such as the countdown or the rebirth window, return
    // effect id 0, which means no effect.
    default:
      return {};
  }
}

void RegisterCommonDef(ModuleRegistry& registry) {
  RegisterGlobals<CommonDefTable>(registry, ServerModule(server_path::kCommonDef),
                                  [](const std::string& path, CommonDefTable&& t) {
                                    // The comparison has to come before the move below, which
                                    // empties the table's maps.
                                    for (const std::string& d : CommonDefDifferences(t))
                                      ErrorLog("[CommonDef] ", path, ": ", d);
                                    CommonDef = std::make_shared<const CommonDefTable>(std::move(t));
                                  });
}
