/*
 * Covers the helpers of the log console and the rule for commands that need a running game. The
 * plain tests run without an engine; the last one uses the engine fixture, so the same command is
 * refused in one place and runs in the other.
 */
#include <gmock/gmock.h>

#include "devtools/console/ConsoleCommand.h"
#include "devtools/console/ConsoleConfig.h"
#include "devtools/console/ConsoleUtils.h"
#include "devtools/console/SerializableDictionary.h"
#include "tests/support/EngineTest.h"

namespace {

namespace Library = Tallowick::LogConsole;
using namespace Library::Utils;
using Library::Input::Command;
using testing::ElementsAre;

// A command with a fixed answer. Execute, which the tests call, comes from the base: it reaches
// Execute_hided in a running game, and otherwise sets isError and returns a refusal.
class Heal final : public Command {
public:
    Heal() : Command({"heal", true}) {}

    std::string Execute_hided(const std::vector<std::string>&, bool&) override { return "healed"; }
    std::vector<std::string> GetCompletions(const std::string&, int, const std::vector<std::string>&) override {
        return {};
    }
};

TEST(LogConsoleTest, Texts) {
    EXPECT_EQ(StringUtils::AddSpaces("Level2Up"), "Level 2 Up");
    EXPECT_EQ(StringUtils::AddSpaces("plain"), "plain");
    EXPECT_EQ(StringUtils::AddSpaces(""), "");
    // The colour tags go, but a bracket pair split by a line break and a last bracket left
    // unclosed are kept as text.
    EXPECT_EQ(StringUtils::RemoveTags(ColorUtils::ColorText("#fff", "a") + " < b\nc > d <"), "a < b\nc > d <");
    EXPECT_EQ((Library::Console::HighlightData{3, 5}.ToString()), "HighlightData { Index = 3, Length = 5 }");
}

TEST(LogConsoleTest, Colours) {
    EXPECT_EQ(ColorUtils::GetColor(Library::Shared::LogMessageType::Warning), Color::Hex(0xFCEBA8));
    // A message type outside the enumeration throws, whereas a layer whose colour text cannot be
    // read falls back to a clear colour.
    EXPECT_THROW(ColorUtils::GetHex(Library::Shared::LogMessageType(9)), std::out_of_range);
    EXPECT_EQ((Library::Console::Config::Layer{"Odd", "no colour"}.GetColor()), Color::Clear());
}

TEST(LogConsoleTest, ADictionaryComesBackInOrderOrNotAtAll) {
    SerializableDictionary<int, int> dictionary;
    for (int key : {3, 1, 2}) dictionary.Add(key, key * 10);
    dictionary.OnBeforeSerialize();
    // The entry removed here must come back from the lists filled by OnBeforeSerialize, and in
    // first place, as it was added.
    dictionary.Remove(3);
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.Entries().front(), std::pair(3, 30));
    const auto inverted = CollectionUtils::Invert(dictionary.keys);
    EXPECT_THAT(std::vector(inverted.begin(), inverted.end()), ElementsAre(2, 1, 3));

    dictionary.values.pop_back();
    EXPECT_THAT([&] { dictionary.OnAfterDeserialize(); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("there are 3 keys and 2 values")));
}

TEST(LogConsoleTest, SubclassesAreThoseMadeKnown) {
    TypeUtils::Register<Command, Command>();
    TypeUtils::Register<Command, Heal>();
    // A second registration must not list Heal twice, and the base registered under itself does
    // not count as its own subclass.
    TypeUtils::Register<Command, Heal>();
    EXPECT_THAT(TypeUtils::GetAllSubclasses<Command>(), ElementsAre(std::type_index(typeid(Heal))));
}

TEST(LogConsoleTest, AGameCommandIsRefusedWithoutAGame) {
    bool isError = false;
    EXPECT_EQ(Heal().Execute({}, isError), "This command can only be used during game is running!");
    EXPECT_TRUE(isError);
}

using RunningLogConsoleTest = EngineTest;

TEST_F(RunningLogConsoleTest, AGameCommandRunsInAGame) {
    bool isError = false;
    EXPECT_EQ(Heal().Execute({}, isError), "healed");
    EXPECT_FALSE(isError);
}

} // namespace
