#pragma once

/// From now until the app closes, an exception that escapes a step is written to the exception log and shown.
void StartExceptionLog();
