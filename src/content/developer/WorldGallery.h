#pragma once

/// Registers "WorldGallery1" to "WorldGallery8", each a sample board with all of that world's scenery, and
/// "IslandGallery", which shows the menus' islands. "ObstacleLineup1" to "ObstacleLineup8" set each world's obstacles
/// above every tower at every level, so that no two are mistaken for each other, and "ObstacleSilhouettes1" to 8 show
/// the same in one flat colour. The menu lists the first; its buttons lead to the others.
void RegisterWorldGallery();
