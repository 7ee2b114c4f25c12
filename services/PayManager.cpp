/*
 * Forwards to whichever SDK is current at each call and keeps nothing, so an Install takes effect
 * at the next call.
 */
#include "services/PayManager.h"

#include "services/PublisherSdk.h"

bool PayManager::IsSupportExit() { return PublisherSdk::Current().IsSupportExit(); }
void PayManager::OpenExitGame() { PublisherSdk::Current().OpenExitGame(); }
void PayManager::OpenMoreGame() { PublisherSdk::Current().OpenMoreGame(); }
