#pragma once

/// Registers "WorldGallery1" to "WorldGallery8", each a sample board with all of that world's scenery, and
/// "IslandGallery", which shows the menus' islands.
void RegisterWorldGallery();
