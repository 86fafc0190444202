/*
 * Records an opened file in the desktop's shared XBEL bookmark list. NoteRecentlyUsed finds the
 * MIME type and calls AddRecentlyUsed, which reads the whole list into a DOM tree, updates or adds
 * one bookmark and saves the tree atomically. Other programs keep entries in the same list, so
 * foreign elements are left in place and a list that cannot be parsed is never overwritten.
 * Failures come back as an error text and end as a line on stderr.
 */
#include "app/desktoprecent.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QMimeDatabase>
#include <QUrl>

#include "base/atomicsave.h"
#include "base/exceptions.h"

namespace vor {

// While this is empty, NoteRecentlyUsed does nothing.
std::string RecentlyUsedFile;

namespace {

constexpr const char* kApplication = "Vormelin";
constexpr const char* kExec = "'vormelin %u'";
// Stands in for a missing or blank list. It declares the bookmark and mime prefixes, which the
// code below writes as plain parts of tag names.
constexpr const char* kEmptyList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
    "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"/>\n";

// Finds the first child with that tag or appends one. A QDomElement is a handle to a shared node,
// so changes through the by-value parameter reach the document.
QDomElement Child(QDomElement parent, const QString& tag)
{
    QDomElement child = parent.firstChildElement(tag);
    if (child.isNull())
        child = parent.appendChild(parent.ownerDocument().createElement(tag)).toElement();
    return child;
}

// The address is compared as text, so href must be encoded exactly as it was when stored. Without
// a match the result is a null element.
QDomElement FindBookmark(const QDomElement& root, const QString& href)
{
    for (QDomElement item = root.firstChildElement(QStringLiteral("bookmark")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("bookmark")))
        if (item.attribute(QStringLiteral("href")) == href)
            return item;
    return {};
}

// The freedesktop metadata block of a bookmark, made when missing.
QDomElement Metadata(QDomElement bookmark)
{
    // An info element may hold blocks of several owners; only the freedesktop one is used, and the
    // others stay untouched.
    QDomElement info = Child(bookmark, QStringLiteral("info"));
    for (QDomElement item = info.firstChildElement(QStringLiteral("metadata")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("metadata")))
        if (item.attribute(QStringLiteral("owner")) == QLatin1String("http://freedesktop.org"))
            return item;
    QDomElement metadata = info.appendChild(info.ownerDocument().createElement(QStringLiteral("metadata"))).toElement();
    metadata.setAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    return metadata;
}

// Each program has one entry per bookmark, found by its name. A known entry gets a new time and a
// higher count, a new one starts at 1.
void NoteApplication(QDomElement metadata, const QString& stamp)
{
    QDomElement applications = Child(metadata, QStringLiteral("bookmark:applications"));
    for (QDomElement item = applications.firstChildElement(QStringLiteral("bookmark:application")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("bookmark:application"))) {
        if (item.attribute(QStringLiteral("name")) != QLatin1String(kApplication))
            continue;
        item.setAttribute(QStringLiteral("modified"), stamp);
        // A count of "4" becomes 5; a missing or unreadable one reads as 0 and becomes 1.
        item.setAttribute(QStringLiteral("count"), item.attribute(QStringLiteral("count")).toInt() + 1);
        return;
    }
    QDomElement item = applications.appendChild(metadata.ownerDocument().createElement(QStringLiteral("bookmark:application")))
                           .toElement();
    item.setAttribute(QStringLiteral("name"), QLatin1String(kApplication));
    item.setAttribute(QStringLiteral("exec"), QLatin1String(kExec));
    item.setAttribute(QStringLiteral("modified"), stamp);
    item.setAttribute(QStringLiteral("count"), 1);
}

// A single write may take only part of the data: if 6 of 10 bytes go out, the next round continues
// at byte 6 with 4 left.
void WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        // Interrupted by a signal before anything was written: the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure as well, since the loop would otherwise never end.
        if (written <= 0)
            throw EFileError(std::string("cannot write: ") + std::strerror(errno));
        data += written;
        left -= written;
    }
}

}  // namespace

std::string DefaultRecentlyUsedFile()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG base directory specification demands, and the folder
    // under HOME is used.
    if (data && *data == '/')
        return std::string(data) + "/recently-used.xbel";
    const char* home = std::getenv("HOME");
    // Without a home folder the path is empty, the value that NoteRecentlyUsed takes as switched
    // off.
    if (!home || !*home)
        return {};
    return std::string(home) + "/.local/share/recently-used.xbel";
}

bool AddRecentlyUsed(const std::string& listFile, const std::string& fileName, const std::string& mimeType,
                     const QDateTime& now, std::string& error)
{
    QFile file(QFile::decodeName(listFile.c_str()));
    QByteArray old;
    // A missing list is no error: old stays empty and a new list is begun.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            error = listFile + ": " + file.errorString().toStdString();
            return false;
        }
        old = file.readAll();
        file.close();
    }
    QDomDocument document;
    // Only the test for blankness uses the trimmed copy; the parser gets the bytes as they were
    // read.
    const bool parsed = document.setContent(old.trimmed().isEmpty() ? QByteArray(kEmptyList) : old);
    QDomElement root = document.documentElement();
    // Returning before the save keeps a damaged or foreign file intact.
    if (!parsed || root.tagName() != QLatin1String("xbel")) {
        error = listFile + ": not a bookmark file, left as it is";
        return false;
    }
    const QString stamp = now.toUTC().toString(Qt::ISODateWithMs);
    // Full encoding turns a blank in the name into %20, for example. FindBookmark relies on the
    // same file always giving the same text.
    const QString href = QUrl::fromLocalFile(QFile::decodeName(fileName.c_str())).toString(QUrl::FullyEncoded);
    QDomElement bookmark = FindBookmark(root, href);
    if (bookmark.isNull()) {
        bookmark = root.appendChild(document.createElement(QStringLiteral("bookmark"))).toElement();
        bookmark.setAttribute(QStringLiteral("href"), href);
        // The time of adding is set only for a new bookmark; the two times below change on every
        // call.
        bookmark.setAttribute(QStringLiteral("added"), stamp);
    }
    bookmark.setAttribute(QStringLiteral("modified"), stamp);
    bookmark.setAttribute(QStringLiteral("visited"), stamp);
    QDomElement metadata = Metadata(bookmark);
    // A type that is already recorded is kept, even if mimeType differs.
    if (metadata.firstChildElement(QStringLiteral("mime:mime-type")).isNull())
        Child(metadata, QStringLiteral("mime:mime-type")).setAttribute(QStringLiteral("type"), QString::fromStdString(mimeType));
    NoteApplication(metadata, stamp);
    try {
        // The error code overload keeps a failure to make the folder from throwing; ec is not
        // looked at, and the save is tried regardless.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(listFile).parent_path(), ec);
        const QByteArray bytes = document.toByteArray(2);
        // WriteAll reports a failure by throwing, which the handler below turns into the error
        // text and a false result.
        SaveFileAtomically(listFile, [&](int fd) { WriteAll(fd, bytes); });
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

void NoteRecentlyUsed(const std::string& fileName)
{
    // An untitled document has no file to list.
    if (RecentlyUsedFile.empty() || fileName.empty())
        return;
    const QString mimeType = QMimeDatabase().mimeTypeForFile(QFile::decodeName(fileName.c_str())).name();
    std::string error;
    // A failure is only printed, so opening or saving a document does not depend on the desktop's
    // list.
    if (!AddRecentlyUsed(RecentlyUsedFile, fileName, mimeType.toStdString(), QDateTime::currentDateTimeUtc(), error))
        std::fprintf(stderr, "vormelin: recent files of the desktop not updated: %s\n", error.c_str());
}

}  // namespace vor
