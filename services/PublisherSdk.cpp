/*
 * Keeps one shared SDK pointer per run in a runtime singleton. Current fills an empty slot on
 * demand, which is why installing null brings back a local SDK.
 */
#include "services/PublisherSdk.h"

#include "engine/core/Runtime.h"
#include "services/LocalPublisherSdk.h"

namespace {
struct SdkHolder {
  std::shared_ptr<PublisherSdk> sdk;
};
}  // namespace

PublisherSdk& PublisherSdk::Current() {
  auto& holder = eng::Runtime::Current().Singleton<SdkHolder>();
  if (!holder.sdk) holder.sdk = std::make_shared<LocalPublisherSdk>();
  return *holder.sdk;
}

// The holder gives up its share of the old SDK here, so do not keep a reference from Current
// across this call.
void PublisherSdk::Install(std::shared_ptr<PublisherSdk> sdk) {
  eng::Runtime::Current().Singleton<SdkHolder>().sdk = std::move(sdk);
}
