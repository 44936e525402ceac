// Clock, sleep, environment, messages, program end, single instance, debug log.
#pragma once
#include <cstdint>
#include <string>

namespace sys {

int64_t Millisecs();
void Delay(int ms);
std::string GetEnv(const std::string& name);

// Per-user settings folder with a trailing "/"; created on first save.
std::string SettingsFolder(const std::string& game);

// Information message: a box when a display exists, always on standard error.
void Message(const std::string& text);
// In the program started to show a message box: shows it and returns 0 once it is closed;
// -1 in any other start.
int RunMessageBox();
// Ends the program normally after cleanup (status 0 unless given).
[[noreturn]] void End(int status = 0);
// Fatal run-time error: message to standard error, status 255.
[[noreturn]] void Fatal(const std::string& text);
// Game data that is there but cannot be used (a damaged archive member, picture, sound or
// font): a message naming it and what is wrong, in a box and on standard error, then the end
// with the status of a fatal error, as for a missing member. A "pak::" prefix is dropped.
[[noreturn]] void FatalDamaged(const std::string& name, const std::string& what);
// Message box, then a normal end with a non-zero status.
[[noreturn]] void MessageAndEnd(const std::string& text, int status = 1);
// Called once before a fatal or failed end (Fatal, FatalDamaged, MessageAndEnd), so that what
// is safe to keep is saved; null to call nothing.
void SaveBeforeFailedEnd(void (*save)());

// Holds an exclusive lock on a lock file in folder (created when missing) for the life of the
// process; false if another process holds it.
bool AcquireInstanceLock(const std::string& folder, const std::string& name);
void ReleaseInstanceLock();

// SIGTERM, SIGINT and SIGHUP: with nothing to save yet they end the program at once (status
// 0); once there is progress to keep (deferred) they only set a flag, read once per frame.
void CatchTerminationSignals(bool deferred);
// Pictures come and go with the screens: their memory goes back to the system when freed.
void ReturnFreedPictureMemory();
bool TerminationRequested();

void DebugLog(const std::string& line);  // standard error in debug builds only
void Log(const std::string& line);       // standard error always: what a player may need to know

// Starts the program anew in this process (same arguments), after the instance lock is released;
// returns only when that cannot be done. Tests replace it through the seam.
void Restart();
inline void (*RestartHook)() = nullptr;

}  // namespace sys
