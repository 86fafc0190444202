// The desktop clipboard through QClipboard: plain text in Unicode, the block-type format as its own data.
#pragma once

#include <memory>

#include "platform/clipboard.h"

class QMimeData;

namespace vor {

// Qt has no open and close: what is put between Clear and Close is handed over at Close, as one.
class TQtClipboard : public IClipboard {
public:
    TQtClipboard();
    ~TQtClipboard() override;

    void Open() override {}
    void Close() override;
    void Clear() override;
    [[nodiscard]] bool SetData(TClipboardFormat format, std::string_view data) override;
    [[nodiscard]] bool HasFormat(TClipboardFormat format) const override;
    [[nodiscard]] std::optional<std::string> Data(TClipboardFormat format) const override;

private:
    std::unique_ptr<QMimeData> pending_;
};

// One for the whole process.
[[nodiscard]] TQtClipboard& QtClipboard();

}  // namespace vor
