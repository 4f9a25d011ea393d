#pragma once

namespace BuildingScripts {

// The text of LandmarkTables.json, compiled in (see src/game.cmake).
extern const char* const landmarkTablesText;

} // namespace BuildingScripts
