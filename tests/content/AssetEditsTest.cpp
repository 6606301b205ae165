// Every member of every tuning, clip and text file, removed, emptied, given the wrong type, made negative, made far
// more than play uses and made huge: each start either plays a minute cleanly or is refused in one line that names the
// file and the member. Every picture, emptied, cut short and of a size too large to draw, is refused in one line that
// names the file.
//
// Each edit is tried in a process of its own, forked before any engine exists, so that nothing read before it is
// kept. First the edited file alone is read, which refuses most edits at once. The edits that it takes are then played
// together, many to a game, and a game that goes wrong is split in halves until the edit at fault stands alone.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/scenes/AllAssets.h"
#include "content/scenes/Scenes.h"
#include "foundation/settings/SettingsDataProvider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Assets.h"
#include "platform/storage/StoredKeys.h"
#include "platform/storage/WholeFile.h"
#include "tasks/controller/TasksController.h"
#include "tests/support/TemporaryFolder.h"
#include "world/startup/GameInitializeController.h"

namespace {

namespace fs = std::filesystem;

/// A member's name, or an index into a list.
using Step = std::variant<std::string, std::size_t>;
using Path = std::vector<Step>;

enum class EditKind { Removed, Emptied, WrongType, Negative, BeyondPlay, Huge, CutShort, TooLarge };

struct Edit {
    std::string file;
    Path path;
    EditKind kind;
    /// Unset for a removal.
    std::optional<Json> value;
    /// In place of the whole file, for a file that is not JSON.
    std::optional<std::string> text;

    std::string Describe() const {
        std::string where;
        for (const Step& step : path) {
            where += std::holds_alternative<std::size_t>(step) ? fmt::format("[{}]", std::get<std::size_t>(step))
                                                               : "." + std::get<std::string>(step);
        }
        constexpr const char* names[] = {"removed",     "emptied", "of the wrong type", "negative",
                                         "beyond play", "huge",    "cut short",         "too large"};
        if (text) return fmt::format("{}: {}", file, names[static_cast<int>(kind)]);
        return fmt::format("{}: {} {}", file, where.empty() ? "the root" : where, names[static_cast<int>(kind)]);
    }

    /// The innermost member's name, which a refusal must show.
    std::string Key() const {
        for (auto step = path.rbegin(); step != path.rend(); ++step) {
            if (const auto* name = std::get_if<std::string>(&*step)) return *name;
        }
        return "";
    }
};

// Concrete paths are ordered with indices as numbers, so that items of a list are removed from the back.
bool Before(const Path& a, const Path& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool IsPrefix(const Path& a, const Path& b) {
    return a.size() <= b.size() && std::equal(a.begin(), a.end(), b.begin());
}

Json Replaced(const Json& node, const Path& path, std::size_t depth, const std::optional<Json>& value) {
    if (depth == path.size()) return *value;
    const Step& step = path[depth];
    const bool isLast = depth + 1 == path.size();
    if (node.IsDictionary()) {
        std::vector<Json::Member> members;
        for (const Json::Member& member : node.Members()) {
            if (member.name != std::get<std::string>(step)) {
                members.push_back(member);
            } else if (!isLast || value) {
                members.push_back({member.name, Replaced(member.value, path, depth + 1, value)});
            }
        }
        return Json::Dictionary(std::move(members));
    }
    std::vector<Json> items;
    for (std::size_t i = 0; i < node.Items().size(); ++i) {
        if (i != std::get<std::size_t>(step)) {
            items.push_back(node.Items()[i]);
        } else if (!isLast || value) {
            items.push_back(Replaced(node.Items()[i], path, depth + 1, value));
        }
    }
    return Json::List(std::move(items));
}

/// The edits of one value, where they change it.
void AddEdits(const std::string& file, const Path& path, const Json& value, std::vector<Edit>& edits) {
    const auto add = [&](EditKind kind, std::optional<Json> changed) {
        if (!changed || !(*changed == value)) edits.push_back({file, path, kind, std::move(changed)});
    };
    if (!path.empty()) add(EditKind::Removed, std::nullopt);
    switch (value.GetKind()) {
        case Json::Kind::Integer:
        case Json::Kind::Real: {
            const double number = value.AsNumber();
            add(EditKind::Emptied, Json(0));
            add(EditKind::WrongType, Json("7"));
            add(EditKind::Negative, value.GetKind() == Json::Kind::Integer
                                        ? Json(static_cast<std::int64_t>(number > 0 ? -number : number - 1))
                                        : Json(number > 0 ? -number : number - 1));
            // Within the bound of every number, but more seconds, things or metres than play can use.
            add(EditKind::BeyondPlay, value.GetKind() == Json::Kind::Integer ? Json(std::int64_t{5000}) : Json(5000.0));
            add(EditKind::Huge,
                value.GetKind() == Json::Kind::Integer ? Json(std::int64_t{2'000'000'000}) : Json(1e30));
            break;
        }
        case Json::Kind::String:
            add(EditKind::Emptied, Json(""));
            add(EditKind::WrongType, Json(7));
            break;
        case Json::Kind::Bool: add(EditKind::WrongType, Json(7)); break;
        case Json::Kind::List:
            add(EditKind::Emptied, Json::List());
            add(EditKind::WrongType, Json(7));
            break;
        case Json::Kind::Dictionary:
            add(EditKind::Emptied, Json::Dictionary());
            add(EditKind::WrongType, Json(7));
            break;
        default: break;
    }
}

/// Each member once, where it first shows: the items of a list count as one member.
void CollectEdits(const std::string& file, const Json& node, Path& path, std::string key, std::set<std::string>& seen,
                  std::vector<Edit>& edits) {
    if (seen.insert(key).second) AddEdits(file, path, node, edits);
    if (node.IsDictionary()) {
        for (const Json::Member& member : node.Members()) {
            path.emplace_back(member.name);
            CollectEdits(file, member.value, path, key + "." + member.name, seen, edits);
            path.pop_back();
        }
    } else if (node.IsList()) {
        for (std::size_t i = 0; i < node.Items().size(); ++i) {
            path.emplace_back(i);
            CollectEdits(file, node.Items()[i], path, key + "[]", seen, edits);
            path.pop_back();
        }
    }
}

std::vector<std::string> EditedFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"config", "clips", "texts"}) {
        for (const auto& entry : fs::recursive_directory_iterator(Assets::PathOf(folder))) {
            if (entry.path().extension() == ".json")
                files.push_back(fs::relative(entry.path(), Assets::Folder()).string());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::vector<Edit> PictureEdits() {
    std::vector<Edit> edits;
    for (const auto& entry : fs::recursive_directory_iterator(Assets::PathOf("pictures"))) {
        if (entry.path().extension() != ".svg") continue;
        const std::string file = fs::relative(entry.path(), Assets::Folder()).string();
        const std::string text = WholeFile::Read(entry.path());
        const auto sized = [&](const char* side, const std::string& svg) {
            return std::regex_replace(svg, std::regex(fmt::format(R"( {}="[^"]*")", side)),
                                      fmt::format(R"( {}="100000")", side), std::regex_constants::format_first_only);
        };
        edits.push_back({file, {}, EditKind::Emptied, std::nullopt, ""});
        edits.push_back({file, {}, EditKind::CutShort, std::nullopt, text.substr(0, text.size() / 2)});
        edits.push_back({file, {}, EditKind::TooLarge, std::nullopt, sized("height", sized("width", text))});
    }
    std::ranges::sort(edits, {}, &Edit::file);
    return edits;
}

/// The lines that one start gave, and how it ended.
struct Outcome {
    enum { Played, Refused, Broken } how = Broken;
    std::vector<std::string> lines;
};

class LineCatcher : public Object {
public:
    LineCatcher() { Log::OnLine() += {this, &LineCatcher::OnLine}; }

    void Add(const std::string& text) {
        // As the program does: the first fault of the start refuses it, and nothing after is shown.
        if (_isStartRefused) return;
        lines.push_back(isPlaying ? std::string(InPlay) + text : text);
        _isStartRefused = Engine::IsRunning() && Scene::IsStartingUp();
    }

    static constexpr std::string_view InPlay = "in play: ";

    std::vector<std::string> lines;
    /// The start is behind, and whatever goes wrong now was not found by it.
    bool isPlaying = false;

private:
    void OnLine(LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) Add(text);
    }

    bool _isStartRefused = false;
};

// In the child. Reads the file that was edited, or, with `play`, starts the game and plays it for a minute.
int RunChild(const fs::path& folder, const std::string& file, bool play) {
    constexpr double StartOfCalendar = 1780315200;
    LineCatcher catcher;
    bool hasStarted = false;
    bool hasTasks = false;
    try {
        if (!play) {
            // On the engine that the test made before it forked, which has read nothing yet.
            Content::ReadAsset(file);
        } else {
            Engine engine({folder / "data", 1, StartOfCalendar});
            StoredKeys::SetInt(SettingsDataProvider::TutorialKey, 1);
            StoredKeys::Flush();
            Input::SetKind(InputKind::Touch);
            Content::RegisterScenes();
            Scene::Register("Empty", [] {});
            Scene::LoadNow("Empty");
            for (int frame = 0; frame < 3; ++frame) Engine::RunFrame(1.0f / 60);
            Scene::LoadNow(Content::SceneNames::Game);
            hasStarted = catcher.lines.empty();
            catcher.isPlaying = true;
            auto* game = Scene::Find<GameInitializeController>();
            for (int frame = 0; frame < 60 * 60 && catcher.lines.empty(); ++frame) {
                Engine::RunFrame(1.0f / 60);
                hasTasks |= game && !game->TaskController().ActiveTasks().empty();
            }
        }
    } catch (const std::exception& error) {
        catcher.Add(error.what());
    }
    std::ofstream out(folder / "outcome.txt");
    for (const std::string& line : catcher.lines) out << line << '\n';
    if (play && hasStarted && catcher.lines.empty() && !hasTasks)
        out << LineCatcher::InPlay << "no task was given in a minute of play\n";
    return catcher.lines.empty() && (!play || hasTasks) ? 0 : 3;
}

/// One process at a time per place, each with its own copy of the assets.
class Runner {
public:
    explicit Runner(int places) {
        const fs::path shipped = Assets::Folder();
        for (int i = 0; i < places; ++i) {
            const fs::path place = _root.Path() / std::to_string(i);
            fs::create_directories(place);
            fs::copy(shipped, place / "assets", fs::copy_options::recursive);
            _places.push_back({place});
        }
    }

    struct Job {
        std::vector<const Edit*> edits;
        bool play = false;
        Outcome outcome;
    };

    /// Unedited, the edits only name the file that is read.
    void Run(std::vector<Job>& jobs, bool isUnedited = false) {
        _isUnedited = isUnedited;
        std::size_t next = 0;
        int running = 0;
        while (next < jobs.size() || running > 0) {
            for (Place& place : _places) {
                if (place.job || next >= jobs.size()) continue;
                Start(place, jobs[next++]);
                ++running;
            }
            int status = 0;
            const pid_t done = waitpid(-1, &status, 0);
            for (Place& place : _places) {
                if (place.job && place.child == done) {
                    Finish(place, status);
                    --running;
                }
            }
        }
    }

private:
    struct Place {
        fs::path folder;
        Job* job = nullptr;
        pid_t child = 0;
    };

    void Start(Place& place, Job& job) {
        place.job = &job;
        std::map<std::string, Json> edited;
        std::map<std::string, std::string> rewritten;
        std::vector<const Edit*> edits = job.edits;
        // Changes in place first, then removals from the back, so that no index moves under a later edit.
        std::ranges::sort(edits, [](const Edit* a, const Edit* b) {
            if (a->value.has_value() != b->value.has_value()) return a->value.has_value();
            return Before(b->path, a->path);
        });
        for (const Edit* edit : _isUnedited ? std::vector<const Edit*>{} : edits) {
            if (edit->text) {
                rewritten[edit->file] = *edit->text;
                continue;
            }
            if (!edited.contains(edit->file)) edited[edit->file] = Original(edit->file).json;
            edited[edit->file] = Replaced(edited[edit->file], edit->path, 0, edit->value);
        }
        for (const auto& [file, json] : edited) std::ofstream(place.folder / "assets" / file) << json.DumpIndented();
        for (const auto& [file, text] : rewritten) std::ofstream(place.folder / "assets" / file) << text;
        fs::remove_all(place.folder / "data");
        fs::remove(place.folder / "outcome.txt");
        std::fflush(nullptr);
        place.child = fork();
        if (place.child == 0) {
            // The game's own complaints go to the outcome; its other lines are of no interest here.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            alarm(job.play ? 180 : 30);
            Assets::UseFolder(place.folder / "assets");
            _exit(RunChild(place.folder, job.edits.front()->file, job.play));
        }
    }

    void Finish(Place& place, int status) {
        Job& job = *place.job;
        place.job = nullptr;
        std::ifstream in(place.folder / "outcome.txt");
        for (std::string line; std::getline(in, line);) job.outcome.lines.push_back(line);
        if (WIFSIGNALED(status)) {
            job.outcome.how = Outcome::Broken;
            job.outcome.lines.push_back(fmt::format("ended by signal {}", WTERMSIG(status)));
        } else {
            job.outcome.how = WEXITSTATUS(status) == 0 ? Outcome::Played : Outcome::Refused;
        }
        for (const Edit* edit : job.edits)
            std::ofstream(place.folder / "assets" / edit->file) << Original(edit->file).text;
    }

    struct File {
        std::string text;
        Json json;
    };

    // Each shipped file is read once, and not again for every edit of it.
    const File& Original(const std::string& file) {
        auto found = _originals.find(file);
        if (found == _originals.end()) {
            std::string text = WholeFile::Read(Assets::PathOf(file));
            Json json = file.ends_with(".json") ? Json::Parse(text) : Json();
            found = _originals.emplace(file, File{std::move(text), std::move(json)}).first;
        }
        return found->second;
    }

    TemporaryFolder _root;
    std::vector<Place> _places;
    std::map<std::string, File> _originals;
    bool _isUnedited = false;
};

int Places() {
    if (const char* chosen = std::getenv("TURNKEY_TEST_PROCESSES")) return std::max(1, std::atoi(chosen));
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

/// A refusal is one line that names the file and the member. Where something that others name was removed, the line
/// may instead name a file and a member that named it.
std::optional<std::string> FaultOfRefusal(const Edit& edit, const Outcome& outcome) {
    if (outcome.how == Outcome::Broken) return fmt::format("broke: {}", fmt::join(outcome.lines, " | "));
    if (outcome.lines.size() != 1)
        return fmt::format("said {} lines: {}", outcome.lines.size(), fmt::join(outcome.lines, " | "));
    const std::string& line = outcome.lines.front();
    if (line.starts_with(LineCatcher::InPlay)) return "went wrong after the start: " + line;
    const bool namesTheMember =
        line.find("assets/" + edit.file) != std::string::npos && line.find(edit.Key()) != std::string::npos;
    static const std::regex fileAndMember(R"(assets/[^ :]+\.json: [^ :]+)");
    if (!namesTheMember && !std::regex_search(line, fileAndMember)) return "named no file and member: " + line;
    return std::nullopt;
}

TEST(AssetEditsTest, EachEditPlaysCleanlyOrIsRefusedInOneLine) {
    std::vector<Edit> edits;
    for (const std::string& file : EditedFiles()) {
        Path path;
        std::set<std::string> seen;
        CollectEdits(file, Json::Parse(WholeFile::Read(Assets::PathOf(file))), path, "", seen, edits);
    }
    std::ranges::move(PictureEdits(), std::back_inserter(edits));
    Runner runner(Places());
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };

    // The shipped assets must play, or every game below would go wrong.
    const Edit none{"config/PrisonerConfig.json", {}, EditKind::Emptied, std::nullopt};
    std::vector<Runner::Job> shipped{{{&none}, true, {}}};
    runner.Run(shipped, true);
    ASSERT_EQ(shipped.front().outcome.how, Outcome::Played)
        << fmt::format("{}", fmt::join(shipped.front().outcome.lines, "\n"));
    std::cout << fmt::format("The shipped assets played a minute in {:.1f} s\n", seconds());

    std::vector<Runner::Job> reads;
    for (const Edit& edit : edits) reads.push_back({{&edit}, false, {}});
    {
        TemporaryFolder data;
        Engine engine({data.Path(), 1});
        runner.Run(reads);
    }
    std::cout << fmt::format("{} edits read by {:.1f} s\n", edits.size(), seconds());

    std::vector<std::string> faults;
    std::vector<const Edit*> taken;
    for (const Runner::Job& read : reads) {
        if (read.outcome.how == Outcome::Played) {
            taken.push_back(read.edits.front());
        } else if (const auto fault = FaultOfRefusal(*read.edits.front(), read.outcome)) {
            faults.push_back(read.edits.front()->Describe() + ": " + *fault);
        }
    }

    // Edits that overlap go to different games.
    constexpr std::size_t EditsPerGame = 40;
    std::vector<std::vector<const Edit*>> games;
    for (const Edit* edit : taken) {
        const auto fits = [&](const std::vector<const Edit*>& game) {
            return game.size() < EditsPerGame && std::ranges::none_of(game, [&](const Edit* other) {
                       return other->file == edit->file &&
                              (IsPrefix(other->path, edit->path) || IsPrefix(edit->path, other->path));
                   });
        };
        const auto game = std::ranges::find_if(games, fits);
        if (game == games.end()) {
            games.push_back({edit});
        } else {
            game->push_back(edit);
        }
    }
    int played = 0;
    while (!games.empty()) {
        std::vector<Runner::Job> jobs;
        for (auto& game : games) jobs.push_back({std::move(game), true, {}});
        games.clear();
        runner.Run(jobs);
        played += static_cast<int>(jobs.size());
        std::cout << fmt::format("{} games played by {:.1f} s\n", played, seconds()) << std::flush;
        for (Runner::Job& job : jobs) {
            if (job.outcome.how == Outcome::Played) continue;
            if (job.edits.size() == 1) {
                if (const auto fault = FaultOfRefusal(*job.edits.front(), job.outcome))
                    faults.push_back(job.edits.front()->Describe() + " in play: " + *fault);
                continue;
            }
            const auto half = job.edits.begin() + static_cast<std::ptrdiff_t>(job.edits.size() / 2);
            games.emplace_back(job.edits.begin(), half);
            games.emplace_back(half, job.edits.end());
        }
    }
    std::cout << fmt::format("{} edits: {} refused on reading, {} taken, {} games played\n", edits.size(),
                             edits.size() - taken.size(), taken.size(), played);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

} // namespace
