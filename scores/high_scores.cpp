#include "scores/high_scores.h"

#include "scores/registry_store.h"
#include "scores/store_errors.h"
#include "scores/store_location.h"
#include "scores/store_values.h"

namespace {

void LoadFromStore(RegistryStore& store, HighScores& table)
{
    store.OpenKey(kHighScoreKey);
    for (int place = 0; place < kHighScorePlaces; ++place) {
        const std::string stored = store.ReadString(PlaceValueName(place));
        if (stored.empty()) continue;
        SplitValue split = SplitStoredValue(stored);
        table.Names[place] = std::move(split.name);
        table.Scores[place] = ReadInt(split.scoreText);
    }
}

void SaveToStore(RegistryStore& store, const HighScores& table, const std::function<void(int)>& written = {})
{
    store.OpenKey(kHighScoreKey);
    const std::string first = PlaceValueName(0);
    // Without the update nothing has been written yet, so the save fails at
    // its first value, as it would on a store that cannot be opened.
    if (!store.BeginUpdate()) throw ERegistryException(ErrorId::StoreNotWritten, {first});
    for (int place = 0; place < kHighScorePlaces; ++place) {
        store.WriteString(PlaceValueName(place), FormatStoredValue(table.Names[place], table.Scores[place]));
        if (written) written(place);
    }
    // A failed commit leaves every value as it was: the save failed from the first on.
    if (!store.CommitUpdate()) throw ERegistryException(ErrorId::StoreNotWritten, {first});
}

}  // namespace

void LoadHighScores(HighScores& table)
{
    LoadHighScoresAt(ChooseStoreLocation(CurrentStoreLocationInputs()), table);
}

void SaveHighScores(const HighScores& table)
{
    SaveHighScoresAt(ChooseStoreLocation(CurrentStoreLocationInputs()), table);
}

void LoadHighScoresAt(const StoreLocation& location, HighScores& table)
{
    RegistryStore store(PrepareStoreLocation(location));
    LoadFromStore(store, table);
}

void SaveHighScoresAt(const StoreLocation& location, const HighScores& table, const std::function<void(int)>& written)
{
    RegistryStore store(PrepareStoreLocation(location));
    SaveToStore(store, table, written);
}

void LoadHighScoresFrom(const std::string& storeFile, HighScores& table)
{
    RegistryStore store(storeFile);
    LoadFromStore(store, table);
}

void SaveHighScoresTo(const std::string& storeFile, const HighScores& table)
{
    RegistryStore store(storeFile);
    SaveToStore(store, table);
}
