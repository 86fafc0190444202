// The desktop's recently used files: merged with what other programs put there, never rebuilt.
#include "app/desktoprecent.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDomDocument>

#include "support/tempdir.h"

namespace vor {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// What another program left: two files, one of them already opened by a second program.
constexpr const char* kOthers = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/u/photo.jpg" added="2026-01-02T10:00:00Z" modified="2026-01-02T10:00:00Z" visited="2026-01-02T10:00:00Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="image/jpeg"/>
        <bookmark:groups><bookmark:group>Graphics</bookmark:group></bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="Viewer" exec="&apos;viewer %u&apos;" modified="2026-01-02T10:00:00Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
  <bookmark href="file:///home/u/notes%20a.txt" added="2026-01-03T09:00:00Z" modified="2026-01-03T09:00:00Z" visited="2026-01-03T09:00:00Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:applications>
          <bookmark:application name="Other Editor" exec="&apos;other %u&apos;" modified="2026-01-03T09:00:00Z" count="1"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

// Uses EXPECT because ASSERT needs a function that returns nothing. A text that does not parse
// therefore marks the test as failed but lets it run on.
QDomDocument Parse(const std::string& text)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QByteArray::fromStdString(text))) << text;
    return document;
}

// Looks at the direct children of the root and compares the address in its escaped form, so a
// blank must be given as %20. The first match wins; without one the element is null, which callers
// check with isNull.
QDomElement Bookmark(const QDomDocument& document, const char* href)
{
    for (QDomElement item = document.documentElement().firstChildElement("bookmark"); !item.isNull();
         item = item.nextSiblingElement("bookmark"))
        if (item.attribute("href") == QLatin1String(href))
            return item;
    return {};
}

// name → count of the bookmark's applications.
std::map<std::string, int> Applications(const QDomElement& bookmark)
{
    // The document is parsed without namespace processing, so the prefix is part of the tag name.
    // A program listed twice would show up once, with its last count.
    std::map<std::string, int> result;
    const QDomNodeList items = bookmark.elementsByTagName("bookmark:application");
    for (int i = 0; i < items.size(); ++i)
        result[items.at(i).toElement().attribute("name").toStdString()] =
            items.at(i).toElement().attribute("count").toInt();
    return result;
}

// Every test has its own list file in a scratch folder and a fixed time, so the dates written can
// be compared exactly and the user's real list is not touched.
class DesktopRecentTest : public ::testing::Test {
protected:
    bool Add(const std::string& file, const char* mime = "text/x-csrc")
    {
        // Clears the message of an earlier call, so that a text found afterwards comes from this
        // one.
        error.clear();
        return AddRecentlyUsed(list, file, mime, now, error);
    }

    TempDir dir;
    std::string list = dir.File("recently-used.xbel");
    QDateTime now = QDateTime(QDate(2026, 12, 31), QTime(14, 0), Qt::UTC);
    std::string error;
};

TEST_F(DesktopRecentTest, OtherProgramsEntriesStayAsTheyWere)
{
    WriteFile(list, kOthers);
    // main.c is added twice with another file in between, which has to give one bookmark with a
    // count of 2 rather than two bookmarks.
    ASSERT_TRUE(Add("/home/u/main.c")) << error;
    ASSERT_TRUE(Add("/home/u/notes a.txt", "text/plain")) << error;
    ASSERT_TRUE(Add("/home/u/main.c")) << error;
    const QDomDocument document = Parse(ReadFile(list));
    // Two bookmarks were there and main.c is new; notes a.txt must be matched to its existing
    // entry, written with %20, or there would be four.
    EXPECT_EQ(document.documentElement().elementsByTagName("bookmark").size(), 3) << ReadFile(list);

    const QDomElement photo = Bookmark(document, "file:///home/u/photo.jpg");
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.attribute("modified"), "2026-01-02T10:00:00Z");
    EXPECT_EQ(Applications(photo), (std::map<std::string, int>{{"Viewer", 3}}));
    EXPECT_EQ(photo.elementsByTagName("bookmark:group").at(0).toElement().text(), "Graphics");

    // A file another program used gains this one beside it.
    const QDomElement notes = Bookmark(document, "file:///home/u/notes%20a.txt");
    EXPECT_EQ(Applications(notes), (std::map<std::string, int>{{"Other Editor", 1}, {"Vormelin", 1}}));
    // The date of the first entry stays as the other program wrote it, while the visit moves to
    // the fixture's time.
    EXPECT_EQ(notes.attribute("added"), "2026-01-03T09:00:00Z");
    EXPECT_EQ(notes.attribute("visited"), "2026-12-31T14:00:00.000Z");

    const QDomElement main = Bookmark(document, "file:///home/u/main.c");
    EXPECT_EQ(Applications(main), (std::map<std::string, int>{{"Vormelin", 2}}));
    EXPECT_EQ(main.elementsByTagName("mime:mime-type").at(0).toElement().attribute("type"), "text/x-csrc");
    // The parser has already turned the escaped apostrophes back into plain ones.
    EXPECT_EQ(main.elementsByTagName("bookmark:application").at(0).toElement().attribute("exec"), "'vormelin %u'");
}

TEST_F(DesktopRecentTest, AMissingListIsMadeAndADamagedOneLeftAlone)
{
    // In a data folder not made yet.
    list = dir.File("share/recently-used.xbel");
    // The blank and the ampersand test two kinds of escaping: the address writes the blank as %20
    // but keeps the ampersand, which XML must escape in the file. Parsing gives it back as a plain
    // &.
    ASSERT_TRUE(Add("/home/u/a b&c.py", "text/x-python")) << error;
    const QDomDocument made = Parse(ReadFile(list));
    EXPECT_EQ(made.documentElement().attribute("version"), "1.0");
    EXPECT_FALSE(Bookmark(made, "file:///home/u/a%20b&c.py").isNull()) << ReadFile(list);

    // An element left open, plain text, and well-formed XML with the wrong root: each must be
    // refused.
    for (const char* damaged : {"<xbel><bookmark href='file:///x'>", "not xml at all", "<html/>"}) {
        WriteFile(list, damaged);
        EXPECT_FALSE(Add("/home/u/a.py")) << damaged;
        EXPECT_FALSE(error.empty());
        // After a refusal the file holds the same bytes as before, so what other programs may
        // still get out of it is not lost.
        EXPECT_EQ(ReadFile(list), damaged);
    }
}

}  // namespace
}  // namespace vor
