// The red envelope and question-bank pages.
#include "game/common_new_activity/common_new_activity_data.h"

void RegisterRedEnvelopeKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, RedEnvelope);
  FESTIVAL_PAGE_TYPE(kinds, RedEnvelopeTwo);
  FESTIVAL_PAGE_TYPE(kinds, QuestionBankLucky);
  kinds.Fill(CommonNewActivityData::CommonTabType::QuestionBankLucky, {.takes_open_turn_table = true});
}
