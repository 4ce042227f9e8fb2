#pragma once
// A shared handle to an image: copies are cheap and share the pixels. An empty Texture is
// valid to pass anywhere a texture is drawn and means "no texture": the vertex colour alone.
// Pixels live on the CPU and are uploaded to the GPU the first time a Canvas draws them, so a
// Texture can be made and measured in a headless run with no window.
#include <memory>
#include <string>

namespace engine {

struct TextureData;  // engine-internal, see render/TextureData.h

class Texture {
public:
    Texture() = default;
    explicit Texture(std::shared_ptr<TextureData> data) : data_(std::move(data)) {}

    int Width() const;  // pixels; 0 when empty
    int Height() const;
    const std::string& Name() const;
    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Texture& o) const { return data_ == o.data_; }

    TextureData* Data() const { return data_.get(); }

private:
    std::shared_ptr<TextureData> data_;
};

}  // namespace engine
