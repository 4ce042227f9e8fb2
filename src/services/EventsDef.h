/*
 * Gathers the event names as string constants, so that senders share one spelling and a mistyped
 * constant fails to compile instead of going out as an unknown event. Being inline, a constant is
 * one object for the whole program however many sources include it.
 */
#pragma once
// Names of the tracking events sent from more than one place, spelled exactly as the backend
// expects them ("espisode" and "INTERSTITAL" included).
namespace services {

namespace EventsDef {

inline constexpr const char* IMPRESSION_INTERSTITIAL = "impression_interstitial";
inline constexpr const char* IMPRESSION_BANNER = "impression_banner";
// The text ends in "_video", which the constant's name does not show.
inline constexpr const char* IMPRESSION_REWARDED = "impression_rewarded_video";
// The missing letter is in the constant's name alone; the text itself is spelled in full.
inline constexpr const char* LOADED_INTERSTITAL = "loaded_interstitial";
inline constexpr const char* LOADED_REWARDED_VIDEO = "loaded_rewarded_video";
inline constexpr const char* LOADED_BANNER = "loaded_banner";
inline constexpr const char* CLOSED_INTERSTITIAL = "closed_interstitial";
inline constexpr const char* CLOSED_REWARDED_VIDEO = "closed_rewarded_video";
inline constexpr const char* CLICKED_REWARDED_VIDEO = "clicked_rewarded_video";
inline constexpr const char* REFRESHING_BANNER = "refreshing_banner";
inline constexpr const char* REWARD_RECEIVED = "video_reward_received";
inline constexpr const char* OPEN = "open";
inline constexpr const char* LOADING_START = "loading_start";
inline constexpr const char* LOADING_END = "loading_end";
inline constexpr const char* LEVEL_ATTEMPTS = "level_attempts";
inline constexpr const char* COMPLETED_LEVEL = "completed_level";
inline constexpr const char* FAILED_LEVEL = "failed_level";
inline constexpr const char* START_LEVEL = "start_level";
inline constexpr const char* CURRENCY_SPENT = "currency_spent";
inline constexpr const char* CURRENCY_EARNED = "currency_earned";
inline constexpr const char* OPEN_SCREEN_HOME = "open_screen_home";
// Here the odd spelling is in the text too, so correcting it would change the event's name.
inline constexpr const char* OPEN_ESPISODE = "open_espisode";

}  // namespace EventsDef

}  // namespace services
