// At start: the documents a program that ended abnormally kept for recovery, offered in one
// dialog: each Recovered as a modified document or Discarded, the rest kept for Later.
#pragma once

#include <functional>
#include <memory>

namespace vor {

class IAppDialogs;
class IEditorDocument;
class TRecoveryStore;

void OfferRecovery(IAppDialogs& dialogs, TRecoveryStore& store,
                   const std::function<std::shared_ptr<IEditorDocument>()>& newDocument);

}  // namespace vor
