#pragma once
// Whether the device could reach the internet: a network interface other than loopback is up.
// The browser build has no web requests, so there it never is.
namespace engine::platform {

bool NetworkInterfaceUp();

}  // namespace engine::platform
