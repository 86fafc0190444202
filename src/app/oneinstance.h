// One window per user and display: a second start hands its files to the window already running,
// over the session bus.
#pragma once

#include <memory>
#include <string>

#include "app/commandline.h"

namespace vor {

class TMainFormEditor;

// The bus name of this user's window on this display; the bus itself is the user's.
[[nodiscard]] std::string InstanceServiceName(const std::string& display);

// True when a window of this display took the files (and raised itself); false without a bus or
// a running window, and then this start runs on its own.
[[nodiscard]] bool HandToRunningInstance(const TStartup& startup);

// Makes the window the one later starts hand their files to, for as long as the object lives.
// None when there is no bus or another window already took the name.
class TInstanceService {
public:
    static std::unique_ptr<TInstanceService> Register(TMainFormEditor& window);
    virtual ~TInstanceService() = default;
};

}  // namespace vor
