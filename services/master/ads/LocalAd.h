/// The house ad: a full-screen promotion of other applications that stands in for an interstitial offline.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class Label;

namespace Vexmoor::Master {

class LocalAd final : public Component {
public:
    static constexpr const char* TemplateName = "LocalAd";

    /// One promoted application.
    struct Ads {
        Ref<SceneObject> horizontalObj;
        Ref<SceneObject> verticalObj;
        std::string applicationIdentifier;
        std::string marketGameName;
        std::string marketGameId;

        bool CompareID(const std::string& id) const;
        void ActivateAd(bool vertical) const;
        void Deactivate() const;
    };

    static inline Event<> OnHide;

    Required<Button> closeAdButton{"closeAdButton"};
    Required<Label> timerText{"timerText"};
    /// Real seconds before it can be closed.
    float blockAdTimeMax = 6;
    std::vector<Ads> ads;

    /// Shows the next entry, skipping the running application. The overlay is made on first use.
    static void Show();
    void Hide();
    void GoToUrl();

protected:
    void WhenCreated() override;

private:
    void EachFrame(float deltaTime) override;
    void ShowNext();
    void SetClosable(bool isClosable);

    static inline Ref<LocalAd> _instance;
    float _blockCloseWindowTimer = 0;
    bool _verticalOrientation = false;
    int _index = -1;
};

} // namespace Vexmoor::Master
