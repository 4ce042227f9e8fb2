/*
 * Joins tag, player id and message into one line and passes it to the engine's log at the level of
 * the method called. The id comes from a replaceable callback, asked again for every line, so a
 * later change of id shows at once.
 */
#include "foundation/Logger.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace foundation {

namespace {
std::function<std::string()>& PlayerIdSource() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::function<std::string()> source;
    return source;
}

std::string WithContext(std::string line, const engine::GameObject* context) {
    // The desktop log has no object to attach a line to: name it instead.
    if (context) line += " (" + context->Name() + ")";
    return line;
}
}  // namespace

void Logger::SetPlayerIdSource(std::function<std::string()> source) { PlayerIdSource() = std::move(source); }

std::string Logger::Format(std::string_view message, std::string_view tag) {
    std::string line(tag);
    // With no source or an empty id the brackets are left out. The source must not log through
    // Important or Error, which would call it again without end.
    if (auto& source = PlayerIdSource()) {
        std::string id = source();
        if (!id.empty()) line += "[" + id + "]";
    }
    line += message;
    return line;
}

void Logger::Info(std::string_view, std::string_view, const engine::GameObject*) {}

void Logger::Warning(std::string_view, std::string_view, const engine::GameObject*) {}

void Logger::Important(std::string_view message, std::string_view tag, const engine::GameObject* context) {
    engine::Log(engine::LogLevel::Info, WithContext(Format(message, tag), context));
}

void Logger::Error(std::string_view message, std::string_view tag, const engine::GameObject* context) {
    engine::Log(engine::LogLevel::Error, WithContext(Format(message, tag), context));
}

}  // namespace foundation
