#pragma once
// ChopKillCtrl: the character growth tracks' controller. It is the one receiver of the server's
// operation-result message SCOpResult for the whole client; of its kinds it handles so far the
// tournament's (Cross1v1Eliminate: the tournament's reminder is recounted, whatever the result).
// The tracks' state and the other kinds' effects come with the growth tracks' work.
#include "game/common/base_controller.h"

struct SCOpResult;

class ChopKillCtrl : public BaseController, public Singleton<ChopKillCtrl> {
 public:
  ChopKillCtrl();
  void OnSCOpResult(const SCOpResult& msg);
};
