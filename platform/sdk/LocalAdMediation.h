/// An ad service that contacts nobody: it shows the adverts that content builds as "AdScreen" and "AdBanner".
#pragma once

#include <set>

#include "platform/routines/Routine.h"
#include "platform/sdk/AdMediationSdk.h"

class SceneObject;

namespace Sdk {

class LocalAdMediation final : public Object, public IAdMediation {
public:
    static constexpr const char* BannerTemplateName = "AdBanner";

    /// For trying out how the game copes.
    bool failsToLoad = false;
    bool failsToShow = false;
    /// What each impression is said to have earned.
    double revenue = 0;

    void Initialize(const std::string& sdkKey) override;
    bool IsInitialized() const override { return _isInitialized; }
    std::string CountryCode() const override { return ""; }

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;

    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerWidth(const std::string&, int width) override { _bannerWidth = width; }
    void SetBannerBackgroundColor(const std::string&, Color color) override { _bannerBackground = color; }
    void HideBanner(const std::string& unitId) override;
    float AdaptiveBannerHeight(float) const override { return 50; }
    float ScreenDensity() const override { return 2; }

    // There is nobody to tell and nothing to refresh.
    void SetPrivacy(bool, bool) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}

private:
    Routine FinishInitializing();
    Routine ReportLoad(AdFormat format, std::string unitId, bool isLoaded);
    Routine ReportImpression(AdFormat format, AdInfo info);
    Routine ReportDisplayFailure(AdFormat format, AdInfo info);
    void ShowBanner();
    void OnScreenClosed(AdFormat format, const AdInfo& info, bool wasWatched);

    bool _isInitialized = false;
    bool _isBannerCreated = false;
    std::set<std::pair<AdFormat, std::string>> _loaded;
    Ref<SceneObject> _screen;
    Ref<SceneObject> _banner;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    int _bannerWidth = 320;
    Color _bannerBackground = Color::Clear();
};

} // namespace Sdk
