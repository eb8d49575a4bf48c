#include "protocol/chat_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(chat_msg, CSChatReq, CSPrivateChatReq, CSSpeakerChatReq, CSVipFaceReq, SCChannelChatAck,
                SCSystemTipsMsg, SCPrivateChat, SCVipFaceBroadcast, SCMonsterNearBroadcast, SCChatLevelLmt,
                SCGuildSpeechState, SCChatSpeechState, CSGmCommandReq)
