#pragma once
// A sound, decoded once into the output's format. Clips are files (WAV or OGG) in the sound
// folder, named without their extension.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& Directory();

    // The clip `name` (.ogg or .wav) of the sound folder; none when the output is closed or no
    // such file decodes (logged once per name).
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    // Mono 16-bit samples at `rate`; none when the output is closed.
    static std::shared_ptr<AudioClip> FromSamples(const std::vector<short>& samples, int rate);

    const std::string& Name() const { return name_; }
    float Length() const;  // seconds
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    AudioClip(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk) {}
    std::string name_;
    Mix_Chunk* chunk_;
};

}  // namespace engine
