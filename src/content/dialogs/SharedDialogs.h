#pragma once

/// Registers the scenes of the message box and of the two yes/no questions.
void RegisterSharedDialogs();
