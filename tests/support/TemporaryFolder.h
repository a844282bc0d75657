#pragma once
#include "drive/TemporaryFolder.h"
