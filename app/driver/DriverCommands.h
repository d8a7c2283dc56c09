#pragma once
// The driver's command groups, each in its own file; the Driver adds them all when it is made.
namespace Mossaria {

class Driver;

/// touch, tap, drag, click (DriverInput.cpp).
void AddInputCommands(Driver& driver);
/// ui (DriverUi.cpp).
void AddUiCommands(Driver& driver);
/// get, prefs, screenshot (DriverState.cpp).
void AddStateCommands(Driver& driver);
/// audio (DriverAudio.cpp).
void AddAudioCommands(Driver& driver);

}  // namespace Mossaria
