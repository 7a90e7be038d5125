// The save-as command for the native pair.
#pragma once

// Asks for a file (the main window's save dialog at its native filter) and
// writes the pair there; nothing without a named model, on cancel or when
// the user does not confirm replacing an existing file. The model takes the
// file's name only when the pair was written.
void SaveModelAsMro();
