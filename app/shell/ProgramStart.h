#pragma once

// Creates every window and the data module once, in their fixed order, clears the print flag, checks
// for the side table and places the main window at the top-left corner of the screen. On failure the
// reason is shown in a message box, whatever was created is destroyed again and false comes back.
bool startProgram();

// Destroys the windows and the data module, the last created first.
void shutDownProgram();
