/*
 * Builds HTTP requests and hands them to the shared client; callers await the returned object and
 * read its result.
 */
#include "services/BackendRequest.h"

namespace services {

std::string BackendRequest::Endpoint(const GameInfo& gameInfo, std::string_view endpoint) {
    // Plain concatenation adds no slash, so the base and the endpoint text must supply it between
    // them.
    return gameInfo.ApiBase() + std::string(endpoint);
}

engine::net::Request BackendRequest::GetRequest(std::string url, std::string method, const std::string* token,
                                                std::string bodyRaw, int timeout) {
    engine::net::Request request;
    request.method = std::move(method);
    request.url = std::move(url);
    if (token) request.headers.emplace_back(TOKEN_HEADER, *token);
    if (!bodyRaw.empty()) {
        request.body = std::move(bodyRaw);
        request.headers.emplace_back("Content-Type", "application/json");
    }
    request.timeoutSeconds = timeout;
    // The cap covers GETs of outside addresses too, since GetUrl builds its request here.
    request.maxBodyBytes = MAX_ANSWER;
    return request;
}

std::shared_ptr<engine::net::WebRequest> BackendRequest::GetUrl(const std::string& url, int timeout) {
    return engine::net::HttpClient::Main().Send(GetRequest(url, "GET", nullptr, {}, timeout));
}

}  // namespace services
