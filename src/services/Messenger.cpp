/*
 * Runs the message exchanges with the backend as sequences: the public methods start one and
 * return at once, and the answer is handled when the awaited request ends. The fetched messages
 * sit in one map, and areMessagesFetched says whether that map may still be used without asking
 * again. Marking a message read or being notified of a gift only clears that flag, so the old
 * entries stay listed until the next successful answer replaces them. isFetchingMessages keeps two
 * fetches from filling the map at the same time.
 */
#include "services/Messenger.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "services/BackendRequest.h"

namespace services {

namespace {
using engine::net::Outcome;
// Covers the two outcomes reported through the answer's error text; after any other outcome the
// callers go on to look at the status code.
bool Failed(const engine::net::Response& r) {
    return r.outcome == Outcome::NetworkError || r.outcome == Outcome::HttpError;
}

// The exchanges write plain lines, not the game's tagged ones.
void Line(engine::LogLevel level, const std::string& text) { engine::Log(level, text); }
}  // namespace

// Checks each entry completely before storing it, so a bad entry never gets in half filled. Text
// that is not JSON parses to a discarded value without throwing and is refused by the array test.
bool Messenger::ReadMessages(const std::string& body, std::map<std::string, MessageInfo>& into) {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_array()) return false;
    for (const auto& entry : json) {
        if (!entry.is_object()) return false;
        MessageInfo info;
        for (auto [key, field] : {std::pair{"messageId", &info.messageId},
                                  {"fromFacebookId", &info.fromFacebookId},
                                  {"message", &info.message},
                                  {"messageType", &info.messageType},
                                  {"messageState", &info.messageState}}) {
            if (!entry.contains(key) || !entry[key].is_string()) return false;
            *field = entry[key].get<std::string>();
        }
        // The expiry is read from its text as a decimal integer.
        if (!entry.contains("expiredAt")) return false;
        const auto& expiry = entry["expiredAt"];
        // Both "1700" and 1700 are accepted; a fraction, a boolean or null becomes empty text and
        // is refused below.
        const std::string text = expiry.is_string()           ? expiry.get<std::string>()
                                 : expiry.is_number_integer() ? expiry.dump()
                                                              : "";
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), info.expiredAt);
        // The number must use up the whole text: "12x" stops at the x and is refused, as is a
        // value too large for 64 bits.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
        // When an id occurs twice, the first entry is kept and the later one is dropped without an
        // error.
        into.try_emplace(info.messageId, std::move(info));
    }
    return true;
}

void Messenger::FetchGifts(const std::string& facebookId, std::function<void(bool)> callbackDone) {
    if (areMessagesFetched) {
        if (callbackDone) callbackDone(true);
        return;
    }
    if (isFetchingMessages) return;
    StartSequence(FetchingMessages(facebookId, GIFT, std::move(callbackDone)));
}

// The texts are taken by value because the sequence outlives the call that started it; references
// could dangle after the first wait.
engine::Sequence Messenger::FetchingMessages(std::string facebookId, std::string messageType,
                                             std::function<void(bool)> callbackDone) {
    if (isFetchingMessages) co_return;
    // Set before the first wait, so that a fetch asked for while this one is pending sees it.
    isFetchingMessages = true;
    auto request = BackendRequest::PostRecord(gameInfo, GET_MESSAGES_API,
                                              MessageFormRequest{gameInfo.bundleId, facebookId, messageType});
    co_await request;
    const engine::net::Response& answer = request->Result();
    bool result = false;
    if (Failed(answer)) {
        Line(engine::LogLevel::Error, "[FetchingMessages] Error" + answer.error);
    } else if (answer.status == 200) {
        // The map is emptied only once a 200 answer is there; after a failed request or another
        // status the earlier messages remain.
        messages.clear();
        Line(engine::LogLevel::Info, "[FetchingMessages] Success!");
        result = ReadMessages(answer.body, messages);
        // A list that breaks off at a bad entry leaves the flag false, so the next FetchGifts asks
        // the backend again although some entries were stored.
        areMessagesFetched = result;
        if (!result) Line(engine::LogLevel::Error, "[FetchingMessages] Error: the answer is not a list of messages");
    } else {
        Line(engine::LogLevel::Warning,
             "[FetchingMessages] Warning with response code: " + std::to_string(answer.status));
    }
    // The callback runs while isFetchingMessages is still true. A FetchGifts made from inside it
    // is answered at once after a success, but starts nothing after a failure.
    if (callbackDone) callbackDone(result);
    isFetchingMessages = false;
}

void Messenger::SendMessage(const std::string& fromID, const std::string& toID, const std::string& text,
                            const std::string& message, const std::string& messageType) {
    // The body is filled by position, and its field order differs from the parameter order: text
    // comes last. All six are strings, so a swap would compile unnoticed.
    StartSequence(SendingMessage({gameInfo.bundleId, fromID, toID, message, messageType, text}));
}

engine::Sequence Messenger::SendingMessage(SendMessageFormRequest body) {
    auto request = BackendRequest::PostRecord(gameInfo, SEND_MESSAGE_API, body);
    co_await request;
    const engine::net::Response& answer = request->Result();
    if (Failed(answer))
        Line(engine::LogLevel::Error, "[SendingMessage] Error" + answer.error);
    else if (answer.status == 200)
        Line(engine::LogLevel::Info, "[SendingMessage] Success!");
    else
        Line(engine::LogLevel::Warning,
             "[SendingMessage] Warning with response code: " + std::to_string(answer.status));
}

void Messenger::MarkRead(const std::string& messageId) { StartSequence(MarkReadMessage(messageId)); }

engine::Sequence Messenger::MarkReadMessage(std::string messageId) {
    auto request =
        BackendRequest::PostRecord(gameInfo, MARK_MESSAGE_API, MarkMessageFormRequest{gameInfo.bundleId, messageId});
    co_await request;
    const engine::net::Response& answer = request->Result();
    if (Failed(answer)) {
        Line(engine::LogLevel::Error, "[MarkReadMessage] Error" + answer.error);
    } else if (answer.status == 200) {
        Line(engine::LogLevel::Info, "[MarkReadMessage] Success");
        // The read message is still in the map and counted by GiftCount; clearing the flag makes
        // the next FetchGifts get a new list.
        areMessagesFetched = false;
    } else {
        Line(engine::LogLevel::Warning,
             "[MarkReadMessage] Warning with response code: " + std::to_string(answer.status));
    }
}

void Messenger::ForEachGift(const std::function<void(const MessageInfo&)>& callback) const {
    // The order is that of the ids compared as text, not that of arrival: "10" comes before "9".
    for (const auto& [id, info] : messages) callback(info);
}

void Messenger::OnMessageNotify(const std::string& message) {
    std::string lower = message;
    // The parameter is unsigned char because tolower is undefined for negative values, which bytes
    // outside ASCII can have as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find(GIFT) != std::string::npos) areMessagesFetched = false;
}

}  // namespace services
