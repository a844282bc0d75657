#pragma once

// The pieces that every screen is built from. content/developer/WidgetGallery.cpp shows each of them in use.

#include "content/kit/Buttons.h"
#include "content/kit/Containers.h"
#include "content/kit/Displays.h"
#include "content/kit/Fields.h"
#include "content/kit/Panels.h"
