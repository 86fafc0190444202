#include "app/qtstrings.h"

#include <QFile>

#include "base/codepage.h"

namespace vor {

QString TextToQString(std::string_view text)
{
    const std::u32string wide = codepage::ToUnicode(text);
    return QString::fromUcs4(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string QStringToText(const QString& text)
{
    const QList<uint> wide = text.toUcs4();
    return codepage::FromUnicode(std::u32string(wide.begin(), wide.end()));
}

QString FileNameToQString(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

std::string QStringToFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace vor
