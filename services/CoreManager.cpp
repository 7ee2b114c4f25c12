/*
 * Passes each call straight to PublisherSdk::Current() and keeps no state, so the publisher is
 * looked up anew for every call and its answer is returned unchanged.
 */
#include "services/CoreManager.h"

#include "services/PublisherSdk.h"

std::string CoreManager::GetChannel() { return PublisherSdk::Current().GetChannel(); }
std::string CoreManager::GetCustomSwitch(std::string_view name) { return PublisherSdk::Current().GetCustomSwitch(name); }
std::string CoreManager::getConfigOrloValue(std::string_view key) { return PublisherSdk::Current().getConfigOrloValue(key); }
void CoreManager::OpenPrivacyPolicy() { PublisherSdk::Current().OpenPrivacyPolicy(); }
void CoreManager::OpenUserAgreementByWeb() { PublisherSdk::Current().OpenUserAgreementByWeb(); }
