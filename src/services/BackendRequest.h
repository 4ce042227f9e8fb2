#pragma once
// How every exchange with the backend is formed: the endpoint address is the decoded API base
// followed by the endpoint text; the token header goes with it when a token is given; a
// record becomes a JSON body. Requests go out on the engine's client and are awaited.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "foundation/RecordJson.h"
#include "services/GameInfo.h"

namespace services {

class BackendRequest {
public:
    // The header the backend reads the deployment token from.
    static constexpr const char* TOKEN_HEADER = "Zentrik-Token";
    static constexpr int TIMEOUT = 5;                 // seconds, for every backend call
    static constexpr size_t MAX_ANSWER = 256 * 1024;  // no backend answer is larger

    static std::string Endpoint(const GameInfo& gameInfo, std::string_view endpoint);

    // Builds (does not send) a request. A null token sends no token header; an empty body
    // sends neither a body nor a content type.
    static engine::net::Request GetRequest(std::string url, std::string method, const std::string* token,
                                           std::string bodyRaw, int timeout);

    // POSTs the record as JSON to the endpoint with the token and the time-out.
    template <class T>
    static std::shared_ptr<engine::net::WebRequest> PostRecord(const GameInfo& gameInfo, std::string_view endpoint,
                                                               const T& record) {
        return engine::net::HttpClient::Main().Send(GetRequest(
            Endpoint(gameInfo, endpoint), "POST", &gameInfo.backendToken, foundation::RecordToJson(record), TIMEOUT));
    }
    // A GET of an address as is: no token, no body.
    static std::shared_ptr<engine::net::WebRequest> GetUrl(const std::string& url, int timeout = 0);
};

}  // namespace services
