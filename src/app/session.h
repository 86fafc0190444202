// The pages open at the last normal exit, kept in the settings file to be opened again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/documentintfs.h"

namespace vor {

class TIniFile;

struct TSessionPage {
    std::string FileName;
    TDocumentView View;
    // The encoding the text was shown in: "UTF-8" or "Windows-1252".
    std::string Encoding;

    friend bool operator==(const TSessionPage&, const TSessionPage&) = default;
};

struct TSession {
    // "Reopen the last session": a start without files opens the pages again.
    bool Reopen = true;
    // In tab order.
    std::vector<TSessionPage> Pages;
    // Index into Pages; -1 for none.
    std::int32_t ActivePage = -1;

    friend bool operator==(const TSession&, const TSession&) = default;
};

// A damaged entry is dropped; the others stay.
[[nodiscard]] TSession ReadSession(const TIniFile& ini);
void WriteSession(TIniFile& ini, const TSession& session);

}  // namespace vor
