#pragma once
#include <filesystem>

#include "engine/ai_settings.h"

namespace Chess {

// The values the game ships with: iterative deepening, table, threading and book on, one second
// per search, the book up to ply 10, every promotion searched (puzzles mate by under-promotion).
void ApplyShippedAISettings(AISettings& settings);

// "ai_settings.json" in the assets folder.
std::filesystem::path AISettingsAssetPath();

// Reads the settings asset into `settings`. A missing or malformed file leaves the shipped values
// and says so in one log line; nothing here throws. A "book" entry names a text file beside the
// asset whose contents become the opening book.
void LoadAISettings(AISettings& settings, const std::filesystem::path& file = AISettingsAssetPath());

}  // namespace Chess
