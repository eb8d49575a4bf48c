#include "protocol/guide_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(guide_msg, CSGetGuideInfo, SCGuideInfoMsg, SCCheckAssetInfo)
