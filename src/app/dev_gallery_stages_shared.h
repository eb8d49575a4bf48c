#pragma once
// What the gallery's stage files (dev_gallery_stages*.cpp) share: the new role and the first
// scene they start from, and the controls and checks more than one group of stages builds.
#include <cstdint>
#include <map>
#include <string>

#include "app/dev_gallery.h"

struct ItemRecord;

namespace dev_gallery_stages {

using GalleryStages = std::map<std::string, GalleryStage>;
// The groups of stages after DevGalleryStages' own (items, storage, guild, the side panel),
// added in this order.
void AddDungeonStages(GalleryStages& stages);
void AddEquipmentStages(GalleryStages& stages);
void AddWorldStages(GalleryStages& stages);
void AddFestivalStages(GalleryStages& stages);
void AddCrossStages(GalleryStages& stages);
void AddRechargeStages(GalleryStages& stages);
void AddOperationStages(GalleryStages& stages);
void AddTradeStages(GalleryStages& stages);
void AddGrowthStages(GalleryStages& stages);
void AddHuntStages(GalleryStages& stages);
void AddIdleStages(GalleryStages& stages);
void AddCardStages(GalleryStages& stages);
// Last: the player's ways to windows the HUD's guide lookup does not name, added to their stages.
void AddWayStages(GalleryStages& stages);

// Items of the shipped item table.
constexpr int kTransferStone = 500;   // five compose into one higher stone
// The devserver's first scene, where the role stands.
constexpr int kGalleryHomeScene = 1;
constexpr int kNewRoleCircle = 0, kNewRoleLevel = 1;

// An item of the bag, or nullptr.
const ItemRecord* BagItem(int item_id);
// The role's circle and level, written for a query string ({"<circle>":C,"<level>":L}).
std::string CircleLevelControl(int circle, int level);
// The role's level, written for a query string ({"<level>":L}).
std::string LevelControl(int64_t level);
// A control sending the named message with these fields (JSON).
std::string SendControl(const char* msg, const std::string& fields);
// A worn change putting the piece on the slot, and one taking the slot's piece off.
std::string WearPieceControl(int slot, int item_id, int series);
std::string TakeOffControl(int slot);
bool SceneIs(int scene);
// The view type of the common side panel's record (0: none).
int PanelType();

}  // namespace dev_gallery_stages
