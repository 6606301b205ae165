/// Gives the loaders of the save files and the key store whatever bytes come: each must either take them or refuse them
/// with an error that names the file, and a record that it takes must be written and read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "characters/suits/PrisonerSuit.h"
#include "foundation/data/SaveFiles.h"
#include "foundation/data/records/ArmoryData.h"
#include "foundation/data/records/GameData.h"
#include "foundation/data/records/PrisonProgressData.h"
#include "foundation/data/records/QuestsData.h"
#include "foundation/data/records/RehabilitationData.h"
#include "foundation/data/records/ResourcesData.h"
#include "platform/storage/KeysFile.h"

namespace {

[[noreturn]] void Fault(std::string_view file, std::string_view what) {
    std::fprintf(stderr, "%.*s: %.*s\n", int(file.size()), file.data(), int(what.size()), what.data());
    std::abort();
}

void ExpectNamed(const JsonError& error, std::string_view file) {
    if (!std::string_view(error.what()).starts_with(std::string(file) + ": "))
        Fault(file, std::string("the refusal does not open with the file's name: ") + error.what());
}

/// As the start does: the record, or a refusal that names the file. What is taken is saved and must load again.
template <class Record>
void Load(const Json& parsed, const char* file) {
    Record record;
    try {
        record = FromJson<Record>(parsed, file);
    } catch (const JsonError& error) {
        return ExpectNamed(error, file);
    }
    const std::string saved = ToJson(record).DumpIndented();
    try {
        const std::string again = ToJson(FromJson<Record>(ParseJsonFile(saved, file), file)).DumpIndented();
        if (again != saved) Fault(file, "what was saved reads back differently:\n" + saved + "\n" + again);
    } catch (const JsonError& error) {
        Fault(file, std::string("what was saved is refused: ") + error.what() + "\n" + saved);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::string saved = KeysFile::Parse(text).DumpIndented();
        try {
            KeysFile::Parse(saved);
        } catch (const JsonError& error) {
            Fault(KeysFile::Name, std::string("what was saved is refused: ") + error.what() + "\n" + saved);
        }
    } catch (const JsonError& error) {
        ExpectNamed(error, KeysFile::Name);
    }

    Json parsed;
    try {
        parsed = ParseJsonFile(text, SaveFiles::Game);
    } catch (const JsonError& error) {
        ExpectNamed(error, SaveFiles::Game);
        return 0;
    }
    Load<GameData>(parsed, SaveFiles::Game);
    Load<PrisonProgressData>(parsed, SaveFiles::DayProgress);
    Load<ArmoryData>(parsed, SaveFiles::Armory);
    Load<RehabilitationData>(parsed, SaveFiles::Rehabilitation);
    Load<QuestsData>(parsed, SaveFiles::Quests);
    Load<ResourcesData>(parsed, SaveFiles::Resources);
    Load<PrisonersSuitData>(parsed, SaveFiles::Suits);
    return 0;
}
