/*
 * Tests how typed event channels pass a raised value to listener components placed on scene
 * objects. A test builds its own Scene and channel, makes listeners, raises, then compares the
 * strings gathered in heard, so the order of delivery is checked along with the fact of it. Bool,
 * float and parameterless listeners are on their channel as soon as they are made, while int
 * listeners need one scene.Tick first. Callbacks hold heard by reference, so it has to live as
 * long as the channel can still raise to them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "foundation/Events.h"

using namespace foundation;

using namespace engine;

namespace {
// A listener object whose every callback records its name and the value heard.
template <class Listener, class Channel>
Listener* MakeListener(Scene& scene, const std::string& name, std::shared_ptr<Channel> channel,
                       std::vector<std::string>& heard) {
    GameObject* object = scene.CreateObject(name);
    auto* listener = object->AddComponent<Listener>(channel);
    // The name is copied because the callback is run long after this function has returned; heard
    // is shared by the listeners of a test so that their entries form one sequence.
    listener->Response.push_back([&heard, name](const auto&... value) {
        // The fold below adds a colon and the value for each argument. Raise(true) heard by "C"
        // gives "C:1", and a channel without a value leaves plain "C".
        std::string entry = name;
        ((entry += ':', entry += std::to_string(value)), ...);
        heard.push_back(entry);
    });
    return listener;
}
}  // namespace

TEST(EventChannel, LatestListenerHearsFirst) {
    Scene scene;
    std::vector<std::string> heard;
    auto channel = std::make_shared<BoolEvent>();
    for (const char* name : {"A", "B", "C"}) MakeListener<BoolEventListener>(scene, name, channel, heard);
    // The listeners joined in the order A, B, C and are called from the newest back to the oldest.
    channel->Raise(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"C:1", "B:1", "A:1"}));
}

TEST(EventChannel, ListenerLeavingDuringRaiseDoesNotStopEarlierOnes) {
    Scene scene;
    std::vector<std::string> heard;
    auto channel = std::make_shared<BasicEvent>();
    MakeListener<BasicEventListener>(scene, "A", channel, heard);
    auto* b = MakeListener<BasicEventListener>(scene, "B", channel, heard);
    MakeListener<BasicEventListener>(scene, "C", channel, heard);
    // This runs after B's recording callback, in the middle of the raise. Disabling B takes it off
    // the channel, which leaves two listeners, and A must still get its turn.
    b->Response.push_back([b] { b->SetEnabled(false); });
    channel->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(channel->ListenerCount(), 2u);
}

TEST(EventChannel, ListenerRemovingEarlierOnesDuringRaiseIsSafe) {
    Scene scene;
    std::vector<std::string> heard;
    auto channel = std::make_shared<BasicEvent>();
    auto* a = MakeListener<BasicEventListener>(scene, "A", channel, heard);
    auto* b = MakeListener<BasicEventListener>(scene, "B", channel, heard);
    auto* c = MakeListener<BasicEventListener>(scene, "C", channel, heard);
    // C joined last and so is called first: both other listeners are gone before their turn comes.
    c->Response.push_back([&] {
        channel->UnregisterListener(a);
        channel->UnregisterListener(b);
    });
    channel->Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"C"}));  // once, and not the removed ones
}

TEST(EventChannel, ListenerJoiningDuringRaiseHearsFromTheNextRaise) {
    Scene scene;
    std::vector<std::string> heard;
    auto channel = std::make_shared<IntEvent>();
    // Made without a channel, so it hears nothing until A's callback registers it.
    auto* late = scene.CreateObject("L")->AddComponent<IntEventListener>();
    late->Response.push_back([&](int value) { heard.push_back("L:" + std::to_string(value)); });
    auto* a = MakeListener<IntEventListener>(scene, "A", channel, heard);
    // Without this frame A would not be on the channel yet and Raise(1) would reach nobody.
    scene.Tick(0.016f);
    a->Response.push_back([&](int) { channel->RegisterListener(late); });
    channel->Raise(1);
    channel->Raise(2);
    // L joins while 1 is being delivered and misses it. On the second raise L is the newest, so
    // "L:2" comes before "A:2", and A's repeated registration adds no second "L:2".
    EXPECT_EQ(heard, (std::vector<std::string>{"A:1", "L:2", "A:2"}));
}

TEST(EventChannel, RegisterTwiceKeepsOneEntryAndUnknownUnregisterChangesNothing) {
    Scene scene;
    std::vector<std::string> heard;
    auto channel = std::make_shared<FloatEvent>();
    auto* a = MakeListener<FloatEventListener>(scene, "A", channel, heard);
    auto* stranger = scene.CreateObject("S")->AddComponent<FloatEventListener>();
    // The listener already joined when it was made, so this is the second registration.
    channel->RegisterListener(a);
    channel->UnregisterListener(stranger);
    EXPECT_EQ(channel->ListenerCount(), 1u);
    channel->Raise(2.f);
    // A second entry for the same listener would have given two strings here.
    EXPECT_EQ(heard.size(), 1u);
}

TEST(EventChannel, DisabledIntListenerStillHearsButDisabledBoolListenerDoesNot) {
    Scene scene;
    std::vector<std::string> heard;
    auto ints = std::make_shared<IntEvent>();
    auto bools = std::make_shared<BoolEvent>();
    auto* intListener = MakeListener<IntEventListener>(scene, "I", ints, heard);
    auto* boolListener = MakeListener<BoolEventListener>(scene, "B", bools, heard);
    scene.Tick(0.016f);  // the int listener joins on its first frame
    // Disabling takes the bool listener off its channel but leaves the int listener on, so 7 is
    // heard and true is not.
    intListener->SetEnabled(false);
    boolListener->SetEnabled(false);
    ints->Raise(7);
    bools->Raise(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"I:7"}));

    scene.Destroy(intListener->gameObject());
    // Destroy takes effect during the tick; after it the int listener has left its channel and 8
    // adds no entry.
    scene.Tick(0.016f);
    ints->Raise(8);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(ints->ListenerCount(), 0u);
}

TEST(EventChannel, ChannelOutlivesItsListenersScene) {
    // The channel and heard are declared outside the block so that the scene, with its listener,
    // is destroyed first.
    auto channel = std::make_shared<IntEvent>();
    std::vector<std::string> heard;
    {
        Scene scene;
        MakeListener<IntEventListener>(scene, "I", channel, heard);
        scene.Tick(0.016f);
        EXPECT_EQ(channel->ListenerCount(), 1u);
    }
    // A listener must take itself off when its scene goes, or the raise below would call a
    // destroyed component.
    EXPECT_EQ(channel->ListenerCount(), 0u);
    channel->Raise(1);
    EXPECT_TRUE(heard.empty());
}

TEST(EventDispatcher, RaisesItsChannelAndIgnoresAMissingOne) {
    Scene scene;
    std::vector<std::string> heard;
    auto channel = std::make_shared<FloatEvent>();
    MakeListener<FloatEventListener>(scene, "A", channel, heard);
    auto* dispatcher = scene.CreateObject("D")->AddComponent<FloatEventDispatcher>(channel);
    auto* unwired = scene.CreateObject("U")->AddComponent<FloatEventDispatcher>();
    dispatcher->OnTriggerEvent(0.5f);
    // This dispatcher was given no channel, so the call must do nothing and heard stays at one
    // entry.
    unwired->OnTriggerEvent(0.5f);
    ASSERT_EQ(heard.size(), 1u);
    // std::to_string prints a float with six decimals, "A:0.500000", so just the first five
    // characters are compared.
    EXPECT_EQ(heard[0].substr(0, 5), "A:0.5");
}
