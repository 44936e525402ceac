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
// Ends the program normally after cleanup (status 0 unless given).
[[noreturn]] void End(int status = 0);
// Fatal run-time error: message to standard error, status 255.
[[noreturn]] void Fatal(const std::string& text);
// Message box, then a normal end with a non-zero status.
[[noreturn]] void MessageAndEnd(const std::string& text, int status = 1);

// Holds an exclusive lock for the life of the process; false if another holds it.
bool AcquireInstanceLock(const std::string& name);
void ReleaseInstanceLock();

void DebugLog(const std::string& line);  // standard error in debug builds only

}  // namespace sys
