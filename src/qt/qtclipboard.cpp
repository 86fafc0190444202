#include "qt/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "base/codepage.h"

namespace vor {

namespace {

QString BlockTypeFormat() { return QString::fromLatin1(VorEditBlockTypeFormatName.data(), VorEditBlockTypeFormatName.size()); }

std::string_view UpToNul(std::string_view data) { return data.substr(0, data.find('\0')); }

// Other programs on this desktop expect bare LF line ends in plain text.
std::string ToLf(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

}  // namespace

TQtClipboard::TQtClipboard() = default;
TQtClipboard::~TQtClipboard() = default;

void TQtClipboard::Clear() { pending_ = std::make_unique<QMimeData>(); }

void TQtClipboard::Close()
{
    if (pending_ != nullptr)
        QGuiApplication::clipboard()->setMimeData(pending_.release());
}

bool TQtClipboard::SetData(TClipboardFormat format, std::string_view data)
{
    if (pending_ == nullptr)
        return false;
    if (format == TClipboardFormat::cfText) {
        const std::u32string text = codepage::ToUnicode(ToLf(UpToNul(data)));
        pending_->setText(QString::fromStdU32String(text));
    } else {
        pending_->setData(BlockTypeFormat(), QByteArray(data.data(), static_cast<qsizetype>(data.size())));
    }
    return true;
}

bool TQtClipboard::HasFormat(TClipboardFormat format) const
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (mime == nullptr)
        return false;
    return format == TClipboardFormat::cfText ? mime->hasText() : mime->hasFormat(BlockTypeFormat());
}

std::optional<std::string> TQtClipboard::Data(TClipboardFormat format) const
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (mime == nullptr || !HasFormat(format))
        return std::nullopt;
    if (format == TClipboardFormat::cfText) {
        std::string text = codepage::FromUnicode(mime->text().toStdU32String());
        text.push_back('\0');
        return text;
    }
    const QByteArray data = mime->data(BlockTypeFormat());
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

TQtClipboard& QtClipboard()
{
    static TQtClipboard clipboard;
    return clipboard;
}

}  // namespace vor
