// A disk that refuses the saves in the middle of play.
#include <gmock/gmock.h>

#include "foundation/data/DataProvider.h"
#include "foundation/settings/SettingsDataProvider.h"
#include "platform/canvas/Label.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/StoredKeys.h"
#include "tests/fixtures/GameTest.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/notifications/GUINotificationPanel.h"

namespace {

using testing::HasSubstr;

class SaveFailureTest : public GameTest {
protected:
    // The hook is shared by the whole process and would outlast a test that stops early at a
    // failed assertion. This destructor runs before that of the base, so the fixture is taken down
    // with a disk that accepts writes.
    ~SaveFailureTest() override { DataFiles::SetFaultHook(nullptr); }

    static void FillDisk() {
        DataFiles::SetFaultHook(
            [](const std::string&, long) { return std::make_error_code(std::errc::no_space_on_device); });
    }

    // Gives an empty text when no notification is in the panel, so comparing with "" means that
    // nothing is shown.
    std::string Shown() const {
        const GUINotificationPanel& panel = Game().guiController->hudView->NotificationPanel();
        const auto* notification = panel.container->Node().FindInChildren<GUINotification>();
        return notification ? notification->label->Text() : "";
    }
};

TEST_F(SaveFailureTest, IsShownOnceAndTheChangesReachTheDiskWhenItHasRoomAgain) {
    StartGame();
    DataProvider& data = *Game().dataProvider;
    const int money = data.GetMoneyCount();
    FillDisk();
    data.IncreaseMoney(5);
    data.IncreaseMoney(7);
    EXPECT_THAT(Shown(), HasSubstr("GameData.json: No space left on device. Play goes on"));
    // Both sums count in memory, 5 + 7 = 12, although neither could be written.
    EXPECT_EQ(data.GetMoneyCount(), money + 12);
    // Long enough for the notification to go away by itself, so that a second one could be told
    // from the first.
    RunSeconds(10.5f);
    EXPECT_EQ(Shown(), "");
    data.IncreaseMoney(1);
    RunFrames();
    EXPECT_EQ(Shown(), "") << "told again while the disk is still full";

    DataFiles::SetFaultHook(nullptr);
    // Saving the quests alone must also bring out the money that was refused earlier, which is why
    // nothing may be left unwritten afterwards.
    data.SaveQuestsData();
    EXPECT_FALSE(DataFiles::HasUnwrittenChanges());
    RestartGame();
    // The three sums, 5 + 7 + 1 = 13, come back from the disk, including those made while it was
    // full.
    EXPECT_EQ(Game().dataProvider->GetMoneyCount(), money + 13);
}

// The opening's end is saved before the day starts: a full disk must not keep the day from starting.
TEST_F(SaveFailureTest, TheKeysAreReadAsSetWhileTheDiskRefusesThem) {
    StartGame();
    FillDisk();
    // The key is removed first, so that a true answer below can only come from the call under
    // test.
    StoredKeys::Delete(SettingsDataProvider::TutorialKey);
    StoredKeys::Flush();
    EXPECT_NO_THROW(Game().settingsDataProvider->SetTutorialCompleted());
    EXPECT_TRUE(Game().settingsDataProvider->IsTutorialCompleted());
    EXPECT_THAT(Shown(), HasSubstr("Keys.json"));
}

} // namespace
