#pragma once
// The tournament's renders:
//   MartialConventionCell        one bracket slot (a MartialConventionSlot as ViewValue::Object):
//                                the server line, the name, the vacant text, the head picture
//                                and the eliminated mark. Names come from other servers: they
//                                are plain labels, never markup.
//   MartialConventionRewardCell  one row of the round-reward window (a MartialConventionRewardRow):
//                                the rank name and, drawn once, a row of its awards.
// Neither shows a selection.
#include <memory>
#include <string>

#include "config/server/server_rows.h"
#include "runtime/ui/base_render.h"

class ListView;
struct MartialConventionSlot;

class MartialConventionCell : public BaseRender {
 public:
  MartialConventionCell() = default;
  ~MartialConventionCell() override;
  // "img_bighead<k>" from round + 1 >= M on (round absent: 1), else "img_head<k>"; k is 1 for an
  // odd index, 2 for an even one.
  static std::string HeadPath(const MartialConventionSlot& slot, int max_round);
  // ServerName with the server number; empty without one.
  static std::string ServerText(const MartialConventionSlot& slot);

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

struct MartialConventionRewardRow {
  int rank = 0;  // 1 the champion's row, M + 1 the first-round losers'
  AwardList awards;
};

class MartialConventionRewardCell : public BaseRender {
 public:
  MartialConventionRewardCell();
  ~MartialConventionRewardCell() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
  int shown_rank_ = 0;
};
