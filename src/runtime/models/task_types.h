#pragma once
// The task kinds, states and target kinds as the task messages number them. The tracker also
// compares raw values: types 0, 1 and 3 (client-only rows, main tasks, daily tasks) and state 1
// (a task waiting to be accepted, shown in red). A larger state sorts higher in the tracker.
namespace TaskType {
inline constexpr int ClintShowTask = 0;  // rows the client makes up (ClientShowTaskCfg)
inline constexpr int Main = 1;
inline constexpr int Sub = 2;
inline constexpr int Day = 3;
inline constexpr int Run = 4;   // the running (ring) task
inline constexpr int Book = 5;  // the task book
}  // namespace TaskType

namespace TaskState {
inline constexpr int NotComplete = 0;
inline constexpr int Accept = 1;
inline constexpr int Complete = 2;
}  // namespace TaskState

namespace TaskTarget {
inline constexpr int Monster = 1;
inline constexpr int Collect = 2;
inline constexpr int Dialog = 3;
inline constexpr int OneOfMonsters = 4;
inline constexpr int Consume = 5;
inline constexpr int Send = 6;
inline constexpr int ActorLevel = 7;
inline constexpr int FinishQuestTypeCnt = 8;
inline constexpr int FubenQuest = 9;
inline constexpr int KillBoss = 10;
inline constexpr int CountEquipTakeOn = 11;
inline constexpr int Strengthen = 12;
inline constexpr int recovereyEquip = 13;
inline constexpr int ProtectNpc1 = 14;
inline constexpr int ComposeEquip = 15;
inline constexpr int PetStrengthen = 16;
inline constexpr int KillBoss2 = 17;
inline constexpr int VipFreeLevel = 18;
inline constexpr int VipFreeBossLayer = 19;
inline constexpr int ImprovePetLv = 20;
inline constexpr int LuckyNum = 21;
inline constexpr int PassMaterialNum = 22;
inline constexpr int EquipTotalStar = 23;
inline constexpr int VipFreeTotalExp = 24;
inline constexpr int BossReward = 25;
inline constexpr int GameStoreBuy = 26;
inline constexpr int UseTreasureMap = 27;
inline constexpr int EnterGuild = 28;
inline constexpr int RandCircle = 29;
inline constexpr int EquipAdvance = 30;
inline constexpr int TreasureStore = 31;
inline constexpr int WorldBoss = 32;
inline constexpr int qtCircleBoss = 33;
inline constexpr int RedPacket = 34;
inline constexpr int FreeCostFirstCharge = 35;
inline constexpr int qtTSDropMaterial = 36;
inline constexpr int qtZhuanShengBoss = 37;
inline constexpr int KillBossGroupNum = 38;
inline constexpr int LilianLayerCross = 39;
inline constexpr int LilianAddLayerNum = 40;
inline constexpr int WingLevel = 41;
inline constexpr int CountEquipStrengthen = 42;
}  // namespace TaskTarget

// What a click on a task of taskOpenConfig does.
namespace TaskOpType {
inline constexpr int OpenView = 1;
inline constexpr int OpenQuickPanel = 2;
inline constexpr int OpenAlert = 3;
inline constexpr int TalkWithNpc = 4;
inline constexpr int OpenViewAndGuide = 5;
}  // namespace TaskOpType
