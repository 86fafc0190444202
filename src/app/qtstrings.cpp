/*
 * Converts text by way of Unicode code points and file names by way of Qt's file name encoding,
 * with a search of the folder for picked names that Qt could not show.
 */
#include "app/qtstrings.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include <QFile>

#include "base/codepage.h"
#include "base/encodedtext.h"

namespace vor {

QString TextToQString(std::string_view text, TTextEncoding encoding)
{
    const std::u32string wide = DecodeText(text, encoding);
    return QString::fromUcs4(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string QStringToText(const QString& text, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::Utf8)
        return text.toStdString();
    // Every encoding but UTF-8 is written in the one 8-bit code page.
    const QList<uint> wide = text.toUcs4();
    return codepage::FromUnicode(std::u32string(wide.begin(), wide.end()));
}

QString FileNameToQString(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

std::string QStringToFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }

std::string PickedFileName(const QString& name)
{
    const std::string encoded = QStringToFileName(name);
    struct stat st {};
    // lstat does not follow links, so a link to a missing file still counts as a name that exists.
    if (!name.contains(QChar::ReplacementCharacter) || ::lstat(encoded.c_str(), &st) == 0)
        return encoded;
    const std::filesystem::path path(encoded);
    const QString shown = FileNameToQString(path.filename().string());
    std::string match;
    int matches = 0;
    std::error_code ec;
    // A folder that cannot be opened gives no entries, and the encoded name is returned.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec))
        if (FileNameToQString(entry.path().filename().string()) == shown) {
            match = entry.path().string();
            ++matches;
        }
    // Two entries shown alike cannot be told apart, so neither is guessed.
    return matches == 1 ? match : encoded;
}

}  // namespace vor
