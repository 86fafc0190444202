// The document factory: creates documents in their forms and keeps the list of open ones.
#pragma once

#include <memory>
#include <vector>

#include "app/documentintfs.h"

namespace vor {

class IAppDialogs;

// Holds a share in each listed document, so a document lives at least until its form is destroyed
// or ForgetDocument is called.
class TEditorFactory final : public IDocumentFactory {
public:
    explicit TEditorFactory(IAppDialogs& dialogs) : dialogs_(dialogs) {}

    [[nodiscard]] bool ConfirmCloseAll() override;
    void CloseAllDocuments() override;
    std::shared_ptr<IEditorDocument> CreateEmbedded(QWidget* parent) override;
    std::shared_ptr<IEditorDocument> CreateChildWindow(QWidget* owner) override;
    std::shared_ptr<IEditorDocument> CreateTabPage(QTabWidget* pageControl) override;
    [[nodiscard]] int DocumentCount() const override { return static_cast<int>(documents_.size()); }
    [[nodiscard]] std::shared_ptr<IEditorDocument> DocumentAt(int index) const override;
    void ForgetDocument(const IEditorDocument* document) override;

private:
    // Passed to each form created here; it must outlive the factory.
    IAppDialogs& dialogs_;
    // In order of creation, as new documents are appended at the end; the newest-first walks rely
    // on this.
    std::vector<std::shared_ptr<IEditorDocument>> documents_;
};

}  // namespace vor
