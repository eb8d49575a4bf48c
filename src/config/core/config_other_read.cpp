// The readers of the tuning values' first members: tasks, scenes, flags and the HUD's lists.
#include "config/core/config_other_read.h"

namespace table_reader {

// With no extern in front, each line makes the compiler emit the whole reader here, so the body of
// Read must be visible through the header. A type may be listed once in the whole program, under
// whatever alias.
template bool Read(od::value& v, KeyedRows<int32_t, std::vector<int32_t>>& out, Failure& f);
template bool Read(od::value& v, config_other::OtherValues& out, Failure& f);
template bool Read(od::value& v, config_other::IntMap& out, Failure& f);
template bool Read(od::value& v, config_other::Flags& out, Failure& f);
template bool Read(od::value& v, config_other::TextMap& out, Failure& f);
template bool Read(od::value& v, config_other::SideKeys& out, Failure& f);
// Text keys get no compact key array in KeyedRows: a lookup halves over the rows themselves,
// comparing strings.
template bool Read(od::value& v, KeyedRows<std::string, bool>& out, Failure& f);
template bool Read(od::value& v, config_other::ShortCut& out, Failure& f);
template bool Read(od::value& v, std::vector<int32_t>& out, Failure& f);
template bool Read(od::value& v, KeyedRows<std::string, config_other::DailyEffect>& out, Failure& f);
template bool Read(od::value& v, config_other::CircleLevel& out, Failure& f);
template bool Read(od::value& v, KeyedRows<int32_t, config_other::TaskEvent>& out, Failure& f);
// Should a key repeat among appended rows, Seal keeps the last: 7, 7, 9 leaves two rows.
template bool Read(od::value& v, KeyedRows<int32_t, config_other::ClientTask>& out, Failure& f);
template bool Read(od::value& v, config_other::AchieveHint& out, Failure& f);
template bool Read(od::value& v, config_other::ItemOpenLimits& out, Failure& f);
template bool Read(od::value& v, KeyedRows<int32_t, config_other::Flags>& out, Failure& f);

}  // namespace table_reader
