/*
 * Gathers frame times while an automatic player runs the game and turns them, with the player's
 * own record, into one JSON object. Each frame adds to a histogram keyed by whole microseconds,
 * from which the percentiles are read on demand. The other figures are read when the JSON is asked
 * for, so it describes the run up to that moment.
 */
#include "tests/playtest/PlaytestReport.h"

#include <algorithm>

#include <sys/resource.h>

#include "foundation/data/DataProvider.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/storage/JsonRecord.h"
#include "tests/playtest/player/PlayRecord.h"
#include "tests/playtest/player/PlayedGame.h"
#include "world/construction/Building.h"
#include "world/construction/BuildingsController.h"

namespace Playtest {

namespace {

int BuildingsLeft(const PlayedGame& game) {
    const auto isLeft = [&](const Building* building) { return !game.data.IsBuilt(*building->config); };
    return static_cast<int>(std::ranges::count_if(game.buildings.buildings, isLeft));
}

// Linux gives ru_maxrss in kilobytes, so 524288 becomes 512. It is the highest value the whole
// process has reached, and does not fall when memory is released.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

PlaytestReport::PlaytestReport(AutoPlayer& player) : _player(player) {
    // The fraction of a microsecond is cut off: a frame of 0.0166667 s counts under 16666. Both
    // counters must grow together, because FrameMilliseconds measures its running sum against
    // _frames.
    player.OnFrame += {this, [this](double seconds) {
                           ++_frameTimes[static_cast<int>(seconds * 1e6)];
                           ++_frames;
                       }};
}

Json PlaytestReport::ToJson() const {
    const PlayRecord& record = _player.Record();
    const PlayedGame* game = _player.Game();
    // Without a game the levels and the buildings left are null rather than 0, which would read as
    // a real figure. The leading :: reaches the free function that this method's name hides.
    return Json::Dictionary({
        {"game_seconds", Math::RoundToInt(static_cast<float>(Time::Now()))},
        {"wall_seconds", std::chrono::duration<float>(std::chrono::steady_clock::now() - _start).count()},
        {"tasks_completed", ::ToJson(record.tasksCompleted)},
        {"tasks_failed", record.tasksFailed},
        {"stalls", record.IsStalled() ? 1 : 0},
        {"errors", Count(record.errors)},
        {"player_level", game ? Json(game->data.GetCurrentLevelData().level) : Json()},
        {"prison_level", game ? Json(game->data.GetPrisonLevel() + 1) : Json()},
        {"buildings_left", game ? Json(BuildingsLeft(*game)) : Json()},
        {"prisoners_admitted", record.prisonersAdmitted},
        {"prisoners_released", record.prisonersReleased},
        {"max_prisoners", record.maxPrisoners},
        {"products_collected", record.productsCollected},
        {"offers_taken", ::ToJson(record.offersTaken)},
        {"screens_seen", Json::List({record.screensSeen.begin(), record.screensSeen.end()})},
        {"frame_ms",
         Json::Dictionary(
             {{"p50", FrameMilliseconds(0.5)}, {"p99", FrameMilliseconds(0.99)}, {"max", FrameMilliseconds(1)}})},
        {"peak_rss_mb", PeakResidentMegabytes()},
    });
}

// The map runs from the shortest time up, so the first key at which the running count reaches the
// wanted share is the answer. With 98 frames of 16000 and 2 of 40000 microseconds, 0.5 gives 16
// ms, and 0.99 gives 40, as 98 is below 99. A quantile of 1 gives the longest frame.
double PlaytestReport::FrameMilliseconds(double quantile) const {
    std::int64_t faster = 0;
    for (const auto& [microseconds, count] : _frameTimes) {
        if (static_cast<double>(faster += count) >= quantile * static_cast<double>(_frames))
            return microseconds / 1000.0;
    }
    // Reached when no frame has been counted yet.
    return 0;
}

} // namespace Playtest
