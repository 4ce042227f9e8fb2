/*
 * Names the channel templates' instantiations so that senders and listeners agree on a value type.
 * A dispatcher raises its channel, the channel calls its registered listeners, newest first, and
 * each listener runs its Response callbacks in order. Sender and listener meet only by holding the
 * same channel object through a shared_ptr. Value types without a dispatcher alias can be raised
 * by calling Raise on the channel itself.
 */
#pragma once
// The game's channels, one per value type, with their listeners, responses and dispatchers.
// Every listener but IntEventListener listens only while enabled.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventListener.h"

namespace engine {
// A declaration is enough here, since a shared_ptr to an incomplete type can be held and copied.
// Code that creates or uses the asset needs its full header.
class Texture;
// Callbacks receive the handle by const reference, so one that needs the clip after the call must
// copy the handle. A handle can also be null.
class AudioClip;
}  // namespace engine

// Shared handles to assets owned by the renderer and the mixer.
namespace foundation {

using TextureRef = std::shared_ptr<engine::Texture>;
using AudioClipRef = std::shared_ptr<engine::AudioClip>;

using BasicEvent = EventChannel<>;
using BasicResponse = EventResponse<>;
using BasicEventListener = EnabledEventListener<>;
using BasicEventDispatcher = EventDispatcher<>;

using BoolEvent = EventChannel<bool>;
using BoolResponse = EventResponse<bool>;
using BoolEventListener = EnabledEventListener<bool>;
using BoolEventDispatcher = EventDispatcher<bool>;

using IntEvent = EventChannel<int>;
using IntResponse = EventResponse<int>;
using IntEventListener = LifetimeEventListener<int>;

using FloatEvent = EventChannel<float>;
using FloatResponse = EventResponse<float>;
using FloatEventListener = EnabledEventListener<float>;
using FloatEventDispatcher = EventDispatcher<float>;

using StringEvent = EventChannel<std::string>;
using StringResponse = EventResponse<std::string>;
using StringEventListener = EnabledEventListener<std::string>;

using StringArrayEvent = EventChannel<std::vector<std::string>>;
using StringArrayResponse = EventResponse<std::vector<std::string>>;
using StringArrayEventListener = EnabledEventListener<std::vector<std::string>>;

using RectEvent = EventChannel<engine::Rect>;
using RectResponse = EventResponse<engine::Rect>;
using RectEventListener = EnabledEventListener<engine::Rect>;

using TextureEvent = EventChannel<TextureRef>;
using TextureResponse = EventResponse<TextureRef>;
using TextureEventListener = EnabledEventListener<TextureRef>;

using AudioClipEvent = EventChannel<AudioClipRef>;
using AudioClipResponse = EventResponse<AudioClipRef>;
using AudioClipEventListener = EnabledEventListener<AudioClipRef>;
using AudioClipEventDispatcher = EventDispatcher<AudioClipRef>;

}  // namespace foundation
