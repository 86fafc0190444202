// The desktop clipboard or primary selection through QClipboard: plain text in Unicode, the
// block-type format as its own data.
#pragma once

#include <functional>
#include <memory>

#include <QClipboard>

#include "base/textencoding.h"
#include "platform/clipboard.h"

class QMimeData;

namespace vor {

// Qt has no open and close: what is put between Clear and Close is handed over at Close, as one.
// Plain text is decoded from and encoded into the encoding of the document served; the block-type
// format carries the document's bytes, and their encoding beside them, so that a block pasted
// into a document of the other encoding is converted rather than taken byte for byte.
class TQtClipboard : public IClipboard {
public:
    // The selection mode serves the primary selection, where the desktop has one (Supported).
    explicit TQtClipboard(std::function<TTextEncoding()> encoding, QClipboard::Mode mode = QClipboard::Clipboard);
    ~TQtClipboard() override;

    [[nodiscard]] bool Supported() const;

    void Open() override {}
    void Close() override;
    void Clear() override;
    [[nodiscard]] bool SetData(TClipboardFormat format, std::string_view data) override;
    [[nodiscard]] bool HasFormat(TClipboardFormat format) const override;
    // Raises EVorEditError when the text holds characters that the document's encoding cannot.
    [[nodiscard]] std::optional<std::string> Data(TClipboardFormat format) const override;

private:
    std::function<TTextEncoding()> encoding_;
    QClipboard::Mode mode_;
    std::unique_ptr<QMimeData> pending_;
};

}  // namespace vor
