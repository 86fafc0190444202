/*
 * Passes text between a document's bytes and the desktop clipboard, converting between encodings
 * on the way. Writing goes through pending_: Clear creates it, SetData fills it and Close hands it
 * to Qt, so the calls must come in that order. Reading ignores pending_ and asks the clipboard
 * itself. The encoding is asked for again at each transfer, so it follows the document served.
 */
#include "qt/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "base/codepage.h"
#include "base/encodedtext.h"
#include "base/exceptions.h"
#include "base/utf8.h"

namespace vor {

namespace {

constexpr const char* kNotInEncoding = "The clipboard text has characters that %s cannot hold.";

QString BlockTypeFormat() { return QString::fromLatin1(VorEditBlockTypeFormatName.data(), VorEditBlockTypeFormatName.size()); }

// The encoding of the block-type format's bytes, by name.
QString BlockEncodingFormat() { return QStringLiteral("application/x-vormelin-block-encoding"); }

// Without a NUL, find gives npos and the whole text is kept.
std::string_view UpToNul(std::string_view data) { return data.substr(0, data.find('\0')); }

// Other programs on this desktop expect bare LF line ends in plain text.
std::string ToLf(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    // Only a CR directly before an LF is dropped: "a\r\nb\rc" becomes "a\nb\rc".
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

// The document's bytes as the clipboard's text. Built straight into UTF-16 where it can be: a
// selection of many megabytes would otherwise pass through a code-point copy four times its size.
QString PlainText(std::string_view bytes, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::Utf8) {
        // fromUtf8 would put U+FFFD in place of malformed bytes, so text that fails the check goes
        // through DecodeText instead.
        if (utf8::IsValid(bytes))
            return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        return QString::fromStdU32String(DecodeText(bytes, encoding));
    }
    // Every Windows-1252 character lies in the 16-bit range.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    // The string starts uninitialised; one unit per byte fills it exactly.
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = QChar(static_cast<char16_t>(codepage::ToUnicode(static_cast<unsigned char>(c))));
    return text;
}

std::string Encode(std::u32string_view text, TTextEncoding encoding)
{
    // One character that does not fit fails the whole text, so no partial result is returned.
    std::optional<std::string> bytes = EncodeText(text, encoding);
    if (!bytes)
        throw EVorEditError(Format(kNotInEncoding, EncodingName(encoding)));
    return std::move(*bytes);
}

}  // namespace

TQtClipboard::TQtClipboard(std::function<TTextEncoding()> encoding, QClipboard::Mode mode)
    : encoding_(std::move(encoding)), mode_(mode)
{
}

// Defined here because deleting pending_ needs the complete QMimeData, which the header only
// declares.
TQtClipboard::~TQtClipboard() = default;

bool TQtClipboard::Supported() const
{
    return mode_ != QClipboard::Selection || QGuiApplication::clipboard()->supportsSelection();
}

void TQtClipboard::Clear() { pending_ = std::make_unique<QMimeData>(); }

void TQtClipboard::Close()
{
    // The clipboard takes ownership, hence release. That leaves pending_ null: a second Close does
    // nothing, and SetData returns false until the next Clear.
    if (pending_ != nullptr)
        QGuiApplication::clipboard()->setMimeData(pending_.release(), mode_);
}

bool TQtClipboard::SetData(TClipboardFormat format, std::string_view data)
{
    if (pending_ == nullptr)
        return false;
    if (format == TClipboardFormat::cfText) {
        pending_->setText(PlainText(ToLf(UpToNul(data)), encoding_()));
    } else {
        // The block keeps its mode byte, line ends and NUL unchanged; only plain text is trimmed
        // and converted.
        pending_->setData(BlockTypeFormat(), QByteArray(data.data(), static_cast<qsizetype>(data.size())));
        pending_->setData(BlockEncodingFormat(), QByteArray(EncodingName(encoding_())));
    }
    return true;
}

bool TQtClipboard::HasFormat(TClipboardFormat format) const
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(mode_);
    if (mime == nullptr)
        return false;
    return format == TClipboardFormat::cfText ? mime->hasText() : mime->hasFormat(BlockTypeFormat());
}

std::optional<std::string> TQtClipboard::Data(TClipboardFormat format) const
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(mode_);
    if (mime == nullptr || !HasFormat(format))
        return std::nullopt;
    const TTextEncoding encoding = encoding_();
    if (format == TClipboardFormat::cfText) {
        std::string text = Encode(mime->text().toStdU32String(), encoding);
        text.push_back('\0');
        return text;
    }
    const QByteArray data = mime->data(BlockTypeFormat());
    std::string block(data.constData(), static_cast<std::size_t>(data.size()));
    const std::optional<TTextEncoding> source = EncodingNamed(mime->data(BlockEncodingFormat()).toStdString());
    // A block with no recognised encoding name is returned byte for byte. The empty case must also
    // leave here, since substr(1) below would throw on it.
    if (block.empty() || !source || *source == encoding)
        return block;
    // The mode byte stays; the text is carried over by its characters.
    const std::u32string text = DecodeText(UpToNul(std::string_view(block).substr(1)), *source);
    // UpToNul removed the NUL, so it is added again. Mode byte 2 with a Windows-1252 E9 and a NUL
    // becomes 02 C3 A9 00 in UTF-8.
    return block.substr(0, 1) + Encode(text, encoding) + '\0';
}

}  // namespace vor
