// The process's one scroll-hint window, a small tooltip-like label shown while a thumb is dragged.
#pragma once

class QLabel;

namespace vor {

// Made on first use; freed when the application ends.
[[nodiscard]] QLabel& ScrollHintWindow();

}  // namespace vor
