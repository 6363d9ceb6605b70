#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct StoreLocation;

inline constexpr int kHighScorePlaces = 8;

// The eight best results, best first. A place with score 0 and an empty name
// is empty. Nothing sorts the table: it is used in the order it was stored.
struct HighScores {
    std::int32_t Scores[kHighScorePlaces] = {};
    std::string Names[kHighScorePlaces];
};

// The key under the local-machine root that holds the eight values "0" to "7".
inline constexpr const char* kHighScoreKey = "SOFTWARE\\Marrowfield\\BRAMBLEROUTE\\";

// Fills the table from the store; throws ERegistryException or EConvertError.
// A value that cannot be read stops the load there: the places before it are
// loaded, and that place may already hold the name read from the value.
void LoadHighScores(HighScores& table);
// Writes all eight places to the store; throws ERegistryException naming the
// value that failed. The eight values are written together or not at all.
void SaveHighScores(const HighScores& table);

// The same on the store at a chosen location, made ready as the player's is.
void LoadHighScoresAt(const StoreLocation& location, HighScores& table);
// `written`, for tests, runs after each value is written, before the eight are
// committed, with the place just written.
void SaveHighScoresAt(const StoreLocation& location, const HighScores& table, const std::function<void(int place)>& written = {});

// The same on a named store file instead of the player's store.
void LoadHighScoresFrom(const std::string& storeFile, HighScores& table);
void SaveHighScoresTo(const std::string& storeFile, const HighScores& table);
