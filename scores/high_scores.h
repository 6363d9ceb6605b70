#pragma once

#include <cstdint>
#include <string>

inline constexpr int kHighScorePlaces = 8;

// The eight best results, best first. A place with score 0 and an empty name
// is empty. Nothing sorts the table: it is used in the order it was stored.
struct HighScores {
    std::int32_t Scores[kHighScorePlaces] = {};
    std::string Names[kHighScorePlaces];
};

// Fills the table from the store; throws ERegistryException or EConvertError.
void LoadHighScores(HighScores& table);
// Writes all eight places to the store; throws ERegistryException.
void SaveHighScores(const HighScores& table);
