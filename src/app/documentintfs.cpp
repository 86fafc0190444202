/*
 * Defines the document factory pointer and the four shared references to the active document,
 * which keep that document alive until they are replaced or cleared.
 */
#include "app/documentintfs.h"

namespace vor {

std::unique_ptr<IDocumentFactory> DocumentFactory;

std::shared_ptr<IEditorDocument> ActiveDocument;
std::shared_ptr<IEditCommandTarget> ActiveEditTarget;
std::shared_ptr<IFileCommandTarget> ActiveFileTarget;
std::shared_ptr<ISearchCommandTarget> ActiveSearchTarget;

void ClearActiveReferences()
{
    ActiveDocument.reset();
    ActiveEditTarget.reset();
    ActiveFileTarget.reset();
    ActiveSearchTarget.reset();
}

}  // namespace vor
