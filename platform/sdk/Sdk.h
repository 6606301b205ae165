/// The outside services. As shipped each is a local one that contacts nobody; a store build would return others here.
#pragma once

#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdks.h"

namespace Sdk {

IAdMediation& AdMediation();
IAppMetrica& AppMetrica();
IFacebook& Facebook();
IFirebase& Firebase();
ICrashReporter& CrashReporter();
ITenjin& Tenjin();

} // namespace Sdk
