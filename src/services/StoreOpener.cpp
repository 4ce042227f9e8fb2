/*
 * Builds market addresses from app ids and appends each address passed to Open to one list that
 * lasts for the whole run, repeats included, which Opened exposes.
 */
#include "services/StoreOpener.h"

#include "foundation/Logger.h"

namespace services {

namespace {
std::vector<std::string>& OpenedList() {
    static std::vector<std::string> opened;
    return opened;
}
}  // namespace

void StoreOpener::openAppInStore(const std::string& appID) { Open("market://details?id=" + appID); }

void StoreOpener::Open(const std::string& address) {
    foundation::Logger::Info("AppstoreHandler:: Cannot open Appstore in Editor.");
    OpenedList().push_back(address);
}

const std::vector<std::string>& StoreOpener::Opened() { return OpenedList(); }

}  // namespace services
