#pragma once

/// Registers the scene "WidgetGallery", which shows every piece of the interface kit in front of some lit models.
void RegisterWidgetGallery();
