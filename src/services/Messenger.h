#pragma once
// Messages between logged-in players through the backend, gifts in particular: fetch the
// messages addressed to a player, send one, mark one read. The fetched gifts are kept for a
// screen to list.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "services/GameInfo.h"

namespace services {

struct MessageInfo {
    std::string messageId, fromFacebookId, message, messageType;
    int64_t expiredAt = 0;
    std::string messageState;
};

struct MessageFormRequest {
    std::string bundleId, facebookId, messageType;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("bundleId", self.bundleId);
        visit("facebookId", self.facebookId);
        visit("messageType", self.messageType);
    }
};

struct SendMessageFormRequest {
    std::string bundleId, fromFacebookId, toFacebookId, message, messageType, text;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("bundleId", self.bundleId);
        visit("fromFacebookId", self.fromFacebookId);
        visit("toFacebookId", self.toFacebookId);
        visit("message", self.message);
        visit("messageType", self.messageType);
        visit("text", self.text);
    }
};

struct MarkMessageFormRequest {
    std::string bundleId, messageId;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("bundleId", self.bundleId);
        visit("messageId", self.messageId);
    }
};

class Messenger : public engine::Component {
public:
    static constexpr const char* GET_MESSAGES_API = "player/messages";
    static constexpr const char* SEND_MESSAGE_API = "player/messages/send";
    static constexpr const char* MARK_MESSAGE_API = "player/messages/mark";
    static constexpr const char* GIFT = "gift";

    void Configure(GameInfo info) { gameInfo = std::move(info); }
    void SendMessage(const std::string& fromID, const std::string& toID, const std::string& text,
                     const std::string& message, const std::string& messageType);
    void MarkRead(const std::string& messageId);
    // At once when the gifts are current; otherwise a fetch, unless one runs (its callback
    // then never runs).
    void FetchGifts(const std::string& facebookId, std::function<void(bool)> callbackDone);
    size_t GiftCount() const { return messages.size(); }
    void ForEachGift(const std::function<void(const MessageInfo&)>& callback) const;
    void ForceRefreshGifts() { areMessagesFetched = false; }
    void OnMessageNotify(const std::string& message);

    // The entries of a fetch answer, added in order under ids not yet held. False when the
    // answer is no array or an entry lacks a member (the entries before it stay).
    static bool ReadMessages(const std::string& body, std::map<std::string, MessageInfo>& into);

private:
    engine::Sequence FetchingMessages(std::string facebookId, std::string messageType,
                                      std::function<void(bool)> callbackDone);
    engine::Sequence SendingMessage(SendMessageFormRequest request);
    engine::Sequence MarkReadMessage(std::string messageId);

    GameInfo gameInfo;
    std::map<std::string, MessageInfo> messages;
    bool areMessagesFetched = false;
    bool isFetchingMessages = false;
};

}  // namespace services
