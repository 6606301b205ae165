/*
 * Hands out each service as an interface, so callers do not depend on the class behind it. The
 * five analytics and crash services are one `LocalAnalytics` object, sharing its file and flags.
 */
#include "platform/sdk/Sdk.h"

#include "platform/core/Engine.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/LocalAnalytics.h"

namespace Sdk {

IAdMediation& AdMediation() {
    return Engine::Get<LocalAdMediation>();
}

IAppMetrica& AppMetrica() {
    return Engine::Get<LocalAnalytics>();
}

IFacebook& Facebook() {
    return Engine::Get<LocalAnalytics>();
}

IFirebase& Firebase() {
    return Engine::Get<LocalAnalytics>();
}

ICrashReporter& CrashReporter() {
    return Engine::Get<LocalAnalytics>();
}

ITenjin& Tenjin() {
    return Engine::Get<LocalAnalytics>();
}

} // namespace Sdk
